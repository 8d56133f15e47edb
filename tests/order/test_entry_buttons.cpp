// Ringing by touch on each of the four order screens: the item buttons,
// the category pages with their stock boxes and sold-out markers, the
// tax buttons and the labels' pressed colour.
#include "order/entryrules.h"
#include "support/orderfixture.h"
#include "platform/colors.h"

namespace {

// Every test here runs once per layout in Layouts, each on a shown screen with the fixture's
// settings.
template <class T>
using Buttons = EveryScreen<T>;
TYPED_TEST_SUITE(Buttons, Layouts);

// Gives the last ticket line as name|price|slot, with lstkeepQT as the slot column, or an empty
// string when the ticket has no line.
QString lastLine(OrderScreen& s)
{
    const int r = s.List1->ListCount() - 1;
    return r < 0 ? QString() : s.List1->List(r) + "|" + s.List3->List(r) + "|" + s.lstkeepQT->List(r);
}

TYPED_TEST(Buttons, EachButtonRingsTheSlotItsPlaceTells)
{
    // The items are saved with the settings before the screen is made, so each layout loads them
    // along with everything else.
    this->writeSettings([](QStringList&) {
        for (int slot : {4, 18, 34, 90, 239, 569})
            OrderTest::item(slot, QStringLiteral("S%1").arg(slot), "100");
    });
    OrderScreen& s = this->screen();
    // Each button adds a fixed base to its index. Side order 4 rings slot 30 + 4 = 34, special 0
    // rings 90, and top-row label 18 rings slot 18. A page button rings the page start plus its
    // index, so button 29 rings 210 + 29 = 239 on category 7 and 540 + 29 = 569 on category 18.
    s.cmdsideorder(4)->press();
    EXPECT_EQ(lastLine(s), "S34|1.00|34");
    s.cmdspecials(0)->press();
    EXPECT_EQ(lastLine(s), "S90|1.00|90");
    // Not every layout has a top-row label 18, so that step runs only where the label exists.
    if (s.has("lblmainmenu", 18)) {
        this->click(s.lblmainmenu(18));
        EXPECT_EQ(lastLine(s), "S18|1.00|18");
    }
    s.lblcat_Click(7);
    s.cmdcats(29)->press();
    EXPECT_EQ(lastLine(s), "S239|1.00|239");
    s.lblcat_Click(18);
    s.cmdcats(29)->press();
    EXPECT_EQ(lastLine(s), "S569|1.00|569");
    // A page start no category has counts as the first page.
    s.lblactivecatgory->setCaption("45");
    s.cmdcats(4)->press();
    EXPECT_EQ(lastLine(s), "S4|1.00|4");
}

TYPED_TEST(Buttons, AnItemRingsAtItsOwnRateAndTheDefaultComesBack)
{
    struct Case {
        const char* tax;
        const char* rate;   // null: a rate that is no rate rings nothing
    };
    // An empty tax rings at the main rate 0.07, "0" and "0.05" ring as given, and "abc" adds no
    // line. After each case the current rate is back at 0.07.
    const Case cases[] = {{"", "0.07"}, {"0", "0"}, {"0.05", "0.05"}, {"abc", nullptr}};
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        // Command3 is pressed first so that each case finds its line at row 0.
        s.Command3->press();
        this->item(30, "Tea", "250", c.tax);
        s.cmdsideorder(0)->press();
        if (c.rate)
            EXPECT_EQ(s.lsttaxholder->List(0), c.rate);
        else
            EXPECT_EQ(s.lsttaxholder->ListCount(), 0);
        EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
    }
}

TYPED_TEST(Buttons, ADiscountTypedFirstAppliesUnlessTheItemHasItsOwn)
{
    OrderScreen& s = this->screen();
    this->item(30, "Tea", "1000");
    this->item(31, "Cake", "1000");
    mod::menuitemdiscount[31] = "20";
    // The typed 10 acts as a percentage on Tea, taking 10.00 down to 9.00. Cake's own 20 wins over
    // the typed 10, taking 10.00 down to 8.00, and each ring resets the box to 0.
    s.txtdiscount->setText("10");
    s.cmdsideorder(0)->press();
    EXPECT_EQ(s.List3->List(0), "9.00");
    EXPECT_EQ(s.txtdiscount->Text(), "0");
    s.txtdiscount->setText("10");
    s.cmdsideorder(1)->press();
    EXPECT_EQ(s.List3->List(1), "8.00");
    EXPECT_EQ(s.txtdiscount->Text(), "0");
}

