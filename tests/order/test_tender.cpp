// Cash and Credit on each of the four order screens: the completed sale
// with its closing lines, stock count-down and save; the two dialogs that
// press the tender again; part payments and what the amount tendered,
// the quick amounts and "Online Paid" make of a payment.
#include "adjust/discoutnfrm.h"
#include "adjust/frmtipgiven2.h"
#include "app/alertbigbox.h"
#include "platform/textrules.h"
#include "reports/aggregate.h"
#include "reports/dailyreport.h"
#include "reports/frmeditsales.h"
#include "reports/onedayreport.h"
#include "settings/extraitems.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/frmemploeselctor.h"
#include "staff/frmlogin.h"
#include "support/orderfixture.h"
#include "tables/frmaddopenbig.h"
#include "tables/frmcarryorout.h"

namespace {

template <class T>
class Tender : public EveryTender<T> {
protected:
    // The stock of a slot as the settings file holds it.
    QString fileStock(int slot) const
    {
        const QStringList l =
            QString::fromLatin1(this->readData("allsetting2.txt")).split(QStringLiteral("\r\n"));
        return extraitems::parseItemLine(l.value(7 + slot)).field[extraitems::fStock];
    }

    static bool saved()
    {
        return formExists<alertbigbox>() && form<alertbigbox>().isLoaded()
            && form<alertbigbox>().Label1->Caption() == "Saved";
    }
};
TYPED_TEST_SUITE(Tender, Layouts);

TYPED_TEST(Tender, CashWithNothingTypedCompletesTheSale)
{
    OrderScreen& s = this->screen();
    this->fries(s);
    s.cmdcash->press();

    EXPECT_EQ(this->saleLines(),
              QStringList{"11/14/2015,11142015103000,Fries:9.00:2:8:0:0.00:35:9:"
                          "#---------------------------:0:::0.00:0.00::9.00:"
                          "#!default:0:::0.00:0.00::9:#Cash:9.00,9.00,0,0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,"});
    EXPECT_EQ(s.txtsideorderQT(5)->Text(), "8");
    EXPECT_EQ(mod::menuitemstock[35], "8");
    EXPECT_EQ(this->fileStock(35), "8");
    EXPECT_TRUE(this->saved());

    // The drawer opens when the tender starts and again at its end (no
    // automatic receipt); nothing is printed.
    ASSERT_EQ(this->pulses(), 2);
    for (const auto& job : this->rawCapture->jobs()) {
        EXPECT_EQ(job.jobName, "OPENCASH");
        EXPECT_EQ(job.bytes, QByteArray("\x1b\x70\x00\x19\x1e", 5));
    }
    EXPECT_TRUE(this->printerCapture->jobs().isEmpty());

    // The paid state.
    EXPECT_EQ(s.cmdcash->Caption(), "Cash");
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
    EXPECT_EQ(s.Label33->Caption(), "1");
    EXPECT_EQ(s.lblticketnumber2->Caption(), "1");
    for (QWidget* w : {static_cast<QWidget*>(s.Command6.get()), static_cast<QWidget*>(s.Command97.get()),
                       static_cast<QWidget*>(s.Command99.get()), static_cast<QWidget*>(s.Command109.get()),
                       static_cast<QWidget*>(s.Command7.get()), static_cast<QWidget*>(s.Command14.get())})
        EXPECT_TRUE(ctl::visible(w)) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(s.Command98.get()), static_cast<QWidget*>(s.Command39.get()),
                       static_cast<QWidget*>(s.Frame2.get()), static_cast<QWidget*>(s.cmdcash.get())})
        EXPECT_FALSE(ctl::enabled(w)) << w->objectName().toStdString();
    EXPECT_TRUE(ctl::enabled(s.Command103));
}

