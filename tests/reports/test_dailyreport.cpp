/*
 * Tests the daily reports built from a day's sale-record text, one record per CR LF line.
 * Aggregate::of reads the records once into sums: cash, card, online, tax classes, cents totals,
 * item and user rows, and counts of what was left out. dailyreport::summary and
 * dailyreport::detailed turn those sums into printable text, and so does history::daytexts.
 * receiptBoxes and editsales work from the raw text instead. Each test builds a day from the
 * sampleday records or with saleLine, aggregates it, and compares report texts assembled with R
 * and joined. The damaged-amount tests compare each damaged day against a clean day, so that every
 * report is shown to agree.
 */
#include "adjust/refundrules.h"
#include "core/moduletables.h"
#include "reports/aggregate.h"
#include "reports/dailyreport.h"
#include "reports/editsales.h"
#include "reports/historyreport.h"
#include "reports/sampleday.h"
#include "order/receipttext.h"
#include "support/rulesfixture.h"

using dailyreport::ReportInputs;
using reports::Aggregate;

namespace {

// The rule line the reports print between sections: 38 dashes, longer than the 30-character lines
// of the receipt boxes.
const QString R(38, u'-');

// Report lines are separated by CR LF with none after the last, so an expected text built from a
// list ending in "" is what carries a final CR LF.
QString joined(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// What the window hands over with an order screen attached: the day of the
// sample at 10:30 AM, a 30-character printer.
ReportInputs screenInputs()
{
    ReportInputs in;
    // With an order screen attached, the reports carry the business header, the three counts and
    // the footer messages; the second summary test shows all three gone when this is false.
    in.screenattached = true;
    in.bussname = "Cafe";
    in.bussaddress = "1 Main St";
    in.citystatezipcode = "Town";
    in.phonenumber = "555-0100";
    // Only the first message is set, so the footer the reports print is "Thanks" followed by empty
    // lines (footerLines).
    in.messages[0] = "Thanks";
    in.nosalecount = "0";
    in.voidcount = "0";
    in.ringcount = "2";
    in.datetext = "11/14/2015";
    in.timetext = "10:30 AM";
    // Under these inputs this width gives 30-character lines: in the receipt boxes "Plate" is
    // padded with 20 spaces before "12.00".
    in.width = receipttext::linewidth(4000, true);
    return in;
}

// A sale line of 32 fields dated 1/1/2015, with the given fields set.
QString saleLine(const QString& receipt, const QString& elements, const QString& total,
                 const QString& tax, std::initializer_list<std::pair<int, QString>> more = {})
{
    // Thirty-two empty fields, so any index up to 31 can be set through more. The tests use fields
    // 26 to 31 as three extra-tax name and amount pairs, e.g. {28, "State"}, {29, "0.104"}.
    QStringList f(32);
    f[0] = "1/1/2015";
    f[1] = receipt;
    f[2] = elements;
    f[3] = total;
    f[4] = tax;
    // Field 5 is what the receipt boxes print as "Change:", fixed here at 0.00.
    f[5] = "0.00";
    // Pairs are applied after the defaults, so a pair for index 3 or 4 would replace the total or
    // tax given above.
    for (const auto& [i, v] : more) f[i] = v;
    // Comma-joined and CR LF-ended, so several saleLine results concatenate straight into a day's
    // text.
    return f.join(u',') + "\r\n";
}

// Each call parses the three sample records afresh, giving every test its own Aggregate.
Aggregate sampleDay() { return Aggregate::of(QString::fromLatin1(sampleday::text())); }

// Eight messages print on seven lines, because messages four and five share one line; with only
// "Thanks" set, the other six lines are empty.
const QStringList footerLines = {"Thanks", "", "", "", "", "", ""};

TEST(DailySummary, TheSampleDay)
{
    // Worked figures: 7.49 + 12.00 - 4.86 = 14.63 with tax; 0.49 + 0.00 - 0.36 = 0.13 tax; 14.63 -
    // 0.13 = 14.5 gross.
    const auto t = dailyreport::summary(sampleDay(), screenInputs());
    const QStringList top = {"Cafe", "1 Main St", "Town", "555-0100", R,
                             "Daily Rprt:\t11/14/2015", "Time Now:\t10:30 AM", "", R,
                             "NoSale Count:\t0", "Voids Count:\t0", "Ring Count:\t2", "", R};
    const QStringList tail = QStringList{"Total Tax:\t0.13", "Total W/Tax:\t14.63", "", R}
                             + footerLines;
    // txtreport1 adds the refund line and prints the gross unpadded as 14.5, where txtreport2
    // prints it as 14.50 and has no refund line.
    EXPECT_EQ(t.txtreport1,
              joined(top + QStringList{"Tot Refnds:\t-4.86", "Gross Sale:\t14.5"} + tail));
    EXPECT_EQ(t.txtreport2, joined(top + QStringList{"Gross Sale:\t14.50"} + tail));
}

TEST(DailySummary, WithoutAnOrderScreenTheHeaderCountsAndFooterAreLeftOut)
{
    ReportInputs in = screenInputs();
    in.screenattached = false;
    const auto t = dailyreport::summary(sampleDay(), in);
    // The two R lines in a row are where the count section stood, and the final "" is the CR LF
    // that is left where the footer was.
    EXPECT_EQ(t.txtreport2, joined({R, "Daily Rprt:\t11/14/2015", "Time Now:\t10:30 AM", "", R, R,
                                    "Gross Sale:\t14.50", "Total Tax:\t0.13",
                                    "Total W/Tax:\t14.63", "", R, ""}));
}

TEST(DailySummary, AnEmptyDayShowsZeros)
{
    // Blank lines are no records. txtreport1 prints a zero gross as "0" while the other figures
    // show 0.00.
    const auto t = dailyreport::summary(Aggregate::of("\r\n\r\n"), screenInputs());
    EXPECT_TRUE(t.txtreport1.contains("Tot Refnds:\t0.00\r\nGross Sale:\t0\r\n"));
    EXPECT_TRUE(t.txtreport2.contains("Gross Sale:\t0.00\r\nTotal Tax:\t0.00\r\n"
                                      "Total W/Tax:\t0.00\r\n"));
}

TEST(DailySummary, MessagesFourAndFiveShareALine)
{
    ReportInputs in = screenInputs();
    // Eight messages, the fourth and fifth ("B", "C") joined as "BC"; a default Aggregate stands
    // for an empty day.
    in.messages = {"1", "2", "A", "B", "C", "6", "7", "8"};
    const auto t = dailyreport::summary(Aggregate(), in);
    EXPECT_TRUE(t.txtreport1.endsWith(R + "\r\n1\r\n2\r\nA\r\nBC\r\n6\r\n7\r\n8"));
}

TEST(DetailedReport, TheSampleDay)
{
    // Worked figures for the sample day. Cash 7.63 = 7.49 + 5.00 part payment - 4.86 refund; card
    // is the final Credit 7.00. Taxable 2.50 = 5.00 + 2.00 - 4.50, since the refund row counts as
    // taxed; Plate's zero rate makes 12.00 nontaxable. The user !default gets 7.49 + 12.00 =
    // 19.49.
    const auto t = dailyreport::detailed(sampleDay(), screenInputs());
    const QStringList header = {"Cafe", "1 Main St", "Town", "555-0100"};
    // Burger's stock 10 with one sold shows Strt Inv 11; the user row shows "Rings" in place of a
    // cost, with its count of 2.
    const QStringList table = {R, "Burger                 1[5.00]", "Strt Inv[11]\tEnd Inv[10]",
                               R, "Fries                  1[2.00]",
                               R, "!default              2[Rings]",
                               R, "Plate                 1[12.00]",
                               R, "Refund Soup           1[-4.50]"};
    const QStringList online = {"", "Online-paid:\t0.00", "Onln-Py Tax:\t0.00",
                                "Online-pay:\t0.00", "", "Tot[-]Onlne:\t14.63", R,
                                "", "Taxable:  \t2.50", "", "Nontaxable:  \t12.00", R};
    EXPECT_EQ(t.Text1, joined(header + QStringList{"Daily Rprt:\t11/14/2015"} + table
                              + QStringList{"", R, "Cash Sale:\t7.63", "Card Sale:\t7.00"} + online
                              + QStringList{"", "Tot Refnds:\t-4.86", "Gross Sale:\t14.5",
                                            "Total Tax:\t0.13", "Total W/Tax:\t14.63", "",
                                            "-Sales by User-", "!default\t[19.49]", ""}
                              + footerLines));
    // Text15 leaves out the date, the cash and card lines and the refund line, and spells the tax
    // lines with different padding and case than Text1.
    EXPECT_EQ(t.Text15, joined(header + table + QStringList{"", R} + online
                               + QStringList{"", "Gross Sale:\t14.5", "Total Tax:  \t0.13",
                                             "Total W/tax:\t14.63", "", "-Sales by User-",
                                             "!default\t[19.49]", ""}
                               + footerLines));
}

TEST(DetailedReport, AnEmptyDayWithoutAnOrderScreen)
{
    ReportInputs in = screenInputs();
    in.screenattached = false;
    // With no screen and no sales, the header and the item table are both absent; the user section
    // is empty and is followed by the two closing blank lines.
    const auto t = dailyreport::detailed(Aggregate(), in);
    EXPECT_EQ(t.Text1, joined({"Daily Rprt:\t11/14/2015", "", R, "Cash Sale:\t0.00",
                               "Card Sale:\t0.00", "", "Online-paid:\t0.00", "Onln-Py Tax:\t0.00",
                               "Online-pay:\t0.00", "", "Tot[-]Onlne:\t0.00", R, "",
                               "Taxable:  \t0.00", "", "Nontaxable:  \t0.00", R, "",
                               "Tot Refnds:\t0.00", "Gross Sale:\t0", "Total Tax:\t0.00",
                               "Total W/Tax:\t0.00", "", "-Sales by User-", "", ""}));
}

// Total tips 3.20 = Ann[tip] 2.00 + gratuity 1.20; gross w/o tip 8.56 = 11.76 - 3.20; gross 11.2 =
// 11.76 - 0.56 tax. Ann's own tips count only her tip row, giving 8 + 2 = 10.
TEST(DetailedReport, TipsAndGratuityAreShownWithTheirEmployee)
{
    // Ann's two items and her tip row, the gratuity, the cashier.
    const QString day =
        "11/14/2015,1,Soup:8.00:1::0.07:0.00:1:8:#!Ann:0:::0:0.00::8:#Ann[tip]:2.00:1::0:0.00::2:#"
        "15% Gratuity:1.20:1::0:0.00::1.2:#---------------------------:0:::0.00:0.00::11.76:#"
        "!default:0:::0.00:0.00::11.76:#Cash:11.76,11.76,0.56,0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n";
    const auto t = dailyreport::detailed(Aggregate::of(day), screenInputs());
    EXPECT_TRUE(t.Text1.contains("Tot Refnds:\t0.00\r\nTotal Tips:\t3.20\r\n"
                                 "Gross w/o Tip:\t8.56\r\nGross Sale:\t11.2\r\n"))
        << t.Text1.toStdString();
    EXPECT_TRUE(t.Text1.contains("-Sales by User-\r\n!Ann\t[8.00]\r\nTotal Tips:\t2.00\r\n"
                                 "Tot w/tip:\t10\r\n" + R + "\r\n!default\t[11.76]\r\n\r\n"))
        << t.Text1.toStdString();
    // Text15 carries neither the tip totals nor the per-user tip lines.
    EXPECT_FALSE(t.Text15.contains("Tips"));
    EXPECT_TRUE(t.Text15.contains("-Sales by User-\r\n!Ann\t[8.00]\r\n!default\t[11.76]\r\n"));
}

TEST(DetailedReport, ExtraTaxesShowWhereTheirSumIsNotZero)
{
    ReportInputs in = screenInputs();
    // The sale sets City with an empty amount, State with 0.104 and County with none, so only
    // State sums to non-zero and prints, rounded to 0.10 after the gross 5.45 - 0.35 = 5.1.
    in.extrataxnames = {"City", "State", "County"};
    const QString day = saleLine("1", "Tea:5.00:1::0.07:0.00:21:5:#Cash:5.45", "5.45", "0.35",
                                 {{26, "City"}, {28, "State"}, {29, "0.104"}, {30, "County"}});
    const Aggregate a = Aggregate::of(day);
    const auto s = dailyreport::summary(a, in);
    EXPECT_TRUE(s.txtreport1.contains("Gross Sale:\t5.1\r\nState\t0.10\r\nTotal Tax:\t0.35\r\n"))
        << s.txtreport1.toStdString();
    const auto d = dailyreport::detailed(a, in);
    EXPECT_TRUE(d.Text1.contains("Gross Sale:\t5.1\r\nState\t0.10\r\nTotal Tax:\t0.35\r\n"));
    EXPECT_TRUE(d.Text15.contains("Gross Sale:\t5.1\r\nState\t0.10\r\nTotal Tax:  \t0.35\r\n"));
    EXPECT_FALSE(d.Text1.contains("City\t"));
}

// ---------------------------------------------------------------- aggregation

TEST(DayAggregation, PaymentsOnlineAndTaxClasses)
{
    // Each case gives a day's text and the six sums it must produce. In the two online cases the
    // record's tax reaches onlinetax whatever the payment, while its total reaches online only in
    // the card-paid case.
    struct Case {
        const char* name;
        QString day;
        double cash, card, online, onlinetax, taxable, nontaxable;
    } cases[] = {
        {"the sample day", QString::fromLatin1(sampleday::text()), 7.63, 7.00, 0, 0, 2.50, 12.00},
        {"online mark does not reach the next record",
         "1/1/2015,1,Online-pay:0:::0.00:0.00::0:#Cash:5.35,5.35,0.35,0.00\r\n"
         "1/1/2015,2,Tea:5.00:1::0.07:0.00:21:5:#Credit:5.35,5.35,0.35,0.00\r\n",
         5.35, 5.35, 0, 0.35, 5.00, 0},
        {"online ticket paid by card",
         "1/1/2015,1,Online-pay:0:::0.00:0.00::0:#Pizza:10.00:1::0.07:0.00:5:10:#Credit:10.70,"
         "10.70,0.70,0.00\r\n",
         0, 10.70, 10.70, 0.70, 10.00, 0},
        {"a row whose name begins like a payment still counts",
         "1/1/2015,1,Cashew chicken:8.00:1::0.07:0.00:50:8:#Cash:8.56,8.56,0.56,0.00\r\n",
         8.56, 0, 0, 0, 8.00, 0},
        {"zero rates in any spelling are untaxed",
         "1/1/2015,1,A:1.00:1::0.0:::#B:2.00:1::0:::#C:4.00:1::0.00:::#D:8.00:1::::::#"
         "E:16.00:1::0.07:::#Cash:31.07,31.07,1.07,0\r\n",
         31.07, 0, 0, 0, 16.00, 15.00},
        {"a refund's reason has no rate and is taxed",
         QString::fromLatin1(sampleday::refund) + "\r\n", -4.86, 0, 0, 0, -4.50, 0},
        {"several part payments of both kinds",
         "1/1/2015,1,Cash:5.00~Credit:3.00~Cash:1.00~Tea:10.50:1::0:0.00:::#Credit:1.50,10.50,0,"
         "0.00\r\n",
         6.00, 4.50, 0, 0, 0, 10.50},
        {"a damaged line adds nothing it lacks", "junk\r\n1/1/2015\r\n,,,abc,x\r\n", 0, 0, 0, 0, 0, 0},
    };
    // Every case is aggregated on its own, so one case's marks cannot leak into another's sums.
    for (const Case& c : cases) {
        const Aggregate a = Aggregate::of(c.day);
        EXPECT_DOUBLE_EQ(a.cash, c.cash) << c.name;
        EXPECT_DOUBLE_EQ(a.card, c.card) << c.name;
        EXPECT_DOUBLE_EQ(a.online, c.online) << c.name;
        EXPECT_DOUBLE_EQ(a.onlinetax, c.onlinetax) << c.name;
        EXPECT_DOUBLE_EQ(a.taxable, c.taxable) << c.name;
        EXPECT_DOUBLE_EQ(a.nontaxable, c.nontaxable) << c.name;
    }
}

TEST(DayAggregation, RecordSumsAreRoundedPerRecordAndCountEveryLine)
{
    // Sums are rounded to cents per record: total 1.0725 gives 107, tax -0.1 gives -10, and
    // 2.77555756156289E-17 gives 0. Extra tax 1.005 gives 101 and -0.004 gives 0. The blank line
    // is not a record, so there are three; the negative record is the refund.
    const QString day = saleLine("1", "Tea:1.00:1::0:0.00:::#Cash:1.0725", "1.0725", "1.0725",
                                 {{27, "1.005"}, {31, "-0.004"}})
                        + "1/1/2015,2,x#Cash:-2.00,-2.00,-0.1,0\r\n"
                          "\r\n"
                          "1/1/2015,3,x#Cash:1.5,1.5,2.77555756156289E-17,0\r\n";
    const Aggregate a = Aggregate::of(day);
    EXPECT_EQ(a.records, 3);
    EXPECT_EQ(a.leftout, 0);
    EXPECT_EQ(a.totalcents, 107 - 200 + 150);
    EXPECT_EQ(a.taxcents, 107 - 10);   // the leftover of a sum the register wrote reads as 0
    EXPECT_EQ(a.refundcents, -200);
    EXPECT_EQ(a.extracents, (std::array<qint64, 3>{101, 0, 0}));
}

// A record whose own amount is no plain decimal within range ("1e308",
// "nan", "abc", one missing) is left out of every figure, and every report
// says so; the other records' figures are the same in each of them.
TEST(DayAggregation, DamagedAmountsAreLeftOutOfEveryReportAlike)
{
    // A 1.07 sale with a rule row and the user !Bo, reused below as both a clean and a damaged
    // record.
    const QString tea = "Tea:1.00:1::0.07:0.00::1:#---------------------------:0:::0.00:0.00::1.07:"
                        "#!Bo:0:::0.00:0.00::1.07:#Cash:1.07";
    // Clean day: totals 1.07 + 3.00 - 1.00 = 3.07, cash 1.07 - 1.00 = 0.07, card 3.00.
    const QString good = saleLine("1", tea, "1.07", "0.07")
                         + saleLine("2", "Pie:3.00:1::0:0.00::3:#Credit:3.00", "3.00", "0")
                         + saleLine("9", "Defect:-1.00#Cash:-1.00", "-1.00", "0");
    struct Case {
        const char* name;
        // Each damaged record's own amount is out of range, not a number, missing, or written with
        // an exponent, as in payment 1e2.
        QString line;
    } damaged[] = {
        {"total 1e308", saleLine("3", "Pie:9.00:1::0:0.00::9:#Cash:1e308", "1e308", "0")},
        {"tax nan", saleLine("4", tea, "1.07", "nan")},
        {"total missing", "1/1/2015,5,Pie:1.00:1::0:0.00::1:#Cash:1.00\r\n"},
        {"payment 1e2", saleLine("6", "Pie:1.00:1::0:0.00::1:#Cash:1e2", "1.00", "0")},
        {"part payment 1e308", saleLine("7", "Cash:1e308~Pie:1.00:1::0:0.00::1:#Cash:1.00", "1.00", "0")},
        {"extra tax abc", saleLine("8", "Pie:1.00:1::0:0.00::1:#Cash:1.00", "1.00", "0", {{27, "abc"}})},
    };
    const Aggregate clean = Aggregate::of(good);
    const ReportInputs in = screenInputs();
    const auto cleansummary = dailyreport::summary(clean, in);
    const auto cleandetail = dailyreport::detailed(clean, in);
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.name);
        const QString day = good + c.line;
        const Aggregate a = Aggregate::of(day);
        // The damaged record still counts among the records but adds nothing; every figure equals
        // the clean day's.
        EXPECT_EQ(a.records, 4);
        EXPECT_EQ(a.leftout, 1);
        EXPECT_EQ(a.totalcents, clean.totalcents);
        EXPECT_EQ(a.taxcents, clean.taxcents);
        EXPECT_EQ(a.extracents, clean.extracents);
        EXPECT_DOUBLE_EQ(a.cash, clean.cash);
        EXPECT_DOUBLE_EQ(a.card, clean.card);
        EXPECT_DOUBLE_EQ(a.taxable, clean.taxable);
        EXPECT_EQ(a.items.size(), clean.items.size());
        EXPECT_EQ(a.users[0].totaltext(), clean.users[0].totaltext());

        // Daily summary and detailed report: the same figures, one line more.
        const QString leftout = "Left out:\t1 sale line\r\n(amount not a number)\r\n";
        EXPECT_EQ(dailyreport::summary(a, in).txtreport1,
                  QString(cleansummary.txtreport1).replace("Total W/Tax:\t3.07\r\n", "Total W/Tax:\t3.07\r\n" + leftout));
        EXPECT_EQ(dailyreport::detailed(a, in).Text1,
                  QString(cleandetail.Text1).replace("Total W/Tax:\t3.07\r\n", "Total W/Tax:\t3.07\r\n" + leftout));
        // The history of the closed day and the sale editor agree.
        EXPECT_EQ(history::daytexts(a, in, "01-01-2015").Text5, history::daytexts(clean, in, "01-01-2015").Text5);
        EXPECT_EQ(history::unreadrecords(a),
                  "Left out of every sum: 1 of 4 sale lines, whose amount is not a number.");
        // The sale editor works from the raw text for the given date, so it is checked apart from
        // Aggregate.
        const editsales::Totals t = editsales::totals(day, "1/1/2015", QDate());
        EXPECT_EQ(editsales::totalsline(t),
                  "Cash Sale: | 0.07 | Card Sale: | 3.00 | Total:  | 3.07 | Left out: 1 line (amount not a number)");
    }
    EXPECT_EQ(history::unreadrecords(clean), "");
    EXPECT_EQ(editsales::totalsline(editsales::totals(good, "1/1/2015", QDate())),
              "Cash Sale: | 0.07 | Card Sale: | 3.00 | Total:  | 3.07");
}

