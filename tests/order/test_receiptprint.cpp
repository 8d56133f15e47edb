// Receipt, copies and kitchen copy: the printing rules and what reaches the
// printer.
#include "order/receiptprint.h"
#include "order/receipttext.h"
#include "platform/msgbox.h"
#include "support/fixture.h"

#include <QImage>

namespace {

using namespace receiptprint;

// ---------------------------------------------------------------- rules

TEST(ReceiptRules, FontSizeByPageWidth)
{
    const struct { int width; int size; } cases[] = {
        {2880, 8}, {3291, 8}, {3292, 12}, {4000, 12}, {11999, 12}, {12000, 12}, {12240, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontsize(c.width), c.size) << c.width;
}

TEST(ReceiptRules, CentringRoundsTheRoomThenHalvesIt)
{
    const struct { double scale, text; int x; } cases[] = {
        {3800, 1000.6, 1399},   // round(2799.4) = 2799, halved 1399
        {3800, 1000.4, 1400},   // round(2799.6) = 2800
        {4000, 1001, 1499},     // 2999 halved, remainder dropped
        {3800, 3800, 0},
        {3800, 5000, 0},        // wider than the page: from the left margin
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredx(c.scale, c.text), c.x) << c.scale << " " << c.text;
}

TEST(ReceiptRules, ItalicMarks)
{
    // The cases pin down the modifier marks. Three leading blanks, or " --" or " ++" after a
    // blank, make a line italic. A line that is nothing but blanks and an amount stays upright.
    const struct { const char* line; bool italic; } cases[] = {
        {"   no onions", true},      // three blanks in front
        {"  !Ann", false},           // two are not enough
        {"Fries --no salt", true},   // " --" anywhere
        {"Tea ++lemon", true},       // " ++" anywhere
        {"Fries--no salt", false},
        {"    4.5 [X] 2             9.00", true},
        {"    12.95 [X] 10", true},   // a quantity line whose amount went below
        {"   2 eggs", true},
        {"", false},
        // An amount alone on its line, padded to its column: it is not a
        // modifier however many blanks stand before it.
        {"                         12.95", false},
        {"                        -3.00", false},
        {"   9.00", false},
    };
    // The cases are plain char literals, so each is widened with fromLatin1 before isitalic sees
    // it.
    for (const auto& c : cases)
        EXPECT_EQ(isitalic(QString::fromLatin1(c.line)), c.italic) << c.line;
}

TEST(ReceiptRules, WithoutCheck3OnlyTheMarkerRowsAreLeftOut)
{
    // The body mixes '!' in several places: inside a name, in a "!.!" or "!*!" code, before a
    // priced item, and as a line of its own. The test fixes exactly which rows are dropped.
    const QStringList body = {"",
                              "Fish!.! Chips             8.99",
                              "Pipe|Name !*! x           2.50",
                              "Wow! Burger",
                              "    2.5 [X] 2             5.00",
                              "  !Ann",
                              "Ann[tip]                  1.00",
                              "!Special                  2.00",
                              "---------------------------",
                              "!default",
                              "",
                              "Thanks! Come again"};
    const QStringList leftout = {"  !Ann", "!default"};
    for (qsizetype i = 0; i < body.size(); ++i) {
        // printsbodyline takes the whole list and an index, not the line alone. Each index is
        // checked with check3 both off and on.
        EXPECT_EQ(printsbodyline(body, i, false), !leftout.contains(body[i])) << qPrintable(body[i]);
        EXPECT_TRUE(printsbodyline(body, i, true)) << "Check3: every line prints";
    }
}

TEST(ReceiptRules, LogoIsOneInchHighInItsProportionsAndCentred)
{
    // logorect takes the scale width, then the picture's width and height in twips. A 2880 by 720
    // picture scaled to 1440 high becomes 5760 wide, and (11520 - 5760) / 2 gives a left edge of
    // 2880.
    const auto r = logorect(11520, 2880, 720);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QRectF(2880, 0, 5760, 1440));
    // (3800 - 5760) / 2 is -980, so a negative left edge is kept rather than clamped.
    EXPECT_EQ(logorect(3800, 2880, 720)->left(), -980) << "wider than the page: the rule stands";
    // A square 1440 by 1440 picture stays 1440 wide, and (4001 - 1440) / 2 is 1280.5.
    EXPECT_EQ(logorect(4001, 1440, 1440)->left(), 1281) << "1280.5 to the nearest twip";
    // A zero height or a zero width yields no rectangle at all, not an empty one.
    EXPECT_FALSE(logorect(11520, 2880, 0));
    EXPECT_FALSE(logorect(11520, 0, 720));
    // logogap depends on the font size, which follows the page width: four CR LF pairs at 12
    // points, six at 8.
    EXPECT_EQ(logogap(12), QString("\r\n").repeated(4));
    EXPECT_EQ(logogap(8), QString("\r\n").repeated(6));
}

TEST(ReceiptRules, BoxDecoding)
{
    // decodebody turns "+NL+" into CR LF and both "," and "!.!" into ".". decodeheader keeps
    // "+NL+" and turns "!.!" into ",". Both turn "!*!" into "#". "!,!" is left alone by
    // decodeheader.
    const struct { const char* stored; const char* body; const char* header; } cases[] = {
        {"Soup+NL+Bread", "Soup\r\nBread", "Soup+NL+Bread"},
        {"1,50", "1.50", "1,50"},                       // the body never holds a comma
        {"Main St!.! Town", "Main St. Town", "Main St, Town"},
        {"Table !*!4", "Table #4", "Table #4"},
        {"a!,!b", "a.b", "a!,!b"},                      // settles: "!,!" -> "!.!" -> "."
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodebody(QString::fromLatin1(c.stored)), QString::fromLatin1(c.body)) << c.stored;
        EXPECT_EQ(decodeheader(QString::fromLatin1(c.stored)), QString::fromLatin1(c.header))
            << c.stored;
    }
}

