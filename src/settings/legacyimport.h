#pragma once
// The older settings file allsetting.txt in the program folder (beside an
// older tax.txt): lines of ":"-separated pieces holding the main tax rate,
// three category names, up to 114 menu items (name and price) and the
// business name, address, city line and phone. The settings load takes it
// over once into the settings file and then deletes both old files.
#include <QString>
#include <QStringList>

namespace legacyimport {

QString path();      // <program folder>/allsetting.txt
QString taxpath();   // <program folder>/tax.txt, never read, only deleted

// Puts the old file's values into the tables (every value through
// settingsfile::cleanField):
//   line 0 piece 1        -> the main tax rate
//   line 1 piece 0        -> category 3 (category 1 becomes "sides",
//                            category 0 "Main Shortcuts"), colours 1..3 "192"
//   line 19 piece 0       -> category 2
//   lines 2..18           -> slots 0..16     (name = piece 0, price = piece 1)
//   lines 20..48          -> slots 30..58    a line that is empty or has no
//   lines 60..88          -> slots 60..88    price ends its group
//   lines 100..138        -> slots 90..128
//   line 140 pieces 0..3  -> business name, address, city line, phone
// Outside the two groups that end early, a piece that is missing is
// skipped (the slot keeps what it had) and the next line goes on.
void applylegacytext(const QString& text);

enum class Outcome {
    none,       // no old file, or it was taken over already in this run
    imported,   // taken over and the settings file written
    notread,    // the old file could not be read: nothing taken, nothing deleted
    notsaved,   // the settings file could not be written: old files kept
};

struct Result {
    Outcome outcome = Outcome::none;
    QStringList undeleted;   // old files that could not be deleted after the save
};

// The import of the settings load: at most once a run, with the tables
// freshly loaded. Writes the tables through settingsfile::saveTablesOnly
// and deletes allsetting.txt and tax.txt only after that write succeeded.
// On notsaved the tables hold the import; the caller loads the file again.
Result importonce();

} // namespace legacyimport
