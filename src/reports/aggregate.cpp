#include "reports/aggregate.h"

#include "platform/textrules.h"

#include <cmath>
#include <limits>

namespace reports {

namespace {

constexpr int maxScale = 9;
constexpr qint64 pow10[maxScale + 1] = {1,         10,         100,         1000,
                                        10000,     100000,     1000000,     10000000,
                                        100000000, 1000000000};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A text's number as units / 10^scale when it is a plain decimal: optional
// sign, digits, optional point and digits. `whole` asks for nothing but
// blanks after it; otherwise anything may follow (a leading number), except
// an exponent, which the exact form cannot hold. False when the text is
// not such a decimal (or too long for 18 digits); `none` tells that the
// text holds no number at all.
bool plainDecimal(QStringView t, bool whole, qint64& units, int& scale, bool& none)
{
    none = false;
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && t[i].isSpace()) ++i;
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    qint64 u = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            if (u == 0 && c == u'0' && !point) {
                ++digits;
                continue;   // leading zeros cost nothing
            }
            if (point) {
                if (decimals == maxScale) return false;
                ++decimals;
            }
            if (u > (std::numeric_limits<qint64>::max() - 9) / 10) return false;
            u = u * 10 + (c.unicode() - u'0');
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        // "&H10" and the like are numbers of another form.
        none = !(i < n && t[i] == u'&');
        return false;
    }
    if (i < n && (t[i] == u'e' || t[i] == u'E')) return false;
    if (whole) {
        while (i < n && t[i].isSpace()) ++i;
        if (i < n) return false;
    }
    units = negative ? -u : u;
    scale = decimals;
    return true;
}

// Rounds units / 10^scale to whole cents, half away from zero; false when
// the cents do not fit.
bool toCents(qint64 units, int scale, qint64& cents)
{
    if (scale <= 2) return !__builtin_mul_overflow(units, pow10[2 - scale], &cents);
    const qint64 div = pow10[scale - 2];
    const qint64 q = units / div;
    const qint64 r = units % div;
    cents = 2 * (r < 0 ? -r : r) >= div ? q + (units < 0 ? -1 : 1) : q;
    return true;
}

// The strict value of a text, without the general reader for plain decimals.
std::optional<double> strictNumber(QStringView text)
{
    qint64 u = 0;
    int s = 0;
    bool none = false;
    if (plainDecimal(text, true, u, s, none) && (u < 0 ? -u : u) < (qint64(1) << 53))
        return double(u) / double(pow10[s]);
    return sales::strictvalue(text);
}

// Sets a text kept for a row without a new allocation when it fits.
void keepText(QString& kept, QStringView text)
{
    if (kept != text) kept.setUnicode(text.constData(), text.size());
}

double snap15(double v) { return textrules::leadingNumber(textrules::plainNumber(v)); }

bool contains(QStringView text, char16_t c) { return text.indexOf(c) >= 0; }

} // namespace

// ---------------------------------------------------------------- DecimalSum

void DecimalSum::addInexact(double v)
{
    if (exact_) {
        approx_ = value();
        exact_ = false;
    }
    approx_ = snap15(approx_ + v);
}

void DecimalSum::add(QStringView text)
{
    qint64 u = 0;
    int s = 0;
    bool none = false;
    if (!plainDecimal(text, false, u, s, none)) {
        if (!none) addInexact(sales::leadingvalue(text));
        return;
    }
    if (!exact_) {
        addInexact(double(u) / double(pow10[s]));
        return;
    }
    // Bring both to the finer scale; leave the exact form on overflow.
    qint64 a = units_, b = u;
    const int scale = std::max(scale_, s);
    if (__builtin_mul_overflow(a, pow10[scale - scale_], &a)
        || __builtin_mul_overflow(b, pow10[scale - s], &b)
        || __builtin_add_overflow(a, b, &a)) {
        addInexact(double(u) / double(pow10[s]));
        return;
    }
    units_ = a;
    scale_ = scale;
}

double DecimalSum::value() const
{
    return exact_ ? double(units_) / double(pow10[scale_]) : approx_;
}

QString DecimalSum::text() const { return textrules::plainNumber(value()); }

QString ItemRow::counttext() const { return textrules::plainNumber(count); }

// ---------------------------------------------------------------- cents

double centsToMoney(qint64 cents) { return double(cents) / 100.0; }

