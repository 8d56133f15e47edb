/*
 * Turns a slot's held-order file into a HeldOrder, builds the add-on record written when a ticket
 * is parked, and places and prints the picker's slots. restore walks every sale record in the
 * file. Add-on records are charged line by line; other records give their rows up to the tender's
 * closing rows plus their stored total and tax. addTicket adds a parked ticket to the order in
 * memory, alongside the record addOnLine builds for it. designOf fixes each slot's place and
 * caption, slotPlace turns the place into a rectangle, and the bill and kitchen helpers build the
 * printout lines.
 */
#include "tables/heldorder.h"

#include "core/moduletables.h"
#include "order/entryrules.h"
#include "order/receipttext.h"
#include "platform/textrules.h"

#include <algorithm>

namespace heldorder {

using textrules::format00;
using textrules::plainNumber;

QString slotFileName(int slot) { return sales::tablefilename(slot); }

namespace {

// Fields go in TicketLine order: shown name, amount, quantity, menu slot, tax rate, line discount.
sales::TicketLine lineOf(const sales::ticketelement& e)
{
    return {e.shownname(),          e.lineamount.toString(), e.quantity.toString(),
            e.menuslot.toString(),  e.taxrate.toString(),    e.linediscount.toString()};
}

// The tender ends a ticket's rows with the rule row and the cashier row
// after it; a discount's own rule row among the rows is followed by the
// discount line instead.
qsizetype ticketRowsEnd(const QList<sales::ticketelement>& elements)
{
    // Starts at size - 2 so i + 1 stays valid and finds the last rule row followed by a "!" row.
    // With fewer than two elements, every element is kept. Example: rule row at 3 and "!Bob" at 4
    // of 5 give end 3, so rows 0..2 are kept.
    for (qsizetype i = elements.size() - 2; i >= 0; --i)
        if (elements[i].itemname == sales::rulerow && elements[i + 1].itemname.startsWith(u'!'))
            return i;
    return elements.size();
}

// Used only when a record has an empty discount field: the sum of each line's leading discount
// number.
double discountSum(const QList<sales::TicketLine>& lines)
{
    double sum = 0;
    for (const sales::TicketLine& l : lines)
        sum += textrules::leadingNumber(l.discount);
    return sum;
}

const QString tipMark = QStringLiteral("[tip]");
const QString employeeIndent = QStringLiteral("  ");

// The employee picker rings "  !Ann" and "  Ann[tip]" together; a record
// keeps them trimmed. Without the indent the tip split finds no employee.
void indentEmployeeRows(QList<sales::TicketLine>& lines)
{
    // Checks adjacent pairs and skips the tip row after a match. Example: "!Ann" then "Ann[tip]"
    // become "  !Ann" and "  Ann[tip]". A lone "!" fails the size check.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString& employee = lines[i].text;
        QString& tip = lines[i + 1].text;
        if (employee.size() < 2 || !employee.startsWith(u'!') || !tip.endsWith(tipMark)
            || !tip.startsWith(employee.mid(1)))
            continue;
        employee.prepend(employeeIndent);
        tip.prepend(employeeIndent);
        ++i;
    }
}

} // namespace

QString discountFieldText(const QString& discount)
{
    return plainNumber(textrules::leadingNumber(discount));
}

QString attachFieldText(const HeldCustomer& customer)
{
    // Empty unless a customer is attached by name only.
    return !customer.empty() && customer.nameonly ? nameOnlyAttach.toString() : QString();
}

