/*
 * Moves the settings file's text in and out of the shared tables in mod. The load reads or creates
 * the file, parses it line by line (six settings lines, the close time, then one item line per
 * slot) and records whether the file was unreadable or too short to fill the tables. Both saves
 * rebuild the whole text from the tables and refuse after such a load. The tax helpers sum the
 * extra rates and name and check rate entries for the editor.
 */
#include "settings/settingsfile.h"

#include "core/moduletables.h"
#include "order/entryrules.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "settings/extraitems.h"

namespace settingsfile {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The six settings lines in file order.
QStringList* settingstable(int line)
{
    switch (line) {
    case 0: return &mod::categoryname;
    case 1: return &mod::categorycolor;
    case 2: return &mod::taxsettings;
    case 3: return &mod::businessinfo;
    case 4: return &mod::optiontexts;
    case 5: return &mod::optionflags;
    }
    return nullptr;
}

// Entry j of the table takes field j of the line; entries without a field
// keep their value, fields without an entry are ignored. An empty line has
// no fields at all (the line after the last one of a short file).
void fillsettings(QStringList& table, QStringView line)
{
    // Without this, the empty piece from an empty line would overwrite entry 0.
    if (line.isEmpty()) return;
    qsizetype j = 0;
    // A line written as "a^b^c^d^" for a four-entry table gives a, b, c, d and a trailing empty
    // field, which the size check drops.
    for (QStringView field : line.tokenize(u'^')) {
        if (j >= table.size()) break;
        table[j++] = field.toString();
    }
}

void fillslot(qsizetype slot, QStringView line)
{
    const extraitems::menuitemrecord item = extraitems::parseItemLine(line);
    QStringList* tables[] = {
        &mod::menuitemname,    &mod::menuitemprice,  &mod::menuitemtax,
        &mod::menuitemweight,  &mod::menuitemstock,  &mod::menuitemtrackstock,
        &mod::menuitembarcode, &mod::menuitemkey,    &mod::menuitemdiscount,
        &mod::menuitemlocation, &mod::menuitemcolor,
    };
    // A slot past the end of a table is skipped for that table only.
    for (int k = 0; k < extraitems::itemfieldcount; ++k)
        if (slot < tables[k]->size()) (*tables[k])[slot] = item.field[k];
}

} // namespace

QString path() { return textfile::dataPath(QStringLiteral("allsetting2.txt")); }

QString cleanField(const QString& text)
{
    return textrules::fieldsafe(text, u"^~", u"-", u" ");
}

int parseSettingsText(const QString& text)
{
    // The slots are reset first, so a short file leaves every slot it does not reach empty.
    mod::resetmenuslots();
    int i = 0;
    textfile::forEachLine(text, [&](QStringView line) {
        // Lines past lastreadline are not counted, so the result never exceeds lastreadline + 1.
        if (i > lastreadline) return true;
        if (QStringList* table = settingstable(i))
            fillsettings(*table, line);
        else if (i == closetimeline)
            mod::dayclosetime = line.toString();
        else
            fillslot(i - firstitemline, line);
        ++i;
        return false;
    });
    // Every line is counted, including the first empty line after a short file's last one.
    return i;
}

QString buildSettingsText()
{
    QString text;
    // Reserved up front because the text runs to several hundred lines.
    text.reserve(16 * 1024);
    for (int i = 0; i < closetimeline; ++i) {
        for (const QString& entry : *settingstable(i)) {
            text += cleanField(entry);
            text += u'^';
        }
        text += crlf;
    }
    text += cleanField(mod::dayclosetime);
    text += crlf;
    for (qsizetype slot = 0; slot < mod::fileslotcount; ++slot) {
        text += extraitems::formatItemLine(extraitems::itemAt(slot));
        text += crlf;
    }
    text += crlf;
    return text;
}

