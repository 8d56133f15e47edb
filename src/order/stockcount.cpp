#include "order/stockcount.h"

#include "core/moduletables.h"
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

SaveResult savecounts(const QList<stockchange>& changes)
{
    if (changes.isEmpty()) return SaveResult::Nothing;
    const bool settings = settingsfile::saveTablesOnly();
    // The settings file stops at slot 591: counts of extra items live only
    // in their own file. "Saved" only when every file took its counts.
    const bool items = !touchesextraitems(changes) || extraitems::rewriteItemsFile();
    return settings && items ? SaveResult::Saved : SaveResult::Failed;
}

} // namespace stockcount