HeldOrder restore(const QString& fileText)
{
    HeldOrder order;
    double total = 0, tax = 0, discount = 0;
    sales::forEachSaleRecord(fileText, [&](const sales::salerecord& rec) {
        // The last record with a receipt number sets the order number, while the ticket number
        // comes from the first record that has one.
        if (!rec.receiptnumber().isEmpty())
            order.orderNumber = rec.receiptnumber().toString();
        if (order.ticketNumber.isEmpty())
            order.ticketNumber = rec.ticketnumber().toString();
        QList<sales::TicketLine> rows;
        // Add-on records carry no closing rows, so every element is taken and its share computed
        // here.
        if (rec.saledate() == addOnDate) {
            for (const sales::ticketelement& e : rec.elements) {
                // Rung back, each line is charged as the ticket charges it.
                const entryrules::LineShare share =
                    entryrules::lineShare(e.lineamount.toString(), e.taxrate.toString());
                total += share.due;
                tax += share.tax;
                rows.append(lineOf(e));
            }
        } else {
            const qsizetype end = ticketRowsEnd(rec.elements);
            for (qsizetype i = 0; i < end; ++i)
                rows.append(lineOf(rec.elements[i]));
            // A short record leaves what it does not hold at nothing.
            if (rec.fieldcount > 3)
                total += sales::leadingvalue(rec.totalwithtax());
            if (rec.fieldcount > 4)
                tax += sales::leadingvalue(rec.taxtotal());
        }
        const QStringView held = rec.field(discountField);
        // Only a record with a discount field can set the customer. A later such record with a
        // phone replaces an earlier one.
        if (held.isEmpty()) {
            discount += discountSum(rows);
        } else {
            discount += sales::leadingvalue(held);
            if (!rec.customerphone().isEmpty())
                order.customer = {
                    textrules::shownField(rec.customerphone()), textrules::shownField(rec.customername()),
                    textrules::shownField(rec.customerpoints()), rec.field(attachField) == nameOnlyAttach};
        }
        order.lines += rows;
    });
    // A file whose records hold no lines yields an order with no numbers, like an empty slot.
    if (order.lines.isEmpty()) {
        order.orderNumber.clear();
        order.ticketNumber.clear();
    }
    indentEmployeeRows(order.lines);
    order.total = format00(total);
    order.tax = format00(tax);
    // "0.00" for an empty order; otherwise the summed discount goes through plainNumber.
    order.discount = order.lines.isEmpty() ? QStringLiteral("0.00") : plainNumber(discount);
    return order;
}

void addTicket(HeldOrder& order, const QList<sales::TicketLine>& rows, const QString& total,
               double tax, const QString& discount)
{
    // Rows with empty text are dropped. The sums are numeric, so a total of "12.50" plus "3.25"
    // gives 15.75 before format00.
    for (const sales::TicketLine& l : rows)
        if (!l.text.isEmpty())
            order.lines.append(l);
    order.discount = plainNumber(textrules::leadingNumber(order.discount)
                                 + textrules::leadingNumber(discount));
    order.tax = format00(textrules::leadingNumber(order.tax) + tax);
    order.total = format00(textrules::leadingNumber(order.total) + textrules::leadingNumber(total));
}

QString addOnLine(const QList<sales::TicketLine>& rows, const QString& number, const QStringList& tail,
                  const QString& discount, const HeldCustomer& customer)
{
    QString elements;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const sales::TicketLine& l = rows[i];
        const QStringList parts = {sales::rowname(l.text, i > 0 ? rows[i - 1].text : QString(),
                                                  i + 1 < rows.size() ? rows[i + 1].text : QString()),
                                   sales::elementtext(l.amount),
                                   sales::elementtext(l.quantity),
                                   sales::stockleftofslot(l.menuslot),
                                   sales::elementtext(l.taxrate),
                                   sales::elementtext(l.discount),
                                   sales::elementtext(l.menuslot)};
        // Each row becomes seven ':'-joined parts closed by ":#". The name comes from rowname with
        // the neighbouring rows' texts, and the stock part from stockleftofslot.
        elements += parts.join(u':') + QStringLiteral(":#");
    }
    elements += QStringLiteral("Cash:0");
    QStringList fields = tail;
    const auto at = [&fields](int field) -> QString& {
        // Maps an absolute field number to its place in tail by subtracting recordtailfirstfield.
        return fields[field - mod::recordtailfirstfield];
    };
    // Grown first so the writes below land inside the list even when tail is short. A longer tail
    // keeps its extra fields.
    fields.resize(std::max<qsizetype>(fields.size(), mod::recordtailcount));
    at(discountField) = discountFieldText(discount);
    at(11) = textrules::storedField(customer.phone);
    at(12) = textrules::storedField(customer.name);
    at(13) = textrules::storedField(customer.points);
    at(attachField) = attachFieldText(customer);
    return sales::addonrecordline(addOnDate.toString(), number, elements, QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("0.00"), fields);
}

QString orderTypeForMode(const QString& mode)
{
    if (mode == QLatin1String("opentable"))
        return QStringLiteral("Dine-in");
    if (mode == QLatin1String("callin"))
        return QStringLiteral("Call-in");
    if (mode == QLatin1String("online"))
        return QStringLiteral("Online-order");
    // Any other mode gives an empty order type.
    return {};
}

// ---------------------------------------------------------------- buttons

