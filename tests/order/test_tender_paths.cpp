// The tender's other paths on the normal screen: the gratuity, the
// attached customer and her points, and dialogs that press a tender button
// the ticket no longer allows or that chain into each other.
#include "adjust/frmtipgiven2.h"
#include "customers/frmcustomerlookup.h"
#include "support/orderfixture.h"
#include "tables/frmcarryorout.h"

namespace {

using TenderPaths = TenderTest;

TEST_F(TenderPaths, GratuityIsChargedAboveTheThreshold)
{
    settings([] {
        mod::optiontexts[mod::text::gratuity] = "18";
        mod::optiontexts[mod::text::gratuityover] = "100";
    });
    mainform& s = screen();
    ticket(s, {{"Platter", "120.00", "1", ""}}, "120.00");
    s.cmdcash->press();
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    EXPECT_TRUE(r.ticketelements().endsWith(
        u"#---------------------------:0:::0.00:0.00::141.60:#!default:0:::0.00:0.00::141.6:"
        u"#18% Gratuity:21.6:::0.00:0.00::163.2:#---------------------------:0:::0.00:0.00::141.60:"
        u"#Cash:141.60"))
        << r.ticketelements().toString().toStdString();
    EXPECT_EQ(r.totalwithtax(), u"141.60") << "charged";

    // The threshold is read again at every press; the percent at load.
    const struct { const char* percent; const char* threshold; const char* total; bool gratuity; } cases[] = {
        {"18", "100", "100.00", false},   // equal to the threshold: none
        {"18", "100", "100.01", true},
        {"0", "100", "120.00", false},
        {"", "100", "120.00", false},
        {"18", "", "0.50", true},         // no threshold: any positive total
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.percent) + " " + c.threshold + " " + c.total);
        s.Command3->press();
        mod::gratuitypercent = c.percent;
        mod::optiontexts[mod::text::gratuityover] = c.threshold;
        ticket(s, {{"Platter", c.total, "1", ""}}, c.total);
        s.cmdcash->press();
        const QString elements = lastElements();
        EXPECT_EQ(elements.contains("% Gratuity:"), c.gratuity) << elements.toStdString();
        EXPECT_EQ(elements.count(QString(27, u'-')), c.gratuity ? 2 : 1) << "the info lines otherwise";
    }
}

TEST_F(TenderPaths, CustomerBlockAndPointsSpentOnce)
{
    const QByteArray ann = "5551234#Ann#100#10#VIP#01/01/2015#1#0.05";
    const QByteArray bob = "111#Bob#5#1#x#1/1/2015#1#0";
    writeData("customers.txt", ann + "\r\n" + bob + "\r\n");
    mainform& s = screen();
    ticket(s, {{"Soup", "4.50", "1", ""}}, "4.50");

    // Nothing to spend yet: no customer, so no points.
    s.cmdusemypoint->press();
    EXPECT_EQ(s.List1->ListCount(), 1);

    frmcustomerlookup& look = form<frmcustomerlookup>();
    look.show(&s);
    look.getform = &s;
    const QStringList f = QString::fromLatin1(ann).split(u'#');
    for (auto [box, value] : {std::pair{look.txtcustphone_left.get(), f[0]},
                              {look.txtcustname_left.get(), f[1]}, {look.Text7.get(), f[2]},
                              {look.txtcustpoint_left.get(), f[3]},
                              {look.txtjoindate_left.get(), f[5]},
                              {look.txtpointperdollar_left.get(), f[6]},
                              {look.txtcashvalue_left.get(), f[7]}})
        box->setText(value);
    look.txtcustinfo_left->setText(f[4]);
    look.Label24->setCaption("0.50");
    look.Command1->press();
    ASSERT_EQ(s.lblcashearn->Caption(), "0.50");

    s.cmdusemypoint->press();
    s.cmdusemypoint->press();
    ASSERT_EQ(s.List1->ListCount(), 2) << "the points are spent once";
    EXPECT_EQ(row(s, 1), (QStringList{"Customer Point", "-0.50", "1", "0", "0.00", ""}));
    EXPECT_EQ(s.txtcustpoint_left->Text(), "0");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "4.00");

    s.cmdcash->press();
    QStringList names;
    const sales::salerecord record = sales::parsesalerecord(saleLines().value(0));
    for (const sales::ticketelement& e : record.elements)
        names << e.shownname();
    const QString rule(27, u'-');
    EXPECT_EQ(names, QStringList({"Soup", "Customer Point", rule, "!default", rule, "Customer info",
                                  "5551234", "Ann", "VIP", "Points: 0", rule}));
    EXPECT_EQ(lines("customers.txt"),
              QStringList({"5551234#Ann#100#0#VIP#01/01/2015#1#0.05", QString::fromLatin1(bob)}));

    // The customer leaves with the sale.
    for (TextBox* b : {s.txtcustphone_left.get(), s.txtcustname_left.get(), s.txtcustinfo_left.get(),
                       s.txtcustpoint_left.get(), s.txtcustomertotpurchase.get()})
        EXPECT_TRUE(b->Text().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(ctl::visible(s.cmdusemypoint));
    EXPECT_EQ(s.cmdusemypoint->Caption(), "Use Point ") << "ready for the next customer";
}

