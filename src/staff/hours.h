#pragma once
// The hours report of one employee, worked out from the text of their
// punch file (lines ID#Name#Event#Time, Event "Logged-in" or "Logged-out",
// Time "mm/dd/yyyy hh:mm AM/PM"; a line's date is the first word of its
// Time).
#include <QString>
#include <QStringList>

#include <optional>

namespace hours {

// The dates of the file's lines, each once, in the order first seen. A
// line without a Time field gives none.
QStringList punchdates(const QString& filetext);

// "H:M" of a count of minutes: whole hours (truncated) and the minutes
// left, both with the sign of the count and without leading zeros.
QString hoursminutes(qint64 minutes);

// The hours text of the lines on the selected dates, CR LF after every
// line: for the k-th clock-in "Clock-in#k", TAB, its time; then the k-th
// clock-out ("Clock-out#k", TAB, its time) or "Did not clock-out" when
// there is none or a time of the pair cannot be read; "Total-hour", TAB,
// H:M when the pair's minutes are not 0; after the pairs a rule of 34 "-"
// and "All-Total", TAB, H:M of all pairs. Clock-outs beyond the clock-ins
// are left out; pairs may span the selected dates in file order.
QString buildhourstext(const QString& filetext, const QStringList& selecteddates);

// The times of one date's punches as written, in file order: its
// "Logged-in" lines and its "Logged-out" lines.
struct daypunches {
    QStringList ins;
    QStringList outs;
    bool operator==(const daypunches&) const = default;
};
daypunches punchesof(const QString& filetext, const QString& date);

// The file text with the punches of `date` set to `edited`: the k-th
// clock-in line of the date takes the k-th clock-in time, and so on;
// lines beyond the edited times go, and times beyond the lines become new
// lines (ID and name of the date's first line) after the date's last
// line. A time that is none of the date's own times must read as
// "mm/dd/yyyy hh:mm AM/PM" and is written in that form. Every other line
// stays as it is. None, with the first time that cannot be read in
// `unreadable`, when a time cannot be read.
std::optional<QString> edittimes(const QString& filetext, const QString& date, const daypunches& edited,
                                 QString* unreadable);

// The file text without the lines of `date`.
QString withoutdate(const QString& filetext, const QString& date);

} // namespace hours
