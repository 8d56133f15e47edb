#include "order/salerecord.h"

#include "core/moduletables.h"
#include "platform/charscan.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/dayclose.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

// ---------------------------------------------------------------- receipt number

namespace {

// What was read of one shared file at the last look, so the next look reads
// only what was appended since. Appends keep the file (its inode) and grow
// it; a whole-file rewrite (a day close, the sale editor, a table's file)
// renames a new file over it, which is then read again whole.
struct FileLook {
    bool exists = false;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtime = 0;    // nanoseconds
    qint64 offset = 0;   // bytes read: up to the end of the last whole line
    QByteArray last;     // the bytes read just before `offset`: the last whole line
};

FileLook statOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, 0, {}};
}

// The whole lines added to `path` since `look`, and `look` moved past them.
// Nothing when the file is as it was; the whole file when it was replaced.
// A line still being written (no line end yet) is read at the next look.
QString readAdded(const QString& path, FileLook& look)
{
    const FileLook now = statOf(path);
    if (!now.exists) {
        look = {};
        return {};
    }
    if (look.exists && now.inode == look.inode && now.size == look.size && now.mtime == look.mtime)
        return {};
    // Read on from the offset only while the bytes before it are still the
    // ones read there: an inode number can come back for a new file.
    qint64 from = (look.exists && now.inode == look.inode && now.size >= look.offset) ? look.offset : 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};   // the look stays as it was: read again next time
    if (from > 0) {
        if (!f.seek(from - look.last.size()) || f.read(look.last.size()) != look.last)
            from = 0;
    }
    if (!f.seek(from))
        return {};
    QByteArray bytes = f.readAll();
    const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    bytes.truncate(end + 1);
    const QByteArray before = look.last;
    look = now;
    look.offset = from + bytes.size();
    // The last whole line read: it holds its record's number, so another
    // file rarely has the same bytes at the same place.
    const QByteArray read = from > 0 ? before + bytes : bytes;
    qsizetype start = read.size();
    while (start > 0 && (read[start - 1] == '\n' || read[start - 1] == '\r'))
        --start;
    while (start > 0 && read[start - 1] != '\n' && read[start - 1] != '\r')
        --start;
    look.last = read.sliced(start).right(4096);
    // Still growing past what was read: the sizes differ, so the next
    // look reads on from the offset.
    look.size = std::min(now.size, look.offset);
    return textfile::fromAnsi(bytes);
}

// The receipt numbers taken today. A sale's number is the sale's alone; a
// held order's number (its hold and its adds) is still free for the sale
// that pays that order, which keeps it. Numbers once seen stay taken for
// the day, whatever happens to their records later.
struct TakenNumbers {
    QDate day;
    QSet<QString> sold;   // of sales and refunds: the day's sale and day files, kept records, this run's
    QSet<QString> held;   // of held orders: the tables' files, and this run's
    FileLook given;       // data/receiptnumbers.txt: every number given, on any register
    QStringList unlogged; // numbers given here that the list of given numbers could not take yet
    FileLook salefile;
    FileLook dayfile;     // the day's own day file, which a day close of the same day writes
    FileLook kept;        // data/keptrecords.txt, whichever register kept them
    std::array<FileLook, tableslotcount> tables;
};

TakenNumbers& takenNumbers()
{
    static TakenNumbers taken;
    return taken;
}

QStringList keptNumbers();
QString keptRecords(const QString& entries);

// Field 1 of each record line of `text` that is a number of the day.
void addNumbers(const QString& text, const QString& prefix, QSet<QString>& into)
{
    textfile::forEachLine(text, [&](QStringView line) {
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) return;
        QStringView number = line.sliced(comma + 1);
        number = number.left(number.indexOf(u',')).trimmed();
        if (number.startsWith(prefix))
            into.insert(number.toString());
    });
}

// Every number given is listed in data/receiptnumbers.txt, one line each,
// "sale,<number>" or "held,<number>", before its record is written. The
// records alone do not keep a number taken: a paid table's file is
// emptied, and with it the numbers of its hold and its adds, and a refund
// filed into a past day stands in a day file no register looks at. A
// clock that stands behind such a number (set back, an hour repeated in
// autumn, a register running behind the other) would reach it again.
QString givenName() { return QStringLiteral("receiptnumbers.txt"); }

