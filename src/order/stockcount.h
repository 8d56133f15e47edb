#pragma once
// The stock count-down of a paid ticket and the save that keeps the new
// counts. The rule is a pure function over the ticket rows and the stock
// table; applying and saving are separate steps, so the tender decides
// when each happens.
#include "order/salerecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace stockcount {

// One count written by the count-down.
struct stockchange {
    int slot = 0;
    QString before;   // the stock text before this ticket
    QString after;    // the new stock text (plain number; may be below 0)
};

// Counts every ticket row off its menu slot's stock, in row order: new
// stock = the number of the stock text less the number of the quantity.
// A row is skipped when its slot is empty, not a whole number or outside
// the table, when its quantity or its slot's stock is empty, or when its
// amount is the number 0 ("0" as well as "0.00"). Rows without a slot (the
// tender's own lines, employee lines) are skipped that way. Whether the
// item's stock is tracked plays no part. Several rows of one slot count
// down one after the other; the result holds each slot once, in the order
// the slots were first counted.
QList<stockchange> countdown(const QList<sales::TicketLine>& rows, const QStringList& stock);

// Writes the new counts into mod::menuitemstock.
void applycountdown(const QList<stockchange>& changes);

// Whether a change lies among the extra items (slot 599 up), which the
// settings file does not carry.
bool touchesextraitems(const QList<stockchange>& changes);

// What a save of the counts did.
enum class SaveResult { Nothing, Saved, Failed };

// The save after a count-down that changed something. Registers may share
// the data folder, so the save holds its lock and changes the files as
// they stand on disk: each sold slot's count in data/allsetting2.txt (and,
// for extra items, in data/itemsdata.txt) is lowered by what this sale
// sold, and nothing else in the files changes: not another register's
// counts, not a menu edit saved meanwhile. An extra item is found in its
// file by name and barcode, wherever the other register's adds put its
// line; one removed there is not counted. A slot whose count on disk is
// empty is left alone. The tables then take every count the files hold, so
// this register's stock boxes and sold-out marks show the other register's
// sales too. A missing settings file is written whole from the tables. No
// window is unloaded or reloaded, so the sale in progress stays as it is.
// Saved only when every file was written (the tables then hold the counts
// as written; otherwise they keep the count-down); Nothing for an empty
// list. The tender tells the cashier (savecountsandtell).
SaveResult savecounts(const QList<stockchange>& changes);

// The lines of a file after a save: each sold slot's count (the item
// line's fifth field) lowered by what the change sold (before less after),
// every other byte as it was; and the count of every slot the file holds,
// as written. lineslots[i] is the slot line i holds, -1 for none: in the
// settings file slot s stands on line settingsfile::firstitemline + s
// (slots 0..591); the extra items' file says by name and barcode which
// line holds which slot (extraitems::readforchange).
struct countedfile {
    QStringList lines;
    QList<std::pair<qsizetype, QString>> counts;   // slot, count
};
countedfile lowercounts(QStringList lines, const QList<qsizetype>& lineslots,
                        const QList<stockchange>& changes);

// The message shown when a file could not take the new counts.
extern const QString countsnotsavedmessage;

} // namespace stockcount
