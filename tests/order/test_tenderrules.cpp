// The tender's rules: questions, caption, gratuity, closing lines, tip split.
#include "order/tenderrules.h"
#include "platform/textrules.h"
#include "support/rulesfixture.h"

namespace {

using namespace tender;

TEST(TenderRules, CaptionAndFullPaymentCompareNumbers)
{
    const struct { kind k; const char* tendered; const char* due; const char* caption; bool full; } cases[] = {
        {kind::cash, "", "12.00", "Cash+", true},         // nothing typed: exactly the amount due
        {kind::credit, "", "12.00", "Credit+", true},
        {kind::cash, "20.00", "15.50", "Cash", true},     // change given
        {kind::credit, "20.00", "15.50", "Credit+", true}, // a card is never given change
        {kind::cash, "15.5", "15.50", "Cash+", true},
        {kind::cash, "10.00", "15.50", "Cash-", false},
        {kind::credit, "5.00", "12.00", "Credit-", false},
        {kind::cash, "100.00", "9.00", "Cash", true},     // as text "100.00" < "9.00"
        {kind::cash, "9.00", "10.00", "Cash-", false},    // as text "9.00" > "10.00"
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.tendered), d = QString::fromLatin1(c.due);
        EXPECT_EQ(tendercaption(c.k, t, d), QString::fromLatin1(c.caption)) << c.tendered << " " << c.due;
        EXPECT_EQ(isfullpayment(t, d), c.full) << c.tendered << " " << c.due;
    }
}

TEST(TenderRules, TheQuestionBeforeClearingNamesEveryPartPayment)
{
    const struct { const char* parts; const char* opening; } cases[] = {
        {"", ""},
        {"~", ""},
        {"Cash:3.00~", "3.00 Cash was paid on this ticket."},
        {"Cash:3.00~Credit:2.00~", "3.00 Cash and 2.00 Credit were paid on this ticket."},
        {"Credit:1.00~Cash:2.50~Cash:0.50~",
         "1.00 Credit, 2.50 Cash and 0.50 Cash were paid on this ticket."},
    };
    for (const auto& c : cases) {
        const QString q = droppartpaymentsquestion(QString::fromLatin1(c.parts));
        if (!*c.opening) {
            EXPECT_TRUE(q.isEmpty()) << c.parts;
            continue;
        }
        EXPECT_TRUE(q.startsWith(QString::fromLatin1(c.opening))) << q.toStdString();
        EXPECT_TRUE(q.endsWith("Clear the ticket anyway?")) << q.toStdString();
    }
}

TEST(TenderRules, TipPromptWantsAnUnsettledTipLineAtExactlyZero)
{
    const QList<tiprow> open = {{"Pasta", "20.00"}, {"  !Ann", "0.00"}, {"  Ann[tip]", "0.00"}};
    const QList<tiprow> given = {{"Pasta", "20.00"}, {"  !Ann", "0.00"}, {"  Ann[tip]", "4.00"}};
    const QList<tiprow> plain = {{"  Ann[tip]", "0"}};   // textual "0.00" only
    EXPECT_TRUE(asksfortip(true, false, open));
    EXPECT_FALSE(asksfortip(false, false, open));
    EXPECT_FALSE(asksfortip(true, true, open));
    EXPECT_FALSE(asksfortip(true, false, given));
    EXPECT_FALSE(asksfortip(true, false, plain));
}