TYPED_TEST(Tender, StockCountsReachTheirFile)
{
    // An extra item (slot 599 up) lives in the items file, which is
    // rewritten; a ticket without a counted line saves nothing.
    this->writeData("itemsdata.txt", "Tea~1.50~0~~5~1~~~~~\r\n");
    OrderScreen& s = this->screen();
    ASSERT_EQ(mod::menuitemname.value(599), "Tea");
    this->ticket(s, {{"Tea", "1.50", "1", "599"}}, "1.50");
    s.cmdcash->press();
    EXPECT_EQ(mod::menuitemstock[599], "4");
    EXPECT_EQ(extraitems::parseItemLine(this->lines("itemsdata.txt").value(0)).field[extraitems::fStock],
              "4");
    EXPECT_TRUE(this->saved());

    form<alertbigbox>().unload();
    s.Command3->press();
    const QByteArray settings = this->readData("allsetting2.txt");
    this->ticket(s, {{"Plate", "12.00", "1", "40"}, {"Misc 1", "3.00", "1", ""}}, "15.00");
    s.cmdcash->press();
    EXPECT_EQ(this->saleLines().size(), 2);
    EXPECT_EQ(this->readData("allsetting2.txt"), settings);
    EXPECT_FALSE(this->saved());
}

TYPED_TEST(Tender, OrderTypeChooserAsksAndItsChoiceCompletes)
{
    this->settings([] { mod::optionflags[mod::flag::noordertype] = "0"; });
    OrderScreen& s = this->screen();
    this->fries(s);

    s.cmdcash->press();
    frmcarryorout& chooser = form<frmcarryorout>();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_TRUE(chooser.getform == &s);
    EXPECT_EQ(chooser.Label1->Caption(), "Cash");
    EXPECT_EQ(this->pulses(), 1);
    EXPECT_EQ(s.List1->ListCount(), 1) << "nothing appended yet";
    EXPECT_EQ(mod::menuitemstock[35], "10");
    EXPECT_TRUE(this->saleLines().isEmpty());

    // The last tender button pressed is the one the chooser presses.
    s.cmdcredit->press();
    EXPECT_EQ(chooser.Label1->Caption(), "Credit");
    chooser.Command2->press();

    EXPECT_TRUE(this->lastElements().endsWith("#Dine-in:0:::0.00:0.00::9:#Credit:9.00"))
        << this->lastElements().toStdString();
    EXPECT_EQ(mod::menuitemstock[35], "8");
    EXPECT_EQ(this->pulses(), 4) << "two asks, the payment and its end";
    EXPECT_FALSE(chooser.isLoaded());
    EXPECT_EQ(s.lblordertype->Caption(), "");

    // A call-in order is asked again; the choice replaces "Call-in".
    s.Command3->press();
    this->fries(s);
    s.lblordertype->setCaption("Call-in");
    s.cmdcash->press();
    ASSERT_TRUE(chooser.isVisible());
    chooser.Command3->press();
    EXPECT_EQ(this->saleLines().size(), 2);
    EXPECT_TRUE(this->lastElements().contains("#Delivery:0:")) << this->lastElements().toStdString();
}

TYPED_TEST(Tender, TipDialogSplitsTheTipBeforeThePayment)
{
    OrderScreen& s = this->screen();
    s.Check5->setChecked(true);
    this->ticket(s,
                 {{"Pasta", "20.00", "1", "", "0.07"},
                  {"  !Ann", "0.00", "", "", "0"},
                  {"  Ann[tip]", "0.00", "", "", "0"},
                  {"Steak", "30.00", "1", "", "0.07"},
                  {"  !Bob", "0.00", "", "", "0"},
                  {"  Bob[tip]", "0.00", "", "", "0"}},
                 "53.50");

    s.cmdcash->press();
    frmtipgiven2& tip = form<frmtipgiven2>();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_TRUE(tip.getform == &s);
    EXPECT_EQ(mod::tippaymode, "cashitis");
    EXPECT_EQ(this->pulses(), 0);
    EXPECT_TRUE(this->saleLines().isEmpty());

    for (int digit : {1, 0, 0, 0})
        tip.cmdkeyletter(digit)->press();
    tip.cmdkeyletter_loan->press();

    EXPECT_FALSE(tip.isLoaded());
    EXPECT_EQ(s.lbltotholder->Caption(), "63.5");
    const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
    EXPECT_EQ(r.totalwithtax(), u"63.5");
    const QString elements = r.ticketelements().toString();
    EXPECT_TRUE(elements.contains("Ann[tip]:4.00:")) << elements.toStdString();
    EXPECT_TRUE(elements.contains("Bob[tip]:6.00:")) << elements.toStdString();
    EXPECT_TRUE(elements.endsWith("#Cash:63.50")) << elements.toStdString();
    EXPECT_FALSE(mod::tipsettled) << "the next ticket is asked again";
}

