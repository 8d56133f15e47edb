// The small screen: what it lacks, adds and covers, and its own captions,
// at its design size.
#include "support/orderfixture.h"
#include "platform/screen.h"
#include "support/captionfit.h"

#include "app/frmsplash.h"
#include "reports/onedayreport.h"
#include "staff/frmlogin.h"

#include "customers/frmcustomerdisplay.h"
#include "kitchen/frmkichendiplay.h"

#include <QAbstractButton>

namespace {

class SmallScreen : public TenderTest {
protected:
    void SetUp() override
    {
        TenderTest::SetUp();
        settings([] {
            mod::categoryname[1] = "Sides";
            mod::categoryname[3] = "Specials";
        });
    }
    // The screen filling a display of w x h pixels (design: 803 x 619).
    formsmall& shownAt(int w = 803, int h = 619) { return showAt<formsmall>(w, h); }
    static void paidSale(OrderScreen& s)
    {
        s.txtprice->setText(QStringLiteral("500"));
        s.scanforbar = false;
        s.btnadd_Click();
        s.cmdcash->press();
    }
};

TEST_F(SmallScreen, LacksTheNormalScreensExtrasAndAddsItsOwn)
{
    formsmall& s = shownAt();
    QWidget* win = s.window();
    EXPECT_EQ(win->windowTitle(), "Plinthor");
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    for (const char* lacking : {"lblmainmenu(18)", "cmdkeyletter(39)", "cmdkeyletter(40)",
                                "Label13", "Command32", "Command108", "Command113", "Frame7",
                                "Command38", "Command35"})
        EXPECT_EQ(win->findChild<QWidget*>(QString::fromLatin1(lacking)), nullptr) << lacking;
    EXPECT_EQ(s.lblmainmenu.count(), 18);
    EXPECT_EQ(s.cmdkeyletter.count(), 39);
    EXPECT_EQ(s.imgtop.count(), 30);
    EXPECT_EQ(s.imgtop(29)->parentWidget(), win);
    EXPECT_EQ(s.imgtop(28)->parentWidget(), s.Frame2.get());
    for (QWidget* parked : {static_cast<QWidget*>(s.lblmainmenu(17)), static_cast<QWidget*>(s.txtmainmenuQT(17)),
                            static_cast<QWidget*>(s.txtmainmenuQT(18))}) {
        EXPECT_EQ(parked->parentWidget(), s.Frame6.get());
        EXPECT_FALSE(s.Frame6->rect().intersects(parked->geometry())) << "parked out of sight";
    }
    // "5.00" feeds the price boxes as the other quick amounts do.
    s.Command5->press();
    EXPECT_EQ(s.Text1->Text(), "5.00");
    EXPECT_EQ(s.txtprice->Text(), "5.00");
    EXPECT_TRUE(s.btnadd2->isEnabled());
    // Work controls stay out of sight.
    for (QWidget* hidden : {static_cast<QWidget*>(s.txtamounttend), static_cast<QWidget*>(s.Text4),
                            static_cast<QWidget*>(s.Command13), static_cast<QWidget*>(s.lbltotholder)})
        EXPECT_FALSE(ctl::visible(hidden)) << hidden->objectName().toStdString();
    // The specials page lies beyond the right edge, the label under the
    // bottom edge.
    EXPECT_FALSE(ctl::visible(s.Frame1));
    EXPECT_GE(ctl::left(s.Frame1), formsmall::designW);
    EXPECT_GE(ctl::top(s.Label45), formsmall::designH);
}

TEST_F(SmallScreen, CaptionsOfItsOwn)
{
    formsmall& s = shownAt();
    const std::pair<QString, const char*> captions[] = {
        {s.Label12->Caption(), "Enter barcode or item name"},
        {s.Check5->text(), "Selct Emp on add"},
        {s.Check4->text(), "Print logo"},
        {s.Check1->text(), "Auto print"},
        {s.Check3->text(), "Don't print user"},
        {s.Check55->text(), "Done Show Keyboard"},
        {s.Command101->Caption(), "Log-in Cashier"},
        {s.Command117->Caption(), "Dscnts"},
        {s.Command39->Caption(), "Delete Item >"},
        {s.Command34->Caption(), "Edit Kich Dis"},
        {s.Command104->Caption(), "Service"},
        {s.Command119->Caption(), "Custmr Lookup"},
        {s.Command103->Caption(), "+Opn Order"},
        {s.Command102->Caption(), "Clck-In"},
        {s.Command93->Caption(), "Expenses/ Venders"},
        {s.Command37->Caption(), "Refund"},
        {s.Label5->Caption(), "Qntity"},
        {s.Label15->Caption(), "Dcnt%"},
        {s.Label44->Caption(), "Total Dscnts:"},
        {s.Label6->Caption(), "Item"},
        {s.Label1->Caption(), "Price/tend"},
        {s.Command5->Caption(), "5.00"},
        {s.Label35->Caption(), "Options From Sides"},
    };
    for (const auto& [shown, expected] : captions)
        EXPECT_EQ(shown, QString::fromLatin1(expected));
    EXPECT_EQ(s.Frame2->title(), "");
}

// The covered buttons are reached by code only; after a sale the clear
// buttons cover the entry column and the top of the right panel, while the
// print buttons stay in reach.
TEST_F(SmallScreen, WhatATouchAtEachCentreReaches)
{
    formsmall& s = shownAt();
    EXPECT_EQ(hitAtCentre(s.Command107), s.Command25.get());
    EXPECT_EQ(hitAtCentre(s.Command114), s.Command25.get());
    EXPECT_EQ(hitAtCentre(s.Text1), s.Text1.get());
    for (QWidget* under : {static_cast<QWidget*>(s.btnadd), static_cast<QWidget*>(s.Command3),
                           static_cast<QWidget*>(s.Command2), static_cast<QWidget*>(s.Command77)})
        EXPECT_NE(hitAtCentre(under), under) << under->objectName().toStdString();
    s.Command25->press();
    EXPECT_TRUE(ctl::visible(s.Frame6));
    EXPECT_EQ(hitAtCentre(s.Command30), s.Command30.get()) << "the find panel in front";
    s.Command30->press();

    paidSale(s);
    ASSERT_EQ(s.Label4->Caption(), "Change");
    for (QWidget* covered : {static_cast<QWidget*>(s.cmdcash), static_cast<QWidget*>(s.cmdcredit),
                             static_cast<QWidget*>(s.Command4), static_cast<QWidget*>(s.Command5)})
        EXPECT_EQ(hitAtCentre(covered), s.Command6.get()) << covered->objectName().toStdString();
    EXPECT_EQ(hitAtCentre(s.cmdsideorder(0)), s.Command97.get());
    EXPECT_EQ(hitAtCentre(s.Command109), s.Command109.get());
    EXPECT_EQ(hitAtCentre(s.Command7), s.Command7.get());
}

// At its design size and on the two usual small displays every caption
// fits, idle and after a sale.
TEST_F(SmallScreen, CaptionsFitAtEachSize)
{
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{803, 619}, Case{800, 600}, Case{1024, 768}}) {
        for (bool afterSale : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1x%2%3").arg(c.w).arg(c.h).arg(afterSale ? " paid" : "")
                             .toStdString());
            forms::resetAll();
            resize::resetlayouts();
            formsmall& s = shownAt(c.w, c.h);
            if (afterSale)
                paidSale(s);
            // The copy buttons are slivers under the strip's clear button:
            // no cashier sees their captions.
            QStringList cut = captionfit::cutCaptions(s.window());
            for (CommandButton* sliver : {s.Command10.get(), s.Command14.get(), s.Command15.get()}) {
                if (!sliver->isVisible())
                    continue;
                EXPECT_EQ(hitAtCentre(sliver), s.Command99.get());
                cut.removeAll(sliver->objectName() + QStringLiteral(": ") + sliver->Caption());
            }
            EXPECT_EQ(cut, QStringList());
        }
    }
}

