#include "order/entryrules.h"

#include "order/tenderrules.h"
#include "platform/textrules.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace entryrules {

QString impliedDecimals(const QString& t)
{
    const qsizetype n = t.size();
    if (n == 0)
        return {};
    if (n == 1)
        return QStringLiteral("0.0") + t;
    if (n == 2)
        return QStringLiteral("0.") + t;
    return t.left(n - 2) + u'.' + t.right(2);
}

bool priceKeyPasses(const QString& priceBox, int keyAscii)
{
    if (keyAscii == 8)
        return true;
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return false;
    return textrules::toNumber(priceBox + QChar(keyAscii)).has_value();
}

std::optional<double> discountFraction(const QString& discountBox)
{
    const std::optional<double> pct = textrules::toNumber(discountBox);
    if (!pct || !std::isfinite(*pct))
        return std::nullopt;
    // Whole percents, halves to the even neighbour.
    const double whole = std::nearbyint(std::clamp(*pct, 0.0, 100.0));
    return whole / 100.0;
}

} // namespace entryrules

namespace entryrules {

bool soldout(const QString& stockText)
{
    return stockText == QLatin1String("0") || textrules::leadingNumber(stockText) < 0;
}

double itemtaxrate(const QString& taxField, double rateInForce)
{
    if (taxField == QLatin1String("0"))
        return 0;
    if (taxField.isEmpty())
        return rateInForce;
    const std::optional<double> rate = textrules::toNumber(taxField);
    return rate && std::isfinite(*rate) ? *rate : rateInForce;
}

std::optional<QString> steppedquantity(const QString& quantity, int step)
{
    const double q = textrules::leadingNumber(quantity);
    const double next = q + step;
    if (next == 0 || (q >= 0 && next < 0) || (q < 0 && next > 0))
        return std::nullopt;
    return textrules::plainNumber(next);
}

Requantity requantity(const QString& amount, const QString& quantity, const QString& discountAmount,
                      const std::optional<LineRing>& ring, const QString& newquantity)
{
    using textrules::format00;
    using textrules::leadingNumber;
    using textrules::plainNumber;
    Requantity r;
    r.quantity = newquantity;
    if (ring) {
        const LineMoney again = lineMoney({ring->price, quantity, ring->discount, 0, 0, {}, {}});
        if (again.amount == amount && again.discount == discountAmount) {
            r.price = ring->price;
            r.discount = ring->discount;
            return r;
        }
    }
    const double q = leadingNumber(quantity);
    const double off = leadingNumber(discountAmount);
    const double gross = leadingNumber(amount) + off;
    // A quantity that is no number counts as one, so nothing divides by zero.
    r.price = format00(gross / (q != 0 ? q : 1));
    r.discount =
        gross != 0 && off != 0 ? plainNumber(std::nearbyint(off / gross * 100)) : QStringLiteral("0");
    return r;
}

LineRing ringback(const QString& amount, const QString& quantity, const QString& discountAmount,
                  const std::optional<QString>& itemprice)
{
    using textrules::format00;
    using textrules::leadingNumber;
    using textrules::plainNumber;
    const std::optional<double> typed = textrules::toNumber(quantity);
    const double q = typed && *typed != 0 ? *typed : 1;   // as the add rings it
    const double value = leadingNumber(amount);
    const double off = leadingNumber(discountAmount);
    const double gross = value + off;
    const auto givesback = [&](const LineRing& r) {
        const LineMoney m = lineMoney({r.price, quantity, r.discount, 0, 0, {}, {}});
        return leadingNumber(m.amount) == value && leadingNumber(m.discount) == off;
    };
    // The percent the discount was of the gross first, then the others
    // nearest to it: a small line's discount is rounded to the cent.
    const int nearest =
        gross != 0 && off != 0 ? int(std::clamp(std::nearbyint(off / gross * 100), 0.0, 100.0)) : 0;
    QList<int> percents{nearest};
    for (int step = 1; step <= 100; ++step)
        for (const int p : {nearest - step, nearest + step})
            if (p >= 0 && p <= 100)
                percents.append(p);
    QStringList prices{format00(gross / q), plainNumber(gross / q)};
    if (itemprice && !itemprice->isEmpty())
        prices.prepend(priceboxamount(*itemprice));
    for (const QString& price : prices)
        for (const int p : percents) {
            const LineRing r{price, plainNumber(p)};
            if (givesback(r))
                return r;
        }
    return {plainNumber(value / q), QStringLiteral("0")};
}

QString priceboxamount(const QString& priceBox)
{
    // The amount box doubles the point of a text that has one ("6..5"),
    // and shows it once.
    return impliedDecimals(priceBox).replace(QLatin1String(".."), QLatin1String("."));
}

bool quantitykeyapplies(const QString& text, const QString& amount, const QString& quantity,
                        const QString& menuslot)
{
    using textrules::leadingNumber;
    const std::optional<double> q = textrules::toNumber(quantity);
    if (!q)
        return false;
    const QString name = text.trimmed();
    if (name.startsWith(u'-') || tender::isemployeeline(text) || text.contains(QLatin1String("[tip]")))
        return false;
    // A menu item or a scanned one is an item whatever its price.
    if (!menuslot.isEmpty())
        return true;
    if (name == QLatin1String("Tips"))
        return false;
    // The unit price: a line sold back at a quantity below 0 has an amount
    // below 0 but is still an item.
    const double value = leadingNumber(amount);
    return !(value < 0 && *q > 0) && !(value > 0 && *q < 0);
}

LineMoney lineMoney(const LineEntry& entry)
{
    using textrules::format00;
    using textrules::leadingNumber;
    using textrules::plainNumber;
    using textrules::roundCents;
    using textrules::toNumber;
    const auto priceBox = [](const QString& t) { return t == QLatin1String("0") ? QString() : t; };

    LineMoney m;
    QString amount = priceBox(entry.price);

    const std::optional<double> q = toNumber(entry.quantity);
    m.quantity = (!q || *q == 0) ? QStringLiteral("1") : entry.quantity;
    const double quantity = leadingNumber(m.quantity);
    // A line is money: price times a quantity such as 12.5 is written to
    // the cent, as every other amount on the ticket.
    if (quantity != 1) {
        const QString times = priceBox(plainNumber(leadingNumber(amount) * quantity));
        amount = times.isEmpty() ? QString() : format00(leadingNumber(times));
    }

    double linediscount = 0;
    const std::optional<double> d = toNumber(entry.discount);
    if (!d || *d != 0) {
        const double price = leadingNumber(amount);
        const std::optional<double> fraction = discountFraction(entry.discount);
        amount = priceBox(format00(price - (fraction ? *fraction * price : 0)));
        if (fraction) {
            // What the line lost to its discount, to the cent: the line's
            // amount and its discount make up its gross, with no cent
            // counted twice.
            linediscount = leadingNumber(format00(price - leadingNumber(amount)));
            // The discounts take the line's discount as its row shows it,
            // which is what deleting the line takes off again.
            m.discountTotal = format00(leadingNumber(entry.discountTotal) + linediscount);
        }
    }
    m.amount = amount;
    m.discount = format00(linediscount);

    m.taxrate = plainNumber(entry.taxRate);
    const LineShare share = lineShare(m.amount, m.taxrate);
    m.taxTotal = roundCents(entry.taxTotal + share.tax);
    if (const auto total = toNumber(entry.total))
        m.total = plainNumber(roundCents(*total + share.due));
    return m;
}

LineShare lineShare(const QString& amount, const QString& taxrate)
{
    using textrules::leadingNumber;
    using textrules::roundCents;
    const double value = leadingNumber(amount);
    const double rate = leadingNumber(taxrate);
    return {roundCents(value * rate), roundCents(value + value * rate)};
}

LineRemoval lineRemoved(const QString& amount, const QString& taxrate, const QString& discount,
                        double taxTotal, const QString& total, const QString& discountTotal)
{
    using textrules::leadingNumber;
    using textrules::plainNumber;
    using textrules::roundCents;
    const LineShare share = lineShare(amount, taxrate);
    LineRemoval r;
    r.taxTotal = roundCents(taxTotal - share.tax);
    if (const auto t = textrules::toNumber(total))
        r.total = plainNumber(roundCents(*t - share.due));
    r.discountTotal = plainNumber(roundCents(leadingNumber(discountTotal) - leadingNumber(discount)));
    return r;
}

namespace {

// The text read as a plain decimal that fits `moneydigits`; nothing else.
std::optional<textrules::PlainDecimal> exactdecimal(const QString& text)
{
    textrules::PlainDecimal d;
    bool none = false;
    if (!textrules::plainDecimal(text, true, d, none))
        return std::nullopt;
    const qint64 magnitude = d.units < 0 ? -d.units : d.units;
    constexpr qint64 limit = 1000000000000000;   // 10^moneydigits
    static_assert(moneydigits == 15);
    if (magnitude >= limit)
        return std::nullopt;
    return d;
}

// Digits and at most one point, nothing else: no blank, no sign.
bool digitsandpoint(const QString& text)
{
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
            return false;
    return true;
}

} // namespace

bool heldexactly(const QString& text) { return exactdecimal(text).has_value(); }

bool toolong(const QString& text) { return textrules::toNumber(text) && !heldexactly(text); }

bool menupricevalid(const QString& price)
{
    if (price.isEmpty())
        return true;
    if (!digitsandpoint(price))
        return false;
    const auto d = exactdecimal(price);
    return d && d->scale <= 2;
}

QString notaprice(const QString& text)
{
    return QStringLiteral("\"%1\" is not a price. Type the price in cents (725 for 7.25) or with "
                          "its point and at most two decimals (7.25).")
        .arg(text);
}

std::optional<QString> menupricetext(const QString& price)
{
    if (!menupricevalid(price))
        return std::nullopt;
    // The price box reads a text with a point as it stands ("6.5" rings
    // 6.5) but a point with no digit after it would be taken for cents.
    if (price.endsWith(u'.'))
        return price + QStringLiteral("00");
    return price;
}

std::optional<double> positiveamount(const QString& text)
{
    if (!digitsandpoint(text))
        return std::nullopt;
    const auto d = exactdecimal(text);
    if (!d || d->scale > 2 || d->units <= 0)
        return std::nullopt;
    return textrules::plainValue(*d);
}

bool taxratevalid(const QString& rate)
{
    if (rate.isEmpty())
        return true;
    // No sign, no comma, no exponent: "-0.5" or "0,06" would otherwise be
    // read as a negative rate or as part of a number.
    if (!digitsandpoint(rate))
        return false;
    // A rate is a fraction of the price: "7" or "1" would tax a 3.45 item
    // 24.15 or 3.45, never what the shop meant by 7 %.
    const auto d = exactdecimal(rate);
    return d && d->units < textrules::decimalPow10[d->scale];
}

QString notarate(const QString& text)
{
    return QStringLiteral("\"%1\" is not a tax rate. Type the rate as a decimal from 0 to below 1 "
                          "(0.07 for 7 %).")
        .arg(text);
}

} // namespace entryrules
