// Changing a ticket already on the screen: Delete Item, "-" and "+", and
// "Clear/  Start Over", on each of the four order screens.
#include "order/entryrules.h"
#include "platform/textrules.h"
#include "support/orderfixture.h"

namespace {

// Each test runs once per layout type in Layouts. SetUp lets the base fixture build its state
// first, then adds the two side-order items that the tests press by grid index 0 and 1.
template <class T>
class Edit : public EveryScreen<T> {
protected:
    // Fries (slot 30, 3.00) and Soda (slot 31, 10.00) on the side-order grid.
    void SetUp() override
    {
        EveryScreen<T>::SetUp();
        this->writeSettings([](QStringList&) {
            OrderTest::item(30, "Fries", "300");
            OrderTest::item(31, "Soda", "1000");
        });
    }

    // Selected in every list but the slots, as a touch on the ticket leaves it.
    static bool selectedEverywhere(OrderScreen& s, int row)
    {
        // The slot list lstkeepQT is left out. A row passes only when all five listed boxes report
        // it as ListIndex, so a handler that reselects only List1 fails here.
        for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get(), s.lsttaxholder.get(),
                           s.lstdiscount.get()})
            if (l->ListIndex() != row)
                return false;
        return true;
    }

    static QStringList lastMessage()
    {
        // Only the newest message counts. With none shown the result is an empty list, which never
        // equals a one-message expectation.
        return msgbox::shown().empty() ? QStringList() : QStringList{msgbox::shown().back().text};
    }
};
TYPED_TEST_SUITE(Edit, Layouts);

// Worked totals at 0.07 tax: 6.00 + 10.00 = 16.00, plus 1.12 tax, gives 17.12. After "-" on Fries,
// 13.00 + 0.91 = 13.91. After Soda is deleted, 6.00 + 0.42 = 6.42.
TYPED_TEST(Edit, MinusPlusAndDeleteKeepLinesInPlaceAndTotalsRight)
{
    OrderScreen& s = this->screen();
    // The quantity box applies to the next press only: Fries rings at 2 and Soda, pressed
    // afterwards, at 1.
    s.txtqnt->setText("2");
    s.cmdsideorder(0)->press();
    s.cmdsideorder(1)->press();
    // Row columns as row() reads them: name, amount, quantity, tax rate, discount, slot.
    EXPECT_EQ(this->row(s, 0), (QStringList{"Fries", "6.00", "2", "0.07", "0.00", "30"}));
    EXPECT_EQ(this->row(s, 1), (QStringList{"Soda", "10.00", "1", "0.07", "0.00", "31"}));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "17.12");

    s.List1->setListIndex(0);
    // Command110 lowers the quantity by one and the amount by the unit price, 6.00 / 2 = 3.00,
    // with the line kept in row 0.
    s.Command110->press();
    EXPECT_EQ(this->rows(s.List1), (QStringList{"Fries", "Soda"}));
    EXPECT_EQ(this->row(s, 0), (QStringList{"Fries", "3.00", "1", "0.07", "0.00", "30"}));
    EXPECT_TRUE(this->selectedEverywhere(s, 0));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "13.91");

    s.Command111->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Fries", "6.00", "2", "0.07", "0.00", "30"}));
    EXPECT_TRUE(this->selectedEverywhere(s, 0));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "17.12");
    // The quantity keys must leave the shared rate mod::currenttaxrate as it was.
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);

    s.List1->setListIndex(1);
    // Deleting the last row moves the selection to the row above it.
    s.Command39->press();
    EXPECT_EQ(this->rows(s.List1), QStringList{"Fries"});
    EXPECT_EQ(s.lbltotamountleft->Caption(), "6.42");
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "6.00");
    EXPECT_TRUE(this->selectedEverywhere(s, 0)) << "the row above is selected";
    EXPECT_TRUE(msgbox::shown().empty());
}