// A ticket row whose line amount or user credit is damaged loses that money
// only; the record counts, and the reports say how many rows lost theirs.
TEST(DayAggregation, DamagedRowAmountsLeaveOnlyTheirMoneyOut)
{
    // Three rows are damaged: the first Tea's 1e308, Cake's "0.-5" and !Bo's nan credit. Only
    // their money is lost: the record total 2.14 stands and taxable is the other Tea's 1.00. Both
    // Tea rows still count toward the item's count of 2, and no user is left.
    const QString day = saleLine("1",
                                 "Tea:1e308:1::0.07:0.00::1:#Tea:1.00:1::0.07:0.00::2:#Cake:0.-5:1::0:0.00::2:#"
                                 "!Bo:0:::0:0.00::nan:#Cash:2.14",
                                 "2.14", "0.14");
    const Aggregate a = Aggregate::of(day);
    EXPECT_EQ(a.leftout, 0);
    EXPECT_EQ(a.leftoutrows, 3);
    EXPECT_EQ(a.totalcents, 214);
    EXPECT_DOUBLE_EQ(a.cash, 2.14);
    EXPECT_DOUBLE_EQ(a.taxable, 1.0);
    EXPECT_EQ(a.items[0].name, "Tea");
    EXPECT_EQ(a.items[0].counttext(), "2");
    EXPECT_EQ(a.items[0].costtext(), "1");
    EXPECT_TRUE(a.users.isEmpty());
    EXPECT_TRUE(dailyreport::summary(a, screenInputs())
                    .txtreport1.contains("Left out:\t3 item lines\r\n(amount not a number)\r\n"));
    EXPECT_EQ(history::unreadrecords(a), "Left out of every sum: 3 item lines, whose amount is not a number.");
}

