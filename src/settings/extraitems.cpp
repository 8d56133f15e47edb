#include "settings/extraitems.h"

#include "core/moduletables.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "settings/settingsfile.h"

#include <QHash>

#include <algorithm>

namespace extraitems {

namespace {

// The item tables in field order.
const std::array<QStringList*, itemfieldcount>& itemtables()
{
    static const std::array<QStringList*, itemfieldcount> tables = {
        &mod::menuitemname,    &mod::menuitemprice,  &mod::menuitemtax,
        &mod::menuitemweight,  &mod::menuitemstock,  &mod::menuitemtrackstock,
        &mod::menuitembarcode, &mod::menuitemkey,    &mod::menuitemdiscount,
        &mod::menuitemlocation, &mod::menuitemcolor,
    };
    return tables;
}

} // namespace

menuitemrecord parseItemLine(QStringView line)
{
    menuitemrecord item;
    int k = 0;
    for (QStringView part : line.tokenize(u'~')) {
        if (k == itemfieldcount) break;
        item.field[k++] = part.toString();
    }
    return item;
}

QString formatItemLine(const menuitemrecord& item)
{
    QString line;
    qsizetype size = itemfieldcount;
    for (const QString& f : item.field) size += f.size();
    line.reserve(size);
    for (int k = 0; k < itemfieldcount; ++k) {
        if (k) line += u'~';
        line += settingsfile::cleanField(item.field[k]);
    }
    return line;
}

menuitemrecord itemAt(qsizetype slot)
{
    menuitemrecord item;
    const auto& tables = itemtables();
    for (int k = 0; k < itemfieldcount; ++k) {
        const QStringList& t = *tables[k];
        if (slot >= 0 && slot < t.size()) item.field[k] = t[slot];
    }
    return item;
}

void appendItem(const menuitemrecord& item)
{
    const auto& tables = itemtables();
    for (int k = 0; k < itemfieldcount; ++k) tables[k]->append(item.field[k]);
}

void setItemField(qsizetype slot, int field, const QString& value)
{
    if (field < 0 || field >= itemfieldcount)
        return;
    QStringList& t = *itemtables()[field];
    if (slot >= 0 && slot < t.size())
        t[slot] = value;
}

QString path() { return textfile::dataPath(QStringLiteral("itemsdata.txt")); }

namespace {

const QString crlf = QStringLiteral("\r\n");

// How an extra slot's item stands with the file.
enum class Kept {
    infile,    // its line is in the file
    here,      // added here while the file could not take it
    removed,   // its line was removed from the file
};

// One extra slot: its item's line as last read from the file (or written
// to it, or added here), by whose name and barcode it is found again.
struct Known {
    menuitemrecord line;
    Kept kept = Kept::infile;
};

// What this run knows of the extra items' file: its stamp when last read
// or written, and each extra slot (slot 599 + index).
struct Run {
    QString file;
    textfile::Stamp stamp;
    bool read = false;
    QList<Known> known;
};

// The run of the data folder in use; another folder starts afresh.
Run& run()
{
    static Run r;
    const QString file = path();
    if (r.file != file) {
        r = Run{};
        r.file = file;
    }
    return r;
}

qsizetype extracount() { return std::max<qsizetype>(mod::itemslotcount() - mod::firstextraslot, 0); }

void putitem(qsizetype slot, const menuitemrecord& item)
{
    for (int k = 0; k < itemfieldcount; ++k)
        setItemField(slot, k, item.field[k]);
}

// Makes the tables' extra slots and the run's agree: slots the tables no
// longer hold (a reload of the settings starts them afresh) are forgotten,
// and a slot appended to the tables some other way is taken as this
// register's own. False while the menu slots are not there.
bool settle(Run& r)
{
    if (mod::itemslotcount() < mod::menuslotcount)
        return false;
    const qsizetype n = extracount();
    if (n < r.known.size())
        r.known.resize(n);
    for (qsizetype i = r.known.size(); i < n; ++i)
        r.known.append({itemAt(mod::firstextraslot + i), Kept::here});
    return true;
}

using Identity = std::pair<QString, QString>;
Identity identity(const menuitemrecord& item) { return {item.field[fName], item.field[fBarcode]}; }

// Which extra slot each line of the file holds, and the tables brought in
// line with the file. A line holds the slot whose item had its name and
// barcode when last read (the k-th such line the k-th such slot, in slot
// order); a line left over holds a slot left over whose item had its
// barcode (renamed on the other register), or else its name (given
// another barcode). A slot whose item no line holds any more holds
// nothing; a line no slot holds is a new item at a new slot.
QList<qsizetype> follow(Run& r, const QStringList& lines)
{
    const qsizetype first = mod::firstextraslot;
    QList<qsizetype> lineslots(lines.size(), -1);
    QList<menuitemrecord> items(lines.size());
    QList<bool> held(r.known.size(), false);
    auto hold = [&](qsizetype line, qsizetype i) {
        lineslots[line] = first + i;
        held[i] = true;
    };

    // Items still in the file before items removed from it, each in slot order.
    QHash<Identity, QList<qsizetype>> byidentity;
    for (const bool gone : {false, true})
        for (qsizetype i = 0; i < r.known.size(); ++i)
            if ((r.known[i].kept == Kept::removed) == gone)
                byidentity[identity(r.known[i].line)].append(i);
    QHash<Identity, qsizetype> taken;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (lines[l].isEmpty())
            continue;
        items[l] = parseItemLine(lines[l]);
        const Identity id = identity(items[l]);
        const auto candidates = byidentity.constFind(id);
        if (candidates == byidentity.cend())
            continue;
        qsizetype& n = taken[id];
        if (n < candidates->size())
            hold(l, (*candidates)[n++]);
    }