TEST(ReceiptRules, KitchenPartIsTheBodyAboveItsFirstTotal)
{
    // "Tot Tax:" does not contain "Total:", so it is kept. The line holding "Total:" keeps only
    // the text before it, which here is an empty string, and nothing after it is kept.
    EXPECT_EQ(kitchenlines("\r\nFries\r\nTot Tax:  0.00\r\nTotal:  9.00\r\nChange: 0.00"),
              QStringList({"", "Fries", "Tot Tax:  0.00", ""}));
    // Lowercase "total:" is not the marker, so that line survives whole.
    EXPECT_EQ(kitchenlines("\nSoup\ntotal: 1"), QStringList({"", "Soup", "total: 1"}))
        << "case counts; the box's own line breaks split too";
    EXPECT_EQ(kitchenlines("Grand Total: Combo\r\nTotal: 3"), QStringList({"Grand "}))
        << "a name holding Total: cuts the line";
    EXPECT_TRUE(kitchenlines("Total: 3").isEmpty());
    // Only the exact flag "1" turns the kitchen copy on; "0" and an empty flag both leave it off.
    EXPECT_TRUE(kitchencopyon("1"));
    EXPECT_FALSE(kitchencopyon("0"));
    EXPECT_FALSE(kitchencopyon(""));
}

// ---------------------------------------------------------------- printing

const QStringList header = {"Cafe", "1 Main St", "Town", "555-0100", "11/14/2015/10:30 AM",
                            "Receipt # 11142015103000", "", ""};
