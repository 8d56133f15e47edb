#include "order/salerecord.h"

#include "core/moduletables.h"
#include "platform/charscan.h"
#include "platform/textrules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sales {

QString tablefilename(int slot) { return QStringLiteral("opentablefile%1.txt").arg(slot); }

// ---------------------------------------------------------------- numbers

namespace {

// A QString over the view's characters without copying them, so the text
// rules (which take QString) read a view without allocating.
QString rawString(QStringView v)
{
    return QString::fromRawData(v.constData(), v.size());
}

} // namespace

double leadingvalue(QStringView text)
{
    if (text.isEmpty()) return 0.0;
    return textrules::leadingNumber(rawString(text));
}

std::optional<double> strictvalue(QStringView text)
{
    // Plain decimals read here, as toNumber reads them, without the call.
    textrules::PlainDecimal d;
    bool none = false;
    if (textrules::plainDecimal(text, true, d, none)) {
        if (const std::optional<double> v = textrules::plainValue(d)) return v;
    } else if (none) {
        return std::nullopt;
    }
    return textrules::toNumber(rawString(text));
}

// ---------------------------------------------------------------- reader

namespace {

// A part payment is "Kind:amount" with exactly one ":", a kind and an
// amount that reads as a number. Item names never hold ":" (the writer
// stores it as "|"), so the first element's name cannot pass for one.
bool readPartPayment(QStringView part, partpayment& out)
{
    const qsizetype colon = part.indexOf(u':');
    if (colon <= 0) return false;
    if (part.indexOf(u':', colon + 1) >= 0) return false;
    const QStringView amount = part.sliced(colon + 1);
    if (!strictvalue(amount)) return false;
    out.kind = part.first(colon);
    out.amount = amount;
    return true;
}

} // namespace

QString ticketelement::shownname() const { return textrules::shownName(itemname); }

bool ticketelement::isuser() const { return textrules::isUserName(itemname); }

salerecord parsesalerecord(const QString& line)
{
    return parsesalerecord(line, QStringView(line));
}

salerecord parsesalerecord(const QString& owner, QStringView line)
{
    salerecord r;
    readRecordInto(r, owner, line);
    return r;
}

namespace {

// The sub-fields of a ticket element in their order.
constexpr QStringView ticketelement::*subfields[8] = {
    &ticketelement::itemname, &ticketelement::lineamount, &ticketelement::quantity,
    &ticketelement::stockleft, &ticketelement::taxrate,   &ticketelement::linediscount,
    &ticketelement::menuslot, &ticketelement::runningtotal};

// Short parts are searched by a plain loop, cheaper than a call into the
// general search: the index of c, or -1.
qsizetype firstOf(QStringView text, char16_t c, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i)
        if (text[i] == c) return i;
    return -1;
}

qsizetype lastOf(QStringView text, char16_t c)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (text[i] == c) return i;
    return -1;
}

// Index of the second ":" of text, or its size when it has fewer.
qsizetype secondColon(QStringView text)
{
    int seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u':' && ++seen == 2) return i;
    return text.size();
}

} // namespace

