// The discount window on the four order screens: percentage and amount
// discounts as negative untaxed ticket lines, the discount total, and the
// window's keys.
#include "adjust/discoutnfrm.h"
#include "core/moduletables.h"
#include "order/salerecord.h"
#include "platform/textrules.h"
#include "support/orderfixture.h"

#include <QWindow>

namespace {

// This separator is added above each percentage discount line. The tender also writes it as its
// closing row.
const QString rule = "---------------------------";

// The tender fixture at 8 % main tax.
class DiscountTest : public TenderTest {
protected:
    void SetUp() override
    {
        TenderTest::SetUp();
        // At 8 % tax, 10.00 and 5.00 come to 15.00 × 1.08 = 16.20, the total the cases below start
        // from.
        settings([] { mod::taxsettings[mod::tax::main] = "0.08"; });
    }

    // Digits typed into the price box and Enter.
    void enter(OrderScreen& s, const QString& digits)
    {
        typePrice(s, digits);
        // Key 13 is Enter, which adds the typed price as a line. In these tests the digits are
        // read as cents, so "1000" is 10.00.
        s.txtprice->typeKey(13);
    }

    static discoutnfrm& open(OrderScreen& s)
    {
        // Command117 is the screen's Discounts button. The window it opens is returned through
        // form<>.
        s.Command117->press();
        return form<discoutnfrm>();
    }

    // A line as row() gives it: text, amount, quantity, rate, discount, slot.
    static QStringList discountline(const QString& text, const QString& amount)
    {
        // Discount lines have quantity 1, rate 0, discount 0.00 and an empty slot.
        return {text, amount, "1", "0", "0.00", ""};
    }

    static void keys(discoutnfrm& d, std::initializer_list<CommandButton*> pressed)
    {
        for (CommandButton* b : pressed)
            b->press();
    }
};

template <class T>
class Discounts : public ShownScreen<T, DiscountTest> {};
// Each typed test runs once for every order screen layout in Layouts.
TYPED_TEST_SUITE(Discounts, Layouts);

TYPED_TEST(Discounts, PercentagesAndAnAmountOffAFifteenDollarTicket)
{
    OrderScreen& s = this->screen();
    this->enter(s, "1000");
    this->enter(s, "500");
    ASSERT_EQ(s.lbltotamountleft->Caption(), "16.20");

    discoutnfrm& d = this->open(s);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.window()->windowHandle()->transientParent(), s.window()->windowHandle());
    EXPECT_EQ(d.window()->windowTitle(), "Discount");
    EXPECT_EQ(d.Combo1->Text(), "Coupon");
    QStringList reasons;
    for (int i = 0; i < d.Combo1->ListCount(); ++i)
        reasons << d.Combo1->List(i);
    EXPECT_EQ(reasons, QStringList({"Coupon", "Gift Certificate", "Order Correction", "Appreciation", "Groupon"}));
    // The screen's Timer8 stays enabled at 60000 ms while the window is open.
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_EQ(s.Timer8->Interval(), 60000);

    d.Command12->press();   // 10%
    EXPECT_FALSE(d.isLoaded());
    // The window closes itself after the 10% press. The rule lands at row 2 and the discount at
    // row 3.
    EXPECT_EQ(s.ticketLineCount(), 4);
    EXPECT_EQ(this->row(s, 2), this->discountline(rule, "0.00"));
    EXPECT_EQ(this->row(s, 3), this->discountline("10% Discount", "-1.50"));
    // 10% of the 15.00 base is 1.50, so 16.20 − 1.50 = 14.70. The 1.20 tax stays as it was on
    // 15.00.
    EXPECT_EQ(s.lbltotamountleft->Caption(), "14.70");
    EXPECT_DOUBLE_EQ(s.taxholder, 1.2);
    EXPECT_EQ(s.txtdicountholder->Text(), "1.50");
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.08);

    // Taken again from the reduced sum.
    this->open(s).Command12->press();
    // The base is now 15.00 − 1.50 = 13.50, with the rule counted as 0, so 10% gives 1.35. The
    // discount total becomes 1.50 + 1.35 = 2.85.
    EXPECT_EQ(this->row(s, 5), this->discountline("10% Discount", "-1.35"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "13.35");
    EXPECT_EQ(s.txtdicountholder->Text(), "2.85");

    // An amount keeps its text as typed.
    discoutnfrm& a = this->open(s);
    a.Command17->press();   // 5
    EXPECT_EQ(a.Text1->Text(), "5");
    a.Command2->press();    // Add
    EXPECT_FALSE(a.isLoaded());
    // An amount line keeps the text as typed ("-5"), while percentage lines are formatted to
    // cents.
    EXPECT_EQ(this->row(s, 6), this->discountline("Coupon", "-5"));
    // 13.35 − 5 = 8.35, and the discount total is 2.85 + 5 = 7.85.
    EXPECT_EQ(s.lbltotamountleft->Caption(), "8.35");
    EXPECT_EQ(s.txtdicountholder->Text(), "7.85");
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.08);
    EXPECT_TRUE(this->messages().isEmpty());
}