// Fries at 3.00 plus 0.21 tax is the 3.21 that each refused press must leave untouched.
TYPED_TEST(Edit, RefusalsLeaveTheTicketAsItWas)
{
    OrderScreen& s = this->screen();
    s.cmdsideorder(0)->press();
    s.addticketline(0, "!default");   // a tender line: no quantity

    const QString qtOver1 = "Select item from the list with QT>1 to increase/decrease value";
    const QString withPrice = "Select item from the list with price to increase/decrease value";
    struct Case {
        int selected;
        CommandButton* button;
        QString message;
    };
    // "-" refuses with no selection, at quantity 1, and on the tender line that has no quantity.
    // "+" refuses with no selection and on the tender line. The last message shown is the one
    // checked.
    const Case cases[] = {
        {-1, s.Command39, "Select item from list to delete"},
        {-1, s.Command110, qtOver1},
        {0, s.Command110, qtOver1},   // quantity 1
        {1, s.Command110, qtOver1},
        {-1, s.Command111, withPrice},
        {1, s.Command111, withPrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Caption().toStdString() + " row " + std::to_string(c.selected));
        s.List1->setListIndex(c.selected);
        // Clearing first ties the checked message to this press alone.
        msgbox::clearShown();
        c.button->press();
        EXPECT_EQ(this->lastMessage(), QStringList{c.message});
        EXPECT_EQ(this->rows(s.List1), (QStringList{"Fries", "!default"}));
        EXPECT_EQ(this->rows(s.lstqt), (QStringList{"1", ""}));
        EXPECT_EQ(s.lbltotamountleft->Caption(), "3.21");
    }
}

TYPED_TEST(Edit, DeleteTakesAmountTaxAndDiscountOut)
{
    OrderScreen& s = this->screen();
    // A 3.33 line at 0.07: the total and the running tax lose what the
    // line put on, its tax rounded to cents as it was added.
    this->ring(s, "333", "A");
    this->ring(s, "1000", "B");
    s.txtdiscount->setText("10");
    this->ring(s, "2000", "C");
    s.txtdiscount->setText("0");
    // A rate of 0 makes the coupon a no-tax line, so deleting it must leave taxholder unchanged.
    mod::currenttaxrate = 0;
    this->ring(s, "-5.00", "Coupon");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "28.52");
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "31.33");
    EXPECT_EQ(s.txtdicountholder->Text(), "2.00");
    // Captured so each later delete can be checked against the tax before it.
    const double tax = s.taxholder;

    s.List1->setListIndex(3);   // the coupon at no tax
    s.Command39->press();
    EXPECT_EQ(s.lbltotamountleft->Caption(), "33.52");
    EXPECT_EQ(s.lbltotholder->Caption(), "33.52");
    EXPECT_DOUBLE_EQ(s.taxholder, tax);
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "31.33");
    EXPECT_TRUE(this->selectedEverywhere(s, 2));

    s.List1->setListIndex(2);   // the discounted line
    // Deleting C takes off its 18.00 and 1.26 and clears its 2.00 from the discount total: 33.52 -
    // 19.26 = 14.26.
    s.Command39->press();
    EXPECT_EQ(s.txtdicountholder->Text(), "0.00");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "14.26");

    s.List1->setListIndex(0);
    // Removing A takes off 3.33 and its cents-rounded 0.23: 14.26 - 3.56 = 10.70.
    s.Command39->press();
    EXPECT_DOUBLE_EQ(s.taxholder, textrules::roundCents(tax - 1.26 - 0.23));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "10.70");
    EXPECT_EQ(this->rows(s.List1), QStringList{"B"});
    EXPECT_TRUE(this->selectedEverywhere(s, 0)) << "deleting row 0 selects the new row 0";
}

// Deleting the only line resets all six lists, both totals and the tax. The customer name, the
// recorded part payment and the receipt text stay.
TYPED_TEST(Edit, DeletingTheLastLineEmptiesTheTicketButKeepsCustomerAndPartPayments)
{
    OrderScreen& s = this->screen();
    s.cmdsideorder(1)->press();
    s.txtcustname_left->setText("Pat");
    s.stufftowritetofile = "Cash:5.00~";
    s.txtreceipt->setText("Part paid 5.00");
    s.List1->setListIndex(0);
    s.Command39->press();
    for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get(), s.lstkeepQT.get(),
                       s.lsttaxholder.get(), s.lstdiscount.get()})
        EXPECT_EQ(l->ListCount(), 0);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "0.00");
    EXPECT_DOUBLE_EQ(s.taxholder, 0);
    EXPECT_EQ(s.txtcustname_left->Text(), "Pat");
    EXPECT_EQ(s.stufftowritetofile, "Cash:5.00~");
    EXPECT_EQ(s.txtreceipt->Text(), "Part paid 5.00");
}

