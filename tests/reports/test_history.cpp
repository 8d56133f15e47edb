// The sales history: the period lists of the closed days, the figures of a
// closed day, a month and a year, and their five report texts.
#include "adjust/refundrules.h"
#include "core/moduletables.h"
#include "order/receipttext.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/aggregate.h"
#include "reports/historyreport.h"
#include "support/rulesfixture.h"

#include <QDir>

using dailyreport::ReportInputs;
using history::Period;
using reports::Aggregate;

namespace {

// Thirty-eight dashes, the separator line that every expected report text below is compared
// against.
const QString R38(38, u'-');

// A sale line as the checks write it: F the ticket elements, t the total,
// x the tax; every other field as a plain sale has it.
QString saleLine(const QString& F, const QString& t, const QString& x, const QString& d = "11/16/2015")
{
    // The date goes first, then a fixed receipt number, the elements, the total and the tax, then
    // "0.00" and "1" and empty or zero fields; the line ends in CRLF, which is why a caller that
    // edits fields first takes chopped(2).
    return d + ",11162015120000," + F + "," + t + "," + x + ",0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n";
}

// The rule row and the cashier row of a sale of total t.
QString R(const QString& t) { return "---------------------------:0:::0.00:0.00::" + t + ":"; }
// The cashier row is a ticket element named "!" plus the user; the item lists expect it as a row
// of its own, as in "!Ann 3[Rings]" for the three sales of checkDay that carry it.
QString K(const QString& a, const QString& t) { return "!" + a + ":0:::0.00:0.00::" + t + ":"; }

// A text that ends in CRLF splits into a last empty string, so each expected list below ends in ""
// or in the blank lines of a footer.
QStringList lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// Business "Cafe", "1 Main St", "Town", message 1 "Thanks", a printer of
// 4000 twips.
ReportInputs inputs()
{
    ReportInputs in;
    // Header and footer appear only while this is true, as the test without an order screen
    // checks.
    in.screenattached = true;
    in.bussname = "Cafe";
    in.bussaddress = "1 Main St";
    in.citystatezipcode = "Town";
    in.messages[0] = "Thanks";
    // Item names and counts in Text3 and Text5 are padded out to this width, so the spacing of the
    // expected item rows depends on it.
    in.width = receipttext::linewidth(4000, true);
    return in;
}

// The business lines and a blank line that open every text while a screen is attached.
const QStringList head = {"Cafe", "1 Main St", "Town", ""};
// The message and the blank lines that close the day texts; the month's Text3 and Text5 end with
// footer8, one blank line more.
const QStringList footer7 = {"Thanks", "", "", "", "", "", ""};
const QStringList footer8 = {"Thanks", "", "", "", "", "", "", ""};

// A closed day of three sales (one paid in part, one online) and a refund.
QString checkDay()
{
    // Expected figures of this day: cash 7.35 + 5.00 - 10.70 = 1.65, card 7.00 + 10.70 = 17.70,
    // gross 19.35 total less 0.35 tax = 19, and Ann 7.35 + 12.00 + 10.70 = 30.05, with the refund
    // not taken off her sales.
    return saleLine("Burger:5.00:1:9:0.07:0.00:3:5:#Soda:2.00:1::0:0.00:31:7:#" + R("7.35") + "#"
                        + K("Ann", "7.35") + "#Cash:7.35",
                    "7.35", "0.35")
           + saleLine("Cash:5.00~Plate:12.00:1::0:0.00:40:12:#" + R("12.00") + "#" + K("Ann", "12.00")
                          + "#Credit:7.00",
                      "12.00", "0")
           + saleLine("Pizza:10.00:1:4:0.07:0.00:60:10:#Online-pay:0.00:1::0.07:0.00::10:#" + R("10.70")
                          + "#" + K("Ann", "10.70") + "#Credit:10.70",
                      "10.70", "0.7")
           + "11/16/2015,11162015120000,Defect:-10.00#Cash:-10.70,-10.70,-0.70,0.00,3,!Ann,,,,,,,,,,0,0,"
             "0,0,,,,,11/16/2015 note,\r\n"
           + "\r\n";
}

// A day with an employee's tip and a gratuity.
QString tipDay()
{
    // The 18% gratuity of 57.50 is 10.35, so tips are 4.00 + 10.35 = 14.35 and gross without tip
    // 57.50 - 14.35 = 43.15, while the gross sale stays 57.50 - 3.5 = 54.
    return saleLine("Steak:50.00:1:7:0.07:0.00:5:50:#!Ann:0.00:::0:0.00::50:#Ann[tip]:4.00:::0:0.00::54:#"
                        + R("57.50") + "#" + K("default", "57.50")
                        + "#18% Gratuity:10.35:::0.00:0.00::67.85:#" + R("57.50") + "#Cash:57.50",
                    "57.50", "3.5", "11/17/2015")
           + "\r\n";
}

} // namespace

