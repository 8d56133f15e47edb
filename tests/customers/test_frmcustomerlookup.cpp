// Attaching a customer from the look-up to the order screen.
#include "customers/frmcustomerlookup.h"
#include "support/orderfixture.h"

namespace {

class Lookup : public OrderTest {
protected:

    frmcustomerlookup& ann()
    {
        frmcustomerlookup& l = form<frmcustomerlookup>();
        l.show(&screen());
        l.getform = &screen();
        l.txtcustphone_left->setText("5551234");
        l.txtcustname_left->setText("Ann");
        l.txtcustinfo_left->setText("VIP\r\nback door");
        l.txtcustpoint_left->setText("10");
        l.txtjoindate_left->setText("01/01/2015");
        l.txtpointperdollar_left->setText("1");
        l.txtcashvalue_left->setText("0.05");
        l.Text7->setText("100");
        l.Label24->setCaption("0.50");
        return l;
    }

    QStringList boxes()
    {
        mainform& s = screen();
        return {s.txtcustphone_left->Text(),   s.txtcustname_left->Text(),
                s.txtcustinfo_left->Text(),    s.txtcustpoint_left->Text(),
                s.txtjoindate_left->Text(),    s.txtpointperdollar_left->Text(),
                s.txtcashvalue_left->Text(),   s.txtcustomertotpurchase->Text(),
                s.lblcashearn->Caption()};
    }
};

TEST_F(Lookup, AddToOrderAttachesTheWholeCustomer)
{
    frmcustomerlookup& l = ann();
    l.Command1->press();
    mainform& s = screen();
    EXPECT_EQ(boxes(), QStringList({"5551234", "Ann", "VIP\r\nback door", "10", "01/01/2015", "1",
                                    "0.05", "100", "0.50"}));
    EXPECT_TRUE(ctl::visible(s.lblcashearn));
    EXPECT_TRUE(ctl::visible(s.cmdusemypoint));
    EXPECT_TRUE(ctl::visible(s.lblactivecutomer));
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann");
    EXPECT_FALSE(l.isLoaded());
}

TEST_F(Lookup, NameOnlyLeavesInfoPurchasesAndPointsValue)
{
    mainform& s = screen();
    s.txtcustinfo_left->setText("earlier");
    s.txtcustomertotpurchase->setText("7");
    s.lblcashearn->setCaption("1.00");
    ann().Command5->press();
    EXPECT_EQ(boxes(), QStringList({"5551234", "Ann", "earlier", "10", "01/01/2015", "1", "0.05",
                                    "7", "1.00"}));
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann");
    EXPECT_FALSE(ctl::visible(s.cmdusemypoint));
}

TEST_F(Lookup, NeedsPhoneAndName)
{
    for (int button : {1, 5}) {
        for (const char* blank : {"phone", "name"}) {
            frmcustomerlookup& l = ann();
            (QString(blank) == "phone" ? l.txtcustphone_left : l.txtcustname_left)->setText("");
            (button == 1 ? l.Command1 : l.Command5)->press();
            EXPECT_EQ(screen().txtcustphone_left->Text(), "") << button << blank;
            EXPECT_TRUE(l.isLoaded());
        }
    }
}

} // namespace
