// What a completed sale prints: the kitchen copy and the receipt after the
// tender, the TO GO and TO HERE copies, the logo, and what the receipt
// boxes show of stored marks.
#include "support/orderfixture.h"
#include "platform/msgbox.h"

#include <QImage>
#include <QRegularExpression>
#include <utility>

namespace {

class TenderPrint : public TenderTest {
protected:
    void SetUp() override
    {
        TenderTest::SetUp();
        printerCapture->setPrinters({"Receipt", "Kitchen", "Bar"});
        // 80 mm: 30 receipt characters (144 twips each here) fit the
        // printable width.
        printerCapture->setWidth(4535);
        printerCapture->setScaleWidth(4400);
    }

    // Receipts and kitchen copies printed by themselves at each sale, the
    // kitchen's on "Kitchen".
    void autoprintwithkitchen()
    {
        settings([] {
            mod::optionflags[mod::flag::autoprintreceipt] = "1";
            mod::optionflags[mod::flag::printtokitchen] = "1";
            mod::optionflags[mod::flag::autoprintkitchen] = "1";
            mod::optiontexts[mod::text::kitchenprinter] = "Kitchen";
        });
    }

    // A paid Fries ticket, nothing printed yet.
    mainform& paid()
    {
        mainform& s = screen();
        fries(s);
        s.cmdcash->press();
        printerCapture->clearJobs();
        rawCapture->clearJobs();
        return s;
    }

    // The rung ticket paid by Cash and its receipt printed again by "Print
    // Receipt": the lines on the paper and the lines of the box.
    std::pair<QStringList, QStringList> receiptPrintedAndShown(mainform& s)
    {
        s.cmdcash->press();
        printerCapture->clearJobs();
        s.Command109->press();
        EXPECT_FALSE(printerCapture->jobs().isEmpty());
        return {printerCapture->jobs().value(0).lines(),
                s.txtreceipt->Text().split(QRegularExpression("\r\n|\r|\n"))};
    }

    static QList<PrintItem> texts(const PrintJob& job)
    {
        QList<PrintItem> out;
        for (const PrintItem& i : job.items)
            if (i.kind == PrintItem::Text || i.kind == PrintItem::Barcode)
                out << i;
        return out;
    }

    static const QStringList& header()
    {
        static const QStringList h = {"Cafe", "1 Main St", "Town", "555-0100", "11/14/2015/10:30 AM",
                                      "Receipt # 11142015103000", "", ""};
        return h;
    }
    static const QStringList& body()
    {
        static const QStringList b = {"",
                                      "Fries",
                                      "    4.5 [X] 2             9.00",
                                      "---------------------------",
                                      "!default",
                                      "",
                                      "Cash                      9.00",
                                      "Tot Tax:                  0.00",
                                      "Total:                    9.00",
                                      "Change:                   0.00",
                                      "",
                                      "Thanks"};
        return b;
    }
};

TEST_F(TenderPrint, SaleWithAutomaticPrintingGivesKitchenCopyThenReceipt)
{
    autoprintwithkitchen();
    printerCapture->setTextWidth([](const QString& line, const PrinterFont& f) {
        return line == "Cafe" ? 1000.6 : double(line.size()) * f.size * 12;
    });
    mainform& s = screen();
    ASSERT_TRUE(s.Check1->isChecked());
    s.checkprinkbarccode->setChecked(true);
    fries(s);
    s.cmdcash->press();

    const QList<PrintJob>& jobs = printerCapture->jobs();
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[0].deviceName, "Kitchen");
    EXPECT_EQ(jobs[0].lines(),
              QStringList({"Order # 11142015103000", "Ticket # 1", "", "Fries",
                           "    4.5 [X] 2             9.00", "---------------------------",
                           "!default", "", "Cash                      9.00",
                           "Tot Tax:                  0.00", "", ""}));