// ---------------------------------------------------------------- engine

TEST(HistoryEngine, SumsAsWrittenBesideTheCentsOfEachRecord)
{
    // Each case sets the sums of the numbers as the records write them beside the sums of those
    // numbers rounded to cents one record at a time.
    struct Case {
        const char* name;
        QString day;
        QString total, tax, refunds;   // as written, summed exactly
        // Example: -10.705 rounds to -1071 cents, so 1070 - 1071 gives -1 cent of total while the
        // written total is -0.005.
        qint64 totalcents, taxcents, refundcents;
    };
    const QString tea = "Tea:1.00:1::0:0.00:::#Cash:1";
    const Case cases[] = {
        // Each record rounds 0.005 up to a cent; the sum as written is 0.015.
        {"three totals of half a cent",
         saleLine(tea, "0.005", "0.005") + saleLine(tea, "0.005", "0.005") + saleLine(tea, "0.005", "0.005"),
         "0.015", "0.015", "0", 3, 3, 0},
        {"a refund as written",
         saleLine(tea, "10.70", "0.70") + saleLine("Defect:-10.00#Cash:-10.705", "-10.705", "-0.70"),
         "-0.005", "0", "-10.705", -1, 0, -1071},
        {"a refund too small for a cent is still below zero",
         saleLine(tea, "-0.004", "0"), "-0.004", "0", "-0.004", 0, 0, 0},
        {"a record whose total or tax is not a number is left out",
         saleLine(tea, "abc", "") + saleLine(tea, "2.50", "x1") + saleLine(tea, "", "0.10")
             + saleLine(tea, "1.00", "0.10"),
         "1", "0.1", "0", 100, 10, 0},
    };
    // SCOPED_TRACE adds the case name to any failure inside the loop, as every case runs through
    // the same checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Aggregate::of reads a whole day text in one call; the test of forty files checks that
        // adding texts in runs matches adding them one by one.
        const Aggregate a = Aggregate::of(c.day);
        EXPECT_EQ(a.totalwritten.text(), c.total);
        EXPECT_EQ(a.taxwritten.text(), c.tax);
        EXPECT_EQ(a.refundwritten.text(), c.refunds);
        EXPECT_EQ(a.totalcents, c.totalcents);
        EXPECT_EQ(a.taxcents, c.taxcents);
        EXPECT_EQ(a.refundcents, c.refundcents);
    }
}

