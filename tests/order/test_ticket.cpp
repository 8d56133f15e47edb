// Building a ticket line by line on each of the four order screens.
#include "order/entryrules.h"
#include "support/orderfixture.h"

namespace {

template <class T>
using Ticket = EveryScreen<T>;
TYPED_TEST_SUITE(Ticket, Layouts);

enum class Way { AddButton, EnterKey };

void addWith(OrderScreen& s, Way way)
{
    if (way == Way::AddButton)
        s.btnadd->press();
    else
        s.txtprice->typeKey(13);
}

// The add is run both ways on the same screen, each after clearmeall. Worked numbers: 2000 typed
// is 20.00; 10% off leaves 18.00 with 2.00 discount; tax 18.00 × 0.07 = 1.26, so the total is
// 19.26. The second line, 3 × 1.10 = 3.30 with tax 0.23, brings the total to 22.79 and the tax to
// 1.49.
TYPED_TEST(Ticket, TypedPricesWithDiscountAndQuantityKeepTotalsRight)
{
    for (Way way : {Way::AddButton, Way::EnterKey}) {
        SCOPED_TRACE(way == Way::AddButton ? "Add" : "Enter");
        OrderScreen& s = this->screen();
        s.clearmeall();
        // The recorded total is blanked before the add, so the check below shows the add itself
        // sets it to 19.26.
        s.lbltotholder->setCaption(QString());
        s.lbltotbeforetax->setCaption(QStringLiteral("0.00"));

        s.txtdiscount->setText(QStringLiteral("10"));
        this->typePrice(s, QStringLiteral("2000"));
        EXPECT_EQ(s.Text1->Text(), QStringLiteral("20.00"));
        addWith(s, way);

        // The columns are name, amount, quantity, tax rate, discount and slot; a typed price gets
        // a "Misc n" name and an empty slot.
        EXPECT_EQ(this->row(s, 0), (QStringList{"Misc 1", "18.00", "1", "0.07", "2.00", ""}));
        EXPECT_EQ(s.txtdicountholder->Text(), QStringLiteral("2.00"));
        EXPECT_DOUBLE_EQ(s.taxholder, 1.26);
        EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("19.26"));
        EXPECT_EQ(s.Label4->Caption(), QStringLiteral("Total:"));
        EXPECT_EQ(s.txtqnt->Text(), QStringLiteral("0"));
        EXPECT_TRUE(s.txtprice->Text().isEmpty());
        EXPECT_TRUE(s.Text1->Text().isEmpty());
        // A total above zero switches the three tender buttons on and Command36 off, as
        // TotalLabelFormatsItselfAndSwitchesTheTender checks directly.
        EXPECT_TRUE(s.cmdcash->isEnabled());
        EXPECT_TRUE(s.cmdcredit->isEnabled());
        EXPECT_TRUE(s.Command115->isEnabled());
        EXPECT_FALSE(s.Command36->isEnabled());
        // The recorded total and the amount before tax follow either way.
        EXPECT_EQ(s.lbltotholder->Caption(), QStringLiteral("19.26"));
        EXPECT_EQ(s.lbltotbeforetax->Caption(), QStringLiteral("18.00"));

        // The discount percent stays in its box after an add.
        EXPECT_EQ(s.txtdiscount->Text(), QStringLiteral("10"));
        s.txtdiscount->setText(QStringLiteral("0"));
        s.txtqnt->setText(QStringLiteral("3"));
        this->typePrice(s, QStringLiteral("110"));
        addWith(s, way);
        EXPECT_EQ(this->row(s, 1), (QStringList{"Misc 2", "3.30", "3", "0.07", "0.00", ""}));
        EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("22.79"));
        EXPECT_DOUBLE_EQ(s.taxholder, 1.49);
        EXPECT_EQ(s.txtdicountholder->Text(), QStringLiteral("2.00"));
    }
}