void addCents(qint64& sum, qint64 cents)
{
    if (__builtin_add_overflow(sum, cents, &sum))
        sum = cents > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

std::optional<qint64> centsOf(QStringView text)
{
    qint64 u = 0;
    int s = 0;
    bool none = false;
    qint64 cents = 0;
    if (plainDecimal(text, true, u, s, none) && toCents(u, s, cents)) return cents;
    const std::optional<double> v = sales::strictvalue(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    const double c = textrules::roundCents(*v) * 100.0;
    if (!(std::fabs(c) < 9.0e18)) return std::nullopt;
    return qint64(std::llround(c));
}

// ---------------------------------------------------------------- Aggregate

void Aggregate::add(const sales::salerecord& r)
{
    if (r.empty()) return;
    ++records;

    // Record sums.
    const std::optional<qint64> total = centsOf(r.totalwithtax());
    if (total) {
        if (*total < 0) addCents(refundcents, *total);
        addCents(totalcents, *total);
        totalwritten.add(r.totalwithtax());
        // Read as written: -0.004 rounds to no cents but is below zero.
        if (r.totalwithtax().trimmed().startsWith(u'-'))
            if (const auto v = strictNumber(r.totalwithtax()); v && *v < 0)
                refundwritten.add(r.totalwithtax());
    }
    const std::optional<qint64> tax = centsOf(r.taxtotal());
    if (tax) {
        addCents(taxcents, *tax);
        taxwritten.add(r.taxtotal());
    }
    if (!total || !tax) ++unreadsums;
    for (int n = 1; n <= 3; ++n)
        if (const auto extra = centsOf(r.extrataxamount(n)))
            addCents(extracents[size_t(n - 1)], *extra);

    // Ticket rows. Every element counts, whatever its name begins with.
    bool onlineticket = false;
    for (const sales::ticketelement& e : r.elements) {
        // Tax class: a rate that is empty or reads as zero is untaxed; a row
        // without a rate at all (a refund's reason) is taxed.
        if (const auto amount = strictNumber(e.lineamount)) {
            bool taxed = true;
            if (e.has(4)) {
                if (e.taxrate.trimmed().isEmpty()) {
                    taxed = false;
                } else {
                    const auto rate = strictNumber(e.taxrate);
                    taxed = !(rate && *rate == 0);
                }
            }
            (taxed ? taxable : nontaxable) += *amount;
        }

        if (e.itemname == u"Online-pay") {
            onlineticket = true;
            if (const auto tax = sales::strictvalue(r.taxtotal())) onlinetax += *tax;
        }

        const QString key = QString::fromRawData(e.itemname.constData(), e.itemname.size());

        if (contains(e.itemname, u'!')) {
            const QStringView credit = e.runningtotal.isEmpty() ? r.totalwithtax() : e.runningtotal;
            const auto found = userindex_.constFind(key);
            if (found != userindex_.cend()) {
                UserRow& u = users[*found];
                u.totalsum.add(credit);
                ++u.lines;
            } else {
                UserRow u;
                u.name = e.itemname.toString();
                u.firsttotal = credit.toString();
                u.totalsum.add(credit);
                u.lines = 1;
                userindex_.insert(u.name, users.size());
                users.append(std::move(u));
            }
        }

        double units = 1;
        if (const auto q = strictNumber(e.quantity); q && *q > 1) units = std::nearbyint(*q);
        const auto found = itemindex_.constFind(key);
        if (found != itemindex_.cend()) {
            ItemRow& row = items[*found];
            row.count += units;
            row.costsum.add(e.lineamount);
            ++row.lines;
            if (e.has(3)) keepText(row.stockend, e.stockleft);
        } else {
            ItemRow row;
            row.name = e.itemname.toString();
            row.count = units;
            row.firstcost = e.lineamount.toString();
            row.costsum.add(e.lineamount);
            row.lines = 1;
            row.stockend = e.stockleft.toString();
            itemindex_.insert(row.name, items.size());
            items.append(std::move(row));
        }
    }

    // Payments: the part payments and the final one, each by its kind.
    const double cashpart = r.cashpaid();
    const double cardpart = r.cardpaid();
    cash += cashpart;
    card += cardpart;
    if (onlineticket) online += cardpart;
}

void Aggregate::addText(const QString& text)
{
    sales::forEachSaleRecord(text, [this](const sales::salerecord& r) { add(r); });
}

Aggregate Aggregate::of(const QString& text)
{
    Aggregate a;
    a.addText(text);
    return a;
}

} // namespace reports
