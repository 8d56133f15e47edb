// After a sale on each of the four order screens: the big clear buttons,
// and a line rung on the paid screen without them, both begin the next
// ticket with nothing of the paid one left on screen.
#include "order/salerecord.h"
#include "support/orderfixture.h"

namespace {

template <class T>
class NextTicket : public EveryTender<T> {
protected:
    // A typed 1.00 line, Misc 1, paid in cash with nothing typed; the only
    // sale in the file.
    void paidsale(OrderScreen& s)
    {
        this->writeData("mytodaydata.txt", "\r\n");
        OrderTest::typePrice(s, "100");
        s.txtprice->typeKey(13);
        s.cmdcash->press();
        ASSERT_EQ(s.Label4->Caption(), "Change");
        ASSERT_EQ(this->saleLines().size(), 1);
        this->writeData("mytodaydata.txt", "\r\n");
    }

    // What the paid state shows over the screen and what it switches off.
    static void expectPaidStateLeft(OrderScreen& s, const char* how)
    {
        for (QWidget* w : {static_cast<QWidget*>(s.txtreceipt.get()), static_cast<QWidget*>(s.Text5.get()),
                           static_cast<QWidget*>(s.txtreporttop.get()), static_cast<QWidget*>(s.Command6.get()),
                           static_cast<QWidget*>(s.Command97.get()), static_cast<QWidget*>(s.Command99.get()),
                           static_cast<QWidget*>(s.Command7.get()), static_cast<QWidget*>(s.Command14.get()),
                           static_cast<QWidget*>(s.Command15.get()), static_cast<QWidget*>(s.Command10.get()),
                           static_cast<QWidget*>(s.Command109.get())})
            EXPECT_FALSE(ctl::visible(w)) << how << ": " << w->objectName().toStdString();
        for (QWidget* w : {static_cast<QWidget*>(s.Frame2.get()), static_cast<QWidget*>(s.Command39.get()),
                           static_cast<QWidget*>(s.Command98.get())})
            EXPECT_TRUE(ctl::enabled(w)) << how << ": " << w->objectName().toStdString();
        EXPECT_EQ(s.Label4->Caption(), "Total:") << how;
    }
};
TYPED_TEST_SUITE(NextTicket, Layouts);

TYPED_TEST(NextTicket, EachClearButtonStartsTheNextTicket)
{
    OrderScreen& s = this->screen();
    for (Ctl<CommandButton>* button : {&s.Command97, &s.Command6, &s.Command99}) {
        const char* name = button->name();
        this->paidsale(s);
        ASSERT_TRUE(ctl::visible(*button)) << name;
        s.Text8->setFocus();
        s.Timer8->setInterval(5000);
        this->click(*button);

        this->expectPaidStateLeft(s, name);
        EXPECT_EQ(s.List1->ListCount(), 0) << name;
        EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00") << name;
        EXPECT_TRUE(s.txtreceipt->Text().isEmpty()) << name;
        EXPECT_EQ(s.window()->focusWidget(), s.txtprice.get()) << name;
        EXPECT_EQ(s.Timer8->Interval(), 60000) << name;
        EXPECT_TRUE(s.Timer8->Enabled()) << name;
    }

    // Only the countdown restarts: an idle timer a dialog switched off
    // stays off.
    this->paidsale(s);
    s.Timer8->setEnabled(false);
    this->click(s.Command99);
    EXPECT_FALSE(s.Timer8->Enabled());
}

TYPED_TEST(NextTicket, ALineRungOnThePaidScreenBeginsTheNextTicketWhicheverWayItCame)
{
    this->settings([] {
        OrderTest::item(3, "Tea", "2.00", "0");
        OrderTest::item(57, "Tea", "2.00", "0");
    });
    struct Case {
        const char* how;
        std::function<void(OrderScreen&)> ring;
        const char* first;   // the new ticket's first element
        const char* total;
    };
    const Case cases[] = {
        // A shortcut label, or where the paid screen's strip keeps them out
        // of reach, a side-order button below the clear button.
        {"item button", [this](OrderScreen& s) {
             QWidget* label = s.lblmainmenu(3);
             this->click(label->isEnabledTo(s.window()) ? label : s.cmdsideorder(27));
         }, "Tea:2.00:1:", "2.00"},
        {"Enter", [](OrderScreen& s) {
             OrderTest::typePrice(s, "300");
             s.txtprice->typeKey(13);
         }, "Misc 1:3.00:1:", "3.21"},
        {"Add", [this](OrderScreen& s) {
             OrderTest::typePrice(s, "300");
             this->click(s.btnadd);
         }, "Misc 1:3.00:1:", "3.21"},
    };
    OrderScreen& s = this->screen();
    int k = 0;
    for (const Case& c : cases) {
        Clock::set(TenderTest::saleTime());
        this->paidsale(s);

        Clock::set(TenderTest::saleTime().addSecs(60));
        c.ring(s);
        ASSERT_EQ(s.List1->ListCount(), 1) << c.how;
        this->expectPaidStateLeft(s, c.how);
        EXPECT_TRUE(ctl::enabled(s.cmdcash)) << c.how;
        EXPECT_TRUE(ctl::enabled(s.cmdcredit)) << c.how;
        EXPECT_EQ(s.lbltotamountleft->Caption(), c.total) << c.how;

        // Paid, it is a sale of its own under a number of its own.
        this->click(s.cmdcash);
        ASSERT_EQ(this->saleLines().size(), 1) << c.how;
        const sales::salerecord r = sales::parsesalerecord(this->saleLines()[0]);
        EXPECT_TRUE(r.elements.value(0).text.startsWith(QString::fromLatin1(c.first)))
            << c.how << ": " << r.line().toStdString();
        EXPECT_TRUE(r.elements.value(1).itemname.startsWith(u"---")) << c.how;
        // Each case pays at 10:31:00; a second already given takes the next.
        EXPECT_EQ(r.receiptnumber(), QStringLiteral("1114201510310%1").arg(k++)) << c.how;
        EXPECT_EQ(r.payment.text, QStringLiteral("Cash:") + QString::fromLatin1(c.total)) << c.how;
        EXPECT_EQ(r.totalwithtax(), QString::fromLatin1(c.total)) << c.how;
        EXPECT_FALSE(s.txtreceipt->Text().contains("1.00")) << c.how;
        s.Command3->press();
    }
}

} // namespace
