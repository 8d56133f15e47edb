// The tablet screen: what it lacks, shows, hides and covers, and its own
// captions, at its design size.
#include "support/orderfixture.h"
#include "app/alertbigbox.h"
#include "app/frmsplash.h"
#include "customers/frmcustomerdisplay.h"
#include "kitchen/frmkichendiplay.h"
#include "order/founditemsonsearch.h"
#include "settings/frmaddremoveitem.h"
#include "staff/clkinout.h"
#include "support/captionfit.h"

#include <QAbstractButton>
#include "platform/screen.h"
#include "staff/frmlogin.h"

namespace {

class Tablet : public TenderTest {
protected:
    // The screen filling a display of w x h pixels (design: 803 x 618).
    smallsimple& shownAt(int w = 803, int h = 618) { return showAt<smallsimple>(w, h); }
};

// Picked on the start window: the screen fills the display under its own
// caption with the shortcut frame shown and the cashier of the last line
// of the cashier file.
TEST_F(Tablet, StartsFromTheStartWindowWithItsFrameShown)
{
    writeData("curcashier.txt", "7#Ann#t1\r\n9#Bob#t2\r\n");
    screen::setSize(803 * 15, 618 * 15);
    form<frmsplash>().show();
    form<frmsplash>().Command4->press();
    smallsimple& s = form<smallsimple>();
    QWidget* win = s.window();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(win->size(), QSize(803, 618));
    EXPECT_EQ(win->windowTitle(), "Plinthor");
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form<frmLogin>().getform.data(), &s);
    EXPECT_EQ(s.lblcurcashier->Caption(), "!Bob");
    EXPECT_EQ(s.lblcurcashier_id->Caption(), "9");
    EXPECT_EQ(s.Timer1->Interval(), 1);
    EXPECT_EQ(s.Timer8->Interval(), 6000);
    EXPECT_TRUE(s.Timer8->Enabled());

    EXPECT_TRUE(ctl::visible(s.Frame7));
    for (QWidget* f : {static_cast<QWidget*>(s.Frame2), static_cast<QWidget*>(s.Frame1),
                       static_cast<QWidget*>(s.Frame4), static_cast<QWidget*>(s.Frame3),
                       static_cast<QWidget*>(s.Text9)})
        EXPECT_FALSE(ctl::visible(f)) << f->objectName().toStdString();
    for (QWidget* inFrame : {static_cast<QWidget*>(s.txtitemname), static_cast<QWidget*>(s.Label13),
                             static_cast<QWidget*>(s.Command42)})
        EXPECT_EQ(inFrame->parentWidget(), s.Frame7.get()) << inFrame->objectName().toStdString();
    EXPECT_EQ(s.Frame7->title(), QString(61, u' '));
}

// No key 39 or 40, no menu label 18; the buttons this screen never shows
// stay hidden; the parked side orders wait under the logo box.
TEST_F(Tablet, LacksAndHides)
{
    smallsimple& s = shownAt();
    QWidget* win = s.window();
    for (const char* lacking : {"lblmainmenu(18)", "cmdkeyletter(39)", "cmdkeyletter(40)"})
        EXPECT_EQ(win->findChild<QWidget*>(QString::fromLatin1(lacking)), nullptr) << lacking;
    EXPECT_EQ(s.cmdkeyletter.count(), 39);
    EXPECT_EQ(s.lblmainmenu.count(), 18);
    for (QWidget* never : {static_cast<QWidget*>(s.Command22), static_cast<QWidget*>(s.Command32),
                           static_cast<QWidget*>(s.Command8), static_cast<QWidget*>(s.Command13),
                           static_cast<QWidget*>(s.Command118), static_cast<QWidget*>(s.Command9),
                           static_cast<QWidget*>(s.Command77), static_cast<QWidget*>(s.Command100),
                           static_cast<QWidget*>(s.txtamounttend), static_cast<QWidget*>(s.Text4)})
        EXPECT_FALSE(ctl::visible(never)) << never->objectName().toStdString();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(s.cmdsideorder(i)->parentWidget(), win) << i;
        EXPECT_EQ(ctl::visible(s.cmdsideorder(i)), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(hitAtCentre(s.cmdsideorder(i)), s.Picture1.get()) << i;
        }
    }
    EXPECT_EQ(s.Picture1->parentWidget(), s.Picture14.get());
    // Quantity and discount are written by code only.
    EXPECT_EQ(s.txtqnt->parentWidget(), s.Frame2.get());
    EXPECT_EQ(s.txtdiscount->parentWidget(), s.Frame2.get());
}

