// The money of a line added from the entry boxes.
#include "order/entryrules.h"
#include "support/rulesfixture.h"

namespace {

using namespace entryrules;

TEST(EntryRules, LineMoneyFromTheEntryBoxes)
{
    struct Case {
        const char* what;
        LineEntry entry;   // price, quantity, discount, rate, tax so far, due, discounts
        const char* quantity;
        const char* amount;
        const char* discount;
        double taxTotal;
        std::optional<QString> total;
        std::optional<QString> discountTotal;
    };
    // clang-format off
    const Case cases[] = {
        {"one at the rate in force: the amount stays as written",
         {"5.00", "1", "0", 0.07, 0, "0.00", "0"},       "1", "5.00", "0.00", 0.35, "5.35", std::nullopt},
        {"three of a kind: the amount is a plain number",
         {"4.50", "3", "0", 0, 0, "2.00", "0"},          "3", "13.5", "0.00", 0, "15.5", std::nullopt},
        {"an empty quantity is one",
         {"2.00", "", "0", 0, 0, "0.00", "0"},           "1", "2.00", "0.00", 0, "2", std::nullopt},
        {"a quantity of 0 is one",
         {"2.00", "0", "0", 0, 0, "0.00", "0"},          "1", "2.00", "0.00", 0, "2", std::nullopt},
        {"a quantity that is no number is one",
         {"2.00", "2x", "0", 0, 0, "0.00", "0"},         "1", "2.00", "0.00", 0, "2", std::nullopt},
        {"ten percent off two, added to the discounts and the running totals",
         {"5.00", "2", "10", 0.07, 1.00, "10.70", "1.50"}, "2", "9.00", "1.00", 1.63, "20.33", "2.50"},
        {"a discount that is no number takes nothing but writes the amount in 0.00 form",
         {"7.5", "1", "x", 0, 0, "0.00", "0"},           "1", "7.50", "0.00", 0, "7.5", std::nullopt},
        {"a discount never takes more than the price",
         {"8.00", "1", "250", 0.07, 0, "0.00", "0"},     "1", "0.00", "8.00", 0, "0", "8.00"},
        {"tax and total are rounded to cents at every line",
         {"9.99", "1", "0", 0.0825, 0.10, "1.00", "0"},  "1", "9.99", "0.00", 0.92, "11.81", std::nullopt},
        {"a coupon takes off what is due",
         {"-1.45", "1", "0", 0, 0.70, "10.70", "0"},     "1", "-1.45", "0.00", 0.70, "9.25", std::nullopt},
        {"a due label that is no number is left alone",
         {"3.00", "1", "0", 0.07, 0, "Change", "0"},     "1", "3.00", "0.00", 0.21, std::nullopt, std::nullopt},
        // The price box empties itself on "0": two at 0.00 come to no amount.
        {"two at nothing leave the amount empty",
         {"0.00", "2", "0", 0.07, 0, "0.00", "0"},       "2", "", "0.00", 0, "0", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        const LineMoney m = lineMoney(c.entry);
        EXPECT_EQ(m.quantity, QString::fromLatin1(c.quantity)) << c.what;
        EXPECT_EQ(m.amount, QString::fromLatin1(c.amount)) << c.what;
        EXPECT_EQ(m.discount, QString::fromLatin1(c.discount)) << c.what;
        EXPECT_DOUBLE_EQ(m.taxTotal, c.taxTotal) << c.what;
        EXPECT_EQ(m.total, c.total) << c.what;
        EXPECT_EQ(m.discountTotal, c.discountTotal) << c.what;
    }
    // The line keeps its rate as a plain number.
    EXPECT_EQ(lineMoney({"1.00", "1", "0", 0.07, 0, "0.00", "0"}).taxrate, "0.07");
    EXPECT_EQ(lineMoney({"1.00", "1", "0", 0, 0, "0.00", "0"}).taxrate, "0");
}

}   // namespace