// The shared body has a four-blank quantity line, a "!default" marker row, the totals and a
// closing line. Several tests compare against it directly.
const QStringList body = {"",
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

// Each test starts with three capture printers and an 80 mm page. The scale width of 4400 twips is
// what centring and the logo are measured against.
class ReceiptPrint : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        printerCapture->setPrinters({"Receipt", "Kitchen", "Bar"});
        // 80 mm: 30 receipt characters (144 twips each here) fit the
        // printable width.
        printerCapture->setWidth(4535);
        printerCapture->setScaleWidth(4400);
    }

    // The header and body are joined with CR LF, as the printing code splits them. The ticket
    // counter "1" comes out as the "Ticket# 1" line.
    static receipt sale()
    {
        receipt r;
        r.header = header.join("\r\n");
        r.body = body.join("\r\n");
        r.receiptbarcode = "11142015103000";
        r.ticketcounter = "1";
        return r;
    }

    // Pictures and other non-text items are dropped, so the result's indexes follow the printed
    // text lines and end with any barcode.
    static QList<PrintItem> texts(const PrintJob& job)
    {
        QList<PrintItem> out;
        for (const PrintItem& i : job.items)
            if (i.kind == PrintItem::Text || i.kind == PrintItem::Barcode)
                out << i;
        return out;
    }
};

TEST_F(ReceiptPrint, LineWidthOfTheCurrentPrinter)
{
    printerCapture->setWidth(3000);
    EXPECT_EQ(linewidth(), 27);
    printerCapture->setWidth(4000);
    EXPECT_EQ(linewidth(), 30);
    printerCapture->setWidth(13000);
    EXPECT_EQ(linewidth(), 65);
    printerCapture->setNoPrinter();
    EXPECT_EQ(linewidth(), 30);
}

TEST_F(ReceiptPrint, ReceiptWithBarcodePrintsTwoDocuments)
{
    // "Cafe" is given an odd width of 1000.6 so rounding shows in its centring. Every other line
    // measures its length times size times 12, which is 144 twips a character at 12 points.
    printerCapture->setTextWidth([](const QString& line, const PrinterFont& f) {
        return line == "Cafe" ? 1000.6 : double(line.size()) * f.size * 12;
    });
    receipt r = sale();
    r.printbarcode = true;
    printreceipt(r);

    const QList<PrintJob>& jobs = printerCapture->jobs();
    // With printbarcode set, the receipt and the ticket counter go out as separate jobs, both on
    // the current printer.
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].deviceName, "Receipt");
    // check3 is off, so only the "!default" row drops from the body. The barcode's text appears
    // between asterisks.
    QStringList expected = header;
    for (const QString& line : body)
        if (line != "!default")
            expected << line;
    expected << "*11142015103000*";
    EXPECT_EQ(jobs[0].lines(), expected);

    const QList<PrintItem> items = texts(jobs[0]);
    // 4400 - 1000.6 is 3399.4, which rounds to 3399; halved and truncated it gives 1699.
    EXPECT_EQ(items[0].x, 1699);   // round(4400 - 1000.6) halved
    // The first eight items are the header lines, all in 12-point Consolas at this page width.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i].font.name, "Consolas");
        EXPECT_EQ(items[i].font.size, 12);
        EXPECT_EQ(items[i].font.bold, i == 0) << "only the business name is bold";
    }
    // "1 Main St" is 9 characters, or 1296 twips, so it is centred at (4400 - 1296) / 2 = 1552.
    EXPECT_EQ(items[1].x, (4400 - 9 * 144) / 2);
    // Body lines start at the left margin. In this body only the four-blank quantity line is
    // italic. The last item is the barcode, so it is left out of the loop.
    for (int i = 8; i < items.size() - 1; ++i) {
        EXPECT_EQ(items[i].x, 0);
        EXPECT_EQ(items[i].font.italic, items[i].text.startsWith("    ")) << items[i].text.toStdString();
    }
    EXPECT_EQ(items.last().kind, PrintItem::Barcode);
    EXPECT_EQ(items.last().code, "11142015103000");

    // The second job holds nothing but the ticket counter, bold and centred like the address line.
    ASSERT_EQ(jobs[1].lines(), QStringList({"Ticket# 1"}));
    const PrintItem ticket = texts(jobs[1]).first();
    EXPECT_TRUE(ticket.font.bold);
    EXPECT_EQ(ticket.font.name, "Consolas");
    EXPECT_EQ(ticket.x, (4400 - 9 * 144) / 2);
}