// The guest's tip over three servers' lines, each picked as its line is
// rung: the shares in the record add up to the tip typed, whatever the
// rounding of each, and the day's report shows that tip.
TYPED_TEST(Tender, TipSharesAddUpToTheTipTyped)
{
    struct Case {
        const char* tip;          // typed on the dialog's keypad
        QStringList prices;       // typed, one line per server
        const char* tipshown;     // the tip in the record and the report
    };
    const Case cases[] = {
        {"500", {"1000", "1000", "1000"}, "5.00"},
        {"100", {"1000", "1000", "1000"}, "1.00"},
        {"400", {"1460", "1460", "1105"}, "4.00"},
        {"1000", {"333", "1", "2"}, "10.00"},
    };
    this->writeData("employee.txt", "\r\n1001#Ann##0\r\n1002#Bob##0\r\n1003#Cy##0\r\n");
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        s.Command3->press();
        this->writeData("mytodaydata.txt", "\r\n");
        s.Check5->setChecked(true);
        for (int i = 0; i < c.prices.size(); ++i) {
            this->typePrice(s, c.prices[i]);
            s.btnadd->press();
            ASSERT_TRUE(form<frmemploeselctor>().isVisible());
            form<frmemploeselctor>().cmdempllist(i + 1)->press();
        }
        const double due = s.lbltotamountleft->Caption().toDouble();

        s.cmdcash->press();
        frmtipgiven2& tip = form<frmtipgiven2>();
        ASSERT_TRUE(tip.isVisible());
        for (const QChar digit : QString::fromLatin1(c.tip))
            tip.cmdkeyletter(digit.digitValue())->press();
        tip.cmdkeyletter_loan->press();

        ASSERT_EQ(this->saleLines().size(), 1);
        const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
        double shares = 0;
        for (const QString& e : r.ticketelements().toString().split(u'#'))
            if (e.section(u':', 0, 0).endsWith(QLatin1String("[tip]")))
                shares += e.section(u':', 1, 1).toDouble();
        EXPECT_EQ(textrules::format00(shares), c.tipshown);
        EXPECT_EQ(textrules::format00(r.totalwithtax().toDouble()),
                  textrules::format00(due + QString::fromLatin1(c.tipshown).toDouble()));

        const QString file = QString::fromLatin1(this->readData("mytodaydata.txt"));
        const auto report = dailyreport::detailed(reports::Aggregate::of(file),
                                                  dailyreport::inputsNow(30));
        EXPECT_TRUE(report.Text1.contains(QStringLiteral("Total Tips:\t") + c.tipshown))
            << report.Text1.toStdString();
    }
    s.Check5->setChecked(false);
}

// A table's order with three servers, one of whose block is worth nothing
// (a line taken back): the tip typed at "Ready To Pay" gives that server a
// share of 0.00. However the ticket is then paid, the tender asks nothing
// more, and the record, the receipt and the day's report carry the tip.
class HeldTip : public TenderTest {
protected:
    void SetUp() override
    {
        TenderTest::SetUp();
        settings([] { mod::taxsettings[mod::tax::main] = "0.0875"; });
        writeData("employee.txt", "\r\n1001#Ann##0\r\n1002#Ben##0\r\n1003#Cy##0\r\n");
    }

    // Typed price and Enter; with "Select employee on each add" ticked the
    // picker then takes the employee.
    void rung(OrderScreen& s, const QString& digits, const QString& quantity = "1", int employee = 0)
    {
        s.txtqnt->setText(quantity);
        typePrice(s, digits);
        s.btnadd->press();
        if (employee > 0) {
            ASSERT_TRUE(form<frmemploeselctor>().isVisible());
            form<frmemploeselctor>().cmdempllist(employee)->press();
        }
    }