// Each case starts from Clear/Start Over and rings Fries, Soda and Fries at quantity 2 each, so
// "-" gives 1 and "+" gives 3. lstkeepQT must still hold slot 31 for the middle row and 30 for the
// others, and the payment string must survive.
TYPED_TEST(Edit, QuantityKeysKeepPartPaymentsSlotAndRow)
{
    // Each row of a three-line ticket, one less and one more: the line stays
    // in its row, selected, with its slot.
    struct Case {
        int row;
        bool plus;
    };
    OrderScreen& s = this->screen();
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{0, true},
                         Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(std::to_string(c.row) + (c.plus ? " +" : " -"));
        s.Command3->press();
        for (int r = 0; r < 3; ++r) {
            s.txtqnt->setText("2");
            s.cmdsideorder(r == 1 ? 1 : 0)->press();
        }
        const QStringList names = this->rows(s.List1);
        s.stufftowritetofile = "Credit:1.00~";
        s.List1->setListIndex(c.row);
        (c.plus ? s.Command111 : s.Command110)->press();
        EXPECT_EQ(this->rows(s.List1), names);
        EXPECT_EQ(s.lstqt->List(c.row), c.plus ? "3" : "1");
        EXPECT_EQ(s.lstkeepQT->List(c.row), c.row == 1 ? "31" : "30");
        EXPECT_TRUE(this->selectedEverywhere(s, c.row));
        EXPECT_EQ(s.stufftowritetofile, "Credit:1.00~");
    }
}

// Tray: 10.00 / 3 = 3.333 rounds to 3.33 before multiplying, so four come to 13.32, not 13.33.
TYPED_TEST(Edit, PlusRoundsTheUnitPriceFirstAndADiscountKeepsItsPercent)
{
    OrderScreen& s = this->screen();
    // Three for 10.00 in all: one more is 4 x 3.33.
    s.txtqnt->setText("3");
    this->ring(s, "1000", "Tray");
    // Writing the amount as 10.00 stands for a line changed since it was rung. "+" then divides
    // that amount by the line's quantity of 3.
    s.List3->setList(0, "10.00");
    s.List1->setListIndex(0);
    s.Command111->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Tray", "13.32", "4", "0.07", "0.00", ""}));

    // 2 x 10.00 at 10 %: one more is 3 x 10.00 at 10 %, not 10 % taken twice.
    s.Command3->press();
    s.txtqnt->setText("2");
    s.txtdiscount->setText("10");
    this->ring(s, "1000", "Plate");
    s.txtdiscount->setText("0");
    EXPECT_EQ(this->row(s, 0), (QStringList{"Plate", "18.00", "2", "0.07", "2.00", ""}));
    s.List1->setListIndex(0);
    // Plate: 3 x 10.00 = 30.00, and 10 % takes 3.00 off, leaving 27.00. With tax, 27.00 x 1.07 =
    // 28.89.
    s.Command111->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Plate", "27.00", "3", "0.07", "3.00", ""}));
    EXPECT_EQ(s.txtdicountholder->Text(), "3.00");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "28.89");
    // Two presses of "-" take it to 1 x 10.00 at 10 %: 9.00 with 1.00 off.
    s.Command110->press();
    s.Command110->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Plate", "9.00", "1", "0.07", "1.00", ""}));
    EXPECT_EQ(s.txtdicountholder->Text(), "1.00");
    EXPECT_EQ(s.txtdiscount->Text(), "0") << "the percent does not reach the next line";
    this->ring(s, "100", "Next");
    EXPECT_EQ(s.lstdiscount->List(1), "0.00");
}