// The selected row and the quantity decide where N lands. Only on the first row with a quantity
// other than 1 does it go before that row. R, added with amount 0, shows a selected last row gives
// the same order as no selection.
TYPED_TEST(Ticket, NewLineGoesAfterTheSelectedRow)
{
    // R is an information line at the end of the ticket.
    struct Case {
        int selected;
        const char* quantity;
        QStringList order;
    };
    const Case cases[] = {
        {-1, "1", {"A", "B", "C", "R", "N"}},
        {0, "2", {"N", "A", "B", "C", "R"}},   // the first row, more than one: before it
        {0, "1", {"A", "N", "B", "C", "R"}},
        {2, "1", {"A", "B", "C", "N", "R"}},
        {1, "2", {"A", "B", "N", "C", "R"}},
        {3, "1", {"A", "B", "C", "R", "N"}},
    };
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        s.clearmeall();
        for (const char* name : {"A", "B", "C"})
            this->ring(s, QStringLiteral("100"), QString::fromLatin1(name));
        s.addticketline(0, QStringLiteral("R"));
        if (c.selected >= 0)
            s.List1->setListIndex(c.selected);
        s.txtqnt->setText(QString::fromLatin1(c.quantity));
        this->ring(s, QStringLiteral("500"), QStringLiteral("N"));

        const QStringList& expected = c.order;
        EXPECT_EQ(this->rows(s.List1), expected);
        const int at = int(expected.indexOf("N"));
        // The amount follows the quantity: 5.00 × 2 = 10.00. The total is (3 × 1.00 + 10.00) ×
        // 1.07 = 13.91, or (3.00 + 5.00) × 1.07 = 8.56 when the quantity is 1.
        const QString amount = c.quantity == QLatin1String("2") ? "10.00" : "5.00";
        EXPECT_EQ(this->row(s, at), (QStringList{"N", amount, c.quantity, "0.07", "0.00", ""}));
        // All six lists keep one row per ticket line, so they must grow together. The add also
        // clears the selection in each.
        for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get(), s.lstkeepQT.get(),
                           s.lsttaxholder.get(), s.lstdiscount.get()}) {
            EXPECT_EQ(l->ListCount(), 5);
            EXPECT_EQ(l->ListIndex(), -1) << "no row stays selected";
        }
        EXPECT_EQ(s.lbltotamountleft->Caption(),
                  c.quantity == QLatin1String("2") ? QStringLiteral("13.91") : QStringLiteral("8.56"));
    }
}

// Selecting in List1 or lstqt moves the same row in List3, lsttaxholder and lstdiscount, but
// lstkeepQT is left unselected.
TYPED_TEST(Ticket, SelectingARowSelectsItInTheOtherListsButTheSlots)
{
    OrderScreen& s = this->screen();
    for (int i = 0; i < 4; ++i)
        this->ring(s, QString::number(100 + i));
    s.lstqt->setListIndex(2);
    for (ListBox* l : {s.List1.get(), s.List3.get(), s.lsttaxholder.get(), s.lstdiscount.get()})
        EXPECT_EQ(l->ListIndex(), 2) << l->objectName().toStdString();
    EXPECT_EQ(s.lstkeepQT->ListIndex(), -1);
    s.List1->setListIndex(1);
    EXPECT_EQ(s.List3->ListIndex(), 1);
    EXPECT_EQ(s.lstqt->ListIndex(), 1);
}

// Only digits stay in the box, read as cents: "1a2+5" keeps "125", shown as 1.25. Backspace (8)
// leaves "12", shown as 0.12.
TYPED_TEST(Ticket, PriceBoxTakesDigitsAsCentsAndDropsWhatIsNoNumber)
{
    OrderScreen& s = this->screen();
    s.txtprice->typeText(QStringLiteral("1a2+5"));
    EXPECT_EQ(s.txtprice->Text(), QStringLiteral("125"));
    EXPECT_EQ(s.Text1->Text(), QStringLiteral("1.25"));
    EXPECT_TRUE(s.btnadd->isEnabled());
    s.txtprice->typeKey(8);
    EXPECT_EQ(s.Text1->Text(), QStringLiteral("0.12"));

    // A price with its own point keeps its value.
    s.txtprice->setText(QStringLiteral("6.55"));
    EXPECT_EQ(s.Text1->Text(), QStringLiteral("6.55"));
    // A lone "0" vanishes and switches the Add buttons off.
    s.txtprice->setText(QStringLiteral("0"));
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_TRUE(s.Text1->Text().isEmpty());
    EXPECT_FALSE(s.btnadd->isEnabled());

    // Enter on an empty box adds nothing.
    Clock::advance(250);
    // With the box emptied, Enter (13) adds no line and the total stays 0.00.
    s.txtprice->typeKey(13);
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("0.00"));
}

