#pragma once
// The sale editor's rules: which lines of a sale file it lists and how it
// marks them, the cash and card totals of a day, the days it offers, and
// deleting one recorded line from a sale file. QtCore only.
#include <QDate>
#include <QString>
#include <QStringList>

namespace editsales {

// The payment marks in front of a listed line; each is 16 characters.
extern const QString cashmark;     // "[$$$$$Cash$$$$$]"
extern const QString creditmark;   // "[++++Credit++++]"
constexpr int marklength = 16;

// The mark of a line: the cash mark when it holds "Cash" anywhere, else the
// credit mark when it holds "Credit"; empty (not listed) otherwise.
QString markof(const QString& line);

// A sale line as the ticket showed it: each stored name of its ticket
// elements (item names, a refund's reason) read back as typed
// (textrules::shownName), so no escape or control byte shows. Only for the
// eye: the stored line is what a delete looks for.
QString shownline(const QString& line);

// The listed sales of a sale file's text, newest (last) line first.
struct Entry {
    QString text;   // the mark followed directly by the line as shown
    QString line;   // the line as stored
};
QList<Entry> entries(const QString& filetext);

// A day offered in the day list: a line of data_dates.txt that reads as a
// month-day-year calendar date, as "mm-dd-yyyy"; empty for anything else,
// so that no entry can name a file outside the data folder.
QString dayentry(const QString& dateline);
// The date of a day-list entry (invalid for "Today" or anything else).
QDate dateofentry(const QString& entry);

// The cash and card money of the lines that count for a day: lines dated
// today (their sale date as the records write it) and, when `picked` is a
// valid date, lines of that date. A part payment counts by its own kind.
// A line whose amounts do not all read (reports::countable) is left out,
// as every report leaves it out, and counted.
struct Totals {
    double cash = 0;
    double card = 0;
    qsizetype leftout = 0;
    double total() const;
};
Totals totals(const QString& filetext, const QString& today, const QDate& picked);
// "Cash Sale: | 12.50 | Card Sale: | 7.00 | Total:  | 19.50", then, when
// lines were left out, " | Left out: 1 line (amount not a number)".
QString totalsline(const Totals& t);

// Removes from the file, as it is now, the line equal to `line` nearest its
// end, and writes the other non-empty lines back in their order, each with
// CR LF, then one more CR LF (atomically). Read and rewritten under the
// data folder's lock, so a line another register appends meanwhile is
// neither lost nor doubled; lines appended since the day was listed stay;
// nothing is written when no line matches. Failed also when a day close
// that stopped half-way could not be put right first.
enum class Deleted { Yes, NoSuchLine, Failed };
Deleted deleteline(const QString& path, const QString& line);

// The file that holds `line` now, as a day-list reader names it: the
// day's sale file ("mytodaydata.txt") or a day file ("mm-dd-yyyy.txt"),
// looked for in the sale file, the day file of the line's sale date and
// every day listed in data_dates.txt; empty when none holds it. A delete
// that no longer found its line tells the manager where the sale went.
QString fileholding(const QString& line);

// What the editor says when a delete found no such line in `shownfile`
// (the file's name in data/) because `holding` (see fileholding) holds it
// now, or nothing does.
QString notdeletedmessage(const QString& shownfile, const QString& holding);

// Appends one record line (a refund) to a sale file or day file that
// exists, under the data folder's lock, after a day close that stopped
// half-way is put right. A missing file is not created: no day close made
// it.
enum class Appended { Yes, NoSuchFile, Failed };
Appended appendline(const QString& path, const QString& line);

} // namespace editsales
