// The sales history: the period lists of the closed days, the figures of a
// closed day, a month and a year, and their five report texts.
#include "reports/aggregate.h"
#include "support/rulesfixture.h"

using reports::Aggregate;

namespace {

// A sale line as the checks write it: F the ticket elements, t the total,
// x the tax; every other field as a plain sale has it.
QString saleLine(const QString& F, const QString& t, const QString& x, const QString& d = "11/16/2015")
{
    return d + ",11162015120000," + F + "," + t + "," + x + ",0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n";
}

} // namespace

// ---------------------------------------------------------------- engine

TEST(HistoryEngine, SumsAsWrittenBesideTheCentsOfEachRecord)
{
    struct Case {
        const char* name;
        QString day;
        QString total, tax, refunds;   // as written, summed exactly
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
        {"fields that are not numbers add nothing",
         saleLine(tea, "abc", "") + saleLine(tea, "2.50", "x1") + saleLine(tea, "", "0.10"),
         "2.5", "0.1", "0", 250, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Aggregate a = Aggregate::of(c.day);
        EXPECT_EQ(a.totalwritten.text(), c.total);
        EXPECT_EQ(a.taxwritten.text(), c.tax);
        EXPECT_EQ(a.refundwritten.text(), c.refunds);
        EXPECT_EQ(a.totalcents, c.totalcents);
        EXPECT_EQ(a.taxcents, c.taxcents);
        EXPECT_EQ(a.refundcents, c.refundcents);
    }
}