    EXPECT_EQ(jobs[1].deviceName, "Receipt");
    QStringList expected = header();
    for (const QString& line : body())
        if (line != "!default")
            expected << line;
    expected << "*11142015103000*";
    EXPECT_EQ(jobs[1].lines(), expected);
    const QList<PrintItem> items = texts(jobs[1]);
    EXPECT_EQ(items[0].x, 1699);   // round(4400 - 1000.6) halved
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i].font.name, "Consolas");
        EXPECT_EQ(items[i].font.size, 12);
        EXPECT_EQ(items[i].font.bold, i == 0) << "only the business name is bold";
    }
    const auto quantity = std::find_if(items.begin(), items.end(), [](const PrintItem& i) {
        return i.text.startsWith("    4.5 [X] 2");
    });
    ASSERT_NE(quantity, items.end());
    EXPECT_TRUE(quantity->font.italic);
    EXPECT_EQ(items.last().kind, PrintItem::Barcode);

    EXPECT_EQ(jobs[2].lines(), QStringList{"Ticket# 1"});
    EXPECT_TRUE(texts(jobs[2]).first().font.bold);

    EXPECT_EQ(printer().DeviceName(), "Receipt");
    EXPECT_EQ(pulses(), 2) << "the tender's and the receipt's";
}

// Every line that was charged is on the guest's receipt, whatever its name
// holds; only the cashier's and the servers' marker rows are left out.
TEST_F(TenderPrint, EveryChargedLineIsOnTheReceiptWhateverItsName)
{
    mainform& s = screen();
    ticket(s,
           {{"Burger", "6.00", "1", "1"},
            {"Fish!.! Chips", "8.99", "1", "4"},
            {"Pipe|Name !*! x", "2.50", "1", "599"},
            {"Wow! a:b #c", "3.00", "2", "5"},
            {"  !Ann", "0.00", "1", ""},
            {"Ann[tip]", "1.00", "1", ""}},
           "21.49");
    const auto [printed, shown] = receiptPrintedAndShown(s);
    for (const QString& charged : {QString("Fish!.! Chips"), QString("Pipe|Name !*! x"), QString("Burger"),
                                   QString("Ann[tip]")}) {
        const auto onpaper = std::find_if(printed.begin(), printed.end(),
                                          [&](const QString& l) { return l.startsWith(charged); });
        ASSERT_NE(onpaper, printed.end()) << qPrintable(charged);
        EXPECT_TRUE(shown.contains(*onpaper)) << "as the box shows it: " << qPrintable(*onpaper);
    }
    EXPECT_TRUE(printed.contains("Wow! a:b #c"));
    EXPECT_TRUE(printed.contains("    1.5 [X] 2             3.00"));
    EXPECT_FALSE(printed.contains("!default")) << "the cashier's marker row";
    EXPECT_FALSE(printed.contains("  !Ann")) << "the server's marker row";
    EXPECT_TRUE(printed.contains("Total:                   21.49"));
}

// The thank-you lines are the settings' texts: their commas and "#" reach
// the box and the paper as the manager typed them.
TEST_F(TenderPrint, TheThankYouLinesKeepTheirCommas)
{
    mainform& s = screen();
    s.thankyoumsg = "Thanks!.! come back";
    s.thankyoumsg8 = "Table!*!2!.! upstairs";
    ticket(s, {{"Burger", "6.00", "1", "1"}}, "6.00");
    const auto [printed, shown] = receiptPrintedAndShown(s);
    for (const QString& line : {QString("Thanks, come back"), QString("Table#2, upstairs")}) {
        EXPECT_TRUE(printed.contains(line)) << qPrintable(line);
        EXPECT_TRUE(shown.contains(line)) << qPrintable(line);
    }
}

// A refusing receipt printer: the sale is kept, one message names the
// printer and what did not print, and once the printer takes jobs again
// "Print Receipt" prints.
TEST_F(TenderPrint, ARefusedReceiptIsSaidOnceAndCanBePrintedAgain)
{
    autoprintwithkitchen();
    mainform& s = screen();
    printerCapture->setRefusing("Receipt");
    printerCapture->setRefusing("Kitchen");
    rawCapture->setFailing(true);
    fries(s);
    s.cmdcash->press();
    EXPECT_EQ(saleLines().size(), 1) << "the sale is kept";
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    DoEvents();
    ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
    const QString said = messages()[0];
    EXPECT_TRUE(said.contains("\"Receipt\": Cash drawer pulse, Receipt")) << qPrintable(said);
    EXPECT_TRUE(said.contains("\"Kitchen\": Kitchen copy")) << qPrintable(said);

    // A stopped queue that holds jobs is no refusal; here it takes them.
    printerCapture->setRefusing("Receipt", false);
    rawCapture->setFailing(false);
    s.Command109->press();
    DoEvents();
    EXPECT_EQ(messages().size(), 1) << "nothing more to say";
    ASSERT_FALSE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(printerCapture->jobs()[0].lines().contains("Fries"));

    // The kitchen copy alone refused: one message for it.
    s.Command7->press();
    s.Command15->press();
    DoEvents();
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].contains("\"Kitchen\": Kitchen copy"));
}

