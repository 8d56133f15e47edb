#include "order/salerecord.h"

#include "core/moduletables.h"
#include "platform/charscan.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/dayclose.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace sales {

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

// ---------------------------------------------------------------- receipt number

namespace {

// The receipt numbers taken today: those of today's sale file, read at
// the first number of the day, and every number this run chose since.
struct TakenNumbers {
    QDate day;
    QSet<QString> numbers;
};

TakenNumbers& takenNumbers()
{
    static TakenNumbers taken;
    return taken;
}

QSet<QString>& takenOn(const QDate& day)
{
    TakenNumbers& t = takenNumbers();
    if (t.day != day) {
        t.day = day;
        t.numbers.clear();
        const QString prefix = day.toString(QStringLiteral("MMddyyyy"));
        bool ok = false;
        const QString text =
            textfile::readAll(textfile::dataPath(QStringLiteral("mytodaydata.txt")), &ok);
        forEachSaleRecord(text, [&](const salerecord& r) {
            if (r.receiptnumber().startsWith(prefix))
                t.numbers.insert(r.receiptnumber().trimmed().toString());
        });
    }
    return t.numbers;
}

// A held order's number of the day it is paid.
bool isNumberOf(const QString& number, const QDate& day)
{
    return number.size() == 14 && number.startsWith(day.toString(QStringLiteral("MMddyyyy")));
}

} // namespace

receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now)
{
    receiptnumberchoice c;
    QSet<QString>& taken = takenOn(now.date());
    if (fileexists && isNumberOf(ordernumberlabel, now.date())) {
        c.number = ordernumberlabel;
        taken.insert(c.number);
        return c;
    }
    // Later seconds first; the day's last seconds taken, earlier ones.
    QDateTime t = now;
    for (int step : {1, -1}) {
        if (step == -1) t = now.addSecs(-1);
        for (; t.date() == now.date(); t = t.addSecs(step)) {
            c.number = textrules::receiptNumber(t);
            if (!taken.contains(c.number)) break;
        }
        if (t.date() == now.date()) break;
    }
    taken.insert(c.number);
    c.setlabel = fileexists;
    return c;
}

void forgetreceiptnumbers() { takenNumbers() = TakenNumbers{}; }

// ---------------------------------------------------------------- appending

const QString salenotrecordedmessage = QStringLiteral(
    "This sale was not recorded: the sale file could not be written.\n"
    "The sale is kept and will be written with the next sale.");

namespace {

QString listed(const QStringList& records)
{
    QString text;
    for (const QString& r : records)
        text += QStringLiteral("\n  ") + r;
    return text;
}

} // namespace

QString unwrittensalesquestion(const QStringList& records)
{
    const qsizetype count = records.size();
    return (count == 1 ? QStringLiteral("1 sale is") : QString::number(count) + QStringLiteral(" sales are"))
         + QStringLiteral(" not written: the sale file still cannot be written, and "
                          "data/keptrecords.txt cannot keep them either:")
         + listed(records)
         + QStringLiteral("\nClosing the register now loses them. Close anyway?");
}

QString keptforstartmessage(const QStringList& records)
{
    return QStringLiteral("These records could not be written:") + listed(records)
         + QStringLiteral("\nThey are kept in data/keptrecords.txt and written at the next start.");
}