// Forty day files added by runs on worker threads and merged give the
// figures of the same texts added one by one: rows in order of first
// appearance, first amounts and stock of the right file, users, exact sums,
// and an unreadable file named at its place.
TEST_F(RulesTest, FilesAddedInRunsGiveTheFiguresOfOneReadInFileOrder)
{
    // One path per file, the unreadable one included, so the index passed back for it is 17.
    QStringList paths;
    QStringList texts;   // of the readable files, in order
    for (int f = 0; f < 40; ++f) {
        // Names run d00 to d39, two digits with leading zeros.
        const QString name = QStringLiteral("d%1.txt").arg(f, 2, 10, QChar(u'0'));
        paths += textfile::dataPath(name);
        if (f == 17) {   // a folder where a file should be cannot be read
            ASSERT_TRUE(QDir().mkpath(paths.last()));
            continue;
        }
        QString text;
        for (int s = 0; s < 3; ++s) {
            QString elements;
            int running = 0;
            for (int j = 0; j < 2; ++j) {
                // Item numbers stay in 0..12 through file 30 and move to 5..17 after it, so names
                // 13 to 17 first appear in late files and must land at the end of the row order.
                const int item = (f * 7 + s * 3 + j) % 13 + (f > 30 ? 5 : 0);   // new names late
                // Example: item 4 costs 100 + 4 * 25 = 200 cents, written 2.00.
                const int cents = 100 + item * 25;
                running += cents;
                // Stock is left out now and then, so an earlier file's must stand.
                const QString stock = (f + j) % 3 ? QString::number(90 - f) : QString();
                // Each element holds name, price, a count of 1 to 3, the stock, a rate of 0.07,
                // 0.00, the item number again and the running total of the sale.
                elements += QStringLiteral("Item %1:%2:%3:%4:0.07:0.00:%1:%5:#")
                                .arg(item)
                                .arg(cents / 100.0, 0, 'f', 2)
                                .arg(1 + (f + s) % 3)
                                .arg(stock)
                                .arg(running / 100.0, 0, 'f', 2);
            }
            // The total is the running cents times 1.07 with four decimals, e.g. 450 cents gives
            // 4.8150, so the written sums and the sums of rounded cents can differ.
            const QString total = QString::number(running * 107 / 10000.0, 'f', 4);   // four decimals
            // Sales alternate between users Bo and Ann, giving two user rows to compare.
            elements += K(s % 2 ? "Ann" : "Bo", total) + "#";
            // In every fourth file, starting with d00, payment is split between 1.00 cash and the
            // total on credit.
            elements += f % 4 ? "Cash:" + total : "Cash:1.00~Credit:" + total;
            text += saleLine(elements, total, QString::number(running * 7 / 10000.0, 'f', 3));
        }
        // Refunds appear in files 4, 13, 22 and 31.
        if (f % 9 == 4) text += saleLine("Defect:-3.00#Cash:-3.21", "-3.21", "-0.21");
        // Files 1, 7, 13, 19, 25, 31 and 37 add an online sale and a cash record with the
        // extra-tax fields filled.
        if (f % 6 == 1) {
            text += saleLine("Online-pay:0.00:1::0.07:0.00::10:#Credit:10.70", "10.70", "0.70");
            // The CRLF is dropped before splitting so the last field does not carry it; it is
            // added back when the fields are joined.
            QStringList fields = saleLine("Cash:2.00", "2.00", "0").chopped(2).split(u',');
            fields[27] = "0.1";   // the extra taxes
            fields[29] = "0.25";
            // Half a cent, so the third extra-tax slot gets a value that has to be rounded.
            fields[31] = "1.005";
            text += fields.join(u',') + "\r\n";
        }
        // This record feeds the left-out count and rows, which the two readings must agree on.
        if (f == 11) text += saleLine("Cash:1.00", "n/a", "0");   // a total that is no number
        // A row whose stock a later file leaves out, and one first seen without it.
        const QString keep = f == 2 ? "Keep:1.00:1:50:0:0.00:::#" : f == 35 ? "Keep:1.00:1#" : "";
        const QString fresh = f == 33 ? "Fresh:1.00:1#" : f == 38 ? "Fresh:1.00:1:7:0:0.00:::#" : "";
        if (!keep.isEmpty() || !fresh.isEmpty()) text += saleLine(keep + fresh + "Cash:1.00", "1.00", "0");
        // Stored as Latin-1 bytes, the form the day files are read back from.
        writeData(name, text.toLatin1());
        texts += text;
    }

    QList<qsizetype> unread;
    // The callback gets the index of each path that cannot be read; the aggregate is built from
    // all other files.
    const Aggregate runs = Aggregate::ofFiles(paths, [&](qsizetype i) { unread += i; });
    Aggregate one;
    // The reference reading adds each readable text in file order on one thread.
    for (const QString& t : texts) one.addText(t);

    EXPECT_EQ(unread, QList<qsizetype>{17});
    // These assertions make sure the files really produce online sales, left-out records and a
    // third extra tax, so the comparisons that follow test something.
    ASSERT_GT(one.online, 0);   // the fixture reaches every sum
    ASSERT_GT(one.leftout, 0);
    ASSERT_NE(one.extracents[2], 0);
    EXPECT_EQ(runs.records, one.records);
    EXPECT_EQ(runs.totalcents, one.totalcents);
    EXPECT_EQ(runs.taxcents, one.taxcents);
    EXPECT_EQ(runs.refundcents, one.refundcents);
    EXPECT_EQ(runs.totalwritten.text(), one.totalwritten.text());
    EXPECT_EQ(runs.taxwritten.text(), one.taxwritten.text());
    EXPECT_EQ(runs.refundwritten.text(), one.refundwritten.text());
    EXPECT_EQ(runs.extracents, one.extracents);
    EXPECT_EQ(runs.leftout, one.leftout);
    EXPECT_EQ(runs.leftoutrows, one.leftoutrows);
    // These sums are compared within 1e-9, so the runs may add them in another order and differ
    // only in the last bits.
    for (auto sum : {&Aggregate::cash, &Aggregate::card, &Aggregate::online, &Aggregate::onlinetax,
                     &Aggregate::taxable, &Aggregate::nontaxable})
        EXPECT_NEAR(runs.*sum, one.*sum, 1e-9);
    // The sizes are checked first so the loop below can index both lists with the same bound.
    ASSERT_EQ(runs.items.size(), one.items.size());
    for (qsizetype i = 0; i < one.items.size(); ++i) {
        const reports::ItemRow &r = runs.items[i], &o = one.items[i];
        SCOPED_TRACE(o.name.toStdString());
        EXPECT_EQ(r.name, o.name);
        EXPECT_EQ(r.count, o.count);
        EXPECT_EQ(r.lines, o.lines);
        // The amount is compared as text, as the reports print it.
        EXPECT_EQ(r.costtext(), o.costtext());
        EXPECT_EQ(r.stockend, o.stockend);
    }
    ASSERT_EQ(runs.users.size(), one.users.size());
    for (qsizetype i = 0; i < one.users.size(); ++i) {
        EXPECT_EQ(runs.users[i].name, one.users[i].name);
        EXPECT_EQ(runs.users[i].totaltext(), one.users[i].totaltext());
    }
}

