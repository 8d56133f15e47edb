// After a sale on each of the four order screens: the big clear buttons
// begin the next ticket with nothing of the paid one left on screen.
#include "order/salerecord.h"
#include "orderfixture.h"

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

} // namespace
