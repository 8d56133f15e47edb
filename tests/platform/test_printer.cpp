#include "app/services.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/printrefusal.h"
#include "platform/rawprinter.h"
#include "platform/msgbox.h"

#include <QCoreApplication>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

class CapturePrinterTest : public ::testing::Test {
protected:
    void SetUp() override { cap = Printer::useCapture(); }
    Printer& p = printer();
    CapturePrinter* cap = nullptr;
};

TEST_F(CapturePrinterTest, PrintMovesDownOneLineAndBackToTheLeftMargin)
{
    ASSERT_TRUE(p.setFontName("Consolas"));
    ASSERT_TRUE(p.setFontSize(8));
    ASSERT_TRUE(p.setFontBold(true));
    ASSERT_TRUE(p.setCurrentX(500));
    ASSERT_TRUE(p.setCurrentY(100));
    ASSERT_TRUE(p.Print("Header"));
    const double line = CapturePrinter::lineHeightFor(8);
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 100 + line);

    p.setFontBold(false);
    p.setFontItalic(true);
    // Every line break inside one Print starts a line of its own; an empty
    // Print is a blank line.
    ASSERT_TRUE(p.Print("a\r\nb\nc"));
    ASSERT_TRUE(p.Print());
    EXPECT_EQ(p.CurrentY(), 100 + 5 * line);

    const QList<PrintItem>& items = cap->pending().items;
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0].text, "Header");
    EXPECT_EQ(items[0].font.name, "Consolas");
    EXPECT_EQ(items[0].font.size, 8);
    EXPECT_TRUE(items[0].font.bold);
    EXPECT_FALSE(items[0].font.italic);
    EXPECT_EQ(items[0].x, 500);
    EXPECT_EQ(items[0].y, 100);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(items[i].x, 0);
        EXPECT_EQ(items[i].y, 100 + i * line);
        EXPECT_TRUE(items[i].font.italic);
        EXPECT_TRUE(items[i].newline);
    }
    EXPECT_EQ(cap->pending().lines(), QStringList({"Header", "a", "b", "c", ""}));
}

TEST_F(CapturePrinterTest, PrintNoNewlineStaysOnTheLine)
{
    p.setFontSize(10);
    ASSERT_TRUE(p.setCurrentX(300));
    ASSERT_TRUE(p.PrintNoNewline("Total:"));
    EXPECT_EQ(p.CurrentX(), 300 + p.TextWidth("Total:"));
    EXPECT_EQ(p.CurrentY(), 0);
    ASSERT_TRUE(p.PrintNoNewline("12.50"));
    EXPECT_EQ(p.CurrentX(), 300 + p.TextWidth("Total:12.50"));
    ASSERT_TRUE(p.Print(" ok"));
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), CapturePrinter::lineHeightFor(10));

    // A break inside the text moves down; the position ends after the last part.
    ASSERT_TRUE(p.PrintNoNewline("x\r\nyy"));
    EXPECT_EQ(p.CurrentX(), p.TextWidth("yy"));
    EXPECT_EQ(p.CurrentY(), 2 * CapturePrinter::lineHeightFor(10));

    EXPECT_EQ(cap->pending().lines(), QStringList({"Total:12.50 ok", "x", "yy"}));
    EXPECT_EQ(cap->pending().items[1].x, 300 + p.TextWidth("Total:"));
}

TEST_F(CapturePrinterTest, TextWidthRule)
{
    p.setFontSize(12);
    EXPECT_EQ(p.TextWidth("abcd"), 4 * 12 * 12);
    EXPECT_EQ(p.TextWidth(""), 0);
    // The widest line of a text with breaks.
    EXPECT_EQ(p.TextWidth("ab\r\nabcde\r\nabc"), 5 * 12 * 12);

    cap->setTextWidth([](const QString& text, const PrinterFont& font) {
        return font.bold ? 1000.0 : double(text.size());
    });
    EXPECT_EQ(p.TextWidth("abc"), 3);
    p.setFontBold(true);
    EXPECT_EQ(p.TextWidth("abc"), 1000);
}

TEST_F(CapturePrinterTest, EndDocFinishesTheJobAndTheNextPrintStartsANewOne)
{
    cap->setPrinters({"Front", "Kitchen"});
    p.setFontName("Arial");
    p.setFontSize(20);
    p.setFontBold(true);
    p.Print("one");
    p.PrintNoNewline("two");
    EXPECT_TRUE(cap->jobs().isEmpty());

    ASSERT_TRUE(p.EndDoc());
    ASSERT_EQ(cap->jobs().size(), 1);
    EXPECT_EQ(cap->jobs()[0].deviceName, "Front");
    EXPECT_EQ(cap->jobs()[0].lines(), QStringList({"one", "two"}));
    EXPECT_TRUE(cap->pending().items.isEmpty());

    // The printer object starts afresh: position at the top, starting font.
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 0);
    EXPECT_EQ(p.FontName(), "Consolas");
    EXPECT_EQ(p.FontSize(), 12);
    EXPECT_FALSE(p.FontBold());

    // Ending a document with nothing printed sends nothing.
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(cap->jobs().size(), 1);

    p.Print("three");
    p.EndDoc();
    ASSERT_EQ(cap->jobs().size(), 2);
    EXPECT_EQ(cap->jobs()[1].lines(), QStringList({"three"}));
    EXPECT_EQ(cap->jobs()[1].items[0].y, 0);
}

