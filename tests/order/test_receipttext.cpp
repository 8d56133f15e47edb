// The receipt text: line width, padded lines, body and header.
#include "support/rulesfixture.h"

#include "order/receipttext.h"

using namespace receipttext;

namespace {

// Each test calls the receipttext functions on plain values and compares the strings they return.
class ReceiptTextTest : public RulesTest {
protected:
    // A one-row cash sale: 4.50 taxed at 0.08 gives 0.36 tax and 4.86 due, so 5.00 tendered leaves
    // 0.14 change.
    static receiptsale soupSale()
    {
        receiptsale s;
        s.rows = {{"Soup", "4.50", "1"}};
        s.paymentkind = QStringLiteral("Cash");
        s.tendered = 5.00;
        s.discounts = QStringLiteral("0");
        s.taxtotal = 4.5 * 0.08;
        s.totalwithtax = QStringLiteral("4.86");
        s.change = QStringLiteral("0.14");
        s.messages = {"Thanks", "", "", "", "", "", "", ""};
        return s;
    }
    // Splits the appended text on CRLF, which shows where appendbodylines puts its breaks.
    static QStringList bodyOf(const QStringList& lines)
    {
        QString body;
        appendbodylines(body, lines);
        return body.split(QStringLiteral("\r\n"));
    }
};

} // namespace