TEST_F(Tablet, CaptionsOfItsOwn)
{
    smallsimple& s = shownAt();
    const std::pair<QString, const char*> captions[] = {
        {s.cmdnotax->Caption(), "No Tax"},
        {s.Check1->text(), "Auto print Rcpt"},
        {s.Check4->text(), "Print logo"},
        {s.Check3->text(), "Don't print user"},
        {s.Check5->text(), "Select employee on each add"},
        {s.Check55->text(), "Done Show keyboard"},
        {s.Label50->Caption(), "N/Sal"},
        {s.Label48->Caption(), "Ring"},
        {s.Label1->Caption(), "Price/tend>"},
        {s.Label13->Caption(), "Enter Barcode or Item Name"},
        {s.Label12->Caption(), "Enter barcode or item name"},
        {s.Command25->Caption(), "Find/Scan"},
        {s.Command103->Caption(), "+Open Order"},
        {s.Command104->Caption(), "Service"},
        {s.Command119->Caption(), "Custmr Lookup"},
        {s.Command101->Caption(), "Log-in Cashier"},
        {s.Command116->Caption(), "KDS"},
        {s.Command34->Caption(), "Edit KDS"},
        {s.Command42->Caption(), "Items"},
        {s.Command38->Caption(), "Expense"},
        {s.Command35->Caption(), "Refund"},
        {s.Command40->Caption(), "Clock-in"},
        {s.Command41->Caption(), "Edit/Menu"},
        {s.Command5->Caption(), "25.00"},
        {s.Command16->Caption(), "30.00"},
        {s.btnadd2->Caption(), "Add"},
        {s.cmdkeyletter(25)->Caption(), "p"},
        {s.cmdkeyletter(26)->Caption(), "Done"},
        {s.cmdkeyletter(38)->Caption(), "<<"},
    };
    for (const auto& [shown, expected] : captions)
        EXPECT_EQ(shown, QString::fromLatin1(expected));
    EXPECT_EQ(s.Command115->toolTip(), "Same as credit but online order add into order");
    EXPECT_TRUE(s.Check2->isChecked());
    EXPECT_EQ(s.Label33->alignment(), Qt::AlignCenter);
}