namespace {

// The place in its frame (0..32, down each column) and the caption.
struct Design {
    int place;
    QString caption;
};

// Slots 0 and 1 are both "Table 1" at place 0, and 2..32 take their own number. 33..65 are call-in
// 1..33, while 66..98 count down (98 is 1 at place 0, 66 is 33 at place 32). 99 and 100 are Tables
// 34 and 33, and from 101 on Table slot - 66 sits at place slot - 99 (101 is Table 35 at place 2).
Design designOf(int slot)
{
    const auto table = [](int n) { return QStringLiteral("Table %1").arg(n); };
    if (slot <= 1)
        return {0, table(1)};
    if (slot < 33)
        return {slot, table(slot)};
    if (slot < 66) {
        const int n = slot - 32;
        // The fourth call-in button reads " 4" in the design.
        return {slot - 33, n == 4 ? QStringLiteral(" 4") : QString::number(n)};
    }
    if (slot < 99) {
        const int n = 99 - slot;
        return {n - 1, n == 4 ? QStringLiteral(" 4") : QString::number(n)};
    }
    if (slot == 99)
        return {1, table(34)};
    if (slot == 100)
        return {0, table(33)};
    return {slot - 99, table(slot - 66)};
}

} // namespace

QString slotCaption(int slot) { return designOf(slot).caption; }

SlotPlace slotPlace(int slot)
{
    const int place = designOf(slot).place;
    // Eleven rows per column. Place 13 is column 1, row 2, so left 2040, top 1680.
    const int column = place / 11, row = place % 11;
    // The second "Table 1" is twice as high, over the second row.
    const int height = slot == 1 ? 1455 : 735;
    return {slot / slotsPerFrame, 120 + 1920 * column, 240 + 720 * row, 1935, height};
}

// ---------------------------------------------------------------- printouts

namespace {

QString stamp(const QDateTime& now)
{
    return textrules::shortDate(now.date()) + u'/' + textrules::timeAmPm(now.time());
}

QString openOrderLine(int slot) { return QStringLiteral("**Open Order Table%1**").arg(slot); }

bool isMany(const PrintLine& l) { return textrules::leadingNumber(l.quantity) > 1; }

QString unitLine(const PrintLine& l)
{
    // Rounded to cents. Callers use it only when the quantity is above 1, so 7.50 for 3 gives a
    // unit of 2.5.
    const double unit = textrules::roundCents(textrules::leadingNumber(l.amount)
                                              / textrules::leadingNumber(l.quantity));
    return QStringLiteral("    ") + plainNumber(unit) + QStringLiteral(" [X] ") + l.quantity;
}

} // namespace

QStringList billHeader(const QString& name, const QString& address, const QString& cityLine,
                       const QString& phone, const QDateTime& now, int slot,
                       const QString& orderNumber)
{
    return {QString(),
            name,
            address,
            cityLine,
            phone,
            u'/' + stamp(now),
            openOrderLine(slot),
            QStringLiteral("Ticket # ") + orderNumber,
            QString()};
}

QStringList billBody(const QList<PrintLine>& lines, const QString& tax, const QString& total,
                     const QStringList& messages, int width)
{
    using receipttext::paddedline;
    QStringList out{QString()};
    for (const PrintLine& l : lines) {
        // A multi-quantity item prints its name alone, then the unit line padded with the line
        // amount.
        if (isMany(l)) {
            out << l.text << paddedline(unitLine(l), l.amount, width);
        } else {
            out << paddedline(l.text, l.amount, width);
        }
    }
    out << paddedline(QStringLiteral("Tax:"), format00(textrules::leadingNumber(tax)), width)
        << paddedline(QStringLiteral("Total:"), format00(textrules::leadingNumber(total)), width)
        << QString() << QStringLiteral("**NOT FINAL**");
    // Always eight message lines, blank where messages runs short, so the bill's tail has a fixed
    // length.
    for (int i = 0; i < 8; ++i)
        out << messages.value(i);
    return out;
}

QStringList kitchenHeader(const QDateTime& now, int slot, const QString& orderNumber)
{
    return {stamp(now), openOrderLine(slot), QStringLiteral("Ticket # ") + orderNumber, QString()};
}

QStringList kitchenBody(const QList<PrintLine>& lines, const QList<bool>& selected)
{
    QStringList out{QString()};
    // When any line is selected, only the selected texts print, without unit lines. Indexes past
    // the end of selected count as unselected.
    if (selected.contains(true)) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (selected.value(i))
                out << lines[i].text;
        return out;
    }
    for (const PrintLine& l : lines) {
        out << l.text;
        if (isMany(l))
            out << unitLine(l);
    }
    return out;
}

} // namespace heldorder
