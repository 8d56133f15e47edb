#pragma once
// The discount window's rules: its percentage buttons, its reasons, and the
// base and price of a percentage discount. QtCore only.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace discount {

// One percentage button: its name, caption, the fraction it takes off and
// the name of the ticket line it adds.
struct percentbutton {
    const char* name;
    const char* caption;
    double factor;
    const char* linename;
};
extern const std::array<percentbutton, 14> percentbuttons;

// The reasons offered for an amount discount, in order; the first is the
// one the window opens with.
extern const QStringList reasons;

// What a percentage is taken from: the sum of the ticket's line amounts,
// rule, employee and earlier discount lines included; a line whose amount
// is not a number is left out. Rounded to cents, since the amounts are.
double percentbase(const QStringList& amounts);

// The price text of a percentage discount line: "-" and the discount in
// "0.00" form ("-1.50", "-0.00" for a base of 0). Nothing for a negative
// base: a discount taken from a ticket that already owes the customer
// money would add to what the customer is owed.
std::optional<QString> percentprice(double base, double factor);

// The amount typed for an amount discount: a plain amount above 0.00 with
// at most two decimals ("5", "4.50"); nothing for any other text ("1e3",
// "-2", "abc", "").
std::optional<double> typedamount(const QString& text);

// Whether a discount may come off a ticket that still owes `due`: a
// discount never takes a ticket below 0.00 (that would be a payout booked
// as a sale).
bool fitsticket(double discount, double due);

// What the window says when it refuses a discount.
extern const QString notanamount;
QString belowzero(double discount, double due);

} // namespace discount