TEST_F(CapturePrinterTest, StartingFontSizeFollowsThePageWidth)
{
    struct Case { int width; double size; };
    for (const Case c : {Case{3288, 8}, Case{3291, 8}, Case{3292, 12}, Case{4535, 12}, Case{12240, 12}}) {
        cap->setWidth(c.width);
        p.EndDoc();
        EXPECT_EQ(p.FontSize(), c.size) << c.width;
        EXPECT_EQ(p.Width(), c.width);
        EXPECT_EQ(p.ScaleWidth(), c.width) << "inner width follows the width until set";
    }
    cap->setScaleWidth(4000);
    EXPECT_EQ(p.Width(), 12240);
    EXPECT_EQ(p.ScaleWidth(), 4000);
}

TEST_F(CapturePrinterTest, APrinterThatAppearsLaterGetsTheStartingFontForItsWidth)
{
    struct Case { int width; double size; };
    for (const Case c : {Case{3288, 8}, Case{4535, 12}}) {
        auto late = std::make_unique<CapturePrinter>();
        CapturePrinter* raw = late.get();
        raw->setNoPrinter();
        raw->setWidth(c.width);
        Printer::useBackend(std::move(late));
        EXPECT_FALSE(p.hasPrinter());
        // The spooler comes up after the register started.
        raw->setPrinters({"Receipt"});
        ASSERT_TRUE(p.hasPrinter()) << c.width;
        EXPECT_EQ(p.FontSize(), c.size) << c.width;
        EXPECT_EQ(p.FontName(), "Consolas");
        ASSERT_TRUE(p.Print("1 Coffee"));
        EXPECT_EQ(raw->pending().items[0].font.size, c.size) << c.width;
    }
}

TEST_F(CapturePrinterTest, SwitchingPrinterByExactDeviceName)
{
    cap->setPrinters({"Front", "Kitchen Printer", "Bar"});
    EXPECT_EQ(p.Printers(), QStringList({"Front", "Kitchen Printer", "Bar"}));
    EXPECT_EQ(p.DeviceName(), "Front");

    struct Case { QString name; bool found; };
    for (const Case& c : {Case{"kitchen printer", false}, Case{"Kitchen Printer ", false}, Case{"", false},
                          Case{"Nowhere", false}, Case{"Kitchen Printer", true}}) {
        ASSERT_TRUE(p.setCurrent("Front"));
        EXPECT_EQ(p.setCurrent(c.name), c.found) << qPrintable(c.name);
        EXPECT_EQ(p.DeviceName(), c.found ? c.name : QString("Front")) << qPrintable(c.name);
    }
}

TEST_F(CapturePrinterTest, KitchenCopyRoundTripKeepsEachJobOnItsPrinter)
{
    cap->setPrinters({"Front", "Kitchen"});
    p.Print("receipt");
    // Switching away finishes the unfinished job on the printer it began on.
    ASSERT_TRUE(p.setCurrent("Kitchen"));
    p.Print("kitchen copy");
    p.EndDoc();
    ASSERT_TRUE(p.setCurrent("Front"));
    p.Print("next");
    p.EndDoc();

    ASSERT_EQ(cap->jobs().size(), 3);
    EXPECT_EQ(cap->jobs()[0].deviceName, "Front");
    EXPECT_EQ(cap->jobs()[0].lines(), QStringList({"receipt"}));
    EXPECT_EQ(cap->jobs()[1].deviceName, "Kitchen");
    EXPECT_EQ(cap->jobs()[1].lines(), QStringList({"kitchen copy"}));
    EXPECT_EQ(cap->jobs()[2].deviceName, "Front");
}

// The printer left for a moment (for the kitchen copy) is gone back to even
// when its queue was deleted, before the switch or while away: what is
// printed for it after the switch is refused and said, none of it lands on
// the printer borrowed, and once the queue is made again it prints there.
TEST_F(CapturePrinterTest, GoingBackToAPrinterWhoseQueueWasDeleted)
{
    msgbox::useScript();
    for (const bool whileaway : {false, true}) {
        SCOPED_TRACE(whileaway ? "deleted while away" : "deleted before");
        msgbox::clearShown();
        cap->setPrinters({"Front", "Kitchen"});
        cap->clearJobs();
        if (!whileaway)
            cap->removePrinter("Front");
        ASSERT_TRUE(p.setCurrent("Kitchen"));
        if (whileaway)
            cap->removePrinter("Front");
        p.Print("Order # 1");
        EXPECT_TRUE(p.EndDoc());
        EXPECT_TRUE(p.setCurrent("Front"));
        EXPECT_EQ(p.DeviceName(), "Front");
        EXPECT_EQ(p.Printers(), QStringList{"Kitchen"});
        for (int receipt = 0; receipt < 2; ++receipt) {
            p.setJobName("Receipt");
            p.Print("Ticket# 1");
            EXPECT_FALSE(p.EndDoc());
        }
        ASSERT_EQ(cap->jobs().size(), 1);
        EXPECT_EQ(cap->jobs()[0].deviceName, "Kitchen");
        QCoreApplication::processEvents();
        ASSERT_EQ(msgbox::shown().size(), 1u);
        const QString text = msgbox::shown()[0].text;
        EXPECT_TRUE(text.contains("\"Front\": Receipt.\nReason: the printer is not installed."))
            << qPrintable(text);
        EXPECT_FALSE(text.contains("Kitchen")) << qPrintable(text);
    }

    // Only the printer just left is gone back to: a queue deleted after
    // it was used is no printer to switch to.
    ASSERT_TRUE(p.setCurrent("Kitchen"));
    ASSERT_TRUE(p.setCurrent("Front"));
    cap->removePrinter("Kitchen");
    EXPECT_FALSE(p.setCurrent("Kitchen"));
    EXPECT_EQ(p.DeviceName(), "Front");

    // The queue made again takes the prints, no switch needed.
    cap->addPrinter("Front");
    p.Print("again");
    EXPECT_TRUE(p.EndDoc());
    ASSERT_EQ(cap->jobs().size(), 2);
    EXPECT_EQ(cap->jobs()[1].deviceName, "Front");
}