// Names the writers escape ("#" as "!*!") read back as items with their
// money in every report, never as a user; what a person sees shows them as
// the ticket did.
TEST(DayAggregation, EscapedNamesAreItemsWithTheirMoneyInEveryReport)
{
    // Builds the day through the same writers the register uses, so the escaping under test is the
    // writers' own.
    sales::completedsale s;
    s.saledate = "1/1/2015";
    s.receiptnumber = "01012015100000";
    const sales::ticketrow combo{{"Combo #1", "4.50", "1", "", "0.00", "0.00"}, ""};
    const sales::ticketrow rule{{QString(27, u'-'), "0.00", "", "", "0.00", "0.00"}, ""};
    const sales::ticketrow cashier{{"!default", "0.00", "", "", "0.00", "0.00"}, ""};
    const sales::ticketrow odd{{"#.#", "1.00", "1", "", "0.00", "0.00"}, ""};
    // Three Combo #1 rows and one "#.#" row; the cashier row supplies the user, and the rule row
    // stays out of the item table.
    s.rows = {combo, combo, combo, odd, rule, cashier};
    s.paymentkind = "Cash";
    s.amountdue = s.totalwithtax = "14.50";
    s.changedue = "0.00";
    // The refund's reason "A,B#C" is expected to read back as "A.B#C" in every report.
    const QString day = sales::salerecordline(s) + "\r\n" +
                        refund::refundline("1/1/2015", "01012015110000", "A,B#C", "2.00", refund::cashkind(),
                                           refund::moneyof(2, 0), {}, {}) +
                        "\r\n";
    const Aggregate a = Aggregate::of(day);
    ASSERT_EQ(a.users.size(), 1);
    EXPECT_EQ(a.users[0].name, "!default");

    QStringList table;
    for (const auto& r : dailyreport::tableRows(a)) table << r.name + "|" + r.count + "[" + r.cost + "]";
    // Combo #1 sums to 3 x 4.50 = 13.5; the cashier row shows Rings; the refund reason is an item,
    // not a user.
    EXPECT_EQ(table, (QStringList{"Combo #1|3[13.5]", "#.#|1[1.00]", "!default|1[Rings]", "A.B#C|1[-2.00]"}));

    const ReportInputs in = screenInputs();
    const QString detail = dailyreport::detailed(a, in).Text1;
    // The detailed text from the user section to its end, so the check covers both the user list
    // and the footer.
    const QString users = detail.mid(detail.indexOf("-Sales by User-"));
    EXPECT_EQ(users, "-Sales by User-\r\n!default\t[14.50]\r\n\r\nThanks\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(detail.contains("Combo #1") && detail.contains("A.B#C"));
    const QString closed = history::daytexts(a, in, "01-01-2015").Text5;
    // The closed-day history carries the same user section, cut just before the footer message.
    EXPECT_TRUE(closed.contains(users.left(users.indexOf("Thanks"))));
    EXPECT_TRUE(closed.contains(receipttext::paddedline("Combo #1", "3[13.5]", in.width)));

    // Boxes come newest first, so the refund written after the sale is boxes[0].
    const QStringList boxes = dailyreport::receiptBoxes(day, in);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].contains(receipttext::paddedline("A.B#C", "-2.00", in.width)));
    EXPECT_TRUE(boxes[1].contains(receipttext::paddedline("Combo #1", "4.50", in.width)));
    EXPECT_TRUE(boxes[1].contains(receipttext::paddedline("#.#", "1.00", in.width)));
}