    for (const int field : {int(fBarcode), int(fName)}) {
        QHash<QString, QList<qsizetype>> left;
        for (qsizetype i = 0; i < r.known.size(); ++i)
            if (!held[i] && r.known[i].kept == Kept::infile && !r.known[i].line.field[field].isEmpty())
                left[r.known[i].line.field[field]].append(i);
        if (left.isEmpty())
            continue;
        for (qsizetype l = 0; l < lines.size(); ++l) {
            if (lineslots[l] >= 0 || lines[l].isEmpty())
                continue;
            const auto it = left.find(items[l].field[field]);
            if (it != left.end() && !it->isEmpty())
                hold(l, it->takeFirst());
        }
    }

    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (lineslots[l] < 0)
            continue;
        r.known[lineslots[l] - first] = {items[l], Kept::infile};
        putitem(lineslots[l], items[l]);
    }
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held[i] || r.known[i].kept != Kept::infile)
            continue;
        r.known[i].kept = Kept::removed;
        putitem(first + i, {});
    }
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (lineslots[l] >= 0 || lines[l].isEmpty())
            continue;
        appendItem(items[l]);
        r.known.append({items[l], Kept::infile});
        lineslots[l] = first + r.known.size() - 1;
    }
    return lineslots;
}

const Known* knownat(qsizetype slot)
{
    const Run& r = run();
    const qsizetype i = slot - mod::firstextraslot;
    return i >= 0 && i < r.known.size() ? &r.known[i] : nullptr;
}

}   // namespace

void loadExtraItems()
{
    const QString file = path();
    {
        // Created under the lock: a file the other register has just
        // created, and added to, stays.
        const datalock::Hold lock;
        if (!textfile::exists(file)) {
            textfile::replaceAll(file, crlf);
            return;
        }
    }
    // Only behind the menu slots: before they exist the items would be
    // numbered wrongly.
    if (mod::itemslotcount() < mod::menuslotcount)
        return;
    if (mod::itemslotcount() > mod::menuslotcount) {
        followfile();
        return;
    }
    // Read afresh: the k-th non-empty line becomes slot 599 + k.
    const datalock::Hold lock;
    readforchange();
}

std::optional<ItemsFile> readforchange()
{
    Run& r = run();
    if (!settle(r))
        return std::nullopt;
    const QString file = path();
    // Taken before the read: a change made after it shows at the next look.
    const textfile::Stamp stamp = textfile::stamp(file);
    ItemsFile f;
    f.exists = stamp.exists;
    if (f.exists) {
        bool ok = false;
        const QString text = textfile::readAll(file, &ok);
        if (!ok)
            return std::nullopt;
        f.lines = textfile::splitLines(text);
        f.lineslots = follow(r, f.lines);
    }
    r.stamp = stamp;
    r.read = true;
    return f;
}

bool followfile()
{
    Run& r = run();
    if (!settle(r))
        return true;
    if (r.read && textfile::stamp(path()) == r.stamp)
        return true;
    // Under the lock: a line the other register is appending is read whole.
    const datalock::Hold lock;
    return readforchange().has_value();
}

bool writechange(const ItemsFile& file, bool tidy)
{
    QString text;
    if (tidy) {
        for (const QString& line : file.lines)
            if (!line.isEmpty())
                text += line + crlf;
        text += crlf;
    } else {
        text = file.lines.join(crlf);
    }
    if (!textfile::replaceAll(path(), text))
        return false;
    Run& r = run();
    settle(r);
    for (qsizetype l = 0; l < file.lines.size() && l < file.lineslots.size(); ++l) {
        const qsizetype i = file.lineslots[l] - mod::firstextraslot;
        if (file.lineslots[l] < 0 || i < 0 || i >= r.known.size())
            continue;
        r.known[i] = {parseItemLine(file.lines[l]), Kept::infile};
        putitem(file.lineslots[l], r.known[i].line);
    }
    r.stamp = textfile::stamp(path());
    r.read = true;
    return true;
}