    // Held on table 12 and rung back, the tip typed at "Ready To Pay".
    void holdandringback(OrderScreen& s, const QString& tip)
    {
        s.Command103->press();
        frmaddopenbig& p = form<frmaddopenbig>();
        p.Command8->press();
        p.Command1(12)->press();
        p.Command5->press();
        ASSERT_FALSE(p.heldOrder(12).empty());
        ASSERT_EQ(s.ticketLineCount(), 0);
        p.Command1(12)->press();
        p.Command6->press();
        frmtipgiven& d = form<frmtipgiven>();
        ASSERT_TRUE(d.isVisible());
        for (const QChar digit : tip)
            d.cmdkeyletter(digit.digitValue())->press();
        d.cmdkeyletter_loan->press();
        ASSERT_TRUE(p.heldOrder(12).empty()) << "rung back";
    }

    // The ticket's rows as the record's elements begin: name, amount.
    static QString onticket(OrderScreen& s)
    {
        QString e;
        for (const sales::TicketLine& l : s.ticketLines())
            e += l.text + u':' + l.amount + u'#';
        return e;
    }
    // The amounts of the tip lines among the elements.
    static QStringList shares(const QString& elements)
    {
        QStringList out;
        for (const QString& e : elements.split(u'#'))
            if (e.section(u':', 0, 0).endsWith(QLatin1String("[tip]")))
                out << e.section(u':', 1, 1);
        return out;
    }
};

TEST_F(HeldTip, ATipGivenAtTheTableIsKeptWhateverPaysTheTicket)
{
    struct Case {
        const char* what;
        const char* parttyped;   // typed, then Cash, before the payment ("": none)
        const char* typed;       // the amount typed for the payment
        const char* button;
    };
    const Case cases[] = {
        {"cash with change", "", "10000", "cmdcash"},
        {"credit", "", "", "cmdcredit"},
        {"part payment, then cash", "1000", "", "cmdcash"},
    };
    OrderScreen& s = screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Command3->press();
        writeData("mytodaydata.txt", "\r\n");
        // A line rung before the box is ticked counts to the first server.
        s.Check5->setChecked(false);
        rung(s, "300");
        s.Check5->setChecked(true);
        rung(s, "2000", "1", 1);
        rung(s, "500", "-1", 2);
        rung(s, "3000", "1", 3);
        holdandringback(s, "703");
        EXPECT_EQ(shares(onticket(s)), QStringList({"3.05", "0.00", "3.98"}));
        const QString due = s.lbltotamountleft->Caption();

        if (*c.parttyped) {
            tendered(s, QString::fromLatin1(c.parttyped));
            s.cmdcash->press();
            EXPECT_FALSE(form<frmtipgiven2>().isLoaded()) << "no second tip window";
            ASSERT_TRUE(saleLines().isEmpty());
        }
        if (*c.typed)
            tendered(s, QString::fromLatin1(c.typed));
        (QString::fromLatin1(c.button) == "cmdcash" ? s.cmdcash : s.cmdcredit)->press();
        EXPECT_FALSE(form<frmtipgiven2>().isLoaded()) << "no second tip window";

        ASSERT_EQ(saleLines().size(), 1);
        const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
        EXPECT_EQ(shares(r.ticketelements().toString()), QStringList({"3.05", "0.00", "3.98"}));
        EXPECT_EQ(textrules::format00(r.totalwithtax().toDouble()), due);
        if (*c.typed) {
            EXPECT_EQ(textrules::format00(r.changedue().toDouble()),
                      textrules::format00(100 - due.toDouble()));
        }
        EXPECT_TRUE(s.txtreceipt->Text().contains(due)) << s.txtreceipt->Text().toStdString();
        const QString file = QString::fromLatin1(readData("mytodaydata.txt"));
        const auto report = dailyreport::detailed(reports::Aggregate::of(file), dailyreport::inputsNow(30));
        EXPECT_TRUE(report.Text1.contains(QStringLiteral("Total Tips:\t7.03"))) << report.Text1.toStdString();
        EXPECT_FALSE(mod::tipsettled);
        EXPECT_FALSE(s.tipgivenatringback) << "the next ticket is asked again";
    }
    s.Check5->setChecked(false);
}