TEST_F(ReceiptPrint, ReceiptWithoutBarcodeIsOneDocumentAndCheck3KeepsTheCashierLine)
{
    // Without a barcode the ticket line ends the single receipt job. check3 keeps the "!default"
    // row that the previous test lost.
    receipt r = sale();
    r.check3 = true;
    printreceipt(r);
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const QStringList lines = printerCapture->jobs()[0].lines();
    EXPECT_TRUE(lines.contains("!default"));
    EXPECT_EQ(lines.last(), "Ticket# 1");
    EXPECT_TRUE(texts(printerCapture->jobs()[0]).last().font.bold);
}

TEST_F(ReceiptPrint, SmallPagePrintsAtEightPoints)
{
    // 3291 is the widest page that still gets 8 points, and every text item follows it.
    printerCapture->setWidth(3291);
    printerCapture->setScaleWidth(3100);
    printreceipt(sale());
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    for (const PrintItem& i : texts(printerCapture->jobs()[0]))
        EXPECT_EQ(i.font.size, 8) << i.text.toStdString();
}

TEST_F(ReceiptPrint, LogoAboveTheHeader)
{
    // At a 3000 scale width the 5760-twip logo starts at (3000 - 5760) / 2 = -1380. The header's
    // first line is placed a whole number of the capture's line heights down the page.
    const struct { int width, scale; double left; double headertop; } pages[] = {
        {12240, 11520, 2880, 5 * CapturePrinter::lineHeightFor(12)},   // four CR LF pairs
        {3000, 3000, -1380, 7 * CapturePrinter::lineHeightFor(8)},     // six at 8 points
    };
    for (const auto& page : pages) {
        printerCapture->clearJobs();
        printerCapture->setWidth(page.width);
        printerCapture->setScaleWidth(page.scale);
        receipt r = sale();
        r.printlogo = true;
        // The picture is 192 by 48 pixels, but its placement comes from picturewidth and
        // pictureheight in twips, not from its pixel size.
        r.picture = QImage(192, 48, QImage::Format_RGB32);
        r.picture.fill(Qt::black);
        r.picturewidth = 2880;
        r.pictureheight = 720;
        printreceipt(r);
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        // The logo is the job's very first item, ahead of any text.
        const PrintItem& logo = printerCapture->jobs()[0].items.first();
        ASSERT_EQ(logo.kind, PrintItem::Picture);
        EXPECT_EQ(QRectF(logo.x, logo.y, logo.width, logo.height),
                  QRectF(page.left, 0, 5760, 1440));
        const QList<PrintItem> items = texts(printerCapture->jobs()[0]);
        const auto name = std::find_if(items.begin(), items.end(),
                                       [](const PrintItem& i) { return i.text == "Cafe"; });
        ASSERT_NE(name, items.end());
        EXPECT_EQ(name->y, page.headertop) << page.width;
    }
}

TEST_F(ReceiptPrint, NoPictureMeansNoLogoAndNoGap)
{
    // One receipt has a size but a null image, the other has an image but no height. Neither may
    // print a logo or leave the logo gap.
    receipt missing = sale();
    missing.printlogo = true;
    missing.picturewidth = 2880;
    missing.pictureheight = 720;   // a size, but no picture loaded
    receipt flat = sale();
    flat.printlogo = true;
    flat.picture = QImage(10, 10, QImage::Format_RGB32);
    flat.picturewidth = 2880;      // no height
    for (const receipt& r : {missing, flat}) {
        printerCapture->clearJobs();
        printreceipt(r);
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        const PrintItem& first = printerCapture->jobs()[0].items.first();
        EXPECT_EQ(first.kind, PrintItem::Text);
        EXPECT_EQ(first.text, "Cafe");
        // With no gap the business name starts at the top of the page.
        EXPECT_EQ(first.y, 0);
    }
}

