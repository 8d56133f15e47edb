#pragma once
// The customer receipt as text: the eight-line header and the body lines,
// laid out in fixed-width columns for the current printer. Pure functions
// of plain inputs; the order screen puts the lines into its receipt boxes
// and the receipt printing prints them.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace receipttext {

// Characters a receipt or report line holds, by the printer's page width in
// twips: 27 below 3292, 30 from 3292 up to and including 12000, 65 above;
// 30 when there is no printer.
int linewidth(int pagewidthtwips, bool hasprinter);

// Label, blanks, value, so that the value ends in column `width`. When the
// two do not fit, one blank stays between them and the line is longer.
QString paddedline(const QString& label, const QString& value, int width);

// A receipt line: the padded line when label and value fit; otherwise the
// label on a line of its own and the value padded to column `width` on
// the next (the two joined by CR LF), so the amount stays whole and in its
// column on the paper.
QString receiptline(const QString& label, const QString& value, int width);

// The body line of one part payment: kind and the amount tendered.
QString partpaymentline(const QString& kind, double tendered, int width);

// One ticket row as the receipt shows it: the line's text, amount and
// quantity.
struct receiptrow {
    QString text;
    QString amount;
    QString quantity;
};

// The lines of one ticket row:
// - priced, quantity above 1: the text, then "    <unit> [X] <qty>" with the amount;
// - priced, quantity 1 or less: the text with the amount;
// - amount 0 (info rows): the text alone, left out when hideusers is set
//   ("Don't print user/dfalt") and the text holds "!".
QStringList rowlines(const receiptrow& row, bool hideusers, int width);

// Everything the completed sale shows below the ticket rows.
struct receiptsale {
    QList<receiptrow> rows;
    bool hideusers = false;            // Check3 "Don't print user/dfalt"
    QString paymentkind;               // "Cash" or "Credit"
    double tendered = 0;               // amount tendered at the final payment
    QString discounts;                 // txtdicountholder ("0" when none)
    struct extra {
        QString name;                  // shown when the name or the rate is set
        QString rate;
        double amount = 0;
    };
    std::array<extra, 3> extrataxes;
    double taxtotal = 0;               // taxholder
    QString totalwithtax;              // lbltotholder
    QString change;                    // the change, "0.00"
    bool customerattached = false;     // txtcustphone_left not empty
    QString customerpoints;            // txtcustpoint_left after the sale's points
    QString cashvalueperpoint;         // txtcashvalue_left
    QStringList messages;              // the eight receipt messages
};

// The body lines of a completed sale, in order: the rows, an empty line,
// the payment, the discount, the extra taxes, "Tot Tax:", "Total:",
// "Change:", the customer's points, an empty line and the messages.
// (Part payment lines, taken earlier, stand before these.)
QStringList salebodylines(const receiptsale& sale, int width);

// The receipt body box holds each line after a CR LF, so it starts with an
// empty line: the text of `lines` appended to `body` that way.
void appendbodylines(QString& body, const QStringList& lines);

// The header, eight lines: name, address, city line, phone,
// "<short date>/<hh:mm AM/PM>", "Receipt # <number>", two empty lines.
// The number is the sale's record field 1, so receipt, barcode and record
// carry one value.
QStringList headerlines(const QString& name, const QString& address, const QString& cityline,
                        const QString& phone, const QDateTime& now,
                        const QString& receiptnumber);

} // namespace receipttext
