#pragma once
// The receipt number of a record (field 1 of its line): the time of the
// order to the second, moved on to the next free second when taken, and
// never given twice in a day, on one register or two. Every number given
// is listed in data/receiptnumbers.txt ("sale,<number>" or
// "held,<number>", one a line, of the last few days), which the chooser
// reads, with the day's sale and day files, the kept records and the
// tables' files, as far as each grew since its last look.
#include <QDate>
#include <QString>
#include <QStringView>

class QDateTime;

namespace sales {

// The list of numbers given, a file of data/, as messages name it.
extern const QString receiptnumberlist;

// Field 1 of the next record. When the sale file exists and the order
// number label holds a number of today's date (a held order's receipt),
// that number. Otherwise a new number "mmddyyyyhhmmss": the first second
// from now on that no record of today has taken (at the end of the day, the
// last free second before now), by this run or in the shared files as they
// stand now: today's sale file and day file, data/keptrecords.txt and the
// tables' files, each read as far as it changed since the last look. The
// caller holds datalock::Hold from before this call until its record is
// appended, so two registers on one data folder never give two records of a
// day one number. When the file
// exists and the label holds no number of today (empty, or a held order's
// of an earlier day), the label takes the new number (setlabel). The
// number chosen counts as taken.
// `listed` is false when data/receiptnumbers.txt could not take the
// number: it is taken on this register until it stops, but a restart
// would not know it unless its record stands in a file the chooser reads.
// A number no such file keeps (a hold's or an add's, gone when the table
// is paid; a refund's filed into a past day) is then given to no record.
struct receiptnumberchoice {
    QString number;
    bool setlabel = false;
    bool listed = true;
};
receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now);
// Who takes the number: a sale or refund, whose number no other record of
// the day may hold, or a held order (its hold or an add), whose number the
// sale that pays the order keeps. A label holding a number of today that a
// sale has taken already is no held order's: a new number is chosen. For a
// held order the label is used whether or not the file exists, and a new
// number is always put into it (setlabel).
enum class NumberUse { sale, heldorder };
receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now, NumberUse use);
// Forgets the numbers taken (a fresh start of the register's state).
void forgetreceiptnumbers();

// The day a number "mmddyyyyhhmmss" is of; invalid when it is none.
QDate dayofreceiptnumber(QStringView number);

} // namespace sales
