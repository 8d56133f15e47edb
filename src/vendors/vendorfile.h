#pragma once
// The vendor list, data/venders.txt, and the expense entries,
// data/expense.txt: one record a line, fields split by "#", nothing
// escaped. The vendors window is their only writer, on each register that
// shares the data folder. QtCore only.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace vendors {

QString venderspath();
QString expensepath();

// A missing file is created holding one empty line, as the window's load
// finds it; false when it could not be created. Created under the data
// folder's lock, so a line the other register appends first is kept.
bool ensurefile(const QString& path);

// The vendors as the window lists them: field 0 of each non-empty line, and
// those lines each followed by CR LF (the text the information view searches).
struct VendorList {
    QStringList names;
    QString vendortext;
};
VendorList readvendors(bool* ok = nullptr);

// A vendor name as it can be stored: every "#" goes (it would start a new
// field, and the name's expenses would carry the amount in the wrong field),
// a line break becomes a blank.
QString vendorname(const QString& typed);
// The information box's lines joined into fields: every line break is "#".
QString joininfo(const QString& text);
// name#info; without information the name and a single "#".
QString vendorline(const QString& name, const QString& joinedinfo);

// Adds a vendor's record unless the file as it stands already lists a
// vendor of that name (the other register may have added it since this
// one read the list): one step under the data folder's lock.
enum class Added { added, duplicate, failed };
Added addvendor(const QString& name, const QString& record);

// Appends one record (synced). A file removed while the window was open is
// created first as the load creates it, so the record never goes missing
// silently. False when it was not written.
bool appendrecord(const QString& path, const QString& line);

// "m/d/yyyy#mmddyyyyhhmmss#vendor#amount" from the picked month, day and year.
QString expenseline(const QString& month, const QString& day, const QString& year,
                    const QDateTime& now, const QString& vendor, const QString& amount);

// The amount of the next expense as it will be stored: ".." becomes "."
// (a hardware "." doubles the point of the display); nothing when the
// result is no number.
std::optional<QString> expenseamount(const QString& shown);

} // namespace vendors
