// The sale record: the line a completed sale writes, the one reader every
// report uses, the receipt number and the lines kept when the file fails.
#include "core/moduletables.h"
#include "order/keptrecords.h"
#include "order/receiptnumber.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/editsales.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>
#include <sys/stat.h>

using namespace sales;

namespace {

class SaleRecordTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        clearkeptsalerecords();
    }
    void TearDown() override
    {
        clearkeptsalerecords();
        RulesTest::TearDown();
    }

    static QDateTime saleTime() { return QDateTime(QDate(2015, 11, 14), QTime(10, 30, 0)); }

    // The Soup sale: one row, 5.00 tendered on 4.86, no customer, no
    // extra taxes, counters at 0.
    completedsale soupSale()
    {
        mod::menuitemstock[12] = QStringLiteral("20");
        mod::recordtail[6 - mod::recordtailfirstfield] = QStringLiteral("1");
        for (int f = 17; f <= 20; ++f) mod::recordtail[f - mod::recordtailfirstfield] = QStringLiteral("0");
        completedsale s;
        s.saledate = textrules::shortDate(saleTime().date());
        s.receiptnumber = choosereceiptnumber(false, QString(), saleTime()).number;
        s.rows = {{"Soup", "4.50", "1", "12", "0.08", "0.00", stockleftofslot("12")}};
        s.paymentkind = QStringLiteral("Cash");
        s.amountdue = QStringLiteral("4.86");
        s.totalwithtax = QStringLiteral("4.86");
        s.taxtotal = 4.5 * 0.08;
        s.changedue = QStringLiteral("0.14");
        s.tail = mod::recordtail;
        s.extrataxes = extrataxesfromsettings();
        return s;
    }
};

const QString soupLine = QStringLiteral(
    "11/14/2015,11142015103000,Soup:4.50:1:20:0.08:0.00:12:4.5:#Cash:4.86,4.86,0.36,0.14,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,");

// The lines of a day file as the day close and the reports meet them: a cash
// sale, a sale paid 5.00 cash then 7.00 card, and a refund.
const QString cashLine = QStringLiteral(
    "11/14/2015,11142015093005,Burger:5.00:1:10:0.07:0.00:3:5:#Fries:2.00:1::0.07:0.00:31:7:"
    "#---------------------------:0:::0.00:0.00::7.49:#!default:0:::0.00:0.00::7.49:#Cash:7.49,"
    "7.49,0.49,0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,");
const QString partLine = QStringLiteral(
    "11/14/2015,11142015100510,Cash:5.00~Plate:12.00:1::0:0.00:40:12:#---------------------------:0:::0.00:0.00::12.00:"
    "#!default:0:::0.00:0.00::12:#Credit:7.00,12.00,0,0.00,2,,,,,,,,,,,0,0,1,0,,,,,,,,,,,");
const QString refundLine = QStringLiteral(
    "11/14/2015,11142015101500,Refund Soup:-4.50#Cash:-4.86,-4.86,-0.36,0.00,2,!default,,,,,,,,,,0,0,1,0,,,,,"
    "11/14/2015 note,");

} // namespace

// ---------------------------------------------------------------- writing

TEST_F(SaleRecordTest, SoupSaleWritesTheExactLine)
{
    const QString line = salerecordline(soupSale());
    EXPECT_EQ(line, soupLine);
    EXPECT_EQ(line.count(u','), 31);

    ASSERT_TRUE(appendsalerecord(dataFile("mytodaydata.txt"), line));
    EXPECT_EQ(readData("mytodaydata.txt"), soupLine.toLatin1() + "\r\n");
}

TEST_F(SaleRecordTest, PartPaymentsStandGluedBeforeTheFirstElementAndReadBackSeparately)
{
    completedsale s = soupSale();
    s.partpayments = partpaymenttext("Cash", 5) + partpaymenttext("Cash", 2.0);
    s.rows = {{"Plate", "10.00", "1", "40", "0.05", "0.00", ""}};
    s.paymentkind = QStringLiteral("Credit");
    s.amountdue = QStringLiteral("3.50");
    s.totalwithtax = QStringLiteral("10.50");
    s.taxtotal = 0.5;
    s.changedue = QStringLiteral("0.00");
    const QString line = salerecordline(s);
    const salerecord r = parsesalerecord(line);
    EXPECT_TRUE(r.ticketelements().startsWith(u"Cash:5.00~Cash:2.00~Plate:10.00:"));
    EXPECT_TRUE(r.ticketelements().endsWith(u"#Credit:3.50"));
    EXPECT_EQ(r.changedue(), u"0.00");

    ASSERT_EQ(r.partpayments.size(), 2);
    EXPECT_EQ(r.partpayments[0].kind, u"Cash");
    EXPECT_EQ(r.partpayments[1].amount, u"2.00");
    ASSERT_EQ(r.elements.size(), 1);
    EXPECT_EQ(r.elements[0].itemname, u"Plate");
    EXPECT_EQ(r.payment.kind, u"Credit");
    EXPECT_DOUBLE_EQ(r.cashpaid(), 7.0);
    EXPECT_DOUBLE_EQ(r.cardpaid(), 3.5);
    EXPECT_DOUBLE_EQ(r.cashpaid() + r.cardpaid(), leadingvalue(r.totalwithtax()));
}