// ---------------------------------------------------------------- lists

TEST(HistoryLists, DaysMergeRepeatsMonthsAndYearsListEachRun)
{
    // Each case sets the dates file text and the lists the report picker should offer for it.
    struct Case {
        const char* name;
        QString dates;
        QStringList days, months, years;
    };
    // In the second case the repeats are not neighbours and stay in the lists, so only a repeat
    // directly after the same value is merged.
    const Case cases[] = {
        {"the closed days of two months, one closed twice, and a line that is no date",
         "10-30-2015\r\n11-02-2015\r\n11-02-2015\r\n../x\r\n11-13-2015\r\n",
         {"10-30-2015", "11-02-2015", "11-13-2015"}, {"10/2015", "11/2015"}, {"2015"}},
        {"a day, a month and a year that come back are listed again",
         "12-30-2015\r\n01-02-2016\r\n12-30-2015\r\n",
         {"12-30-2015", "01-02-2016", "12-30-2015"}, {"12/2015", "01/2016", "12/2015"},
         {"2015", "2016", "2015"}},
        {"empty and blank lines break no run; blanks around a date are dropped",
         "11-02-2015\r\n\r\n  \r\n 11-02-2015 \r\n11-03-2015",
         {"11-02-2015", "11-03-2015"}, {"11/2015"}, {"2015"}},
        {"nothing", "", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Months come out as MM/YYYY and years as YYYY, taken from the MM-DD-YYYY day lines; the
        // line "../x" yields no entry.
        const history::PeriodLists l = history::periodlists(c.dates);
        EXPECT_EQ(l.days, c.days);
        EXPECT_EQ(l.months, c.months);
        EXPECT_EQ(l.years, c.years);
    }
}

// ---------------------------------------------------------------- day texts

TEST(HistoryDay, TheFiveTextsOfAClosedDay)
{
    // The day's five texts are built from one aggregate, the inputs and the day shown in the
    // title.
    const history::Texts t = history::daytexts(Aggregate::of(checkDay()), inputs(), "11-16-2015");
    // Pizza is the online sale: 10.00 plus 0.70 tax makes 10.70, and 19.35 - 10.70 = 8.65 is the
    // total without online; only Burger's 5.00 counts as taxable and Soda with Plate make 14.00
    // nontaxable.
    const QStringList online = {"",
                                "Online-paid:\t10.00",
                                "Onln-Py Tax: \t0.70",
                                "Online-pay: \t10.70",
                                "",
                                "Tot[-]Onlne: \t8.65",
                                R38,
                                "",
                                "Taxable:  \t5.00",
                                "",
                                "Nontaxable:  \t14.00",
                                R38};
    const QStringList title = {"Daily Rprt: \t11-16-2015"};
    const QStringList payments = {"Cash Sale:\t1.65", "Card Sale:\t17.70", "Tot Refnds:\t-10.70"};
    const QStringList totals = {"Gross Sale:\t19", "Total Tax:\t0.35", "Tot Sale W/T:\t19.35", ""};
    const QStringList users = {"-Sales by User-", "!Ann\t[30.05]", ""};
    // Text4 has the payment lines and no user lines, Text2 has neither, and Text1 has both.
    EXPECT_EQ(lines(t.Text4), head + title + online + payments + totals + footer7);
    EXPECT_EQ(lines(t.Text2), head + title + online + totals + footer7);
    EXPECT_EQ(lines(t.Text1), head + title + online + payments + totals + users + footer7);

    // An inventory line appears only for rows that carry a stock, and start equals end plus the
    // count sold, e.g. Burger 9 + 1 = 10.
    const QStringList items = {R38,
                               "Burger                 1[5.00]",
                               "Strt Inv[10]\tEnd Inv[9]",
                               R38,
                               "Soda                   1[2.00]",
                               R38,
                               "!Ann                  3[Rings]",
                               R38,
                               "Plate                 1[12.00]",
                               R38,
                               "Pizza                 1[10.00]",
                               "Strt Inv[5]\tEnd Inv[4]",
                               R38,
                               "Online-pay             1[0.00]",
                               R38,
                               "Defect               1[-10.00]",
                               "",
                               R38};
    // Text3 puts the item rows first and has no payment lines; Text5 has the items, the payments
    // and the users.
    EXPECT_EQ(lines(t.Text3), head + title + items + online
                                  + QStringList({"", "Sale Tax:  \t0.35", "Gross Sale:\t19",
                                                "Tot Sale W/T:\t19.35", ""})
                                  + users + footer7);
    EXPECT_EQ(lines(t.Text5), head + title + items + online + QStringList({"", "Tot Tax:  \t0.35"})
                                  + payments
                                  + QStringList({"Gross Sale:\t19", "Tot Sale W/T:\t19.35", ""}) + users
                                  + footer7);
}

TEST(HistoryDay, TipsShowInTheDetailedReportWithTipsOnly)
{
    const history::Texts t = history::daytexts(Aggregate::of(tipDay()), inputs(), "11-17-2015");
    const QStringList text5 = lines(t.Text5);
    // The checks start at the cash line, so the header and item rows above it are not part of this
    // test.
    const qsizetype cash = text5.indexOf("Cash Sale:\t57.50");
    ASSERT_GE(cash, 0);
    // The 18 lines are the fifteen listed plus the first three footer lines; Ann's row shows her
    // 50.00 sale, her 4.00 tip and 54 together.
    EXPECT_EQ(text5.mid(cash, 18),
              (QStringList({"Cash Sale:\t57.50", "Card Sale:\t0.00", "Tot Refnds:\t0.00",
                           "Total Tips:\t14.35", "Gross w/o Tip:\t43.15", "Gross Sale:\t54",
                           "Tot Sale W/T:\t57.50", "", "-Sales by User-", "!Ann\t[50.00]",
                           "Total Tips:\t4.00", "Tot w/tip:\t54", R38, "!default\t[57.50]", ""})
               + footer7.mid(0, 3)));
    // Text3 keeps its user rows but has no tip lines.
    EXPECT_FALSE(t.Text3.contains("Tips"));
    EXPECT_FALSE(t.Text3.contains("w/tip"));
    EXPECT_TRUE(t.Text3.contains("!Ann\t[50.00]\r\n!default\t[57.50]\r\n\r\nThanks"));
}

TEST(HistoryDay, WithoutAnOrderScreenNoHeaderOrFooter)
{
    ReportInputs in = inputs();
    in.screenattached = false;
    // An empty aggregate gives an all-zero day.
    const history::Texts t = history::daytexts(Aggregate(), in, "11-16-2015");
    for (const QString& text : {t.Text1, t.Text2, t.Text3, t.Text4, t.Text5}) {
        EXPECT_TRUE(text.startsWith("Daily Rprt: \t11-16-2015\r\n")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("\r\n\r\n")) << text.toStdString();
        EXPECT_FALSE(text.contains("Cafe"));
    }
    // The gross figure prints as 0, the way the whole gross figures elsewhere print without
    // decimals, while tax and total keep two.
    EXPECT_TRUE(t.Text4.contains("Gross Sale:\t0\r\nTotal Tax:\t0.00\r\nTot Sale W/T:\t0.00\r\n"));
}

// ---------------------------------------------------------------- figures from files

namespace {

// The fixture writes a dates list with a repeat and a line that is no date, one day file for each
// date and a today file of two sales on 11/20.
class HistoryFiles : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        writeData("data_dates.txt",
                  "10-30-2015\r\n11-02-2015\r\n11-02-2015\r\n../x\r\n11-13-2015\r\n");
        // Burger sells 2 and ends with stock 12, so October's report starts it at 14.
        writeDay("10-30-2015", saleLine("Burger:10.00:2:12:0.07:0.00:3:10:#" + R("10.70") + "#"
                                            + K("Bob", "10.70") + "#Cash:10.70",
                                        "10.70", "0.7", "10/30/2015"));
        writeDay("11-02-2015", saleLine("Burger:15.00:3:7:0.07:0.00:3:15:#" + R("16.05") + "#"
                                            + K("Bob", "16.05") + "#Credit:16.05",
                                        "16.05", "1.05", "11/02/2015"));
        writeDay("11-13-2015", saleLine("Soda:2.00:1:20:0:0.00:31:2:#" + R("2.00") + "#"
                                            + K("Bob", "2.00") + "#Cash:2.00",
                                        "2.00", "0", "11/13/2015"));
        // The second sale has an employee row for Ann and a tip of 0.00, so Ann appears only in
        // this file.
        writeData("mytodaydata.txt",
                  (saleLine("Burger:5.00:1:4:0.07:0.00:3:5:#" + R("5.35") + "#" + K("Bob", "5.35")
                                + "#Cash:5.35",
                            "5.35", "0.35", "11/20/2015")
                   + saleLine("Burger:5.00:1:3:0.07:0.00:3:5:#!Ann:0.00:::0:0.00::5:#Ann[tip]:0.00:::0:"
                              "0.00::5:#"
                                  + R("5.35") + "#" + K("Bob", "5.35") + "#Credit:5.35",
                              "5.35", "0.35", "11/20/2015"))
                      .toLatin1());
    }
    void writeDay(const QString& day, const QString& text)
    {
        // A blank line follows the record, as the closed-day files in the other tests end.
        writeData(day + ".txt", (text + "\r\n").toLatin1());
    }
    // A fixed day in November 2015 makes that month and that year the current ones, whose figures
    // take in today's file.
    static QDate today() { return QDate(2015, 11, 20); }
    history::Texts period(const QString& selected, Period p, QString* skipped = nullptr)
    {
        // The figures are built first and then turned into texts; the skipped text is filled only
        // when a pointer is given.
        return history::periodtexts(history::periodfigures(selected, p, today(), skipped), inputs(), p,
                                    selected);
    }
};

} // namespace

