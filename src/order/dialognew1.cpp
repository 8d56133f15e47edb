/*
 * Runs the full-screen item browser. build lays out thirty item rows (button, price, stock box and
 * sold-out marker), the category labels and a 100 ms timer. Form_Load colours and captions the
 * categories, then shows category 0 through lblcat_Click, which sets startpoint and fills the rows
 * from the mod tables. Each action on items goes to the order screen found through
 * getformAs<OrderScreen> and is followed by copyticket, so the side list and total match that
 * screen. Timer1 fires once for the first copy, and Done and Cancel hand control back to that
 * screen and unload.
 */
#include "order/dialognew1.h"

#include "app/opener.h"
#include "app/resize.h"
#include "core/moduletables.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "platform/colors.h"
#include "platform/make.h"
#include "platform/screen.h"
#include "platform/textrules.h"

using textrules::toNumber;

namespace {

constexpr int rows = 30;

using colors::rgb;

// The page's six columns and five rows, in twips of the design.
constexpr int columnLeft[6] = {2520, 3960, 5520, 6960, 8520, 10080};
constexpr int columnWidth[6] = {1425, 1530, 1425, 1530, 1530, 1575};
constexpr int rowTop[5] = {120, 1440, 2760, 4080, 5400};

// The category labels in two rows along the foot: labels 0..7 and 17, then
// 8..16 and 18.
struct CategoryPlace {
    int index, left, top, width, height;
};
// Category 17 ends the upper row and 18 ends the lower one, to the right of 7 and 16.
constexpr CategoryPlace categoryPlaces[19] = {
    {0, 120, 6720, 1290, 945},     {1, 1440, 6720, 1290, 945},   {2, 2760, 6720, 1290, 945},
    {3, 4080, 6720, 1290, 945},    {4, 5400, 6720, 1170, 945},   {5, 6600, 6720, 1170, 945},
    {6, 7800, 6720, 1170, 945},    {7, 9000, 6720, 1290, 945},   {17, 10320, 6720, 1335, 945},
    {8, 120, 7680, 930, 1125},     {9, 1080, 7680, 930, 1125},   {10, 2040, 7680, 930, 1125},
    {11, 3000, 7680, 1050, 1125},  {12, 4080, 7680, 1290, 1125}, {13, 5400, 7680, 1170, 1125},
    {14, 6600, 7680, 1170, 1125},  {15, 7800, 7680, 1170, 1125}, {16, 9000, 7680, 1290, 1125},
    {18, 10320, 7680, 1335, 1125},
};

// The sold-out banner of the order screen's markers.
void marker(PictureBox* p)
{
    p->setPicture(OrderScreen::soldOutPicture());
    p->setScaledContents(true);
    // Hidden until its row's stock text counts as sold out.
    p->setVisible(false);
}

}   // namespace