TEST(DayAggregation, ItemAndUserRows)
{
    // Wings: count 2 + 3 + 1 for the refund row = 6, cost 10 + 15 - 5 = 20, stock 9 from record 2,
    // since record 4 has none. Half: 2.5 rounds to 2 and 3.5 to 4, giving 6. Tiny: 0.75 and abc
    // count 1 each. The user row !Ann is also item row 1.
    const QString day =
        // quantity 2 and 3 of one name, the later stock wins
        "1/1/2015,1,Wings:10.00:2:12:0.07:0.00:4:10:#!Ann:0:::0:0.00::10:#Cash:10.70,10.70,0.70,0\r\n"
        "1/1/2015,2,Wings:15.00:3:9:0.07:0.00:4:15:#!Ann:0:::0:0.00:::#Cash:16.05,16.05,1.05,0\r\n"
        // quantities 2.5 and 3.5 round half to even; 0.75 and junk count 1
        "1/1/2015,3,Half:1:2.5:::#Half:1:3.5:::#Tiny:1:0.75:::#Tiny:1:abc:::#Cash:4,4,0,0\r\n"
        // a later element without the stock sub-field keeps the recorded stock
        "1/1/2015,4,Wings:-5.00#Cash:-5.35,-5.35,-0.35,0\r\n"
        // names differing in case are two rows
        "1/1/2015,5,wings:1.00:1:3:0:::#Cash:1,1,0,0\r\n";
    const Aggregate a = Aggregate::of(day);
    ASSERT_EQ(a.items.size(), 5);
    const reports::ItemRow& wings = a.items[0];
    EXPECT_EQ(wings.name, "Wings");
    EXPECT_EQ(wings.counttext(), "6");
    EXPECT_EQ(wings.costtext(), "20");
    EXPECT_EQ(wings.stockend, "9");
    EXPECT_EQ(a.items[1].name, "!Ann");
    EXPECT_EQ(a.items[2].counttext(), "6");   // 2 + 4
    EXPECT_EQ(a.items[3].counttext(), "2");
    EXPECT_EQ(a.items[3].costtext(), "2");
    EXPECT_EQ(a.items[4].name, "wings");
    // Ann's total takes the running total 10 from record 1, then record 2's total 16.05, whose
    // running total is empty: 26.05.
    ASSERT_EQ(a.users.size(), 1);
    // 10 from the running total, then the record total 16.05 (no running total).
    EXPECT_EQ(a.users[0].totaltext(), "26.05");
}