TEST_F(HistoryFiles, TheCurrentMonthAddsTodaysSalesInFileOrder)
{
    QString skipped;
    // November reads 11-02 once though the dates list has it twice, then 11-13, then today's file.
    const history::Texts t = period("11/2015", Period::month, &skipped);
    EXPECT_EQ(skipped, "");
    // Total 16.05 + 2.00 + 5.35 + 5.35 = 28.75 and tax 1.05 + 0.35 + 0.35 = 1.75; cash is 2.00 +
    // 5.35 = 7.35 and card 16.05 + 5.35 = 21.40.
    const QStringList blocks = {"",
                                "Online-paid:\t0.00",
                                "Onln-Py Tax: \t0.00",
                                "Online-pay: \t0.00",
                                "",
                                "Tot[-]Onlne: \t28.75",
                                R38,
                                "",
                                "Taxable:  \t25.00",
                                "",
                                "Nontaxable:  \t2.00",
                                R38};
    const QStringList title = {"Mnthly Reprt:\t11/2015"};
    // The month's Text4, Text2 and Text1 end after the totals with no user lines and no footer.
    EXPECT_EQ(lines(t.Text4), head + title + blocks
                                  + QStringList({"T/Sale tax: \t1.75", "Cash Sale:\t7.35", "Card Sale:\t21.40",
                                                "Card/Cash Sale:\t28.75", "Tot Refnds:\t0.00",
                                                "Gross Sale:\t27", "Tot Sale W/T:\t28.75", ""}));
    EXPECT_EQ(lines(t.Text2), head + title + blocks
                                  + QStringList({"T/Sale tax: \t1.75", "Cash Sale:\t7.35", "Card Sale:\t21.40",
                                                "Gross Sale:\t27", "Tot Sale W/T:\t28.75", ""}));
    EXPECT_EQ(lines(t.Text1), head + title + blocks
                                  + QStringList({"T/Sale Tax: \t1.75", "Cash Sale:\t7.35", "Card Sale:\t21.40",
                                                "Tot Refnds:\t0.00", "Gross Sale:\t27",
                                                "Tot Sale W/T:\t28.75", ""}));
    // Burger sells 3 + 1 + 1 = 5 for 25 and ends at today's last stock of 3, so it starts at 8;
    // rows follow the order in which each first appears.
    const QStringList items = {R38,
                               "Burger                   5[25]",
                               "Strt Inv[8]\tEnd Inv[3]",
                               R38,
                               "!Bob                  4[Rings]",
                               R38,
                               "Soda                   1[2.00]",
                               "Strt Inv[21]\tEnd Inv[20]",
                               R38,
                               "!Ann                  1[Rings]",
                               R38,
                               "Ann[tip]               1[0.00]",
                               "",
                               R38};
    // Bob is the cashier of all four sales; Ann's 5.00 comes from the employee row in today's
    // second sale.
    const QStringList users = {"-Sales by User-", "!Bob\t[28.75]", "!Ann\t[5.00]", ""};
    EXPECT_EQ(lines(t.Text3), head + title + items + blocks
                                  + QStringList({"", "T/Sale Tax: \t1.75", "Gross Sale:\t27",
                                                "Tot Sale W/T:\t28.75", ""})
                                  + users + footer8);
    EXPECT_EQ(lines(t.Text5), head + title + items + blocks
                                  + QStringList({"", "T/Sale tax: \t1.75", "Cash Sale:\t7.35",
                                                "Card Sale:\t21.40", "Tot Refnds:\t0.00", "Gross Sale:\t27",
                                                "Tot Sale W/T:\t28.75", ""})
                                  + users + footer8);
}

