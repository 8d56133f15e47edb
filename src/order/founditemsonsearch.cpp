/*
 * Shows up to nine search hits in a 3 x 3 grid and rings the one touched on the order screen.
 * build lays out one button per row, a price label and a location label under it, and a hidden
 * label. listhits fills the rows from menu slots, writing each slot number as text into its row's
 * hidden label. itemsfound_Click reads that number back, checks it against the current slot range
 * and the extra-items file, rings it, and shows "Added" until Timer1 hides it again.
 */
#include "order/founditemsonsearch.h"
#include "platform/make.h"
#include "core/moduletables.h"
#include "app/alertbigbox.h"
#include "app/opener.h"
#include "settings/extraitems.h"
#include "order/orderscreen.h"
#include "platform/textrules.h"

void founditemsonsearch::build()
{
    setDesignSize(7560, 5700);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Form1"));

    ctl::make(Label1, w, {120, 120, 2300, 300}, "Multiple Items Found:");
    ctl::make(Label2, w, {2520, 120, 4900, 300}, "Location is shown after the price:");

    // A 3 x 3 grid filled row by row; under each button its price and,
    // further right, its location.
    const int lefts[] = {120, 2640, 5280};
    const int tops[] = {480, 1800, 3120};
    for (int k = 0; k < rowcount; ++k) {
        const int left = lefts[k % 3];
        const int top = tops[k / 3];
        // The right column is narrower, so it ends at 7455, inside the 7560 design width.
        const int width = k % 3 == 2 ? 2175 : 2295;
        ctl::make(itemsfound, k, w, {left, top, width, 1095}, [this, k] { itemsfound_Click(k); });
        ctl::make(lblsideorderprice, k, w, {left, top + 1080, 1300, 240}, "price");
        ctl::make(lbllocation, k, w, {left + 1320, top + 1080, width - 1320, 240});
        // Never shown; its caption is the only link from a row back to its menu slot.
        ctl::make(itmearraylocation, k, w)->setVisible(false);
    }

    ctl::make(Label3, w, {120, 5040, 3000, 400}, "Added");
    ctl::setFont(Label3, Label3->font().family(), 14, true);
    Label3->setVisible(false);

    ctl::make(Command2, w, {5280, 4920, 2175, 735}, "Done", [this] { Command2_Click(); });

    ctl::make(Timer1, w);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer1->setInterval(1000);
}

void founditemsonsearch::listhits(const std::vector<int>& hitslots)
{
    for (int k = 0; k < rowcount; ++k) {
        const bool hit = k < int(hitslots.size());
        const int s = hit ? hitslots[size_t(k)] : -1;
        itemsfound(k)->setCaption(hit ? mod::menuitemname.value(s) : QString());
        lblsideorderprice(k)->setCaption(hit ? mod::menuitemprice.value(s) : QString());
        lbllocation(k)->setCaption(hit ? mod::menuitemlocation.value(s) : QString());
        // With hits {4, 17}, rows 0 and 1 get "4" and "17", and rows 2 to 8 get empty captions.
        itmearraylocation(k)->setCaption(hit ? QString::number(s) : QString());
    }
}

void founditemsonsearch::itemsfound_Click(int Index)
{
    Label* slotLabel = itmearraylocation(Index);
    if (!slotLabel)
        return;
    // A blank row rings nothing.
    const auto slot = textrules::toNumber(slotLabel->Caption());
    // An empty caption is no number, so a blank row returns here; the range check also drops a
    // slot that no longer exists.
    if (!slot || *slot < 0 || *slot >= double(mod::itemslotcount()))
        return;
    const int s = int(*slot);
    OrderScreen* g = getformAs<OrderScreen>();
    if (!g)
        return;
    // Listed a while ago: an extra item rings as its file holds it now, and
    // one the other register removed meanwhile rings nothing.
    extraitems::followfile();
    if (extraitems::removed(s)) {
        alertbigbox::notify(QStringLiteral("Item Not Found"));
        return;
    }

    opener::idleinterval(g, 60000);
    g->ringslot(s, true);

    // "Added" for a full second after each touch.
    Label3->setVisible(true);
    Timer1->setEnabled(false);
    Timer1->setEnabled(true);
    // The discount box is reset only after the ring, so the next item rung on that screen starts
    // from a discount box of "0".
    g->txtdiscount->setText(QStringLiteral("0"));
}

void founditemsonsearch::Command2_Click() { unload(); }

void founditemsonsearch::Timer1_Timer()
{
    Label3->setVisible(false);
    // The timer turns itself off, so each touch hides the label once.
    Timer1->setEnabled(false);
}