TYPED_TEST(Buttons, AnItemWithoutAPriceAddsNoLine)
{
    OrderScreen& s = this->screen();
    // An empty price and a price of 0 both ring nothing, and the rate stays at 0.07.
    for (const char* price : {"", "0"}) {
        this->item(30, "Free", price, "0");
        s.cmdsideorder(0)->press();
        EXPECT_EQ(s.List1->ListCount(), 0);
        EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
        EXPECT_TRUE(s.scanforbar) << "the next fast Enter may be a scan again";
    }
}

TYPED_TEST(Buttons, OpeningACategoryFillsThePage)
{
    this->writeSettings([](QStringList&) {
        mod::categoryname[1] = "Drinks";
        mod::categoryname[18] = "Last";
        // Slot 540 is the first button of category 18's page and 569 its last; slot 545 is
        // emptied, so its button shows no caption.
        OrderTest::item(540, "First of last", "100");
        mod::menuitemcolor[540] = "255";
        mod::menuitemstock[540] = "0";        // not tracked, but the page shows it
        OrderTest::item(569, "End", "100");
        mod::menuitemstock[569] = "7";
        mod::menuitemcolor[569] = "red";      // no number: no colour of its own
        OrderTest::item(545, "", "");
    });
    OrderScreen& s = this->screen();
    // Clicking category k sets the page start to 30 × k, from 0 up to 540, and draws a box around
    // that label only.
    for (int k = 0; k < 19; ++k) {
        s.lblcat_Click(k);
        EXPECT_EQ(s.lblactivecatgory->Caption(), QString::number(30 * k));
        for (int i = 0; i < 19; ++i)
            EXPECT_EQ(s.lblcat(i)->frameShape(), i == k ? QFrame::Box : QFrame::NoFrame);
    }
    EXPECT_TRUE(ctl::visible(s.Frame4));
    EXPECT_EQ(s.Label35->Caption(), "Menu from: Last");
    EXPECT_EQ(s.Check2->Caption(), "Go Back to: Drinks");
    EXPECT_EQ(s.cmdcats(0)->Caption(), "First of last");
    EXPECT_EQ(s.cmdcats(29)->Caption(), "End");
    EXPECT_EQ(s.cmdcats(5)->Caption(), "");
    // A numeric colour such as 255 goes to both the button and its stock box; "red" leaves the
    // button face.
    EXPECT_EQ(ctl::backColor(s.cmdcats(0)), 255);
    EXPECT_EQ(ctl::backColor(s.txtcatsQT(0)), 255);
    EXPECT_EQ(ctl::backColor(s.cmdcats(29)), colors::ButtonFace);
    EXPECT_EQ(s.txtcatsQT(29)->Text(), "7");
    // Slot 540's marker shows from its stock "0" even though the item is not tracked, while slot
    // 569, with a stock of 7, shows none.
    EXPECT_TRUE(ctl::visible(s.imgcat(0)));
    EXPECT_FALSE(ctl::visible(s.imgcat(29)));
    for (int j = 0; j < 30; ++j)
        EXPECT_TRUE(ctl::visible(s.txtcatsQT(j))) << "every stock box of a page shows";

    // The labels and the side button open their categories.
    s.Label2->click();
    EXPECT_EQ(s.lblactivecatgory->Caption(), "30");
    s.Label31->click();
    EXPECT_EQ(s.lblactivecatgory->Caption(), "60");
    s.Command96->press();
    EXPECT_EQ(s.lblactivecatgory->Caption(), "90");
}

TYPED_TEST(Buttons, GoBackToClosesThePageOnlyWhenTicked)
{
    OrderScreen& s = this->screen();
    this->item(60, "Pie", "300");
    this->item(30, "Tea", "100");
    s.Check2->setChecked(false);   // the big screen has it ticked at design
    // With Go back unticked, Pie from page 2 (slot 60) rings and the page stays open.
    s.lblcat_Click(2);
    s.cmdcats(0)->press();
    EXPECT_TRUE(ctl::visible(s.Frame4));
    s.Check2->setChecked(true);
    // Once the box is ticked, a side-order Tea (slot 30) still leaves the page open, but the next
    // page button closes it; the page start stays 60 after the close.
    s.cmdsideorder(0)->press();
    EXPECT_TRUE(ctl::visible(s.Frame4)) << "the side orders never close the page";
    s.cmdcats(0)->press();
    EXPECT_FALSE(ctl::visible(s.Frame4));
    EXPECT_EQ(this->rows(s.List1), (QStringList{"Pie", "Tea", "Pie"}));
    EXPECT_EQ(s.lblactivecatgory->Caption(), "60");
}

