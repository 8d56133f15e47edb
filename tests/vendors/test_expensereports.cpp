/*
 * Checks the text rules behind the expenses window and its files. Expense records are
 * '#'-separated CR LF lines of date, stamp, vendor and amount; vendor records are a name, then
 * information. The tests cover how a date splits for the lists, how date and vendor reports total
 * and name what they leave out, how typed names, information and amounts become records, and how
 * the file helpers create, read and append under a failing write.
 */
#include "platform/textfile.h"
#include "support/rulesfixture.h"
#include "vendors/expensereports.h"
#include "vendors/vendorfile.h"

namespace {

using expenses::Kind;

// The three lines that head every report; a blank line follows them.
const expenses::Header cafe{"Cafe", "1 Main St", "Town"};

// Lines joined with CR LF, each ended, as the boxes and reports hold them.
QString lines(const QStringList& l) { return l.join("\r\n") + "\r\n"; }

// A trimmed field keeps its day text as typed. The month is a two-digit month and a slash and the
// year, but only for a month of 1 to 12 and a four-digit year; "3/7/2016" gives "03/2016".
// Anything else leaves both empty: "13/1/2016" fails on the month and "3/7/16" on the year.
TEST(ExpensePeriod, OneSplitOfTheDateForListsAndReports)
{
    struct Case {
        const char* field0;
        const char* day;
        const char* month;
        const char* year;
    };
    const Case cases[] = {
        {"3/7/2016", "3/7/2016", "03/2016", "2016"},
        {" 2/31/2026 ", "2/31/2026", "02/2026", "2026"},   // day not checked
        {"12/1/2016", "12/1/2016", "12/2016", "2016"},
        {"03/07/2016", "03/07/2016", "03/2016", "2016"},
        {"13/1/2016", "13/1/2016", "", ""},
        {"0/1/2016", "0/1/2016", "", ""},
        {"3/7/16", "3/7/16", "", ""},
        {"3/7", "3/7", "", ""},
        {"x", "x", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const expenses::Period p = expenses::periodof(QString(c.field0));
        EXPECT_EQ(p.day, c.day) << c.field0;
        EXPECT_EQ(p.month, c.month) << c.field0;
        EXPECT_EQ(p.year, c.year) << c.field0;
    }
}

TEST(ExpenseDateLists, OnlyConsecutiveRepeatsAreDropped)
{
    // The blank line gives no day. "bad" gives a day but no month, so the month run 03/2026 goes
    // on through it to "3/9/2026".
    const QString text = lines({"3/1/2026#1#A#1", "3/2/2026#1#A#1", "", "3/1/2026#1#A#1",
                                "bad#1#A#1", "3/9/2026#1#A#1", "1/5/2027#1#A#1"});
    // The leading line break is the empty first line that every file starts with.
    const expenses::DateLists l = expenses::datelists("\r\n" + text);
    EXPECT_EQ(l.days, QStringList({"3/1/2026", "3/2/2026", "3/1/2026", "bad", "3/9/2026", "1/5/2027"}));
    // A date in no month breaks no run of months.
    EXPECT_EQ(l.months, QStringList({"03/2026", "01/2027"}));
    EXPECT_EQ(l.years, QStringList({"2026", "2027"}));

    // Only empty lines: all three lists are empty.
    const expenses::DateLists none = expenses::datelists("\r\n\r\n");
    EXPECT_TRUE(none.days.isEmpty() && none.months.isEmpty() && none.years.isEmpty());
}

// For day 3/7/2016 the total is 19.75 + 5 + 1.25 = 26.00. " 3/7/2016 " counts once trimmed, but
// "Fresh produce " is not the listed name. The "03/07/2016" line counts only for the month and
// year.
const QString expensefile = lines({
    "3/7/2016#03072016140509#Fresh produce#12.50",
    "3/7/2016#03072016140600#Fresh produce#7.25",
    "2/29/2016#03072016140700#MilkCo#10.00",
    " 3/7/2016 #1#Fresh produce #5",   // trailing blank: total only
    "3/7/2016#1#Nobody#1.25",          // unlisted vendor: total only
    "3/7/2016#1#MilkCo#abc",           // no number: nowhere
    "3/7/2016#1#MilkCo",               // no amount: nowhere
    "03/07/2016#1#MilkCo#100",         // another day text
    "1/2/2015#1#MilkCo#40",
});

TEST(ExpenseDateReport, VendorLinesPlainClosingTotalTwoDecimals)
{
    const QStringList vendors{"Fresh produce", "MilkCo"};
    const expenses::DateReport day =
        expenses::datereport(expensefile, vendors, Kind::day, "3/7/2016", cafe);
    // Vendor totals show the plain number, "19.75" or "0", and the closing total shows two
    // decimals. Only the "abc" line is named, as its date, vendor and amount; the line without an
    // amount is not.
    EXPECT_EQ(day.text, lines({"Cafe", "1 Main St", "Town", "", "Expense: \t3/7/2016", "",
                               "Expense for: \tFresh produce", "Total Expense: \t19.75", "",
                               "Expense for: \tMilkCo", "Total Expense: \t0", "",
                               "Total Expense: \t26.00",
                               "Left out: \t1 line, amount not a number", "3/7/2016 MilkCo abc"}));
    EXPECT_EQ(day.vendortotals, QStringList({"19.75", "0"}));

    struct Case {
        Kind kind;
        const char* selected;
        QStringList totals;
        const char* total;
    };
    // 03/2016 takes the 03/07/2016 line: 19.75 + 5 + 1.25 + 100 = 126.00. Year 2016 adds MilkCo's
    // 10.00 from February: 136.00. A year with no lines still closes with "0.00".
    const Case cases[] = {
        {Kind::month, "03/2016", {"19.75", "100"}, "126.00"},
        {Kind::month, "02/2016", {"0", "10"}, "10.00"},
        {Kind::year, "2016", {"19.75", "110"}, "136.00"},
        {Kind::year, "2015", {"0", "40"}, "40.00"},
        {Kind::year, "1999", {"0", "0"}, "0.00"},
    };
    for (const Case& c : cases) {
        const expenses::DateReport r = expenses::datereport(expensefile, vendors, c.kind, c.selected, cafe);
        EXPECT_EQ(r.vendortotals, c.totals) << c.selected;
        // The line ends on both sides make sure the whole total line matches, not just a prefix.
        EXPECT_TRUE(r.text.contains(QString("\r\nTotal Expense: \t") + c.total + "\r\n")) << c.selected;
    }
}

TEST(ExpenseDateReport, WithoutVendorsOnlyTheFrameAndTotal)
{
    // An empty header still leaves its three lines and the blank line, and the total counts every
    // vendor's lines.
    const expenses::DateReport r = expenses::datereport(expensefile, {}, Kind::year, "2015", {});
    EXPECT_EQ(r.text, lines({"", "", "", "", "Expense: \t2015", "", "Total Expense: \t40.00"}));
    EXPECT_TRUE(r.vendortotals.isEmpty());
}

// The first record whose trimmed name equals the asked name exactly, with case, is shown; the
// second "Fresh produce" is never reached. At most four details show, so "e" and "f" are dropped.
// "Bare#" gives one empty detail, and a line without '#' gives the name alone.
TEST(VendorInfo, FirstMatchingRecordWithAtMostFourLines)
{
    const QString vendortext = lines({
        "Fresh produce#a#b#c#d#e#f",
        "Fresh produce#second",
        "Bare#",
        "Plain",
        " Edged #x",
    });
    struct Case {
        const char* V;
        QString shown;
    };
    const Case cases[] = {
        {"Fresh produce",
         lines({"Vender/Item Name", "Fresh produce", "Vender/Item Detail", "a", "b", "c", "d"})},
        {"Bare", lines({"Vender/Item Name", "Bare", "Vender/Item Detail", ""})},
        {"Plain", lines({"Vender/Item Name", "Plain"})},
        {"Edged", lines({"Vender/Item Name", "Edged", "Vender/Item Detail", "x"})},
        {" Edged ", ""},   // the list keeps the blanks, the stored name loses them
        {"fresh produce", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expenses::vendorinfo(vendortext, c.V), c.shown) << c.V;
}

TEST(VendorReport, ListsAsStoredAndTotalsTheNumbers)
{
    // " MilkCo " matches after trimming. "abc" is listed but left out, and the line without an
    // amount shows only its date: 12.5 + 1.25 = 13.75.
    const QString text = lines({"3/7/2016#1#MilkCo#12.5", "3/8/2016#1# MilkCo #abc",
                                "3/9/2016#1#MilkCo", "3/9/2016#1#Fresh#3", "4/1/2016#1#MilkCo#1.25"});
    const expenses::VendorReport r = expenses::vendorreport(text, "MilkCo", cafe, "Thanks");
    EXPECT_EQ(r.text10, lines({"Expense: \tMilkCo", "", "Date: \t3/7/2016", "Amount: \t12.5", "",
                               "Date: \t3/8/2016", "Amount: \tabc", "(left out: amount not a number)", "",
                               "Date: \t3/9/2016", "Date: \t4/1/2016", "Amount: \t1.25", "",
                               "Total: \t13.75", "Left out: \t1 line, amount not a number"}));
    // The short report names left-out lines by date and amount only, then a blank line and the
    // closing message.
    EXPECT_EQ(r.text6, lines({"Cafe", "1 Main St", "Town", "", "Expense for: \tMilkCo",
                              "Total Expense: \t13.75", "Left out: \t1 line, amount not a number",
                              "3/8/2016 abc", "", "Thanks"}));

    const expenses::VendorReport none = expenses::vendorreport(text, "Nobody", cafe, "Thanks");
    // A vendor without records still gets a two-decimal zero total.
    EXPECT_EQ(none.text10, lines({"Expense: \tNobody", "", "Total: \t0.00"}));
    EXPECT_TRUE(none.text6.contains("Total Expense: \t0.00\r\n"));
}

// A damaged amount ("1e308", "nan", "1e2") beside real ones: the report
// names the line it left out and the total is that of the real ones.
TEST(ExpenseDateReport, DamagedAmountsAreNamedAndLeftOut)
{
    const QStringList vendors{"MilkCo"};
    // "12,50" fails too: a comma is not a decimal point. Each damaged amount stays out of both the
    // vendor total and the closing total, 12.50 + 7.25 = 19.75.
    for (const char* damaged : {"1e308", "nan", "1e2", "12,50"}) {
        SCOPED_TRACE(damaged);
        const QString text = lines({"3/7/2016#1#MilkCo#12.50", QString("3/7/2016#1#MilkCo#") + damaged,
                                    "3/7/2016#1#Other#7.25"});
        const expenses::DateReport r = expenses::datereport(text, vendors, Kind::day, "3/7/2016", cafe);
        EXPECT_EQ(r.vendortotals, QStringList({"12.5"}));
        EXPECT_TRUE(r.text.endsWith(lines({"Total Expense: \t19.75", "Left out: \t1 line, amount not a number",
                                           QString("3/7/2016 MilkCo ") + damaged})))
            << r.text.toStdString();
        const expenses::VendorReport v = expenses::vendorreport(text, "MilkCo", cafe, "Thanks");
        EXPECT_TRUE(v.text10.contains("Total: \t12.50\r\n"));
        EXPECT_TRUE(v.text6.contains("Total Expense: \t12.50\r\nLeft out: \t1 line, amount not a number\r\n"));
    }
}

TEST(VendorRecord, NamesAndInformationStayInTheirFields)
{
    // A name loses every '#' and turns a line break into a space, so it stays one field.
    EXPECT_EQ(vendors::vendorname("Milk#Co"), "MilkCo");
    EXPECT_EQ(vendors::vendorname("#A##B#"), "AB");
    EXPECT_EQ(vendors::vendorname("Two\nlines"), "Two lines");
    EXPECT_EQ(vendors::joininfo("Deliveries on Monday\r\nPay on delivery"),
              "Deliveries on Monday#Pay on delivery");
    // Information turns each line break into '#', keeps empty lines as empty fields and keeps its
    // own '#'.
    EXPECT_EQ(vendors::joininfo("a\n\nb#c"), "a##b#c");
    EXPECT_EQ(vendors::vendorline("Fresh produce", ""), "Fresh produce#");
    // The stamp is month, day, year, hour, minute and second, each zero-padded: 03072016140509.
    EXPECT_EQ(vendors::expenseline("3", "7", "2016", QDateTime(QDate(2016, 3, 7), QTime(14, 5, 9)),
                                   "Fresh produce", "12.50"),
              "3/7/2016#03072016140509#Fresh produce#12.50");
}

TEST(ExpenseAmount, DoublePointsMendedNumbersStoredAsShown)
{
    struct Case {
        const char* shown;
        std::optional<QString> stored;
    };
    // Runs of points close up to one. Empty input, points alone, letters and '#' give no amount,
    // so nothing is stored.
    const Case cases[] = {
        {"12.50", QString("12.50")}, {"5..00", QString("5.00")}, {"5...00", QString("5.00")},
        {"0.07", QString("0.07")},   {"5a", std::nullopt},       {"..", std::nullopt},
        {"", std::nullopt},          {"1#2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vendors::expenseamount(c.shown), c.stored) << c.shown;
}

class VendorFileTest : public RulesTest {};

TEST_F(VendorFileTest, FilesAreCreatedReadAndAppendedEvenWhenRemoved)
{
    // A missing file is made holding only the empty first line.
    ASSERT_TRUE(vendors::ensurefile(vendors::venderspath()));
    EXPECT_EQ(readData("venders.txt"), QByteArray("\r\n"));
    writeData("venders.txt", "\r\nFresh produce#Mon#Pay\r\n\r\nMilk#\r\nNo hash\r\n");
    ASSERT_TRUE(vendors::ensurefile(vendors::venderspath()));   // an existing file stays
    bool ok = false;
    // Blank lines are skipped; a name is the text before the first '#', or the whole line.
    const vendors::VendorList v = vendors::readvendors(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(v.names, QStringList({"Fresh produce", "Milk", "No hash"}));
    EXPECT_EQ(v.vendortext, lines({"Fresh produce#Mon#Pay", "Milk#", "No hash"}));

    ASSERT_FALSE(dataExists("expense.txt"));   // removed while the window was open
    // Appending to a removed file makes it again with its empty first line.
    ASSERT_TRUE(vendors::appendrecord(vendors::expensepath(), "3/7/2016#1#A#1.00"));
    EXPECT_EQ(readData("expense.txt"), QByteArray("\r\n3/7/2016#1#A#1.00\r\n"));

    // The failed append reports false and leaves the file unchanged.
    textfile::failNextWrite();
    EXPECT_FALSE(vendors::appendrecord(vendors::expensepath(), "3/8/2016#1#A#2.00"));
    EXPECT_EQ(readData("expense.txt"), QByteArray("\r\n3/7/2016#1#A#1.00\r\n"));
}

} // namespace