// The window fills the screen and its controls scale with it.
TEST_F(SmallScreen, ScalesWithTheScreen)
{
    struct Case {
        int w, h, sx, sy;
    };
    for (const Case c : {Case{1024, 768, 127, 124}, Case{800, 600, 99, 96}}) {
        SCOPED_TRACE(c.w);
        forms::resetAll();
        resize::resetlayouts();
        formsmall& s = shownAt(c.w, c.h);
        EXPECT_EQ(s.window()->size(), QSize(c.w, c.h));
        EXPECT_NEAR(ctl::width(s.Frame4), 4215 * c.sx / 100, 15);
        EXPECT_NEAR(ctl::height(s.Frame4), 6060 * c.sy / 100, 15);
        EXPECT_NEAR(ctl::left(s.cmdsideorder(2)), 10560 * c.sx / 100, 15);
    }
}

} // namespace

namespace {

// Slot 18 has no label here: its marker waits at the strip's top-left
// corner, and the return from category mode shows every stock box.
TEST_F(SmallScreen, SlotEighteenKeepsItsMarkerWithoutALabel)
{
    settings([] {
        mod::categoryname[1] = "Sides";
        mod::menuitemtrackstock[18] = "1";
        mod::menuitemstock[18] = "0";
    });
    formsmall& s = shownAt();
    EXPECT_TRUE(ctl::visible(s.imgtop(18)));
    s.Command123->press();
    EXPECT_EQ(s.Command123->Caption(), "Less Category Mode");
    EXPECT_FALSE(ctl::visible(s.imgtop(18)));
    s.Command123->press();
    for (int i = 0; i <= 16; ++i)
        EXPECT_TRUE(s.txtmainmenuQT(i)->isVisible()) << i;
    EXPECT_TRUE(ctl::visible(s.imgtop(18)));
    EXPECT_EQ(s.imgtop(18)->parentWidget(), s.Frame2.get());
    EXPECT_EQ(s.imgtop(18)->pos(), QPoint(0, 0));
}

} // namespace