void Dialognew1::build()
{
    setDesignSize(11730, 8850);
    QWidget* w = window();
    w->setWindowFlag(Qt::FramelessWindowHint, true);
    w->setWindowTitle(QString());
    setBackColor(rgb(255, 192, 128));

    ctl::make(Command19, w, {120, 120, 2295, 1035}, "Done", [this] { Command19_Click(); });
    ctl::setBackColor(Command19, rgb(192, 255, 192));
    ctl::make(Command18, w, {120, 1200, 2295, 555}, "None/ Cancel", [this] { Command18_Click(); });
    ctl::setFont(Command18, QStringLiteral("Arial"), 9);
    ctl::make(Label2, w, {120, 1800, 975, 375});
    ctl::setFont(Label2, QStringLiteral("Arial"), 12, true);
    ctl::make(Command1, w, {1200, 1800, 1215, 375}, "Delete", [this] { Command1_Click(); });
    ctl::make(List1, w, {120, 2160, 2295, 4440});
    List1->onClick = [this] { List1_Click(); };

    for (int r = 0; r < rows; ++r) {
        const int left = columnLeft[r % 6], width = columnWidth[r % 6], top = rowTop[r / 6];
        CommandButton* b =
            ctl::make(btnsideorder, r, w, {left, top, width, 1000}, QStringLiteral("Item %1").arg(r + 1),
                      [this, r] { btnsideorder_Click(r); });
        ctl::setFont(b, QStringLiteral("Arial"), 8, true);
        // The price label sits just under the 1000-twip button, while the stock box and the marker
        // lie over the button's face.
        Label* price = ctl::make(lblsideorderprice, r, w, {left, top + 1000, width, 255});
        ctl::setBackColor(price, rgb(255, 128, 128));
        TextBox* stock = ctl::make(txtsideorderQT, r, w, {left + 60, top + 750, 495, 165}, "0");
        ctl::setFont(stock, QStringLiteral("DejaVu Serif"), 6);
        stock->setFrame(false);
        stock->onChange = [this, r] { txtsideorderQT_Change(r); };
        marker(ctl::make(imgside, r, w, {left + 100, top + 30, 1035, 375}));
    }
    for (const CategoryPlace& c : categoryPlaces) {
        Label* l = ctl::make(lblcat, c.index, w, {c.left, c.top, c.width, c.height});
        ctl::setBackColor(l, rgb(0, 128, 128));
        ctl::setForeColor(l, 0);
        ctl::setFont(l, QStringLiteral("Arial"), 8, true);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->onClick = [this, i = c.index] { lblcat_Click(i); };
    }

    FormTimer* t = ctl::make(Timer1, w);
    t->setInterval(100);
    // Enabled here and stopped after its first tick, so it fires once, about 100 ms after the form
    // is built.
    t->setEnabled(true);
    t->onTimer = [this] { Timer1_Timer(); };
}

void Dialognew1::Form_Load()
{
    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());
    for (int c = 0; c < mod::categorycount; ++c) {
        // A colour that is not a number leaves the label in its build colour.
        if (const auto color = toNumber(mod::categorycolor.value(c)))
            ctl::setBackColor(lblcat(c), qint64(*color));
        lblcat(c)->setCaption(mod::categoryname.value(c));
    }
    // The first page's colours first: its markers take them (the page
    // itself, its captions and markers come with lblcat_Click).
    for (int r = 0; r < rows; ++r) {
        paintrow(r, r);
        // Shown or not by the first page's slots, on every page.
        txtsideorderQT(r)->setVisible(mod::menuitemtrackstock.value(r) == QLatin1String("1"));
    }
    lblcat_Click(0);
}

void Dialognew1::Form_Resize()
{
    resize::resizeform(*this);
    // The captions grow with the screen: 0.7 point per 1000 twips of width.
    const float f = float(ScaleWidth()) * 0.001f * 0.7f;
    for (int r = 0; r < rows; ++r) {
        ctl::setFontSize(btnsideorder(r), f);
        ctl::setFontSize(lblsideorderprice(r), f);
    }
    for (int c = 0; c < mod::categorycount; ++c)
        ctl::setFontSize(lblcat(c), f);
    for (QWidget* c :
         {static_cast<QWidget*>(List1), static_cast<QWidget*>(Command19), static_cast<QWidget*>(Command1)})
        ctl::setFontSize(c, f);
}

void Dialognew1::Form_Unload(int&) { opener::backtoopener(getform); }

void Dialognew1::paintrow(int row, int slot)
{
    const auto color = toNumber(mod::menuitemcolor.value(slot));
    const qint64 c = color ? qint64(*color) : colors::ButtonFace;
    ctl::setBackColor(btnsideorder(row), c);
    ctl::setBackColor(txtsideorderQT(row), c);
}

// ---------------------------------------------------------------- pages