// ---------------------------------------------------------------- the current printer

// The printer object as the register starts: these printers installed, one
// of them (or none) the system's default, and the settings naming the
// kitchen printer. The clock is virtual: the print system is looked at
// again only as it moves.
class PrinterChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::useVirtual(QDateTime(QDate(2026, 3, 4), QTime(19, 0)));
        msgbox::useScript();
        msgbox::clearShown();
        raw = RawPrinter::useCapture();
    }
    void TearDown() override
    {
        Printer::setKitchenPrinter({});
        Printer::useCapture();
        Clock::useSystem();
    }

    void start(const QStringList& installed, const QString& systemDefault, const QString& kitchen)
    {
        Printer::setKitchenPrinter([kitchen] { return kitchen; });
        auto capture = std::make_unique<CapturePrinter>();
        capture->setPrinters(installed);
        capture->setDefault(systemDefault);
        cap = capture.get();
        Printer::useBackend(std::move(capture));
    }

    // A receipt and the drawer pulse, as a sale sends them; what the
    // cashier is then told.
    QString receipt()
    {
        msgbox::clearShown();
        p.setJobName("Receipt");
        p.Print("Ticket# 1");
        p.EndDoc();
        opencashdrawer();
        QCoreApplication::processEvents();
        printrefusal::flush();
        return msgbox::shown().empty() ? QString() : msgbox::shown().back().text;
    }

    Printer& p = printer();
    CapturePrinter* cap = nullptr;
    CaptureRawPrinter* raw = nullptr;
};

TEST_F(PrinterChoiceTest, TheKitchenPrinterIsNeverCurrentAtStartWhileAnotherIsInstalled)
{
    struct Case {
        const char* what;
        QStringList installed;
        QString systemDefault;
        QString kitchen;
        QString current;
        bool standsIn;   // the kitchen printer, for want of any other
    };
    const Case cases[] = {
        {"two queues, none the default, the kitchen's first", {"Kitchen", "Receipt"}, "", "Kitchen", "Receipt",
         false},
        {"three, none the default", {"Kitchen", "Bar", "Receipt"}, "", "Kitchen", "Bar", false},
        {"one printer never made the default", {"Receipt"}, "", "Kitchen", "Receipt", false},
        {"the default", {"Kitchen", "Bar", "Receipt"}, "Receipt", "Kitchen", "Receipt", false},
        {"the kitchen's made the default", {"Kitchen", "Receipt"}, "Kitchen", "Kitchen", "Receipt", false},
        {"no kitchen printer named", {"Kitchen", "Receipt"}, "", "", "Kitchen", false},
        {"only the kitchen's, the default", {"Kitchen"}, "Kitchen", "Kitchen", "Kitchen", false},
        {"only the kitchen's: the receipt queue missing", {"Kitchen"}, "", "Kitchen", "Kitchen", true},
        // The print system takes a queue's name in any case.
        {"the kitchen's in another case, the default", {"grill", "till"}, "grill", "Grill", "till", false},
        {"the kitchen's in another case, listed first", {"grill", "till"}, "", "Grill", "till", false},
        {"only the kitchen's, in another case", {"grill"}, "", "Grill", "grill", true},
        {"nothing installed", {}, "", "Kitchen", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.installed, c.systemDefault, c.kitchen);
        EXPECT_EQ(p.DeviceName(), c.current);
        EXPECT_EQ(p.kitchenStandsIn(), c.standsIn);
        raw->clearJobs();
        const QString said = receipt();
        if (c.current.isEmpty()) {
            // No printer at all: nothing printed, and nothing to say.
            EXPECT_TRUE(cap->jobs().isEmpty());
            EXPECT_TRUE(raw->jobs().isEmpty());
            EXPECT_EQ(said, "");
            continue;
        }
        ASSERT_EQ(cap->jobs().size(), 1);
        EXPECT_EQ(cap->jobs()[0].deviceName, c.current);
        ASSERT_EQ(raw->jobs().size(), 1);
        EXPECT_EQ(raw->jobs()[0].deviceName, c.current);
        const QString astray = QString("Not printed on a receipt printer: Receipt (printed on \"%1\" "
                                       "instead), Cash drawer pulse (sent to \"%1\" instead).\n"
                                       "Reason: the kitchen printer is the only printer installed")
                                   .arg(c.current);
        if (c.standsIn)
            EXPECT_TRUE(said.startsWith(astray)) << qPrintable(said);
        else
            EXPECT_EQ(said, "");
    }

    // A job for the kitchen on the kitchen printer standing in is where it
    // belongs: nothing to say.
    start({"Kitchen"}, "", "Kitchen");
    msgbox::clearShown();
    p.setJobName("Kitchen copy", true);
    p.Print("Order # 1");
    p.EndDoc();
    QCoreApplication::processEvents();
    EXPECT_EQ(cap->jobs().size(), 1);
    EXPECT_TRUE(msgbox::shown().empty());
}