QString givenLine(NumberUse use, const QString& number)
{
    return (use == NumberUse::sale ? QStringLiteral("sale,") : QStringLiteral("held,")) + number;
}

// The day a number "mmddyyyyhhmmss" is of; invalid when it is none.
QDate dayOfNumber(QStringView number)
{
    if (number.size() != 14) return {};
    return QDate::fromString(number.first(8).toString(), QStringLiteral("MMddyyyy"));
}

// The numbers of `day` listed in `text`, into `taken`; true when the text
// holds lines the list need not keep: of a day before yesterday, or none
// of its own.
bool addGiven(const QString& text, const QDate& day, TakenNumbers& taken)
{
    const QString prefix = day.toString(QStringLiteral("MMddyyyy"));
    bool stale = false;
    textfile::forEachLine(text, [&](QStringView line) {
        if (line.isEmpty()) return;
        const qsizetype comma = line.indexOf(u',');
        const QStringView kind = line.first(std::max<qsizetype>(comma, 0));
        const QStringView number = comma < 0 ? QStringView() : line.sliced(comma + 1);
        const QDate of = dayOfNumber(number);
        if (!of.isValid() || (kind != u"sale" && kind != u"held")) {
            stale = true;
            return;
        }
        if (of < day.addDays(-1)) stale = true;
        if (!number.startsWith(prefix)) return;
        (kind == u"sale" ? taken.sold : taken.held).insert(number.toString());
    });
    return stale;
}

// The list keeps the numbers of yesterday on (the other register's clock
// may still stand there) and of any later day; the rest is dropped once a
// day, at the day's first number, so the list stays a day or two long.
void trimGiven(TakenNumbers& taken)
{
    const QString path = textfile::dataPath(givenName());
    bool ok = false;
    const QString text = textfile::readAll(path, &ok);
    if (!ok) return;
    const textfile::WritesBeside beside;
    QStringList keep;
    textfile::forEachLine(text, [&](QStringView line) {
        const qsizetype comma = line.indexOf(u',');
        const QStringView kind = line.first(std::max<qsizetype>(comma, 0));
        const QDate of = comma < 0 ? QDate() : dayOfNumber(line.sliced(comma + 1));
        if ((kind == u"sale" || kind == u"held") && of.isValid() && of >= taken.day.addDays(-1))
            keep.append(line.toString());
    });
    if (textfile::replaceAll(path, keep.isEmpty() ? QString() : keep.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))
        readAdded(path, taken.given);   // only moves the look past the new file
}

// Lists the numbers given here that the list has not taken yet; those it
// cannot take stay in memory, taken for this run, and go at the next try.
void logGiven(TakenNumbers& taken, const QString& line)
{
    taken.unlogged.append(line);
    const textfile::WritesBeside beside;
    const QString path = textfile::dataPath(givenName());
    while (!taken.unlogged.isEmpty() && textfile::appendLine(path, taken.unlogged.front()))
        taken.unlogged.removeFirst();
}

// Brings the day's taken numbers up to what the shared files hold now:
// another register's records appended since the last look, the day file a
// day close has just written, records kept on any register, the tables'
// files. Each file is read only as far as it changed.
TakenNumbers& takenOn(const QDate& day)
{
    TakenNumbers& t = takenNumbers();
    if (t.day != day) {
        QStringList unlogged = std::move(t.unlogged);
        t = TakenNumbers{};
        t.day = day;
        t.unlogged = std::move(unlogged);
        for (const QString& number : keptNumbers())
            t.sold.insert(number);
        // The whole list is read once a day; trimmed when it holds more.
        if (addGiven(readAdded(textfile::dataPath(givenName()), t.given), day, t))
            trimGiven(t);
    }
    addGiven(readAdded(textfile::dataPath(givenName()), t.given), day, t);
    const QString prefix = day.toString(QStringLiteral("MMddyyyy"));
    addNumbers(readAdded(textfile::dataPath(QStringLiteral("mytodaydata.txt")), t.salefile), prefix, t.sold);
    addNumbers(readAdded(textfile::dataPath(day.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(".txt")),
                         t.dayfile),
               prefix, t.sold);
    addNumbers(keptRecords(readAdded(textfile::dataPath(QStringLiteral("keptrecords.txt")), t.kept)),
               prefix, t.sold);
    // The kitchen shows the tables' orders beside the day's sales, by
    // their numbers.
    for (int slot = 0; slot < tableslotcount; ++slot)
        addNumbers(readAdded(textfile::dataPath(tablefilename(slot)), t.tables[size_t(slot)]), prefix, t.held);
    return t;
}

