#pragma once
// The hours report of one employee, worked out from the text of their
// punch file (lines ID#Name#Event#Time, Event "Logged-in" or "Logged-out",
// Time "mm/dd/yyyy hh:mm AM/PM"; a line's date is the first word of its
// Time).
#include <QString>
#include <QStringList>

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

} // namespace hours