// The receipt printer's queue deleted while the register runs: sale after
// sale the kitchen printer gets the kitchen copy and nothing else, the
// drawer pulse and the receipt are said as not printed on the receipt
// printer, and once the queue is made again they go to it.
TEST_F(TenderPrint, ADeletedReceiptQueueIsSaidAndTheKitchenGetsOnlyItsCopy)
{
    autoprintwithkitchen();
    mainform& s = screen();
    printerCapture->removePrinter("Receipt");
    rawCapture->setRefusing("Receipt");
    for (int sale = 1; sale <= 2; ++sale) {
        SCOPED_TRACE(sale);
        msgbox::clearShown();
        printerCapture->clearJobs();
        s.Command3->press();
        fries(s);
        s.cmdcash->press();
        EXPECT_EQ(saleLines().size(), sale) << "the sale is kept";
        const QList<PrintJob>& jobs = printerCapture->jobs();
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_EQ(jobs[0].deviceName, "Kitchen");
        EXPECT_TRUE(jobs[0].lines().value(0).startsWith("Order # ")) << "the kitchen copy";
        EXPECT_EQ(pulses(), 0) << "no drawer pulse on the kitchen printer";
        EXPECT_EQ(printer().DeviceName(), "Receipt");
        DoEvents();
        ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
        const QString said = messages()[0];
        EXPECT_TRUE(said.contains("\"Receipt\": Cash drawer pulse, Receipt.")) << qPrintable(said);
        EXPECT_FALSE(said.contains("Kitchen")) << qPrintable(said);
    }

    printerCapture->addPrinter("Receipt");
    rawCapture->setRefusing("Receipt", false);
    msgbox::clearShown();
    printerCapture->clearJobs();
    s.Command109->press();
    s.Command7->press();
    s.Command109->press();
    DoEvents();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    const QList<PrintJob>& jobs = printerCapture->jobs();
    ASSERT_EQ(jobs.size(), 3);
    for (int j : {0, 2}) {
        EXPECT_EQ(jobs[j].deviceName, "Receipt");
        EXPECT_TRUE(jobs[j].lines().contains("Fries"));
    }
    EXPECT_EQ(jobs[1].deviceName, "Kitchen");
    ASSERT_EQ(pulses(), 2);
    for (const CaptureRawPrinter::Job& pulse : rawCapture->jobs())
        EXPECT_EQ(pulse.deviceName, "Receipt");
}