// A held order's number of the day it is paid.
bool isNumberOf(const QString& number, const QDate& day)
{
    return number.size() == 14 && number.startsWith(day.toString(QStringLiteral("MMddyyyy")));
}

// The first second from now on that no record of the day has taken (at
// the end of the day, the last free second before now).
QString freeNumber(const TakenNumbers& taken, const QDateTime& now)
{
    QString number;
    QDateTime t = now;
    for (int step : {1, -1}) {
        if (step == -1)
            t = now.addSecs(-1);
        for (; t.date() == now.date(); t = t.addSecs(step)) {
            number = textrules::receiptNumber(t);
            if (!taken.sold.contains(number) && !taken.held.contains(number))
                return number;
        }
    }
    return number;
}

} // namespace

receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now)
{
    return choosereceiptnumber(fileexists, ordernumberlabel, now, NumberUse::sale);
}

receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now, NumberUse use)
{
    receiptnumberchoice c;
    // The caller holds the lock on to its record's append, so no other
    // register takes the same second in between.
    const datalock::Hold lock;
    TakenNumbers& taken = takenOn(now.date());
    QSet<QString>& mine = use == NumberUse::sale ? taken.sold : taken.held;
    // A held order's number, unless a sale has it already.
    if ((fileexists || use == NumberUse::heldorder) && isNumberOf(ordernumberlabel, now.date()) &&
        !taken.sold.contains(ordernumberlabel)) {
        c.number = ordernumberlabel;
    } else {
        c.number = freeNumber(taken, now);
        c.setlabel = fileexists || use == NumberUse::heldorder;
    }
    // Listed before its record is written: a stop in between leaves a
    // number given to nothing, never a record whose number is free.
    if (!mine.contains(c.number)) {
        mine.insert(c.number);
        logGiven(taken, givenLine(use, c.number));
    }
    return c;
}

void forgetreceiptnumbers()
{
    takenNumbers() = TakenNumbers{};
}

// ---------------------------------------------------------------- appending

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
    bool saved = false;   // data/keptrecords.txt holds it, so a stop does not lose it
    QString refused;      // the file that refused it last
};

KeptLine keptLine(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    KeptLine k;
    k.path = path;
    k.line = line;
    k.settles = settles;
    return k;
}

QList<KeptLine>& keptLines()
{
    static QList<KeptLine> kept;
    return kept;
}

QStringList keptNumbers()
{
    QStringList numbers;
    for (const KeptLine& k : std::as_const(keptLines()))
        numbers.append(k.line.section(u',', 1, 1).trimmed());
    return numbers;
}

