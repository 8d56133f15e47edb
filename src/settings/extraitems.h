#pragma once
// One menu item as a line of text, and the extra items of data/itemsdata.txt
// that stand behind the 599 menu slots.
#include <QList>
#include <QString>
#include <QStringList>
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

// Two registers may share data/itemsdata.txt, and either adds and changes
// items in it. Each extra slot keeps its item's line as this register last
// read it from the file (or wrote it there), and finds the item in the
// file again by that line's name and barcode, not by its place. Slots keep
// their number for the whole run: a ticket line holds its item's slot.

// The extra-item loader. Creates data/itemsdata.txt holding one empty line
// when it is missing. While the item tables end at slot 598 (the start, or
// a reload of the settings) it appends every non-empty line of the file as
// the next slot (the k-th non-empty line becomes slot 599 + k). Once the
// extra items are in the tables it only follows the file (followfile).
void loadExtraItems();

// Brings the extra items in the tables in line with data/itemsdata.txt
// when the file changed since this register last read or wrote it (its
// stamp tells; an unchanged file is not read again): an item changed in
// the file takes its new fields at its own slot (renamed, or given another
// barcode, it is still found by the other of the two), an item gone from
// the file leaves its slot holding nothing, and items new to this register
// are appended at new slots. A missing file changes nothing; so does one
// that cannot be read (false).
bool followfile();

// data/itemsdata.txt as it stands, for a change of it, with the tables
// brought in line as followfile does (whatever its stamp says). Read under
// the caller's hold of the data folder's lock, and written back under the
// same hold, so what was read is what gets changed.
struct ItemsFile {
    bool exists = false;
    QStringList lines;            // as textfile::splitLines gives them
    QList<qsizetype> lineslots;   // the extra slot each line holds; -1 for none
    qsizetype lineof(qsizetype slot) const { return lineslots.indexOf(slot); }
};
// nullopt when the file is there but cannot be read, or the item tables
// are not loaded: the tables then stay as they were.
std::optional<ItemsFile> readforchange();
// Writes the lines back whole (atomic): joined by CR LF as read, or tidy
// (the non-empty lines, each ended, and one empty line after them). Each
// line's slot then holds that line, as last read. False when the file
// could not be written: the file and the tables stay as they were.
bool writechange(const ItemsFile& file, bool tidy);

// Whether a slot's item was removed from the file (by another register);
// the slot then holds nothing.
bool removed(qsizetype slot);
// Whether a slot's item is in the tables only: it was added while the file
// could not take its line.
bool unsaved(qsizetype slot);

// Rewrites data/itemsdata.txt from the item tables: one line per extra
// item from slot 599 up, in slot order, each followed by CR LF, and one
// more CR LF at the end. Only for a file that is missing (nothing on disk
// to keep): a file that is there is changed through readforchange and
// writechange. Atomic; false (and the old file untouched) when it could
// not be written.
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
// A new item: appended as a new slot to the tables and its line to the
// file (appendToFile), under the caller's hold of the lock, after
// readforchange. An item the file did not take is sold for this run.
AppendResult addItem(const menuitemrecord& item);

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