std::optional<QString> extraTaxRuleRate()
{
    const QStringList& tax = mod::taxsettings;
    using mod::tax::extrarate;
    // The entries up to the third extra rate must exist.
    if (tax.size() <= extrarate(2))
        return std::nullopt;
    if (tax[extrarate(0)].isEmpty() || tax[extrarate(1)].isEmpty())
        return std::nullopt;
    using textrules::leadingNumber;
    // Extra rates 2, 3.5 and 1 give the sum 6.5 as plain number text.
    return textrules::plainNumber(leadingNumber(tax[extrarate(0)]) + leadingNumber(tax[extrarate(1)]) +
                                  leadingNumber(tax[extrarate(2)]));
}

bool applyExtraTaxRule()
{
    const std::optional<QString> sum = extraTaxRuleRate();
    // Extra rates that add up to a whole price or more make no main tax.
    if (!sum || !entryrules::taxratevalid(*sum))
        return false;
    mod::taxsettings[mod::tax::main] = *sum;
    return true;
}

bool taxrateentry(int entry)
{
    if (entry == mod::tax::main || entry == mod::tax::add2 || entry == mod::tax::add3)
        return true;
    for (int k = 0; k < mod::tax::extracount; ++k)
        if (entry == mod::tax::extrarate(k))
            return true;
    return false;
}

QString ratename(int entry)
{
    if (entry == mod::tax::main)
        return QStringLiteral("Main Tax");
    if (entry == mod::tax::add2)
        return QStringLiteral("Add2 Tax");
    if (entry == mod::tax::add3)
        return QStringLiteral("Add3 Tax");
    // An extra tax's name sits in the entry just before its rate.
    const QString name = mod::taxentry(entry - 1);
    if (!name.isEmpty())
        return name;
    // For entry extrarate(0) this gives "Extra tax 1".
    return QStringLiteral("Extra tax %1").arg((entry - mod::tax::extrarate(0)) / 2 + 1);
}

QStringList badrates()
{
    QStringList bad;
    for (int j = 0; j < mod::tax::count; ++j) {
        const QString rate = mod::taxentry(j);
        // Name entries and valid rates are skipped.
        if (!taxrateentry(j) || entryrules::taxratevalid(rate))
            continue;
        const QString name = ratename(j);
        bad << QStringLiteral("%1 \"%2\"").arg(name, rate);
    }
    return bad;
}

namespace {
// An existing settings file that could not be read, or whose text did not
// fill the tables: they then hold an empty menu, and writing them back
// would wipe the real one.
bool unreadable = false;
bool unfilled = false;

bool holdsText(const QString& text)
{
    for (const QChar c : text)
        if (c != u'\r' && c != u'\n') return true;
    return false;
}
}

void loadSettingsFile()
{
    const QString file = path();
    QString text;
    // Both flags are cleared on each load, so a good reload lifts an earlier refusal.
    unreadable = false;
    unfilled = false;
    if (textfile::exists(file)) {
        bool ok = false;
        text = textfile::readAll(file, &ok);
        unreadable = !ok;
    } else {
        text = defaultsettingstext();
        // The write's result is ignored; the default text is parsed either way.
        textfile::replaceAll(file, text + crlf);
    }
    for (const char* name : {"employee.txt", "kichenposition.txt"}) {
        const QString other = textfile::dataPath(QString::fromLatin1(name));
        if (!textfile::exists(other)) textfile::replaceAll(other, crlf);
    }
    const int lines = parseSettingsText(text);
    // One line of text with no line breaks counts as 1 ≤ 6 and sets the flag; text holding only
    // line breaks does not.
    unfilled = lines <= closetimeline && holdsText(text);
    extraitems::loadExtraItems();
}

bool leftasitis() { return unreadable || unfilled; }

bool saveSettingsFile()
{
    // The rule changes mod::taxsettings before saveTablesOnly checks the flags, so a refused save
    // still leaves the summed main tax in the table.
    applyExtraTaxRule();
    return saveTablesOnly();
}

bool saveTablesOnly()
{
    if (unreadable || unfilled)
        return false;
    return textfile::replaceAll(path(), buildSettingsText());
}

} // namespace settingsfile