// Three lines rung before the box is ticked, two servers after: the tip
// typed at the table completes the sale at the first Cash, and the table
// is no longer held.
TEST_F(HeldTip, LinesRungBeforeTheBoxWasTickedDoNotStopThePayment)
{
    OrderScreen& s = screen();
    for (const char* price : {"199", "250", "75"})
        rung(s, QString::fromLatin1(price));
    s.Check5->setChecked(true);
    rung(s, "1200", "1", 1);
    rung(s, "800", "1", 2);
    holdandringback(s, "137");
    const QString due = s.lbltotamountleft->Caption();
    s.cmdcash->press();
    EXPECT_FALSE(form<frmtipgiven2>().isLoaded()) << "no second tip window";
    ASSERT_EQ(saleLines().size(), 1);
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    const QStringList got = shares(r.ticketelements().toString());
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(textrules::format00(got[0].toDouble() + got[1].toDouble()), "1.37");
    EXPECT_EQ(textrules::format00(r.totalwithtax().toDouble()), due);
    EXPECT_EQ(readData("opentablefile12.txt"), "\r\n") << "the table is paid";
    s.Check5->setChecked(false);
}

TYPED_TEST(Tender, PartPaymentLeavesTheTicketOpenUntilTheRestIsPaid)
{
    OrderScreen& s = this->screen();
    this->ticket(s, {{"Plate", "12.00", "1", "40"}}, "12.00");

    this->tendered(s, "500");
    s.cmdcredit->press();
    EXPECT_EQ(s.lbltotamountleft->Caption(), "7.00");
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    EXPECT_EQ(s.txtqnt->Text(), "1");
    EXPECT_EQ(s.cmdcredit->Caption(), "Credit");
    EXPECT_EQ(s.List1->ListCount(), 1) << "no closing line";
    EXPECT_TRUE(this->saleLines().isEmpty());
    EXPECT_EQ(s.Label33->Caption(), "0");

    s.cmdcash->press();
    EXPECT_EQ(this->lastElements(),
              "Credit:5.00~Plate:12.00:1::0:0.00:40:12:#---------------------------:0:::0.00:0.00::12.00:"
              "#!default:0:::0.00:0.00::12:#Cash:7.00");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
    EXPECT_EQ(this->pulses(), 3);
}

// A ticket whose lines owe nothing, after part payments or a discount of
// all that was left, is completed by the tender like any other: one record
// with its part payments, the cashier row and no change.
TYPED_TEST(Tender, ATicketThatOwesNothingIsCompletedByTheTender)
{
    struct Case {
        const char* partpaid;   // typed, then Cash; "" for none
        const char* discount;   // typed on the discount window's keypad
        const char* button;
        const char* total;      // the record's total
        const char* payments;   // how the record's elements begin and end
        const char* last;
    };
    const Case cases[] = {
        {"500", "9.08", "cmdcash", "5.00", "Cash:5.00~Steak:13.16:", "#Cash:0.00"},
        {"500", "9.08", "cmdcredit", "5.00", "Cash:5.00~Steak:13.16:", "#Credit:0.00"},
        {"", "14.08", "cmdcash", "0.00", "Steak:13.16:", "#Cash:0.00"},
        {"", "14.08", "Command115", "0.00", "Steak:13.16:", "#Credit:0.00"},
    };
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after " + c.partpaid);
        s.Command3->press();
        this->writeData("mytodaydata.txt", "\r\n");
        this->typePrice(s, "1316");
        s.txtitemname->setText("Steak");
        s.btnadd->press();
        ASSERT_EQ(s.lbltotamountleft->Caption(), "14.08");
        if (*c.partpaid) {
            this->tendered(s, QString::fromLatin1(c.partpaid));
            s.cmdcash->press();
            ASSERT_EQ(s.lbltotamountleft->Caption(), "9.08");
        }
        s.Command117->press();
        discoutnfrm& d = form<discoutnfrm>();
        CommandButton* const digits[] = {d.Command21, d.Command46, d.Command45, d.Command23, d.Command24,
                                         d.Command17, d.Command18, d.Command19, d.Command20, d.Command57};
        for (const QChar k : QString::fromLatin1(c.discount))
            (k == u'.' ? d.Command4.get() : digits[k.digitValue()])->press();
        EXPECT_EQ(d.Text1->Text(), QString::fromLatin1(c.discount));
        d.Command2->press();   // Add
        ASSERT_EQ(s.lbltotamountleft->Caption(), "0.00") << this->messages().join('|').toStdString();
        CommandButton* b = s.window()->findChild<CommandButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(ctl::enabled(b));
        b->press();

        ASSERT_EQ(this->saleLines().size(), 1);
        const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
        const QString elements = r.ticketelements().toString();
        EXPECT_TRUE(elements.startsWith(QString::fromLatin1(c.payments))) << elements.toStdString();
        EXPECT_TRUE(elements.contains("#!default:")) << "the cashier row";
        EXPECT_TRUE(elements.endsWith(QString::fromLatin1(c.last))) << elements.toStdString();
        EXPECT_EQ(r.totalwithtax(), QString::fromLatin1(c.total));
        EXPECT_EQ(r.changedue(), u"0.00");
        EXPECT_EQ(s.Label4->Caption(), "Change");
        EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
        // Paid: the tender does not record it again.
        s.cmdcash->press();
        s.txtamounttend->typeKey(13);
        EXPECT_EQ(this->saleLines().size(), 1);
    }
}