// A printer taken for want of a default gives way to the default once the
// system has one, without a restart; the print system is asked at most
// once a second meanwhile, and not at all while the default is current.
TEST_F(PrinterChoiceTest, AStandInGivesWayToTheDefaultOnceThereIsOne)
{
    struct Case {
        const char* what;
        QStringList installed;
        QString standIn;
    };
    for (const Case& c : {Case{"the receipt queue missing at start", {"Kitchen"}, "Kitchen"},
                          Case{"two queues, none the default", {"Kitchen", "Bar"}, "Bar"}}) {
        SCOPED_TRACE(c.what);
        start(c.installed, "", "Kitchen");
        ASSERT_EQ(p.DeviceName(), c.standIn);
        cap->addPrinter("Receipt");
        cap->setDefault("Receipt");
        const int asked = cap->defaultLookups();
        for (int call = 0; call < 1000; ++call)
            p.hasPrinter();
        EXPECT_EQ(p.DeviceName(), c.standIn) << "not looked at again within the second";
        EXPECT_EQ(cap->defaultLookups(), asked);

        Clock::advance(1000);
        EXPECT_EQ(receipt(), "");
        EXPECT_EQ(cap->jobs().value(0).deviceName, "Receipt");
        EXPECT_EQ(cap->defaultLookups(), asked + 1);
        Clock::advance(60000);
        for (int call = 0; call < 1000; ++call)
            p.hasPrinter();
        EXPECT_EQ(cap->defaultLookups(), asked + 2) << "the default current: asked once in the second";
    }

    // The kitchen printer standing in gives way to any other printer once
    // one is installed, whatever the case its name is set in.
    for (const char* kitchen : {"Kitchen", "KITCHEN"}) {
        start({"Kitchen"}, "", kitchen);
        cap->addPrinter("Bar");
        Clock::advance(1000);
        EXPECT_EQ(p.DeviceName(), "Bar") << kitchen;
    }

    // A printer that stood in and whose queue went stays current: its
    // prints are refused and said, none goes to the kitchen.
    start({"Kitchen", "Receipt"}, "", "Kitchen");
    cap->removePrinter("Receipt");
    Clock::advance(1000);
    EXPECT_EQ(p.DeviceName(), "Receipt");
    const QString said = receipt();
    EXPECT_TRUE(cap->jobs().isEmpty());
    EXPECT_TRUE(said.contains("\"Receipt\": Receipt.")) << qPrintable(said);

    // The kitchen printer named after the choice (the settings read later)
    // is left at once.
    start({"Kitchen", "Receipt"}, "", "");
    ASSERT_EQ(p.DeviceName(), "Kitchen");
    Printer::setKitchenPrinter([] { return QStringLiteral("Kitchen"); });
    EXPECT_EQ(p.DeviceName(), "Receipt");
}

