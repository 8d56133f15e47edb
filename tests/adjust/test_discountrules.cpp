// The percentage discount's base and line price.
#include "support/rulesfixture.h"

#include "adjust/discountrules.h"

#include <cmath>

namespace {

TEST(DiscountRules, BaseIsTheSumOfEveryLineThatReadsAsAnAmount)
{
    struct Case {
        QStringList amounts;
        double base;
    } cases[] = {
        {{}, 0},
        {{"10.00", "5.00"}, 15},
        // Rule and employee lines count as 0, an earlier discount lowers it.
        {{"10.00", "5.00", "0.00", "-1.50"}, 13.5},
        // A row that is not an amount is left out.
        {{"10.00", "abc", "", "5x"}, 10},
        {{"10.00", "-15.00"}, -5},
        // Cents that binary sums would miss by a hair.
        {{"0.10", "0.20", "-0.30"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amounts.join(u' ').toStdString());
        EXPECT_DOUBLE_EQ(discount::percentbase(c.amounts), c.base);
        EXPECT_FALSE(std::signbit(discount::percentbase(c.amounts)) && c.base == 0);
    }
}

TEST(DiscountRules, PriceIsMinusTheDiscountToCentsAndNoneBelowZero)
{
    struct Case {
        double base, factor;
        std::optional<QString> price;
    } cases[] = {
        {15, 0.1, "-1.50"},
        {13.5, 0.1, "-1.35"},
        {10, 0.05, "-0.50"},
        {0.1, 0.05, "-0.01"},     // 0.005: halves away from zero
        {0, 0.05, "-0.00"},       // a base of 0 keeps its line
        {-5, 0.1, std::nullopt},  // a base below 0 gives none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(discount::percentprice(c.base, c.factor), c.price);
    }
}

TEST(DiscountRules, AnAmountIsPlainAboveNothingAndNeverMoreThanIsDue)
{
    struct Case {
        const char* typed;
        std::optional<double> amount;
    } cases[] = {
        {"5", 5},      {"4.50", 4.5}, {"0.01", 0.01}, {".5", 0.5},  {"5.", 5},
        {"1e3", {}},   {"-2", {}},    {"+2", {}},     {"abc", {}},  {"", {}},
        {"0", {}},     {"0.00", {}},  {"2.505", {}},  {" 5", {}},   {"5,00", {}},
        {"999999999999.99", 999999999999.99},         {"1234567890123456", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(discount::typedamount(QString::fromLatin1(c.typed)), c.amount) << c.typed;

    EXPECT_TRUE(discount::fitsticket(8.28, 8.28));
    EXPECT_TRUE(discount::fitsticket(0.1 + 0.2, 0.3)) << "to the cent, not to the last bit";
    EXPECT_FALSE(discount::fitsticket(8.29, 8.28));
    EXPECT_FALSE(discount::fitsticket(0.01, 0));
    EXPECT_FALSE(discount::fitsticket(1, -4.2));
}

TEST(DiscountRules, FourteenButtonsNamedAfterTheirPercentage)
{
    for (const discount::percentbutton& b : discount::percentbuttons) {
        const QString caption = QString::fromLatin1(b.caption);
        EXPECT_EQ(QString::fromLatin1(b.linename), caption + QStringLiteral(" Discount"));
        EXPECT_DOUBLE_EQ(caption.chopped(1).toDouble() / 100, b.factor);
    }
}

} // namespace