TEST_F(SaleRecordTest, RunningTotalsFollowRulesAndTipRows)
{
    const QList<ticketrow> rows = {
        {"Burger", "5.00", "1", "3", "0.07", "0.00", "10"},
        {"  !Bob", "0.00", "", "", "0", "0.00", ""},
        {"  Bob[tip]", "1.00", "", "", "0", "0.00", ""},
        {"Fries", "2.00", "1", "31", "0.07", "0.00", ""},
        {"---------------------------", "0", "", "", "0.00", "0.00", ""},
        {"!default", "0", "", "", "0.00", "0.00", ""},
    };
    const QString text = ticketelementstext(rows, "8.49");
    EXPECT_EQ(text,
              "Burger:5.00:1:10:0.07:0.00:3:5:#"
              "!Bob:0.00:::0:0.00::5:#"
              "Bob[tip]:1.00:::0:0.00::6:#"
              "Fries:2.00:1::0.07:0.00:31:2:#"
              "---------------------------:0:::0.00:0.00::8.49:#"
              "!default:0:::0.00:0.00::8.49:#");
}

TEST_F(SaleRecordTest, SeparatorsInTextNeverSplitTheRecord)
{
    completedsale s = soupSale();
    s.rows = {{"Fish #2: large, hot", "1,50", "1", "", "0.08", "0.00", ""},
              {"Customer info", "0", "", "", "0", "0", ""},
              {"Ann\r\nback door", "0", "", "", "0", "0", ""}};
    s.customername = QStringLiteral("Smith, Ann\nJr");
    const QString line = salerecordline(s);

    EXPECT_FALSE(line.contains(u'\r'));
    EXPECT_FALSE(line.contains(u'\n'));
    const salerecord r = parsesalerecord(line);
    EXPECT_EQ(r.fieldcount, salefieldcount);
    ASSERT_EQ(r.elements.size(), 3);
    EXPECT_EQ(r.elements[0].itemname, u"Fish !*!2| large. hot");
    EXPECT_EQ(r.elements[0].shownname(), "Fish #2: large. hot");
    EXPECT_EQ(r.elements[0].lineamount, u"1.50");
    EXPECT_EQ(r.elements[0].subfieldcount, 9);
    EXPECT_EQ(r.elements[2].itemname, u"Ann+NL+back door");
    EXPECT_EQ(r.customername(), u"Smith. Ann+NL+Jr");
    EXPECT_EQ(r.payment.kind, u"Cash");
}

TEST_F(SaleRecordTest, ExtraTaxesAndCustomerFields)
{
    mod::taxsettings[mod::tax::extraname(0)] = QStringLiteral("City, local");
    mod::taxsettings[mod::tax::extrarate(0)] = QStringLiteral("0.05");
    mod::taxsettings[mod::tax::extrarate(2)] = QStringLiteral("0.0125");   // third tax: a rate without a name
    completedsale s = soupSale();
    s.totalwithtax = QStringLiteral("10.70");
    s.taxtotal = 0.7;
    s.extrataxes[0].amount = 0.5;
    s.extrataxes[1].amount = 0.3;   // neither name nor rate: not written
    s.extrataxes[2].amount = 0.13;
    s.customerphone = QStringLiteral("5551234");
    s.customername = QStringLiteral("Ann");
    s.customerpoints = QStringLiteral("10");
    const salerecord r = parsesalerecord(salerecordline(s));

    ASSERT_EQ(r.fieldcount, salefieldcount);
    EXPECT_EQ(r.customerphone(), u"5551234");
    EXPECT_EQ(r.customername(), u"Ann");
    EXPECT_EQ(r.customerpoints(), u"10");
    EXPECT_EQ(r.extrataxname(1), u"City. local");
    EXPECT_EQ(r.extrataxamount(1), u"0.5");
    EXPECT_EQ(r.extrataxname(2), u"");
    EXPECT_EQ(r.extrataxamount(2), u"");
    EXPECT_EQ(r.extrataxname(3), u"");
    EXPECT_EQ(r.extrataxamount(3), u"0.13");
    EXPECT_EQ(mod::taxsettings[mod::tax::extraname(0)], "City, local") << "the settings keep their text";
}

