// "Print Barcode": the one label both menu editors print.
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "settings/barcodeprint.h"
#include "support/fixture.h"
#include "core/moduletables.h"
#include "staff/clkinout.h"

namespace {

using BarcodePrint = RegisterTest;

// Widths below 3292 give 8, exactly 12000 keeps the current size, and every other width gives 12,
// including 11999 and 12001.
TEST(BarcodeRules, FontSizeByPageWidth)
{
    const struct { int width; double current; double size; } cases[] = {
        {2880, 10, 8},   {3291, 10, 8},   {3292, 10, 12},  {11999, 10, 12},
        {12000, 10, 10}, {12000, 9, 9},   {12001, 10, 12}, {4535, 8, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(barcodeprint::fontsize(c.width, c.current), c.size) << c.width;
}

TEST_F(BarcodePrint, OneCentredLineInTheBarcodeFaceThenTheDocumentEnds)
{
    // With the scale width fixed at 2800 and the text width faked per case, x is the free width
    // rounded and then halved as an integer.
    printerCapture->setScaleWidth(2800);
    const struct { double textwidth; double x; } cases[] = {
        {1000.4, 900},   // round(1799.6) = 1800, halved
        {1000.6, 899},   // round(1799.4) = 1799, halved, remainder dropped
    };
    for (const auto& c : cases) {
        printerCapture->clearJobs();
        QStringList measured;
        printerCapture->setTextWidth([&](const QString& text, const PrinterFont&) {
            measured << text;
            return c.textwidth;
        });
        EXPECT_EQ(barcodeprint::printbarcode(QStringLiteral("12345")),
                  barcodeprint::Result::printed);
        EXPECT_TRUE(measured.contains(QStringLiteral("12345"))) << "centred without the stars";
        // One job holding a single item: the barcode line and nothing after it.
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        const QList<PrintItem>& items = printerCapture->jobs()[0].items;
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].kind, PrintItem::Barcode);
        EXPECT_EQ(items[0].text, QStringLiteral("*12345*"));
        EXPECT_EQ(items[0].code, QStringLiteral("12345"));
        EXPECT_EQ(items[0].font.name, QStringLiteral("IDAHC39M Code 39 Barcode"));
        EXPECT_EQ(items[0].font.size, 12);
        EXPECT_EQ(items[0].x, c.x) << c.textwidth;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(BarcodePrint, PageOf12000TwipsKeepsTheSizeThePrinterHas)
{
    // A width of 12000 keeps the printer's size of 10, and 3291 falls to 8.
    printerCapture->setWidth(12000);
    printer().setFontSize(10);
    barcodeprint::printbarcode(QStringLiteral("77"));
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].items.value(0).font.size, 10);

    printerCapture->setWidth(3291);
    barcodeprint::printbarcode(QStringLiteral("77"));
    ASSERT_EQ(printerCapture->jobs().size(), 2);
    EXPECT_EQ(printerCapture->jobs()[1].items.value(0).font.size, 8);
}

TEST_F(BarcodePrint, EmptyCodeAsksForOneAndPrintsNothing)
{
    // An empty code asks for one, and no job or pending item is left behind.
    EXPECT_EQ(barcodeprint::printbarcode(QString()), barcodeprint::Result::empty);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter barcode in the barcode box")});
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(printerCapture->pending().items.isEmpty());
}

TEST_F(BarcodePrint, NoPrinterPrintsNothingAndSaysNothing)
{
    // With no printer there is no message and no job; the result alone reports it.
    printerCapture->setNoPrinter();
    EXPECT_EQ(barcodeprint::printbarcode(QStringLiteral("12345")),
              barcodeprint::Result::noprinter);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
}

// What the register looks up must be what the label scans back as: a code
// the symbol cannot carry exactly, or one wider than the paper, is refused
// with the reason; the codes that scanned before print as before.
TEST_F(BarcodePrint, ACodeThatWouldNotScanBackIsRefusedWithTheReason)
{
    // Small letters, the '*' used for the stars, non-ASCII letters and a tab all give the
    // capital-letters reason; the 36-character code gives "too wide".
    const struct { const char* code; const char* why; } refused[] = {
        {"abc-12", "capital letters"},
        {"A*B", "capital letters"},
        {"\u00dcn\u00ef", "capital letters"},
        {"tab\there", "capital letters"},
        {"123456789012345678901234567890ABCDEF", "too wide"},
    };
    // Each refused code must be refused the same way at both paper widths.
    for (int width : {4535, 3288}) {   // 80 mm and 58 mm rolls
        printerCapture->clearJobs();
        printerCapture->setWidth(width);
        for (const auto& c : refused) {
            msgbox::clearShown();
            const QString code = QString::fromUtf8(c.code);
            EXPECT_EQ(barcodeprint::printbarcode(code), barcodeprint::Result::refused) << c.code;
            ASSERT_EQ(messages().size(), 1) << c.code;
            EXPECT_TRUE(messages()[0].contains(c.why)) << qPrintable(messages()[0]);
            EXPECT_TRUE(messages()[0].contains(code)) << "names the code";
        }
        EXPECT_TRUE(printerCapture->jobs().isEmpty());
        EXPECT_TRUE(printerCapture->pending().items.isEmpty());

        // Digits and the space and symbols in "A-1 $/+%." still print, and each whole symbol must
        // fit within innerWidth.
        for (const char* code : {"4006381333931", "1001", "A-1 $/+%."}) {
            printerCapture->clearJobs();
            msgbox::clearShown();
            EXPECT_EQ(barcodeprint::printbarcode(QString::fromLatin1(code)), barcodeprint::Result::printed);
            ASSERT_EQ(printerCapture->jobs().size(), 1) << code;
            const PrintItem& bars = printerCapture->jobs()[0].items.value(0);
            EXPECT_EQ(bars.code, QString::fromLatin1(code));
            EXPECT_LE(bars.x + bars.width, printerCapture->innerWidth()) << "the whole symbol on the paper";
            EXPECT_TRUE(messages().isEmpty());
        }
    }
}

// The employee badge follows the same rule, through the punch clock's
// buttons.
TEST_F(BarcodePrint, ABadgeThatWouldScanAsAnotherIdIsRefused)
{
    clkinout& w = form<clkinout>();
    w.show();
    // Two employees: "ann7" has small letters and must be refused by name, while "1001" prints.
    mod::employeeid = {"ann7", "1001"};
    mod::employeename = {"Ann", "Bob"};
    mod::employeeabout = {"", ""};
    mod::employeeclockedin = {"0", "0"};
    for (const char* id : {"ann7", "1001"}) {
        printerCapture->clearJobs();
        msgbox::clearShown();
        w.Text3->setText(QString::fromLatin1(id));
        // Checking the status is what enables Command13, the badge print.
        w.Command5->press();   // Check status
        ASSERT_TRUE(w.Command13->isEnabled()) << id;
        w.Command13->press();
        if (QByteArray(id) == "ann7") {
            EXPECT_TRUE(printerCapture->jobs().isEmpty());
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].contains("\"ann7\""));
        } else {
            ASSERT_EQ(printerCapture->jobs().size(), 1);
            EXPECT_EQ(printerCapture->jobs()[0].items.value(0).code, "1001");
            EXPECT_TRUE(messages().isEmpty());
        }
    }
}

} // namespace
