#pragma once
// The employee file data/employee.txt: one employee per non-empty line,
// ID#Name#About#Status (Status "1" clocked in, "0" out), CR LF line ends.
// Its loader fills the employee tables mod::employeeid, employeename,
// employeeabout and employeeclockedin.
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <vector>

namespace employeefile {

struct employeerecord {
    QString id;
    QString name;
    QString about;
    QString status = QStringLiteral("0");
};

QString path();   // data/employee.txt

// Splits a line on "#". Fields beyond the fourth are ignored; missing ones
// are empty, and a missing Status counts as clocked out ("0").
employeerecord parseEmployeeLine(QStringView line);
// A value of a "#"-separated staff line (the employee file, the current
// cashier): each "#" becomes "-" and each line break one space, so no value
// can split the line or the file.
QString cleanField(const QString& text);
// ID#Name#About#Status, each field passed through cleanField.
QString employeeLine(const employeerecord& e);

// Replaces the four tables from the text of an employee file: empty lines
// are skipped; with at least one employee, entry 0 is empty and the
// employees follow from 1; with none, the tables have no entries at all.
// Tables built from a text are not the file's: refresh leaves them.
void loadEmployeeText(const QString& text);
// The loader: the file's text, or no employees when it is missing. Creates
// nothing.
void loadEmployees();
// Another register on the data folder adds, deletes and punches employees
// in the same file: when the file changed since the loader last read it
// (its stamp tells, without reading it), the loader runs again, so an
// employee is found, and their status read, as the file holds them now.
// An unchanged file is not read again. A re-read can renumber the tables:
// an index found before it means nothing after it.
void refresh();
// The file's employees in file order, empty lines skipped, for the windows
// that list them; none when the file is missing.
std::vector<employeerecord> readEmployeeFile();

// The employee at table index e gets the status in the file and then in
// the tables. Only that employee's line changes, and only its Status field
// (a line short of one gets it): every other line, blank ones and lines
// the tables cannot tell apart (no name, a bare ID) included, stays as it
// stands on disk, so a line added by another register since the load is
// kept too. The line is the e-th employee line of the file when it still
// holds that employee's ID and name, else the first line that does. False,
// with nothing changed, when the file cannot be read or written or no line
// holds the employee.
bool writestatus(qsizetype e, const QString& status);
// Takes the line of the employee at table index e (found the same way) out
// of the file, every other line kept as it stands. The tables are not
// reloaded. False, with nothing changed, as above.
bool removeemployee(qsizetype e);

// Appends one employee line to the file (created when missing).
bool appendEmployee(const employeerecord& e);

// Adds a new employee, all under the lock so no other register adds or
// punches in between: the file as it stands on disk must hold neither the
// name nor the ID (the name checked first on each line); a former
// employee's punch lines under the name are kept aside
// (keepformerhistory); the employee's line is appended; the punch file
// data/<name>.txt then holds one empty line. Each step runs only when the
// one before it succeeded.
enum class added { yes, namexists, idexists, historynotmoved, notwritten, punchfilenotwritten };
struct addoutcome {
    added result = added::yes;
    QString aside;   // where a former employee's punches went or were to go
};
addoutcome addemployee(const employeerecord& e, const QDate& today);

// The first index whose ID equals id exactly (case and blanks count), or -1,
// in the tables as the file holds them now (refresh).
qsizetype findEmployee(const QString& id);
// The first index holding both this ID and this name, the same way: the
// employee a list showed, wherever a re-read has put them; -1 when the file
// no longer holds them.
qsizetype findEmployee(const QString& id, const QString& name);
// Whether a status counts as clocked in: anything but "0".
bool clockedin(const QString& status);

// The employee's punch file data/<name>.txt, or empty when the name cannot
// safely name one: empty; holding \ / : * ? " < > | or a control
// character; starting or ending with "." or a blank; or a stem equal,
// ignoring case, to another file of the data folder (the employee file,
// the day's sales, the settings, a held order, a closed day, ...). Punch
// lines must never land in such a file.
QString employeetimefile(const QString& name);

// Makes room for a new employee's punch file data/<name>.txt. Punch lines
// left there by a removed employee of that name are never lost: the file
// is moved to data/<name>#<yyyymmdd>.txt (the day of the move; "#2",
// "#3", ... for a second one that day), which the hours report lists as
// a former employee's history. A file of blank lines only is left to be
// emptied. False when the file could not be moved (it stays as it was);
// `aside` gets the name it was to have.
bool keepformerhistory(const QString& name, const QDate& today, QString* aside);
// The former employees' histories kept by keepformerhistory: the stems
// ("Eli#20261213") of those files in the data folder, sorted. The "#"
// keeps them apart from every employee's own file, since no name holds
// one.
QStringList formerhistories();

// Why an employee with these fields cannot be added, in the words shown to
// the manager, or empty when it can: "#" or a line break in any field would
// split the employee's line, and the name must be able to name a punch file.
QString addrefusal(const QString& id, const QString& name, const QString& about);

// One line of a punch file: ID#Name#Logged-in (or Logged-out)#time, the
// time as "mm/dd/yyyy hh:mm AM/PM".
QString punchline(const QString& id, const QString& name, bool clockin, const QDateTime& now);

} // namespace employeefile