TYPED_TEST(Tender, WhatIsTenderedDecidesChangeAndPayment)
{
    enum feed { typed, quick, clicked, online };
    const struct {
        const char* button;
        feed how;
        const char* change;
        const char* payment;
    } cases[] = {
        {"cmdcash", typed, "4.50", "#Cash:15.50"},      // 20.00 typed: change
        {"cmdcredit", typed, "0.00", "#Credit:15.50"},  // a card is never given change
        {"cmdcash", quick, "34.50", "#Cash:15.50"},     // "50.00" in the keypad box
        {"cmdcash", clicked, "0.00", "#Cash:15.50"},    // the amount box clicked empty
        {"Command115", online, "0.00", "#Credit:15.50"},
    };
    OrderScreen& s = this->screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.how == quick && !s.has("Command113"))
            continue;   // the small screen has no 50.00
        s.Command3->press();
        this->ticket(s, {{"Platter", "15.50", "1", ""}}, "15.50");
        switch (c.how) {
        case typed: this->tendered(s, "2000"); break;
        case quick: s.Command113->press(); break;
        case clicked:
            this->tendered(s, "2000");
            s.Text4->onClick();
            EXPECT_EQ(s.Text4->Text(), "");
            break;
        case online: break;
        }
        s.window()->findChild<CommandButton*>(QString::fromLatin1(c.button))->press();
        EXPECT_EQ(s.Label4->Caption(), "Change");
        EXPECT_EQ(s.lbltotamountleft->Caption(), QString::fromLatin1(c.change));
        EXPECT_TRUE(this->lastElements().endsWith(QString::fromLatin1(c.payment)))
            << this->lastElements().toStdString();
        EXPECT_EQ(this->lastElements().contains("#Online-pay:0:"), c.how == online);
        EXPECT_EQ(s.Text4->Text(), "");
        EXPECT_EQ(s.Text1->Text(), "");
    }
}

TYPED_TEST(Tender, ShortcutButtonsFeedTheEntryBoxes)
{
    OrderScreen& s = this->screen();
    std::vector<std::pair<CommandButton*, const char*>> quick = {{s.Command4, "10.00"},
                                                                 {s.Command112, "20.00"}};
    // The third amount is the layout's own: 50.00, or 5.00 on the small
    // screen; the layouts with the shortcut frame have 25.00 and 30.00 too.
    const bool shortcuts = s.has("Frame7");
    if (s.has("Command113"))
        quick.push_back({s.Command113, "50.00"});
    if (s.has("Command5"))
        quick.push_back({s.Command5, shortcuts ? "25.00" : "5.00"});
    if (s.has("Command16"))
        quick.push_back({s.Command16, "30.00"});
    EXPECT_EQ(quick.size(), shortcuts ? 5u : 3u);
    for (const auto& [button, amount] : quick) {
        EXPECT_EQ(button->Caption(), amount);
        button->press();
        EXPECT_EQ(s.Text1->Text(), amount);
        EXPECT_EQ(s.txtprice->Text(), amount);
        EXPECT_TRUE(s.btnadd2->isEnabled());
    }
    EXPECT_EQ(s.Command107->Caption(), "Tip");
    s.Command107->press();
    EXPECT_EQ(s.txtitemname->Text(), "Tips");

    // The amount box shows an amount written back with its decimals once.
    s.Text4->setText("5..00");
    EXPECT_EQ(s.Text4->Text(), "5.00");
}

