/*
 * Builds the receipt's text in fixed-width columns. paddedline and receiptline set one label and
 * value against column `width`, splitting onto two lines when they do not fit. rowlines and
 * salebodylines apply them to the ticket rows and the sale's totals, in print order.
 * appendbodylines joins the result into the box's stored form, and headerlines gives the eight
 * header lines.
 */
#include "order/receipttext.h"

#include "platform/textrules.h"

namespace receipttext {

using textrules::format00;
using textrules::leadingNumber;

int linewidth(int pagewidthtwips, bool hasprinter)
{
    // With no printer the page width is ignored, so a zero width still gives 30 rather than 27.
    if (!hasprinter) return 30;
    if (pagewidthtwips < 3292) return 27;
    if (pagewidthtwips <= 12000) return 30;
    return 65;
}

QString paddedline(const QString& label, const QString& value, int width)
{
    // Example at width 30: "Total:" (6) and "12.50" (5) get 19 blanks and end in column 30. If
    // label and value already fill 30, one blank still goes between them and the line is 31 long.
    const qsizetype blanks = qMax<qsizetype>(1, width - label.size() - value.size());
    return label + QString(blanks, u' ') + value;
}

QString receiptline(const QString& label, const QString& value, int width)
{
    // An empty label or value never splits. Example at width 27: a 20-character label and a
    // 10-character value need 31, so the label stands alone and the value follows after 17 blanks.
    if (label.size() + 1 + value.size() <= width || label.isEmpty() || value.isEmpty())
        return paddedline(label, value, width);
    return label + QStringLiteral("\r\n") + QString(qMax<qsizetype>(0, width - value.size()), u' ') + value;
}

QString partpaymentline(const QString& kind, double tendered, int width)
{
    return receiptline(kind, format00(tendered), width);
}

QStringList rowlines(const receiptrow& row, bool hideusers, int width)
{
    const double amount = leadingNumber(row.amount);
    const double quantity = leadingNumber(row.quantity);
    if (amount != 0) {
        // Unit price is the amount divided by the quantity, rounded to cents. Example: amount 7.50
        // and quantity 3 give 2.5; the row's own amount text still prints at the right.
        if (quantity > 1) {
            const QString unit = textrules::plainNumber(textrules::roundCents(amount / quantity));
            return {row.text,
                    receiptline(QStringLiteral("    ") + unit + QStringLiteral(" [X] ") + row.quantity,
                               row.amount, width)};
        }
        return {receiptline(row.text, row.amount, width)};
    }
    // Only unpriced rows are hidden; a priced row holding "!" always prints.
    if (hideusers && row.text.contains(u'!')) return {};
    return {row.text};
}

QStringList salebodylines(const receiptsale& sale, int width)
{
    QStringList lines;
    for (const receiptrow& row : sale.rows) lines += rowlines(row, sale.hideusers, width);

    lines += QString();
    lines += receiptline(sale.paymentkind, format00(sale.tendered), width);
    // A discount total that reads as zero ("0", "0.00", empty) shows nothing.
    if (leadingNumber(sale.discounts) != 0) {
        lines += QString();
        lines += receiptline(QStringLiteral("Discount:"), sale.discounts, width);
    }
    for (const receiptsale::extra& t : sale.extrataxes)
        if (!t.name.isEmpty() || !t.rate.isEmpty())
            lines += receiptline(t.name, format00(t.amount), width);
    lines += receiptline(QStringLiteral("Tot Tax:"), format00(sale.taxtotal), width);
    // The total is read as a number and reformatted, while discount and change print exactly as
    // stored.
    lines += receiptline(QStringLiteral("Total:"), format00(leadingNumber(sale.totalwithtax)), width);
    lines += receiptline(QStringLiteral("Change:"), sale.change, width);

    if (sale.customerattached) {
        const double points = leadingNumber(sale.customerpoints);
        // The rule is a fixed 27 dashes, whatever the width.
        lines += QStringLiteral("---------------------------");
        lines += receiptline(QStringLiteral("New Points:"), format00(points), width);
        lines += receiptline(QStringLiteral("Value:"),
                            format00(points * leadingNumber(sale.cashvalueperpoint)), width);
    }

    lines += QString();
    // Empty messages are skipped, but the blank line before them is always added.
    for (const QString& m : sale.messages)
        if (!m.isEmpty()) lines += m;
    return lines;
}

void appendbodylines(QString& body, const QStringList& lines)
{
    for (const QString& l : lines) {
        // Each line is preceded by CR LF, so an empty list leaves the body unchanged.
        body += QStringLiteral("\r\n");
        body += l;
    }
}

QStringList headerlines(const QString& name, const QString& address, const QString& cityline,
                        const QString& phone, const QDateTime& now,
                        const QString& receiptnumber)
{
    return {name,
            address,
            cityline,
            phone,
            textrules::shortDate(now.date()) + u'/' + textrules::timeAmPm(now.time()),
            QStringLiteral("Receipt # ") + receiptnumber,
            QString(),
            QString()};
}

} // namespace receipttext