// The system's default changed while the register runs: the next receipt
// and drawer pulse go to the printer it names, from the first printing
// call a second after the change, no restart. The kitchen printer made the
// default is not taken while another printer is installed. While there is
// no default, a current printer whose queue was deleted stays current:
// its prints are refused and said, never sent to another printer. A
// register with no printer at all says nothing, and takes a printer made
// while it runs.
TEST_F(PrinterChoiceTest, ReceiptsFollowTheSystemDefaultAsItChanges)
{
    using Change = std::function<void(CapturePrinter&, CaptureRawPrinter&)>;
    const auto makeDefault = [](QString name) -> Change {
        return [name](CapturePrinter& c, CaptureRawPrinter&) { c.setDefault(name); };
    };
    const auto deleteQueue = [](QString name) -> Change {
        return [name](CapturePrinter& c, CaptureRawPrinter& r) {
            c.removePrinter(name);
            r.setRefusing(name);
        };
    };
    const auto makeQueue = [](QString name) -> Change {
        return [name](CapturePrinter& c, CaptureRawPrinter& r) {
            c.addPrinter(name);
            r.setRefusing(name, false);
        };
    };
    struct Step {
        Change change;
        QString current;   // where the receipt and the pulse belong after it
        bool refused;      // its queue gone: nothing printed, both said
    };
    struct Case {
        const char* what;
        QStringList installed;
        QString systemDefault;
        QString kitchen;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"another queue made the default, and back",
         {"bar", "grill", "till"}, "bar", "grill",
         {{makeDefault("till"), "till", false}, {makeDefault("bar"), "bar", false}}},
        {"the kitchen printer made the default",
         {"bar", "grill", "till"}, "bar", "grill",
         {{makeDefault("grill"), "bar", false}, {makeDefault("till"), "till", false}}},
        {"the kitchen printer, named in another case, made the default",
         {"bar", "grill", "till"}, "till", "Grill",
         {{makeDefault("grill"), "till", false}}},
        {"the default deleted, then another made the default",
         {"Receipt", "Kitchen", "Bar"}, "Receipt", "Kitchen",
         {{deleteQueue("Receipt"), "Receipt", true},
          {makeDefault("Kitchen"), "Receipt", true},
          {makeDefault("Bar"), "Bar", false}}},
        {"the default deleted, made again, then another made the default",
         {"Receipt", "Kitchen", "Bar"}, "Receipt", "Kitchen",
         {{deleteQueue("Receipt"), "Receipt", true},
          {makeQueue("Receipt"), "Receipt", false},
          {makeDefault("Bar"), "Bar", false}}},
        {"the default deleted, then the kitchen printer, the only one, made the default",
         {"Receipt", "Kitchen"}, "Receipt", "Kitchen",
         {{deleteQueue("Receipt"), "Receipt", true}, {makeDefault("Kitchen"), "Kitchen", false}}},
        // Without any printer nothing is printed and nothing said; a queue
        // made while the register runs is taken, and once it is current its
        // deletion is said like any other.
        {"no printer, then one made, then it deleted",
         {}, "", "Kitchen",
         {{makeQueue("Receipt"), "Receipt", false}, {deleteQueue("Receipt"), "Receipt", true}}},
        {"no printer, then one made the default",
         {}, "", "Kitchen",
         {{makeQueue("Receipt"), "Receipt", false}, {makeDefault("Receipt"), "Receipt", false}}},
        {"the only printer, the default, deleted",
         {"Receipt"}, "Receipt", "Kitchen",
         {{deleteQueue("Receipt"), "Receipt", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raw = RawPrinter::useCapture();
        start(c.installed, c.systemDefault, c.kitchen);
        QString was = p.DeviceName();
        ASSERT_EQ(was, c.systemDefault);
        // Only the printing calls look: no timer does while time passes.
        int asked = cap->defaultLookups();
        Clock::advance(5000);
        EXPECT_EQ(cap->defaultLookups(), asked);
        p.hasPrinter();
        if (was.isEmpty()) {
            EXPECT_EQ(receipt(), "") << "no printer: nothing to say";
            EXPECT_TRUE(cap->jobs().isEmpty());
            EXPECT_TRUE(raw->jobs().isEmpty());
        }
        for (const Step& step : c.steps) {
            SCOPED_TRACE(qPrintable(step.current));
            step.change(*cap, *raw);
            asked = cap->defaultLookups();
            for (int call = 0; call < 1000; ++call)
                p.hasPrinter();
            EXPECT_EQ(p.DeviceName(), was) << "not looked at again within the second";
            EXPECT_EQ(cap->defaultLookups(), asked);

            Clock::advance(1000);
            cap->clearJobs();
            raw->clearJobs();
            const QString said = receipt();
            EXPECT_EQ(cap->defaultLookups(), asked + 1);
            EXPECT_EQ(p.DeviceName(), step.current);
            if (step.refused) {
                EXPECT_TRUE(cap->jobs().isEmpty());
                EXPECT_TRUE(raw->jobs().isEmpty());
                const QString refused = "Not printed on the printer \"%1\": Receipt, Cash drawer pulse.";
                EXPECT_TRUE(said.startsWith(refused.arg(step.current)))
                    << qPrintable(said);
            } else {
                ASSERT_EQ(cap->jobs().size(), 1);
                EXPECT_EQ(cap->jobs()[0].deviceName, step.current);
                ASSERT_EQ(raw->jobs().size(), 1);
                EXPECT_EQ(raw->jobs()[0].deviceName, step.current);
                EXPECT_EQ(said, "");
            }
            was = step.current;
        }
    }
}

TEST_F(CapturePrinterTest, WithNoPrinterEveryUseFailsAndNothingIsRecorded)
{
    cap->setNoPrinter();
    EXPECT_FALSE(p.hasPrinter());
    EXPECT_TRUE(p.Printers().isEmpty());
    EXPECT_EQ(p.DeviceName(), "");
    EXPECT_EQ(p.Width(), 0);
    EXPECT_EQ(p.ScaleWidth(), 0);
    EXPECT_EQ(p.TextWidth("abc"), 0);

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const std::vector<std::pair<const char*, std::function<bool()>>> uses = {
        {"setFontName", [&] { return p.setFontName("Consolas"); }},
        {"setFontSize", [&] { return p.setFontSize(12); }},
        {"setFontBold", [&] { return p.setFontBold(true); }},
        {"setFontItalic", [&] { return p.setFontItalic(true); }},
        {"setCurrentX", [&] { return p.setCurrentX(10); }},
        {"setCurrentY", [&] { return p.setCurrentY(10); }},
        {"Print", [&] { return p.Print("text"); }},
        {"PrintNoNewline", [&] { return p.PrintNoNewline("text"); }},
        {"PrintBarcode", [&] { return p.PrintBarcode("*1001*"); }},
        {"PaintPicture", [&] { return p.PaintPicture(picture, 0, 0, 100, 100); }},
        {"NewPage", [&] { return p.NewPage(); }},
        {"EndDoc", [&] { return p.EndDoc(); }},
        {"setCurrent", [&] { return p.setCurrent("Capture Printer"); }},
    };
    for (const auto& [name, use] : uses)
        EXPECT_FALSE(use()) << name;
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 0);
    EXPECT_TRUE(cap->pending().items.isEmpty());
    EXPECT_TRUE(cap->jobs().isEmpty());
}

TEST_F(CapturePrinterTest, RefusedSettingsLeaveTheStateAlone)
{
    p.setFontSize(12);
    p.setFontName("Consolas");
    for (double bad : {0.0, -8.0, std::nan(""), double(INFINITY), 100000.0})
        EXPECT_FALSE(p.setFontSize(bad)) << bad;
    EXPECT_EQ(p.FontSize(), 12);
    EXPECT_FALSE(p.setFontName(""));
    EXPECT_FALSE(p.setFontName("  "));
    EXPECT_EQ(p.FontName(), "Consolas");
    p.setCurrentX(250);
    EXPECT_FALSE(p.setCurrentX(std::nan("")));
    EXPECT_EQ(p.CurrentX(), 250);
}

TEST_F(CapturePrinterTest, BarcodeFontPrintsCode39)
{
    struct Case { QString printed; QString code; };
    p.setFontSize(12);
    ASSERT_TRUE(p.setFontName("IDAHC39M Code 39 Barcode"));
    for (const Case& c : {Case{"*1001*", "1001"}, Case{"1001", "1001"}, Case{"*A-1 $/+%.*", "A-1 $/+%."}}) {
        const double y = p.CurrentY();
        ASSERT_TRUE(p.Print(c.printed)) << qPrintable(c.printed);
        const PrintItem& item = cap->pending().items.last();
        EXPECT_EQ(item.kind, PrintItem::Barcode);
        EXPECT_EQ(item.text, c.printed);
        EXPECT_EQ(item.code, c.code);
        EXPECT_EQ(item.font.name, "IDAHC39M Code 39 Barcode");
        EXPECT_EQ(item.y, y);
        EXPECT_GT(p.CurrentY(), y);
    }

    // Text Code 39 cannot carry is refused whole: nothing printed, nothing
    // moved. Small letters too: they would scan back as capitals.
    const qsizetype before = cap->pending().items.size();
    const double y = p.CurrentY();
    for (const QString& bad : QStringList{"**", "", "*ab~*", "*1001*\r\n*x@y*", QString::fromUtf8("*caf\u00e9*"),
                                          "*abc-12*", "*ann7*", "*A*B*", QString::fromUtf8("*\u00dcn\u00ef*")})
        EXPECT_FALSE(p.Print(bad)) << qPrintable(bad);
    EXPECT_EQ(cap->pending().items.size(), before);
    EXPECT_EQ(p.CurrentY(), y);

    // The receipt face prints the same text as text.
    p.setFontName("Consolas");
    p.Print("*1001*");
    EXPECT_EQ(cap->pending().items.last().kind, PrintItem::Text);
}

TEST_F(CapturePrinterTest, PrintBarcodeUsesTheCurrentSizeWhateverTheFace)
{
    p.setFontName("Consolas");
    p.setFontSize(8);
    p.setCurrentX(700);
    ASSERT_TRUE(p.PrintBarcode("*0412*"));
    ASSERT_TRUE(p.PrintBarcode("0413"));
    EXPECT_FALSE(p.PrintBarcode("#"));
    const QList<PrintItem>& items = cap->pending().items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].code, "0412");
    EXPECT_EQ(items[0].x, 700);
    EXPECT_EQ(items[1].code, "0413");
    EXPECT_EQ(items[1].x, 0);
    EXPECT_EQ(items[1].y, CapturePrinter::lineHeightFor(8));
    EXPECT_EQ(items[1].font.size, 8);
    EXPECT_EQ(p.FontName(), "Consolas");
}