TEST(DayAggregation, ManyNamesEachFindTheirOwnRow)
{
    // Hundreds of names, long and short, some alike but for one character or
    // their length, sold twice over: every sale lands on its own name's row,
    // rows keep the order of first appearance.
    QStringList names;
    // One name in three is a run of x's, 1 to 40 long, so many repeat; removeDuplicates keeps
    // first appearances, the order expected of the rows.
    for (int i = 0; i < 300; ++i) {
        const QString stem = i % 3 == 0   ? QStringLiteral("Item %1").arg(i)
                             : i % 3 == 1 ? QStringLiteral("A long name of a dish number %1").arg(i)
                                          : QString(i / 3 % 40 + 1, QChar(u'x'));
        names += stem;
    }
    names.removeDuplicates();
    QString day;
    // Each name is sold in two rounds at a price equal to its index, with the round as its stock.
    // Each row must end with 2 lines, cost 2i and stock "2".
    for (int round = 1; round <= 2; ++round)
        for (qsizetype i = 0; i < names.size(); ++i)
            day += QStringLiteral("1/1/2015,%1,%2:%3:1:%4:0:::#Cash:1,1,0,0\r\n")
                       .arg(i)
                       .arg(names[i])
                       .arg(i)
                       .arg(round);
    const Aggregate a = Aggregate::of(day);
    ASSERT_EQ(a.items.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(a.items[i].name, names[i]);
        EXPECT_EQ(a.items[i].lines, 2) << names[i].toStdString();
        EXPECT_EQ(a.items[i].costtext(), QString::number(2 * i)) << names[i].toStdString();
        EXPECT_EQ(a.items[i].stockend, "2");
    }
}