TEST_F(ReceiptPrint, CopiesPrintTheWholeBodyAndTheirMark)
{
    const QString h = header.join("\r\n");
    const QString b = body.join("\r\n");
    printerCapture->setWidth(12240);
    printerCapture->setScaleWidth(11520);
    // The copy kinds differ only in their closing mark, and togosecond also adds the order number
    // line after it.
    printcopy(copykind::tohere, h, b, "1");
    printcopy(copykind::togo, h, b, "1");
    printcopy(copykind::togosecond, h, b, "1");
    const QList<PrintJob>& jobs = printerCapture->jobs();
    ASSERT_EQ(jobs.size(), 3);
    // Unlike the receipt, a copy prints the "!default" row and ends with its mark instead of a
    // ticket counter.
    EXPECT_EQ(jobs[0].lines(), header + body + QStringList{"**TO HERE**"});
    EXPECT_EQ(jobs[1].lines(), header + body + QStringList{"**TO GO**"});
    EXPECT_EQ(jobs[2].lines(), header + body + QStringList({"**TO GO**", "Order number 1"}));
    for (int j = 0; j < 3; ++j) {
        const QList<PrintItem> items = texts(jobs[j]);
        // The page is 12240 twips, which would give 12 points, yet the TO HERE copy uses 8.
        EXPECT_EQ(items.first().font.size, j == 0 ? 8 : 12) << "TO HERE is 8 points on any page";
        // "Cafe" has 4 characters. At 8 points that is 384 twips, so x = (11520 - 384) / 2 = 5568;
        // at 12 points it is 576 twips, so x = 5472.
        EXPECT_EQ(items.first().x, std::lround(11520 - 4 * items.first().font.size * 12) / 2);
        EXPECT_FALSE(items.first().font.bold);
    }
}

TEST_F(ReceiptPrint, CopiesLeaveBoldAndItalicAsTheyAre)
{
    // The bold and italic faces are set on the printer before the copy. Every line must still
    // carry both afterwards, so a copy neither sets nor clears them.
    printer().setFontBold(true);
    printer().setFontItalic(true);
    printcopy(copykind::togo, "Cafe", "\r\nFries", "1");
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    for (const PrintItem& i : texts(printerCapture->jobs()[0])) {
        EXPECT_TRUE(i.font.bold);
        EXPECT_TRUE(i.font.italic);
    }
}

TEST_F(ReceiptPrint, KitchenCopyGoesToTheKitchenPrinterAndBack)
{
    // The fields are, in order: the flag, the kitchen printer name, the body, the order number and
    // the ticket counter.
    kitchenticket k{"1", "Kitchen", body.join("\r\n"), "11142015103000", "1"};
    EXPECT_TRUE(printkitchencopy(k));
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const PrintJob& job = printerCapture->jobs()[0];
    EXPECT_EQ(job.deviceName, "Kitchen");
    // The lines start with the order and ticket numbers and then kitchenlines of the body. The
    // "!default" marker prints here, and the Total line leaves an empty line behind.
    EXPECT_EQ(job.lines(), QStringList({"Order # 11142015103000", "Ticket # 1", "", "Fries",
                                        "    4.5 [X] 2             9.00",
                                        "---------------------------", "!default", "",
                                        "Cash                      9.00",
                                        "Tot Tax:                  0.00", "", ""}));
    for (const PrintItem& i : texts(job)) {
        EXPECT_EQ(i.font.name, "Consolas");
        EXPECT_EQ(i.font.size, 12);
    }
    // After the copy the current printer is switched back to the receipt printer, and no message
    // box was shown.
    EXPECT_EQ(printer().DeviceName(), "Receipt");
    EXPECT_TRUE(messages().isEmpty());
}