TYPED_TEST(Tender, ReportAndSaleEditorButtons)
{
    OrderScreen& s = this->screen();
    EXPECT_EQ(s.Command1->Caption(), "Report");
    EXPECT_EQ(s.Command118->Caption(), "Edit Sales [admin]");

    mod::askpasswordflag = "0";
    s.Command1->press();
    EXPECT_TRUE(form<onedayreport>().isVisible());
    EXPECT_TRUE(form<onedayreport>().getform == &s);
    EXPECT_FALSE(s.Timer8->Enabled());
    form<onedayreport>().unload();
    s.Command118->press();
    EXPECT_TRUE(form<frmeditsales>().isVisible());
    form<frmeditsales>().unload();

    mod::askpasswordflag = "1";
    s.Command118->press();
    EXPECT_TRUE(form<frmLogin>().isVisible());
    EXPECT_EQ(form<frmLogin>().lbltrueorfalse->Caption(), "editsale");
    EXPECT_TRUE(form<frmLogin>().getform == &s);
}

} // namespace

namespace {

template <class T>
class TenderAfterSave : public EveryTender<T> {
protected:
    // The settings editor's Save, which runs the screen's load again.
    static void editorSave(OrderScreen& s)
    {
        grocerryandrestaredit& editor = form<grocerryandrestaredit>();
        editor.getform = &s;
        editor.Command1->press();
    }
    static QList<bool> tenderEnabled(OrderScreen& s)
    {
        return {s.cmdcash->isEnabled(), s.cmdcredit->isEnabled(), s.Command115->isEnabled(),
                s.Command36->isEnabled()};
    }
};
TYPED_TEST_SUITE(TenderAfterSave, Layouts);

// The editor's Save over an open ticket leaves the tender buttons as the
// ticket had them: what is due is paid by Cash; the paid screen keeps them off.
TYPED_TEST(TenderAfterSave, TenderButtonsFollowTheTicketThroughTheLoad)
{
    OrderScreen& s = this->screen();
    this->ring(s, QStringLiteral("500"));
    this->ring(s, QStringLiteral("140"));
    ASSERT_EQ(s.lbltotamountleft->Caption(), "6.85");
    const QList<bool> due = this->tenderEnabled(s);
    ASSERT_EQ(due, (QList<bool>{true, true, true, false}));
    this->editorSave(s);
    EXPECT_EQ(this->tenderEnabled(s), due);
    s.cmdcash->press();
    ASSERT_EQ(s.Label4->Caption(), "Change");
    EXPECT_EQ(this->saleLines().size(), 1);

    const QList<bool> paid = this->tenderEnabled(s);
    ASSERT_FALSE(paid[0]);
    this->editorSave(s);
    EXPECT_EQ(this->tenderEnabled(s), paid);
    s.cmdcash->press();
    EXPECT_EQ(this->saleLines().size(), 1);
}

// A sale counts down the stock shown on the open category page too: the
// last two of an item leave 0 and its sold-out mark without reopening.
TYPED_TEST(TenderAfterSave, OpenCategoryPageShowsTheNewStock)
{
    this->settings([] {
        OrderTest::item(121, "Rolls", "1.00", "0");
        mod::menuitemstock[121] = "2";
        mod::menuitemtrackstock[121] = "1";
    });
    OrderScreen& s = this->screen();
    s.lblcat_Click(4);
    s.Check2->setChecked(false);
    ASSERT_EQ(s.txtcatsQT(1)->Text(), "2");
    ASSERT_FALSE(s.imgcat(1)->isVisibleTo(s.window()));
    s.cmdcats(1)->press();
    s.cmdcats(1)->press();
    ASSERT_EQ(s.ticketLineCount(), 2);
    s.cmdcash->press();
    EXPECT_EQ(mod::menuitemstock[121], "0");
    ASSERT_TRUE(s.Frame4->isVisibleTo(s.window()));
    EXPECT_EQ(s.txtcatsQT(1)->Text(), "0");
    EXPECT_TRUE(s.imgcat(1)->isVisibleTo(s.window()));
}

} // namespace