TEST(DayAggregation, AFirstRowKeepsItsTextsAsWritten)
{
    // A row seen once keeps its texts as written, "4.50" and not "4.5"; the user's empty running
    // total falls back to the record total.
    const Aggregate a = Aggregate::of("1/1/2015,1,Soup:4.50:1:::::#!Bo:0:::::::#Cash:4.86,4.86,0.36,0\r\n");
    EXPECT_EQ(a.items[0].costtext(), "4.50");
    EXPECT_EQ(a.users[0].totaltext(), "4.86");   // the record's total as written
}

TEST(DayAggregation, AYearOfSumsShowsNoBinaryNoise)
{
    // 40000 copies of the cash sale: cost 40000 x 5.00 = 200000, user 40000 x 7.49 = 299600, gross
    // 40000 x 7.00 = 280000, all exact.
    const QString line = QString::fromLatin1(sampleday::cashSale) + "\r\n";
    QString day;
    for (int i = 0; i < 40000; ++i) day += line;
    const Aggregate a = Aggregate::of(day);
    EXPECT_EQ(a.records, 40000);
    EXPECT_EQ(a.items[0].costtext(), "200000");
    EXPECT_EQ(a.items[0].counttext(), "40000");
    EXPECT_EQ(a.users[0].totaltext(), "299600");
    const auto s = dailyreport::summary(a, screenInputs());
    EXPECT_TRUE(s.txtreport1.contains("Total W/Tax:\t299600.00\r\n"));
    EXPECT_TRUE(s.txtreport1.contains("Gross Sale:\t280000\r\n"));

    // 100000 additions of 0.07 must give exactly 7000 as text, with no binary fraction showing.
    reports::DecimalSum sum;
    for (int i = 0; i < 100000; ++i) sum.add(u"0.07");
    EXPECT_EQ(sum.text(), "7000");
}