namespace {

struct KeptLine {
    QString path;
    QString line;
    QList<settledtext> settles;
    bool tried = false;   // a write was tried: its line may stand in the file
};

QList<KeptLine>& keptLines()
{
    static QList<KeptLine> kept;
    return kept;
}

RecordStep armedStop = RecordStep::None;

bool stopsAfter(RecordStep step)
{
    if (armedStop != step) return false;
    armedStop = RecordStep::None;
    return true;
}

QString noteName() { return QStringLiteral("tablespending.txt"); }
QString keptName() { return QStringLiteral("keptrecords.txt"); }

QString nameInData(const QString& path) { return QFileInfo(path).fileName(); }

// One kept record as one line of a note: its file, the tables it settles
// (file and text, the text in base64 so its line ends stay whole), then
// the record, which may hold tabs of its own.
QString entryText(const KeptLine& k)
{
    QStringList parts{nameInData(k.path), QString::number(k.settles.size())};
    for (const settledtext& t : k.settles)
        parts << nameInData(t.path) << QString::fromLatin1(textfile::toAnsi(t.text).toBase64());
    parts << k.line;
    return parts.join(u'\t');
}

std::optional<KeptLine> entryOf(const QString& text)
{
    const QStringList parts = text.split(u'\t');
    bool ok = false;
    const int n = parts.value(1).toInt(&ok);
    if (!ok || n < 0 || parts.size() < 3 + 2 * n || parts[0].isEmpty()) return std::nullopt;
    KeptLine k{textfile::dataPath(parts[0]), {}, {}, true};
    for (int i = 0; i < n; ++i)
        k.settles.append({textfile::dataPath(parts[2 + 2 * i]),
                          textfile::fromAnsi(QByteArray::fromBase64(parts[3 + 2 * i].toLatin1()))});
    k.line = parts.mid(2 + 2 * n).join(u'\t');
    if (k.line.isEmpty()) return std::nullopt;
    return k;
}

bool holdsLine(const QString& path, const QString& line)
{
    return textfile::exists(path) && textfile::readLines(path).contains(line);
}

// Whether the record stands in its file already, or in the day file a day
// close has moved it to since.
bool written(const KeptLine& k)
{
    if (holdsLine(k.path, k.line)) return true;
    const QString day = dayclose::closeDate(k.line);
    return !day.isEmpty() && holdsLine(textfile::dataPath(day + QStringLiteral(".txt")), k.line);
}

// Takes each settled table's text off the head of its file; a file that
// no longer begins with it was settled already (or by another register).
bool settle(const QList<settledtext>& settles)
{
    bool ok = true;
    for (const settledtext& t : settles) {
        const QString now = textfile::readAll(t.path);
        if (t.text.isEmpty() || !now.startsWith(t.text)) continue;
        // A file left with nothing holds one empty line, as an emptied
        // table's file always has.
        const QString rest = now.mid(t.text.size());
        ok = textfile::replaceAll(t.path, rest.isEmpty() ? QStringLiteral("\r\n") : rest) && ok;
    }
    return ok;
}

enum class Wrote { Yes, No, Stopped };

// One record, under the data folder's lock. With tables to settle the
// step is noted first: a stop half-way is finished by the next step or
// start (record written: its tables are settled; not written: they stay
// held).
// On failure, `failed` names the file that failed.
Wrote writeOne(const KeptLine& k, bool mayBeWritten, QString& failed)
{
    failed = k.path;
    if (k.settles.isEmpty()) {
        if (mayBeWritten && written(k)) return Wrote::Yes;
        return textfile::appendLine(k.path, k.line) ? Wrote::Yes : Wrote::No;
    }
    // A table file that cannot be rewritten would stay held with its
    // order paid: the record waits instead.
    for (const settledtext& t : k.settles) {
        if (textfile::exists(t.path) && !textfile::replaceAll(t.path, textfile::readAll(t.path))) {
            failed = t.path;
            return Wrote::No;
        }
    }
    const QString note = textfile::dataPath(noteName());
    if (!textfile::replaceAll(note, entryText(k) + QStringLiteral("\r\n"))) {
        failed = note;
        return Wrote::No;
    }
    if (stopsAfter(RecordStep::WriteNote)) return Wrote::Stopped;
    if (!(mayBeWritten && written(k)) && !textfile::appendLine(k.path, k.line)) {
        textfile::remove(note);
        return Wrote::No;
    }
    if (stopsAfter(RecordStep::AppendRecord)) return Wrote::Stopped;
    // A table file that fails now keeps the note: the next step finishes it.
    if (!settle(k.settles)) return Wrote::Yes;
    if (stopsAfter(RecordStep::SettleTables)) return Wrote::Stopped;
    textfile::remove(note);
    return Wrote::Yes;
}

// Under the lock: what a stopped step left noted.
void finishNote()
{
    const QString note = textfile::dataPath(noteName());
    if (!textfile::exists(note)) return;
    for (const QString& text : textfile::readLines(note)) {
        if (text.isEmpty()) continue;
        const std::optional<KeptLine> k = entryOf(text);
        if (k && written(*k) && !settle(k->settles)) return;
    }
    textfile::remove(note);
}

// Whether a file the record needs has failed in this pass: its records
// wait in order, the others' go on.
bool waits(const KeptLine& k, const QSet<QString>& failed)
{
    if (failed.contains(k.path)) return true;
    for (const settledtext& t : k.settles)
        if (failed.contains(t.path)) return true;
    return false;
}

bool writeKept()
{
    QList<KeptLine>& kept = keptLines();
    if (kept.isEmpty()) return true;
    const datalock::Hold lock;
    // A day close that stopped half-way and cannot be put right yet could
    // empty the file over these lines: they stay kept.
    if (!lock.ready())
        return false;
    finishNote();
    QSet<QString> failed;
    QList<KeptLine> left;
    for (KeptLine& k : kept) {
        if (!waits(k, failed)) {
            QString failedfile;
            const Wrote w = writeOne(k, k.tried, failedfile);
            k.tried = true;
            if (w == Wrote::Yes) continue;
            if (w == Wrote::Stopped) return false;
            failed.insert(failedfile);
        }
        left.append(k);
    }
    kept = left;
    return kept.isEmpty();
}

bool keptHas(const QString& path, const QString& line)
{
    for (const KeptLine& k : std::as_const(keptLines()))
        if (k.path == path && k.line == line) return true;
    return false;
}

} // namespace

