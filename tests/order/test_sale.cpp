// Taking payment in the amount-tendered box on each of the four order
// screens: the completed sale (record line, receipt text, paid state), part
// payments, the amount box itself, and the counters with No sale, Void and
// Reset Counter.
#include "order/salerecord.h"
#include "support/orderfixture.h"
#include "platform/clock.h"
#include "staff/frmlogin.h"

#include <functional>

namespace {

// A fixed clock for every test: it gives the record's 11/14/2015 and, with the time, the receipt
// number 11142015103000.
const QDateTime saleTime(QDate(2015, 11, 14), QTime(10, 30, 0));

// Shared setup and helpers for running each test on every order-screen layout listed in Layouts.
template <class T>
class Sale : public EveryScreen<T> {
protected:
    void SetUp() override
    {
        EveryScreen<T>::SetUp();
        Clock::set(saleTime);
        // A 4000-twip page with a printer gives the 30-column receipt width (see
        // LineWidthByPageWidth).
        this->printerCapture->setWidth(4000);
        this->writeSettings([](QStringList&) {
            OrderTest::item(12, "Soup", "4.50", "0.08");
            // Stock of 20 for the soup lets the paid-sale test show that the count is left alone.
            mod::menuitemstock[12] = "20";
            OrderTest::item(30, "Plate", "12.00", "0");
            const QStringList business = {"Cafe", "1 Main St", "Town", "555-0100", "Thanks",
                                          "", "", "", "", "", "", ""};
            for (int i = 0; i < business.size(); ++i)
                mod::businessinfo[i] = business[i];
            // Clearing tax settings 3 to 8 keeps extra taxes off the receipt and the record.
            for (int k = 3; k <= 8; ++k)
                mod::taxsettings[k].clear();
            // With this off, a void needs no login;
            // AGuardedVoidOfAPartPaidTicketAsksBeforeThePassword turns it on.
            mod::optionflags[mod::flag::voidpassword] = "0";
        });
    }

    // The non-empty lines of the day's sale file.
    QStringList saleLines() const
    {
        // Blank entries are dropped, including the one after the file's final CRLF.
        QStringList out;
        for (const QString& l :
             QString::fromLatin1(this->readData("mytodaydata.txt")).split(QStringLiteral("\r\n")))
            if (!l.isEmpty())
                out << l;
        return out;
    }

    // Types the amount as digits, the last two being implied decimals, then presses Enter (key
    // 13); the tests show a plain tender is recorded as Cash.
    static void pay(OrderScreen& s, const QString& digits)
    {
        s.txtamounttend->typeText(digits);
        s.txtamounttend->typeKey(13);
    }

