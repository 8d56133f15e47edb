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

// The file's text as it stands on disk, under the caller's lock; false
// when it is there but cannot be read.
bool readDisk(const QString& path, bool& exists, QString& text)
{
    exists = textfile::exists(path);
    bool ok = !exists;
    if (exists) text = textfile::readAll(path, &ok);
    return ok;
}

// Lowers the counts in one file and takes its counts into the table;
// false when the file could not be read or written.
bool savefile(const QString& path, const QList<stockchange>& changes, CountFile file,
              QList<std::pair<qsizetype, QString>>& counts)
{
    bool exists = false;
    QString text;
    if (!readDisk(path, exists, text)) return false;
    if (!exists) return false;
    countedfile after = lowercounts(text, changes, file);
    if (after.text != text && !textfile::replaceAll(path, after.text)) return false;
    counts += after.counts;
    return true;
}

} // namespace

countedfile lowercounts(const QString& text, const QList<stockchange>& changes, CountFile file)
{
    countedfile out;
    QStringList lines = textfile::splitLines(text);
    qsizetype extra = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        qsizetype slot = -1;
        if (file == CountFile::Settings) {
            const qsizetype s = i - settingsfile::firstitemline;
            if (s >= 0 && s < mod::fileslotcount) slot = s;
        } else if (!lines[i].isEmpty()) {
            slot = mod::firstextraslot + extra++;
        }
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
    out.text = lines.join(QStringLiteral("\r\n"));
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
        settings = savefile(settingsfile::path(), changes, CountFile::Settings, counts);
    else
        settings = settingsfile::saveTablesOnly();   // nothing on disk to keep
    // The settings file stops at slot 591: counts of extra items live only
    // in their own file. "Saved" only when every file took its counts.
    bool items = true;
    if (touchesextraitems(changes))
        items = textfile::exists(extraitems::path())
                    ? savefile(extraitems::path(), changes, CountFile::ExtraItems, counts)
                    : extraitems::rewriteItemsFile();
    if (!settings || !items) return SaveResult::Failed;
    for (const auto& [slot, count] : std::as_const(counts))
        if (slot < mod::menuitemstock.size()) mod::menuitemstock[slot] = count;
    return SaveResult::Saved;
}

} // namespace stockcount
