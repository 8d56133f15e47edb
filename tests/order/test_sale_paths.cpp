// Completing a sale on the normal order screen: the customer's points and
// purchases, a sale file that cannot be written, the guarded void, the
// change shown without a sale, payments that take nothing, and what the
// receipt body shows of a fuller ticket.
#include "app/alertbigbox.h"
#include "customers/customerfile.h"
#include "customers/frmcustomerlookup.h"
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "support/orderfixture.h"
#include "platform/clock.h"
#include "platform/textfile.h"
#include "staff/frmlogin.h"

#include <QDir>

namespace {

const QDateTime saleTime(QDate(2015, 11, 14), QTime(10, 30, 0));

class SalePaths : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        Clock::set(saleTime);
        printerCapture->setWidth(4000);
        writeSettings([](QStringList& tax) {
            OrderTest::item(12, "Soup", "4.50", "0.08");
            OrderTest::item(30, "Plate", "12.00", "0");
            OrderTest::item(31, "Cake", "12.34", "0");
            OrderTest::item(32, "Pie", "10.00", "0");
            for (int k = 3; k <= 8; ++k)
                tax[k].clear();
            mod::optiontexts[mod::text::password] = "123";
            mod::optionflags[mod::flag::voidpassword] = "0";
        });
    }

    QStringList saleLines() const
    {
        QStringList out;
        for (const QString& l :
             QString::fromLatin1(readData("mytodaydata.txt")).split(QStringLiteral("\r\n")))
            if (!l.isEmpty())
                out << l;
        return out;
    }

    static void pay(OrderScreen& s, const QString& digits)
    {
        s.txtamounttend->typeText(digits);
        s.txtamounttend->typeKey(13);
    }

    // A customer attached through the look-up, by "Add to Order" or by
    // "Add only Name/# to Receipt".
    void attach(OrderScreen& s, const QStringList& f, bool nameonly)
    {
        frmcustomerlookup& l = form<frmcustomerlookup>();
        l.show(&s);
        l.getform = &s;
        l.txtcustphone_left->setText(f[0]);
        l.txtcustname_left->setText(f[1]);
        l.Text7->setText(f[2]);
        l.txtcustpoint_left->setText(f[3]);
        l.txtcustinfo_left->setText(f[4]);
        l.txtjoindate_left->setText(f[5]);
        l.txtpointperdollar_left->setText(f[6]);
        l.txtcashvalue_left->setText(f[7]);
        (nameonly ? l.Command5 : l.Command1)->press();
    }
};

const QByteArray bobLine = "111#Bob#5#1#x#1/1/2015#1#0";
const QByteArray annLine = "5551234#Ann#100#10#VIP#01/01/2015#1#0.05";

TEST_F(SalePaths, CustomerEarnsPointsAndPurchasesInHerOwnLine)
{
    writeData("customers.txt", bobLine + "\r\n" + annLine + "\r\n222#Cy#0#0#y#2/2/2015#0#0\r\n");
    OrderScreen& s = screen();
    attach(s, QString::fromLatin1(annLine).split(u'#'), false);
    s.cmdsideorder(1)->press();
    pay(s, "1234");

    EXPECT_EQ(readData("customers.txt"),
              bobLine + "\r\n5551234#Ann#112.34#22.34#VIP#01/01/2015#1#0.05\r\n"
                        "222#Cy#0#0#y#2/2/2015#0#0\r\n");
    EXPECT_EQ(s.txtcustpoint_left->Text(), "22.34");
    EXPECT_EQ(s.txtcustomertotpurchase->Text(), "112.34");
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Updated");
    // The record keeps the points from before the sale; the receipt the new.
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(r.customerphone(), u"5551234");
    EXPECT_EQ(r.customername(), u"Ann");
    EXPECT_EQ(r.customerpoints(), u"10");
    const QStringList body = s.txtreceipt->Text().split(u'\n');
    EXPECT_TRUE(body.contains(pad("New Points:", "22.34")));
    EXPECT_TRUE(body.contains(pad("Value:", "1.12")));

    // The purchase total leaves with the other boxes; Bob, attached by name
    // only, is on the receipt with his points but not written to the file.
    s.Command3->press();
    EXPECT_TRUE(s.txtcustomertotpurchase->Text().isEmpty());
    const QByteArray before = readData("customers.txt");
    attach(s, {"111", "Bob", "", "1", "", "1/1/2015", "1", "0"}, true);
    s.cmdsideorder(1)->press();
    pay(s, "1234");
    EXPECT_EQ(readData("customers.txt"), before);
    EXPECT_TRUE(s.txtreceipt->Text().split(u'\n').contains(pad("New Points:", "13.34")));
}

