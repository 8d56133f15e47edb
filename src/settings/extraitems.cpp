#include "settings/extraitems.h"

#include "core/moduletables.h"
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

void loadExtraItems()
{
    const QString file = path();
    if (!textfile::exists(file)) {
        textfile::replaceAll(file, QStringLiteral("\r\n"));
        return;
    }
    // Only behind exactly the 599 menu slots: once the extra items are in,
    // or before the menu slots exist, appending would number them wrongly.
    if (mod::itemslotcount() != mod::menuslotcount) return;
    const QString text = textfile::readAll(file);
    if (text.isEmpty()) return;
    textfile::forEachLine(text, [](QStringView line) {
        if (!line.isEmpty())
            appendItem(parseItemLine(line));
    });
}

bool rewriteItemsFile()
{
    QString text;
    for (qsizetype slot = mod::firstextraslot; slot < mod::itemslotcount(); ++slot) {
        text += formatItemLine(itemAt(slot));
        text += QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\n");
    return textfile::replaceAll(path(), text);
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