// ---------------------------------------------------------------- item table

TEST(ItemTable, RowsAndLines)
{
    // Inventory lines appear only for stock "10" and "x". Burger gets 1 + 10 = 11 as start; the
    // long name's "x" leaves the start at its count 12. Stock "0", "0.00" and "" print none.
    const QList<dailyreport::TableRow> rows = {
        {"Burger", "1", "5.00", "10"},
        {"Tea", "2", "6", "0"},
        {"Cake", "1", "3", "0.00"},
        {"Pie", "1", "3", ""},
        {"A very long item name indeed", "12", "120.50", "x"},
    };
    // At width 27 each name is padded so the line ends at column 27, e.g. 6 + 14 spaces + 7 for
    // Burger. A name too long to fit is kept whole and followed by a single space.
    EXPECT_EQ(dailyreport::itemTableLines(rows, 27),
              (QStringList{R, "Burger              1[5.00]", "Strt Inv[11]\tEnd Inv[10]", R,
                           "Tea                    2[6]", R, "Cake                   1[3]", R,
                           "Pie                    1[3]", R,
                           "A very long item name indeed 12[120.50]", "Strt Inv[12]\tEnd Inv[x]"}));
    // At width 65 Burger gets 52 spaces: 6 + 52 + 7 = 65.
    EXPECT_EQ(dailyreport::itemTableLines({rows[0]}, 65)[1],
              "Burger" + QString(52, u' ') + "1[5.00]");
}

