// The money of a line added from the entry boxes.
#include "order/entryrules.h"
#include "platform/textrules.h"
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
        {"three of a kind: the amount is written to the cent",
         {"4.50", "3", "0", 0, 0, "2.00", "0"},          "3", "13.50", "0.00", 0, "15.5", std::nullopt},
        {"a fractional quantity: the amount is written to the cent",
         {"25.00", "12.5", "0", 0, 0, "0.00", "0"},      "12.5", "312.50", "0.00", 0, "312.5", std::nullopt},
        {"taken back: the amount is written to the cent",
         {"1.15", "-2", "0", 0.13, 0, "0.00", "0"},      "-2", "-2.30", "0.00", -0.3, "-2.6", std::nullopt},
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

// A kept line rung back is the line it was: the same amount and discount,
// and a quantity key on it then gives what a fresh ring gives.
TEST(EntryRules, RingBackGivesTheLineAsItWasRung)
{
    struct Case {
        const char* price;
        const char* quantity;
        const char* percent;
        // Whether the line's money names its price and percent: a line of
        // a few cents or a rounded fraction is given back to the cent, but
        // another price or percent may give the same line.
        bool named;
    };
    const Case cases[] = {
        {"1.15", "-2", "0", true},    {"1.15", "-3", "15", true},  {"12.95", "1", "15", true},
        {"12.95", "3", "15", true},   {"12.95", "-1", "10", true}, {"25.00", "12.5", "0", true},
        {"9.99", "7", "100", true},   {"0.01", "-1", "0", true},   {"19.99", "2.5", "33", true},
        {"12.95", "2", "12.5", true}, {"3.33", "0.5", "0", false}, {"3.33", "0.5", "13", false},
        {"0.05", "1", "15", false},   {"0.07", "3", "50", false},  {"2.49", "-0.25", "12", false},
    };
    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 x %2 at %3%").arg(c.price, c.quantity, c.percent);
        const LineMoney held = lineMoney({c.price, c.quantity, c.percent, 0, 0, {}, {}});
        const LineRing ring = ringback(held.amount, held.quantity, held.discount);
        const LineMoney back = lineMoney({ring.price, held.quantity, ring.discount, 0, 0, {}, {}});
        EXPECT_EQ(back.amount, held.amount) << qPrintable(what);
        EXPECT_EQ(back.discount, held.discount) << qPrintable(what);
        for (const int step : {-1, 1}) {
            const std::optional<QString> next = steppedquantity(held.quantity, step);
            if (!next || !c.named)
                continue;
            const LineMoney fresh = lineMoney({c.price, *next, c.percent, 0, 0, {}, {}});
            const LineMoney stepped = lineMoney({ring.price, *next, ring.discount, 0, 0, {}, {}});
            EXPECT_EQ(stepped.amount, fresh.amount) << qPrintable(what) << " to " << qPrintable(*next);
            EXPECT_EQ(stepped.discount, fresh.discount) << qPrintable(what) << " to " << qPrintable(*next);
        }
    }
}

// A held menu item is given back at the item's own price, read as the
// menu rings it (cents digits or a decimal): a quantity key then gives what
// a fresh ring gives, where a price read as whole units never applied.
TEST(EntryRules, RingBackTakesTheItemsPriceAsTheMenuRingsIt)
{
    const struct {
        const char* stored;   // the price as the settings keep it
        const char* rung;     // what the price box rings for it
    } prices[] = {{"799", "7.99"}, {"7.99", "7.99"}, {"6.5", "6.5"}, {"1295", "12.95"}, {"333", "3.33"}};
    for (const auto& p : prices) {
        EXPECT_EQ(priceboxamount(QString::fromLatin1(p.stored)), p.rung) << p.stored;
        for (const char* quantity : {"0.5", "-0.5", "-1", "2.5", "-3"}) {
            for (const char* percent : {"0", "20", "33"}) {
                const QString what = QStringLiteral("%1 x %2 at %3%").arg(p.stored, quantity, percent);
                const LineMoney held = lineMoney({p.rung, quantity, percent, 0, 0, {}, {}});
                const LineRing ring =
                    ringback(held.amount, held.quantity, held.discount, QString::fromLatin1(p.stored));
                EXPECT_EQ(ring.price, p.rung) << qPrintable(what);
                for (const int step : {-1, 1}) {
                    const std::optional<QString> next = steppedquantity(held.quantity, step);
                    if (!next)
                        continue;
                    const LineMoney fresh = lineMoney({p.rung, *next, percent, 0, 0, {}, {}});
                    const LineMoney stepped = lineMoney({ring.price, *next, ring.discount, 0, 0, {}, {}});
                    EXPECT_EQ(stepped.amount, fresh.amount)
                        << qPrintable(what) << " to " << qPrintable(*next);
                    EXPECT_EQ(stepped.discount, fresh.discount)
                        << qPrintable(what) << " to " << qPrintable(*next);
                }
            }
        }
    }
    // A price that does not give the line back (the menu changed since) is
    // passed over: the line comes back as it was.
    const LineRing changed = ringback("3.20", "0.5", "0.80", QStringLiteral("500"));
    EXPECT_EQ(lineMoney({changed.price, "0.5", changed.discount, 0, 0, {}, {}}).amount, "3.20");
}