TEST_F(SalePaths, PointsTheCustomerFileCouldNotKeepAreToldAndNotPrinted)
{
    writeData("customers.txt", annLine + "\r\n");
    OrderScreen& s = screen();
    attach(s, QString::fromLatin1(annLine).split(u'#'), false);
    s.cmdsideorder(1)->press();
    textfile::failNextWrite();   // the customer's line, written before the record
    qsizetype salesWhenTold = -1;
    msgbox::atNextShow([&] { salesWhenTold = saleLines().size(); });
    pay(s, "1234");

    EXPECT_EQ(messages(), QStringList{customerfile::notupdatedmessage("Ann")});
    EXPECT_EQ(salesWhenTold, 1) << "told once the sale is on disk: a register stopped meanwhile "
                                   "loses no sale";
    EXPECT_EQ(readData("customers.txt"), annLine + "\r\n");
    EXPECT_EQ(saleLines().size(), 1) << "the sale itself is recorded";
    EXPECT_EQ(s.Label4->Caption(), "Change");
    const QStringList body = s.txtreceipt->Text().split(u'\n');
    EXPECT_TRUE(body.contains(pad("New Points:", "10.00"))) << s.txtreceipt->Text().toStdString();
    EXPECT_EQ(s.txtcustpoint_left->Text(), "10");
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isVisible()
                 && form<alertbigbox>().Label1->Caption() == "Updated");
}

TEST_F(SalePaths, SaleThatCannotBeWrittenIsKeptAndWrittenFirstNextTime)
{
    OrderScreen& s = screen();
    s.cmdsideorder(0)->press();
    textfile::failNextWrite();
    pay(s, "1200");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("data/mytodaydata.txt could not be written") &&
                messages()[0].contains("kept in data/keptrecords.txt"))
        << messages()[0].toStdString();
    EXPECT_TRUE(saleLines().isEmpty());
    EXPECT_EQ(s.Label4->Caption(), "Change");
    // Kept on disk at once: a crash now does not lose it.
    const QStringList kept = textfile::readLines(dataFile("keptrecords.txt"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].contains(",11142015103000,Plate:12.00:")) << kept[0].toStdString();

    // The kept line survives the clear and goes first with the next sale.
    s.Command3->press();
    Clock::set(saleTime.addSecs(60));
    click(s.lblmainmenu(12));
    pay(s, "500");
    const QStringList lines = saleLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("11/14/2015,11142015103000,Plate:12.00:")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("11/14/2015,11142015103100,Soup:4.50:")) << lines[1].toStdString();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(sales::keptsalerecordcount(), 0);
    EXPECT_FALSE(dataExists("keptrecords.txt"));
}

// The register stops (a crash, a power cut) while a sale is kept: the next
// start writes it, once. Where data/keptrecords.txt cannot take it either,
// the cashier is told at once that the sale is not kept.
TEST_F(SalePaths, AKeptSaleSurvivesACrash)
{
    OrderScreen& s = screen();
    s.cmdsideorder(0)->press();
    textfile::failNextWrite();
    pay(s, "1500");
    EXPECT_EQ(s.Label4->Caption(), "Change");
    // Killed: nothing of this run's memory is left.
    sales::clearkeptsalerecords();
    sales::recoverrecords();
    sales::recoverrecords();
    const QStringList lines = saleLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(",11142015103000,Plate:12.00:")) << lines[0].toStdString();
    EXPECT_FALSE(dataExists("keptrecords.txt"));

    s.Command3->press();
    ASSERT_TRUE(QDir().mkpath(dataFile("keptrecords.txt")));
    Clock::set(saleTime.addSecs(60));
    s.cmdsideorder(0)->press();
    textfile::failNextWrite();
    pay(s, "1200");
    EXPECT_TRUE(messages().last().contains("NOT kept")) << messages().last().toStdString();
    EXPECT_EQ(sales::keptsalerecordcount(), 1);
}

TEST_F(SalePaths, GuardedVoidWaitsForTheAdminPassword)
{
    OrderScreen& s = screen();
    mod::optionflags[mod::flag::voidpassword] = "1";
    s.cmdsideorder(0)->press();
    s.lblordertype->setCaption("Dine-in");
    s.Command98->press();

    frmLogin& login = form<frmLogin>();
    ASSERT_TRUE(login.isLoaded());
    EXPECT_EQ(login.lbltrueorfalse->Caption(), "void");
    EXPECT_EQ(login.getform, &s);
    EXPECT_EQ(s.Label42->Caption(), "0");
    EXPECT_EQ(s.List1->ListCount(), 1);

    login.Text3->typeText("123");
    login.Text3->typeKey(13);
    EXPECT_EQ(s.Label42->Caption(), "1");
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_EQ(s.lblordertype->Caption(), "Dine-in") << "the guarded void keeps the order type";
    EXPECT_TRUE(rawCapture->jobs().isEmpty());
}