TYPED_TEST(Buttons, CategoryModeSwapsTheTopRowAndBack)
{
    this->writeSettings([](QStringList&) {
        mod::categoryname[1] = "Drinks";
        // Tracked slots 0 to 4 hold stock "0", "", "0.0", "-1" and "5", so only slots 0 and 3
        // count as sold out; slot 6 holds stock but is not tracked.
        const char* stock[] = {"0", "", "0.0", "-1", "5"};
        for (int i = 0; i < 5; ++i) {
            mod::menuitemtrackstock[i] = "1";
            mod::menuitemstock[i] = stock[i];
        }
        mod::menuitemstock[6] = "3";   // not tracked
    });
    OrderScreen& s = this->screen();
    const std::vector<bool> soldout = {true, false, false, true, false, false, false};
    // The load shows the stock boxes of tracked items; the return from
    // category mode shows every one of them.
    auto checkTopRow = [&](bool everyBox) {
        // On load, only the five tracked top-row items show stock boxes; after a return from
        // category mode every box shows, which everyBox selects.
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(ctl::visible(s.lblmainmenu(i)));
            EXPECT_FALSE(ctl::visible(s.lblcat(i)));
            EXPECT_EQ(ctl::visible(s.txtmainmenuQT(i)), everyBox || i < 5);
            EXPECT_EQ(ctl::visible(s.imgtop(i)), soldout[size_t(i)]);
        }
    };
    checkTopRow(false);
    // Top-row category label 4 opens the page at 4 × 30 = 120.
    s.lblcat(4)->click();
    EXPECT_EQ(s.lblactivecatgory->Caption(), "120");

    // A screen laid out with any other caption than "<<More Catgry Mode"
    // (the big screen's "More Category Mode") is in item mode first.
    if (s.Command123->Caption() != "<<More Catgry Mode")
        s.Command123->press();
    // In category mode all 19 category labels show, while the item labels, stock boxes, sold-out
    // markers and Command96 are hidden; lblmainmenu can give null for an index, hence the check.
    s.Command123->press();
    EXPECT_EQ(s.Command123->Caption(), "Less Category Mode");
    for (int i = 0; i < 19; ++i) {
        EXPECT_TRUE(ctl::visible(s.lblcat(i)));
        if (Label* l = s.lblmainmenu(i)) {
            EXPECT_FALSE(ctl::visible(l));
        }
        EXPECT_FALSE(ctl::visible(s.txtmainmenuQT(i)));
        EXPECT_FALSE(ctl::visible(s.imgtop(i)));
    }
    EXPECT_FALSE(ctl::visible(s.Command96));

    // The second press returns to item mode. The caption goes back, every top-row stock box shows
    // including 7 to 18, Command96 returns, the page closes and Label35 names category 1.
    s.Command123->press();
    EXPECT_EQ(s.Command123->Caption(), "<<More Catgry Mode");
    checkTopRow(true);
    for (int i = 7; i < 19; ++i)
        EXPECT_TRUE(ctl::visible(s.txtmainmenuQT(i))) << i;
    EXPECT_TRUE(ctl::visible(s.Command96));
    EXPECT_FALSE(ctl::visible(s.Frame4));
    EXPECT_EQ(s.Label35->Caption(), "Options From Drinks");

    // Any other caption counts as category mode: the click returns.
    s.Command123->setCaption("Categories");
    s.Command123->press();
    EXPECT_EQ(s.Command123->Caption(), "<<More Catgry Mode");
}

TYPED_TEST(Buttons, SoldOutMarkerFollowsTheStockTextAndNeverBlocksRinging)
{
    OrderScreen& s = this->screen();
    this->item(30, "Tea", "100");
    s.cmdsideorder(0)->setCaption("Tea");
    // Among these texts, entryrules::soldout is true only for "0", "-2" and "-0.5". The markers of
    // side order 0 and special 3 follow it, and a shown marker takes its button's colour and sits
    // 30 below the button's top.
    for (const char* stock : {"0", "-2", "0.0", " 0", "00", "", "x", "-0.5", "3"}) {
        SCOPED_TRACE(stock);
        const bool soldout = entryrules::soldout(stock);
        EXPECT_EQ(soldout, stock == QLatin1String("0") || stock == QLatin1String("-2")
                               || stock == QLatin1String("-0.5"));
        s.txtsideorderQT(0)->setText(stock);
        EXPECT_EQ(ctl::visible(s.imgside(0)), soldout);
        s.txtcmdspecialsQT(3)->setText(stock);
        EXPECT_EQ(ctl::visible(s.imgmain(3)), soldout);
        if (soldout) {
            EXPECT_EQ(ctl::backColor(s.imgside(0)), ctl::backColor(s.cmdsideorder(0)));
            EXPECT_EQ(ctl::top(s.imgside(0)), ctl::top(s.cmdsideorder(0)) + 30);
        }
    }
    // A sold-out marker never stops its button from ringing one more line.
    s.txtsideorderQT(0)->setText("0");
    const int before = s.List1->ListCount();
    s.cmdsideorder(0)->press();
    EXPECT_EQ(s.List1->ListCount(), before + 1);

    // A touch on a specials marker rings the button beneath it.
    this->item(93, "Wrap", "500");
    // The marker over special 3 passes its click to the button beneath, which rings slot 90 + 3 =
    // 93.
    s.imgmain(3)->onClick();
    EXPECT_EQ(lastLine(s), "Wrap|5.00|93");
}