TEST_F(CapturePrinterTest, PaintPictureRecordsTheRectangle)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    p.setCurrentY(50);
    ASSERT_TRUE(p.PaintPicture(logo, 1000, 0, 2880, 1440));
    EXPECT_EQ(p.CurrentY(), 50) << "drawing a picture does not move the print position";
    const PrintItem& item = cap->pending().items.last();
    EXPECT_EQ(item.kind, PrintItem::Picture);
    EXPECT_EQ(item.x, 1000);
    EXPECT_EQ(item.y, 0);
    EXPECT_EQ(item.width, 2880);
    EXPECT_EQ(item.height, 1440);
    EXPECT_EQ(item.picture.size(), QSize(40, 20));

    EXPECT_FALSE(p.PaintPicture(QImage(), 0, 0, 100, 100));
    EXPECT_FALSE(p.PaintPicture(QStringLiteral("/nonexistent/logo.bmp"), 0, 0, 100, 100));
    EXPECT_FALSE(p.PaintPicture(logo, 0, 0, 0, 100));
    EXPECT_EQ(cap->pending().items.size(), 1);
}

TEST_F(CapturePrinterTest, ALineThatDoesNotFitStartsANewPage)
{
    const double line = CapturePrinter::lineHeightFor(12);
    cap->setScaleHeight(int(3 * line));
    p.setFontSize(12);
    p.Print("1\r\n2\r\n3\r\n4");
    EXPECT_EQ(p.CurrentY(), line);
    const QList<PrintItem>& items = cap->pending().items;
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[3].kind, PrintItem::NewPage);
    EXPECT_EQ(items[4].text, "4");
    EXPECT_EQ(items[4].y, 0);
}