TEST_F(HistoryFiles, AnotherMonthLeavesTodaysSalesOut)
{
    // The selected month is not the one of today, so only 10-30-2015 is read.
    const history::Texts t = period("10/2015", Period::month);
    EXPECT_TRUE(t.Text3.contains("\r\nBurger                2[10.00]\r\nStrt Inv[14]\tEnd Inv[12]\r\n"));
    EXPECT_TRUE(t.Text4.contains("\r\nTot Sale W/T:\t10.70\r\n"));
    // Ann appears only in today's file, so her absence shows that file was not read.
    EXPECT_FALSE(t.Text3.contains("Ann"));
}

TEST_F(HistoryFiles, TheYear)
{
    // The year adds October's 10.70 to November's 28.75 for 39.45, tax 0.70 + 1.75 = 2.45 and cash
    // 10.70 + 7.35 = 18.05.
    const history::Texts t = period("2015", Period::year);
    EXPECT_EQ(lines(t.Text1), head + QStringList({"Yearly Report: \t2015", "T/Sale tax:\t2.45",
                                                 "Cash Sale:\t18.05", "Card Sale:\t21.40",
                                                 "Tot Refnds:\t0.00", "Gross Sale:\t37",
                                                 "Tot Sale W/T:\t39.45", ""}));
    EXPECT_TRUE(t.Text4.contains("\r\nSale tax:  \t2.45\r\n"));
    EXPECT_TRUE(t.Text4.contains("\r\nCard/Cash Sale:\t39.45\r\n"));
    EXPECT_TRUE(t.Text2.contains("\r\nT/Sale tax: \t2.45\r\n"));
    // Burger sells 2 + 5 = 7 for 35 over the year and ends at 3, so it starts at 10.
    EXPECT_TRUE(t.Text3.contains("\r\nBurger                   7[35]\r\nStrt Inv[10]\tEnd Inv[3]\r\n"));
    EXPECT_TRUE(t.Text3.contains("\r\nT/Sale tax: \t2.45\r\n"));
    EXPECT_TRUE(t.Text5.contains("\r\nSale tax:  \t2.45\r\nCash Sale:"));
    EXPECT_TRUE(t.Text3.contains("\r\n!Bob\t[39.45]\r\n"));
    EXPECT_TRUE(t.Text3.contains("Yearly Report: \t2015\r\n"));
}