// The shortcut frame lies over the band: "Report", the keys 7 8 9, "No
// Tax" and the buttons over the logo's row are touched; what lies beneath
// it never is.
TEST_F(Tablet, WhatATouchAtEachCentreReaches)
{
    smallsimple& s = shownAt();
    for (QWidget* front : {static_cast<QWidget*>(s.Command1), static_cast<QWidget*>(s.Command19),
                           static_cast<QWidget*>(s.Command20), static_cast<QWidget*>(s.Command57),
                           static_cast<QWidget*>(s.cmdnotax), static_cast<QWidget*>(s.Command27),
                           static_cast<QWidget*>(s.Command28), static_cast<QWidget*>(s.Command119),
                           static_cast<QWidget*>(s.Command42), static_cast<QWidget*>(s.Command38),
                           static_cast<QWidget*>(s.Command35), static_cast<QWidget*>(s.Command40),
                           static_cast<QWidget*>(s.Command41), static_cast<QWidget*>(s.Text1)})
        EXPECT_EQ(hitAtCentre(front), front) << front->objectName().toStdString();
    for (QWidget* under :
         {static_cast<QWidget*>(s.Command4), static_cast<QWidget*>(s.Command112),
          static_cast<QWidget*>(s.Command113), static_cast<QWidget*>(s.Command5),
          static_cast<QWidget*>(s.Command16), static_cast<QWidget*>(s.Command3),
          static_cast<QWidget*>(s.btnadd), static_cast<QWidget*>(s.Command2),
          static_cast<QWidget*>(s.Command104), static_cast<QWidget*>(s.Command107),
          static_cast<QWidget*>(s.Command108), static_cast<QWidget*>(s.Command114),
          static_cast<QWidget*>(s.Command31), static_cast<QWidget*>(s.Command93),
          static_cast<QWidget*>(s.Command102), static_cast<QWidget*>(s.Command37),
          static_cast<QWidget*>(s.Command124), static_cast<QWidget*>(s.checkprinkbarccode),
          static_cast<QWidget*>(s.Check2)}) {
        EXPECT_NE(hitAtCentre(under), under) << under->objectName().toStdString();
        // "Add" waits for a price; "0.00" is a touch key like the keypad's.
        if (under != s.btnadd.get() && under != s.Command2.get()) {
            EXPECT_TRUE(under->isEnabled()) << under->objectName().toStdString();
            EXPECT_NE(under->focusPolicy() & Qt::TabFocus, 0) << under->objectName().toStdString();
        }
    }
    // Beneath, yet pressed from code as on any screen.
    s.Command4->press();
    EXPECT_EQ(s.Text1->Text(), "10.00");
}

} // namespace

namespace {

// A register at 11/14/2015 10:30:00 AM with main tax 0.08, no gratuity,
// items to find by name and barcode, and employee 1001 clocked out.
class TabletSale : public Tablet {
protected:
    void SetUp() override
    {
        Tablet::SetUp();
        writeData("employee.txt", "1001#Ann#cook#0\r\n");
        sell();
    }
    void sell(const QString& gratuity = {}, const QString& threshold = {})
    {
        settings([&] {
            mod::taxsettings[mod::tax::main] = "0.08";
            // Only these items: the default menu's names would be found too.
            for (QString& name : mod::menuitemname)
                name.clear();
            for (QString& code : mod::menuitembarcode)
                code.clear();
            mod::menuitemtrackstock[35].clear();
            mod::optiontexts[mod::text::gratuity] = gratuity;
            mod::optiontexts[mod::text::gratuityover] = threshold;
            item(12, "Cola Zero", "175");
            item(13, "Cocoa", "250");
            item(40, "Cola", "150", "", "12345");
            mod::menuitemstock[40] = "5";
            mod::menuitemtrackstock[40] = "1";
            item(41, "Fries", "200");
            mod::menuitemstock[41] = "10";
            mod::menuitemtrackstock[41] = "1";
            item(42, "Burger", "500");
            item(45, "Tea", "300", "", "012345678905");
        });
    }
    // Keys of the large keypad, touched one after another.
    static void keys(smallsimple& s, const QString& digits)
    {
        const std::pair<QChar, CommandButton*> pad[] = {
            {u'0', s.Command21}, {u'1', s.Command46}, {u'2', s.Command45}, {u'3', s.Command23},
            {u'4', s.Command24}, {u'5', s.Command17}, {u'6', s.Command18}, {u'7', s.Command19},
            {u'8', s.Command20}, {u'9', s.Command57}};
        for (QChar d : digits)
            for (const auto& [digit, key] : pad)
                if (digit == d)
                    click(key);
    }
    static void enterName(smallsimple& s, const QString& text)
    {
        s.txtitemname->setText(text);
        s.txtitemname->typeKey(13);
    }
    static QStringList body(OrderScreen& s) { return s.txtreceipt->Text().split(u'\n'); }
    // Field n of the last sale record, counted from 0 (the date).
    QString field(int n) const
    {
        return saleLines().value(saleLines().size() - 1).split(u',').value(n);
    }
};

// Open prices on the keypad: an Enter after the scanner's window adds at
// the default rate, a typed amount pays part, "Add" adds again, and Cash
// pays the rest with the part payment at the head of the record.
TEST_F(TabletSale, KeypadPricesPaidInTwoParts)
{
    smallsimple& s = shownAt();
    keys(s, "500");
    Clock::advance(200);
    s.txtprice->typeKey(13);
    EXPECT_EQ(row(s, 0), (QStringList{"Misc 1", "5.00", "1", "0.08", "0.00", ""}));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "5.40");
    EXPECT_EQ(s.lbltotholder->Caption(), "5.40");
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "5.00") << "an Enter adds to the before-tax total";

    keys(s, "200");
    click(s.cmdcash);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "3.40");
    EXPECT_TRUE(saleLines().isEmpty());

    keys(s, "100");
    click(s.btnadd2);
    EXPECT_EQ(s.List1->List(1), "Misc 2");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "4.48");
    EXPECT_EQ(s.lbltotholder->Caption(), "6.48");

    click(s.cmdcash);
    EXPECT_EQ(saleLines(),
              QStringList{"11/14/2015,11142015103000,Cash:2.00~Misc 1:5.00:1::0.08:0.00::5:#"
                          "Misc 2:1.00:1::0.08:0.00::6:#---------------------------:0:::0.00:0.00::"
                          "6.48:#!default:0:::0.00:0.00::6.48:#Cash:4.48,6.48,0.48,0.00,1,,,,,,,,,,,"
                          "0,0,0,0,,,,,,,,,,,"});
    EXPECT_EQ(body(s), (QStringList{"", pad("Cash", "2.00"), pad("Misc 1", "5.00"),
                                    pad("Misc 2", "1.00"), "---------------------------",
                                    "!default", "", pad("Cash", "4.48"), pad("Tot Tax:", "0.48"),
                                    pad("Total:", "6.48"), pad("Change:", "0.00"), "", "Thanks"}));
    ASSERT_EQ(pulses(), 3);
    for (const auto& job : rawCapture->jobs())
        EXPECT_EQ(job.jobName, "OPENCASH");
}