// With Delete Item disabled, both quantity keys are ignored: Fries stays at 2 and the total stays
// 6.00 + 0.42 = 6.42.
TYPED_TEST(Edit, NoQuantityChangeOnATicketThatCanNoLongerBeEdited)
{
    OrderScreen& s = this->screen();
    s.txtqnt->setText("2");
    s.cmdsideorder(0)->press();
    s.Command39->setEnabled(false);
    s.List1->setListIndex(0);
    s.Command111->press();
    s.Command110->press();
    EXPECT_EQ(this->rows(s.List1), QStringList{"Fries"});
    EXPECT_EQ(s.lstqt->List(0), "2");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "6.42");
}

// The ticket first gets lines, a payment, an order number, a customer and altered labels, buttons
// and frames, so Command3 can be checked against each of them.
TYPED_TEST(Edit, ClearStartOverReadiesTheScreenForANewOrder)
{
    OrderScreen& s = this->screen();
    s.Command104->press();   // "Service" in the name box
    for (const char* p : {"100", "200"}) {
        s.txtdiscount->setText("10");
        this->ring(s, p);
    }
    this->ring(s, "300", "Misc Item...");
    s.stufftowritetofile = "Cash:1.00~";
    s.lblordernumber->setCaption("12052026100000");
    s.txtcustphone_left->setText("5551234");
    s.lblactivecutomer->setCaption("Pat");
    s.lblactivecutomer->setVisible(true);
    s.cmdusemypoint->setVisible(true);
    s.Label4->setCaption("Change");
    s.Frame2->setEnabled(false);
    s.Command39->setEnabled(false);
    for (CommandButton* b : {s.Command6.get(), s.Command109.get(), s.Command14.get()})
        b->setVisible(true);
    s.txtreceipt->setVisible(true);
    s.txtreceipt->setText("receipt");
    s.txtprice->setText("12");

    s.Command3->press();
    for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get(), s.lstkeepQT.get(),
                       s.lsttaxholder.get(), s.lstdiscount.get()})
        EXPECT_EQ(l->ListCount(), 0);
    EXPECT_EQ(s.txtqnt->Text(), "0");
    EXPECT_EQ(s.txtdiscount->Text(), "0");
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
    EXPECT_EQ(s.lbltotbeforetax->Caption(), "0.00");
    EXPECT_EQ(s.txtdicountholder->Text(), "");
    EXPECT_DOUBLE_EQ(s.taxholder, 0);
    EXPECT_TRUE(s.stufftowritetofile.isEmpty());
    EXPECT_TRUE(s.lblordernumber->Caption().isEmpty());
    EXPECT_TRUE(s.txtcustphone_left->Text().isEmpty());
    EXPECT_FALSE(ctl::visible(s.lblactivecutomer));
    EXPECT_TRUE(s.lblactivecutomer->Caption().isEmpty());
    EXPECT_FALSE(ctl::visible(s.cmdusemypoint));
    EXPECT_EQ(s.cmdusemypoint->Caption(), "Use Point ");
    EXPECT_TRUE(s.Frame2->isEnabled());
    EXPECT_TRUE(s.Command39->isEnabled());
    for (CommandButton* b : {s.Command6.get(), s.Command109.get(), s.Command14.get()})
        EXPECT_FALSE(ctl::visible(b));
    EXPECT_FALSE(ctl::visible(s.txtreceipt));
    EXPECT_TRUE(s.txtreceipt->Text().isEmpty());
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_FALSE(s.btnadd->isEnabled());
    EXPECT_FALSE(s.cmdnotax->isEnabled());
    EXPECT_FALSE(s.cmdcash->isEnabled());

    // Unnamed lines count from 1 again.
    if (s.has("Command108"))
        s.Command108->press();
    // After the clear, the unnamed-line counter begins again, so this unnamed ring is "Misc 1"
    // even though unnamed lines were rung before.
    this->ring(s, "100");
    EXPECT_EQ(s.List1->List(0), "Misc 1");
}

} // namespace