TEST(ItemTable, UsersShowRingsAndRulesAndOrderTypesAreLeftOut)
{
    // The dash row, Walk-in and Call-in are expected absent from the table; Dine-in stays with
    // cost 0 and the user row comes last as Rings.
    const Aggregate a = Aggregate::of(
        "1/1/2015,1,Tea:2.00:1::0:::#--------:0::::::#Walk-in:0::::::#Call-in:0::::::#"
        "Dine-in:0::::::#!Bo:0:::::::2#Cash:2,2,0,0\r\n");
    QStringList names;
    for (const auto& r : dailyreport::tableRows(a)) names << r.name + "[" + r.cost + "]";
    EXPECT_EQ(names, (QStringList{"Tea[2.00]", "Dine-in[0]", "!Bo[Rings]"}));
}

// ---------------------------------------------------------------- receipt boxes

TEST(ReceiptBoxes, TheSampleDayNewestFirst)
{
    const QStringList boxes =
        dailyreport::receiptBoxes(QString::fromLatin1(sampleday::text()), screenInputs());
    ASSERT_EQ(boxes.size(), 3);
    // Time comes from the receipt number's digits (100510 gives 10:05:10, and 093005 gives 9:30:05
    // with no leading zero). Part payments are listed in order before the final payment.
    EXPECT_EQ(boxes[1], joined({"Receipt#: 11142015100510", "Date:11/14/2015 T:10:05:10", "",
                                "Plate                    12.00",
                                "---------------------------  0",
                                "!default                     0", "",
                                "Cash                      5.00",
                                "Credit                    7.00", "",
                                "Total:                   12.00",
                                "Tot Tax:                  0.00",
                                "Change:                   0.00"}));
    EXPECT_TRUE(boxes[2].startsWith("Receipt#: 11142015093005\r\nDate:11/14/2015 T:9:30:05\r\n"));
    EXPECT_EQ(boxes[0], joined({"Receipt#: 11142015101500", "Date:11/14/2015 T:10:15:00", "",
                                "Refund Soup              -4.50", "",
                                "Cash                     -4.86", "",
                                "Total:                   -4.86",
                                "Tot Tax:                 -0.36",
                                "Change:                   0.00"}));
}

TEST(ReceiptBoxes, OnlyTheFortyNewestRecords)
{
    // 45 records with blank lines between; only the 40 newest get boxes, numbers 45 down to 6.
    QString day;
    for (int i = 1; i <= 45; ++i)
        day += QStringLiteral("1/1/2015,%1,Tea:1.00:1::0:::#Cash:1.00,1.00,0,0.00\r\n\r\n").arg(i);
    const QStringList boxes = dailyreport::receiptBoxes(day, screenInputs());
    ASSERT_EQ(boxes.size(), 40);
    EXPECT_TRUE(boxes[0].startsWith("Receipt#: 45\r\n"));
    EXPECT_TRUE(boxes[39].startsWith("Receipt#: 6\r\n"));
}

TEST(ReceiptBoxes, CustomerTextExtraTaxesAndOddTimes)
{
    // Three extra-tax names are set, but the sales set only City, so City is the only extra-tax
    // line the boxes show.
    ReportInputs in = screenInputs();
    in.extrataxnames = {"City", "State", "County"};
    // The newer sale carries the city tax: its box shows it, and so does the
    // older one's, with the older sale's empty amount.
    const QString day =
        saleLine("5", "Customer info:0:::::::#555+NL+Jo Smith:0:::::::#Tea:5.00:1::0:::#Cash:5.00",
                 "5.00", "0", {{26, "City"}})
        + saleLine("01012015083000", "Tea:5.00:1::0:::#Cash:5.10", "5.10", "0",
                   {{26, "City"}, {27, "0.1"}});
    const QStringList boxes = dailyreport::receiptBoxes(day, in);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], joined({"Receipt#: 5", "Date:1/1/2015 T:::5", "",
                                "Customer info                0", "555",
                                "Jo SmithTea" + QString(23, u' ') + "5.00", "",
                                "Cash                      5.00", "",
                                "Total:                    5.00",
                                "City                          ",
                                "Tot Tax:                  0.00",
                                "Change:                   0.00"}));
    EXPECT_TRUE(boxes[0].contains("T:8:30:00\r\n"));
    EXPECT_TRUE(boxes[0].contains("Total:                    5.10\r\n"
                                  "City                      0.10\r\n"));
}

} // namespace

namespace {

// The fixture lets the test set the clock and the module tax settings that inputsNow reads.
class ReportInputsTest : public RulesTest {};

TEST_F(ReportInputsTest, TheClockTheSettingsAndThePrinterGiveTheRest)
{
    Clock::set(QDateTime(QDate(2015, 11, 14), QTime(10, 30)));
    // The settings hold the City and County names with an empty slot between them, giving
    // extra-tax names {"City", "", "County"}.
    mod::taxsettings = QStringList{"0.07", "", "", "City", "0.01", "", "", "County", "0.02"};
    // The printer width passed in is the width stored; screenattached stays false here.
    ReportInputs in = dailyreport::inputsNow(30);
    EXPECT_FALSE(in.screenattached);
    EXPECT_EQ(in.datetext, "11/14/2015");
    EXPECT_EQ(in.timetext, "10:30 AM");
    EXPECT_EQ(in.extrataxnames, (std::array<QString, 3>{"City", "", "County"}));
    EXPECT_EQ(in.width, 30);
}

} // namespace