TYPED_TEST(Buttons, PressedLabelsTurnGreenUntilReleased)
{
    OrderScreen& s = this->screen();
    // A pressed label turns PressedGreen and gets back the colour it had before the press, here
    // 255 and 0xFF8000.
    ctl::setBackColor(s.lblmainmenu(2), 255);
    this->mouseButton(s.lblmainmenu(2), true);
    EXPECT_EQ(ctl::backColor(s.lblmainmenu(2)), colors::PressedGreen);
    this->mouseButton(s.lblmainmenu(2), false);
    EXPECT_EQ(ctl::backColor(s.lblmainmenu(2)), 255);

    for (Label* l : {s.Label13.ifLoaded(), s.Label12.get(), s.Label14.get(), s.Label5.get(),
                     s.Label2.get(), s.Label31.get()}) {
        if (!l)
            continue;   // a layout without the name heading
        SCOPED_TRACE(l->objectName().toStdString());
        ctl::setBackColor(l, 0xFF8000);
        this->mouseButton(l, true);
        EXPECT_EQ(ctl::backColor(l), colors::PressedGreen);
        this->mouseButton(l, false);
        EXPECT_EQ(ctl::backColor(l), 0xFF8000);
    }
    // Only the top-row label rang its item; the quick-ring captions ring nothing.
    EXPECT_EQ(this->rows(s.List1), QStringList{mod::menuitemname[2]});
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
}

TYPED_TEST(Buttons, MovingOverTheButtonsRestartsTheIdleCountdown)
{
    OrderScreen& s = this->screen();
    // Moving the mouse over a side order, a special, a top-row label or Label19 sets Timer8 back
    // to 60000 ms from the 6000 forced before each move.
    for (QWidget* w : {static_cast<QWidget*>(s.cmdsideorder(3)),
                       static_cast<QWidget*>(s.cmdspecials(3)),
                       static_cast<QWidget*>(s.lblmainmenu(3)), static_cast<QWidget*>(s.Label19.get())}) {
        s.Timer8->setInterval(6000);
        this->mouseMove(w);
        EXPECT_EQ(s.Timer8->Interval(), 60000) << w->objectName().toStdString();
    }
}

TYPED_TEST(Buttons, NoTaxRingsTheTypedPriceWithoutTax)
{
    OrderScreen& s = this->screen();
    s.cmdnotax->setEnabled(true);
    // With an empty price box, the no-tax button only asks for a price.
    s.cmdnotax->press();
    EXPECT_EQ(this->messages(), QStringList{"Add some value in price box"});

    // The two lines rung at rate 0 add no tax, so the taxholder value read next is what the no-tax
    // line must leave unchanged.
    mod::currenttaxrate = 0;
    this->ring(s, "-1.00", "Coupon");
    this->ring(s, "1000", "Meal");
    const double tax = s.taxholder;
    this->typePrice(s, "500");
    // The rate set to 0.09 just before the press stays in force; the no-tax line records tax "0"
    // and leaves both taxholder and the rate as they were.
    mod::currenttaxrate = 0.09;
    s.cmdnotax->press();
    EXPECT_EQ(this->row(s, 2), (QStringList{"Misc 1", "5.00", "1", "0", "0.00", ""}));
    EXPECT_DOUBLE_EQ(s.taxholder, tax);
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.09);
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "15.00");
    EXPECT_EQ(s.lbltotholder->Caption(), s.lbltotamountleft->Caption());
}