void readRecordInto(salerecord& r, const QString& owner, QStringView line)
{
    r.fieldcount = 0;
    r.partpayments.clear();
    r.payment = paymentelement();
    if (line.isEmpty()) {
        r.fields_.fill(QStringView());
        r.elements.clear();
        r.line_ = QString();
        return;
    }
    if (!r.line_.isSharedWith(owner)) r.line_ = owner;

    // Fields.
    int count = 0;
    {
        qsizetype start = 0;
        charscan::forEachOf<u','>(line, [&](qsizetype comma) {
            if (count < salefieldcount) r.fields_[size_t(count)] = line.sliced(start, comma - start);
            ++count;
            start = comma + 1;
        });
        if (count < salefieldcount) r.fields_[size_t(count)] = line.sliced(start);
        ++count;
        for (int i = count; i < salefieldcount; ++i) r.fields_[size_t(i)] = QStringView();
    }
    r.fieldcount = count;

    // Field 2: "#"-parts; the last one is the payment.
    const QStringView f2 = r.fields_[2];
    if (count < 3) {
        r.elements.clear();
        return;
    }
    const qsizetype lastHash = lastOf(f2, u'#');
    QStringView body = lastHash >= 0 ? f2.first(lastHash) : QStringView();
    QStringView paid = lastHash >= 0 ? f2.sliced(lastHash + 1) : f2;
    const bool hasElements = lastHash >= 0;

    // Part payments stand at the very start of field 2, before the first
    // element (or before the payment when the ticket had no rows). A "~"
    // past the second ":" would leave a part with two, which is none.
    QStringView& head = hasElements ? body : paid;
    for (;;) {
        const qsizetype tilde = firstOf(head.first(secondColon(head)), u'~');
        if (tilde < 0) break;
        partpayment p;
        if (!readPartPayment(head.first(tilde), p)) break;
        r.partpayments.append(p);
        head = head.sliced(tilde + 1);
    }

    // Elements end at "#", sub-fields at ":", in one walk over the body.
    // Each is read in place into the list, whose room from earlier lines
    // is kept; it is cut to the elements read at the end.
    qsizetype k = 0;
    if (hasElements) {
        ticketelement* e = nullptr;   // the element being read, once it has a character
        int subs = 0;
        qsizetype elementstart = 0, start = 0;
        const auto current = [&]() -> ticketelement& {
            if (!e) {
                if (k == r.elements.size()) r.elements.resize(std::max(k + 1, r.elements.capacity()));
                e = r.elements.data() + k++;
            }
            return *e;
        };
        const auto endElement = [&](qsizetype end) {
            // A stray "##" leaves an empty part: it is no ticket row.
            if (e || end > elementstart) {
                ticketelement& x = current();
                x.text = body.sliced(elementstart, end - elementstart);
                for (int i = subs; i < 8; ++i)
                    x.*subfields[i] = i == subs ? body.sliced(start, end - start) : QStringView();
                x.subfieldcount = subs + 1;
            }
            e = nullptr;
            subs = 0;
            elementstart = start = end + 1;
        };
        charscan::forEachOf<u'#', u':'>(body, [&](qsizetype at) {
            if (body[at] == u'#') {
                endElement(at);
            } else {
                ticketelement& x = current();
                if (subs < 8) x.*subfields[subs] = body.sliced(start, at - start);
                ++subs;
                start = at + 1;
            }
        });
        endElement(body.size());
    }
    if (r.elements.size() != k) r.elements.resize(k);

    r.payment.text = paid;
    const qsizetype c1 = firstOf(paid, u':');
    if (c1 < 0) {
        r.payment.kind = paid;
    } else {
        r.payment.kind = paid.first(c1);
        const qsizetype c2 = firstOf(paid, u':', c1 + 1);
        r.payment.amount = c2 < 0 ? paid.sliced(c1 + 1) : paid.sliced(c1 + 1, c2 - c1 - 1);
    }
}

double salerecord::cashpaid() const
{
    double sum = 0;
    for (const partpayment& p : partpayments)
        if (p.iscash()) sum += p.value();
    if (payment.iscash()) sum += payment.value().value_or(0.0);
    return sum;
}

double salerecord::cardpaid() const
{
    double sum = 0;
    for (const partpayment& p : partpayments)
        if (p.iscredit()) sum += p.value();
    if (payment.iscredit()) sum += payment.value().value_or(0.0);
    return sum;
}

bool salerecord::isrefund() const
{
    return textrules::roundCents(leadingvalue(totalwithtax())) < 0;
}

// ---------------------------------------------------------------- writer

QString elementtext(const QString& value)
{
    return textrules::storedElement(value);
}

QString rowname(const QString& text, const QString& previous, const QString& next, bool tendermarks)
{
    const QString name = text.trimmed();
    bool user = false;
    if (name.startsWith(u'!')) {
        user = text.startsWith(QLatin1String("  !")) || previous.trimmed() == rulerow
               || next.trimmed() == name.sliced(1) + QLatin1String("[tip]");
    }
    return textrules::storedName(name, user, tendermarks);
}

