/*
 * Checks that opening the cash drawer sends one raw job named OPENCASH to whichever printer is
 * current. It also checks that the pulse leaves any document being built untouched. With no
 * printer, or with a raw spooler that fails, nothing is sent and nothing throws; a refusal notice
 * is recorded only in the failing case. SetUp swaps in capture objects for both printers, so tests
 * read jobs instead of reaching a device.
 */
#include "app/services.h"
#include "platform/printer.h"
#include "platform/rawprinter.h"

#include <gtest/gtest.h>

namespace {

// Compared byte for byte with each captured raw job; the length is given explicitly because the
// literal holds a zero byte, which would otherwise end it early.
const QByteArray DrawerPulse("\x1b\x70\x00\x19\x1e", 5);

class OpenCashDrawerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both captures must be installed before any printing call, since every test reads its
        // jobs through these two pointers.
        printers = Printer::useCapture();
        raw = RawPrinter::useCapture();
        printers->setPrinters({"Receipt", "Kitchen"});
    }
    CapturePrinter* printers = nullptr;
    CaptureRawPrinter* raw = nullptr;
};

TEST_F(OpenCashDrawerTest, SendsThePulseToTheCurrentPrinter)
{
    for (const QString device : {"Receipt", "Kitchen"}) {
        // Cleared on each pass so the size check counts only the pulse sent for this device.
        raw->clearJobs();
        ASSERT_TRUE(printer().setCurrent(device));
        opencashdrawer();
        ASSERT_EQ(raw->jobs().size(), 1) << qPrintable(device);
        EXPECT_EQ(raw->jobs()[0].deviceName, device);
        EXPECT_EQ(raw->jobs()[0].jobName, "OPENCASH");
        EXPECT_EQ(raw->jobs()[0].bytes, DrawerPulse);
    }
    // The pulse is no part of a printed document.
    EXPECT_TRUE(printers->jobs().isEmpty());
    EXPECT_TRUE(printers->pending().items.isEmpty());
}

TEST_F(OpenCashDrawerTest, KeepsAReceiptInProgressIntact)
{
    printer().Print("line before the pulse");
    opencashdrawer();
    printer().Print("line after");
    printer().EndDoc();
    ASSERT_EQ(printers->jobs().size(), 1);
    EXPECT_EQ(printers->jobs()[0].lines(), QStringList({"line before the pulse", "line after"}));
    EXPECT_EQ(raw->jobs().size(), 1);
}

TEST_F(OpenCashDrawerTest, NoPrinterOrRefusingSpoolerSendsNothingAndGoesOn)
{
    printrefusal::clear();
    printers->setNoPrinter();
    EXPECT_NO_THROW(opencashdrawer());
    EXPECT_TRUE(raw->jobs().isEmpty());
    EXPECT_EQ(printrefusal::pending(), "") << "no printer: nothing to say";

    printers->setPrinters({"Receipt"});
    raw->setFailing(true);
    EXPECT_NO_THROW(opencashdrawer());
    EXPECT_TRUE(raw->jobs().isEmpty());
    EXPECT_TRUE(
        printrefusal::pending().startsWith("Not printed on the printer \"Receipt\": Cash drawer pulse."))
        << qPrintable(printrefusal::pending());
    printrefusal::clear();
}

} // namespace
