#pragma once
// Writing a record (a sale, a hold, an add) to its file, and what happens
// to a record its file refuses: it is kept, in memory and at once in
// data/keptrecords.txt, and written once by the next record step or start
// of either register. A record that pays tables takes their orders out of
// their files in the same locked step, noted in data/tablespending.txt
// while it runs, so a stop at any point leaves each order held or paid,
// once. Lines of either file that read as no record go to
// data/recordsaside.txt.
#include <QList>
#include <QString>
#include <QStringList>

namespace sales {

// What the order screen says when the record of a sale it completed is
// kept, not written (recordsale gave Kept): the file that refused it, and
// whether data/keptrecords.txt holds it, so that a stop loses nothing.
QString salenotrecordedmessage(const QString& path, const QString& line);
// What it asks at closing when kept records can be neither written nor
// kept for the next start: which they are, and whether to close anyway.
QString unwrittensalesquestion(const QStringList& records);
// What it says at closing when kept records wait in data/keptrecords.txt.
QString keptforstartmessage(const QStringList& records);

// A table's order rung back onto the ticket a record is written for: the
// text that stood at the head of the table's file when it was rung back.
// The record that takes the order over (its sale, or a hold of the ticket)
// takes that text out of the file in the same locked step, so after a stop
// at any point the order is either still held or in the record, never
// neither and never both. Lines another register added after it stay.
struct settledtext {
    QString path;
    QString text;
};

// How a record step ended.
enum class Recorded {
    Written,         // in its file; the tables it pays are no longer held
    Kept,            // not written yet: kept (in data/keptrecords.txt at once, when it can
                     // be written), and written by the next record step or start of any register
    NotWritten,      // a record that is written now or not at all: nothing was written
    PaidElsewhere,   // a table it pays no longer holds what was rung back (paid on another
                     // register meanwhile): nothing was written
};

// Appends a record line to a sale file, synced to disk, holding the data
// folder's lock (another register's day close never falls between), and
// takes the settled tables' text out of their files in the same step.
// Lines that could not be written before are written first, each to its
// own file; a file that fails keeps its lines (in order) for the next call
// without holding back the lines of other files. True when this line was
// written. A kept line is never lost or written twice while the program
// runs.
// A record paying tables is written only while every table's file still
// begins with the text rung back, checked in the same locked step: a table
// another register paid meanwhile is not paid twice (PaidElsewhere, and
// the record is not kept). A kept record that meets a table paid meanwhile
// is put aside (data/recordsaside.txt) and said (takerecordnotices).
Recorded recordsale(const QString& path, const QString& line, const QList<settledtext>& settles = {});
bool appendsalerecord(const QString& path, const QString& line,
                      const QList<settledtext>& settles = {});
// The same step for a record that must be written now or not at all (a
// held order's record): nothing is kept.
Recorded recordnow(const QString& path, const QString& line, const QList<settledtext>& settles = {});
// recordnow(...) == Recorded::Written.
bool writerecordnow(const QString& path, const QString& line,
                    const QList<settledtext>& settles = {});
// The table files (names in data/) of `settles` that no longer begin with
// the text rung back: paid since, on another register.
QStringList tablespaidelsewhere(const QList<settledtext>& settles);
// What the order screen says when it refuses to pay such tables.
QString paidelsewheremessage(const QStringList& tablefiles);
// The kept record (as keptsalerecordnames names it) that pays the table of
// `path` whose file reads `filetext`; empty when none does. Such a table
// is paid: it is not offered for another payment.
QString keptpaymentof(const QString& path, const QString& filetext);
QString keptpaymentmessage(const QString& kept);
// What the record steps found that a person must hear of (lines of the
// kept records or the table-payment note that do not read as records,
// kept records refused as paid elsewhere), since the last call.
QStringList takerecordnotices();
// Writes the lines kept so far, and those data/keptrecords.txt holds
// (another register's, or a stopped run's); true when none is left.
bool writekeptsalerecords();
// The lines kept so far (oldest first).
qsizetype keptsalerecordcount();
// What the kept lines are, one text each: the record's number, its file
// and the tables' files it settles.
QStringList keptsalerecordnames();
// Adds the kept lines to data/keptrecords.txt, where the next start finds
// them, and drops them from memory; false (nothing dropped) when that file
// cannot be written.
bool savekeptsalerecords();
// At start: finishes a record step that a stop left half done, and writes
// out the records kept in data/keptrecords.txt (a record its file holds
// already is not written again); those that still cannot be written stay
// kept, in memory and in that file. A line of either file that does not
// read as one this register wrote (a count out of range, a file that is
// not the sale file or a table's file, a record that is not a sale's, a
// held order's or an add-on's) is never written nor dropped: it goes to
// data/recordsaside.txt and is named in a notice.
void recoverrecords();
// Drops the kept lines (a fresh start of the register's state).
void clearkeptsalerecords();

// The steps of writing a record that settles tables, in order; a test can
// stop the writing right after one, as a power cut would.
enum class RecordStep { None, WriteNote, AppendRecord, SettleTables };
void stopAfterRecordStepOnce(RecordStep step);

// The numbers of the records kept in memory, and the records of lines of
// data/keptrecords.txt (one a line; a line that is no kept record gives
// none): numbers the receipt number's choice must pass by.
QStringList keptrecordnumbers();
QString keptrecordlines(const QString& keptfiletext);

} // namespace sales