namespace {

// Without a Search key a name is looked up through the find panel: typed
// on the on-screen keyboard, "Done" rings it and closes both.
TEST_F(SmallScreen, FindPanelRingsANameTypedOnTheKeyboard)
{
    settings([] {
        mod::categoryname[1] = "Sides";
        item(30, "Tea", "150", "0");
    });
    formsmall& s = shownAt();
    click(s.Command25);
    EXPECT_TRUE(ctl::visible(s.Frame6));
    EXPECT_TRUE(ctl::visible(s.Frame5)) << "the keyboard comes with the panel";
    for (int key : {18, 4, 0})   // T, E, A
        s.cmdkeyletter(key)->press();
    EXPECT_EQ(s.Text8->Text(), "Tea");
    s.cmdkeyletter(26)->press();   // Done
    ASSERT_EQ(s.List1->ListCount(), 1);
    EXPECT_EQ(row(s, 0), (QStringList{"Tea", "1.50", "1", "0", "0.00", "30"}));
    EXPECT_FALSE(ctl::visible(s.Frame5));
    EXPECT_FALSE(ctl::visible(s.Frame6));
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_EQ(s.Text8->Text(), "Tea");
}

} // namespace

namespace {

// Started from its button on the start window: the screen fills the
// display, waits for a cashier with nothing to pay, and the login dialog
// knows where to come back.
TEST_F(SmallScreen, StartsFromItsButtonReadyForTheFirstSale)
{
    screen::setSize(803 * 15, 619 * 15);
    form<frmsplash>().show();
    click(form<frmsplash>().Command2);
    formsmall& s = form<formsmall>();
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(s.window()->size(), QSize(803, 619));
    EXPECT_EQ(s.window()->windowTitle(), "Plinthor");
    EXPECT_EQ(form<frmLogin>().getform.data(), static_cast<Form*>(&s));
    EXPECT_FALSE(form<frmsplash>().isLoaded());
    EXPECT_FALSE(form<onedayreport>().isLoaded());
    EXPECT_EQ(s.lblcurcashier->Caption(), "!default");
    EXPECT_EQ(s.lblcurcashier_id->Caption(), "0000");
    EXPECT_EQ(s.Label35->Caption(), "Options From Sides");
    EXPECT_EQ(s.Check2->text(), "Go Back to: Sides");
    for (QWidget* hidden : {static_cast<QWidget*>(s.Frame1), static_cast<QWidget*>(s.Frame4),
                            static_cast<QWidget*>(s.Frame5), static_cast<QWidget*>(s.Frame6)})
        EXPECT_FALSE(ctl::visible(hidden)) << hidden->objectName().toStdString();
    EXPECT_EQ(s.Timer1->Interval(), 1);
    EXPECT_EQ(s.Timer8->Interval(), 6000);
    EXPECT_TRUE(s.Timer1->Enabled());
    EXPECT_TRUE(s.Timer8->Enabled());
    for (CommandButton* off : {s.cmdcash.get(), s.cmdcredit.get(), s.btnadd.get(), s.btnadd2.get(),
                               s.Command115.get(), s.cmdnotax.get()})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
}

// The side-order grid rings slots 30 on; "Side/ More" opens the specials
// page in front of it, and a category page rings from its own start.
TEST_F(SmallScreen, SideOrdersAndCategoryPagesRingTheirSlots)
{
    settings([] {
        mod::categoryname[1] = "Sides";
        mod::categoryname[3] = "Specials";
        item(30, "Tea", "150", "0");
        mod::menuitemstock[30] = "10";
        mod::menuitemtrackstock[30] = "1";
        item(94, "Wrap", "500");
        item(545, "Pie", "300");
        item(3, "Soup", "250");
    });
    formsmall& s = shownAt();
    click(s.cmdsideorder(0));
    EXPECT_EQ(row(s, 0), (QStringList{"Tea", "1.50", "1", "0", "0.00", "30"}));

    click(s.Command96);
    EXPECT_TRUE(ctl::visible(s.Frame4));
    EXPECT_EQ(hitAtCentre(s.cmdsideorder(2)), s.cmdcats(2)) << "the page covers the grid";
    EXPECT_EQ(s.lblactivecatgory->Caption(), "90");
    EXPECT_EQ(s.Label35->Caption(), "Menu from: Specials");
    click(s.cmdcats(4));
    EXPECT_EQ(row(s, 1).value(5), "94");

    s.lblcat(18)->onClick();
    EXPECT_EQ(s.lblactivecatgory->Caption(), "540");
    EXPECT_EQ(s.cmdcats(5)->Caption(), "Pie");
    click(s.cmdcats(5));
    EXPECT_EQ(row(s, 2).value(5), "545");

    // A page start no category has is not trusted: the page rings from 0.
    s.lblactivecatgory->setCaption("45");
    click(s.cmdcats(3));
    EXPECT_EQ(row(s, 3).value(5), "3");
}

// A sale as the cashier rings it: a side order, the quick amount, Cash. The
// record, the receipt and the drawer; then a cover button clears for the
// next sale, and digits typed on a paid screen start a new ticket.
TEST_F(SmallScreen, SaleFromTheGridWithTheQuickAmountAndTheNextOne)
{
    settings([] {
        mod::categoryname[1] = "Sides";
        item(30, "Tea", "150", "0");
        mod::menuitemstock[30] = "10";
        mod::menuitemtrackstock[30] = "1";
        item(31, "Soda", "100");
        mod::menuitemtax[31] = "0";
    });
    formsmall& s = shownAt();
    click(s.cmdsideorder(0));
    click(s.Command5);
    EXPECT_EQ(s.Text1->Text(), "5.00");
    EXPECT_EQ(s.txtprice->Text(), "5.00");
    EXPECT_TRUE(s.btnadd2->isEnabled());
    click(s.cmdcash);

    ASSERT_EQ(saleLines().size(), 1);
    EXPECT_EQ(saleLines()[0],
              "11/14/2015,11142015103000,Tea:1.50:1:9:0:0.00:30:1.5:#"
              "---------------------------:0:::0.00:0.00::1.50:#!default:0:::0.00:0.00::1.5:#"
              "Cash:1.50,1.50,0,3.50,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,");
    EXPECT_TRUE(readData("mytodaydata.txt").endsWith("\r\n"));
    EXPECT_EQ(s.txtreceipt->Text().split(u'\n'),
              (QStringList{"", pad("Tea", "1.50"), QString(27, u'-'), "!default", "",
                           pad("Cash", "5.00"), pad("Tot Tax:", "0.00"), pad("Total:", "1.50"),
                           pad("Change:", "3.50"), "", "Thanks"}));
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "3.50");
    EXPECT_EQ(s.txtsideorderQT(0)->Text(), "9");
    EXPECT_EQ(pulses(), 2);