// The print system takes a queue's name in any case, so the kitchen
// printer is found whatever case the setting is typed in; blanks count.
TEST_F(ReceiptPrint, KitchenPrinterNameMatchesInAnyCase)
{
    struct Case {
        const char* name;
        QString printedOn;
        bool said;   // the kitchen would never see it
    };
    // Both casings reach the "Kitchen" queue. A trailing blank or an unknown name falls back to
    // the receipt printer with a notice. An empty name falls back without one.
    for (const Case& c :
         {Case{"kitchen", "Kitchen", false}, Case{"KITCHEN", "Kitchen", false},
          Case{"Kitchen ", "Receipt", true}, Case{"Grill", "Receipt", true}, Case{"", "Receipt", false}}) {
        SCOPED_TRACE(c.name);
        printerCapture->clearJobs();
        kitchenticket k{"1", c.name, "\r\nFries\r\nTotal: 9.00", "", "2"};
        printkitchencopy(k);
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(printerCapture->jobs()[0].deviceName, c.printedOn);
        // The ticket's order number is empty here, so the first line keeps the blank after "#".
        EXPECT_EQ(printerCapture->jobs()[0].lines().first(), "Order # ");
        EXPECT_EQ(printer().DeviceName(), "Receipt");
        // The pending notice is read and then cleared, so one case's text never shows in the next.
        const QString said = printrefusal::pending();
        printrefusal::clear();
        if (c.said)
            EXPECT_TRUE(
                said.contains(QString("\"%1\": Kitchen copy (printed on \"Receipt\" instead)").arg(c.name)))
                << qPrintable(said);
        else
            EXPECT_TRUE(said.isEmpty()) << qPrintable(said);
    }
}

// With the kitchen printer missing and the receipt printer refusing the
// copy too, the cashier is told it printed nowhere, not where it went
// instead.
TEST_F(ReceiptPrint, AKitchenCopyRefusedEverywhereIsNotSaidPrintedElsewhere)
{
    printerCapture->setRefusing("Receipt");
    // "Grill" is not installed and the receipt printer refuses, so no job reaches any printer.
    printkitchencopy(kitchenticket{"1", "Grill", "\r\nFries\r\nTotal: 9.00", "", "2"});
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    const QString said = printrefusal::pending();
    printrefusal::clear();
    // Both printers are named in the notice: the missing one with its reason, and the receipt
    // printer as a second refusal.
    EXPECT_TRUE(said.contains("\"Receipt\": Kitchen copy.")) << qPrintable(said);
    EXPECT_TRUE(said.contains("\"Grill\": Kitchen copy.\nReason: the printer is not installed")) << qPrintable(said);
    EXPECT_FALSE(said.contains("instead")) << qPrintable(said);
}

TEST_F(ReceiptPrint, KitchenCopyOffShowsTheMessageOnly)
{
    // "0" and an empty flag must behave the same. Each pass clears the shown boxes first so
    // messages() holds only this call's text.
    for (const char* flag : {"0", ""}) {
        msgbox::clearShown();
        kitchenticket k{flag, "Kitchen", body.join("\r\n"), "1", "1"};
        // The false result comes with the message box and no job, and the current printer is left
        // unchanged.
        EXPECT_FALSE(printkitchencopy(k));
        EXPECT_EQ(messages(), QStringList({"To print to kichen please go to edit menu and check "
                                           "print to kichen box and select kichen printer set "
                                           "and save"}));
        EXPECT_TRUE(printerCapture->jobs().isEmpty());
        EXPECT_EQ(printer().DeviceName(), "Receipt");
    }
}