// The register started without a default printer, the kitchen's listed
// first: a sale's receipt and drawer pulses go to the printer that stands
// in for the receipt printer, or, with only the kitchen printer installed,
// the cashier is told they went there; once the receipt queue is the
// system's default, the next sale's go to it, without a restart.
TEST_F(TenderPrint, WithoutADefaultPrinterNoReceiptLandsInTheKitchenUnsaid)
{
    autoprintwithkitchen();
    struct Start {
        const char* what;
        QStringList installed;
        QString counter;   // where receipts and pulses go
        bool said;
    };
    const Start starts[] = {
        {"two queues, none the default, the kitchen's first", {"Kitchen", "Receipt"}, "Receipt", false},
        {"the receipt queue missing", {"Kitchen"}, "Kitchen", true},
    };
    for (const Start& c : starts) {
        SCOPED_TRACE(c.what);
        startPrinters(c.installed, "");
        rawCapture->clearJobs();
        msgbox::clearShown();
        mainform& s = screen();
        const auto sale = [&](const QString& counter) {
            s.Command3->press();
            fries(s);
            s.cmdcash->press();
            const QList<PrintJob>& jobs = printerCapture->jobs();
            ASSERT_EQ(jobs.size(), 2);
            EXPECT_EQ(jobs[0].deviceName, "Kitchen");
            EXPECT_TRUE(jobs[0].lines().value(0).startsWith("Order # ")) << "the kitchen copy";
            EXPECT_EQ(jobs[1].deviceName, counter);
            EXPECT_TRUE(jobs[1].lines().contains("Fries")) << "the receipt";
            ASSERT_GT(pulses(), 0);
            for (const CaptureRawPrinter::Job& pulse : rawCapture->jobs())
                EXPECT_EQ(pulse.deviceName, counter);
            DoEvents();
        };
        sale(c.counter);
        if (c.said) {
            ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
            EXPECT_TRUE(messages()[0].startsWith(
                "Not printed on a receipt printer: Cash drawer pulse (sent to \"Kitchen\" instead), "
                "Receipt (printed on \"Kitchen\" instead).\n"))
                << qPrintable(messages()[0]);
            EXPECT_FALSE(messages()[0].contains("Kitchen copy"));
        } else {
            EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
        }

        // The receipt queue made (again) and made the default.
        printerCapture->addPrinter("Receipt");
        printerCapture->setDefault("Receipt");
        advance(1000);
        printerCapture->clearJobs();
        rawCapture->clearJobs();
        msgbox::clearShown();
        sale("Receipt");
        EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
        EXPECT_EQ(printer().DeviceName(), "Receipt");
    }
}

// The print system takes a queue's name in any case: the kitchen copy
// finds "Kitchen" by the setting "kitchen"; a name no printer has prints on
// the receipt printer and is said.
TEST_F(TenderPrint, KitchenCopyByNameInAnyCaseOrSaid)
{
    settings([] {
        mod::optionflags[mod::flag::printtokitchen] = "1";
        mod::optiontexts[mod::text::kitchenprinter] = "kitchen";
    });
    mainform& s = paid();
    s.Command7->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].deviceName, "Kitchen");
    DoEvents();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();

    mod::kitchenprintername = "Grill";
    s.Command7->press();
    ASSERT_EQ(printerCapture->jobs().size(), 2);
    EXPECT_EQ(printerCapture->jobs()[1].deviceName, "Receipt") << "no printer of that name";
    DoEvents();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("\"Grill\": Kitchen copy (printed on \"Receipt\" instead)"));
    msgbox::clearShown();

    mod::kitchenprintflag = "0";
    s.Command7->press();
    EXPECT_EQ(printerCapture->jobs().size(), 2);
    EXPECT_EQ(messages(), QStringList{"To print to kichen please go to edit menu and check print to "
                                      "kichen box and select kichen printer set and save"});
}