// What the record steps have to tell the cashier, until a window says it.
QStringList& notices()
{
    static QStringList pending;
    return pending;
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
// Where lines of those two files go that cannot be written as records:
// kept for a person to look at, never written into a sale file.
QString asideName() { return QStringLiteral("recordsaside.txt"); }

QString nameInData(const QString& path) { return QFileInfo(path).fileName(); }

bool isTableFile(const QString& name)
{
    static const QRegularExpression table(QStringLiteral("^opentablefile(0|[1-9][0-9]{0,2})\\.txt$"));
    const QRegularExpressionMatch m = table.match(name);
    return m.hasMatch() && m.captured(1).toInt() < tableslotcount;
}

// The files a kept or noted record goes to: the sale file or a table's
// file (a sale, a hold, an add). Refunds are written at once or not at all.
bool isRecordFile(const QString& name)
{
    return name == QLatin1String("mytodaydata.txt") || isTableFile(name);
}

// Whether a line reads as a record this register writes: a sale or a held
// order's record (32 fields), an add-on (27), one line of printable text,
// its date "M/d/yyyy" (an add-on's "0/0/0000") and its number
// "mmddyyyyhhmmss" a real date and time of that date. Anything else, written into a sale
// file, would be read by every report as a sale.
bool readsAsRecord(QStringView line)
{
    if (std::any_of(line.begin(), line.end(), [](QChar c) {
            return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f;
        }))
        return false;
    const qsizetype fields = line.count(u',') + 1;
    if (fields != 27 && fields != 32)
        return false;
    const qsizetype first = line.indexOf(u',');
    const qsizetype second = line.indexOf(u',', first + 1);
    const QString date = line.first(first).toString();
    const QString number = line.sliced(first + 1, second - first - 1).toString();
    static const QRegularExpression dateform(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch d = dateform.match(date);
    if (!d.hasMatch())
        return false;
    if (number.size() != 14 ||
        !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) ||
        !QDateTime::fromString(number, QStringLiteral("MMddyyyyHHmmss")).isValid())
        return false;
    // A sale's or a hold's number is taken on the day its record is
    // written; a record dated otherwise would file a day never rung.
    return date == QLatin1String("0/0/0000") ||
           QDate(d.captured(3).toInt(), d.captured(1).toInt(), d.captured(2).toInt()) == dayOfNumber(number);
}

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

// A line as entryText writes it, or nothing: a count that is no small
// number, a file that is none of the register's (another folder, another
// kind of file), a text that is no base64, or a record that does not read
// as one.
std::optional<KeptLine> entryOf(const QString& text)
{
    const QStringList parts = text.split(u'\t');
    if (parts.size() < 3 || !isRecordFile(parts[0]))
        return std::nullopt;
    const QString& count = parts[1];
    if (count.isEmpty() || count.size() > 3 ||
        !std::all_of(count.begin(), count.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const qsizetype n = count.toInt();
    if (n > tableslotcount || parts.size() < 3 + 2 * n)
        return std::nullopt;
    KeptLine k = keptLine(textfile::dataPath(parts[0]), QString(), {});
    k.tried = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& table = parts[2 + 2 * i];
        const QByteArray::FromBase64Result held = QByteArray::fromBase64Encoding(
            parts[3 + 2 * i].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!isTableFile(table) || !held)
            return std::nullopt;
        k.settles.append({textfile::dataPath(table), textfile::fromAnsi(*held)});
    }
    k.line = parts.mid(2 + 2 * n).join(u'\t');
    if (!readsAsRecord(k.line)) return std::nullopt;
    return k;
}

// The records of lines of data/keptrecords.txt, one a line.
QString keptRecords(const QString& entries)
{
    QString records;
    textfile::forEachLine(entries, [&](QStringView line) {
        if (const std::optional<KeptLine> k = entryOf(line.toString())) {
            records += k->line;
            records += QStringLiteral("\r\n");
        }
    });
    return records;
}

bool holdsLine(const QString& path, const QString& line)
{
    return textfile::exists(path) && textfile::readLines(path).contains(line);
}

// Adds lines to the aside file, synced; false when one could not be.
bool putAside(const QStringList& lines)
{
    const QString aside = textfile::dataPath(asideName());
    for (const QString& line : lines)
        if (!holdsLine(aside, line) && !textfile::appendLine(aside, line))
            return false;
    return true;
}

// Lines of a note that do not read as records: put aside and said, or,
// when the aside file cannot take them, left where they are and said.
bool asideUnreadable(const QString& file, const QStringList& lines)
{
    if (lines.isEmpty())
        return true;
    const bool aside = putAside(lines);
    const QString count = lines.size() == 1
                              ? QStringLiteral("1 line that does not")
                              : QString::number(lines.size()) + QStringLiteral(" lines that do not");
    notices().append(aside ? QStringLiteral("data/%1 held %2 read as a record of this register. Nothing of "
                                            "it was written; it is kept in data/%3.")
                                 .arg(file, count, asideName())
                           : QStringLiteral("data/%1 holds %2 read as a record of this register. Nothing of "
                                            "it was written; data/%3 could not be written, so it stays in "
                                            "data/%1.")
                                 .arg(file, count, asideName()));
    return aside;
}

QString recordName(const KeptLine& k)
{
    QString text = QStringLiteral("sale %1 for data/%2").arg(k.line.section(u',', 1, 1), nameInData(k.path));
    for (const settledtext& t : k.settles)
        text += QStringLiteral(", paying the table of data/") + nameInData(t.path);
    return text;
}

// A kept record whose table another register paid meanwhile: not
// written (the table would be paid twice), kept aside and said.
bool asidePaidElsewhere(const KeptLine& k)
{
    const bool aside = putAside({entryText(k)});
    notices().append(
        QStringLiteral("The %1 was not written: the table was paid on another register meanwhile. ")
            .arg(recordName(k)) +
        (aside ? QStringLiteral("The record is kept in data/%1.").arg(asideName())
               : QStringLiteral("It stays kept: data/%1 could not be written.").arg(asideName())));
    return aside;
}

// Whether the record stands in its file already, or in the day file a day
// close has moved it to since.
bool written(const KeptLine& k)
{
    if (holdsLine(k.path, k.line)) return true;
    const QString day = dayclose::closeDate(k.line);
    return !day.isEmpty() && holdsLine(textfile::dataPath(day + QStringLiteral(".txt")), k.line);
}

// The tables whose files no longer begin with the text rung back: paid
// (on another register) since.
QStringList notHeld(const QList<settledtext>& settles)
{
    QStringList gone;
    for (const settledtext& t : settles)
        if (!t.text.isEmpty() && !textfile::readAll(t.path).startsWith(t.text))
            gone.append(nameInData(t.path));
    return gone;
}

// Takes each settled table's text off the head of its file; a file that
// no longer begins with it was settled already.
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

enum class Wrote { Yes, No, Stopped, Elsewhere };

// One record, under the data folder's lock. With tables to settle the
// step is noted first: a stop half-way is finished by the next step or
// start (record written: its tables are settled; not written: they stay
// held). A record paying a table whose file no longer holds what was rung
// back is not written: the table was paid meanwhile.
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
    // A step noted before and not finished yet keeps its note: this one
    // waits rather than write over it.
    if (textfile::exists(note)) {
        failed = note;
        return Wrote::No;
    }
    const bool already = mayBeWritten && written(k);
    if (!already && !notHeld(k.settles).isEmpty())
        return Wrote::Elsewhere;
    if (!textfile::replaceAll(note, entryText(k) + QStringLiteral("\r\n"))) {
        failed = note;
        return Wrote::No;
    }
    if (stopsAfter(RecordStep::WriteNote)) return Wrote::Stopped;
    if (!already && !textfile::appendLine(k.path, k.line)) {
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

// Under the lock: what a stopped step left noted. Lines that do not read
// as one are put aside; the note goes once every step it holds is done.
void finishNote()
{
    const QString note = textfile::dataPath(noteName());
    if (!textfile::exists(note)) return;
    QStringList unreadable;
    bool done = true;
    for (const QString& text : textfile::readLines(note)) {
        if (text.isEmpty()) continue;
        const std::optional<KeptLine> k = entryOf(text);
        if (!k)
            unreadable.append(text);
        else if (written(*k) && !settle(k->settles))
            done = false;
    }
    if (!asideUnreadable(noteName(), unreadable) || !done)
        return;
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

bool keptHas(const QString& path, const QString& line);

// Under the lock: takes in the records of data/keptrecords.txt that this
// run does not hold yet (kept by another register, or by a run that
// stopped), after its own. A line that does not read as one is put aside;
// `stay` gets those the aside file could not take, which stay in the file.
// The file's lines as read; nothing when the file is there but cannot be
// read: it must then not be written over.
std::optional<QStringList> takeInKeptFile(QStringList& stay)
{
    const QString path = textfile::dataPath(keptName());
    bool ok = true;
    const QStringList lines = textfile::exists(path) ? textfile::readLines(path, &ok) : QStringList();
    if (!ok) return std::nullopt;
    // The file is what every register goes by: a record this run saved
    // there that is gone from it was written (or put aside) by another
    // register since, and is not written again from memory.
    const QSet<QString> there(lines.begin(), lines.end());
    QList<KeptLine>& kept = keptLines();
    kept.removeIf([&](const KeptLine& k) { return k.saved && !there.contains(entryText(k)); });
    QSet<QString> mine;
    for (const KeptLine& k : std::as_const(kept))
        mine.insert(entryText(k));
    QStringList unreadable;
    for (const QString& text : lines) {
        if (text.isEmpty() || mine.contains(text)) continue;
        std::optional<KeptLine> k = entryOf(text);
        if (!k) {
            unreadable.append(text);
        } else if (!keptHas(k->path, k->line)) {
            k->saved = true;
            keptLines().append(*k);
        }
    }
    if (!asideUnreadable(keptName(), unreadable))
        stay = unreadable;
    return lines;
}

// Under the lock: data/keptrecords.txt made to hold exactly the records
// still kept (and `stay`), so a stop at any moment loses none of them and
// the other register sees them; removed when none is left. A record
// written since by any register is no longer in it. `there`: the lines the
// file held when taken in, under the same lock.
void saveKeptFile(const QStringList& stay, const QStringList& there)
{
    QList<KeptLine>& kept = keptLines();
    QStringList lines = stay;
    for (const KeptLine& k : std::as_const(kept))
        lines.append(entryText(k));
    const QString path = textfile::dataPath(keptName());
    bool saved = false;
    if (lines == there)
        saved = true;
    else if (lines.isEmpty())
        saved = textfile::remove(path);
    else
        saved = textfile::replaceLines(path, lines);
    if (saved)
        for (KeptLine& k : kept)
            k.saved = true;
}

// Writes the kept records in order, this run's and those data/keptrecords.txt
// holds, and leaves that file holding the ones still kept. A record not
// tried before whose table was paid meanwhile is dropped into `refused`
// (its sale is refused on the screen); one tried before, which a screen
// showed as kept, is put aside.
bool writeKept(QList<KeptLine>* refused = nullptr)
{
    QList<KeptLine>& kept = keptLines();
    if (kept.isEmpty() && !textfile::exists(textfile::dataPath(keptName()))) {
        // Nothing kept anywhere; only a step a stop cut short may wait.
        if (textfile::exists(textfile::dataPath(noteName()))) {
            const datalock::Hold lock;
            finishNote();
        }
        return true;
    }
    const datalock::Hold lock;
    if (lock.ready())
        finishNote();
    QStringList stay;
    // A file that cannot be read is read again at the next step, and not
    // written over meanwhile; this run's records are still written.
    const std::optional<QStringList> there = takeInKeptFile(stay);
    // A day close that stopped half-way and cannot be put right yet could
    // empty the file over these lines: they stay kept.
    if (lock.ready()) {
        QSet<QString> failed;
        QList<KeptLine> left;
        for (KeptLine& k : kept) {
            if (!waits(k, failed)) {
                QString failedfile;
                const bool tried = k.tried;
                const Wrote w = writeOne(k, tried, failedfile);
                k.tried = true;
                if (w == Wrote::Yes) continue;
                if (w == Wrote::Elsewhere) {
                    if (!tried && refused)
                        refused->append(k);
                    else if (!asidePaidElsewhere(k))
                        left.append(k);
                    continue;
                }
                if (w == Wrote::Stopped) return false;
                k.refused = failedfile;
                failed.insert(failedfile);
            }
            left.append(k);
        }
        kept = left;
    }
    if (there)
        saveKeptFile(stay, *there);
    return kept.isEmpty();
}

bool keptHas(const QString& path, const QString& line)
{
    for (const KeptLine& k : std::as_const(keptLines()))
        if (k.path == path && k.line == line) return true;
    return false;
}

} // namespace

Recorded recordsale(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    keptLines().append(keptLine(path, line, settles));
    QList<KeptLine> refused;
    writeKept(&refused);
    for (const KeptLine& k : std::as_const(refused))
        if (k.path == path && k.line == line)
            return Recorded::PaidElsewhere;
    return keptHas(path, line) ? Recorded::Kept : Recorded::Written;
}

QString salenotrecordedmessage(const QString& path, const QString& line)
{
    const KeptLine* found = nullptr;
    for (const KeptLine& k : std::as_const(keptLines()))
        if (k.path == path && k.line == line) found = &k;
    const QString refused =
        QStringLiteral("data/") + nameInData(found && !found->refused.isEmpty() ? found->refused : path);
    if (!found || found->saved)
        return QStringLiteral("This sale was not recorded: %1 could not be written.\n"
                              "The sale is kept in data/%2 and will be written with the next sale "
                              "(or at the next start).")
            .arg(refused, keptName());
    return QStringLiteral("This sale was not recorded: %1 could not be written, and data/%2 could "
                          "not keep it either.\n"
                          "The sale is NOT kept: it is only in this register's memory and is lost "
                          "if the register stops. It is written with the next sale once the files "
                          "can be written; keep the register open until then.")
        .arg(refused, keptName());
}

bool appendsalerecord(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    return recordsale(path, line, settles) == Recorded::Written;
}

Recorded recordnow(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    const datalock::Hold lock;
    finishNote();
    QString failed;
    switch (writeOne(keptLine(path, line, settles), false, failed)) {
    case Wrote::Yes:
        return Recorded::Written;
    case Wrote::Elsewhere:
        return Recorded::PaidElsewhere;
    default:
        return Recorded::NotWritten;
    }
}

bool writerecordnow(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    return recordnow(path, line, settles) == Recorded::Written;
}

QStringList tablespaidelsewhere(const QList<settledtext>& settles)
{
    const datalock::Hold lock;
    finishNote();
    return notHeld(settles);
}

QString paidelsewheremessage(const QStringList& tablefiles)
{
    QStringList named;
    for (const QString& f : tablefiles)
        named.append(QStringLiteral("data/") + f);
    return QStringLiteral("This table was paid on another register: %1 no longer holds the order "
                          "rung back. Nothing was recorded; the ticket stays on the screen to be "
                          "cleared.")
        .arg(named.join(QStringLiteral(", ")));
}

QString keptpaymentof(const QString& path, const QString& filetext)
{
    for (const KeptLine& k : std::as_const(keptLines()))
        for (const settledtext& t : k.settles)
            if (t.path == path && !t.text.isEmpty() && filetext.startsWith(t.text))
                return recordName(k);
    return {};
}

QString keptpaymentmessage(const QString& kept)
{
    return QStringLiteral("This table is paid: the %1 is kept and not written yet. It is written, "
                          "and the table emptied, as soon as the files can be written (at the "
                          "latest at the next start).")
        .arg(kept);
}

QStringList takerecordnotices() { return std::exchange(notices(), {}); }

bool writekeptsalerecords() { return writeKept(); }

qsizetype keptsalerecordcount()
{
    return keptLines().size();
}

QStringList keptsalerecordnames()
{
    QStringList names;
    for (const KeptLine& k : std::as_const(keptLines()))
        names.append(recordName(k));
    return names;
}

bool savekeptsalerecords()
{
    QList<KeptLine>& kept = keptLines();
    if (kept.isEmpty()) return true;
    const datalock::Hold lock;
    QStringList stay;
    const std::optional<QStringList> there = takeInKeptFile(stay);
    if (!there) return false;
    saveKeptFile(stay, *there);
    if (!std::all_of(kept.begin(), kept.end(), [](const KeptLine& k) { return k.saved; }))
        return false;
    kept.clear();
    return true;
}

void recoverrecords()
{
    writeKept();
}

void clearkeptsalerecords()
{
    keptLines().clear();
    notices().clear();
    armedStop = RecordStep::None;
}

void stopAfterRecordStepOnce(RecordStep step) { armedStop = step; }

} // namespace sales