bool removed(qsizetype slot)
{
    const Known* k = knownat(slot);
    return k && k->kept == Kept::removed;
}

bool unsaved(qsizetype slot)
{
    const Known* k = knownat(slot);
    return k && k->kept == Kept::here;
}

bool rewriteItemsFile()
{
    Run& r = run();
    settle(r);
    QString text;
    for (qsizetype slot = mod::firstextraslot; slot < mod::itemslotcount(); ++slot) {
        if (removed(slot))
            continue;
        text += formatItemLine(itemAt(slot));
        text += crlf;
    }
    text += crlf;
    if (!textfile::replaceAll(path(), text))
        return false;
    for (qsizetype i = 0; i < r.known.size(); ++i)
        if (r.known[i].kept != Kept::removed)
            r.known[i] = {parseItemLine(formatItemLine(itemAt(mod::firstextraslot + i))), Kept::infile};
    r.stamp = textfile::stamp(path());
    r.read = true;
    return true;
}

bool refusesNewItem(const QString& name, const QString& barcode)
{
    const QString n = settingsfile::cleanField(name);
    const QString b = settingsfile::cleanField(barcode);
    if (n.isEmpty() || b.isEmpty())
        return true;
    const qsizetype count = mod::itemslotcount();
    for (qsizetype s = 0; s < count; ++s)
        if (mod::menuitembarcode.value(s) == b || mod::menuitemname.value(s) == n)
            return true;
    return false;
}

AppendResult appendToFile(const menuitemrecord& item)
{
    const QString file = path();
    if (!textfile::exists(file))
        return AppendResult::nofile;
    return textfile::appendLine(file, formatItemLine(item)) ? AppendResult::appended
                                                             : AppendResult::failed;
}

AppendResult addItem(const menuitemrecord& item)
{
    Run& r = run();
    settle(r);
    appendItem(item);
    r.known.append({item, Kept::here});
    // Read under this hold just before: the file is then what this run
    // knows, and stays so with the line appended.
    const bool current = r.read && textfile::stamp(path()) == r.stamp;
    const AppendResult result = appendToFile(item);
    if (result == AppendResult::appended) {
        r.known.last() = {parseItemLine(formatItemLine(item)), Kept::infile};
        if (current)
            r.stamp = textfile::stamp(path());
    }
    return result;
}

qsizetype findExtraItem(const QString& text)
{
    if (text.isEmpty())
        return -1;
    const qsizetype count = mod::itemslotcount();
    for (qsizetype s = mod::firstextraslot; s < count; ++s)
        if (mod::menuitembarcode.value(s) == text || mod::menuitemname.value(s) == text)
            return s;
    return -1;
}

QList<qsizetype> barcodeholders(const QString& code)
{
    QList<qsizetype> holders;
    if (code.isEmpty())
        return holders;
    const qsizetype count = mod::itemslotcount();
    for (qsizetype s = 0; s < count; ++s)
        if (mod::menuitembarcode.value(s) == code)
            holders << s;
    return holders;
}

std::optional<SharedBarcode> sharedbarcode(qsizetype from, qsizetype to)
{
    // One pass over every slot: the first two holders of each barcode.
    QHash<QString, SharedBarcode> holders;
    const qsizetype count = mod::itemslotcount();
    for (qsizetype s = 0; s < count; ++s) {
        const QString code = mod::menuitembarcode.value(s);
        if (code.isEmpty())
            continue;
        SharedBarcode& h = holders[code];
        if (h.slot < 0)
            h.slot = s;
        else if (h.other < 0)
            h.other = s;
    }
    for (qsizetype s = std::max<qsizetype>(from, 0); s < std::min(to, count); ++s) {
        const SharedBarcode h = holders.value(mod::menuitembarcode.value(s));
        if (h.other < 0)
            continue;
        return SharedBarcode{s, h.slot == s ? h.other : h.slot};
    }
    return std::nullopt;
}

QString itemlabel(qsizetype slot)
{
    const QString name = mod::menuitemname.value(slot);
    return name.isEmpty() ? QStringLiteral("the item in slot %1").arg(slot) : name;
}

QString barcodetaken(const SharedBarcode& shared)
{
    return QStringLiteral("%1 and %2 both have the barcode %3, and a scan can ring only one item. "
                          "Give one of them another barcode. Nothing was saved.")
        .arg(itemlabel(shared.slot), itemlabel(shared.other), mod::menuitembarcode.value(shared.slot));
}

} // namespace extraitems
