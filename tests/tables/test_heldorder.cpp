// The held-order file, the slots' buttons and the printouts of a held order.
#include "core/moduletables.h"
#include "kitchen/kitchenboxes.h"
#include "order/entryrules.h"
#include "order/salerecord.h"
#include "platform/textrules.h"
#include "support/rulesfixture.h"
#include "tables/heldorder.h"

namespace {

using heldorder::HeldOrder;
using heldorder::PrintLine;
using sales::TicketLine;

class HeldOrderRules : public RulesTest {};

QStringList texts(const HeldOrder& o)
{
    QStringList out;
    for (const TicketLine& l : o.lines)
        out << l.text;
    return out;
}

TEST_F(HeldOrderRules, SlotCaptionsAndPlaces)
{
    const struct {
        int slot;
        const char* caption;
        int frame, left, top, height;
    } cases[] = {
        {0, "Table 1", 0, 120, 240, 735},     {1, "Table 1", 0, 120, 240, 1455},
        {2, "Table 2", 0, 120, 1680, 735},    {11, "Table 11", 0, 2040, 240, 735},
        {32, "Table 32", 0, 3960, 7440, 735}, {33, "1", 1, 120, 240, 735},
        {36, " 4", 1, 120, 2400, 735},        {37, "5", 1, 120, 3120, 735},
        {65, "33", 1, 3960, 7440, 735},       {66, "33", 2, 3960, 7440, 735},
        {95, " 4", 2, 120, 2400, 735},        {98, "1", 2, 120, 240, 735},
        {99, "Table 34", 3, 120, 960, 735},   {100, "Table 33", 3, 120, 240, 735},
        {101, "Table 35", 3, 120, 1680, 735}, {131, "Table 65", 3, 3960, 7440, 735},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heldorder::slotCaption(c.slot), QString::fromLatin1(c.caption)) << c.slot;
        const heldorder::SlotPlace p = heldorder::slotPlace(c.slot);
        EXPECT_EQ(p.frame, c.frame) << c.slot;
        EXPECT_EQ(p.left, c.left) << c.slot;
        EXPECT_EQ(p.top, c.top) << c.slot;
        EXPECT_EQ(p.height, c.height) << c.slot;
        EXPECT_EQ(p.width, 1935) << c.slot;
    }
}