TEST_F(ReceiptTextTest, LineWidthByPageWidth)
{
    struct Case {
        int twips;
        bool hasprinter;
        int width;
    };
    // With a printer, up to 3291 twips gives 27 columns, 3292 to 12000 gives 30, and anything
    // wider gives 65; without a printer the width is 30 at any page width.
    const Case cases[] = {
        {1000, true, 27}, {3291, true, 27}, {3292, true, 30},  {4000, true, 30},
        {11999, true, 30}, {12000, true, 30}, {12001, true, 65}, {20000, false, 30},
        {1000, false, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linewidth(c.twips, c.hasprinter), c.width) << c.twips << " " << c.hasprinter;

}

TEST_F(ReceiptTextTest, PaddedLines)
{
    // 4 + 22 blanks + 4 = 30 columns.
    EXPECT_EQ(paddedline("Soup", "4.50", 30), "Soup                      4.50");
    EXPECT_EQ(paddedline("Soup", "4.50", 27).size(), 27);
    EXPECT_EQ(paddedline("", "4.50", 30).size(), 30);
    // Too long for the width: one blank keeps the two apart.
    EXPECT_EQ(paddedline("A very long item name here", "1234.50", 27), "A very long item name here 1234.50");

    // On the receipt, the label alone, then the value padded to its
    // column, so the amount reaches the paper whole.
    const struct { const char* label; const char* value; int width; QStringList lines; } toolong[] = {
        {"A very long item name here", "1234.50", 27,
         {"A very long item name here", QString(20, u' ') + "1234.50"}},
        {"12345678901234567890123456", "1234", 30, {"12345678901234567890123456", QString(26, u' ') + "1234"}},
        {"Burger Deluxe With Extra Long Name And Cheese", "12.95", 30,
         {"Burger Deluxe With Extra Long Name And Cheese", QString(25, u' ') + "12.95"}},
        {"1234567890123456789012345", "1234", 30, {"1234567890123456789012345 1234"}},
        {"Soup", "4.50", 30, {"Soup                      4.50"}},
    };
    // The row stays on one line while label, one blank and value fit (25 + 1 + 4 = 30); at 26 + 1
    // + 4 = 31 the label stands alone and the value is right-aligned on a second line.
    for (const auto& c : toolong)
        EXPECT_EQ(receiptline(c.label, c.value, c.width).split("\r\n"), c.lines) << c.label;
}

TEST_F(ReceiptTextTest, SoupSaleBody)
{
    // The leading empty entry is added by appendbodylines; salebodylines itself starts at the
    // first row, as DiscountExtraTaxesAndCustomer shows.
    EXPECT_EQ(bodyOf(salebodylines(soupSale(), 30)),
              QStringList({"", "Soup                      4.50", "", "Cash                      5.00",
                           "Tot Tax:                  0.36", "Total:                    4.86",
                           "Change:                   0.14", "", "Thanks"}));
}

TEST_F(ReceiptTextTest, RowsWithQuantitiesAndInfoRows)
{
    struct Case {
        receiptrow row;
        bool hideusers;
        QStringList lines;
    };
    // A quantity above 1 adds an indented unit-price line: 10.00 / 3 shows 3.33, 3.00 / 2 shows
    // 1.5, and 6.00 / 2 shows 3. With hideusers, zero-priced rows starting with '!' after any
    // blanks vanish, while priced '!' rows and other zero-priced rows stay.
    const Case cases[] = {
        {{"Tea", "3.00", "2"}, false, {"Tea", "    1.5 [X] 2             3.00"}},
        {{"Pie", "10.00", "3"}, false, {"Pie", "    3.33 [X] 3           10.00"}},
        {{"Pie", "10.00", "4"}, false, {"Pie", "    2.5 [X] 4            10.00"}},
        {{"Pie", "6.00", "2"}, false, {"Pie", "    3 [X] 2               6.00"}},
        {{"Pie", "6.00", "0"}, false, {"Pie                       6.00"}},
        {{"10% Discount", "-1.00", "1"}, false, {"10% Discount             -1.00"}},
        {{"!default", "0.00", ""}, false, {"!default"}},
        {{"!default", "0", ""}, true, {}},
        {{"  !Bob", "0.00", ""}, true, {}},
        {{"Carry-out", "0.00", ""}, true, {"Carry-out"}},
        {{"!Special", "2.00", "1"}, true, {"!Special                  2.00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowlines(c.row, c.hideusers, 30), c.lines) << c.row.text.toStdString();
}

TEST_F(ReceiptTextTest, DiscountExtraTaxesAndCustomer)
{
    receiptsale s = soupSale();
    // Slot 1 stays empty and prints nothing; slot 0 rounds 0.225 to 0.23, and nameless slot 2
    // prints its amount alone.
    s.extrataxes[0] = {"City", "0.05", 0.225};
    s.extrataxes[2] = {"", "0.01", 0.045};
    s.customerattached = true;
    s.customerpoints = QStringLiteral("22.34");
    s.cashvalueperpoint = QStringLiteral("0.05");
    s.messages = {"Thanks", "", "Come again", "", "", "", "", "Bye"};

    // Zero, empty and 0.00 all leave the Discount line out.
    for (const QString& none : {QString("0"), QString(), QString("0.00")}) {
        s.discounts = none;
        EXPECT_FALSE(salebodylines(s, 30).join('|').contains("Discount:")) << none.toStdString();
    }
    s.discounts = QStringLiteral("-1.5");
    // The discount prints as given (-1.5). A 27-dash rule opens the customer block, and the value
    // is 22.34 x 0.05 = 1.117, shown as 1.12. Empty message slots print nothing.
    EXPECT_EQ(salebodylines(s, 30),
              QStringList({"Soup                      4.50", "", "Cash                      5.00", "",
                           "Discount:                 -1.5", "City                      0.23",
                           "                          0.05", "Tot Tax:                  0.36",
                           "Total:                    4.86", "Change:                   0.14",
                           "---------------------------", "New Points:              22.34",
                           "Value:                    1.12", "", "Thanks", "Come again", "Bye"}));
}

TEST_F(ReceiptTextTest, PartPaymentLineAndHeader)
{
    // The number 5 comes out with two decimals.
    EXPECT_EQ(partpaymentline("Cash", 5, 30), "Cash                      5.00");
    const QDateTime t(QDate(2015, 11, 14), QTime(14, 35, 7));
    // 14:35 prints as 02:35 PM in month/day/year/time form; the receipt number is printed as
    // passed, and two empty lines close the header.
    EXPECT_EQ(headerlines("Cafe", "1 Main St", "Town", "555-0100", t, "11142015143507"),
              QStringList({"Cafe", "1 Main St", "Town", "555-0100", "11/14/2015/02:35 PM",
                           "Receipt # 11142015143507", "", ""}));
}