// Names typed in the name box ring their items; "+" on a selected row
// re-rings it; Cash counts the tracked stock down.
TEST_F(TabletSale, NamesRungAndAQuantityRaised)
{
    smallsimple& s = shownAt();
    for (const char* name : {"cola", "fries", "burger"})
        enterName(s, QString::fromLatin1(name));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "9.18");
    s.selectTicketLine(1);
    click(s.Command111);
    EXPECT_EQ(row(s, 0), (QStringList{"Cola", "1.50", "1", "0.08", "0.00", "40"}));
    EXPECT_EQ(row(s, 1), (QStringList{"Fries", "4.00", "2", "0.08", "0.00", "41"}));
    EXPECT_EQ(row(s, 2), (QStringList{"Burger", "5.00", "1", "0.08", "0.00", "42"}));
    for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get(), s.lsttaxholder.get(),
                       s.lstdiscount.get()})
        EXPECT_EQ(l->ListIndex(), 1) << l->objectName().toStdString();
    EXPECT_EQ(s.lbltotamountleft->Caption(), "11.34");
    EXPECT_EQ(s.lbltotholder->Caption(), "11.34");
    EXPECT_DOUBLE_EQ(s.taxholder, 0.84);
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "10.50");

    click(s.cmdcash);
    EXPECT_EQ(mod::menuitemstock[40], "4");
    EXPECT_EQ(mod::menuitemstock[41], "8");
    EXPECT_EQ(field(2), "Cola:1.50:1:4:0.08:0.00:40:1.5:#Fries:4.00:2:8:0.08:0.00:41:5.5:#"
                        "Burger:5.00:1::0.08:0.00:42:10.5:#---------------------------:0:::0.00:"
                        "0.00::11.34:#!default:0:::0.00:0.00::11.34:#Cash:11.34");
    EXPECT_EQ(field(3), "11.34");
    EXPECT_EQ(field(4), "0.84");
}

