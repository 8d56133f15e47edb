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

// The hours text of the shifts (below) that begin on the selected dates,
// in the order they began, CR LF after every line: for the k-th
// "Clock-in#k", TAB, its clock-in time; then "Clock-out#k", TAB, the time
// of the clock-out that ends it, whichever date that lies on, or "Did not
// clock-out" when it has none or its times cannot be read; "Total-hour",
// TAB, H:M when the shift's minutes are not 0; after the shifts a rule of
// 34 "-" and "All-Total", TAB, H:M of all of them. A clock-out that ends a
// shift begun on another date is that shift's, never a later clock-in's.
QString buildhourstext(const QString& filetext, const QStringList& selecteddates);

// One shift of the punch file: a "Logged-in" line and the "Logged-out"
// line that ends it, the first clock-out after it in time, wherever the
// two lines stand in the file, unless another clock-in comes between. A
// clock-in left open has no clock-out; a clock-out with no open clock-in
// before it stands alone. A night shift's two lines lie on two dates and
// are still one shift. The times are as written.
struct shift {
    QString in;
    QString out;
    bool operator==(const shift&) const = default;
};

// The shifts with a clock-in or a clock-out on `date`, in the order they
// began: selecting either date of a night shift shows the whole shift.
QList<shift> shiftsof(const QString& filetext, const QString& date);

// Why editshifts refuses an edit: the row of `edited` it stops at and,
// for a time that cannot be read, that time.
struct editrefusal {
    enum reason {
        unreadable,   // `time` cannot be read as a time
        backwards,    // the row's clock-out is earlier than its clock-in
        overlaps,     // the row would not read back as one shift as typed, or it lies
                      // over another shift that would not read back as it was
        running,      // a shift typed after the one clocked in since `time`
        nolines,      // a new shift on a date that has no lines left
    };
    reason why = unreadable;
    qsizetype row = -1;
    QString time;
};

// The file text with the shifts of `date` (shiftsof) set to `edited`, the
// k-th edited shift for the k-th shift shown: each time replaces its own
// line, where it stands, on whichever date that line lies; an emptied time
// takes its line away; a time added to a shift becomes its missing line,
// right after its clock-in or right before its clock-out, so a shift never
// has two clock-outs. Shifts beyond the shown ones are new and go after the
// date's last line, or after the clock-out of the shift that line lies in
// (ID and name of the date's first line). Shifts beyond `edited`
// stay as they are. A time that is none of the shown shifts' own times
// must read as "mm/dd/yyyy hh:mm AM/PM" and is written in that form. Every
// other line stays as it is. None, with the reason in `refusal`, when a
// time cannot be read, a shift ends before it begins, the new text would
// not pair every shift as edited and every other shift of the file as it
// was (one typed over another, on any date), or a shift
// would begin after the one the employee is clocked in for while that one
// keeps no clock-out.
std::optional<QString> editshifts(const QString& filetext, const QString& date, const QList<shift>& edited,
                                  editrefusal* refusal);

// Whether the shift begun last has no clock-out: the punch file's own
// word that the employee is clocked in.
bool lastshiftopen(const QString& filetext);

// The file text without the lines of `date`.
QString withoutdate(const QString& filetext, const QString& date);

} // namespace hours