// Each extra tax is its rate times the net of the rows taxed at the main
// rate, to cents; while the main rate is their sum they split the tax
// those rows were charged in proportion to their rates, each share rounded
// down and the cents left to the largest rests.
TEST_F(SaleRecordTest, ExtraTaxesSplitTheTaxOfTheMainRateRows)
{
    struct Case {
        const char* name;
        QList<ticketrow> rows;
        const char* mainrate;
        double taxtotal;
        std::array<const char*, 6> taxes;   // name, rate of the three
        std::array<const char*, 3> amounts;
    };
    const ticketrow pop{{"Pop", "1.00", "1", "32", "0", "0.00"}, ""};
    const ticketrow soups{{"Soup", "9.00", "2", "33", "0.08", "0.00"}, ""};
    const ticketrow gratuity{{"18% Gratuity", "1.94", "", "", "0.00", "0.00"}, ""};
    const ticketrow cashier{{"!default", "0", "", "", "0.00", "0.00"}, ""};
    const ticketrow wine{{"Wine", "5.00", "1", "", "0.1", "0.00"}, ""};
    const ticketrow roll{{"Roll", "1.06", "1", "", "0.08", "0.00"}, ""};
    const std::array<const char*, 6> gstpst{"GST", "0.05", "PST", "0.03", "", ""};
    const Case cases[] = {
        {"tax-free item and two taxed", {pop, soups}, "0.08", 0.72, gstpst, {"0.45", "0.27", ""}},
        {"the tender's rows carry none",
         {pop, soups, cashier, gratuity},
         "0.08",
         0.72,
         gstpst,
         {"0.45", "0.27", ""}},
        // Each row's tax is 0.08 to cents; 2.12 x 0.05 and x 0.03 would round up to 0.17.
        {"the tax charged is split, not the net", {roll, roll}, "0.08", 0.16, gstpst, {"0.1", "0.06", ""}},
        {"a cent left goes to the largest rest",
         {{{"Tape", "1.52", "1", "", "0.075", "0.00"}, ""}},
         "0.075",
         0.11,
         {"State", "0.0625", "County", "0.01", "City", "0.0025"},
         {"0.09", "0.02", "0"}},
        {"no share below 0 when the tax is 0",
         {{{"Gum", "0.06", "1", "", "0.08", "0.00"}, ""}, {{"Gum", "0.06", "1", "", "0.08", "0.00"}, ""}},
         "0.08",
         0,
         gstpst,
         {"0", "0", ""}},
        {"a negative tax splits as the positive, negated",
         {{{"Tape", "-1.52", "-1", "", "0.075", "0.00"}, ""}},
         "0.075",
         -0.11,
         {"State", "0.0625", "County", "0.01", "City", "0.0025"},
         {"-0.09", "-0.02", "0"}},
        {"a row at its own rate carries none", {soups, wine}, "0.08", 1.22, gstpst, {"0.45", "0.27", ""}},
        {"main rate not their sum: each on its own",
         {roll, roll},
         "0.08",
         0.16,
         {"City", "0.1", "", "", "", ""},
         {"0.21", "", ""}},
        {"three, a name without a rate between",
         {roll, roll},
         "0.08",
         0.16,
         {"A", "0.05", "Note", "", "B", "0.03"},
         {"0.1", "0", "0.06"}},
        {"no row at the main rate", {pop, wine}, "0.08", 0.5, gstpst, {"0", "0", ""}},
        {"main rate 0: untaxed rows are no main-rate rows", {pop}, "0", 0, gstpst, {"0", "0", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<extratax, 3> taxes;
        for (int k = 0; k < 3; ++k)
            taxes[size_t(k)] = {c.taxes[size_t(2 * k)], c.taxes[size_t(2 * k + 1)]};
        splitextrataxes(taxes, c.rows, c.mainrate, c.taxtotal);

        completedsale s = soupSale();
        s.rows = c.rows;
        s.taxtotal = c.taxtotal;
        s.extrataxes = taxes;
        const salerecord r = parsesalerecord(salerecordline(s));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(r.extrataxamount(n).toString(), QString::fromLatin1(c.amounts[size_t(n - 1)]))
                << "extra tax " << n;
    }
}

// Small tickets at small rates: whatever the rounding, the shares add up
// to the tax of the main-rate rows and none is below 0.
TEST_F(SaleRecordTest, ExtraTaxSharesAddUpAndNoneIsNegative)
{
    struct Rates {
        const char* main;
        std::array<const char*, 3> extra;
    } ratesets[] = {
        {"0.075", {"0.0625", "0.01", "0.0025"}},
        {"0.08", {"0.05", "0.03", ""}},
        {"0.0825", {"0.0625", "0.0125", "0.0075"}},
        {"0.13", {"0.05", "0.08", ""}},
    };
    for (const Rates& set : ratesets) {
        SCOPED_TRACE(set.main);
        for (int cents = 1; cents <= 200; ++cents) {
            for (int lines = 1; lines <= 3; ++lines) {
                QList<ticketrow> rows;
                double tax = 0;
                for (int i = 0; i < lines; ++i) {
                    const QString amount = textrules::format00((cents + 37 * i % 101) / 100.0);
                    rows.append({{"Item", amount, "1", "", set.main, "0.00"}, ""});
                    tax += textrules::roundCents(amount.toDouble() * QString(set.main).toDouble());
                }
                std::array<extratax, 3> taxes;
                for (size_t k = 0; k < 3; ++k)
                    taxes[k] = {QStringLiteral("T%1").arg(k), set.extra[k]};
                splitextrataxes(taxes, rows, set.main, textrules::roundCents(tax));
                qint64 sum = 0;
                for (const extratax& t : taxes) {
                    EXPECT_GE(t.amount, 0) << cents << " x " << lines;
                    sum += std::llround(t.amount * 100);
                }
                ASSERT_EQ(sum, std::llround(tax * 100)) << cents << " x " << lines;
            }
        }
    }
}

TEST_F(SaleRecordTest, RefundLineOfTwentySevenFields)
{
    QStringList tail(mod::recordtailcount);
    tail[0] = "2";
    tail[1] = "!default";
    tail[11] = "0";
    tail[12] = "0";
    tail[13] = "1";
    tail[14] = "0";
    tail[19] = "11/14/2015 note";
    const QString line = addonrecordline("11/14/2015", "11142015101500",
                                         "Refund Soup:-4.50#Cash:-4.86", "-4.86", "-0.36", "0.00", tail);
    EXPECT_EQ(line, refundLine);
}

// ---------------------------------------------------------------- reading

TEST_F(SaleRecordTest, ReaderGivesEveryKindOfLineItsParts)
{
    struct Case {
        QString line;
        int fields;
        QStringList names;       // element names
        int partpayments;
        QString paykind;
        double cash, card;
        bool refund;
    };
    const Case cases[] = {
        {cashLine, 32, {"Burger", "Fries", "---------------------------", "!default"}, 0, "Cash", 7.49, 0, false},
        {partLine, 32, {"Plate", "---------------------------", "!default"}, 1, "Credit", 5.00, 7.00, false},
        {refundLine, 27, {"Refund Soup"}, 0, "Cash", -4.86, 0, true},
        // A ticket with no rows: part payments glued to the payment itself.
        {"1/2/2016,1,Cash:5.00~Credit:1.00~Cash:4.00,10.00,0,0.00", 6, {}, 2, "Cash", 9.00, 1.00, false},
        // A held order's add-on line.
        {"0/0/0000,01022016120000,Tea:2.00:1::0.07:0.00:21::#Cash:0,0,0,0.00,,,,,,,,,,,,,,,,,,,,,", 27,
         {"Tea"}, 0, "Cash", 0, 0, false},
        // "Cashew chicken" is an item, only the last part is the payment.
        {"1/2/2016,2,Cashew chicken:8.00:1::0.07:0.00:50:8:#Cash:8.56,8.56,0.56,0.00", 6,
         {"Cashew chicken"}, 0, "Cash", 8.56, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const salerecord r = parsesalerecord(c.line);
        EXPECT_EQ(r.fieldcount, c.fields);
        QStringList names;
        for (const ticketelement& e : r.elements) names << e.itemname.toString();
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(r.partpayments.size(), c.partpayments);
        EXPECT_EQ(r.payment.kind, c.paykind);
        EXPECT_NEAR(r.cashpaid(), c.cash, 1e-9);
        EXPECT_NEAR(r.cardpaid(), c.card, 1e-9);
        EXPECT_EQ(r.isrefund(), c.refund);
    }
}

TEST_F(SaleRecordTest, ElementSubFieldsAndMissingOnes)
{
    const salerecord sale = parsesalerecord(cashLine);
    const ticketelement& burger = sale.elements[0];
    EXPECT_EQ(burger.lineamount, u"5.00");
    EXPECT_EQ(burger.quantity, u"1");
    EXPECT_EQ(burger.stockleft, u"10");
    EXPECT_EQ(burger.taxrate, u"0.07");
    EXPECT_EQ(burger.menuslot, u"3");
    EXPECT_EQ(burger.runningtotal, u"5");
    EXPECT_TRUE(burger.has(4));
    EXPECT_EQ(sale.elements[1].stockleft, u"");   // empty, but there
    EXPECT_TRUE(sale.elements[1].has(3));
    EXPECT_EQ(sale.elements[3].runningtotal, u"7.49");
    EXPECT_EQ(sale.payment.amount, u"7.49");

    // A refund's reason has no tax rate sub-field at all.
    const salerecord refund = parsesalerecord(refundLine);
    const ticketelement& reason = refund.elements[0];
    EXPECT_EQ(reason.subfieldcount, 2);
    EXPECT_EQ(reason.lineamount, u"-4.50");
    EXPECT_FALSE(reason.has(4));
    EXPECT_EQ(reason.taxrate, u"");
    EXPECT_EQ(refund.refundnote(), u"11/14/2015 note");
    EXPECT_EQ(refund.cashier(), u"!default");
    EXPECT_EQ(refund.field(27), u"");
}

TEST_F(SaleRecordTest, PartPaymentsAreTakenOnlyInTheirOwnForm)
{
    struct Case {
        QString field2;
        QStringList parts;     // kind:amount of each part payment
        QString first;         // first element's text
    };
    const Case cases[] = {
        {"Cash:5.00~Credit:3.00~Tea:2.00:1#Cash:1", {"Cash:5.00", "Credit:3.00"}, "Tea:2.00:1"},
        // A "~" in an item name of an old record is no part payment.
        {"Fish~Chips:4.50:1#Cash:4.50", {}, "Fish~Chips:4.50:1"},
        {"Cash:abc~Tea:1#Cash:1", {}, "Cash:abc~Tea:1"},
        {"Cash:5.00~Fish~Chips:4.50#Cash:1", {"Cash:5.00"}, "Fish~Chips:4.50"},
        {"~Tea:1#Cash:1", {}, "~Tea:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field2.toStdString());
        const salerecord r = parsesalerecord("1/1/2016,1," + c.field2 + ",1.00");
        QStringList parts;
        for (const partpayment& p : r.partpayments) parts << p.kind.toString() + ":" + p.amount.toString();
        EXPECT_EQ(parts, c.parts);
        ASSERT_FALSE(r.elements.isEmpty());
        EXPECT_EQ(r.elements[0].text, c.first);
    }
}

TEST_F(SaleRecordTest, BadLinesNeverCrash)
{
    const QStringList lines = {
        "", ",", ",,", "abc", "a,b", "a,b,#", "a,b,##Cash", "a,b,Cash:", "a,b,:", "a,b,~~~",
        "x,y,Cash:5.00~", "x,y,Cash:5.00~#", "a,b,:::::::::::::::#::#:", "a,b,Cash:abc,xyz,,",
        QString(80, u','), "a,b,Tea:1:2:3:4:5:6:7:8:9:10:11#Credit:1:2:3",
    };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const salerecord r = parsesalerecord(line);
        EXPECT_EQ(r.empty(), line.isEmpty());
        EXPECT_EQ(r.field(-1), u"");
        EXPECT_EQ(r.field(31 + 10), u"");
        for (const ticketelement& e : r.elements) EXPECT_FALSE(e.text.isEmpty());
        EXPECT_TRUE(std::isfinite(r.cashpaid() + r.cardpaid()));
    }

    // Random text over the separators: the reader's invariants hold.
    QRandomGenerator rng(6);
    const QString alphabet = QStringLiteral(",,,###:::~~.0123456789-Cash Credit");
    for (int n = 0; n < 20000; ++n) {
        QString line;
        const int len = int(rng.bounded(70));
        for (int k = 0; k < len; ++k) line += alphabet[int(rng.bounded(int(alphabet.size())))];
        const salerecord r = parsesalerecord(line);
        ASSERT_EQ(r.fieldcount, line.isEmpty() ? 0 : int(line.count(u',')) + 1) << line.toStdString();
        for (const ticketelement& e : r.elements) {
            ASSERT_FALSE(e.text.contains(u'#'));
            ASSERT_EQ(e.subfieldcount, int(e.text.count(u':')) + 1);
        }
        ASSERT_FALSE(r.payment.text.contains(u'#'));
        ASSERT_TRUE(std::isfinite(r.cashpaid() + r.cardpaid()));
    }
}

TEST_F(SaleRecordTest, WholeFileTextSkipsEmptyLinesAndKeepsOrder)
{
    const QString text = "\r\n" + cashLine + "\r\n\r\n" + partLine + "\n" + refundLine + "\r\n";
    QStringList numbers;
    QList<salerecord> kept;
    forEachSaleRecord(text, [&](const salerecord& r) {
        numbers << r.receiptnumber().toString();
        kept << r;
    });
    EXPECT_EQ(numbers, QStringList({"11142015093005", "11142015100510", "11142015101500"}));
    // Records kept past the walk still read their own line.
    EXPECT_EQ(kept[1].elements[0].itemname, u"Plate");
    EXPECT_EQ(kept[2].totalwithtax(), u"-4.86");
}

// The walk reads each line as if it were alone: nothing of a longer line
// before it (elements, part payments, fields, payment) is left over.
TEST_F(SaleRecordTest, EachLineOfAWalkReadsAsIfAlone)
{
    const QStringList lines = {partLine, "11/14/2015,7", cashLine, "#", refundLine, "a,b,Cash:1~x"};
    QList<salerecord> seen;
    forEachSaleRecord(lines.join("\r\n"), [&](const salerecord& r) {
        ASSERT_LT(seen.size(), lines.size());
        const salerecord alone = parsesalerecord(lines[seen.size()]);
        EXPECT_EQ(r.fieldcount, alone.fieldcount);
        for (int i = 0; i < salefieldcount; ++i)
            EXPECT_EQ(r.field(i), alone.field(i)) << i;
        ASSERT_EQ(r.elements.size(), alone.elements.size());
        for (qsizetype i = 0; i < r.elements.size(); ++i)
            EXPECT_EQ(r.elements[i].text, alone.elements[i].text);
        ASSERT_EQ(r.partpayments.size(), alone.partpayments.size());
        EXPECT_EQ(r.payment.text, alone.payment.text);
        EXPECT_EQ(r.payment.amount, alone.payment.amount);
        seen << r;
    });
    ASSERT_EQ(seen.size(), lines.size());
    EXPECT_EQ(seen[1].fieldcount, 2);
    EXPECT_TRUE(seen[1].elements.isEmpty());
    EXPECT_TRUE(seen[1].partpayments.isEmpty());
    EXPECT_TRUE(seen[1].payment.text.isEmpty());
    EXPECT_FALSE(seen[0].partpayments.isEmpty()) << "a kept copy keeps its own parts";
}

TEST_F(SaleRecordTest, ValuesAreReadAsNumbers)
{
    EXPECT_DOUBLE_EQ(leadingvalue(u"12.50abc"), 12.5);
    EXPECT_DOUBLE_EQ(leadingvalue(u""), 0);
    EXPECT_DOUBLE_EQ(leadingvalue(u"x"), 0);
    EXPECT_EQ(strictvalue(u"12.50abc"), std::nullopt);
    EXPECT_EQ(strictvalue(u""), std::nullopt);
    EXPECT_EQ(strictvalue(u"-4.86"), -4.86);
    // "0.0" is zero like "0.00", so rates and amounts never compare as text.
    EXPECT_EQ(strictvalue(u"0.0"), 0.0);
}

// ---------------------------------------------------------------- receipt number

TEST_F(SaleRecordTest, ReceiptNumberRule)
{
    struct Case {
        bool exists;
        QString label;
        QString number;
        bool setlabel;
    };
    const Case cases[] = {
        {true, "", "11142015103000", true},
        {true, "11142015090000", "11142015090000", false},   // a held order's number of today
        {true, "01022015090000", "11142015103000", true},    // held on an earlier day: today's number
        {false, "11142015090000", "11142015103000", false},  // a new file never takes the label
        {false, "", "11142015103000", false},
    };
    for (const Case& c : cases) {
        // Each case on a register of its own: no number given yet.
        forgetreceiptnumbers();
        QFile::remove(dataFile("receiptnumbers.txt"));
        const receiptnumberchoice r = choosereceiptnumber(c.exists, c.label, saleTime());
        EXPECT_EQ(r.number, c.number) << c.label.toStdString();
        EXPECT_EQ(r.setlabel, c.setlabel) << c.label.toStdString();
    }
}

TEST_F(SaleRecordTest, NoTwoSalesOfADayShareAReceiptNumber)
{
    // Today's sale file already holds the numbers of 10:30:00 and 10:30:02
    // (the register was restarted); a number of another day is no matter.
    writeData("mytodaydata.txt", "11/14/2015,11142015103000,x\r\n11/14/2015,11142015103002,y\r\n"
                                 "11/13/2015,11132015103003,z\r\n");
    QStringList numbers;
    for (int k = 0; k < 4; ++k)
        numbers << choosereceiptnumber(true, QString(), saleTime()).number;
    EXPECT_EQ(numbers, (QStringList{"11142015103001", "11142015103003", "11142015103004",
                                    "11142015103005"}));
    // A held order paid today keeps its own number.
    EXPECT_EQ(choosereceiptnumber(true, "11142015090000", saleTime()).number, "11142015090000");

    // The day's last second taken: the free second before it, on the same day.
    const QDateTime last(QDate(2015, 11, 14), QTime(23, 59, 59));
    EXPECT_EQ(choosereceiptnumber(true, QString(), last).number, "11142015235959");
    EXPECT_EQ(choosereceiptnumber(true, QString(), last).number, "11142015235958");

    // The next day starts afresh.
    EXPECT_EQ(choosereceiptnumber(true, QString(), saleTime().addDays(1)).number, "11152015103000");
}

// A held order's number (its hold, its adds) is the order's until the sale
// that pays it; no other sale of the day ever takes it, and a sale never
// takes a number another sale of the day has.
TEST_F(SaleRecordTest, HeldOrdersAndSalesNeverShareANumber)
{
    // A table held this morning, before a restart: its number is the
    // table's, read from its file.
    writeData("opentablefile4.txt",
              "11/14/2015,11142015103001,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n"
              "0/0/0000,11142015103002,Cake:2.00:1::0:0.00::#Cash:0,0,0,0.00,1\r\n");
    const auto sale = [](const QString& label = QString()) {
        return choosereceiptnumber(true, label, saleTime()).number;
    };
    const auto held = [](const QString& label = QString()) {
        return choosereceiptnumber(false, label, saleTime(), NumberUse::heldorder).number;
    };
    const QString first = sale();
    EXPECT_EQ(first, "11142015103000");
    // An add in the same second as that sale.
    const QString add = held();
    EXPECT_EQ(add, "11142015103003");
    // A label holding a sale's number is no held order's any more.
    EXPECT_EQ(held(first), "11142015103004");
    EXPECT_EQ(sale(first), "11142015103005");
    // The sale paying the table keeps the add's number, once.
    EXPECT_EQ(sale(add), add);
    EXPECT_EQ(sale(add), "11142015103006");
    // A held order re-held (rung back onto a ticket that is held again)
    // keeps its number; a held number read from a table's file is paid
    // under it too.
    EXPECT_EQ(held("11142015103002"), "11142015103002");
    EXPECT_EQ(sale("11142015103002"), "11142015103002");

    // A run of sales and holds within one second: no number twice.
    QSet<QString> numbers{first, add, "11142015103002", "11142015103005", "11142015103006"};
    for (int k = 0; k < 50; ++k) {
        const QString h = held();
        EXPECT_FALSE(numbers.contains(h)) << k;
        numbers.insert(h);
        const QString s = sale(k % 2 ? h : QString());
        EXPECT_TRUE(k % 2 ? s == h : !numbers.contains(s)) << k;
        numbers.insert(s);
    }
}

// A number given once that day is never given again, though the records
// that carried it are gone from every file the register reads: a paid
// table's hold and adds, a refund filed into a past day. A restart, or the
// other register, with its clock behind them must still pass them by.
TEST_F(SaleRecordTest, ANumberGivenOnceIsNeverGivenAgainThatDay)
{
    const QDateTime seven(QDate(2027, 5, 14), QTime(19, 0, 0));
    const auto held = [](const QDateTime& at) {
        return choosereceiptnumber(false, QString(), at, NumberUse::heldorder).number;
    };
    const auto sale = [](const QDateTime& at, const QString& label = QString()) {
        return choosereceiptnumber(true, label, at).number;
    };
    // Table 12 held and added to, table 21 held, in one second; a refund
    // into a past day's file; then both tables paid, which empties them.
    const QString hold12 = held(seven);
    const QString add12 = held(seven);
    const QString hold21 = held(seven);
    const QString refund = choosereceiptnumber(false, QString(), seven).number;
    writeData("opentablefile12.txt", "\r\n");
    writeData("opentablefile21.txt", "\r\n");
    const QString paid21 = sale(seven.addSecs(2), hold21);   // keeps its held number
    EXPECT_EQ(paid21, hold21);
    const QSet<QString> given{hold12, add12, hold21, refund};
    EXPECT_EQ(given.size(), 4);

    // A restart (or the other register) whose clock stands before them all:
    // its holds, adds and sales take none of them, and a sale cannot take
    // the number of a table already paid under it.
    forgetreceiptnumbers();
    const QDateTime behind = seven.addSecs(-1);
    QSet<QString> next;
    for (int k = 0; k < 4; ++k) {
        next.insert(held(behind));
        next.insert(sale(behind));
    }
    EXPECT_EQ(next.size(), 8);
    EXPECT_FALSE(next.intersects(given));
    EXPECT_NE(sale(behind, hold21), hold21);
    // A table held before the restart and not paid keeps its number.
    EXPECT_EQ(sale(behind, hold12), hold12);

    // A register whose clock runs two days ahead starts its own day and
    // trims the list; the registers of the day still pass every number.
    forgetreceiptnumbers();
    EXPECT_EQ(sale(seven.addDays(2)), "05162027190000");
    forgetreceiptnumbers();
    QSet<QString> after;
    for (int k = 0; k < 4; ++k) {
        after.insert(held(behind));
        after.insert(sale(behind));
    }
    EXPECT_EQ(after.size(), 8);
    EXPECT_FALSE(after.intersects(given + next));

    // The next day starts afresh, and a day leaves the list once three
    // other days have been rung after its last number.
    EXPECT_EQ(sale(seven.addDays(1)), "05152027190000");
    for (int d : {3, 4, 5}) {
        forgetreceiptnumbers();
        sale(seven.addDays(d));
        EXPECT_EQ(textfile::readLines(dataFile("receiptnumbers.txt")).filter(QStringLiteral("05142027")).isEmpty(),
                  d == 5)
            << d;
    }
}

// The list of given numbers that cannot take a number, or holds lines of
// no number: the number is still taken on this register, listed at the
// next try, and nothing read from a bad line is taken as a number.
TEST_F(SaleRecordTest, AListThatRefusesANumberTakesItLater)
{
    const QDateTime at(QDate(2027, 5, 14), QTime(19, 0, 0));
    writeData("receiptnumbers.txt", "junk\r\nsale,\r\nsale,0514202719000x\r\nheld,99999999999999\r\n"
                                    ",05142027190002\r\nsale,05142027190001\r\n");
    textfile::refuseWritesTo(dataFile("receiptnumbers.txt"));
    const QString first = choosereceiptnumber(true, QString(), at).number;
    EXPECT_EQ(first, "05142027190000");
    EXPECT_EQ(choosereceiptnumber(true, QString(), at).number, "05142027190002");
    // A clock set back over midnight and forward again meanwhile: the
    // numbers not listed yet are still taken.
    EXPECT_EQ(choosereceiptnumber(true, QString(), at.addDays(-1)).number, "05132027190000");
    EXPECT_EQ(choosereceiptnumber(false, QString(), at, NumberUse::heldorder).number, "05142027190003");
    textfile::refuseWritesTo(QString());
    EXPECT_EQ(choosereceiptnumber(true, QString(), at).number, "05142027190004");
    forgetreceiptnumbers();
    EXPECT_EQ(choosereceiptnumber(true, QString(), at).number, "05142027190005");
}

TEST_F(SaleRecordTest, StockLeftOfSlot)
{
    mod::menuitemstock[12] = QStringLiteral("20");
    EXPECT_EQ(stockleftofslot("12"), "20");
    for (const char* slot : {"", "abc", "-1", "12.5", "100000"}) EXPECT_EQ(stockleftofslot(slot), "") << slot;
}

// ---------------------------------------------------------------- kept lines

TEST_F(SaleRecordTest, ARecordThatCannotBeWrittenIsKeptAndWrittenFirstNextTime)
{
    const QString file = dataFile("mytodaydata.txt");
    ASSERT_TRUE(appendsalerecord(file, "A"));

    textfile::failNextWrite();
    EXPECT_FALSE(appendsalerecord(file, "B"));
    EXPECT_EQ(keptsalerecordcount(), 1);
    EXPECT_EQ(readData("mytodaydata.txt"), "A\r\n");

    EXPECT_TRUE(appendsalerecord(file, "C"));
    EXPECT_EQ(keptsalerecordcount(), 0);
    EXPECT_EQ(readData("mytodaydata.txt"), "A\r\nB\r\nC\r\n");
}

TEST_F(SaleRecordTest, AFileThatFailsHoldsBackOnlyItsOwnLines)
{
    // A folder in the held order's place: its lines cannot be written.
    ASSERT_TRUE(QDir(folder()).mkpath("data/opentablefile3.txt"));
    const QString held = dataFile("opentablefile3.txt");
    const QString today = dataFile("mytodaydata.txt");

    EXPECT_FALSE(appendsalerecord(held, "H1"));
    EXPECT_TRUE(appendsalerecord(today, "T1"));
    EXPECT_FALSE(appendsalerecord(held, "H2"));
    EXPECT_TRUE(appendsalerecord(today, "T2"));
    EXPECT_EQ(keptsalerecordcount(), 2);
    EXPECT_EQ(readData("mytodaydata.txt"), "T1\r\nT2\r\n");

    ASSERT_TRUE(QDir(folder()).rmdir("data/opentablefile3.txt"));
    EXPECT_TRUE(appendsalerecord(today, "T3"));
    EXPECT_EQ(readData("opentablefile3.txt"), "H1\r\nH2\r\n");
    EXPECT_EQ(readData("mytodaydata.txt"), "T1\r\nT2\r\nT3\r\n");
    EXPECT_EQ(keptsalerecordcount(), 0);
}

namespace {

QString soupWith(const QString& number)
{
    return QString(soupLine).replace(QStringLiteral("11142015103000"), number);
}

quint64 inodeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

} // namespace

// A record this register kept, which the other register has written since
// and a manager then deleted in the sale editor, is not written again from
// this register's memory.
TEST_F(SaleRecordTest, AKeptRecordTheOtherRegisterWroteIsNotWrittenAgain)
{
    const QString sale = dataFile("mytodaydata.txt");
    const QString s = soupWith("11142015103000");
    textfile::refuseWritesTo(sale);
    EXPECT_EQ(recordsale(sale, s), Recorded::Kept);
    textfile::refuseWritesTo(QString());
    ASSERT_TRUE(dataExists("keptrecords.txt"));
    // The other register writes it and empties the kept file.
    ASSERT_TRUE(textfile::appendLine(sale, s));
    ASSERT_TRUE(textfile::remove(dataFile("keptrecords.txt")));
    EXPECT_EQ(editsales::deleteline(sale, s), editsales::Deleted::Yes);
    EXPECT_TRUE(writekeptsalerecords());
    EXPECT_FALSE(textfile::readLines(sale).contains(s));
    EXPECT_EQ(keptsalerecordcount(), 0);
}

// The sale file replaced (sale editor deletes) until its inode number
// comes back, then appended to: the numbers appended are still seen.
TEST_F(SaleRecordTest, ANewFileUnderAnOldInodeNumberIsReadWhole)
{
    const QString sale = dataFile("mytodaydata.txt");
    QStringList lines;
    for (int k = 0; k < 4; ++k)
        lines << soupWith(QStringLiteral("1114201510000%1").arg(k));
    ASSERT_TRUE(textfile::replaceLines(sale, lines));
    const QDateTime now(QDate(2015, 11, 14), QTime(10, 30, 0));
    ASSERT_TRUE(textfile::appendLine(sale, soupWith(choosereceiptnumber(true, QString(), now).number)));
    const quint64 before = inodeOf(sale);
    lines = textfile::readLines(sale);
    lines.removeAll(QString());
    lines = lines.mid(2);
    ASSERT_TRUE(textfile::replaceLines(sale, lines));
    ASSERT_TRUE(textfile::appendLine(sale, soupWith("11142015103001")));
    for (int tries = 0; tries < 20 && inodeOf(sale) != before; ++tries) {
        lines = textfile::readLines(sale);
        lines.removeAll(QString());
        ASSERT_TRUE(textfile::replaceLines(sale, lines));
    }
    ASSERT_TRUE(textfile::appendLine(sale, soupWith("11142015103002")));
    const QString next = choosereceiptnumber(true, QString(), now).number;
    EXPECT_NE(next, "11142015103001");
    EXPECT_NE(next, "11142015103002");
}