TEST_F(CapturePrinterTest, FailingPrinterReportsFailure)
{
    cap->setFailing(true);
    EXPECT_FALSE(p.Print("lost"));
    EXPECT_FALSE(p.EndDoc()) << "a job that could not be drawn did not go out";
    EXPECT_TRUE(cap->jobs().isEmpty());
    EXPECT_TRUE(printrefusal::pending().contains("lost"));
    printrefusal::clear();
}

// On a 4535-twip roll at 12 points (144 twips a character) 31 characters
// fit; a line that does not fit goes on below, nothing is lost.
TEST_F(CapturePrinterTest, ALineWiderThanThePaperGoesOnInTheNextLines)
{
    struct Case {
        QString line;
        double x;
        QStringList printed;
    };
    const Case cases[] = {
        // Fits: untouched, blanks included.
        {"Soup                      4.50", 0, {"Soup                      4.50"}},
        // Words: broken at the last blank that fits.
        {"Refund Reason: Wrong|side. cold # and the rest of the reason", 0,
         {"Refund Reason: Wrong|side. cold", "# and the rest of the reason"}},
        // Columns: broken at the gap, so a time or an amount stays whole.
        {"Clock-in#1      01/05/2016 09:00 AM", 0, {"Clock-in#1", "01/05/2016 09:00 AM"}},
        {"Burger Deluxe With Extra Long Name And Cheese 12.95", 0,
         {"Burger Deluxe With Extra Long", "Name And Cheese 12.95"}},
        // No blank: broken inside, every character kept.
        {QString(38, u'-'), 0, {QString(31, u'-'), QString(7, u'-')}},
        // From a print position to the right, less fits on the first line.
        {"abc defgh", 3600, {"abc", "defgh"}},
        // An amount padded to its column: the blanks in front give way.
        {QString(25, u' ') + "12.95", 720, {QString(21, u' ') + "12.95"}},
    };
    for (const Case& c : cases) {
        cap->clearJobs();
        p.setFontSize(12);
        p.setCurrentX(c.x);
        ASSERT_TRUE(p.Print(c.line));
        const double y = p.CurrentY();
        ASSERT_TRUE(p.EndDoc());
        ASSERT_EQ(cap->jobs().size(), 1);
        const PrintJob& job = cap->jobs()[0];
        EXPECT_EQ(job.lines(), c.printed) << qPrintable(c.line);
        for (const PrintItem& item : job.items)
            EXPECT_LE(item.x + item.width, 4535) << qPrintable(item.text);
        EXPECT_EQ(y, c.printed.size() * CapturePrinter::lineHeightFor(12));
    }

    // On a 58 mm roll at 8 points (96 twips a character, 34 fit) the same.
    cap->clearJobs();
    cap->setWidth(3288);
    p.setFontSize(8);
    p.Print("Clock-out#12    01/05/2016 11:45 PM and more");
    p.EndDoc();
    EXPECT_EQ(cap->jobs()[0].lines(), QStringList({"Clock-out#12", "01/05/2016 11:45 PM and more"}));
}

// A job the print system refuses is said once for the action, naming the
// printer and what did not print; a refusing printer keeps no job.
TEST_F(CapturePrinterTest, RefusedJobsAreSaidInOneMessagePerAction)
{
    msgbox::useScript();
    cap->setPrinters({"Front", "Kitchen"});
    cap->setRefusing("Front");
    cap->setRefusing("Kitchen");
    p.setJobName("Receipt");
    p.Print("Chez Long");
    EXPECT_FALSE(p.EndDoc());
    p.setCurrent("Kitchen");
    p.Print("Order # 1");
    EXPECT_FALSE(p.EndDoc());
    p.setCurrent("Front");
    p.Print("Ticket# 3");
    EXPECT_FALSE(p.EndDoc());
    EXPECT_TRUE(cap->jobs().isEmpty());
    EXPECT_TRUE(msgbox::shown().empty()) << "said when the action has finished";

    QCoreApplication::processEvents();
    ASSERT_EQ(msgbox::shown().size(), 1u);
    const QString text = msgbox::shown()[0].text;
    EXPECT_TRUE(text.contains("\"Front\": Receipt, the print beginning \"Ticket# 3\"")) << qPrintable(text);
    EXPECT_TRUE(text.contains("\"Kitchen\": the print beginning \"Order # 1\"")) << qPrintable(text);

    // The printer takes jobs again: it prints, and nothing more is said.
    cap->setRefusing("Front", false);
    p.Print("again");
    EXPECT_TRUE(p.EndDoc());
    QCoreApplication::processEvents();
    EXPECT_EQ(cap->jobs().size(), 1);
    EXPECT_EQ(msgbox::shown().size(), 1u);
}

// ---------------------------------------------------------------- PDF backend

// The decompressed content streams of a PDF written by Qt.
QByteArray pdfContent(const QByteArray& pdf)
{
    QByteArray all;
    static const QRegularExpression stream("stream\r?\n");
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch m = stream.match(QString::fromLatin1(pdf), from);
        if (!m.hasMatch())
            break;
        const qsizetype start = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const QByteArray z = pdf.mid(start, end - start);
        from = end + 9;
        if (!z.startsWith('\x78'))   // not a zlib stream
            continue;
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(z.size() * 20 + 1024), sized.data());
        const QByteArray plain = qUncompress(sized + z);
        all += plain;
    }
    return all;
}