TYPED_TEST(Discounts, SelectEmployeeOnEachAddStaysTickedAroundDiscountLines)
{
    OrderScreen& s = this->screen();
    this->enter(s, "1000");
    s.Check5->setValue(1);
    this->open(s).Command11->press();   // 5%
    EXPECT_EQ(this->row(s, 2), this->discountline("5% Discount", "-0.50"));
    // Check5 is still ticked after a percentage, and again after an amount.
    EXPECT_EQ(s.Check5->Value(), 1);
    discoutnfrm& d = this->open(s);
    d.Command7->press();   // 5.00
    d.Command2->press();
    EXPECT_EQ(this->row(s, 3), this->discountline("Coupon", "-5.00"));
    EXPECT_EQ(s.Check5->Value(), 1);
}

// A percentage is taken from the whole ticket and stands after it, its rule
// and its line together, whatever row is selected; each line's running
// field in the record is the sum of the lines above it, and only the
// tender's closing rule takes the ticket's total.
TYPED_TEST(Discounts, ThePercentagesLinesStandTogetherAndTheRecordRunsRight)
{
    OrderScreen& s = this->screen();
    for (const char* price : {"375", "250", "285"})   // Latte, Espresso, Croissant
        this->enter(s, QString::fromLatin1(price));
    s.List1->setListIndex(0);
    // The first line becomes 7.50 and stays the selected row.
    s.Command111->press();   // two Lattes, still selected
    ASSERT_EQ(s.selectedTicketLine(), 0);
    this->open(s).Command12->press();   // 10%
    QStringList amounts;
    for (const sales::TicketLine& l : s.ticketLines())
        amounts << l.amount;
    // The base is 7.50 + 2.50 + 2.85 = 12.85, and 10% of it is 1.285, which rounds away from zero
    // to 1.29. The rule and the discount go after the last item, not after selected row 0.
    EXPECT_EQ(amounts, QStringList({"7.50", "2.50", "2.85", "0.00", "-1.29"}));
    EXPECT_EQ(s.ticketLine(3).text, rule);
    EXPECT_EQ(s.ticketLine(4).text, "10% Discount");
    // More lines after it: an item and a coupon.
    this->enter(s, "200");
    discoutnfrm& d = this->open(s);
    d.Text1->setText("1.00");
    d.Command2->press();

    s.cmdcash->press();
    ASSERT_EQ(this->saleLines().size(), 1);
    const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
    const QStringList elements = r.ticketelements().toString().split(u'#');
    double sum = 0;
    int lines = 0;
    for (const QString& e : elements) {
        const QStringList f = e.split(u':');
        if (f.size() < 8 || f[2].isEmpty())
            break;   // the tender's rule: its rows have no quantity
        // Field 1 is the line's amount. Field 7 must equal the sum of amounts up to and including
        // this line.
        sum += f[1].toDouble();
        EXPECT_EQ(textrules::format00(f[7].toDouble()), textrules::format00(sum)) << e.toStdString();
        ++lines;
    }
    // There are seven lines: three items, the rule, the percentage, the 2.00 item and the 1.00
    // coupon. 12.85 − 1.29 + 2.00 − 1.00 = 12.56.
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(textrules::format00(sum), "12.56");
    // The element right after the lines is the closing rule. Its field 7 holds the sale's total
    // with tax, not a running sum.
    const QStringList closing = elements.value(lines).split(u':');
    EXPECT_EQ(closing.value(0), rule);
    EXPECT_EQ(closing.value(7), r.totalwithtax().toString()) << "the tender's rule takes the total";
    // The receipt shows the rule right above its discount.
    const QString receipt = s.txtreceipt->Text();
    // Both checks use the first occurrence. The croissant's 2.85 must come before the rule, and
    // the rule before the 10% line.
    EXPECT_LT(receipt.indexOf("2.85"), receipt.indexOf(rule));
    EXPECT_LT(receipt.indexOf(rule), receipt.indexOf("10% Discount"));
}