bool customerinforow(const QList<ticketrow>& rows, qsizetype i)
{
    return i >= 4 && i + 1 < rows.size() && rows[i - 4].text.trimmed() == rulerow &&
           rows[i - 3].text == QLatin1String("Customer info") &&
           rows[i + 1].text.startsWith(QLatin1String("Points: "));
}

QString stockleftofslot(const QString& menuslot)
{
    const auto v = textrules::toNumber(menuslot);
    if (!v || *v < 0 || *v != double(qsizetype(*v))) return {};
    const qsizetype slot = qsizetype(*v);
    if (slot >= mod::menuitemstock.size()) return {};
    return mod::menuitemstock[slot];
}

std::array<extratax, 3> extrataxesfromsettings()
{
    std::array<extratax, 3> t;
    for (int k = 0; k < mod::tax::extracount; ++k) {
        t[size_t(k)].name = mod::taxentry(mod::tax::extraname(k));
        t[size_t(k)].rate = mod::taxentry(mod::tax::extrarate(k));
    }
    return t;
}

void splitextrataxes(std::array<extratax, 3>& taxes, const QList<ticketrow>& rows,
                     const QString& mainrate, double taxtotal)
{
    using textrules::leadingNumber;
    using textrules::roundCents;
    // Rates are compared as the ticket writes them (plain numbers), with
    // room for the binary rest of a sum such as 0.05 + 0.03.
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    const std::optional<double> main = textrules::toNumber(mainrate);

    double net = 0;
    double othertax = 0;
    bool anymain = false;
    for (const ticketrow& row : rows) {
        const double rate = leadingNumber(row.taxrate);
        if (rate == 0) continue;
        const double amount = leadingNumber(row.amount);
        if (main && same(rate, *main)) {
            net += amount;
            anymain = true;
        } else {
            othertax += roundCents(amount * rate);
        }
    }

    std::array<double, 3> rates{};
    double ratesum = 0;
    bool anyrate = false;
    bool nonegative = true;
    for (size_t k = 0; k < taxes.size(); ++k) {
        extratax& t = taxes[k];
        rates[k] = t.applies() ? textrules::toNumber(t.rate).value_or(0.0) : 0.0;
        t.amount = anymain ? roundCents(net * rates[k]) : 0.0;
        ratesum += rates[k];
        anyrate = anyrate || rates[k] != 0;
        nonegative = nonegative && rates[k] >= 0;
    }
    if (!anymain || !anyrate || !nonegative || !same(ratesum, *main))
        return;

    // The main rate is the extra taxes together: they split exactly what
    // those rows were charged, in proportion to their rates.
    const double charged = roundCents(roundCents(taxtotal) - othertax);
    const QList<qint64> shares =
        textrules::splitCents(textrules::centsOf(charged), QList<double>(rates.begin(), rates.end()));
    for (size_t k = 0; k < taxes.size(); ++k)
        taxes[k].amount = double(shares[qsizetype(k)]) / 100.0;
}

QString partpaymenttext(const QString& kind, double tendered)
{
    return elementtext(kind) + u':' + textrules::format00(tendered) + u'~';
}

double partpaymentstaken(QStringView parts)
{
    double sum = 0;
    for (;;) {
        const qsizetype tilde = parts.indexOf(u'~');
        partpayment p;
        if (tilde < 0 || !readPartPayment(parts.first(tilde), p))
            return sum;
        sum += p.value();
        parts = parts.sliced(tilde + 1);
    }
}

QString ticketelementstext(const QList<ticketrow>& rows, const QString& totalwithtax)
{
    static const QString tipMark = QStringLiteral("[tip]");
    QString out;
    out.reserve(rows.size() * 48);
    QString running;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ticketrow& row = rows[i];
        const QString text = row.text.trimmed();
        const QString amount = elementtext(row.amount);
        running = textrules::plainNumber(textrules::leadingNumber(running)
                                         + textrules::leadingNumber(amount));
        // The tender's rule row (no quantity: it closes the ticket) takes
        // the ticket's total for the cashier's row after it; a rule that is
        // a ticket line (a percentage discount's) is summed like any other.
        if (text == rulerow && row.quantity.isEmpty())
            running = textrules::escapeComma(totalwithtax);
        out += rowname(row.text, i > 0 ? rows[i - 1].text : QString(),
                       i + 1 < rows.size() ? rows[i + 1].text : QString(), customerinforow(rows, i));
        out += u':';
        out += amount;
        out += u':';
        out += elementtext(row.quantity);
        out += u':';
        out += elementtext(row.stockleft);
        out += u':';
        out += elementtext(row.taxrate);
        out += u':';
        out += elementtext(row.discount);
        out += u':';
        out += elementtext(row.menuslot);
        out += u':';
        out += elementtext(running);
        out += QStringLiteral(":#");
        if (text.endsWith(tipMark)) running = QStringLiteral("0");
    }
    return out;
}

