// "Print Barcode": the one label both menu editors print.
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "settings/barcodeprint.h"
#include "support/fixture.h"

namespace {

using BarcodePrint = RegisterTest;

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
    printerCapture->setScaleWidth(2800);
    const struct { double textwidth; double x; } cases[] = {
        {1000.4, 900},   // round(1799.6) = 1800, halved
        {1000.6, 899},   // round(1799.4) = 1799, halved, remainder dropped
        {4000, 0},       // wider than the page: from the left margin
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
        EXPECT_EQ(measured.value(0), QStringLiteral("12345")) << "centred without the stars";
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
    EXPECT_EQ(barcodeprint::printbarcode(QString()), barcodeprint::Result::empty);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter barcode in the barcode box")});
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(printerCapture->pending().items.isEmpty());
}

TEST_F(BarcodePrint, NoPrinterPrintsNothingAndSaysNothing)
{
    printerCapture->setNoPrinter();
    EXPECT_EQ(barcodeprint::printbarcode(QStringLiteral("12345")),
              barcodeprint::Result::noprinter);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
}

} // namespace