// With no printer installed nothing prints and nothing is said: a register
// may run without one.
TEST_F(ReceiptPrint, NoPrinterPrintsNothingAndSaysNothing)
{
    printerCapture->setNoPrinter();
    receipt r = sale();
    r.printbarcode = true;
    r.printlogo = true;
    r.picture = QImage(192, 48, QImage::Format_RGB32);
    r.picturewidth = 2880;
    r.pictureheight = 720;
    printreceipt(r);
    printcopy(copykind::togosecond, r.header, r.body, "1");
    // With the flag on, the call still returns true even though no printer exists.
    EXPECT_TRUE(printkitchencopy({"1", "Kitchen", r.body, "1", "1"}));
    printdocument("\r\n  Daily Report\r\nCash 9.00");
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    // No job was even started: the capture holds no pending items.
    EXPECT_TRUE(printerCapture->pending().items.isEmpty());
    // Events are processed before the check, so a message box queued by any of the calls above
    // would already be counted.
    DoEvents();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
}

} // namespace

TEST_F(ReceiptPrint, ABoxTextIsOneDocumentInTheReceiptFaceWithTabsExpanded)
{
    // 3291 twips: 8 points, 34 characters a line; 3292: 12 points, 22;
    // 12000: 83. A line that does not fit goes on at its column gap.
    const QStringList wrapped = {"Clock-in#1", "01/05/2016 09:00 AM", "All-Total       8:15", ""};
    // The tab expands to column 16: "Clock-in#1" is 10 characters plus 6 blanks. With the
    // 19-character date the line is 35 characters, which fits only the 83-column page.
    const QStringList whole = {"Clock-in#1      01/05/2016 09:00 AM", "All-Total       8:15", ""};
    for (auto [width, size] : {std::pair{3291, 8.0}, {3292, 12.0}, {12000, 12.0}}) {
        printerCapture->clearJobs();
        printerCapture->setWidth(width);
        printerCapture->setScaleWidth(width);
        // The text ends with CR LF, which is where the closing empty line in both expectations
        // comes from.
        printdocument("Clock-in#1\t01/05/2016 09:00 AM\r\nAll-Total\t8:15\r\n");
        const QList<PrintJob>& jobs = printerCapture->jobs();
        ASSERT_EQ(jobs.size(), 1) << width;
        EXPECT_EQ(jobs[0].lines(), width == 12000 ? whole : wrapped) << width;
        for (const PrintItem& i : texts(jobs[0])) {
            EXPECT_EQ(i.font.name, "Consolas");
            EXPECT_EQ(i.font.size, size) << width;
            // Every item's right edge must lie within the page width in twips.
            EXPECT_LE(i.x + i.width, width) << qPrintable(i.text);
        }
    }
}

// Nothing in the box: no page goes out, and the user is told.
TEST_F(ReceiptPrint, AnEmptyBoxTextSendsNoJob)
{
    // A null string, a bare line break, and blanks with a tab all count as nothing to print.
    for (const QString& empty : {QString(), QString("\r\n"), QString("   \r\n\t")}) {
        msgbox::clearShown();
        printdocument(empty);
        EXPECT_TRUE(printerCapture->jobs().isEmpty());
        EXPECT_TRUE(printerCapture->pending().items.isEmpty());
        EXPECT_EQ(messages(), QStringList{nothingtoprint});
    }
}