    // The receipt box joins its lines with LF, unlike the CRLF of the text functions.
    static QStringList body(OrderScreen& s) { return s.txtreceipt->Text().split(u'\n'); }
};
TYPED_TEST_SUITE(Sale, Layouts);

TYPED_TEST(Sale, EnterCompletesTheSaleWithRecordReceiptAndChange)
{
    OrderScreen& s = this->screen();
    this->click(s.lblmainmenu(12));
    EXPECT_EQ(this->row(s, 0), (QStringList{"Soup", "4.50", "1", "0.08", "0.00", "12"}));
    EXPECT_EQ(s.lbltotholder->Caption(), "4.86");

    this->pay(s, "500");

    // The payment is recorded as the 4.86 due, not the 5.00 tendered; the 0.14 change has its own
    // field after the 0.36 tax.
    EXPECT_EQ(this->saleLines(),
              QStringList{"11/14/2015,11142015103000,Soup:4.50:1:20:0.08:0.00:12:4.5:#Cash:4.86,4.86,"
                          "0.36,0.14,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,"});
    EXPECT_TRUE(this->readData("mytodaydata.txt").endsWith(",,\r\n"));
    EXPECT_EQ(s.Label4->Caption(), "Change");
    // 5.00 - 4.86 = 0.14, shown where the amount left was.
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.14");
    EXPECT_EQ(this->body(s), (QStringList{"", pad("Soup", "4.50"), "", pad("Cash", "5.00"),
                                          pad("Tot Tax:", "0.36"), pad("Total:", "4.86"),
                                          pad("Change:", "0.14"), "", "Thanks"}));
    // Receipt number, barcode and record carry one moment.
    EXPECT_EQ(s.txtreporttop->Text().split(u'\n'),
              (QStringList{"Cafe", "1 Main St", "Town", "555-0100", "11/14/2015/10:30 AM",
                           "Receipt # 11142015103000", "", ""}));

    // The paid state: nothing can be tendered or added, the receipt shows.
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_EQ(s.txtqnt->Text(), "0");
    EXPECT_TRUE(s.txtamounttend->Text().isEmpty());
    EXPECT_TRUE(s.Text4->Text().isEmpty());
    // Every tender and add button listed is disabled on the paid screen.
    for (CommandButton* b : {s.cmdcash.get(), s.cmdcredit.get(), s.btnadd.get(), s.btnadd2.get(),
                             s.Command115.get(), s.Command39.get()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(s.txtreceipt.get()), static_cast<QWidget*>(s.Text5.get()),
                       static_cast<QWidget*>(s.txtreporttop.get()), static_cast<QWidget*>(s.Command109.get()),
                       static_cast<QWidget*>(s.Command7.get()), static_cast<QWidget*>(s.Command10.get())})
        EXPECT_TRUE(ctl::visible(w)) << w->objectName().toStdString();
    // Only the tender buttons count the ticket, the stock and open the drawer.
    EXPECT_EQ(s.Label33->Caption(), "0");
    EXPECT_EQ(mod::menuitemstock[12], "20");
    EXPECT_TRUE(this->rawCapture->jobs().isEmpty());

    // Enter again on the paid ticket records nothing more.
    this->pay(s, "");
    EXPECT_EQ(this->saleLines().size(), 1);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.14");
}

TYPED_TEST(Sale, SalesRungInOneSecondTakeEachANumberOfItsOwn)
{
    OrderScreen& s = this->screen();
    QStringList expected;
    // Ten sales in the same clock second: each number keeps the date and time and ends in the
    // sale's index, 0 to 9, so no two records share a number.
    for (int k = 0; k < 10; ++k) {
        this->click(s.lblmainmenu(12));
        this->pay(s, "500");
        expected << QStringLiteral("1114201510300%1").arg(k);
        EXPECT_TRUE(s.txtreporttop->Text().contains("Receipt # " + expected.last()));
    }
    QStringList numbers;
    for (const QString& l : this->saleLines())
        numbers << l.section(u',', 1, 1);
    EXPECT_EQ(numbers, expected);
}

TYPED_TEST(Sale, PartPaymentThenTheRestByCard)
{
    OrderScreen& s = this->screen();
    // Side order 0 is the untaxed 12.00 Plate.
    s.cmdsideorder(0)->press();
    ASSERT_EQ(s.lbltotamountleft->Caption(), "12.00");

    // 5.00 against 12.00 is a part payment: 7.00 is still due, the ticket stays open, no record is
    // written, and the payment waits in stufftowritetofile as Cash:5.00~.
    this->pay(s, "500");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "7.00");
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    EXPECT_EQ(s.txtqnt->Text(), "1");
    EXPECT_EQ(s.List1->ListCount(), 1);
    EXPECT_TRUE(this->saleLines().isEmpty());
    EXPECT_EQ(s.stufftowritetofile, "Cash:5.00~");

    // The card tender hands over "Credit+": exactly what is still due.
    s.cmdcredit->setCaption("Credit+");
    // Enter with an empty box: the Credit+ caption makes the tender the 7.00 still due, and the
    // caption returns to Credit.
    s.txtamounttend->typeKey(13);
    EXPECT_EQ(s.cmdcredit->Caption(), "Credit");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");

    const QStringList lines = this->saleLines();
    ASSERT_EQ(lines.size(), 1);
    const sales::salerecord r = sales::parsesalerecord(lines[0]);
    // The record has 32 comma-separated fields; the part payments lead the ticket elements, and
    // the closing tender follows the #.
    EXPECT_EQ(r.fieldcount, 32);
    EXPECT_TRUE(r.ticketelements().startsWith(u"Cash:5.00~Plate:12.00:1:")) << lines[0].toStdString();
    EXPECT_TRUE(r.ticketelements().endsWith(u"#Credit:7.00"));
    EXPECT_EQ(r.totalwithtax(), u"12.00");
    EXPECT_EQ(r.changedue(), u"0.00");
    // Cash and card totals are split by tender: 5.00 cash and 7.00 card.
    EXPECT_DOUBLE_EQ(r.cashpaid(), 5.0);
    EXPECT_DOUBLE_EQ(r.cardpaid(), 7.0);
    // The receipt lists the part payment before the items and the final Credit tender after them.
    EXPECT_EQ(this->body(s), (QStringList{"", pad("Cash", "5.00"), pad("Plate", "12.00"), "",
                                          pad("Credit", "7.00"), pad("Tot Tax:", "0.00"),
                                          pad("Total:", "12.00"), pad("Change:", "0.00"), "",
                                          "Thanks"}));
}