// "No Tax" rings the typed price without tax; the gratuity comes only
// above its threshold, and is charged.
TEST_F(TabletSale, NoTaxLineAndTheGratuityAboveItsThreshold)
{
    struct Case {
        const char* threshold;
        const char* elements;
        const char* total;
        const char* gratuity;   // its line on the receipt, or none
    };
    const Case cases[] = {
        {"50",
         "Misc 1:50.00:1::0:0.00::50:#---------------------------:0:::0.00:0.00::50.00:#"
         "!default:0:::0.00:0.00::50:#Cash:50.00",
         "50.00", nullptr},
        {"40",
         "Misc 1:50.00:1::0:0.00::50:#---------------------------:0:::0.00:0.00::59.00:#"
         "!default:0:::0.00:0.00::59:#18% Gratuity:9:::0.00:0.00::68:#"
         "---------------------------:0:::0.00:0.00::59.00:#Cash:59.00",
         "59.00", "18% Gratuity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        forms::resetAll();
        writeData("mytodaydata.txt", "\r\n");
        sell("18", QString::fromLatin1(c.threshold));
        smallsimple& s = shownAt();
        keys(s, "5000");
        Clock::advance(200);
        click(s.cmdnotax);
        EXPECT_EQ(row(s, 0), (QStringList{"Misc 1", "50.00", "1", "0", "0.00", ""}));
        click(s.cmdcash);
        EXPECT_EQ(field(2), QString::fromLatin1(c.elements));
        EXPECT_EQ(field(3), QString::fromLatin1(c.total));
        EXPECT_EQ(body(s).filter(QStringLiteral("Gratuity")),
                  c.gratuity ? QStringList{pad(QString::fromLatin1(c.gratuity), "9")} : QStringList());
        EXPECT_TRUE(body(s).contains(pad("Total:", QString::fromLatin1(c.total))));
    }
}

// The quick amounts beneath the frame fill the price boxes; the tender
// takes them as the amount handed over.
TEST_F(TabletSale, QuickAmountsBeneathTheFrameTender)
{
    smallsimple& s = shownAt();
    s.Command16->press();
    EXPECT_EQ(s.Text1->Text(), "30.00");
    EXPECT_EQ(s.txtprice->Text(), "30.00");
    click(s.Command12);
    keys(s, "1250");
    Clock::advance(200);
    click(s.cmdnotax);
    s.Command5->press();
    EXPECT_EQ(s.Text1->Text(), "25.00");
    EXPECT_EQ(s.txtprice->Text(), "25.00");
    click(s.cmdcash);
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "12.50");
    EXPECT_TRUE(body(s).contains(pad("Cash", "25.00")));
}

} // namespace

namespace {

// The name box lists several hits and rings one; a scanner's burst in the
// price box rings a barcode, opens the punch clock for an employee's ID or
// the extra-item editor for a code nothing holds.
TEST_F(TabletSale, NamesListedAndCodesScanned)
{
    smallsimple& s = shownAt();
    founditemsonsearch& hits = form<founditemsonsearch>();
    enterName(s, "co");
    EXPECT_TRUE(hits.isVisible());
    const QStringList names = {"Cola Zero", "Cocoa", "Cola"};
    const QStringList places = {"12", "13", "40"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(hits.itemsfound(k)->Caption(), names[k]);
        EXPECT_EQ(hits.itmearraylocation(k)->Caption(), places[k]);
    }
    EXPECT_EQ(s.txtitemname->Text(), "co");
    enterName(s, "zer");
    EXPECT_EQ(hits.itemsfound(0)->Caption(), "Cola Zero");
    for (int k = 1; k < 9; ++k)
        EXPECT_TRUE(hits.itemsfound(k)->Caption().isEmpty()) << k;
    click(hits.itemsfound(1));
    EXPECT_EQ(s.List1->ListCount(), 0) << "an emptied row rings nothing";
    hits.unload();

    s.txtitemname->setText(QString());
    auto scan = [&s](const char* code) {
        Clock::advance(1000);
        s.txtprice->typeText(QString::fromLatin1(code));
        s.txtprice->typeKey(13);
    };
    scan("12345");
    scan("0012345");
    EXPECT_EQ(rows(s.List1), (QStringList{"Cola", "Cola"}));
    EXPECT_EQ(rows(s.lstkeepQT), (QStringList{"40", "40"}));

    frmaddremoveitem& editor = form<frmaddremoveitem>();
    scan("012345678905");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.txtbarcode(0)->Text(), "12345678905");
    editor.unload();