// Sales and refunds, written as the register writes them with two extra
// taxes that make up the main rate: the month's and the year's split
// lines add up to their tax. A refund line of 27 fields from before takes
// its tax off the tax alone, as it always did.
TEST_F(RulesTest, SplitTaxesAddUpOverSalesAndRefundsInThePeriodReports)
{
    // The list is sized so that every index up to the third extra rate exists; the two extra rates
    // 0.06 + 0.015 make up the main rate of 0.075.
    mod::taxsettings = QStringList(mod::tax::extrarate(2) + 1);
    mod::taxsettings[mod::tax::main] = "0.075";
    mod::taxsettings[mod::tax::extraname(0)] = "HST, prov";
    mod::taxsettings[mod::tax::extrarate(0)] = "0.06";
    mod::taxsettings[mod::tax::extraname(1)] = "Levy, city";
    mod::taxsettings[mod::tax::extrarate(1)] = "0.015";
    // Each sale is one row whose tax is its net times 0.075 rounded to cents, e.g. 36.67 gives
    // 2.75025 and so 2.75; the tax is then split among the extra taxes.
    const auto sale = [](const QString& date, const QString& number, const QString& net) {
        sales::completedsale s;
        s.saledate = date;
        s.receiptnumber = number;
        const sales::ticketrow row{{"Soup", net, "1", "", "0.075", "0.00"}, ""};
        s.rows = {row};
        s.taxtotal = textrules::roundCents(net.toDouble() * 0.075);
        s.paymentkind = "Cash";
        s.amountdue = s.totalwithtax = textrules::format00(net.toDouble() + s.taxtotal);
        s.changedue = "0.00";
        s.extrataxes = sales::extrataxesfromsettings();
        sales::splitextrataxes(s.extrataxes, s.rows, "0.075", s.taxtotal);
        return sales::salerecordline(s) + "\r\n";
    };
    // A refund's money and its share of the extra taxes both come from the amount at 0.075, and
    // the line ends with the record's full tail of empty fields.
    const auto refunded = [](const QString& date, const QString& number, double amount, const QString& kind) {
        const refund::money m = refund::moneyof(amount, 0.075);
        return refund::refundline(date, number, "Defect", textrules::format00(amount), kind, m,
                                  QStringList(mod::recordtailcount), refund::extrataxesof(m, 0.075)) +
               "\r\n";
    };
    writeData("data_dates.txt", "11-02-2015\r\n11-03-2015\r\n");
    writeData("11-02-2015.txt",
              (sale("11/2/2015", "11022015100000", "36.67") + sale("11/2/2015", "11022015100100", "1.52") +
               refunded("11/2/2015", "11022015100000", 7.77, refund::cashkind()))
                  .toLatin1());
    writeData("11-03-2015.txt", (sale("11/3/2015", "11032015100000", "13.19") +
                                 refunded("11/3/2015", "11032015100000", 1.01, refund::creditkind()))
                                    .toLatin1());
    // Today's file holds only a blank line, so it adds nothing to the current month and year.
    writeData("mytodaydata.txt", "\r\n");

    ReportInputs in = inputs();
    in.extrataxnames = {"HST, prov", "Levy, city", ""};
    // 2.75 + 0.11 - 0.58 + 0.99 - 0.08 = 3.19
    for (const auto& [selected, period] :
         {std::pair{QString("11/2015"), Period::month}, {QString("2015"), Period::year}}) {
        SCOPED_TRACE(selected.toStdString());
        // No skipped pointer is passed; both files are listed in the dates file.
        const Aggregate a = history::periodfigures(selected, period, QDate(2015, 11, 20));
        EXPECT_EQ(a.taxcents, 319);
        // The three extra-tax slots together hold all of the tax, so the split lines in the report
        // add up to it.
        EXPECT_EQ(a.extracents[0] + a.extracents[1] + a.extracents[2], a.taxcents);
        const QString shown = history::periodtexts(a, in, period, selected).Text4;
        // Text4 prints each extra tax under its name from the inputs, with two decimals.
        EXPECT_TRUE(
            shown.contains(QString("HST, prov\t%1\r\nLevy, city\t%2\r\n")
                               .arg(textrules::format00(a.extratax(1)), textrules::format00(a.extratax(2)))));
        EXPECT_TRUE(shown.contains("\t3.19\r\n"));
    }

    // An old refund line takes 0.50 off the tax and nothing off the split.
    writeData("11-03-2015.txt",
              readData("11-03-2015.txt") +
                  "11/3/2015,11032015110000,Defect:-6.67#Cash:-7.17,-7.17,-0.50,0.00,,!Ann,,,,,,,"
                  ",,,,,,,,,,,11/03/2015:,\r\n");
    const Aggregate a = history::periodfigures("11/2015", Period::month, QDate(2015, 11, 20));
    EXPECT_EQ(a.taxcents, 269);
    EXPECT_EQ(a.extracents[0] + a.extracents[1] + a.extracents[2], 319);
}