class Discount : public ShownScreen<mainform, DiscountTest> {};

TEST_F(Discount, NothingToTakeAPercentageOfKeepsTheWindowOpen)
{
    mainform& s = screen();
    discoutnfrm& d = open(s);
    d.Command11->press();
    // A ticket with no lines is refused with a message. A ticket whose lines sum to 0 still gets a
    // -0.00 line, as a later test shows.
    EXPECT_EQ(messages(), QStringList{"Please make sure the main page total has some values"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(s.ticketLineCount(), 0);
    EXPECT_EQ(s.txtdicountholder->Text(), "0");
}

TEST_F(Discount, QuantityAndLineDiscountStandingInTheBoxesDoNotTouchTheLines)
{
    mainform& s = screen();
    enter(s, "1000");
    enter(s, "500");
    s.txtqnt->setText("3");
    s.txtdiscount->setText("10");
    open(s).Command12->press();
    EXPECT_EQ(row(s, 2), discountline(rule, "0.00"));
    // A quantity of 3 and a line discount of 10 left standing in the boxes do not change the base:
    // 10% is still 1.50 of 15.00.
    EXPECT_EQ(row(s, 3), discountline("10% Discount", "-1.50"));
    EXPECT_EQ(s.txtdicountholder->Text(), "1.50");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "14.70");
    EXPECT_EQ(s.txtqnt->Text(), "3");
    EXPECT_EQ(s.txtdiscount->Text(), "10");

    discoutnfrm& d = open(s);
    d.Command7->press();   // 5.00
    d.Command2->press();
    EXPECT_EQ(row(s, 4), discountline("Coupon", "-5.00"));
    // The discount total is 1.50 + 5.00 = 6.50.
    EXPECT_EQ(s.txtdicountholder->Text(), "6.50");
    EXPECT_EQ(s.txtdiscount->Text(), "10");
}

TEST_F(Discount, ATicketThatOwesTheCustomerGetsNoPercentage)
{
    // A coupon rung as a price can still leave the lines below nothing.
    mainform& s = screen();
    enter(s, "1000");
    mod::currenttaxrate = 0;
    s.scanforbar = false;
    s.txtitemname->setText("Coupon");
    s.txtprice->setText("-15.00");
    s.btnadd_Click();
    s.stufftowritetofile.clear();
    // The tax rate is set to 0 before the coupon, so its -15.00 is untaxed. 10.80 − 15.00 = -4.20.
    ASSERT_EQ(s.lbltotamountleft->Caption(), "-4.20");

    discoutnfrm& again = open(s);
    // The base 10.00 − 15.00 = -5.00 is below zero, so percentprice gives no price.
    again.Command12->press();
    EXPECT_FALSE(again.isLoaded());
    EXPECT_EQ(s.ticketLineCount(), 2);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "-4.20");
    // The window closes without adding a line or showing a message. The discount total box now
    // reads 0.00 instead of its initial "0".
    EXPECT_EQ(s.txtdicountholder->Text(), "0.00");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Discount, ABaseOfNothingKeepsItsZeroLine)
{
    mainform& s = screen();
    enter(s, "1000");
    discoutnfrm& d = open(s);
    // The second "0" key types like the first.
    keys(d, {d.Command46, d.Command10, d.Command4, d.Command21, d.Command21});
    EXPECT_EQ(d.Text1->Text(), "10.00");
    d.Command2->press();
    EXPECT_EQ(row(s, 1), discountline("Coupon", "-10.00"));
    // A 10.00 coupon off 10.80 leaves 0.80, the tax on the original 10.00.
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.80");

    open(s).Command11->press();
    EXPECT_EQ(row(s, 2), discountline(rule, "0.00"));
    // The base is 10.00 − 10.00 = 0, so the 5% line is -0.00 and neither the total nor the
    // discount total moves.
    EXPECT_EQ(row(s, 3), discountline("5% Discount", "-0.00"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.80");
    EXPECT_EQ(s.txtdicountholder->Text(), "10.00");
}

// Only a plain amount above nothing, and never more than the ticket still
// comes to: a discount that went below 0.00 would be paid out as a sale.
TEST_F(Discount, RefusedAmountsAddNothingAndKeepTheWindowOpen)
{
    mainform& s = screen();
    // 7.67 × 1.08 = 8.2836, which shows as 8.28.
    enter(s, "767");   // 7.67 and its tax: 8.28
    ASSERT_EQ(s.lbltotamountleft->Caption(), "8.28");
    const QString notanamount =
        "Type the discount as an amount above 0.00, such as 5 or 4.50. Nothing was added.";
    const QString below = "A discount of 10.00 would take this ticket below 0.00: it comes to 8.28. "
                          "Nothing was added.";
    struct Case {
        QString typed;
        QString message;
    };
    // Every entry but the last is refused as not being an amount. 10.00 is a valid amount, but it
    // is more than the 8.28 due.
    const Case cases[] = {
        {"1e3", notanamount}, {"-2", notanamount}, {"abc", notanamount}, {"", notanamount},
        {"0", notanamount},   {"0.00", notanamount}, {"2.505", notanamount},
        {"1234567890123456", notanamount}, {"10.00", below},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        discoutnfrm& d = open(s);
        // Clear empties both the amount and the reason, so the reason is set again before Add.
        d.Command3->press();   // Clear
        d.Text1->typeText(c.typed);
        d.Combo1->setText("Coupon");
        msgbox::clearShown();
        d.Command2->press();
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_TRUE(d.isVisible()) << "the amount can be corrected";
        EXPECT_EQ(d.Text1->Text(), c.typed);
        EXPECT_EQ(s.ticketLineCount(), 1);
        EXPECT_EQ(s.lbltotamountleft->Caption(), "8.28");
        EXPECT_EQ(s.txtdicountholder->Text(), "0");
    }
    // Cancel closes the window that the last refused case left open.
    form<discoutnfrm>().Command5->press();

    // All that the ticket comes to is taken: nothing is left to pay.
    discoutnfrm& d = open(s);
    d.Command3->press();
    d.Combo1->setText("Coupon");
    keys(d, {d.Command20, d.Command4, d.Command45, d.Command20});   // 8 . 2 8
    EXPECT_EQ(d.Text1->Text(), "8.28");
    msgbox::clearShown();
    // An amount equal to what is due is allowed and leaves exactly 0.00.
    d.Command2->press();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(row(s, 1), discountline("Coupon", "-8.28"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
    EXPECT_EQ(s.txtdicountholder->Text(), "8.28");

    // On an empty ticket there is nothing to take an amount from.
    s.Command3->press();
    discoutnfrm& e = open(s);
    e.Command17->press();
    msgbox::clearShown();
    e.Command2->press();
    EXPECT_EQ(messages(), QStringList{"A discount of 5.00 would take this ticket below 0.00: it comes "
                                      "to 0.00. Nothing was added."});
    EXPECT_EQ(s.ticketLineCount(), 0);
}

TEST_F(Discount, APercentageIsRefusedWhenPartPaymentsLeaveLessDue)
{
    mainform& s = screen();
    enter(s, "1000");   // 10.80
    tendered(s, "1000");
    // 10.80 is due, and a cash part payment of 10.00 leaves 0.80.
    s.cmdcash->press();   // a part payment of 10.00: 0.80 due
    ASSERT_EQ(s.lbltotamountleft->Caption(), "0.80");
    discoutnfrm& d = open(s);
    msgbox::clearShown();
    // The percentage base is still the 10.00 of lines, so 10% gives 1.00, which is more than the
    // 0.80 due.
    d.Command12->press();   // 10% of 10.00
    EXPECT_EQ(messages(), QStringList{"A discount of 1.00 would take this ticket below 0.00: it "
                                      "comes to 0.80. Nothing was added."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(s.ticketLineCount(), 1);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.80");
    // 5% of 10.00 is 0.50, which fits and leaves 0.30.
    d.Command11->press();   // 5%: 0.50 of 0.80
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(row(s, 2), discountline("5% Discount", "-0.50"));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.30");
}

TEST_F(Discount, EveryCloseGivesTheScreenBackAndCountsOnlyThisOpeningsPercentage)
{
    mainform& s = screen();
    enter(s, "1000");
    // Command14 is 50%, which takes 5.00 off 10.00.
    open(s).Command14->press();   // 50%
    EXPECT_EQ(s.txtdicountholder->Text(), "5.00");

    // Timer8 is switched off before each opening, so only closing the window can turn it back on.
    s.Timer8->setEnabled(false);
    discoutnfrm& d = open(s);
    d.Command5->press();   // Cancel
    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_EQ(s.txtdicountholder->Text(), "5.00");

    // Closed by the window's own close box.
    s.Timer8->setEnabled(false);
    // Closing from the window's close box gives the same result as Cancel.
    open(s).window()->close();
    EXPECT_FALSE(form<discoutnfrm>().isLoaded());
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_EQ(s.txtdicountholder->Text(), "5.00");
    // The three lines are the item, the rule and the 50% discount from the first opening.
    EXPECT_EQ(s.ticketLineCount(), 3);
}

TEST_F(Discount, KeysTypeTheAmountAndTheReason)
{
    mainform& s = screen();
    enter(s, "1000");
    discoutnfrm& d = open(s);
    // The keys are pressed in this order: 7 8 9 4 5 6 1 2 3 0 . 0.
    keys(d, {d.Command19, d.Command20, d.Command57, d.Command24, d.Command17, d.Command18, d.Command46,
             d.Command45, d.Command23, d.Command21, d.Command4, d.Command10});
    EXPECT_EQ(d.Text1->Text(), "7894561230.0");
    d.Command8->press();
    EXPECT_EQ(d.Text1->Text(), "10.00");
    // Command8 replaces the amount with 10.00 and puts the cursor at its end, position 5.
    EXPECT_EQ(d.Text1->cursorPosition(), 5);
    d.Command3->press();   // Clear
    EXPECT_EQ(d.Text1->Text(), "");
    EXPECT_EQ(d.Combo1->Text(), "");
    // T, E, A, and the P key's small p.
    keys(d, {d.Command1(18), d.Command1(4), d.Command1(0), d.Command1(25)});
    EXPECT_EQ(d.Combo1->Text(), "TEAp");
    d.Combo1->lineEdit()->insert(" Day");
    d.Command7->press();
    d.Command2->press();
    EXPECT_EQ(row(s, 1), discountline("TEAp Day", "-5.00"));
}

TEST_F(Discount, TheWindowHasEveryKeyOnce)
{
    discoutnfrm& d = open(screen());
    QStringList letters;
    for (int i : d.Command1.indexes())
        letters << d.Command1(i)->Caption();
    // In index order the captions read A to Z without P, followed by p.
    EXPECT_EQ(letters.join(""), "ABCDEFGHIJKLMNOQRSTUVWXYZp");
    EXPECT_EQ(d.Label1->Caption(), "Amount");
    EXPECT_EQ(d.Label3->Caption(), "Reason");
    EXPECT_FALSE(ctl::visible(d.Label2));
    EXPECT_FALSE(ctl::visible(d.Command6));
    EXPECT_EQ(d.Command2->Caption(), "Add");
    EXPECT_EQ(d.Command5->Caption(), "Cancel");
    EXPECT_EQ(d.Command31->Caption(), "80%");
}

TEST_F(Discount, TheSmallScreenCallsItDscnts)
{
    // Only formsmall shortens the caption.
    EXPECT_EQ(form<formsmall>().Command117->Caption(), "Dscnts");
    EXPECT_EQ(form<smallsimple>().Command117->Caption(), "Discounts");
    EXPECT_EQ(form<mainform>().Command117->Caption(), "Discounts");
}

} // namespace