    scan("1001");
    clkinout& punch = form<clkinout>();
    EXPECT_TRUE(punch.isVisible());
    EXPECT_EQ(punch.Text3->Text(), "1001");
    EXPECT_TRUE(punch.Command3->isEnabled());
    EXPECT_FALSE(punch.Command6->isEnabled());
    EXPECT_FALSE(s.Timer8->Enabled());
    EXPECT_EQ(s.List1->ListCount(), 2);
    punch.unload();

    scan("99999");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.txtbarcode(0)->Text(), "99999");
    EXPECT_EQ(editor.Command4->Caption(), "Add and Ring");
    EXPECT_FALSE(editor.Command7->isEnabled());
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Item Not Found");
}

} // namespace

namespace {

// The controls a cashier sees: shown, and, in the top band, reached by a
// touch at their centre (the band's buttons lie beneath the shortcut frame
// on purpose, the copy receipt buttons above the window's top edge).
QList<QWidget*> seen(smallsimple& s)
{
    QWidget* win = s.window();
    const QRect band = onWindow(s.Frame7);
    QList<QWidget*> out;
    for (QWidget* w : win->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(win))
            continue;
        if (w->parentWidget() == win && onWindow(w).intersects(band)) {
            QWidget* hit = win->childAt(onWindow(w).center());
            if (hit != w && !w->isAncestorOf(hit))
                continue;
        }
        out << w;
    }
    return out;
}