void Dialognew1::lblcat_Click(int Index)
{
    // An index outside the configured categories changes nothing, not even the frames.
    if (Index < 0 || Index >= mod::categorycount)
        return;
    // Only the chosen label keeps a box frame, which marks the page shown.
    for (int c = 0; c < mod::categorycount; ++c)
        lblcat(c)->setFrameShape(QFrame::NoFrame);
    lblcat(Index)->setFrameShape(QFrame::Box);
    // Button r then stands for slot first + r; with 30 slots per category, category 2 starts at
    // slot 60.
    const int first = mod::slotspercategory * Index;
    startpoint = qint16(first);
    for (int r = 0; r < rows; ++r) {
        const int s = first + r;
        txtsideorderQT(r)->setText(mod::menuitemstock.value(s));
        lblsideorderprice(r)->setCaption(mod::menuitemprice.value(s));
        // The marker takes the colour the button had on the page before.
        txtsideorderQT_Change(r);
        btnsideorder(r)->setCaption(mod::menuitemname.value(s));
        paintrow(r, s);
    }
}

void Dialognew1::txtsideorderQT_Change(int Index)
{
    PictureBox* m = imgside(Index);
    CommandButton* b = btnsideorder(Index);
    TextBox* box = txtsideorderQT(Index);
    // Skips an index that has no controls.
    if (!m || !b || !box)
        return;
    if (!entryrules::soldout(box->Text())) {
        m->setVisible(false);
        return;
    }
    m->setVisible(true);
    ctl::setBackColor(m, ctl::backColor(b));
    // The marker lies 100 twips in from the button's left and 30 down from its top, 300 high, and
    // is raised so the button does not cover it.
    ctl::place(m, ctl::left(b) + 100, ctl::top(b) + 30, ctl::width(m), 300);
    m->raise();
}

// ---------------------------------------------------------------- ringing

void Dialognew1::btnsideorder_Click(int Index)
{
    auto* screen = getformAs<OrderScreen>();
    if (!screen)
        return;
    // startpoint + Index is the slot shown on this button, as set by the last category chosen.
    screen->ringslot(startpoint + Index, true);
    screen->txtdiscount->setText(QStringLiteral("0"));
    copyticket();
}

void Dialognew1::List1_Click()
{
    const int i = List1->ListIndex();
    // Line i of List1 is line i of the ticket, since copyticket adds them in the screen's order;
    // -1 (no selection) is ignored.
    if (auto* screen = getformAs<OrderScreen>(); screen && i >= 0)
        screen->selectTicketLine(i);
}

void Dialognew1::Command1_Click()
{
    auto* screen = getformAs<OrderScreen>();
    if (!screen)
        return;
    // Goes through the screen's own button rather than a call of its own, then refreshes the copy.
    screen->Command39->press();
    copyticket();
}

void Dialognew1::copyticket()
{
    auto* screen = getformAs<OrderScreen>();
    if (!screen)
        return;
    // The list is rebuilt in full each time, so lines removed on the screen disappear here too.
    List1->Clear();
    for (const sales::TicketLine& l : screen->ticketLines())
        List1->AddItem(l.text);
    Label2->setCaption(screen->lbltotamountleft->Caption());
}

void Dialognew1::Timer1_Timer()
{
    // The page start stays: a category chosen before the first tick keeps
    // ringing its own items.
    copyticket();
    // Disabled after the first tick, so later copies come only from the button handlers.
    Timer1->setEnabled(false);
}

// ---------------------------------------------------------------- closing

void Dialognew1::Command18_Click()
{
    if (auto* screen = getformAs<OrderScreen>(); screen && screen->isLoaded()) {
        // Only a screen that is still loaded is re-enabled, shown and passed to opener::idleon.
        screen->setEnabled(true);
        screen->show();
        opener::idleon(screen);
    }
    // Unloading runs Form_Unload, which passes getform to opener::backtoopener.
    unload();
}

void Dialognew1::Command19_Click()
{
    if (auto* screen = getformAs<OrderScreen>(); screen && screen->isLoaded()) {
        screen->setEnabled(true);
        screen->btnadd->setEnabled(true);
        // The add runs with the item name and price fields as they stand, and only then are both
        // cleared.
        screen->btnadd_Click();
        screen->txtitemname->setText(QString());
        screen->txtprice->setText(QString());
    }
    // The rest of the closing is shared with Cancel.
    Command18_Click();
}
