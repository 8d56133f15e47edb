#pragma once
// The rules of the tender that are more than moving text between controls:
// when it asks for the tip or the order type, whether a payment is full,
// the caption it hands to the amount-tendered handler, the gratuity, the
// closing lines it appends to the ticket, and the tip split of the tip
// dialogs. Pure functions of plain values; money is compared as numbers,
// never as text.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tender {

enum class kind { cash, credit };

// "Cash" or "Credit": the button's plain caption, the order-type chooser's
// Label1 and the payment element's kind.
QString kindname(kind k);
// "cashitis" or "carditis", the tippaymode the tip dialog reads.
QString tippaymode(kind k);
// The kind a tippaymode or chooser caption names; nothing for any other text.
std::optional<kind> kindfromtippaymode(const QString& mode);
std::optional<kind> kindfromname(const QString& name);

// ---------------------------------------------------------------- questions

// One ticket row as the tender and the tip dialogs see it: text and amount.
struct tiprow {
    QString text;
    QString amount;
};

// The tip prompt: "Select employee on each add" ticked, no tip settled yet,
// and some row holding "[tip]" whose amount is exactly the text "0.00" (a
// share that came out as 0.00 is asked again, on purpose).
bool asksfortip(bool selectemployee, bool tipsettled, const QList<tiprow>& rows);

// The order-type chooser is in use while the option is "0" or empty, and it
// asks while the ticket has no type yet or the type "Call-in".
bool asksordertype(const QString& noordertypeflag, const QString& ordertype);

// A payment is full when nothing was tendered or the amount tendered is at
// least the amount due; otherwise it is a part payment.
bool isfullpayment(const QString& tendered, const QString& amountdue);

// The caption the tender gives its button before it hands over to the
// amount-tendered handler: "+" paid exactly what is due (also when nothing
// was tendered), "-" a part payment, the plain "Cash" cash with change. A
// card is never given change: above the amount due it is "Credit+".
QString tendercaption(kind k, const QString& tendered, const QString& amountdue);

// The question asked before an open ticket holding part payments is
// cleared, naming each amount taken ("3.00 Cash was paid on this ticket.
// ..."); empty when the text holds no part payment. partpayments: the
// ticket's part-payment text ("Cash:3.00~Credit:2.00~").
QString droppartpaymentsquestion(const QString& partpayments);

// ---------------------------------------------------------------- closing lines

// A line the tender appends through addticketline: an information row
// that changes no total.
struct infoline {
    double amount = 0;
    QString text;
};

// The gratuity: the total times the percent / 100, rounded to cents. It
// applies when it is not 0 and the threshold (empty: 0) is below the
// total; a total equal to the threshold gets none. It is charged: the
// tender adds it to what is due once per ticket.
struct gratuity {
    double amount = 0;     // rounded to cents
    QString text;          // the percent text followed by "% Gratuity"
};
std::optional<gratuity> gratuityfor(const QString& percent, const QString& threshold,
                                    const QString& totalwithtax);

// The rule, the cashier, the gratuity line (its amount as a plain number,
// 21.6) and the rule.
QList<infoline> gratuitylines(const QString& cashier, const gratuity& g);
// The rule, the cashier and, while the chooser is in use, the order type.
QList<infoline> infolines(const QString& cashier, const QString& ordertype,
                          const QString& noordertypeflag);
// The customer's info as the ticket and the customer file keep it: line
// breaks "+NL+", "," ".", "#" "!*!", ":" "|", in that order.
QString escapecustomerinfo(const QString& info);
// The customer block: rule, "Customer info", phone, name, the info (as
// given: escape it first), "Points: " and the points, rule.
QList<infoline> customerblock(const QString& phone, const QString& name, const QString& info,
                              const QString& points);

// ---------------------------------------------------------------- tip split

// An employee line: two blanks and "!" before the name; its tip line is the
// row right after it.
bool isemployeeline(const QString& text);

struct tipshare {
    int row = 0;           // the tip line
    QString amount;        // its new amount, "0.00"
};
struct tipsplit {
    QList<tipshare> shares;
    // What the totals change by: the tip given out.
    double totalchange = 0;
};

// Spreads the tip over the employees, in whole cents that add up to the
// tip exactly: each employee's tip line gets the tip's part for the
// employee's block, the rows from after the previous tip line up to and
// including the employee line (the rows after the last tip line count to
// the last employee; rule lines, text beginning with "-", to nobody). A
// block worth 0 or less gets nothing, unless every block is: then the tip
// is split evenly. The cents that rounding each share down leaves go one
// each to the shares with the largest rest. A guard total that reads
// exactly "0.00" gives "0.00" shares. An employee line in the last row has
// no tip line and is skipped. A tip line that holds a share already keeps
// it and gets the new share on top: a tip given before is never taken
// back by a second question.
tipsplit splittip(const QList<tiprow>& rows, const QString& guardtotal, const QString& tip);

// The display of the tip dialog: the digits typed, with two implied
// decimals ("1" 0.01, "12" 0.12, "125" 1.25, "1250" 12.50); empty for no
// digits or "0".
QString tipdisplay(const QString& digits);

} // namespace tender
