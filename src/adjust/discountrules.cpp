/*
 * Holds the discount window's fixed data and the plain arithmetic behind it. The window in
 * discoutnfrm.cpp lays out one button per percentbuttons entry, sums the ticket's amounts with
 * percentbase and prices the line with percentprice. Both of its paths check the result against
 * the amount due with fitsticket and use notanamount or belowzero for their refusals.
 */
#include "adjust/discountrules.h"

#include "order/entryrules.h"
#include "platform/textrules.h"

namespace discount {

// Order is index order: discoutnfrm::percentbutton(k) lists the same Command names in the same
// order, and the window places entry k in column k%2, row k/2.
const std::array<percentbutton, 14> percentbuttons = {{
    {"Command11", "5%", 0.05, "5% Discount"},
    {"Command12", "10%", 0.1, "10% Discount"},
    {"Command30", "20%", 0.2, "20% Discount"},
    {"Command13", "25%", 0.25, "25% Discount"},
    {"Command15", "30%", 0.3, "30% Discount"},
    {"Command16", "35%", 0.35, "35% Discount"},
    {"Command22", "40%", 0.4, "40% Discount"},
    {"Command25", "45%", 0.45, "45% Discount"},
    {"Command14", "50%", 0.5, "50% Discount"},
    {"Command26", "55%", 0.55, "55% Discount"},
    {"Command27", "60%", 0.6, "60% Discount"},
    {"Command28", "65%", 0.65, "65% Discount"},
    {"Command29", "70%", 0.7, "70% Discount"},
    {"Command31", "80%", 0.8, "80% Discount"},
}};

const QStringList reasons = {QStringLiteral("Coupon"), QStringLiteral("Gift Certificate"),
                             QStringLiteral("Order Correction"), QStringLiteral("Appreciation"),
                             QStringLiteral("Groupon")};

double percentbase(const QStringList& amounts)
{
    // For example, amounts "12.50", "-", "3.25" sum to 15.75, because the "-" is not a number and
    // is skipped.
    double sum = 0;
    for (const QString& a : amounts)
        if (const std::optional<double> v = textrules::toNumber(a))
            sum += *v;
    return textrules::roundCents(sum);
}

std::optional<QString> percentprice(double base, double factor)
{
    // For example, a base of 30.00 and a factor of 0.25 give "-7.50".
    if (base < 0)
        return std::nullopt;
    return QStringLiteral("-") + textrules::format00(base * factor);
}

std::optional<double> typedamount(const QString& text) { return entryrules::positiveamount(text); }

bool fitsticket(double discount, double due)
{
    // Both sides are rounded first, so float tails do not refuse a discount that equals the due
    // amount; equal is allowed and brings the ticket to exactly 0.00.
    return textrules::roundCents(discount) <= textrules::roundCents(due);
}

const QString notanamount =
    QStringLiteral("Type the discount as an amount above 0.00, such as 5 or 4.50. Nothing was added.");

QString belowzero(double discount, double due)
{
    // For example, a discount of 12 on a due of 9.5 reads "12.00" and "9.50".
    return QStringLiteral("A discount of %1 would take this ticket below 0.00: it comes to %2. "
                          "Nothing was added.")
        .arg(textrules::format00(discount), textrules::format00(due));
}

} // namespace discount