TYPED_TEST(Sale, AmountBoxTypesDigitsWithTwoImpliedDecimals)
{
    OrderScreen& s = this->screen();
    // Digits fill from the right with two implied decimals, so 12345 shows 123.45 and 5 shows
    // 0.05; a lone 0 is dropped, so Text4 stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"5", "0.05"}, {"50", "0.50"}, {"500", "5.00"}, {"12345", "123.45"}, {"05", "0.05"}, {"0", ""}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        s.txtamounttend->setText(QString());
        s.txtamounttend->typeText(QString::fromLatin1(typed));
        EXPECT_EQ(s.Text4->Text(), QString::fromLatin1(shown));
    }
    EXPECT_TRUE(s.txtamounttend->Text().isEmpty()) << "a first 0 disappears";

    // With the focus in the box, the on-screen keyboard types into it.
    this->focusIn(s.txtamounttend);
    s.cmdkeyletter(28)->press();   // "5"
    EXPECT_EQ(s.txtamounttend->Text(), "5");

    // Esc and "p" clear the whole ticket; "p" leaves nothing in the box.
    for (int key : {27, int('p')}) {
        SCOPED_TRACE(key);
        this->click(s.lblmainmenu(12));
        // An amount is pending when the key arrives; afterwards the box is empty.
        s.txtamounttend->setText("12");
        s.txtamounttend->typeKey(key);
        EXPECT_EQ(s.List1->ListCount(), 0);
        EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
        EXPECT_TRUE(s.txtamounttend->Text().isEmpty());
    }
    EXPECT_TRUE(this->saleLines().isEmpty());
}

TYPED_TEST(Sale, CountersNoSaleVoidAndReset)
{
    OrderScreen& s = this->screen();
    // Each press of Command36 counts in Label41 and sends one raw print job named OPENCASH.
    for (int i = 0; i < 3; ++i)
        s.Command36->press();
    EXPECT_EQ(s.Label41->Caption(), "3");
    ASSERT_EQ(this->rawCapture->jobs().size(), 3);
    for (const auto& job : this->rawCapture->jobs()) {
        EXPECT_EQ(job.jobName, "OPENCASH");
        EXPECT_EQ(job.bytes, QByteArray("\x1b\x70\x00\x19\x1e", 5));
    }

    // Void without the password option: counted, ticket cleared, no drawer.
    this->click(s.lblmainmenu(12));
    s.lblordertype->setCaption("Dine-in");
    // The order type is cleared as well, unlike the guarded void after login, which keeps it.
    s.Command98->press();
    EXPECT_EQ(s.Label42->Caption(), "1");
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_TRUE(s.lblordertype->Caption().isEmpty());
    EXPECT_EQ(this->rawCapture->jobs().size(), 3);

    // The ticket counter is mirrored; the next record carries every counter.
    s.Label33->setCaption("4");
    // Setting Label33 shows the same number in lblticketnumber2 at once.
    EXPECT_EQ(s.lblticketnumber2->Caption(), "4");
    this->click(s.lblmainmenu(12));
    this->pay(s, "486");
    const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
    // The paid sale moves the ticket counter from 4 to 5, and the record carries it together with
    // the void and Command36 counts.
    EXPECT_EQ(r.ticketnumber(), u"5");
    EXPECT_EQ(r.voidcount(), u"1");
    EXPECT_EQ(r.nosalecount(), u"3");
    EXPECT_EQ(r.ringcount(), u"4");
    EXPECT_EQ(r.deletecount(), u"0");

    // Command13 zeroes the ticket counter and its mirror but leaves the Command36 and void counts.
    s.Command13->press();
    EXPECT_EQ(s.Label33->Caption(), "0");
    EXPECT_EQ(s.lblticketnumber2->Caption(), "0");
    EXPECT_EQ(s.Label41->Caption(), "3");
    EXPECT_EQ(s.Label42->Caption(), "1");
}