// 'k' and '=' press the cash button and '-' presses credit, but only while the buttons are on. On
// an empty ticket they are off, so "5k=-" presses nothing and leaves the box empty.
TYPED_TEST(Ticket, HotKeysPressTenderButtonsOnlyWhileTheyCanBeUsed)
{
    OrderScreen& s = this->screen();
    int cash = 0, credit = 0;
    s.cmdcash->onClick = [&] { ++cash; };
    s.cmdcredit->onClick = [&] { ++credit; };

    // Empty ticket: nothing to pay.
    s.txtprice->typeText(QStringLiteral("5k=-"));
    EXPECT_EQ(cash + credit, 0);
    EXPECT_TRUE(s.txtprice->Text().isEmpty());

    this->typePrice(s, QStringLiteral("500"));
    s.btnadd->press();
    s.txtprice->typeText(QStringLiteral("7k"));
    EXPECT_EQ(cash, 1);
    EXPECT_TRUE(s.txtprice->Text().isEmpty()) << "the hot key is never typed";
    s.txtprice->typeKey('=');
    EXPECT_EQ(cash, 2);
    s.txtprice->typeKey('-');
    EXPECT_EQ(credit, 1);
    EXPECT_EQ(s.List1->ListCount(), 1);

    // Paid: the tender buttons stay off although the change is above zero.
    s.Label4->setCaption(QStringLiteral("Change"));
    s.cmdcash->setEnabled(false);
    s.cmdcredit->setEnabled(false);
    s.lbltotamountleft->setCaption(QStringLiteral("5"));
    s.txtprice->typeText(QStringLiteral("k-"));
    EXPECT_EQ(cash, 2);
    EXPECT_EQ(credit, 1);
}

// Percents are capped at 100, so 150 gives the same 20.00 discount as 100. Negative, non-numeric
// and empty entries give no discount. At 15%, 20.00 becomes 17.00 with 3.00 off.
TYPED_TEST(Ticket, DiscountsAreWholePercentsUpToTheWholePrice)
{
    struct Case {
        const char* percent;
        const char* amount;
        const char* discount;
    };
    const Case cases[] = {
        {"15", "17.00", "3.00"}, {"100", "0.00", "20.00"}, {"150", "0.00", "20.00"},
        {"-10", "20.00", "0.00"}, {"abc", "20.00", "0.00"}, {"", "20.00", "0.00"},
    };
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        s.clearmeall();
        s.txtdiscount->setText(QString::fromLatin1(c.percent));
        this->ring(s, QStringLiteral("2000"));
        EXPECT_EQ(s.List3->List(0), QString::fromLatin1(c.amount));
        EXPECT_EQ(s.lstdiscount->List(0), QString::fromLatin1(c.discount));
        EXPECT_EQ(s.txtdicountholder->Text(), QString::fromLatin1(c.discount));
    }
}

TYPED_TEST(Ticket, OnlyTheLineOfAMenuItemCarriesItsSlot)
{
    OrderScreen& s = this->screen();
    // The item index set before Fries is rung goes into lstkeepQT for that row only. The typed
    // misc line and the "!default" information line get an empty slot.
    mod::currentitemindex = 35;
    this->ring(s, QStringLiteral("3.50"), QStringLiteral("Fries"));
    this->typePrice(s, QStringLiteral("100"));
    s.txtprice->typeKey(13);
    s.addticketline(0, QStringLiteral("!default"));
    EXPECT_EQ(this->rows(s.lstkeepQT), (QStringList{"35", "", ""}));
    // The information line added with amount 0 shows "0" as its amount, a 0.00 tax rate and no
    // quantity.
    EXPECT_EQ(this->rows(s.List3), (QStringList{"3.50", "1.00", "0"}));
    EXPECT_EQ(this->rows(s.lsttaxholder), (QStringList{"0.07", "0.07", "0.00"}));
    EXPECT_EQ(this->rows(s.lstqt), (QStringList{"1", "1", ""}));
}

