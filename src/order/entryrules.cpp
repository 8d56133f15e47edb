#include "order/entryrules.h"
#include "platform/textrules.h"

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

Requantity requantity(const QString& amount, const QString& quantity,
                      const QString& discountAmount, int step)
{
    using textrules::format00;
    using textrules::leadingNumber;
    using textrules::plainNumber;
    const double q = leadingNumber(quantity);
    const double net = leadingNumber(amount);
    const double off = leadingNumber(discountAmount);
    // A quantity that is no number counts as one, so nothing divides by zero.
    const double per = q > 0 ? q : 1;
    Requantity r;
    r.quantity = plainNumber(q + step);
    if (off == 0) {
        r.price = format00(net / per);
        r.discount = QStringLiteral("0");
        return r;
    }
    const double gross = net + off;
    r.price = format00(gross / per);
    r.discount = gross > 0 ? plainNumber(std::nearbyint(off / gross * 100)) : QStringLiteral("0");
    return r;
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
    if (quantity != 1)
        amount = priceBox(plainNumber(leadingNumber(amount) * quantity));

    double linediscount = 0;
    const std::optional<double> d = toNumber(entry.discount);
    if (!d || *d != 0) {
        const double price = leadingNumber(amount);
        if (const auto fraction = discountFraction(entry.discount)) {
            linediscount = *fraction * price;
            m.discountTotal = format00(leadingNumber(entry.discountTotal) + linediscount);
        }
        amount = priceBox(format00(price - linediscount));
    }
    m.amount = amount;
    m.discount = format00(linediscount);

    // Tax and total are rounded to cents at every line.
    const double value = leadingNumber(amount);
    const double rate = entry.taxRate;
    m.taxrate = plainNumber(rate);
    m.taxTotal = roundCents(entry.taxTotal + value * rate);
    if (const auto total = toNumber(entry.total))
        m.total = plainNumber(roundCents(*total + value + value * rate));
    return m;
}

} // namespace entryrules