TEST_F(SalePaths, ChangeShownByKey139IsNoSale)
{
    OrderScreen& s = screen();
    s.cmdsideorder(2)->press();   // Pie, 10.00

    // The amounts are compared as numbers: 9.00 is less than 10.00.
    s.txtamounttend->typeText("900");
    s.txtamounttend->typeKey(139);
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "10.00");

    s.txtamounttend->setText(QString());
    s.txtamounttend->typeText("1200");
    s.txtamounttend->typeKey(139);
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "2.00");
    EXPECT_EQ(s.txtamounttend->Text(), "1200");
    EXPECT_TRUE(saleLines().isEmpty());

    // Enter then pays what was due, not the change on show.
    s.txtamounttend->typeKey(13);
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(r.payment.text, u"Cash:10.00");
    EXPECT_EQ(r.changedue(), u"2.00");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "2.00");
}

TEST_F(SalePaths, PaymentsThatTakeNothingRecordNothing)
{
    OrderScreen& s = screen();
    // Nothing rung.
    pay(s, "500");
    EXPECT_TRUE(saleLines().isEmpty());
    EXPECT_EQ(s.Label4->Caption(), "Total:");

    // Nothing, or less than nothing, tendered on a ticket due 12.00.
    s.cmdsideorder(0)->press();
    for (const char* typed : {"", "-500"}) {
        SCOPED_TRACE(typed);
        pay(s, QString::fromLatin1(typed));
        EXPECT_EQ(s.lbltotamountleft->Caption(), "12.00");
        EXPECT_TRUE(s.stufftowritetofile.isEmpty());
        EXPECT_TRUE(s.txtreceipt->Text().isEmpty());
    }
    EXPECT_TRUE(saleLines().isEmpty());
}

TEST_F(SalePaths, PaidTicketIsNotPaidTwiceAndTheNextLineStartsAfresh)
{
    OrderScreen& s = screen();
    click(s.lblmainmenu(12));
    pay(s, "500");
    ASSERT_EQ(s.lbltotamountleft->Caption(), "0.14");
    pay(s, "");
    pay(s, "500");
    EXPECT_EQ(saleLines().size(), 1);

    // A line rung on the paid screen without a clear: the change, tax and
    // record text of the last sale are not carried into this ticket.
    s.cmdsideorder(2)->press();   // Pie, 10.00, no tax
    EXPECT_EQ(s.lbltotamountleft->Caption(), "10.00");
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    pay(s, "1000");
    const QStringList lines = saleLines();
    ASSERT_EQ(lines.size(), 2);
    const sales::salerecord r = sales::parsesalerecord(lines[1]);
    EXPECT_TRUE(r.partpayments.isEmpty());
    EXPECT_TRUE(r.ticketelements().startsWith(u"Pie:10.00:")) << lines[1].toStdString();
    EXPECT_EQ(r.totalwithtax(), u"10.00");
    EXPECT_EQ(r.taxtotal(), u"0");
    EXPECT_EQ(r.changedue(), u"0.00");
    EXPECT_FALSE(s.txtreceipt->Text().contains(QStringLiteral("Soup")));
}

TEST_F(SalePaths, ReceiptBodyOfAFullerTicket)
{
    writeSettings([](QStringList& tax) {
        OrderTest::item(32, "Pie", "10.00", "0");
        tax[3] = "City,Tax";
        tax[4] = "0.01";
        for (int k = 5; k <= 8; ++k)
            tax[k].clear();
        for (int m = 4; m < 12; ++m)
            mod::businessinfo[m] = m == 4 ? "Thanks" : m == 6 ? "Come again" : "";
    });
    OrderScreen& s = screen();
    s.Check3->setChecked(true);
    s.txtqnt->setText("3");
    s.txtdiscount->setText("10");
    s.cmdsideorder(2)->press();   // 3 x 10.00 less 10%
    s.addticketline(0, "!default");
    ASSERT_EQ(s.lbltotamountleft->Caption(), "27.00");
    pay(s, "3000");

    EXPECT_EQ(s.txtreceipt->Text().split(u'\n'),
              (QStringList{"", "Pie", pad("    9 [X] 3", "27.00"), "", pad("Cash", "30.00"), "",
                           pad("Discount:", "3.00"), pad("City.Tax", "0.00"), pad("Tot Tax:", "0.00"),
                           pad("Total:", "27.00"), pad("Change:", "3.00"), "", "Thanks",
                           "Come again"}));
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(r.elements.size(), 2);
    // The record keeps the hidden row; standing where no cashier row stands
    // (after the tender's rule), it is no user's.
    EXPECT_EQ(r.elements.value(1).shownname(), u"!default") << "the record keeps the hidden row";
    EXPECT_FALSE(r.elements.value(1).isuser());
    EXPECT_EQ(r.extrataxname(1), u"City.Tax");
    EXPECT_EQ(r.extrataxamount(1), u"0") << "an untaxed item carries no extra tax";
    EXPECT_EQ(mod::taxsettings[mod::tax::extraname(0)], "City,Tax") << "the settings keep their text";
}

} // namespace