// currenttaxrate set to 0 stands for an item's own rate. After a ring it returns to 0.07 whether
// or not a line was added. Only the added line records the 0 rate.
TYPED_TEST(Ticket, TaxRateOfARingNeverReachesTheNextLine)
{
    OrderScreen& s = this->screen();
    // An item of its own rate rung with an empty price box adds nothing...
    mod::currenttaxrate = 0;
    this->ring(s, QString(), QStringLiteral("Water"));
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
    // ...and an item of its own rate that is added gives the default back.
    mod::currenttaxrate = 0;
    this->ring(s, QStringLiteral("100"));
    EXPECT_EQ(s.lsttaxholder->List(0), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
}

// Five 10% lines build up discount, tax and the Misc counter. clearmeall resets all of them: the
// next typed line is "Misc 1" again and carries no discount, since the percent box is back at "0".
TYPED_TEST(Ticket, ClearMeAllEmptiesTheTicketAndRestartsTheMiscNumbers)
{
    OrderScreen& s = this->screen();
    for (int i = 0; i < 5; ++i) {
        s.txtdiscount->setText(QStringLiteral("10"));
        this->ring(s, QStringLiteral("1000"));
    }
    s.clearmeall();
    for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get(), s.lstkeepQT.get(),
                       s.lsttaxholder.get(), s.lstdiscount.get()})
        EXPECT_EQ(l->ListCount(), 0);
    EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("0.00"));
    EXPECT_EQ(s.lbltotbeforetax->Caption(), QStringLiteral("0.00"));
    EXPECT_EQ(s.txtdicountholder->Text(), QStringLiteral("0.00"));
    EXPECT_EQ(s.txtdiscount->Text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(s.taxholder, 0);
    EXPECT_FALSE(s.cmdcash->isEnabled());
    EXPECT_TRUE(s.Command36->isEnabled());

    this->ring(s, QStringLiteral("100"));
    EXPECT_EQ(s.List1->List(0), QStringLiteral("Misc 1"));
    EXPECT_EQ(s.lstdiscount->List(0), QStringLiteral("0.00"));
}

// Setting the total's caption formats it to two decimals. A positive value switches the tender
// buttons on and Command36 off, a negative one changes neither, and zero does the reverse. The
// discount holder is formatted the same way.
TYPED_TEST(Ticket, TotalLabelFormatsItselfAndSwitchesTheTender)
{
    OrderScreen& s = this->screen();
    s.lbltotamountleft->setCaption(QStringLiteral("12.5"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("12.50"));
    EXPECT_TRUE(s.cmdcash->isEnabled());
    EXPECT_FALSE(s.Command36->isEnabled());

    s.lbltotamountleft->setCaption(QStringLiteral("-3"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("-3.00"));
    EXPECT_TRUE(s.cmdcash->isEnabled()) << "a negative total leaves the buttons as they were";

    s.lbltotamountleft->setCaption(QStringLiteral("0"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("0.00"));
    EXPECT_FALSE(s.cmdcash->isEnabled());
    EXPECT_FALSE(s.cmdcredit->isEnabled());
    EXPECT_FALSE(s.Command115->isEnabled());
    EXPECT_TRUE(s.Command36->isEnabled());

    s.txtdicountholder->setText(QStringLiteral("1.5"));
    EXPECT_EQ(s.txtdicountholder->Text(), QStringLiteral("1.50"));
}

// Only the positive lines count before tax: 10.00 + 4.50 = 14.50, with the -1.45 line left out.
TYPED_TEST(Ticket, BeforeTaxTotalLeavesOutNegativeLines)
{
    OrderScreen& s = this->screen();
    for (const char* p : {"1000", "450", "-1.45"})
        this->ring(s, QString::fromLatin1(p));
    EXPECT_EQ(s.lbltotbeforetax->Caption(), QStringLiteral("14.50"));
}

TEST(EntryRules, PriceDisplayKeyFilterAndDiscountFraction)
{
    using namespace entryrules;
    // The last two digits are cents; shorter input is padded, so "5" becomes 0.05, and an empty
    // box stays empty.
    EXPECT_EQ(impliedDecimals("5"), "0.05");
    EXPECT_EQ(impliedDecimals("12"), "0.12");
    EXPECT_EQ(impliedDecimals("725"), "7.25");
    EXPECT_EQ(impliedDecimals(""), "");

    // Enter (13) passes only when the box holds something, while backspace (8) passes even on an
    // empty box. A second point is refused.
    EXPECT_TRUE(priceKeyPasses("12", '3'));
    EXPECT_TRUE(priceKeyPasses("12", 13));
    EXPECT_TRUE(priceKeyPasses("", 8));
    EXPECT_FALSE(priceKeyPasses("", 13));
    EXPECT_FALSE(priceKeyPasses("", 'a'));
    EXPECT_FALSE(priceKeyPasses("1.2", '.'));

    // The fraction is clamped to 0..1 and the percent is cut to a whole number, so "12.5" gives
    // 0.12. Input that is no number gives no value at all, not zero.
    EXPECT_EQ(discountFraction("10"), 0.1);
    EXPECT_EQ(discountFraction("100"), 1.0);
    EXPECT_EQ(discountFraction("250"), 1.0);
    EXPECT_EQ(discountFraction("-5"), 0.0);
    EXPECT_EQ(discountFraction("12.5"), 0.12);
    EXPECT_FALSE(discountFraction("x").has_value());
    EXPECT_FALSE(discountFraction("").has_value());
}

} // namespace