namespace {

QString tailField(const QStringList& tail, int field)
{
    return tail.value(field - mod::recordtailfirstfield);
}

void addField(QString& out, const QString& value)
{
    out += u',';
    out += textrules::escapeComma(value);
}

// Fields 26 to 31: each extra tax's name, and its amount when it applies.
void addExtraTaxFields(QString& out, const std::array<extratax, 3>& taxes)
{
    for (const extratax& t : taxes) {
        addField(out, t.name);
        addField(out, t.applies() ? textrules::plainNumber(t.amount) : QString());
    }
}

// Fields 0 to `lastfield` of a line that takes fields 6 on from the tail.
QString tailedline(const QString& saledate, const QString& receiptnumber, const QString& ticketelements,
                   const QString& totalwithtax, const QString& taxtotal, const QString& changedue,
                   const QStringList& tail, int lastfield)
{
    QString out = textrules::escapeComma(saledate);
    addField(out, receiptnumber);
    out += u',';
    out += ticketelements;
    addField(out, totalwithtax);
    addField(out, taxtotal);
    addField(out, changedue);
    for (int f = 6; f <= lastfield; ++f)
        addField(out, tailField(tail, f));
    return out;
}

} // namespace

QString salerecordtext(const completedsale& sale)
{
    QString out = sale.partpayments;
    out += ticketelementstext(sale.rows, sale.totalwithtax);
    out += elementtext(sale.paymentkind);
    out += u':';
    out += elementtext(sale.amountdue);
    addField(out, sale.totalwithtax);                          // 3
    addField(out, textrules::plainNumber(sale.taxtotal));      // 4
    addField(out, sale.changedue);                             // 5
    addField(out, tailField(sale.tail, 6));                    // 6 ticket number
    addField(out, tailField(sale.tail, 7));                    // 7
    addField(out, tailField(sale.tail, 8));                    // 8 (held orders only)
    addField(out, tailField(sale.tail, 9));                    // 9
    addField(out, QString());                                  // 10
    addField(out, sale.customerphone);                         // 11
    addField(out, sale.customername);                          // 12
    addField(out, sale.customerpoints);                        // 13
    for (int f = 14; f <= 25; ++f) addField(out, tailField(sale.tail, f));
    addExtraTaxFields(out, sale.extrataxes);   // 26..31
    return textrules::escapeNewline(out);
}

QString salerecordline(const completedsale& sale)
{
    return textrules::escapeNewline(textrules::escapeComma(sale.saledate) + u','
                                    + textrules::escapeComma(sale.receiptnumber))
           + u',' + salerecordtext(sale);
}

QString addonrecordline(const QString& saledate, const QString& receiptnumber,
                        const QString& ticketelements, const QString& totalwithtax,
                        const QString& taxtotal, const QString& changedue,
                        const QStringList& tail)
{
    return textrules::escapeNewline(
        tailedline(saledate, receiptnumber, ticketelements, totalwithtax, taxtotal, changedue, tail, 26));
}

QString refundrecordline(const QString& saledate, const QString& receiptnumber, const QString& ticketelements,
                         const QString& totalwithtax, const QString& taxtotal, const QString& changedue,
                         const QStringList& tail, const std::array<extratax, 3>& extrataxes)
{
    QString out =
        tailedline(saledate, receiptnumber, ticketelements, totalwithtax, taxtotal, changedue, tail, 25);
    addExtraTaxFields(out, extrataxes);
    return textrules::escapeNewline(out);
}

} // namespace sales
