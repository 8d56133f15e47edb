/*
 * Mirrors the kitchen display on the order side: build lays out three stacked pages of boxes and
 * four buttons, and Timer1 copies boxes 0 to 39 from the frmkichendiplay instance every half
 * second. Paging uses the same kitchen::turnPage as the display. A box click and the clear button
 * both act on the display's own boxes and lists, so this copy shows their effect on its next tick.
 */
#include "kitchen/kichencopy.h"
#include "platform/make.h"

#include "app/opener.h"
#include "kitchen/frmaccept_don.h"
#include "kitchen/frmkichendiplay.h"
#include "kitchen/kitchenboxes.h"

void kichencopy::build()
{
    setDesignSize(11910, 8790);
    FormWindow* w = window();
    w->setWindowFlag(Qt::FramelessWindowHint, true);

    Frame* pages[3] = {nullptr, nullptr, nullptr};
    const char* captions[] = {"1-Newest - This is copy of kitchen display", "PAGE-2 OLDER",
                              "PAGE-3 OLDEST"};
    Ctl<Frame>* frames[] = {&Frame1, &Frame2, &Frame3};
    // Made from page 3 back to page 1, so page 1 is the last of the three overlapping frames to be
    // made.
    for (int p = 2; p >= 0; --p)
        pages[p] = ctl::make(*frames[p], w, {0, 0, 11910, 8280}, QString::fromLatin1(captions[p]));
    for (int i = 0; i < kitchen::boxCount; ++i) {
        // Five columns by three rows per page: box 22 goes on page 2 with k = 7, which is column 2
        // and row 1, so left = 60 + 4740 = 4800 and top = 660 + 2535 = 3195.
        const int k = i % 15;
        ListBox* box = ctl::make(List1, i, pages[i / 15],
                                 {60 + 2370 * (k % 5), 660 + 2535 * (k / 5), 2310, 2475});
        box->onClick = [this, i] { List1_Click(i); };
        if (i < 15) {
            ctl::setBackColor(box, 0);
            ctl::setForeColor(box, 0xFFFFFF);
            ctl::setFontBold(box, true);
        }
    }
    // A child of page 1's frame rather than of the window, so it goes with that page.
    ctl::make(Command4, pages[0], {4200, 240, 3500, 375}, "Clear All From Kitchen Display",
              [this] { Command4_Click(); });
    ctl::make(Command3, w, {0, 8310, 7920, 480}, ">>", [this] { Command3_Click(); });
    ctl::make(Command2, w, {8040, 8310, 2160, 480}, "Kichen File");
    ctl::make(Command1, w, {10320, 8310, 1590, 480}, "Close", [this] { Command1_Click(); });
    ctl::make(Timer1, w);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer1->setInterval(500);
}

void kichencopy::Form_Load() { holffram = 1; }

void kichencopy::Form_Unload(int&) { opener::backtoopener(getform); }

void kichencopy::Timer1_Timer()
{
    frmkichendiplay& display = form<frmkichendiplay>();
    for (int i = 0; i < kitchen::copiedBoxes; ++i) {
        ListBox* own = List1(i);
        ListBox* shown = display.List1(i);
        if (!own || !shown)
            continue;
        const QStringList lines = shown->items();
        // Only a box whose lines differ from the display's is cleared and refilled.
        if (own->items() == lines)
            continue;
        own->Clear();
        for (const QString& l : lines)
            own->AddItem(l);
    }
}

void kichencopy::Command1_Click() { unload(); }

void kichencopy::Command3_Click() { kitchen::turnPage(holffram, Frame1, Frame2, Frame3); }

void kichencopy::Command4_Click()
{
    frmkichendiplay& display = form<frmkichendiplay>();
    for (int i = 0; i < kitchen::copiedBoxes; ++i) {
        ListBox* box = display.List1(i);
        if (!box)
            continue;
        // A box's first line is its receipt number, so adding it to lstdone leaves that record's
        // box empty at the display's next rebuild; the box itself is emptied at once.
        display.lstdone->AddItem(box->ListCount() > 0 ? box->List(0) : QString());
        box->Clear();
    }
}

void kichencopy::List1_Click(int Index)
{
    form<frmaccept_don>().ask(this, Index, List1(Index));
}