// The system's default changed while the register runs, the kitchen
// printer named in the settings in another case than its queue: each
// sale's kitchen copy goes to the kitchen, its receipt and drawer pulses
// to the default of the moment, no restart. The default's queue deleted:
// receipt and pulses refused and said (none lands in the kitchen) until
// the system has a default again.
TEST_F(TenderPrint, ReceiptsFollowTheSystemDefaultWithoutARestart)
{
    settings([] {
        mod::optionflags[mod::flag::autoprintreceipt] = "1";
        mod::optionflags[mod::flag::printtokitchen] = "1";
        mod::optionflags[mod::flag::autoprintkitchen] = "1";
        mod::optiontexts[mod::text::kitchenprinter] = "Grill";
    });
    startPrinters({"bar", "grill", "till"}, "bar");
    mainform& s = screen();
    struct Step {
        const char* what;
        std::function<void()> change;
        QString counter;   // where receipts and pulses belong
        bool refused;
    };
    const Step steps[] = {
        {"at start", [] {}, "bar", false},
        {"till made the default", [&] { printerCapture->setDefault("till"); }, "till", false},
        {"till deleted",
         [&] {
             printerCapture->removePrinter("till");
             rawCapture->setRefusing("till");
         },
         "till", true},
        {"bar made the default", [&] { printerCapture->setDefault("bar"); }, "bar", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        advance(1000);
        printerCapture->clearJobs();
        rawCapture->clearJobs();
        msgbox::clearShown();
        s.Command3->press();
        fries(s);
        s.cmdcash->press();
        const QList<PrintJob>& jobs = printerCapture->jobs();
        ASSERT_EQ(jobs.size(), step.refused ? 1 : 2);
        EXPECT_EQ(jobs[0].deviceName, "grill");
        EXPECT_TRUE(jobs[0].lines().value(0).startsWith("Order # ")) << "the kitchen copy";
        DoEvents();
        if (step.refused) {
            EXPECT_EQ(pulses(), 0);
            ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
            EXPECT_TRUE(
                messages()[0].startsWith("Not printed on the printer \"till\": Cash drawer pulse, Receipt."))
                << qPrintable(messages()[0]);
            continue;
        }
        EXPECT_EQ(jobs[1].deviceName, step.counter);
        EXPECT_TRUE(jobs[1].lines().contains("Fries")) << "the receipt";
        ASSERT_GT(pulses(), 0);
        for (const CaptureRawPrinter::Job& pulse : rawCapture->jobs())
            EXPECT_EQ(pulse.deviceName, step.counter);
        EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    }
}

TEST_F(TenderPrint, WithoutAPrinterTheSaleIsRecordedAndNothingPrints)
{
    settings([] {
        mod::optionflags[mod::flag::autoprintreceipt] = "1";
        mod::optionflags[mod::flag::autoprintkitchen] = "1";
    });
    mainform& s = screen();
    printerCapture->setNoPrinter();
    fries(s);
    s.cmdcash->press();
    EXPECT_EQ(saleLines().size(), 1);
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_EQ(pulses(), 0);

    s.Command14->press();
    advance(2000);
    EXPECT_FALSE(s.Timer3->Enabled());
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
}

// No printer installed (a trial on a laptop, a register set up before its
// print queue): the sale with its automatic receipt and kitchen copy, and
// every press that prints or opens the drawer afterwards, go through
// without a message box, nothing printed, the sale recorded once.
TEST_F(TenderPrint, WithoutAPrinterTheRegisterRingsWithoutAMessage)
{
    autoprintwithkitchen();
    startPrinters({}, "");
    mainform& s = screen();
    fries(s);
    s.cmdcash->press();
    DoEvents();
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();

    for (CommandButton* button :
         {s.Command109.get(), s.Command7.get(), s.Command10.get(), s.Command14.get(), s.Command36.get()}) {
        SCOPED_TRACE(qPrintable(button->objectName()));
        ASSERT_TRUE(button->isEnabled());
        button->press();
        advance(2000);   // the second TO GO copy too
        DoEvents();
        EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    }
    EXPECT_EQ(s.Label41->Caption(), "1") << "the no sale counted";
    EXPECT_EQ(saleLines().size(), 1);
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_EQ(pulses(), 0);
}

TEST_F(TenderPrint, TwoToGoPrintsASecondCopyTwoSecondsLater)
{
    mainform& s = paid();
    s.Command14->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].lines(), header() + body() + QStringList{"**TO GO**"});
    EXPECT_FALSE(ctl::visible(s.Command109));
    EXPECT_TRUE(ctl::visible(s.Command15));

    // The second copy prints what the boxes and the counter hold then.
    s.Label33->setCaption("7");
    advance(1999);
    EXPECT_EQ(printerCapture->jobs().size(), 1);
    advance(1);
    ASSERT_EQ(printerCapture->jobs().size(), 2);
    EXPECT_EQ(printerCapture->jobs()[1].lines(),
              header() + body() + QStringList({"**TO GO**", "Order number 7"}));
    EXPECT_FALSE(s.Timer3->Enabled());
    advance(4000);
    EXPECT_EQ(printerCapture->jobs().size(), 2);
    EXPECT_EQ(pulses(), 0) << "copies open no drawer";
}

