#include "reports/aggregate.h"

#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace reports {

namespace {

using textrules::decimalPow10;
using textrules::PlainDecimal;

// A whole text read as a plain decimal (see textrules::plainDecimal).
Q_ALWAYS_INLINE bool wholeDecimal(QStringView text, PlainDecimal& d)
{
    bool none = false;
    return textrules::plainDecimal(text, true, d, none);
}

// Rounds units / 10^scale to whole cents, half away from zero; false when
// the cents do not fit.
bool toCents(qint64 units, int scale, qint64& cents)
{
    if (scale <= 2) return !__builtin_mul_overflow(units, decimalPow10[2 - scale], &cents);
    const qint64 div = decimalPow10[scale - 2];
    const qint64 q = units / div;
    const qint64 r = units % div;
    cents = 2 * (r < 0 ? -r : r) >= div ? q + (units < 0 ? -1 : 1) : q;
    return true;
}

// Sets a text kept for a row without a new allocation when it fits.
void keepText(QString& kept, QStringView text)
{
    const qsizetype n = text.size();
    if (kept.size() == n) {
        if (n == 0 || std::memcmp(kept.constData(), text.constData(), size_t(n) * sizeof(QChar)) == 0)
            return;
        std::copy(text.begin(), text.end(), kept.begin());   // same length: in place
        return;
    }
    kept.setUnicode(text.constData(), n);
}

double snap15(double v) { return textrules::leadingNumber(textrules::plainNumber(v)); }

constexpr QStringView onlinepay = u"Online-pay";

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
    PlainDecimal d;
    bool none = false;
    if (!textrules::plainDecimal(text, false, d, none)) {
        if (!none) addInexact(sales::leadingvalue(text));
        return;
    }
    addPlain(d.units, d.scale);
}

void DecimalSum::add(const DecimalSum& later)
{
    if (later.exact_)
        addPlain(later.units_, later.scale_);
    else
        addInexact(later.approx_);
}

void DecimalSum::addPlainRescaled(qint64 u, int s)
{
    if (!exact_) {
        addInexact(double(u) / double(decimalPow10[s]));
        return;
    }
    // Bring both to the finer scale; leave the exact form on overflow.
    qint64 a = units_, b = u;
    const int scale = std::max(scale_, s);
    if (__builtin_mul_overflow(a, decimalPow10[scale - scale_], &a)
        || __builtin_mul_overflow(b, decimalPow10[scale - s], &b)
        || __builtin_add_overflow(a, b, &a)) {
        addInexact(double(u) / double(decimalPow10[s]));
        return;
    }
    units_ = a;
    scale_ = scale;
}

double DecimalSum::value() const
{
    return exact_ ? double(units_) / double(decimalPow10[scale_]) : approx_;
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
    const std::optional<PlainDecimal> d = textrules::storedAmount(text);
    if (!d) return std::nullopt;
    qint64 cents = 0;
    toCents(d->units, d->scale, cents);   // below the amount limit: always fits
    return cents;
}

// ---------------------------------------------------------------- NameIndex

size_t NameIndex::hash(QStringView name)
{
    // Every character counts: names that differ only in their middle
    // ("Gift Card 0001 Store", "Gift Card 0002 Store") must not share a
    // chain, or a menu of such names makes the report quadratic.
    return qHash(name);
}

void NameIndex::place(const Slot& s)
{
    const size_t mask = size_t(slots_.size()) - 1;
    size_t i = s.hash & mask;
    while (slots_[qsizetype(i)].row >= 0) i = (i + 1) & mask;
    slots_[qsizetype(i)] = s;
}

void NameIndex::insert(size_t h, qsizetype row)
{
    if ((used_ + 1) * 2 > slots_.size()) {
        const QList<Slot> old = std::exchange(slots_, QList<Slot>(std::max<qsizetype>(16, slots_.size() * 2)));
        for (const Slot& s : old)
            if (s.row >= 0) place(s);
    }
    place(Slot{h, row});
    ++used_;
}

// ---------------------------------------------------------------- rows by name

namespace {

// The row of rows named name (whose hash is h); -1 when none.
template <class Row>
qsizetype rowNamed(const NameIndex& index, const QList<Row>& rows, QStringView name, size_t h)
{
    return index.find(name, h, [&rows](qsizetype i) -> const QString& { return rows[i].name; });
}

template <class Row>
Row& appendRow(NameIndex& index, QList<Row>& rows, size_t h, Row&& row)
{
    index.insert(h, rows.size());
    rows.append(std::move(row));
    return rows.last();
}

// Adds later rows: one whose name is here already is combined into its
// namesake, a new one appended, in the later rows' order.
template <class Row, class Combine>
void mergeRows(NameIndex& index, QList<Row>& rows, const QList<Row>& later, Combine combine)
{
    for (const Row& row : later) {
        const size_t h = NameIndex::hash(row.name);
        const qsizetype found = rowNamed(index, rows, row.name, h);
        if (found < 0)
            appendRow(index, rows, h, Row(row));
        else
            combine(rows[found], row);
    }
}

} // namespace