TEST_F(HeldOrderRules, RestoreReadsTheTicketRowsAndEveryAddOn)
{
    const QString firstHold = QStringLiteral(
        "1/5/2016,01052016093000,Burger:7.50:3:20:0.08:0.00:5:7.5:#---------------------------:0:::"
        "0.00:0.00::8.10:#!default:0:::0.00:0.00::8.1:#openorder:0:::0.00:0.00::8.1:#Cash:8.10,"
        "8.10,0.6,0.00,5,,,,,,,,,,,0,0,4,0,,,,,,,,,,,\r\n");
    const QString addOn = QStringLiteral(
        "0/0/0000,01052016094500,Coke:1.50:1:12:0.08:0.50:31:#Cash:0,0,0,0.00,5,,,,,,,,,,,0,0,4,0,,,,,,"
        "\r\n");
    // The numbers: field 1 of the newest record (the order number, which
    // the sale paying the table keeps) and field 6 of the first record
    // that has one (the ticket number, which every add carries).
    const struct {
        QString text;
        QStringList lines;
        const char *total, *tax, *discount, *number, *ticket;
    } cases[] = {
        {firstHold + addOn, {"Burger", "Coke"}, "9.72", "0.72", "0.5", "01052016094500", "5"},
        {firstHold, {"Burger"}, "8.10", "0.60", "0", "01052016093000", "5"},
        // An add to a file emptied by an older day close: "Cash:0" is no line.
        {"\r\n0/0/0000,6,Tea:2.00:2::0:0.00:21:#Cash:0,0,0,0.00", {"Tea"}, "2.00", "0.00", "0", "6", ""},
        // A discount's own rule row stays with the rows; the tender's ends them.
        {"1/5/2016,4,Soup:10.00:1::0.08#---------------------------:0.00#10% Discount:-1.00:1::0"
         "#---------------------------:0#!default:0#Cash:9.80,9.80,0.8",
         {"Soup", "---------------------------", "10% Discount"}, "9.80", "0.80", "0", "4", ""},
        {"\r\n", {}, "0.00", "0.00", "0.00", "", ""},
        {"", {}, "0.00", "0.00", "0.00", "", ""},
        // No rule row: every element; a short record keeps the design totals.
        {"1/5/2016,4,Tea:1.50:1::0:0.00:3:#Cash:1.50", {"Tea"}, "0.00", "0.00", "0", "4", ""},
        {"1/5/2016,4,Tea:1.50:1::0:0.25:3:#Cash:1.50,1.50", {"Tea"}, "1.50", "0.00", "0.25", "4", ""},
        {"junk", {}, "0.00", "0.00", "0.00", "", ""},
        {"d,1,Soup!*!1|b:2.00:1#Cash:2,2,0", {"Soup#1:b"}, "2.00", "0.00", "0", "1", ""},
        // Add-on lines are charged as the ticket rings them: each line's tax
        // and its amount with tax to cents (0.04 and 0.54 for 0.50 at 0.07).
        {firstHold + "0/0/0000,1,Soda:0.50:1::0.07:0.00:30:#Soda:0.50:1::0.07:0.00:30:#"
                     "Soda:0.50:1::0.07:0.00:30:#Cash:0,0,0,0.00\r\n",
         {"Burger", "Soda", "Soda", "Soda"}, "9.72", "0.72", "0", "1", "5"},
        {"\r\n0/0/0000,1,Soda:0.50:1::0.07:0.00:30:#Cash:0,0,0,0.00\r\n"
         "0/0/0000,2,Soda:1.50:3::0.07:0.00:30:#Soda:-0.50:-1::0.07:0.00:30:#Cash:0,0,0,0.00",
         {"Soda", "Soda", "Soda"}, "1.61", "0.11", "0", "2", ""},
        // An add written without the ticket number does not lose the
        // table's; the first hold paid away, the adds left keep theirs.
        {firstHold + "0/0/0000,01052016100000,Tea:2.00:1::0:0.00::#Cash:0,0,0,0.00,\r\n" + addOn,
         {"Burger", "Tea", "Coke"}, "11.72", "0.72", "0.5", "01052016094500", "5"},
        {"\r\n0/0/0000,01052016100000,Tea:2.00:1::0:0.00::#Cash:0,0,0,0.00,\r\n"
         "0/0/0000,01052016100500,Pie:3.00:1::0:0.00::#Cash:0,0,0,0.00,9\r\n",
         {"Tea", "Pie"}, "5.00", "0.00", "0", "01052016100500", "9"},
        // A record with no lines gives no numbers to an empty slot.
        {"0/0/0000,01052016100000,Cash:0,0,0,0.00,9\r\n", {}, "0.00", "0.00", "0.00", "", ""},
    };
    for (const auto& c : cases) {
        const HeldOrder o = heldorder::restore(c.text);
        EXPECT_EQ(texts(o), c.lines) << c.text.toStdString();
        EXPECT_EQ(o.total, c.total) << c.text.toStdString();
        EXPECT_EQ(o.tax, c.tax) << c.text.toStdString();
        EXPECT_EQ(o.discount, c.discount) << c.text.toStdString();
        EXPECT_EQ(o.orderNumber, c.number) << c.text.toStdString();
        EXPECT_EQ(o.ticketNumber, c.ticket) << c.text.toStdString();
    }
    const HeldOrder tea = heldorder::restore(cases[2].text);
    ASSERT_EQ(tea.lines.size(), 1);
    EXPECT_EQ(tea.lines[0].amount, "2.00");
    EXPECT_EQ(tea.lines[0].quantity, "2");
    EXPECT_EQ(tea.lines[0].menuslot, "21");
    EXPECT_EQ(tea.lines[0].taxrate, "0");
}

