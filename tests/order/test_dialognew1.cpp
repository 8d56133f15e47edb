// The item browser over the order screen: its page of items by category,
// ringing and deleting through the screen, the copy of the ticket that
// waits for the first tick, the sold-out markers and stock boxes, the font
// sizes, and the two ways back.
#include "order/dialognew1.h"
#include "platform/screen.h"
#include "support/itemsfixture.h"

#include <cmath>

namespace {

// Tests of the item browser over a shown mainform. open reaches the browser only by clicking the
// screen's Command42, and tick moves the fake clock 100 ms so that the browser's first timer tick
// has run.
class Browser : public ItemsTest {
protected:
    Dialognew1& open(OrderScreen& s)
    {
        click(s.Command42);
        return form<Dialognew1>();
    }
    static void tick() { Clock::advance(100); }
};

TEST_F(Browser, ItemsOpensItFullScreenAndTheTickCopiesTheTicket)
{
    mainform& s = screen();
    Dialognew1& b = open(s);
    ASSERT_TRUE(b.isVisible());
    EXPECT_TRUE(ownedBy(b, s));
    EXPECT_EQ(b.getform, &s);
    // While the browser is up, the screen's Timer8 stays off; it runs again once Done closes the
    // browser, as the end of this test checks.
    EXPECT_FALSE(s.Timer8->Enabled());
    EXPECT_TRUE(b.window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(b.window()->geometry(), QRect(0, 0, 1024, 768));
    // The total stays empty until the tick copies the screen's ticket and total into the browser;
    // for an empty ticket it then reads 0.00.
    EXPECT_EQ(b.Label2->Caption(), "") << "nothing read from the screen before the tick";
    tick();
    EXPECT_EQ(b.Label2->Caption(), "0.00");

    click(b.lblcat(18));
    // Category 18 starts its page at slot 540, thirty slots per category, so button 0 is slot 540
    // and button 1 is slot 541, which the last column of each ticket row records.
    EXPECT_EQ(b.startpoint, 540);
    EXPECT_EQ(b.btnsideorder(0)->Caption(), "Soup");
    EXPECT_EQ(b.lblsideorderprice(1)->Caption(), "500");
    EXPECT_TRUE(b.imgside(2)->isVisible()) << "Pie holds stock 0";
    EXPECT_EQ(b.lblcat(18)->frameShape(), QFrame::Box);
    EXPECT_EQ(b.lblcat(0)->frameShape(), QFrame::NoFrame);

    click(b.btnsideorder(0));
    EXPECT_EQ(row(s, 0), (QStringList{"Soup", "4.50", "1", "0", "0.00", "540"}));
    EXPECT_EQ(b.Label2->Caption(), "4.50");
    click(b.btnsideorder(1));
    // The row is name, price, quantity, tax, discount and slot. Stew's 500, that is 5.00, less its
    // 0.50 discount rings as 4.50 at rate 0.08, and the browser total grows from 4.50 to 4.50 +
    // 4.50 × 1.08 = 9.36.
    EXPECT_EQ(row(s, 1), (QStringList{"Stew", "4.50", "1", "0.08", "0.50", "541"}));
    EXPECT_EQ(s.txtdicountholder->Text(), "0.50");
    EXPECT_EQ(s.txtdiscount->Text(), "0");
    EXPECT_EQ(b.List1->items(), (QStringList{"Soup", "Stew"}));
    EXPECT_EQ(b.Label2->Caption(), "9.36");

    // Picking a row in the browser's copy selects the same line on the screen, and Command1
    // deletes that line there; the copy and the total then drop to Stew alone, 4.86.
    pickRow(b.List1, 0);
    EXPECT_EQ(s.selectedTicketLine(), 0);
    click(b.Command1);
    EXPECT_EQ(rows(s.List1), QStringList{"Stew"});
    EXPECT_EQ(b.List1->items(), QStringList{"Stew"});
    EXPECT_EQ(b.Label2->Caption(), "4.86");

    // "Done" right after rings rings nothing more.
    click(b.Command19);
    EXPECT_FALSE(b.isLoaded());
    EXPECT_EQ(s.ticketLineCount(), 1);
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.Enabled());
    EXPECT_TRUE(s.Timer8->Enabled());
}

TEST_F(Browser, DoneRingsAPriceLeftInTheBoxCancelKeepsTheRungLines)
{
    mainform& s = screen();
    // The price typed before opening stays in the screen's box; once the tick has passed, Done
    // rings it as a Misc 1 line and empties the box.
    typePrice(s, "250");
    Dialognew1& b = open(s);
    Clock::advance(300);
    click(b.Command19);
    EXPECT_EQ(row(s, 0), (QStringList{"Misc 1", "2.50", "1", "0.08", "0.00", ""}));
    EXPECT_TRUE(s.txtprice->Text().isEmpty());

    open(s);
    click(b.lblcat(18));
    click(b.btnsideorder(0));
    click(b.btnsideorder(0));
    // Command18 closes the browser without undoing the two Soup lines already rung on the screen,
    // and Timer8 runs again.
    click(b.Command18);
    EXPECT_FALSE(b.isLoaded());
    EXPECT_EQ(rows(s.List1), (QStringList{"Misc 1", "Soup", "Soup"}));
    EXPECT_TRUE(s.Timer8->Enabled());

    // An empty slot rings nothing; the copy still follows.
    open(s);
    // Button 29 of the first page has no item, so the screen keeps three lines, yet the browser's
    // copy still lists all three.
    click(b.btnsideorder(29));
    EXPECT_EQ(s.ticketLineCount(), 3);
    EXPECT_EQ(b.List1->ListCount(), 3);
}

TEST_F(Browser, APageChosenBeforeTheFirstTickKeepsRingingItsItems)
{
    mainform& s = screen();
    Dialognew1& b = open(s);
    click(b.lblcat(18));
    // The page is chosen before the first tick, and the tick leaves startpoint at 540, so button 0
    // still rings Soup.
    tick();
    EXPECT_EQ(b.startpoint, 540);
    click(b.btnsideorder(0));
    EXPECT_EQ(rows(s.List1), QStringList{"Soup"});
}

TEST_F(Browser, SoldOutMarkersFollowTheStockTextTypedOrStored)
{
    mainform& s = screen();
    Dialognew1& b = open(s);
    click(b.lblcat(18));
    struct Case {
        const char* text;
        bool marked;
    };
    // Only "0", "-2" and "-0.5" mark. The marker follows the text, so "00", "0.0" and " 0" stay
    // unmarked although they read as zero, and an empty or positive stock shows no marker.
    const Case cases[] = {{"0", true},   {"-2", true},   {"", false},   {"5", false},
                          {"00", false}, {"0.0", false}, {" 0", false}, {"-0.5", true}};
    for (const Case& c : cases) {
        retype(b.txtsideorderQT(2), c.text);
        EXPECT_EQ(b.imgside(2)->isVisible(), c.marked) << '"' << c.text << '"';
    }
    // A marked button still rings.
    retype(b.txtsideorderQT(2), "0");
    click(b.btnsideorder(2));
    EXPECT_EQ(rows(s.List1), QStringList{"Pie"});
    // The marker lies over the top of its button.
    EXPECT_EQ(ctl::top(b.imgside(2)), ctl::top(b.btnsideorder(2)) + 30);
}

TEST_F(Browser, StockBoxesShowByTheFirstPagesFlagsOnEveryPage)
{
    mainform& s = screen();
    for (const bool firstTracks : {false, true}) {
        // Slot 3 is on the first page, and slot 33 is box 3 of page 1. The box shows by slot 3's
        // flag even on page 1, while its text is slot 33's stock of 7 in both rounds.
        mod::menuitemtrackstock[3] = firstTracks ? "1" : "0";
        mod::menuitemtrackstock[33] = firstTracks ? "0" : "1";
        mod::menuitemstock[33] = "7";
        Dialognew1& b = open(s);
        click(b.lblcat(1));
        EXPECT_EQ(b.txtsideorderQT(3)->isVisible(), firstTracks);
        EXPECT_EQ(b.txtsideorderQT(3)->Text(), "7");
        click(b.Command18);
    }
}

TEST_F(Browser, ColoursThatAreNoNumberGiveTheButtonFace)
{
    mainform& s = screen();
    // "blue" and "green" are not numbers. Soup's button takes the same face as Pie's, Stew's
    // button and stock box take 255, and the category label keeps its laid-out colour.
    mod::menuitemcolor[540] = "blue";
    mod::menuitemcolor[541] = "255";
    mod::categorycolor[18] = "green";
    Dialognew1& b = open(s);
    const qint64 designTeal = ctl::backColor(b.lblcat(18));
    click(b.lblcat(18));
    EXPECT_EQ(ctl::backColor(b.btnsideorder(0)), ctl::backColor(b.btnsideorder(2)));
    EXPECT_EQ(ctl::backColor(b.btnsideorder(1)), 255);
    EXPECT_EQ(ctl::backColor(b.txtsideorderQT(1)), 255);
    EXPECT_EQ(ctl::backColor(b.lblcat(18)), designTeal);
}

TEST_F(Browser, FontsGrowWithTheInnerWidth)
{
    ::screen::setSize(15360, 11520);
    // With an inner width of 15360 the listed controls get 10.752 points. The stock boxes,
    // Command18 and the total Label2 are left at sizes more than a point away from that.
    mainform& s = screen();
    Dialognew1& b = open(s);
    ASSERT_EQ(b.ScaleWidth(), 15360);
    const double f = 10.752;   // 15360 x 0.001 x 0.7
    for (QWidget* w : {static_cast<QWidget*>(b.btnsideorder(0)), static_cast<QWidget*>(b.btnsideorder(29)),
                       static_cast<QWidget*>(b.lblcat(18)), static_cast<QWidget*>(b.lblsideorderprice(7)),
                       static_cast<QWidget*>(b.List1), static_cast<QWidget*>(b.Command19),
                       static_cast<QWidget*>(b.Command1)})
        EXPECT_NEAR(w->font().pointSizeF(), f, 0.001) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(b.txtsideorderQT(0)), static_cast<QWidget*>(b.Command18),
                       static_cast<QWidget*>(b.Label2)})
        EXPECT_GT(std::abs(w->font().pointSizeF() - f), 1) << w->objectName().toStdString();
}

// Shown without being opened from an order screen, the browser has no screen to copy from or ring
// into; its item and delete buttons change nothing, and Done still unloads it.
TEST_F(Browser, WithoutItsScreenItOnlyCloses)
{
    Dialognew1& b = form<Dialognew1>();
    b.show();
    tick();
    click(b.btnsideorder(0));
    click(b.Command1);
    click(b.Command19);
    EXPECT_FALSE(b.isLoaded());
}

}   // namespace
