#include "order/stockcount.h"

#include "core/moduletables.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"

using textrules::leadingNumber;
using textrules::toNumber;

namespace stockcount {

const QString countsnotsavedmessage = QStringLiteral(
    "The new stock counts could not be saved. The sale goes on.");

namespace {

// The slot a row names, or -1: a whole number inside the table.
int slotof(const QString& menuslot, qsizetype tablesize)
{
    const auto v = toNumber(menuslot);
    if (!v || *v < 0 || *v >= double(tablesize) || *v != double(qsizetype(*v))) return -1;
    return int(*v);
}

} // namespace

QList<stockchange> countdown(const QList<sales::TicketLine>& rows, const QStringList& stock)
{
    QList<stockchange> changes;
    for (const sales::TicketLine& row : rows) {
        const int slot = slotof(row.menuslot, stock.size());
        if (slot < 0 || row.quantity.isEmpty()) continue;
        const auto amount = toNumber(row.amount);
        if (amount && *amount == 0) continue;

        stockchange* change = nullptr;
        for (stockchange& c : changes)
            if (c.slot == slot) change = &c;
        const QString current = change ? change->after : stock[slot];
        if (current.isEmpty()) continue;
        const QString after =
            textrules::plainNumber(leadingNumber(current) - leadingNumber(row.quantity));
        if (change)
            change->after = after;
        else
            changes.append({slot, current, after});
    }
    return changes;
}

void applycountdown(const QList<stockchange>& changes)
{
    for (const stockchange& c : changes)
        if (c.slot >= 0 && c.slot < mod::menuitemstock.size())
            mod::menuitemstock[c.slot] = c.after;
}

bool touchesextraitems(const QList<stockchange>& changes)
{
    for (const stockchange& c : changes)
        if (c.slot >= mod::firstextraslot) return true;
    return false;
}

namespace {

// Where the fifth "~"-field of an item line lies: [from, to); from < 0
// when the line has fewer fields.
std::pair<qsizetype, qsizetype> countField(QStringView line)
{
    qsizetype from = 0;
    for (int k = 0; k < extraitems::fStock; ++k) {
        from = line.indexOf(u'~', from);
        if (from < 0) return {-1, -1};
        ++from;
    }
    const qsizetype to = line.indexOf(u'~', from);
    return {from, to < 0 ? line.size() : to};
}

// The slot each line of the settings file holds.
QList<qsizetype> settingsslots(qsizetype linecount)
{
    QList<qsizetype> lineslots(linecount, -1);
    for (qsizetype s = 0; s < mod::fileslotcount; ++s)
        if (settingsfile::firstitemline + s < linecount)
            lineslots[settingsfile::firstitemline + s] = s;
    return lineslots;
}

// Lowers the counts in the settings file and gives its counts for the
// tables; false when the file could not be read or written.
bool savesettings(const QList<stockchange>& changes, QList<std::pair<qsizetype, QString>>& counts)
{
    const QString path = settingsfile::path();
    bool ok = false;
    const QString text = textfile::readAll(path, &ok);
    if (!ok)
        return false;
    const QStringList lines = textfile::splitLines(text);
    countedfile after = lowercounts(lines, settingsslots(lines.size()), changes);
    if (after.lines != lines && !textfile::replaceAll(path, after.lines.join(QStringLiteral("\r\n"))))
        return false;
    counts += after.counts;
    return true;
}

// Lowers the counts of the extra items sold in their file, each on its own
// line; the tables then hold the file's items. False when the file could
// not be read or written.
bool saveextraitems(const QList<stockchange>& changes)
{
    std::optional<extraitems::ItemsFile> file = extraitems::readforchange();
    if (!file)
        return false;
    if (!file->exists)
        return extraitems::rewriteItemsFile();   // nothing on disk to keep
    countedfile after = lowercounts(file->lines, file->lineslots, changes);
    if (after.lines == file->lines)
        return true;
    file->lines = after.lines;
    return extraitems::writechange(*file, false);
}

} // namespace

countedfile lowercounts(QStringList lines, const QList<qsizetype>& lineslots,
                        const QList<stockchange>& changes)
{
    countedfile out;
    for (qsizetype i = 0; i < lines.size() && i < lineslots.size(); ++i) {
        const qsizetype slot = lineslots[i];
        if (slot < 0) continue;
        const auto [from, to] = countField(lines[i]);
        if (from < 0) continue;
        QString count = lines[i].mid(from, to - from);
        for (const stockchange& c : changes) {
            if (c.slot != slot || count.isEmpty()) continue;
            const double sold = leadingNumber(c.before) - leadingNumber(c.after);
            count = textrules::plainNumber(leadingNumber(count) - sold);
            lines[i].replace(from, to - from, count);
        }
        out.counts.append({slot, count});
    }
    out.lines = std::move(lines);
    return out;
}

SaveResult savecounts(const QList<stockchange>& changes)
{
    if (changes.isEmpty()) return SaveResult::Nothing;
    // Another register's sale or save waits; so does this one for theirs.
    const datalock::Hold lock;
    QList<std::pair<qsizetype, QString>> counts;
    bool settings = false;
    if (textfile::exists(settingsfile::path()))
        settings = savesettings(changes, counts);
    else
        settings = settingsfile::saveTablesOnly();   // nothing on disk to keep
    // The settings file stops at slot 591: counts of extra items live only
    // in their own file. "Saved" only when every file took its counts.
    bool items = !touchesextraitems(changes) || saveextraitems(changes);
    if (!items) {
        // Reading the file may have brought in its counts: the sale's
        // count-down stays until a save takes it.
        for (const stockchange& c : changes)
            if (c.slot >= mod::firstextraslot && c.slot < mod::menuitemstock.size() &&
                !extraitems::removed(c.slot))
                mod::menuitemstock[c.slot] = c.after;
    }
    if (!settings || !items) return SaveResult::Failed;
    for (const auto& [slot, count] : std::as_const(counts))
        if (slot < mod::menuitemstock.size()) mod::menuitemstock[slot] = count;
    return SaveResult::Saved;
}

} // namespace stockcount