TEST_F(HeldOrderRules, AddOnLineEscapesItsElements)
{
    mod::menuitemstock[31] = "12";
    QStringList tail(mod::recordtailcount);
    tail[0] = "5";
    tail[19 - 6] = "4";
    tail[17 - 6] = "0";
    tail[18 - 6] = "0";
    tail[20 - 6] = "0";
    const QDateTime at(QDate(2016, 1, 5), QTime(9, 45));
    EXPECT_EQ(heldorder::addOnLine({{"Coke", "1.50", "1", "31", "0.08", "0.00"}},
                                   textrules::receiptNumber(at), tail, "", {}),
              "0/0/0000,01052016094500,Coke:1.50:1:12:0.08:0.00:31:#Cash:0,0,0,0.00,5,,0,,,,,,,,,"
              "0,0,4,0,,,,,,");
    // The add's discount total and its customer, kept exactly, and how the
    // customer was attached.
    EXPECT_EQ(heldorder::addOnLine({{"Coke", "1.50", "1", "31", "0.08", "0.00"}},
                                   textrules::receiptNumber(at), tail, "1.50", {"555-1", "Ann B", "12.00"}),
              "0/0/0000,01052016094500,Coke:1.50:1:12:0.08:0.00:31:#Cash:0,0,0,0.00,5,,1.5,,,"
              "555-1,Ann B,12.00,,,,0,0,4,0,,,,,,");
    EXPECT_EQ(heldorder::addOnLine({{"Coke", "1.50", "1", "31", "0.08", "0.00"}},
                                   textrules::receiptNumber(at), tail, "0",
                                   {"555-1", "Ann, B", "12.00", true}),
              "0/0/0000,01052016094500,Coke:1.50:1:12:0.08:0.00:31:#Cash:0,0,0,0.00,5,,0,,,"
              "555-1,\u0001Ann!. B,12.00,nameonly,,,0,0,4,0,,,,,,");
    const QString odd = heldorder::addOnLine({{"  Fish, chips #2: big ", "3,50", "1", "", "0,07", "0"}},
                                             textrules::receiptNumber(at), tail, "0", {});
    EXPECT_TRUE(odd.startsWith("0/0/0000,01052016094500,Fish. chips !*!2| big:3.50:1::0.07:0::#Cash:0,"))
        << odd.toStdString();
    EXPECT_EQ(odd.count(u','), 26);
}

TEST_F(HeldOrderRules, RestoreGivesBackEmployeesDiscountAndCustomerAsHeld)
{
    // As the tender writes a first hold: rows trimmed, the discount total in
    // field 8, the customer in fields 11 to 13.
    const QString firstHold = QStringLiteral(
        "1/5/2016,01052016093000,Pasta:20.00:1::0.07:2.00::20:#!Ann:0.00:::0:0.00::20:#"
        "Ann[tip]:0.00:::0:0.00::20:#Steak:30.00:1::0.07:0.00::30:#!Bob:0.00:::0:0.00::30:#"
        "Bob[tip]:0.00:::0:0.00::30:#---------------------------:0:::0.00:0.00::53.50:#"
        "!default:0:::0.00:0.00::53.5:#openorder:0:::0.00:0.00::53.5:#Cash:53.50,"
        "53.50,3.5,0.00,5,,7.5,,,555-1,Ann Lee,12.00,,,,0,0,4,0,,,,,,,,,,,\r\n");
    const HeldOrder o = heldorder::restore(firstHold);
    EXPECT_EQ(texts(o), QStringList({"Pasta", "  !Ann", "  Ann[tip]", "Steak", "  !Bob",
                                     "  Bob[tip]"}));
    EXPECT_EQ(o.discount, "7.5") << "the ticket's discount total, not only its lines'";
    EXPECT_EQ(o.total, "53.50");
    EXPECT_EQ(o.customer.phone, "555-1");
    EXPECT_EQ(o.customer.name, "Ann Lee");
    EXPECT_EQ(o.customer.points, "12.00");

    // An add with its own discount and another customer: both count.
    const QString addOn = QStringLiteral(
        "0/0/0000,01052016094500,Tea:2.00:1::0:0.50::#!Cy:0.00:::0:0.00::#Cy[tip]:0.00:::0:0.00::#"
        "Cash:0,0,0,0.00,5,,0.5,,,555-2,Bo,3.00,,,,0,0,4,0,,,,,,\r\n");
    const HeldOrder both = heldorder::restore(firstHold + addOn);
    EXPECT_EQ(texts(both).mid(6), QStringList({"Tea", "  !Cy", "  Cy[tip]"}));
    EXPECT_EQ(both.discount, "8");
    EXPECT_EQ(both.customer.phone, "555-2");
    // An add without a customer keeps the order's.
    QString plainAdd = addOn;
    plainAdd.replace("555-2,Bo,3.00", ",,");
    EXPECT_EQ(heldorder::restore(firstHold + plainAdd).customer.phone, "555-1");

    // A file of an older register: no field 8, so the lines' discounts, and
    // no customer (that register credited the points when it held).
    QString old = firstHold;
    old.replace(",,7.5,,,555-1", ",,,,,555-1");
    const HeldOrder older = heldorder::restore(old);
    EXPECT_EQ(older.discount, "2");
    EXPECT_TRUE(older.customer.empty());
    EXPECT_EQ(texts(older), texts(o));

    // Only a "!" row followed by its own tip row is an employee.
    const HeldOrder items = heldorder::restore(QStringLiteral(
        "0/0/0000,1,!Hot:1.00:1::0:0::#Tea:1.00:1::0:0::#Ann[tip]:0:::0:0::#Cash:0,0,0,0.00"));
    EXPECT_EQ(texts(items), QStringList({"!Hot", "Tea", "Ann[tip]"}));
}