TEST_F(TenderPaths, CustomerInfoIsEscapedIntoOneTicketLine)
{
    mainform& s = screen();
    ticket(s, {{"Soup", "4.50", "1", ""}}, "4.50");
    s.txtcustphone_left->setText("5551234");
    s.txtcustname_left->setText("Ann");
    s.txtcustinfo_left->setText("Door 2, #3: ring\r\nback");
    s.cmdcash->press();
    EXPECT_TRUE(lastElements().contains("#Door 2. !*!3| ring+NL+back:0:")) << lastElements().toStdString();
}

// A sale adds the customer's points and purchases; the customer's own info
// stays as the file holds it, whatever it holds: the escaping belongs to
// the record's and the receipt's customer block.
TEST_F(TenderPaths, ASaleLeavesTheCustomersInfoAsItIs)
{
    const char* infos[] = {"Hill, 2", "Gate !*!4: back+NL+ring twice", "a|b+!+c", "Hill. 2", ""};
    for (const char* info : infos) {
        SCOPED_TRACE(info);
        writeData("customers.txt", QByteArray("5551234#Ann#100#10#") + info + "#01/01/2015#1#0.05\r\n");
        writeData("mytodaydata.txt", "\r\n");
        mainform& s = screen();
        s.Command119->press();
        frmcustomerlookup& l = form<frmcustomerlookup>();
        l.txtcustphone_left->setText("5551234");
        l.Command3->press();
        l.Command1->press();
        ASSERT_EQ(s.txtcustname_left->Text(), "Ann");
        s.cmdsideorder(5)->press();   // Fries 4.50
        s.cmdcash->press();
        EXPECT_EQ(readData("customers.txt"),
                  QByteArray("5551234#Ann#104.5#14.50#") + info + "#01/01/2015#1#0.05\r\n");
        if (QByteArray(info).startsWith("Hill")) {
            EXPECT_TRUE(lastElements().contains("#Hill. 2:0:")) << lastElements().toStdString();
            EXPECT_TRUE(s.txtreceipt->Text().split(u'\n').contains("Hill. 2"))
                << s.txtreceipt->Text().toStdString();
        }
        s.Command3->press();
    }
}

TEST_F(TenderPaths, DialogsChainAndADisabledButtonDoesNothing)
{
    settings([] { mod::optionflags[mod::flag::noordertype] = "0"; });
    mainform& s = screen();
    s.Check5->setChecked(true);
    ticket(s,
             {{"Pasta", "20.00", "1", "", "0.07"},
              {"  !Ann", "0.00", "", "", "0"},
              {"  Ann[tip]", "0.00", "", "", "0"}},
             "21.40");

    // The tip dialog presses Credit, which asks for the order type and
    // stops; the tip dialog then closes behind the chooser.
    s.cmdcredit->press();
    form<frmtipgiven2>().cmdkeyletter_loan->press();
    EXPECT_FALSE(form<frmtipgiven2>().isLoaded());
    frmcarryorout& chooser = form<frmcarryorout>();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.Label1->Caption(), "Credit");
    EXPECT_TRUE(mod::tipsettled);

    // Paid meanwhile by Enter in the amount box: the chooser's press finds
    // the tender buttons disabled and only closes.
    s.txtamounttend->typeText("2140");
    s.txtamounttend->typeKey(13);
    ASSERT_EQ(s.Label4->Caption(), "Change");
    EXPECT_FALSE(mod::tipsettled) << "the settled tip belonged to the sale just recorded";
    const int before = pulses();
    chooser.Command2->press();
    EXPECT_FALSE(chooser.isLoaded());
    EXPECT_EQ(saleLines().size(), 1);
    EXPECT_EQ(pulses(), before);
    EXPECT_EQ(s.Label33->Caption(), "0") << "only the tender counts tickets";
}

} // namespace