class PdfPrinterTest : public ::testing::Test {
protected:
    void TearDown() override { Printer::useCapture(); }
    QTemporaryDir dir;
};

TEST_F(PdfPrinterTest, WritesAReceiptWithABarcodeAndAPicture)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("receipt.pdf");
    Printer::usePdf(path, 4535);
    Printer& p = printer();
    ASSERT_TRUE(p.hasPrinter());
    EXPECT_EQ(p.DeviceName(), "PDF");
    EXPECT_NEAR(p.Width(), 4535, 1);

    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(p.PaintPicture(logo, 0, 0, 2880, 1440));
    p.setCurrentY(1440);
    p.setFontName("Consolas");
    p.setFontSize(12);
    ASSERT_TRUE(p.Print("Soup                      4.50"));
    p.setFontName("IDAHC39M Code 39 Barcode");
    const double x = std::floor((p.ScaleWidth() - p.TextWidth("1001")) / 2);
    p.setCurrentX(x);
    ASSERT_TRUE(p.Print("*1001*"));
    ASSERT_TRUE(p.EndDoc());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // *1001* in Code 39 is 30 bars, each a filled rectangle on the page.
    const QByteArray content = pdfContent(pdf);
    EXPECT_GE(content.count(" re"), 30) << content.left(2000).constData();

    // The next job goes to a file of its own.
    p.Print("second");
    p.EndDoc();
    EXPECT_TRUE(QFile::exists(dir.filePath("receipt-2.pdf")));
    EXPECT_EQ(QFile(path).size(), pdf.size());
}

TEST_F(PdfPrinterTest, ConsolasColumnsStayAlignedAndFitARoll)
{
    Printer::usePdf(dir.filePath("w.pdf"), 4535);
    Printer& p = printer();
    p.setFontName("Consolas");
    p.setFontSize(12);
    EXPECT_NEAR(p.TextWidth("iiiiiiiiii"), p.TextWidth("WWWWWWWWWW"), 1);
    EXPECT_NEAR(p.TextWidth(QString(30, 'W')), 3 * p.TextWidth(QString(10, '0')), 1);
    // 30 columns at 12 points fit the 72 mm printable width of an 80 mm roll.
    EXPECT_LT(p.TextWidth(QString(30, 'W')), 72 / 25.4 * 1440);
    p.setFontSize(8);
    EXPECT_LT(p.TextWidth(QString(27, 'W')), 48 / 25.4 * 1440);
}

// ---------------------------------------------------------------- system backends

// Points the spooler client at a server that is not there, as on a till
// with no printing system running.
class NoSpoolerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        server = QFile::encodeName(dir.filePath("no-cups.sock"));
        cupsSetServer(server.constData());
    }
    void TearDown() override
    {
        cupsSetServer(nullptr);
        Printer::useCapture();
        RawPrinter::useCapture();
    }
    QTemporaryDir dir;
    QByteArray server;
};

TEST_F(NoSpoolerTest, SystemPrinterWithNoPrintersRefusesEveryUse)
{
    Printer::useSystem();
    Printer& p = printer();
    if (!p.Printers().isEmpty())
        GTEST_SKIP() << "printers are configured on this machine";
    EXPECT_FALSE(p.hasPrinter());
    EXPECT_EQ(p.Width(), 0);
    EXPECT_FALSE(p.setCurrent("Kitchen"));
    EXPECT_FALSE(p.Print("text"));
    EXPECT_FALSE(p.PrintBarcode("1001"));
    EXPECT_FALSE(p.EndDoc());
}

TEST_F(NoSpoolerTest, APrintSystemThatStoppedIsNotCalledADeletedQueue)
{
    // The current printer's server stopped answering: the look-up of its
    // queue fails as for a deleted one, yet the cashier is told the truth.
    EXPECT_EQ(printrefusal::queueRefusal("Front"), "the print system cannot be reached");
    EXPECT_EQ(printrefusal::queueRefusal(""), "");
}

TEST(RawPrinterRefusal, ARefusedPulseIsSaidWithThePrinter)
{
    msgbox::useScript();
    CaptureRawPrinter* raw = RawPrinter::useCapture();
    raw->setFailing(true);
    EXPECT_FALSE(RawPrinter::send("Front", "OPENCASH", QByteArray("\x1b", 1), "Cash drawer pulse"));
    printrefusal::flush();
    ASSERT_EQ(msgbox::shown().size(), 1u);
    EXPECT_TRUE(msgbox::shown()[0].text.contains("\"Front\": Cash drawer pulse"));
    raw->setFailing(false);
    EXPECT_TRUE(RawPrinter::send("Front", "OPENCASH", QByteArray("\x1b", 1)));
    printrefusal::flush();
    EXPECT_EQ(msgbox::shown().size(), 1u);
}

TEST_F(NoSpoolerTest, RawJobWithoutASpoolerFails)
{
    RawPrinter::useSystem();
    EXPECT_FALSE(RawPrinter::send("Receipt", "OPENCASH", QByteArray("\x1b\x70\x00\x19\x1e", 5)));
    EXPECT_FALSE(RawPrinter::send("", "OPENCASH", QByteArray("\x1b", 1)));
}

} // namespace