// The customer of a held order comes back from its file exactly, commas
// included, and attached as it was; a file written before reads as it did.
TEST_F(HeldOrderRules, TheCustomerComesBackExactlyAndAttachedAsHeld)
{
    const QDateTime at(QDate(2016, 1, 5), QTime(9, 45));
    const QList<TicketLine> tea = {{"Tea", "2.00", "1", "", "0", "0.00"}};
    const heldorder::HeldCustomer customers[] = {
        {"555,1234", "Smith, J", "12.50", false},
        {"555,1234", "Smith, J", "12.50", true},
        {"555-1", "Ann!.!Lee", "3", true},
        {"\u0001x,", "a,b,,c", ",", false},
    };
    for (const heldorder::HeldCustomer& c : customers) {
        SCOPED_TRACE(c.name.toStdString());
        const QString line = heldorder::addOnLine(tea, textrules::receiptNumber(at),
                                                  QStringList(mod::recordtailcount), "0", c);
        EXPECT_EQ(line.count(u','), 26);
        const heldorder::HeldCustomer back = heldorder::restore(line + "\r\n").customer;
        EXPECT_EQ(back.phone, c.phone);
        EXPECT_EQ(back.name, c.name);
        EXPECT_EQ(back.points, c.points);
        EXPECT_EQ(back.nameonly, c.nameonly);
    }
    // Written before: the commas stood as points and no attach field.
    const heldorder::HeldCustomer old =
        heldorder::restore(
            "0/0/0000,1,Tea:2.00:1::0:0.00::#Cash:0,0,0,0.00,5,,0,,,555.1234,Smith. J,12.00,,,,0,0,4,0,,,,,,")
            .customer;
    EXPECT_EQ(old.phone, "555.1234");
    EXPECT_EQ(old.name, "Smith. J");
    EXPECT_FALSE(old.nameonly);
}

// A name holding "!", "#", ":" and "." comes back from the held file (read
// after a restart) as the ticket showed it, whichever writer wrote it, and
// the kitchen shows it so; the employee picker's rows stay users, an item
// that begins with "!" stays an item.
TEST_F(HeldOrderRules, NamesComeBackFromTheFileAsTheTicketShowedThem)
{
    const QStringList names = {"#.#", "!.!", "Fish #2: big.", "a!*b", "x:.!#", "p|q", "a|b:c", "#.#!:!.!"};
    QList<sales::ticketrow> rows;
    QList<TicketLine> lines;
    for (const QString& n : names) {
        rows.append({{n, "1.00", "1", "", "0", "0.00"}, ""});
        lines.append({n, "1.00", "1", "", "0", "0.00"});
    }
    for (const char* n : {"  !Bob", "  Bob[tip]", "!Hot"}) {
        rows.append({{n, "0.00", "", "", "0", "0.00"}, ""});
        lines.append({n, "0.00", "", "", "0", "0.00"});
    }
    // Rung back, the picker's rows get their indent again.
    const QStringList shown = names + QStringList{"  !Bob", "  Bob[tip]", "!Hot"};

    sales::completedsale held;
    held.saledate = "1/5/2016";
    held.receiptnumber = "01052016093000";
    held.rows = rows;
    held.paymentkind = "Cash";
    held.amountdue = held.totalwithtax = "5.00";
    held.changedue = "0.00";
    const QString sale = sales::salerecordline(held);
    const QString addon =
        heldorder::addOnLine(lines, textrules::receiptNumber(QDateTime(QDate(2016, 1, 5), QTime(9, 45))),
                             QStringList(mod::recordtailcount), "0", {});
    for (const QString& file : {sale, addon}) {
        SCOPED_TRACE(file.toStdString());
        const HeldOrder o = heldorder::restore(file + "\r\n");
        EXPECT_EQ(texts(o), shown);
        const sales::salerecord r = sales::parsesalerecord(file);
        ASSERT_EQ(r.elements.size(), shown.size());
        for (qsizetype i = 0; i < r.elements.size(); ++i)
            EXPECT_EQ(r.elements[i].isuser(), shown[i] == "  !Bob") << shown[i].toStdString();

        // Rung back and held again, the rows read the same once more.
        QList<TicketLine> again = o.lines;
        EXPECT_EQ(texts(heldorder::restore(heldorder::addOnLine(again, QString(), {}, "0", {}) + "\r\n")),
                  shown);

        const kitchen::Boxes k = kitchen::buildBoxes({QString(), file}, {});
        for (const QString& n : names) EXPECT_TRUE(k.boxes[0].contains(n)) << n.toStdString();
    }
}