namespace {

TEST(EntryRules, RequantityRingsTheGrossUnitPriceAtTheLinesPercent)
{
    // A line without its ring (or one written since) is rung from its
    // gross over its quantity.
    struct Case {
        const char *amount, *quantity, *discount;
        int step;
        const char *price, *percent, *newQuantity;
    };
    const Case cases[] = {
        {"10.00", "3", "0.00", +1, "3.33", "0", "4"},
        {"6", "2", "0.00", -1, "3.00", "0", "1"},
        {"18.00", "2", "2.00", +1, "10.00", "10", "3"},
        {"8.49", "3", "1.50", -1, "3.33", "15", "2"},   // 15 % of 9.99, cents rounded
        {"0.00", "2", "20.00", +1, "10.00", "100", "3"},
        {"5.00", "x", "0.00", +1, "5.00", "0", "1"},     // no quantity: no division by zero
        {"-2.3", "-2", "0.00", +1, "1.15", "0", "-1"},   // a line taken back
        {"-19.80", "-2", "-2.20", -1, "11.00", "10", "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Every case here must get a next quantity, since each step stays on its side of zero.
        const std::optional<QString> next = entryrules::steppedquantity(c.quantity, c.step);
        ASSERT_TRUE(next.has_value());
        const auto r = entryrules::requantity(c.amount, c.quantity, c.discount, std::nullopt, *next);
        EXPECT_EQ(r.price, c.price);
        EXPECT_EQ(r.discount, c.percent);
        EXPECT_EQ(r.quantity, c.newQuantity);
    }
}

// The ring is kept while it rebuilds the line. 12.95 at 15 % takes 1.94 off, leaving 11.01, and
// three of them give 38.85 less 5.83 = 33.02. A ring of 10.00 at 0 % with quantity 3 would make
// 30.00, not 10.00, so that line is recomputed as 3.33. The new quantity "9" passes through
// unchanged.
TEST(EntryRules, RequantityKeepsTheRingWhileItStillGivesTheLine)
{
    struct Case {
        const char *amount, *quantity, *discount;
        entryrules::LineRing ring;
        const char *price, *percent;
    };
    const Case cases[] = {
        // 12.95 at 15 %: the ring, not 11.01 / 1.94 rounded back.
        {"11.01", "1", "1.94", {"12.95", "15"}, "12.95", "15"},
        {"33.02", "3", "5.83", {"12.95", "15"}, "12.95", "15"},
        {"-22.02", "-2", "-3.88", {"12.95", "15"}, "12.95", "15"},
        // A 0.05 line at 12 %: its discount of 0.01 is 20 % of it.
        {"0.04", "1", "0.01", {"0.05", "12.5"}, "0.05", "12.5"},
        // Written since (three for 10.00): the ring no longer gives it.
        {"10.00", "3", "0.00", {"10.00", "0"}, "3.33", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const auto r = entryrules::requantity(c.amount, c.quantity, c.discount, c.ring, "9");
        EXPECT_EQ(r.price, c.price);
        EXPECT_EQ(r.discount, c.percent);
        EXPECT_EQ(r.quantity, "9");
    }
}

// A step that would reach 0 or cross to the other sign gives nullopt: 1 - 1, 0.5 - 1, -1 + 1 and
// -0.5 + 1. Negative lines grow with -1. The unreadable "x" steps up to 1 and refuses a step down.
TEST(EntryRules, AQuantityKeyNeverBringsALineToNothingNorAcrossIt)
{
    struct Case {
        const char* quantity;
        int step;
        std::optional<QString> next;
    };
    const Case cases[] = {
        {"2", -1, "1"},
        {"1", -1, std::nullopt},
        {"1", +1, "2"},
        {"0.5", -1, std::nullopt},
        {"1.5", -1, "0.5"},
        {"-1", +1, std::nullopt},
        {"-1", -1, "-2"},
        {"-3", +1, "-2"},
        {"-0.5", +1, std::nullopt},
        {"x", +1, "1"},
        {"x", -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entryrules::steppedquantity(c.quantity, c.step), c.next) << c.quantity << " " << c.step;
}

} // namespace