// The quantity keys ring items again, and nothing else.
TEST(EntryRules, QuantityKeysApplyToItemsOnly)
{
    const struct {
        const char *text, *amount, *quantity, *slot;
        bool item;
    } cases[] = {
        {"Chai", "8.69", "1", "31", true},                         // from the menu
        {"Chai", "-8.69", "-1", "31", true},                       // taken back
        {"Candy bar", "1.25", "2", "612", true},                   // scanned extra item
        {"Misc 1", "7.00", "1", "", true},                         // typed in the price box
        {"Misc 2", "-3.50", "-1", "", true},                       // typed, taken back
        {"Gift wrap", "2.00", "0.5", "", true},                    // typed with a name
        {"Coupon", "-5.00", "1", "", false},                       // the discount window's amount
        {"10% Discount", "-1.29", "1", "", false},                 // its percentage
        {"---------------------------", "0.00", "1", "", false},   // its rule
        {"  !Ana", "0.00", "1", "", false},                        // a server's line
        {"  Ana[tip]", "3.49", "1", "", false},                    // the server's tip
        {"  Ana[tip]", "0.00", "1", "", false},
        {"Tips", "2.00", "1", "", false},              // the "Tips" button's line
        {"Customer Point", "-1.50", "1", "", false},   // points spent
        {"!default", "0", "", "", false},              // the cashier's row
        {"Online-pay", "0", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quantitykeyapplies(QString::fromLatin1(c.text), QString::fromLatin1(c.amount),
                                     QString::fromLatin1(c.quantity), QString::fromLatin1(c.slot)),
                  c.item)
            << c.text << " " << c.amount;
}

// Deleting a line takes off what adding it put on, so any order of adds and
// deletes leaves the totals of the lines that stay.
TEST(EntryRules, RemovingALineTakesBackWhatAddingItPutOn)
{
    struct Line {
        const char *price, *quantity, *discount;
        double rate;
    };
    const Line lines[] = {
        {"14.50", "1", "0", 0.07},   // tax 1.015
        {"2.50", "1", "0", 0.07},    // tax 0.175
        {"9.99", "1", "0", 0.0825},  // tax 0.824175
        {"19.99", "2", "15", 0.07},  // 33.98 after 6.00 off
        {"-1.45", "1", "0", 0.07},   // a coupon at the rate: tax -0.1015
        {"6.00", "1", "0", 0.0825},  // tax 0.495
    };
    // Each line alone: its share is its rounded tax and amount with tax.
    const char* shares[][2] = {{"1.02", "15.52"}, {"0.18", "2.68"}, {"0.82", "10.81"},
                               {"2.38", "36.36"}, {"-0.10", "-1.55"}, {"0.50", "6.50"}};
    double tax = 0;
    QString total = "0.00", discounts = "0";
    QList<LineMoney> rung;
    for (int i = 0; i < int(std::size(lines)); ++i) {
        const Line& l = lines[i];
        const LineMoney m = lineMoney({l.price, l.quantity, l.discount, l.rate, tax, total, discounts});
        const LineShare share = lineShare(m.amount, m.taxrate);
        EXPECT_EQ(textrules::format00(share.tax), shares[i][0]) << l.price;
        EXPECT_EQ(textrules::format00(share.due), shares[i][1]) << l.price;
        tax = m.taxTotal;
        total = *m.total;
        if (m.discountTotal)
            discounts = *m.discountTotal;
        rung.append(m);
    }
    EXPECT_EQ(textrules::format00(tax), "4.80");
    EXPECT_EQ(textrules::format00(total.toDouble()), "70.32");
    EXPECT_EQ(discounts, "6.00");

    // Taken off in another order, every step leaves the shares of the rest.
    double lefttax = 4.80, leftdue = 70.32;
    for (int i : {4, 0, 2, 5, 3, 1}) {
        const LineMoney& m = rung[i];
        const LineRemoval r = lineRemoved(m.amount, m.taxrate, m.discount, tax, total, discounts);
        lefttax -= textrules::leadingNumber(shares[i][0]);
        leftdue -= textrules::leadingNumber(shares[i][1]);
        EXPECT_EQ(textrules::format00(r.taxTotal), textrules::format00(lefttax)) << i;
        EXPECT_DOUBLE_EQ(r.taxTotal, textrules::roundCents(lefttax)) << "kept to the cent";
        ASSERT_TRUE(r.total);
        EXPECT_EQ(textrules::format00(r.total->toDouble()), textrules::format00(leftdue)) << i;
        tax = r.taxTotal;
        total = *r.total;
        discounts = r.discountTotal;
    }
    EXPECT_EQ(textrules::format00(total.toDouble()), "0.00");
    EXPECT_DOUBLE_EQ(tax, 0);
    EXPECT_EQ(textrules::format00(discounts.toDouble()), "0.00");

    // A due label that is no number is left alone.
    EXPECT_FALSE(lineRemoved("1.00", "0.07", "0.00", 0.07, "Change", "0").total);
}

TEST(EntryRules, PriceAndAmountForms)
{
    struct Case {
        const char* text;
        bool menuprice;             // the settings may hold it
        const char* rings;          // what the menu puts in the price box
        bool held;                  // a typed price or amount the register keeps
    };
    const Case cases[] = {
        {"", true, "", false},
        {"0", true, "0", true},
        {"725", true, "725", true},
        {"4.50", true, "4.50", true},
        {"6.5", true, "6.5", true},
        {"6.", true, "6.00", true},
        {".5", true, ".5", true},
        {"999999999999999", true, "999999999999999", true},   // 15 digits
        {"9999999999999.99", true, "9999999999999.99", true},
        {"1234567890123456", false, nullptr, false},
        {"12345678901234567890", false, nullptr, false},
        {"-5", false, nullptr, true},   // a coupon's amount is typed with its sign
        {"+5", false, nullptr, true},
        {"1e5", false, nullptr, false},
        {"3.999", false, nullptr, true},
        {"abc", false, nullptr, false},
        {" 450", false, nullptr, true},
        {"4,50", false, nullptr, false},
        {"&H10", false, nullptr, false},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(menupricevalid(t), c.menuprice) << c.text;
        EXPECT_EQ(menupricetext(t), c.rings ? std::optional<QString>(QString::fromLatin1(c.rings))
                                            : std::nullopt)
            << c.text;
        EXPECT_EQ(heldexactly(t), c.held) << c.text;
    }
    // Only a number that is not held is too long; other texts are no numbers.
    EXPECT_TRUE(toolong("12345678901234.56"));
    EXPECT_TRUE(toolong("1e5"));
    EXPECT_FALSE(toolong("1234567890123.45"));
    EXPECT_FALSE(toolong("abc"));
    EXPECT_FALSE(toolong(""));
}

// A rate is a plain decimal from 0 up to, not including, 1; every other
// text, even one a number reader would take, is no rate.
TEST(EntryRules, TaxRateForms)
{
    for (const char* rate : {"", "0", "0.07", "0.0825", "0.13", "0.", ".5", "0.999999999", "00.07", "000"})
        EXPECT_TRUE(taxratevalid(QString::fromLatin1(rate))) << rate;
    for (const char* text : {"-0.5", "-0", "+0.07", "0,06", "abc", "1e-1", "1e-2", " 0.07", "0.07 ", ".",
                             "0.07%", "&H10", "0.1.2", "0.0000000001", "1234567890123456",
                             // a whole share of the price or more
                             "1", "1.0", "1.", "007", "07", "7", "12", "1.5", "100", "01.00"})
        EXPECT_FALSE(taxratevalid(QString::fromLatin1(text))) << text;
    EXPECT_EQ(notarate(QStringLiteral("0,06")),
              QStringLiteral("\"0,06\" is not a tax rate. Type the rate as a decimal from 0 to "
                             "below 1 (0.07 for 7 %)."));
}

}   // namespace