TEST_F(HeldOrderRules, AddTicketSumsIntoTheSlot)
{
    HeldOrder o;
    heldorder::addTicket(o, {{"Burger", "7.50", "3", "5", "0.08", "2"}, {"", "0", "", "", "", ""}},
                         "8.10", 0.6, "2.00");
    heldorder::addTicket(o, {{"Coke", "1.50", "1", "31", "0.08", "1"}}, "1.62", 0.12, "1");
    EXPECT_EQ(texts(o), QStringList({"Burger", "Coke"}));
    EXPECT_EQ(o.total, "9.72");
    EXPECT_EQ(o.tax, "0.72");
    EXPECT_EQ(o.discount, "3");
}

TEST_F(HeldOrderRules, RingBackAndModes)
{
    // A held line rings back at its unit price (a quantity that is no
    // number rings as one), whatever the quantity's sign.
    EXPECT_EQ(entryrules::ringback("7.50", "3", "0.00").price, "2.50");
    EXPECT_EQ(entryrules::ringback("1.50", "1", "0.00").price, "1.50");
    EXPECT_EQ(entryrules::ringback("2", "", "0.00").price, "2.00");
    EXPECT_EQ(entryrules::ringback("-2.30", "-2", "0.00").price, "1.15");
    EXPECT_EQ(heldorder::orderTypeForMode("opentable"), "Dine-in");
    EXPECT_EQ(heldorder::orderTypeForMode("callin"), "Call-in");
    EXPECT_EQ(heldorder::orderTypeForMode("online"), "Online-order");
    EXPECT_EQ(heldorder::orderTypeForMode("Dine-in"), "");
}

TEST_F(HeldOrderRules, BillAndKitchenTexts)
{
    const QDateTime at(QDate(2016, 1, 5), QTime(9, 30));
    EXPECT_EQ(heldorder::billHeader("Cafe", "1 Main St", "Town", "555-0100", at, 12, "01052016093000"),
              QStringList({"", "Cafe", "1 Main St", "Town", "555-0100", "/1/5/2016/09:30 AM",
                           "**Open Order Table12**", "Ticket # 01052016093000", ""}));
    const QList<PrintLine> lines = {{"Coke", "1", "1.50"}, {"Burger", "3", "7.50"}};
    const QStringList body =
        heldorder::billBody(lines, "0.72", "9.72", {"Thanks", "", "", "", "", "", "", ""}, 30);
    const QString b = QStringLiteral(" ");
    EXPECT_EQ(body, QStringList({"", "Coke" + b.repeated(22) + "1.50", "Burger",
                                 "    2.5 [X] 3" + b.repeated(13) + "7.50",
                                 "Tax:" + b.repeated(22) + "0.72",
                                 "Total:" + b.repeated(20) + "9.72", "", "**NOT FINAL**", "Thanks",
                                 "", "", "", "", "", "", ""}));
    // A text too long for the line keeps one blank before its amount.
    const QString longText = QString(30, u'x');
    EXPECT_EQ(heldorder::billBody({{longText, "1", "1.50"}}, "0", "0", {}, 27).value(1),
              longText + " 1.50");

    EXPECT_EQ(heldorder::kitchenHeader(at, 12, "01052016093000"),
              QStringList({"1/5/2016/09:30 AM", "**Open Order Table12**", "Ticket # 01052016093000", ""}));
    EXPECT_EQ(heldorder::kitchenBody(lines, {false, false}),
              QStringList({"", "Coke", "Burger", "    2.5 [X] 3"}));
    EXPECT_EQ(heldorder::kitchenBody(lines, {false, true}), QStringList({"", "Burger"}));
}

} // namespace