bool appendsalerecord(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    keptLines().append({path, line, settles});
    writeKept();
    return !keptHas(path, line);
}

bool writerecordnow(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    const datalock::Hold lock;
    finishNote();
    QString failed;
    return writeOne({path, line, settles}, false, failed) == Wrote::Yes;
}

bool writekeptsalerecords() { return writeKept(); }

qsizetype keptsalerecordcount()
{
    return keptLines().size();
}

QStringList keptsalerecordnames()
{
    QStringList names;
    for (const KeptLine& k : std::as_const(keptLines())) {
        QString text = QStringLiteral("sale %1 for data/%2")
                           .arg(k.line.section(u',', 1, 1), nameInData(k.path));
        for (const settledtext& t : k.settles)
            text += QStringLiteral(", paying the table of data/") + nameInData(t.path);
        names.append(text);
    }
    return names;
}

bool savekeptsalerecords()
{
    QList<KeptLine>& kept = keptLines();
    if (kept.isEmpty()) return true;
    const datalock::Hold lock;
    const QString path = textfile::dataPath(keptName());
    QString text = textfile::withLastLineEnded(textfile::readAll(path));
    // Records this run took from the file at start are in it already.
    const QStringList there = textfile::splitLines(text);
    for (const KeptLine& k : std::as_const(kept))
        if (const QString entry = entryText(k); !there.contains(entry))
            text += entry + QStringLiteral("\r\n");
    if (!textfile::replaceAll(path, text)) return false;
    kept.clear();
    return true;
}

void recoverrecords()
{
    const datalock::Hold lock;
    finishNote();
    const QString path = textfile::dataPath(keptName());
    if (!textfile::exists(path)) return;
    // Records of the file go after those this run kept already; each is
    // written unless its file holds it (a stop between writing it and
    // rewriting this file).
    QList<KeptLine>& kept = keptLines();
    for (const QString& text : textfile::readLines(path)) {
        if (text.isEmpty()) continue;
        if (const std::optional<KeptLine> k = entryOf(text); k && !keptHas(k->path, k->line))
            kept.append(*k);
    }
    QSet<QString> failed;
    QList<KeptLine> left;
    for (const KeptLine& k : std::as_const(kept)) {
        if (!waits(k, failed)) {
            QString failedfile;
            if (writeOne(k, true, failedfile) == Wrote::Yes) continue;
            failed.insert(failedfile);
        }
        left.append(k);
    }
    kept = left;
    QStringList lines;
    for (const KeptLine& k : std::as_const(kept))
        lines.append(entryText(k));
    if (lines.isEmpty())
        textfile::remove(path);
    else
        textfile::replaceLines(path, lines);
}

void clearkeptsalerecords()
{
    keptLines().clear();
    armedStop = RecordStep::None;
}

void stopAfterRecordStepOnce(RecordStep step) { armedStop = step; }

} // namespace sales