    click(s.Command6);   // covers the tender buttons after a sale
    click(s.cmdsideorder(1));
    click(s.cmdcash);
    ASSERT_EQ(saleLines().size(), 2);
    const QString second = sales::parsesalerecord(saleLines()[1]).ticketelements().toString();
    EXPECT_TRUE(second.startsWith("Soda:1.00:1:")) << second.toStdString();
    EXPECT_FALSE(second.contains("Tea"));

    // On that paid screen the keypad starts the next ticket.
    for (CommandButton* key : {s.Command46.get(), s.Command45.get(), s.Command23.get()})
        click(key);
    Clock::advance(250);
    s.txtprice->typeKey(13);
    ASSERT_EQ(s.List1->ListCount(), 1);
    EXPECT_EQ(row(s, 0).mid(0, 2), (QStringList{"Misc 1", "1.23"}));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "1.32");
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    EXPECT_TRUE(s.txtreceipt->Text().isEmpty());
    EXPECT_TRUE(s.cmdcash->isEnabled());
    EXPECT_TRUE(s.cmdcredit->isEnabled());
}

} // namespace

// The discount total and its caption sit left of "Service", clear of it,
// at the design size and scaled up.
TEST_F(SmallScreen, DiscountTotalLeavesServiceUncovered)
{
    struct Size {
        int w, h;
    };
    for (const Size z : {Size{803, 619}, Size{1024, 768}, Size{1366, 768}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(z.w).arg(z.h).toStdString());
        forms::resetAll();
        resize::resetlayouts();
        formsmall& s = shownAt(z.w, z.h);
        for (QWidget* w : {static_cast<QWidget*>(s.txtdicountholder.get()), static_cast<QWidget*>(s.Label44.get())})
            EXPECT_FALSE(w->geometry().intersects(s.Command104->geometry())) << w->objectName().toStdString();
        EXPECT_FALSE(s.Label44->geometry().intersects(s.txtdicountholder->geometry()));
        EXPECT_FALSE(captionfit::isCut(s.Label44));
    }
}