TEST(TenderRules, OrderTypeQuestion)
{
    const struct { const char* flag; const char* type; bool asks; } cases[] = {
        {"", "", true}, {"0", "", true}, {"0", "Call-in", true}, {"1", "", false},
        {"", "Dine-in", false}, {"", "openorder", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asksordertype(QString::fromLatin1(c.flag), QString::fromLatin1(c.type)), c.asks)
            << c.flag << "/" << c.type;
}

TEST(TenderRules, Gratuity)
{
    const struct { const char* percent; const char* threshold; const char* total; double amount; } cases[] = {
        {"18", "100", "120.00", 21.6},
        {"18", "100", "100.00", 0},      // equal to the threshold: none
        {"18", "100", "99.99", 0},
        {"0", "100", "120.00", 0},
        {"", "100", "120.00", 0},
        {"18", "", "10.00", 1.8},        // empty threshold counts as 0
        {"18", "", "0.00", 0},
        {"15", "50", "33.33", 0},
        {"12.5", "50", "80.00", 10},
        {"18", "", "10.03", 1.81},       // 1.8054 to cents
    };
    for (const auto& c : cases) {
        const auto g = gratuityfor(QString::fromLatin1(c.percent), QString::fromLatin1(c.threshold),
                                   QString::fromLatin1(c.total));
        ASSERT_EQ(g.has_value(), c.amount != 0) << c.percent << " " << c.threshold << " " << c.total;
        if (g) {
            EXPECT_DOUBLE_EQ(g->amount, c.amount);
            EXPECT_EQ(g->text, QString::fromLatin1(c.percent) + "% Gratuity");
        }
    }
}

TEST(TenderRules, ClosingLines)
{
    const QString rule = "---------------------------";
    auto texts = [](const QList<infoline>& lines) {
        QStringList t;
        for (const infoline& l : lines)
            t << l.text;
        return t;
    };
    const QList<infoline> grat = gratuitylines("!default", {21.6, "18% Gratuity"});
    EXPECT_EQ(texts(grat), QStringList({rule, "!default", "18% Gratuity", rule}));
    EXPECT_DOUBLE_EQ(grat[2].amount, 21.6);
    EXPECT_EQ(grat[1].amount, 0);

    EXPECT_EQ(texts(infolines("!default", "Dine-in", "")), QStringList({rule, "!default", "Dine-in"}));
    EXPECT_EQ(texts(infolines("!default", "Dine-in", "1")), QStringList({rule, "!default"}));

    const QString info = escapecustomerinfo("Ring bell, twice\r\nGate #4: back");
    EXPECT_EQ(info, "Ring bell. twice+NL+Gate !*!4| back");
    EXPECT_EQ(texts(customerblock("5551234", "Ann", info, "0")),
              QStringList({rule, "Customer info", "5551234", "Ann", info, "Points: 0", rule}));
}

QList<tiprow> twoEmployees(const char* annTip = "0.00")
{
    return {{"Pasta", "20.00"},        {"  !Ann", "0.00"}, {"  Ann[tip]", annTip},
            {"Steak", "30.00"},        {"  !Bob", "0.00"}, {"  Bob[tip]", "0.00"}};
}

QStringList sharesOf(const tipsplit& s, int rows)
{
    QStringList out;
    for (int r = 0; r < rows; ++r) out << QString();
    for (const tipshare& t : s.shares) out[t.row] = t.amount;
    return out;
}

TEST(TipSplit, SharesFollowEachEmployeesPartOfTheTicket)
{
    const tipsplit s = splittip(twoEmployees(), "53.50", "10.00");
    EXPECT_EQ(sharesOf(s, 6), QStringList({"", "", "4.00", "", "", "6.00"}));
    EXPECT_DOUBLE_EQ(s.totalchange, 10);

    const QList<tiprow> three = {{"A", "5.00"}, {"  !A", "0.00"}, {"  A[tip]", "0.00"},
                                 {"B", "5.00"}, {"  !B", "0.00"}, {"  B[tip]", "0.00"},
                                 {"C", "5.00"}, {"  !C", "0.00"}, {"  C[tip]", "0.00"}};
    // The cent that rounding each share leaves goes to one share: the
    // shares add up to the tip.
    EXPECT_EQ(sharesOf(splittip(three, "15.00", "10.00"), 9),
              QStringList({"", "", "3.34", "", "", "3.33", "", "", "3.33"}));
}

TEST(TipSplit, SharesAddUpToTheTipToTheCent)
{
    // Three servers' blocks; the tip and what each gets.
    struct Case {
        QStringList blocks;
        const char* tip;
        QStringList shares;
    };
    const Case cases[] = {
        {{"10.00", "10.00", "10.00"}, "1.00", {"0.34", "0.33", "0.33"}},
        {{"10.00", "10.00", "10.00"}, "5.00", {"1.67", "1.67", "1.66"}},
        {{"14.60", "14.60", "11.05"}, "4.00", {"1.45", "1.45", "1.10"}},
        {{"3.33", "0.01", "0.02"}, "10.00", {"9.91", "0.03", "0.06"}},
        {{"0.01", "0.01", "0.01"}, "0.01", {"0.01", "0.00", "0.00"}},
        {{"20.00", "20.00", "20.00"}, "0.02", {"0.01", "0.01", "0.00"}},
    };
    for (const Case& c : cases) {
        QList<tiprow> rows;
        for (int i = 0; i < c.blocks.size(); ++i)
            rows << tiprow{"Item", c.blocks[i]} << tiprow{"  !E", "0.00"} << tiprow{"  E[tip]", "0.00"};
        const tipsplit s = splittip(rows, "99.00", QString::fromLatin1(c.tip));
        QStringList got;
        double sum = 0;
        for (const tipshare& t : s.shares) {
            got << t.amount;
            sum += t.amount.toDouble();
        }
        EXPECT_EQ(got, c.shares) << c.tip;
        EXPECT_EQ(textrules::format00(sum), c.tip);
        EXPECT_EQ(textrules::format00(s.totalchange), c.tip);
    }
}

TEST(TipSplit, DiscountsRulesAndRowsAfterTheLastEmployee)
{
    // The discount lowers A's block and the base alike: A, the only
    // employee, gets the whole tip; the rule line is in no block.
    const QList<tiprow> discounted = {{"Pizza", "20.00"},
                                      {"---------------------------", "0"},
                                      {"10% Discount", "-2.00"},
                                      {"  !A", "0.00"},
                                      {"  A[tip]", "0.00"}};
    EXPECT_EQ(sharesOf(splittip(discounted, "19.26", "10.00"), 5).last(), "10.00");

    // An item after the last employee counts to that employee.
    const QList<tiprow> after = {{"Pizza", "20.00"}, {"  !A", "0.00"}, {"  A[tip]", "0.00"},
                                 {"Soup", "10.00"},  {"  !B", "0.00"}, {"  B[tip]", "0.00"},
                                 {"Cake", "10.00"}};
    const tipsplit s = splittip(after, "40.00", "10.00");
    EXPECT_EQ(sharesOf(s, 7), QStringList({"", "", "5.00", "", "", "5.00", ""}));

    // Every cent of the tip goes to the employees, whatever their blocks
    // hold: a line taken back lowers its block, a block worth nothing or
    // less gets nothing, and when no block is worth anything all share
    // alike.
    struct Case {
        QList<QStringList> blocks;   // the lines before each employee
        QList<QStringList> trailing;
        const char* tip;
        QStringList shares;
    };
    const Case cases[] = {
        {{{"10.00", "-2.00"}, {"5.00"}}, {}, "4.00", {"2.46", "1.54"}},
        {{{"10.00"}, {"-3.00"}}, {}, "4.00", {"4.00", "0.00"}},
        {{{"-1.00"}, {"0.00"}}, {}, "1.01", {"0.51", "0.50"}},
        {{{"10.00"}, {"10.00"}}, {{"7.00", "-2.00"}}, "5.00", {"2.00", "3.00"}},
        {{{"3.00"}, {"3.00"}, {"3.00"}}, {}, "1.00", {"0.34", "0.33", "0.33"}},
    };
    for (const Case& c : cases) {
        QList<tiprow> rows;
        for (const QStringList& b : c.blocks) {
            for (const QString& a : b)
                rows << tiprow{a.startsWith(u'-') ? "Returned" : "Item", a};
            rows << tiprow{"  !E", "0.00"} << tiprow{"  E[tip]", "0.00"};
        }
        for (const QStringList& t : c.trailing)
            for (const QString& a : t)
                rows << tiprow{"Item", a};
        const tipsplit split = splittip(rows, "99.00", QString::fromLatin1(c.tip));
        QStringList got;
        for (const tipshare& t : split.shares)
            got << t.amount;
        EXPECT_EQ(got, c.shares) << c.tip;
        EXPECT_EQ(textrules::format00(split.totalchange), c.tip) << c.tip;
    }

    // Without its two blanks the line is no employee line.
    EXPECT_TRUE(splittip({{"Pizza", "20.00"}, {"!A", "0.00"}, {"A[tip]", "0.00"}}, "20.00", "5.00")
                    .shares.isEmpty());
}

TEST(TipSplit, EdgeCases)
{
    // The guard total reads "0.00": shares 0.00. Nothing adds up under
    // another guard: the one employee gets the tip all the same.
    for (const auto& [guard, share] : {std::pair{"0.00", "0.00"}, std::pair{"0", "5.00"}}) {
        const QList<tiprow> free = {{"Water", "0.00"}, {"  !A", "0.00"}, {"  A[tip]", "0.00"}};
        const tipsplit s = splittip(free, QString::fromLatin1(guard), "5.00");
        EXPECT_EQ(sharesOf(s, 3).last(), share) << guard;
        EXPECT_DOUBLE_EQ(s.totalchange, QString::fromLatin1(share).toDouble());
    }
    // Guarded by "0.00" although the rows add up: still 0.00.
    EXPECT_EQ(sharesOf(splittip(twoEmployees(), "0.00", "10.00"), 6)[2], "0.00");

    // An employee line in the last row has no tip line: skipped.
    const tipsplit last = splittip({{"Pizza", "20.00"}, {"  !A", "0.00"}}, "20.00", "5.00");
    EXPECT_TRUE(last.shares.isEmpty());
    EXPECT_EQ(last.totalchange, 0);

    // A tip line that already holds a share keeps it: the new tip comes on
    // top and the totals grow by the new tip only (the old amount is in no
    // block). Asked again, a blank answer takes nothing back.
    const tipsplit again = splittip(twoEmployees("3.00"), "56.50", "10.00");
    EXPECT_EQ(sharesOf(again, 6), QStringList({"", "", "7.00", "", "", "6.00"}));
    EXPECT_NEAR(again.totalchange, 10.00, 1e-9);
    const tipsplit kept = splittip(twoEmployees("3.00"), "56.50", "");
    EXPECT_EQ(sharesOf(kept, 6), QStringList({"", "", "3.00", "", "", "0.00"}));
    EXPECT_EQ(kept.totalchange, 0);

    // A blank tip settles 0.00 everywhere.
    const tipsplit blank = splittip(twoEmployees(), "53.50", "");
    EXPECT_EQ(sharesOf(blank, 6), QStringList({"", "", "0.00", "", "", "0.00"}));
    EXPECT_EQ(blank.totalchange, 0);
}

TEST(TipSplit, DisplayHasTwoImpliedDecimals)
{
    const struct { const char* digits; const char* shown; } cases[] = {
        {"", ""}, {"0", ""}, {"1", "0.01"}, {"12", "0.12"}, {"125", "1.25"}, {"1250", "12.50"},
        {"5", "0.05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tipdisplay(QString::fromLatin1(c.digits)), QString::fromLatin1(c.shown)) << c.digits;
}

} // namespace