TEST_F(TenderPrint, FontSizeOfReceiptAndCopiesByPageWidth)
{
    mainform& s = paid();
    const struct { int width; int receipt; } pages[] = {{3291, 8}, {3292, 12}, {12000, 12}, {12240, 12}};
    for (const auto& page : pages) {
        printerCapture->clearJobs();
        printerCapture->setWidth(page.width);
        printerCapture->setScaleWidth(page.width);
        s.Command109->press();
        s.Command15->press();
        s.Command10->press();
        const QList<PrintJob>& jobs = printerCapture->jobs();
        ASSERT_EQ(jobs.size(), 3) << page.width;
        EXPECT_EQ(texts(jobs[0]).first().font.size, page.receipt) << page.width;
        EXPECT_EQ(texts(jobs[1]).first().font.size, page.receipt) << page.width;
        EXPECT_EQ(texts(jobs[2]).first().font.size, 8) << "TO HERE on any page";
        EXPECT_EQ(jobs[2].lines().last(), "**TO HERE**");
    }
    EXPECT_EQ(pulses(), 4) << "Print Receipt opens the drawer";
}

// The logo keeps the proportions of its box on the screen, whatever the
// picture's own.
TEST_F(TenderPrint, LogoFromTheLoadedPicture)
{
    QImage logo(192, 48, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QString path = folder() + "/logo.png";
    ASSERT_TRUE(logo.save(path));
    settings([path] { mod::optiontexts[mod::text::logo] = path; });
    mainform& s = paid();

    s.Command109->press();   // Check4 not ticked
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].items.first().text, "Cafe");

    printerCapture->clearJobs();
    s.Check4->setChecked(true);
    ctl::place(s.Picture1, ctl::left(s.Picture1), ctl::top(s.Picture1), 2880, 720);
    s.Command109->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const QList<PrintItem>& items = printerCapture->jobs()[0].items;
    ASSERT_EQ(items.first().kind, PrintItem::Picture);
    EXPECT_EQ(QRectF(items[0].x, items[0].y, items[0].width, items[0].height),
              QRectF(-680, 0, 5760, 1440));   // (4400 - 5760) / 2
    const QList<PrintItem> t = texts(printerCapture->jobs()[0]);
    const auto name = std::find_if(t.begin(), t.end(), [](const PrintItem& i) { return i.text == "Cafe"; });
    ASSERT_NE(name, t.end());
    EXPECT_EQ(name->y, 5 * CapturePrinter::lineHeightFor(12)) << "four CR LF pairs below it";

    // A picture that could not be loaded draws no logo.
    printerCapture->clearJobs();
    s.Picture1->setPicture(QImage());
    s.Command109->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].items.first().text, "Cafe");
}

TEST_F(TenderPrint, BoxesShowStoredMarksAsText)
{
    mainform& s = screen();
    s.txtreceipt->setText("Soup+NL+1,50 !.! Table !*!4");
    EXPECT_EQ(s.txtreceipt->Text(), "Soup\n1.50 . Table #4");
    s.txtreporttop->setText("Main St!.! Town !*!2");
    EXPECT_EQ(s.txtreporttop->Text(), "Main St, Town #2");
}

// On the three layouts with a top strip the logo box is 2025 x 555 at the
// design size: the printed logo takes the box's proportions, not the
// picture's.
template <class T>
class StripLogo : public EveryTender<T> {};
using StripLayouts = ::testing::Types<formsmall, mainbigform, smallsimple>;
TYPED_TEST_SUITE(StripLogo, StripLayouts);

TYPED_TEST(StripLogo, PrintedLogoTakesItsBoxsProportions)
{
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::black);
    const QString path = this->folder() + "/logo.png";
    ASSERT_TRUE(logo.save(path));
    this->settings([path] { mod::optiontexts[mod::text::logo] = path; });
    screen::setSize(TypeParam::designW, TypeParam::designH);   // the box at its design size
    OrderScreen& s = this->screen();
    this->ring(s, QStringLiteral("500"));
    s.cmdcash->press();
    this->printerCapture->clearJobs();
    s.Check4->setChecked(true);
    this->click(s.Command109);
    ASSERT_EQ(this->printerCapture->jobs().size(), 1);
    const QList<PrintItem>& items = this->printerCapture->jobs()[0].items;
    ASSERT_EQ(items.first().kind, PrintItem::Picture);
    EXPECT_EQ(QRectF(items[0].x, items[0].y, items[0].width, items[0].height),
              QRectF(-627, 0, 5254, 1440));
}

} // namespace
