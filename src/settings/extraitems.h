#pragma once
// One menu item as a line of text, and the extra items of data/itemsdata.txt
// that stand behind the 599 menu slots.
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace extraitems {

// The eleven fields of an item, in file and table order.
enum ItemField {
    fName, fPrice, fTax, fWeight, fStock, fTrack, fBarcode, fKey, fDiscount, fLocation, fColor,
    itemfieldcount
};

// One item line: eleven fields joined by "~", no "~" after the last.
// Used by the settings file (slots 0..591) and by data/itemsdata.txt.
struct menuitemrecord {
    std::array<QString, itemfieldcount> field;
};

// Splits a line on "~"; fields missing from a short line are empty and
// fields beyond the eleventh are ignored.
menuitemrecord parseItemLine(QStringView line);
// Joins the fields with "~". Each field is passed through
// settingsfile::cleanField, so no value can split or break the line.
QString formatItemLine(const menuitemrecord& item);

// The item at a slot of the item tables (empty fields for a slot outside them).
menuitemrecord itemAt(qsizetype slot);
// Appends one slot to all eleven item tables.
void appendItem(const menuitemrecord& item);
// Sets one field of a slot in its table (a slot outside them is left alone).
void setItemField(qsizetype slot, int field, const QString& value);

QString path();   // data/itemsdata.txt

// The extra-item loader. Creates data/itemsdata.txt holding one empty line
// when it is missing. Otherwise, while the item tables end at slot 598,
// appends every non-empty line of the file as the next slot (the k-th
// non-empty line becomes slot 599 + k). Once the extra items are in the
// tables, running it again changes nothing.
void loadExtraItems();

// Rewrites data/itemsdata.txt from the item tables: one line per slot from
// 599 up, in slot order, each followed by CR LF, and one more CR LF at the
// end. Atomic; false (and the old file untouched) when it could not be
// written.
bool rewriteItemsFile();

// Whether a new item must be refused: its name or its barcode, cleaned as
// it would be stored, is empty or equals exactly (case counts) the name or
// the barcode of any slot, menu slots included.
bool refusesNewItem(const QString& name, const QString& barcode);

// Appends the item's line (cleaned, followed by CR LF, synced) to
// data/itemsdata.txt. A missing file is not created: the item then lives in
// the tables for this run only.
enum class AppendResult { appended, nofile, failed };
AppendResult appendToFile(const menuitemrecord& item);

// The first extra slot (599 up) whose barcode or name equals the text
// exactly; -1 when there is none or the text is empty.
qsizetype findExtraItem(const QString& text);

// The slots whose barcode is exactly `code`, in slot order, menu slots
// and extra items alike; none for an empty code (many items have none).
QList<qsizetype> barcodeholders(const QString& code);

// A barcode held by more than one item: the first slot from `from` up to
// (not including) `to` whose barcode another slot holds, and that other
// slot (the first one that is not it).
struct SharedBarcode {
    qsizetype slot = -1;
    qsizetype other = -1;
};
std::optional<SharedBarcode> sharedbarcode(qsizetype from, qsizetype to);

// An item as a message names it: its name, or its slot when it has none.
QString itemlabel(qsizetype slot);

// What an editor says when it refuses to save a barcode two items hold.
QString barcodetaken(const SharedBarcode& shared);

} // namespace extraitems