TYPED_TEST(Buttons, Add2AndAdd3UseTheTaxOfTheirSlots)
{
    // Add2 (Command106) takes the tax of slot 279 and Add3 (Command105) the tax of slot 281. The
    // other slot gets 0.5, so a line at 0.5 would show that the wrong slot was read.
    struct Case {
        bool add3;
        const char* tax;
        const char* rate;
    };
    // A slot rate that is no rate rings nothing (rate null) and says so.
    const Case cases[] = {{false, "0.1", "0.1"},    {false, "", "0.07"},     {false, "0", "0"},
                          {false, "-0.5", nullptr}, {true, "1e-1", nullptr}, {true, "0.02", "0.02"}};
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        s.Command3->press();
        msgbox::clearShown();
        // Only the slot in use is named Deposit, the name the refusal message quotes.
        mod::menuitemname[c.add3 ? 281 : 279] = "Deposit";
        mod::menuitemtax[279] = c.add3 ? "0.5" : c.tax;
        mod::menuitemtax[281] = c.add3 ? c.tax : "0.5";
        this->typePrice(s, "250");
        (c.add3 ? s.Command105 : s.Command106)->press();
        // "-0.5" and "1e-1" are refused: nothing is rung, the total stays 0.00, and one message
        // names the item and quotes its tax.
        if (!c.rate) {
            EXPECT_EQ(s.List1->ListCount(), 0);
            EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
            EXPECT_EQ(this->messages(),
                      QStringList{QStringLiteral("Nothing was added: the tax rate of Deposit in the "
                                                 "menu, \"%1\", is not a rate. Correct the tax in "
                                                 "the menu editor.")
                                      .arg(c.tax)});
            continue;
        }
        EXPECT_TRUE(this->messages().isEmpty());
        EXPECT_EQ(s.lsttaxholder->List(0), c.rate);
        EXPECT_EQ(s.List3->List(0), "2.50");
        EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
        // After an accepted Add line the Command100 marker shows, and the current rate is back at
        // 0.07.
        EXPECT_TRUE(ctl::visible(s.Command100));
    }
    // With no price nothing is added and nothing said.
    s.Command106->press();
    // The count of 1 is the last case's 0.02 line, still on the ticket.
    EXPECT_EQ(s.List1->ListCount(), 1);
    EXPECT_TRUE(this->messages().isEmpty());
}

// "B/Tax:" only flashes: the next typed price keeps the main rate, and the
// Add2 marker shown after an Add2 line does nothing when touched.
TYPED_TEST(Buttons, TaxLabelOnlyFlashesAndTheAddKeepsTheMainRate)
{
    OrderScreen& s = this->screen();
    ctl::setBackColor(s.Label14, 0xC0C0C0);
    // Label14 turns green only while pressed. Its click names no line and leaves the rate at 0.07,
    // so btnadd2 rings the typed 5.00 at the main rate.
    this->mouseButton(s.Label14, true);
    EXPECT_EQ(ctl::backColor(s.Label14), colors::PressedGreen);
    this->mouseButton(s.Label14, false);
    EXPECT_EQ(ctl::backColor(s.Label14), 0xC0C0C0);
    s.Label14->onClick();
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
    this->typePrice(s, "500");
    s.btnadd2->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Misc 1", "5.00", "1", "0.07", "0.00", ""}));

    // An Add2 line at slot 279's 0.02 brings up Command100; a click on it neither adds a line nor
    // changes the total.
    mod::menuitemtax[279] = "0.02";
    this->typePrice(s, "100");
    s.Command106->press();
    EXPECT_EQ(s.lsttaxholder->List(1), "0.02");
    ASSERT_TRUE(ctl::visible(s.Command100));
    const QString total = s.lbltotamountleft->Caption();
    this->click(s.Command100);
    EXPECT_EQ(s.List1->ListCount(), 2);
    EXPECT_EQ(s.lbltotamountleft->Caption(), total);
}

TYPED_TEST(Buttons, ServiceAndMiscNameTheNextTypedLine)
{
    OrderScreen& s = this->screen();
    // Command104 names the next typed line Service, so the 3.00 typed next rings as Service.
    s.Command104->press();
    EXPECT_EQ(s.txtitemname->Text(), "Service");
    this->typePrice(s, "300");
    s.btnadd->press();
    // Without "Misc" an unnamed price makes the same line.
    if (s.has("Command108")) {
        s.Command108->press();
        EXPECT_EQ(s.txtitemname->Text(), "Misc Item...");
    }
    this->typePrice(s, "100");
    s.btnadd->press();
    EXPECT_EQ(this->rows(s.List1), (QStringList{"Service", "Misc 1"}));
}

} // namespace