TEST_F(HistoryFiles, MissingFilesAreNamedAndNoneIsCreated)
{
    writeData("data_dates.txt", "11-02-2015\r\n11-05-2015\r\n");
    QString skipped;
    // With today in January 2016, November is not the current month and today's file is not read.
    const Aggregate a = history::periodfigures("11/2015", Period::month, QDate(2016, 1, 1), &skipped);
    EXPECT_EQ(a.records, 1);
    // 11-05-2015 is in the dates list but has no file; the period report names it and reads the
    // rest.
    EXPECT_TRUE(skipped.contains("11-05-2015")) << skipped.toStdString();
    EXPECT_FALSE(dataExists("11-05-2015.txt"));

    // A closed day's own report creates its missing file, empty.
    QString dayskipped;
    // The closed day's own report creates the missing file, empty, and names nothing as skipped.
    const Aggregate d = history::dayfigures("11-05-2015", &dayskipped);
    EXPECT_EQ(d.records, 0);
    EXPECT_TRUE(dataExists("11-05-2015.txt"));
    EXPECT_EQ(readData("11-05-2015.txt"), "");
    EXPECT_EQ(dayskipped, "");
}

TEST_F(HistoryFiles, RecordsWithoutANumberForTotalOrTaxAreNamed)
{
    // The first record has the total "abc", so it is counted but left out of the sums.
    writeDay("11-02-2015", saleLine("Tea:1.00:1::0:0.00:::#Cash:1", "abc", "0") + saleLine("Tea:1.00:1::0:0.00:::#Cash:1", "1.00", "0"));
    QString skipped;
    const Aggregate a = history::dayfigures("11-02-2015", &skipped);
    EXPECT_EQ(a.records, 2);
    // The record count includes the record that was left out, and the text names how many of all
    // lines were left out and why.
    EXPECT_EQ(skipped, "Left out of every sum: 1 of 2 sale lines, whose amount is not a number.");
}
