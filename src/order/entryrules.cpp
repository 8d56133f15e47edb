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