// ---------------------------------------------------------------- Aggregate

namespace {

// A record sum's field, read as a stored amount: its cents, added as
// written to `written` as well.
qint64 addRecordSum(const PlainDecimal& d, DecimalSum& written)
{
    qint64 cents = 0;
    toCents(d.units, d.scale, cents);   // below the amount limit: always fits
    written.addPlain(d.units, d.scale);
    return cents;
}

bool isBlank(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace()) return false;
    return true;
}

// A payment of a kind the sums take.
template <class Payment>
bool paymentRead(const Payment& p)
{
    return !(p.iscash() || p.iscredit()) || textrules::storedAmount(p.amount);
}

// The record's amounts besides its total and tax all read.
bool otherAmountsRead(const sales::salerecord& r)
{
    for (int n = 1; n <= 3; ++n)
        if (!r.extrataxamount(n).isEmpty() && !textrules::storedAmount(r.extrataxamount(n)))
            return false;
    for (const sales::partpayment& p : r.partpayments)
        if (!paymentRead(p)) return false;
    return paymentRead(r.payment);
}

} // namespace

bool countable(const sales::salerecord& r)
{
    return textrules::storedAmount(r.totalwithtax()) && textrules::storedAmount(r.taxtotal())
           && otherAmountsRead(r);
}

