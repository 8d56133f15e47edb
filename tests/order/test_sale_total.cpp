// The ticket's total with tax that a sale records, prints and takes its
// gratuity, extra taxes and points from, however the lines were rung and
// whatever part payments came before: the record's cash and card parts
// always add up to it.
#include "order/salerecord.h"
#include "support/orderfixture.h"
#include "platform/clock.h"
#include "platform/textrules.h"

#include <functional>

namespace {

using namespace ringsteps;

Step select(int row)
{
    return [row](OrderScreen& s) { s.List1->setListIndex(row); };
}

// Main tax 0.08; Fries (slot 35) at 4.50 untaxed on cmdsideorder(5); the
// "Add2" slot 279 untaxed.
template <class T>
class SaleTotal : public EveryTender<T> {
protected:
    void SetUp() override
    {
        EveryTender<T>::SetUp();
        this->settings([] {
            mod::taxsettings[mod::tax::main] = "0.08";
            mod::menuitemtax[279] = "0";
        });
    }

};
TYPED_TEST_SUITE(SaleTotal, Layouts);

TYPED_TEST(SaleTotal, RecordedTotalIsTheWholeTicketWhateverRangItAndWhateverWasPaid)
{
    const auto points = [](OrderScreen& s) {
        s.lblcashearn->setCaption("1.00");
        s.cmdusemypoint->setVisible(true);
        s.cmdusemypoint->press();
    };
    const auto percent = [](OrderScreen& s) { s.txtdiscount->setText("10"); };

    struct Case {
        const char* name;
        QList<Step> steps;   // Cash with nothing typed follows
        const char* total;
        const char* parts;               // the part payments at the start of field 2
        const char* payment;             // the final payment
    };
    const Case cases[] = {
        {"Enter", {enter("500")}, "5.40", "", "Cash:5.40"},
        {"Add", {press("btnadd", "500")}, "5.40", "", "Cash:5.40"},
        {"Add beside the keypad", {press("btnadd2", "500")}, "5.40", "", "Cash:5.40"},
        {"Add/ NoTax", {press("cmdnotax", "500")}, "5.00", "", "Cash:5.00"},
        {"item button and Enter", {press("cmdsideorder(5)"), enter("500")}, "9.90", "",
         "Cash:9.90"},
        {"Add2 at an untaxed slot's rate", {press("Command106", "1000")}, "10.00", "",
         "Cash:10.00"},
        {"Tip", {press("Command107"), enter("200")}, "2.16", "", "Cash:2.16"},
        {"line discount", {percent, enter("1000")}, "9.72", "", "Cash:9.72"},
        {"points line", {enter("500"), points}, "4.40", "", "Cash:4.40"},
        {"Delete Item", {enter("500"), enter("100"), select(0), press("Command39")}, "1.08", "",
         "Cash:1.08"},
        {"+", {enter("500"), select(0), press("Command111")}, "10.80", "", "Cash:10.80"},
        {"-", {enter("500"), select(0), press("Command111"), select(0), press("Command110")},
         "5.40", "", "Cash:5.40"},
        {"Enter, part in cash, Add",
         {enter("500"), press("cmdcash", "200"), press("btnadd", "100")}, "6.48",
         "Cash:2.00~", "Cash:4.48"},
        {"Enter, parts by card and in cash, Enter",
         {enter("1000"), press("cmdcredit", "300"), press("cmdcash", "200"), enter("100")},
         "11.88", "Credit:3.00~Cash:2.00~", "Cash:6.88"},
        {"part payment, then a line deleted",
         {enter("500"), enter("100"), press("cmdcash", "200"), select(1), press("Command39")},
         "5.40", "Cash:2.00~", "Cash:3.40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderScreen& s = this->screen();
        s.Command3->press();
        this->writeData("mytodaydata.txt", "\r\n");
        for (const auto& step : c.steps)
            step(s);
        s.cmdcash->press();

        const QString total = QString::fromLatin1(c.total);
        ASSERT_EQ(this->saleLines().size(), 1);
        const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
        EXPECT_EQ(r.totalwithtax().toString(), total);
        EXPECT_TRUE(r.ticketelements().startsWith(QString::fromLatin1(c.parts)))
            << r.ticketelements().toString().toStdString();
        EXPECT_EQ(r.payment.text.toString(), QString::fromLatin1(c.payment));
        EXPECT_EQ(textrules::format00(r.cashpaid() + r.cardpaid()), total);
        EXPECT_TRUE(s.txtreceipt->Text().split(u'\n').contains(pad("Total:", total)))
            << s.txtreceipt->Text().toStdString();
    }
}

// The gratuity is reckoned on the whole ticket, also when it was rung with
// Enter and partly paid; the extra tax on the taxed line.
TYPED_TEST(SaleTotal, GratuityAndExtraTaxFollowTheWholeTicket)
{
    this->settings([] {
        mod::taxsettings[mod::tax::main] = "0.08";
        mod::taxsettings[mod::tax::extraname(0)] = "City";
        mod::taxsettings[mod::tax::extrarate(0)] = "0.1";
        mod::optiontexts[mod::text::gratuity] = "10";   // gratuity percent
        mod::optiontexts[mod::text::gratuityover] = "0";    // from any total up
    });
    OrderScreen& s = this->screen();
    enter("500")(s);
    press("cmdcash", "200")(s);
    s.cmdcash->press();

    const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
    EXPECT_EQ(r.totalwithtax().toString(), "5.94") << "the gratuity charged";
    EXPECT_TRUE(r.ticketelements().startsWith(u"Cash:2.00~"));
    EXPECT_EQ(r.payment.text.toString(), "Cash:3.94");
    EXPECT_TRUE(r.ticketelements().contains(u"10% Gratuity:0.54:"))
        << r.ticketelements().toString().toStdString();
    EXPECT_EQ(textrules::format00(textrules::leadingNumber(r.extrataxamount(1).toString())), "0.50")
        << "a tenth of the 5.00 taxed line";
}

} // namespace