// A name too long for the paper has its own line, and its amount is padded
// on the next, on the receipt and on the kitchen copy, on both rolls.
TEST_F(ReceiptPrint, ALongNameKeepsItsAmountOnThePaper)
{
    const QString name = "Burger Deluxe With Extra Long Name And Cheese";
    // Both the 30-column and the 27-column roll are tried; the 45-character name fits neither.
    for (auto [width, chars] : {std::pair{4535, 30}, {3288, 27}}) {
        printerCapture->clearJobs();
        printerCapture->setWidth(width);
        printerCapture->setScaleWidth(width);
        ASSERT_EQ(linewidth(), chars);
        // rowlines builds the name, quantity and amount rows at the current line width, so the
        // test follows the printer rather than a fixed width.
        const QStringList rows = receipttext::rowlines({name, "12.95", "1"}, false, linewidth());
        receipt r = sale();
        // The Total line has 6 characters, chars - 11 blanks and the 5-character amount, which
        // adds up to exactly chars.
        r.body = "\r\n" + rows.join("\r\n") + "\r\nTotal:" + QString(chars - 11, u' ') + "12.95";
        printreceipt(r);
        // The kitchen copy cuts at "Total:", but the name row and its amount line lie above it, so
        // they print there too.
        printkitchencopy({"1", "Kitchen", r.body, "11142015103000", "1"});
        ASSERT_EQ(printerCapture->jobs().size(), 2);
        for (int j : {0, 1}) {
            const PrintJob& job = printerCapture->jobs()[j];
            const QString all = job.lines().join(' ');
            EXPECT_TRUE(all.contains(name)) << qPrintable(all);
            // The amount line is chars - 5 blanks followed by "12.95", padded to the last column
            // on both jobs.
            EXPECT_TRUE(job.lines().contains(QString(chars - 5, u' ') + "12.95")) << width;
            for (const PrintItem& i : texts(job))
                EXPECT_LE(i.x + i.width, width) << qPrintable(i.text);
        }
    }
}

// An amount laid below a label too long to share its line is padded to its
// column with blanks: it prints upright like every amount beside its
// label, while the label keeps its own marks (a modifier, a quantity line).
TEST_F(ReceiptPrint, AnAmountBelowItsLabelPrintsUpright)
{
    // A page of 3288 twips gives 27 columns and 8-point text, so every label below overflows its
    // line.
    printerCapture->setWidth(3288);
    printerCapture->setScaleWidth(3288);
    ASSERT_EQ(linewidth(), 27);
    struct Case {
        const char* name;
        receipttext::receiptrow row;
        const char* label;   // the line above the amount
        bool labelitalic;
    };
    const Case cases[] = {
        {"a long name", {"Burger Deluxe With Cheese", "12.95", "1"}, "Burger Deluxe With Cheese", false},
        {"a long modifier",
         {"   extra cheese on the side", "1.50", "1"},
         "   extra cheese on the side",
         true},
        {"a marked name", {"Fries --no salt no pepper", "3.00", "1"}, "Fries --no salt no pepper", true},
        {"a wide quantity line", {"Wings", "123450.00", "100"}, "    1234.5 [X] 100", true},
        {"a negative amount",
         {"Refund of the large platter", "-25.00", "1"},
         "Refund of the large platter",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printerCapture->clearJobs();
        const QStringList rows = receipttext::rowlines(c.row, false, linewidth());
        // section with index 1 takes the text after the first CR LF in the row's last entry, which
        // is the amount line alone.
        const QString amountline = rows.last().section("\r\n", 1);
        ASSERT_EQ(amountline, QString(27 - c.row.amount.size(), u' ') + c.row.amount)
            << "the amount went below its label";
        receipt r = sale();
        // An extra tax without a name has only its amount on its line, too.
        r.body = "\r\n" + rows.join("\r\n") + "\r\n" + receipttext::receiptline(QString(), "0.50", 27) +
                 "\r\n" + receipttext::receiptline("Total:", "13.45", 27);
        printreceipt(r);
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        const QList<PrintItem> items = texts(printerCapture->jobs()[0]);
        // A missing text is reported as a failure, and the lookup then yields a default item so
        // the checks after it can still run.
        const auto line = [&](const QString& text) {
            const auto it =
                std::find_if(items.begin(), items.end(), [&](const PrintItem& i) { return i.text == text; });
            EXPECT_NE(it, items.end()) << qPrintable(text);
            return it == items.end() ? PrintItem() : *it;
        };
        EXPECT_FALSE(line(amountline).font.italic);
        EXPECT_FALSE(line(QString(23, u' ') + "0.50").font.italic);
        // Only the label line keeps its own italic mark; its amount below is upright in every
        // case.
        EXPECT_EQ(line(QString::fromLatin1(c.label)).font.italic, c.labelitalic);
    }
}