void Aggregate::add(const sales::salerecord& r)
{
    if (r.empty()) return;
    ++records;
    // The total and tax are read once, for the test and the sums.
    const std::optional<PlainDecimal> totald = textrules::storedAmount(r.totalwithtax());
    const std::optional<PlainDecimal> taxd = textrules::storedAmount(r.taxtotal());
    if (!totald || !taxd || !otherAmountsRead(r)) {
        ++leftout;
        return;
    }

    // Record sums.
    const qint64 total = addRecordSum(*totald, totalwritten);
    if (total < 0) addCents(refundcents, total);
    addCents(totalcents, total);
    // Read as written: -0.004 rounds to no cents but is below zero.
    if (totald->units < 0) refundwritten.addPlain(totald->units, totald->scale);
    addCents(taxcents, addRecordSum(*taxd, taxwritten));
    for (int n = 1; n <= 3; ++n)
        if (!r.extrataxamount(n).isEmpty())
            if (const auto extra = centsOf(r.extrataxamount(n)))
                addCents(extracents[size_t(n - 1)], *extra);

    // Ticket rows. Every element counts, whatever its name begins with.
    bool onlineticket = false;
    for (const sales::ticketelement& e : r.elements) {
        // The line amount, read once for the tax class and the row's sum;
        // one that is no stored amount adds no money, and is counted.
        const std::optional<PlainDecimal> amountd = textrules::storedAmount(e.lineamount);
        bool rowleftout = !amountd && !e.lineamount.isEmpty();
        // Tax class: a rate that is empty or reads as zero is untaxed; a row
        // without a rate at all (a refund's reason) is taxed.
        if (amountd) {
            const double a = textrules::decimalValue(*amountd);
            bool taxed = true;
            if (e.has(4)) {
                PlainDecimal rate;
                if (wholeDecimal(e.taxrate, rate)) {
                    taxed = rate.units != 0;
                } else {
                    const auto general = sales::strictvalue(e.taxrate);
                    taxed = general ? *general != 0 : !isBlank(e.taxrate);
                }
            }
            (taxed ? taxable : nontaxable) += a;
        }

        if (e.itemname.size() == onlinepay.size() && e.itemname == onlinepay) {
            onlineticket = true;
            if (const auto tax = sales::strictvalue(r.taxtotal())) onlinetax += *tax;
        }

        const size_t h = NameIndex::hash(e.itemname);

        if (textrules::isUserName(e.itemname)) {
            const QStringView credit = e.runningtotal.isEmpty() ? r.totalwithtax() : e.runningtotal;
            const qsizetype found = rowNamed(userindex_, users, e.itemname, h);
            if (const auto c = textrules::storedAmount(credit); !c) {
                rowleftout = true;
            } else if (found >= 0) {
                UserRow& u = users[found];
                u.totalsum.addPlain(c->units, c->scale);
                ++u.lines;
            } else {
                UserRow u;
                u.name = e.itemname.toString();
                u.firsttotal = credit.toString();
                u.totalsum.addPlain(c->units, c->scale);
                u.lines = 1;
                appendRow(userindex_, users, h, std::move(u));
            }
        }
        if (rowleftout) ++leftoutrows;

        double units = 1;
        PlainDecimal quantity;
        if (wholeDecimal(e.quantity, quantity) && quantity.scale == 0
            && quantity.units < (qint64(1) << 53)) {
            if (quantity.units > 1) units = double(quantity.units);   // whole already
        } else if (const auto q = sales::strictvalue(e.quantity); q && *q > 1) {
            units = std::nearbyint(*q);
        }
        const qsizetype found = rowNamed(itemindex_, items, e.itemname, h);
        ItemRow* row;
        if (found >= 0) {
            row = &items[found];
            row->count += units;
            ++row->lines;
            if (e.has(3)) {
                keepText(row->stockend, e.stockleft);
                row->stockgiven = true;
            }
        } else {
            ItemRow fresh;
            fresh.name = e.itemname.toString();
            fresh.count = units;
            fresh.firstcost = e.lineamount.toString();
            fresh.lines = 1;
            fresh.stockend = e.stockleft.toString();
            fresh.stockgiven = e.has(3);
            row = &appendRow(itemindex_, items, h, std::move(fresh));
        }
        if (amountd) row->costsum.addPlain(amountd->units, amountd->scale);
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

void Aggregate::merge(const Aggregate& later)
{
    addCents(totalcents, later.totalcents);
    addCents(taxcents, later.taxcents);
    addCents(refundcents, later.refundcents);
    for (size_t n = 0; n < extracents.size(); ++n) addCents(extracents[n], later.extracents[n]);
    totalwritten.add(later.totalwritten);
    taxwritten.add(later.taxwritten);
    refundwritten.add(later.refundwritten);
    cash += later.cash;
    card += later.card;
    online += later.online;
    onlinetax += later.onlinetax;
    taxable += later.taxable;
    nontaxable += later.nontaxable;
    records += later.records;
    leftout += later.leftout;
    leftoutrows += later.leftoutrows;

    // Rows new here keep the later figures' order, after the rows already here.
    mergeRows(itemindex_, items, later.items, [](ItemRow& mine, const ItemRow& row) {
        mine.count += row.count;
        mine.costsum.add(row.costsum);
        mine.lines += row.lines;
        if (row.stockgiven) {
            mine.stockend = row.stockend;
            mine.stockgiven = true;
        }
    });
    mergeRows(userindex_, users, later.users, [](UserRow& mine, const UserRow& user) {
        mine.totalsum.add(user.totalsum);
        mine.lines += user.lines;
    });
}

Aggregate Aggregate::ofFiles(const QStringList& paths, const std::function<void(qsizetype)>& unreadable)
{
    // Neighbouring files are added in runs, each run's text kept hot in one
    // core's cache, and the runs' figures merged in file order. The runs
    // follow from the number of files alone, so a report comes out the same
    // on every machine. Helper threads and this one each take the next run
    // nobody has taken: a helper the system refuses to start holds no run,
    // and the report never waits for it.
    struct Run {
        Aggregate figures;
        QList<qsizetype> unread;
        std::exception_ptr failed;
    };
    const qsizetype n = paths.size();
    const qsizetype runs = std::min<qsizetype>(n, 16);
    std::vector<Run> done(static_cast<size_t>(runs));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        QString text;   // its room is reused from file to file
        for (qsizetype k; (k = next.fetch_add(1)) < runs;) {
            Run& run = done[size_t(k)];
            try {
                for (qsizetype i = n * k / runs; i < n * (k + 1) / runs; ++i) {
                    if (textfile::readInto(paths[i], text))
                        run.figures.addText(text);
                    else
                        run.unread += i;
                }
            } catch (...) {
                run.failed = std::current_exception();
            }
        }
    };
    {
        const int wanted = std::min<qsizetype>(std::min(QThread::idealThreadCount(), 4), runs) - 1;
        std::vector<std::jthread> helpers;
        helpers.reserve(size_t(std::max(wanted, 0)));
        for (int h = 0; h < wanted; ++h) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;   // no more threads to be had: the ones running and this one do the rest
            }
        }
        work();
    }   // the helpers are joined here

    Aggregate all;
    for (Run& run : done) {
        if (run.failed) std::rethrow_exception(run.failed);
        for (const qsizetype i : std::as_const(run.unread)) unreadable(i);
        all.merge(run.figures);
        run.figures = Aggregate();   // gives its rows back early
    }
    return all;
}

} // namespace reports
