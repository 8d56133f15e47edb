// The refund's stored texts, its day and file, its line and its receipt.
#include "adjust/refundrules.h"
#include "core/moduletables.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "support/rulesfixture.h"

#include <cmath>

namespace {

// Tests the refund rules one step at a time: how a typed reason and note are escaped for a sale
// line, how an amount text is accepted, how a receipt number names its day and file, and which
// file and date a refund goes to. They then check the money a refund carries, the line and tail it
// writes, and how its tax splits over the extra taxes. They also cover a receipt's remaining
// balance and the printed receipt text. Every date is fixed to `today`. The split tests overwrite
// `mod::taxsettings` and read back built lines through `sales::parsesalerecord`. Each line needs
// `moneyof`, then `refundtail` and `extrataxesof`, before `refundline`.
const QDate today(2015, 11, 14);

// Adds nothing to RulesTest; it only names this suite.
class RefundRules : public RulesTest {};

TEST_F(RefundRules, ReasonAndNoteKeepOffTheLinesSeparators)
{
    // The reason shows as it reads back: its commas as points, nothing else changed.
    struct Case {
        // Each case gives what the user typed and the expected stored reason, shown reason and
        // escaped note. For example, "A,B#C:D~E" is stored as "A.B!*!C|D~E", keeping '~', and its
        // note form is "A.B*C:D~E", keeping ':'.
        QString typed, reason, shown, note;
    } cases[] = {
        {"Defect", "Defect", "Defect", "Defect"},
        {"A,B#C:D~E", "A.B!*!C|D~E", "A.B#C:D~E", "A.B*C:D~E"},
        {"x,y#z", "x.y!*!z", "x.y#z", "x.y*z"},
        {"one\r\ntwo\nthree\rfour", "one+NL+two+NL+three+NL+four", "one+NL+two+NL+three+NL+four",
         "one+NL+two+NL+three+NL+four"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(refund::storedreason(c.typed), c.reason);
        EXPECT_EQ(refund::shownreason(c.typed), c.shown);
        EXPECT_EQ(refund::shownreason(c.shown), c.shown) << "a shown reason stores the same again";
        // Storing the shown form must give the same stored text as storing the typed form, so a
        // reason read back and saved again does not drift.
        EXPECT_EQ(refund::storedreason(c.shown), c.reason);
        EXPECT_EQ(refund::escapenote(c.typed), c.note);
    }
}

TEST_F(RefundRules, AmountIsAPlainDecimalOfAtLeastACent)
{
    struct Case {
        QString shown;
        // nullopt marks text that is refused. A sign, a space, an exponent, a second point, an
        // empty text, a lone point, and amounts that come to no cent ("0.00", "0.004") are all
        // refused.
        std::optional<double> amount;
    } cases[] = {
        {"10.00", 10},  {"0.05", 0.05},         {"12.5", 12.5},         {"7", 7},
        {".5", 0.5},    {"", std::nullopt},     {"0.00", std::nullopt}, {"0.004", std::nullopt},
        {"ab", std::nullopt}, {"-5.00", std::nullopt}, {"1.2.3", std::nullopt}, {".", std::nullopt},
        {" 5.00", std::nullopt}, {"5e2", std::nullopt}, {"0.-5", std::nullopt}, {"+5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(refund::amountof(c.shown), c.amount);
    }
}

TEST_F(RefundRules, ReceiptNumberNamesItsDayByTheDigitsBeforeTheTime)
{
    struct Case {
        // The last six characters are the time. The digits before them are read as a number and
        // padded to eight digits, then split as MM-DD-YYYY. For example, "12345678901" gives the
        // number 12345, which pads to 00012345 and becomes "00-01-2345". With nine leading digits,
        // the month part takes the extra digit, as in "123-45-6789".
        QString number, day;
    } cases[] = {
        {"11102015093000", "11-10-2015"},
        {"12345678901", "00-01-2345"},     // leading digits read as a number
        {"00000000093000", "00-00-0000"},
        {"123456789093000", "123-45-6789"},
        {"1234a678901", ""},                // not all digits: no day
        {"../x/093000", ""},
        {"-1102015093000", ""},
        {"1234567890", "00-00-1234"},       // the window asks only above 10 characters
        {"093000", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        EXPECT_EQ(refund::receiptday(c.number), c.day);
    }
}

TEST_F(RefundRules, TodaysReceiptsAreInTheDaysSaleFileOthersInTheirDayFile)
{
    // A day equal to today maps to the running day file. Any other day maps to "<MM-DD-YYYY>.txt"
    // under the same data path.
    EXPECT_EQ(refund::receiptdayfile("11-14-2015", today), textfile::dataPath("mytodaydata.txt"));
    EXPECT_EQ(refund::receiptdayfile("11-10-2015", today), textfile::dataPath("11-10-2015.txt"));
}

TEST_F(RefundRules, AReceiptIsFoundByItsExactNumberInField1)
{
    // Four lines: a full sale, a blank line, a line with no comma, and a last line with no line
    // break. Only the second comma-separated field is compared, and the match must be exact.
    const QString text = "11/10/2015,11102015093000,Tea:7.00:1::0:0.00:21:7:#Cash:7.00,7.00,0,0.00\r\n"
                         "\r\n"
                         "no fields here\r\n"
                         "x,11102015093001";
    EXPECT_TRUE(refund::holdsreceipt(text, "11102015093000"));
    EXPECT_TRUE(refund::holdsreceipt(text, "11102015093001"));   // the last field of a line
    // One digit short of a real number is not a match, so the test is not a prefix search.
    EXPECT_FALSE(refund::holdsreceipt(text, "1110201509300"));
    EXPECT_FALSE(refund::holdsreceipt(text, "11/10/2015"));
    EXPECT_FALSE(refund::holdsreceipt(text, "here"));
    EXPECT_FALSE(refund::holdsreceipt(text, ""));                 // an empty line has no field 1
    EXPECT_FALSE(refund::holdsreceipt(QString(), "x"));
}

TEST_F(RefundRules, DayListTakesOnlyDatesRepeatsKept)
{
    // Lines that are not a valid date are dropped, such as a path, a blank line and month 13. A
    // short date like "1/2/2015" is padded to "01-02-2015". Duplicates and order stay as read.
    EXPECT_EQ(refund::dayentries("11-10-2015\r\n11-10-2015\r\n../x\r\n\r\n1/2/2015\r\n13-40-2015\r\n"),
              QStringList({"11-10-2015", "11-10-2015", "01-02-2015"}));
    EXPECT_EQ(refund::dayentries(""), QStringList());
}

TEST_F(RefundRules, TargetIsTheFoundDayThenThePickedDayThenToday)
{
    const QString todayfile = textfile::dataPath("mytodaydata.txt");
    const QString dayfile = textfile::dataPath("11-10-2015.txt");
    // The day the receipt names is always the day of the file.
    struct Case {
        // The inputs are the file and day where the receipt was found, and the day the user
        // picked. The outputs are the path written to, the sale date in M/D/YYYY form, and the
        // name shown for the day.
        QString receiptdayfile, receiptday, entry;
        QString path, date, named;
    } cases[] = {
        {"", "", "Today", todayfile, "11/14/2015", "Today"},
        {"", "", "", todayfile, "11/14/2015", "Today"},
        {"", "", "11-10-2015", dayfile, "11/10/2015", "11-10-2015"},
        {todayfile, "11-14-2015", "11-10-2015", todayfile, "11/14/2015", "Today"},
        {dayfile, "11-10-2015", "Today", dayfile, "11/10/2015", "11-10-2015"},
        {dayfile, "11-10-2015", "11-01-2015", dayfile, "11/10/2015", "11-10-2015"},
        // Only a day names a file.
        {"", "", "../x", "", "", ""},
        {"", "", "11-10-2015/../../x", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.receiptdayfile + " " + c.entry).toStdString());
        // The receipt day is passed alongside the file. The cases keep the two consistent.
        const refund::target t = refund::choosetarget(c.receiptdayfile, c.receiptday, c.entry, today);
        EXPECT_EQ(t.path, c.path);
        EXPECT_EQ(t.saledate, c.date);
        EXPECT_EQ(t.dayentry, c.named);
    }
}

TEST_F(RefundRules, ShortDateOfTodayIsTheSalesOwnForm)
{
    const refund::target t = refund::choosetarget("", "", "Today", QDate(2016, 1, 5));
    // The sale date drops leading zeros ("1/5/2016", not "01/05/2016") to match the date form that
    // sale lines use.
    EXPECT_EQ(t.saledate, "1/5/2016");
}

TEST_F(RefundRules, TotalIsAmountPlusTaxToCentsTaxUnrounded)
{
    struct Case {
        double amount, rate, tax, total;
    } cases[] = {
        {10, 0.08, 0.8, 10.8},
        {5, 0.08, 0.4, 5.4},
        {12.5, 0.07, 0.875, 13.38},
        {10, 0, 0, 10},
    };
    for (const Case& c : cases) {
        const refund::money m = refund::moneyof(c.amount, c.rate);
        EXPECT_DOUBLE_EQ(m.tax, c.tax);
        EXPECT_DOUBLE_EQ(m.total, c.total);
    }
}

// An empty tail of record fields. Field f of a line sits at index f - 6.
QStringList emptytail() { return QStringList(mod::recordtailcount, QString()); }

TEST_F(RefundRules, LineOfACashRefundWithoutASaleBefore)
{
    // The tail gets the cashier and a "date:note" field. With an empty note this field reads
    // "11/14/2015:".
    const QStringList tail = refund::refundtail(emptytail(), "!default", today, "");
    const refund::money m = refund::moneyof(10, 0.08);
    // The element is "reason:-amount#kind:-total". The total is written as -10.8 in the element
    // and the total field, while the tax field is -0.80 with two decimals.
    EXPECT_EQ(refund::refundline("11/14/2015", "11142015103000", "Defect", "10.00", refund::cashkind(), m,
                                 tail, refund::extrataxesof(m, 0.08)),
              "11/14/2015,11142015103000,Defect:-10.00#Cash:-10.8,-10.8,-0.80,0.00,,!default,,,,,,,,,,,"
              ",,,,,,,11/14/2015:,,,,,,");
}

TEST_F(RefundRules, LineKeepsTheSalesCountersAndEscapedTexts)
{
    QStringList tail = emptytail();
    // Field 6 and fields 17 to 20 hold sale counters. The expected line shows that refundtail
    // leaves them as they were.
    tail[6 - 6] = "1";
    for (int f = 17; f <= 20; ++f)
        tail[f - 6] = "0";
    // The note goes in already escaped, so "x,y#z" reaches the line as "x.y*z".
    tail = refund::refundtail(tail, "!default", today, refund::escapenote("x,y#z"));
    const refund::money m = refund::moneyof(5, 0.08);
    const QString line = refund::refundline("11/14/2015", "11142015103500", "A,B#C:D~E", "5.00",
                                            refund::creditkind(), m, tail, refund::extrataxesof(m, 0.08));
    EXPECT_EQ(line,
              "11/14/2015,11142015103500,A.B!*!C|D~E:-5.00#Credit:-5.4,-5.4,-0.40,0.00,1,!default,,,,,,,"
              ",,,0,0,0,0,,,,,11/14/2015:x.y*z,,,,,,");

    // The shared reader sees one refund line, no part payment.
    const sales::salerecord r = sales::parsesalerecord(line);
    EXPECT_EQ(r.fieldcount, sales::salefieldcount);
    EXPECT_TRUE(r.isrefund());
    EXPECT_TRUE(r.partpayments.isEmpty());
    ASSERT_EQ(r.elements.size(), 1);
    // The reader turns the stored reason back to its shown form, so the '#' that was stored as
    // "!*!" reads as '#' again.
    EXPECT_EQ(r.elements[0].shownname(), "A.B#C:D~E");
    EXPECT_EQ(r.elements[0].lineamount, u"-5.00");
    // A Credit refund counts as card paid, negated, at the full -5.4.
    EXPECT_DOUBLE_EQ(r.cardpaid(), -5.4);
    EXPECT_EQ(r.cashier(), u"!default");
}

// Cents of a stored amount ("-0.08" -> -8); 0 for an empty field.
qint64 centsOf(QStringView text) { return text.isEmpty() ? 0 : qint64(std::llround(text.toDouble() * 100)); }

// A refund's tax is split over the extra taxes as the same sale's would
// be, negated: the shares add up to the line's tax and none is above 0.
TEST_F(RefundRules, RefundSplitsItsTaxOverTheExtraTaxesAsASale)
{
    struct Setting {
        const char* name;
        const char* main;
        // Three extra taxes given as name, rate pairs. An empty name and rate leave that slot
        // unset.
        std::array<const char*, 6> extras;   // name, rate of the three
    } settings[] = {
        {"three small rates", "0.075", {"State", "0.0625", "County", "0.01", "City", "0.0025"}},
        {"two, names with commas", "0.075", {"HST, prov", "0.06", "Levy, city", "0.015", "", ""}},
        {"a name without a rate between", "0.08", {"GST", "0.05", "Note", "", "PST", "0.03"}},
    };
    const QStringList tail = refund::refundtail(emptytail(), "!default", today, "");
    for (const Setting& set : settings) {
        SCOPED_TRACE(set.name);
        // The settings list is rebuilt, sized to the last extra rate's index plus one, so no value
        // from the previous setting is left over.
        mod::taxsettings = QStringList(mod::tax::extrarate(2) + 1);
        mod::taxsettings[mod::tax::main] = set.main;
        for (int k = 0; k < 3; ++k) {
            mod::taxsettings[mod::tax::extraname(k)] = set.extras[size_t(2 * k)];
            mod::taxsettings[mod::tax::extrarate(k)] = set.extras[size_t(2 * k + 1)];
        }
        const double rate = QString(set.main).toDouble();
        // Each amount from 1.00 to 2.00 in cents is tried, so rounding in the split is checked
        // across many totals.
        for (int cents = 100; cents <= 200; ++cents) {
            SCOPED_TRACE(cents);
            const refund::money m = refund::moneyof(cents / 100.0, rate);
            // The amount text stays "1.00" in every line. The tax split is driven by `m`, which
            // comes from `cents`.
            const sales::salerecord r = sales::parsesalerecord(
                refund::refundline("11/14/2015", "11142015103000", "Defect", "1.00", refund::cashkind(), m,
                                   tail, refund::extrataxesof(m, rate)));
            ASSERT_EQ(r.fieldcount, sales::salefieldcount);

            // The same amount sold: its split, negated.
            std::array<sales::extratax, 3> sold = sales::extrataxesfromsettings();
            sales::ticketrow row;
            row.amount = textrules::format00(cents / 100.0);
            row.taxrate = set.main;
            // The sale split gets the line's tax rounded to cents, the same figure the refund line
            // stores.
            sales::splitextrataxes(sold, {row}, set.main, textrules::roundCents(m.tax));

            qint64 sum = 0;
            for (int n = 1; n <= 3; ++n) {
                EXPECT_EQ(r.extrataxname(n).toString(),
                          textrules::escapeComma(set.extras[size_t(2 * n - 2)]));
                const qint64 share = centsOf(r.extrataxamount(n));
                EXPECT_LE(share, 0) << "extra tax " << n;
                EXPECT_EQ(share, -qint64(std::llround(sold[size_t(n - 1)].amount * 100)))
                    << "extra tax " << n;
                sum += share;
            }
            // The shares must add up exactly, in cents, to the tax-total field, so no cent is lost
            // to rounding in the split.
            EXPECT_EQ(sum, centsOf(r.taxtotal()));
        }
    }

    // A refund at a rate of its own carries no split; with no extra tax
    // set the fields stay empty.
    mod::taxsettings = QStringList(mod::tax::extrarate(2) + 1);
    mod::taxsettings[mod::tax::main] = "0.08";
    mod::taxsettings[mod::tax::extraname(0)] = "GST";
    mod::taxsettings[mod::tax::extrarate(0)] = "0.08";
    // At 0.13 the rate differs from the main 0.08. The set extra tax still writes its name, but
    // its amount is 0.
    const refund::money own = refund::moneyof(10, 0.13);
    EXPECT_TRUE(refund::refundline("11/14/2015", "1", "Defect", "10.00", refund::cashkind(), own, tail,
                                   refund::extrataxesof(own, 0.13))
                    .endsWith(",11/14/2015:,GST,0,,,,"));
    mod::taxsettings = QStringList(mod::tax::extrarate(2) + 1);
    mod::taxsettings[mod::tax::main] = "0.08";
    // With no extra tax set, all six extra-tax fields are empty.
    const refund::money plain = refund::moneyof(10, 0.08);
    EXPECT_TRUE(refund::refundline("11/14/2015", "1", "Defect", "10.00", refund::cashkind(), plain, tail,
                                   refund::extrataxesof(plain, 0.08))
                    .endsWith(",11/14/2015:,,,,,,"));
}

// A receipt's balance: its sale lines less the refunds against it, in the
// files given; a refund's total with tax may take what is left, no more.
TEST_F(RefundRules, ARefundAgainstAReceiptTakesAtMostWhatIsLeft)
{
    // Tea for 8.40 at 0.075 gives tax 0.63 and a total of 9.03, so the receipt holds 903 cents.
    const QString sale = "11/10/2015,11102015093000,Tea:8.40:1::0.075:0.00:21:8.4:#Cash:9.03,9.03,0.63,0.00";
    const QString other = "11/10/2015,11102015093001,Pie:5.00:1::0:0.00:22:5:#Cash:5.00,5.00,0,0.00";
    // An older refund line, with fewer fields after the note than a new one.
    const QString oldrefund =
        "11/10/2015,11102015093000,Defect:-2.00#Cash:-2.15,-2.15,-0.15,0.00,,!default,,,,,,,,,,,"
        ",,,,,,,11/10/2015:,";
    const QString refund1 =
        "11/14/2015,11102015093000,Defect:-4.00#Credit:-4.3,-4.3,-0.30,0.00,,!default,,,,,,,,,,,"
        ",,,,,,,11/14/2015:,,,,,,";
    // A line with this number but no readable element or total. The expected balance shows it adds
    // nothing.
    const QString damaged = "11/10/2015,11102015093000,x,abc,0";
    // A second sale with the same number, for 100.40.
    const QString table =
        "11/10/2015,11102015093000,Borscht:7.90:8::0:0.00:21:63.2:#Cash:100.40,100.40,0,0.00";
    struct Case {
        const char* name;
        QStringList texts;
        qint64 sold, refunded;
    } cases[] = {
        {"nothing refunded", {sale + "\r\n" + other + "\r\n", ""}, 903, 0},
        {"refunds in the day file and today's file, old and new lines",
         {sale + "\r\n" + oldrefund + "\r\n" + damaged + "\r\n", "\r\n" + refund1 + "\r\n"},
         903,
         -645},
        {"not in these files", {other, ""}, 0, 0},
        // Older files may give a table's sale the number of another sale:
        // whichever comes first, only the smaller is the ceiling.
        {"number shared, larger first", {table + "\r\n" + sale + "\r\n", "\r\n" + refund1}, 903, -430},
        {"number shared, larger last", {sale + "\r\n", table + "\r\n"}, 903, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const refund::receiptbalance b = refund::balanceof(c.texts, "11102015093000");
        EXPECT_EQ(b.sold, c.sold);
        EXPECT_EQ(b.refunded, c.refunded);
    }

    // A receipt of 903 cents with nothing refunded yet.
    refund::receiptbalance b{903, 0};
    struct Try {
        double amount;
        bool taken;
    } tries[] = {{8.40, true}, {8.41, false}, {0.01, true}, {500, false}};
    for (const Try& t : tries) {
        SCOPED_TRACE(t.amount);
        EXPECT_EQ(!refund::exceeds(refund::moneyof(t.amount, 0.075), b), t.taken);
    }
    // Two refunds that reach the receipt's total are taken; nothing after.
    EXPECT_FALSE(refund::exceeds(refund::moneyof(4.00, 0.075), b));   // 4.30
    b.refunded -= 430;
    // 473 cents are left. 4.41 gives 4.74075, which rounds to 4.74 and is refused. 4.40 gives 4.73
    // and fits exactly.
    EXPECT_TRUE(refund::exceeds(refund::moneyof(4.41, 0.075), b));    // 4.74
    EXPECT_FALSE(refund::exceeds(refund::moneyof(4.40, 0.075), b));   // 4.73
    b.refunded -= 473;
    EXPECT_EQ(b.left(), 0);
    // With nothing left, even a cent at rate 0 is refused.
    EXPECT_TRUE(refund::exceeds(refund::moneyof(0.01, 0), b));

    // The message says what is left, and the most before tax it takes.
    EXPECT_EQ(refund::toomuchmessage("11102015093000", {903, -538}, 0.075),
              "Receipt 11102015093000 has 3.65 left to refund, tax included (at most 3.39 before tax). "
              "This refund was not recorded.");
    // When nothing is left, the before-tax clause is left out.
    EXPECT_EQ(refund::toomuchmessage("11102015093000", {903, -903}, 0.075),
              "Receipt 11102015093000 has 0.00 left to refund, tax included. This refund was not recorded.");
    EXPECT_EQ(refund::toomuchmessage("1", {100, 0}, 0),
              "Receipt 1 has 1.00 left to refund, tax included "
              "(at most 1.00 before tax). This refund was not recorded.");
    // The third value counts the sales that share the number. At 2 it adds the sentence saying the
    // smallest counts.
    EXPECT_EQ(refund::toomuchmessage("1", {215, 0, 2}, 0),
              "Receipt 1 has 2.15 left to refund, tax included (at most 2.15 before tax). "
              "Its number stands on 2 sales; the smallest counts. This refund was not recorded.");
}

TEST_F(RefundRules, TailLosesTheRefundsCashierAndNoteButKeepsTheCounters)
{
    QStringList tail = emptytail();
    // Each field from 6 to 26 is filled with its own number, so the check can see which ones
    // survive.
    for (int f = 6; f <= 26; ++f)
        tail[f - 6] = QString::number(f);
    refund::clearrefundtail(tail);
    for (int f = 6; f <= 26; ++f) {
        SCOPED_TRACE(f);
        // Only field 6 and fields 17 to 21 are kept. The other fields in this range, including the
        // cashier and the note, are cleared.
        const bool kept = f == 6 || (f >= 17 && f <= 21);
        EXPECT_EQ(tail[f - 6], kept ? QString::number(f) : QString());
    }
}

TEST_F(RefundRules, ReceiptText)
{
    refund::receipt r;
    r.business = "Cafe";
    r.address = "1 Main St";
    r.city = "Town";
    r.now = QDateTime(today, QTime(10, 30, 0));
    r.dayentry = "Today";
    r.reason = "Defect";
    r.amounttext = "10.00";
    r.kind = refund::cashkind();
    r.m = refund::moneyof(10, 0.08);
    // Lines are joined with CRLF. The time comes first on the 24-hour clock, then the date in
    // M/D/YYYY. The tax and total are shown to two decimals.
    EXPECT_EQ(
        refund::receipttext(r),
        QStringList({"Cafe", "1 Main St", "Town", "", "10:30:00 11/14/2015", "", "Refund for Date: Today",
                     "Refund Reason: Defect", "Refunded Amount: 10.00", "Refund Note: ", "Refunded Tax: 0.80",
                     "Refunded Type: Cash", "Total Refunded: 10.80", "", "Please keep any documentation",
                     "along with this receipt."})
            .join("\r\n"));
    // Afternoon on the 24-hour clock.
    r.now = QDateTime(today, QTime(15, 5, 9));
    r.m = refund::moneyof(12.5, 0.07);
    const QStringList lines = refund::receipttext(r).split("\r\n");
    EXPECT_EQ(lines[4], "15:05:09 11/14/2015");
    // 12.5 at 0.07 gives a total of 13.375, which prints as 13.38, the same as the moneyof total.
    EXPECT_EQ(lines[12], "Total Refunded: 13.38");
}

// The receipt shows the tax the line records, to the cent, and its total
// is the line's total: the customer's paper and the day's books agree.
TEST_F(RefundRules, ReceiptTaxAndTotalAreTheLinesOwn)
{
    struct Case {
        double amount, rate;
        const char* tax;
        const char* total;
    } cases[] = {
        {12.5, 0.07, "0.88", "13.38"},  {5, 0.0875, "0.44", "5.44"}, {10, 0.0875, "0.88", "10.88"},
        {0.05, 0.0875, "0.00", "0.05"}, {10, 0.08, "0.80", "10.80"}, {3.33, 0.06, "0.20", "3.53"},
        {7.77, 0.075, "0.58", "8.35"},  {100, 0, "0.00", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        SCOPED_TRACE(c.rate);
        const refund::money m = refund::moneyof(c.amount, c.rate);
        refund::receipt r;
        r.m = m;
        const QStringList shown = refund::receipttext(r).split("\r\n");
        EXPECT_EQ(shown[10], QString("Refunded Tax: ") + c.tax);
        EXPECT_EQ(shown[12], QString("Total Refunded: ") + c.total);
        const sales::salerecord line = sales::parsesalerecord(
            refund::refundline("11/14/2015", "1", "Defect", textrules::format00(c.amount), refund::cashkind(),
                               m, emptytail(), refund::extrataxesof(m, c.rate)));
        // The line stores the same cents as the receipt shows, negated.
        EXPECT_EQ(line.taxtotal(), u'-' + QString(c.tax));
        // The line may store the total with one decimal, as in "-10.8". It is read back as a
        // number, negated and formatted to two places before comparing.
        EXPECT_EQ(textrules::format00(-textrules::toNumber(line.totalwithtax().toString()).value_or(0)),
                  QString(c.total));
    }
}

} // namespace