// At the two usual screen sizes: idle, with the keyboard and the find
// panel, with a customer attached, and paid. Every caption fits, every
// control seen lies on the window, no button covers another at rest, and
// after a sale the receipt, its print buttons and the change stay clear
// of the clear buttons.
TEST_F(TabletSale, LooksRightAtTheUsualSizes)
{
    for (const QSize px : {QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(px.width());
        forms::resetAll();
        resize::resetlayouts();
        smallsimple& s = shownAt(px.width(), px.height());
        QWidget* win = s.window();
        ASSERT_EQ(win->size(), px);
        auto check = [&](const char* state) {
            SCOPED_TRACE(state);
            QStringList cut;
            for (QWidget* w : seen(s))
                if (captionfit::isCut(w))
                    cut << w->objectName();
            EXPECT_EQ(cut, QStringList());
            for (QWidget* w : seen(s))
                EXPECT_TRUE(win->rect().contains(onWindow(w))) << w->objectName().toStdString();
        };
        check("idle");

        // Buttons at rest, the customer's line and "Use Point " included.
        for (QWidget* c : {static_cast<QWidget*>(s.lblactivecutomer.get()),
                           static_cast<QWidget*>(s.lblcashearn.get()),
                           static_cast<QWidget*>(s.cmdusemypoint.get())})
            c->setVisible(true);
        s.lblactivecutomer->setCaption(QStringLiteral("This order is for: Ann Example"));
        s.lblcashearn->setCaption(QStringLiteral("12.50"));
        std::vector<QWidget*> buttons = {s.lblactivecutomer, s.lblcashearn};
        for (QWidget* w : seen(s))
            if (qobject_cast<QAbstractButton*>(w) && w->parentWidget() == win)
                buttons.push_back(w);
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(onWindow(buttons[i]).intersects(onWindow(buttons[j])))
                    << buttons[i]->objectName().toStdString() << " and "
                    << buttons[j]->objectName().toStdString();
        check("customer");

        click(s.Command25);
        ASSERT_TRUE(ctl::visible(s.Frame6));
        ASSERT_TRUE(ctl::visible(s.Frame5));
        EXPECT_FALSE(onWindow(s.Frame5).intersects(onWindow(s.Frame6)));
        for (QWidget* b : {static_cast<QWidget*>(s.Command94), static_cast<QWidget*>(s.Command39)})
            EXPECT_FALSE(onWindow(s.Frame6).intersects(onWindow(b))) << b->objectName().toStdString();
        check("keyboard and find panel");
        click(s.Command30);

        keys(s, "500");
        click(s.btnadd2);
        click(s.cmdcash);
        ASSERT_TRUE(ctl::visible(s.Command97));
        check("paid");
        const std::vector<QWidget*> kept = {s.txtreporttop, s.txtreceipt, s.Command109,
                                            s.Command7, s.lbltotamountleft, s.Label4};
        for (QWidget* clear : {s.Command99.get(), s.Command6.get(), s.Command97.get()})
            for (QWidget* k : kept)
                EXPECT_FALSE(onWindow(clear).intersects(onWindow(k)))
                    << clear->objectName().toStdString() << " covers " << k->objectName().toStdString();
        // Nothing of the entry state peeps out between or under the print
        // buttons: the three stack without a gap down to the bottom edge.
        const QRect top = onWindow(s.Command97), middle = onWindow(s.Command109),
                    bottom = onWindow(s.Command7);
        // (Scaled places may round a pixel either way.)
        EXPECT_NEAR(top.bottom() + 1, middle.top(), 1);
        EXPECT_NEAR(middle.bottom() + 1, bottom.top(), 1);
        EXPECT_NEAR(bottom.bottom() + 1, win->height(), 2);
        for (QWidget* under : {static_cast<QWidget*>(s.cmdcash.get()), static_cast<QWidget*>(s.cmdcredit.get()),
                               static_cast<QWidget*>(s.Command116.get()), static_cast<QWidget*>(s.Command34.get()),
                               static_cast<QWidget*>(s.Command115.get())})
            EXPECT_TRUE((top | middle | bottom).adjusted(0, 0, 2, 2).contains(onWindow(under)))
                << under->objectName().toStdString();
    }
}

} // namespace

namespace {

// Each control keeps its share of the window at any screen size, in whole
// percents of its design place.
TEST_F(Tablet, ControlsKeepTheirShareOfTheScreen)
{
    for (const QSize px : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(px.width());
        forms::resetAll();
        resize::resetlayouts();
        smallsimple& s = shownAt(px.width(), px.height());
        ASSERT_EQ(s.window()->size(), px);
        const struct {
            QWidget* control;
            int left, top, width, height;
        } cases[] = {{s.Command19, 5640, 600, 1640, 1335},
                     {s.cmdcash, 9600, 6360, 2430, 2485},
                     {s.Frame7, 120, 0, 11910, 1215}};
        const double sx = (px.width() * 1500 / smallsimple::designW) / 1500.0;
        const double sy = (px.height() * 1500 / smallsimple::designH) / 1500.0;
        for (const auto& c : cases) {
            const QRect r = onWindow(c.control);
            EXPECT_NEAR(r.left(), c.left * sx, 1.5);
            EXPECT_NEAR(r.top(), c.top * sy, 1.5);
            EXPECT_NEAR(r.width(), c.width * sx, 1.5);
            EXPECT_NEAR(r.height(), c.height * sy, 1.5);
        }
    }
}

} // namespace