TYPED_TEST(Sale, ClearingAPartPaidTicketAsksFirstNamingTheMoneyTaken)
{
    OrderScreen& s = this->screen();
    struct Case {
        const char* how;
        std::function<void(OrderScreen&)> clear;
    };
    // Four ways of clearing a ticket, each run against the same part-paid ticket.
    const Case cases[] = {
        {"Void", [](OrderScreen& s) { s.Command98->press(); }},
        {"Clear/  Start Over", [](OrderScreen& s) { s.Command3->press(); }},
        {"Esc", [](OrderScreen& s) { s.txtamounttend->typeKey(27); }},
        {"p", [](OrderScreen& s) { s.txtamounttend->typeKey('p'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        s.cmdsideorder(0)->press();   // Plate, 12.00
        // 3.00 cash, then 2.00 typed and tendered under the Credit- caption as card: 7.00 is still
        // due.
        this->pay(s, "300");
        s.txtamounttend->typeText("200");
        s.cmdcredit->setCaption("Credit-");
        s.txtamounttend->typeKey(13);
        ASSERT_EQ(s.stufftowritetofile, "Cash:3.00~Credit:2.00~");
        const QString receipt = s.txtreceipt->Text();
        const QString voids = s.Label42->Caption();
        // Empties the message record so this case counts only its own prompts.
        msgbox::clearShown();

        // "No": the ticket, what is due and the payments stay.
        msgbox::answer(msgbox::No);
        // On No, every clear leaves the ticket, payments, receipt and void count as they were; the
        // prompt names each tender's amount.
        c.clear(s);
        ASSERT_EQ(this->messages().size(), 1);
        EXPECT_TRUE(this->messages()[0].startsWith(
            "3.00 Cash and 2.00 Credit were paid on this ticket."))
            << this->messages()[0].toStdString();
        EXPECT_EQ(s.List1->ListCount(), 1);
        EXPECT_EQ(s.lbltotamountleft->Caption(), "7.00");
        EXPECT_EQ(s.stufftowritetofile, "Cash:3.00~Credit:2.00~");
        EXPECT_EQ(s.txtreceipt->Text(), receipt);
        EXPECT_EQ(s.Label42->Caption(), voids);
        EXPECT_TRUE(s.txtamounttend->Text().isEmpty()) << "\"p\" is no amount";

        // "Yes": cleared as it always was.
        msgbox::answer(msgbox::Yes);
        // On Yes, the clear goes through and the pending part payments are dropped.
        c.clear(s);
        EXPECT_EQ(this->messages().size(), 2);
        EXPECT_EQ(s.List1->ListCount(), 0);
        EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
        EXPECT_TRUE(s.stufftowritetofile.isEmpty());

        // Nothing paid: nothing asked.
        s.cmdsideorder(0)->press();
        // A ticket with no part payment clears without a prompt, so the count stays at 2.
        c.clear(s);
        EXPECT_EQ(this->messages().size(), 2);
        EXPECT_EQ(s.List1->ListCount(), 0);
    }
    EXPECT_TRUE(this->saleLines().isEmpty());

    // The paid screen asks nothing: its part payments are in its record.
    s.cmdsideorder(0)->press();
    // 5.00 then 7.00 pays the 12.00 in full; Label4 then shows Change.
    this->pay(s, "500");
    this->pay(s, "700");
    ASSERT_EQ(s.Label4->Caption(), "Change");
    msgbox::clearShown();
    // Command6 on the paid screen asks nothing and empties stufftowritetofile.
    s.Command6->press();
    EXPECT_TRUE(this->messages().isEmpty());
    EXPECT_TRUE(s.stufftowritetofile.isEmpty());
}

TYPED_TEST(Sale, AGuardedVoidOfAPartPaidTicketAsksBeforeThePassword)
{
    OrderScreen& s = this->screen();
    // A void now requires the admin password 123 through the login form.
    mod::optionflags[mod::flag::voidpassword] = "1";
    mod::adminpassword = "123";
    s.cmdsideorder(0)->press();
    this->pay(s, "300");
    msgbox::answer(msgbox::No);
    // Answering No stops the void before the login form appears; the part payment stays pending.
    s.Command98->press();
    EXPECT_EQ(this->messages().size(), 1);
    EXPECT_FALSE(formExists<frmLogin>() && form<frmLogin>().isVisible());
    EXPECT_EQ(s.stufftowritetofile, "Cash:3.00~");

    msgbox::answer(msgbox::Yes);
    // On Yes the login form opens, and the password then completes the void.
    s.Command98->press();
    frmLogin& login = form<frmLogin>();
    ASSERT_TRUE(login.isVisible());
    login.Text3->typeText("123");
    login.Text3->typeKey(13);
    EXPECT_EQ(s.Label42->Caption(), "1");
    EXPECT_EQ(s.List1->ListCount(), 0);
    // Each press gives one prompt; the login step adds none.
    EXPECT_EQ(this->messages().size(), 2) << "asked once";
}

} // namespace
