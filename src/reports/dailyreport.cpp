/*
 * Builds the daily report window's texts from a reports::Aggregate and a ReportInputs. Each piece
 * appends CR LF lines to a QString, so the order of the calls is the order of the printed lines.
 * detailed() turns the aggregate into TableRow values once, renders them as the item table, and
 * reuses the same rows for the tip totals and the per-user tip lines. receiptBoxes reads a day's
 * text through sales::forEachSaleRecord, keeps only the newest records and renders one box per
 * record, newest first. The business header and the message footer are written only when an order
 * screen is attached.
 */
#include "reports/dailyreport.h"

#include "core/moduletables.h"
#include "order/receipttext.h"
#include "platform/clock.h"
#include "platform/textrules.h"

#include <deque>

namespace dailyreport {

using reports::Aggregate;
using textrules::format00;
using textrules::plainNumber;

const QString rule(38, u'-');

namespace reporttext {

const QString crlf = QStringLiteral("\r\n");

void line(QString& out, const QString& label, const QString& value)
{
    out += label;
    out += u'\t';
    out += value;
    out += crlf;
}

void lineAlone(QString& out, const QString& text)
{
    out += text;
    out += crlf;
}

void footer(QString& out, const ReportInputs& in)
{
    if (!in.screenattached) return;
    const auto& m = in.messages;
    // messages has exactly eight slots, so indices 0 to 7 are always in range.
    out += m[0] + crlf + m[1] + crlf + m[2] + crlf + m[3] + m[4] + crlf + m[5] + crlf + m[6]
           + crlf + m[7];
}

void extraTaxLines(QString& out, const Aggregate& day, const ReportInputs& in)
{
    // n is 1-based because day.extratax takes the tax number, while extracents and extrataxnames
    // are indexed from 0.
    for (int n = 1; n <= 3; ++n)
        if (day.extracents[size_t(n - 1)] != 0)
            line(out, in.extrataxnames[size_t(n - 1)], format00(day.extratax(n)));
}

bool mentionsTips(const QString& text)
{
    return text.contains(QLatin1String("[tip]")) || text.contains(QLatin1String("Gratuity"));
}

void tipTotalLines(QString& out, const QList<TableRow>& rows, double total)
{
    // Tests the text written so far, not the rows, so the item table must already be in `out`.
    // detailed() appends it before calling this.
    if (!mentionsTips(out)) return;
    double tips = 0;
    bool any = false;
    for (const TableRow& row : rows) {
        if (!mentionsTips(row.name)) continue;
        // Rows whose cost is not a strict number add nothing. `any` keeps both lines out when no
        // tip row had a number, instead of printing a zero total.
        if (const auto v = sales::strictvalue(row.cost)) {
            tips += *v;
            any = true;
        }
    }
    if (!any) return;
    tips = sales::leadingvalue(plainNumber(tips));
    line(out, QStringLiteral("Total Tips:"), format00(tips));
    // Gross w/o Tip is the total less the tips. For example, a total of 250 with tips of 30 prints
    // 220.
    line(out, QStringLiteral("Gross w/o Tip:"), plainNumber(total - tips));
}

namespace {
QString counted(qsizetype n, const QString& what)
{
    // For example, 1 gives "1 sale line", while 0 and 3 give "0 sale lines" and "3 sale lines".
    return QString::number(n) + u' ' + what + (n == 1 ? QString() : QStringLiteral("s"));
}
} // namespace

void leftOutLines(QString& out, const Aggregate& day)
{
    // Only positive counts get a line, but the closing "(amount not a number)" follows whenever
    // either count is non-zero.
    if (day.leftout == 0 && day.leftoutrows == 0) return;
    if (day.leftout > 0)
        line(out, QStringLiteral("Left out:"), counted(day.leftout, QStringLiteral("sale line")));
    if (day.leftoutrows > 0)
        line(out, QStringLiteral("Left out:"), counted(day.leftoutrows, QStringLiteral("item line")));
    lineAlone(out, QStringLiteral("(amount not a number)"));
}

void userLines(QString& out, const Aggregate& day, const QList<TableRow>& rows, bool withtips)
{
    for (const reports::UserRow& user : day.users) {
        const QString usertotal = user.totaltext();
        const QString name = textrules::shownName(user.name);
        line(out, name, u'[' + moneyText(usertotal) + u']');
        // The short form passes withtips false. The test looks at all of `out`, including the item
        // table written earlier.
        if (!withtips || !mentionsTips(out)) continue;
        // An employee's tip row is "<name>[tip]" for the user "!<name>".
        const QString tiprow = name + QStringLiteral("[tip]");
        for (const TableRow& row : rows) {
            // For example, the user shown as "!Ann" gives tiprow "!Ann[tip]", which matches the
            // item row named "Ann[tip]" once "!" is prepended.
            if (u'!' + row.name != tiprow) continue;
            line(out, QStringLiteral("Total Tips:"), row.cost);
            line(out, QStringLiteral("Tot w/tip:"),
                 plainNumber(sales::leadingvalue(usertotal) + sales::leadingvalue(row.cost)));
            lineAlone(out, rule);
        }
    }
}

} // namespace reporttext

using namespace reporttext;

namespace {

void header(QString& out, const ReportInputs& in)
{
    if (!in.screenattached) return;
    lineAlone(out, in.bussname);
    lineAlone(out, in.bussaddress);
    lineAlone(out, in.citystatezipcode);
    lineAlone(out, in.phonenumber);
}

// The sale's time from the receipt number's last six digits, written with
// the digit places "##:##:##": 093005 gives 9:30:05, 100510 gives 10:05:10.
QString saleTime(QStringView receiptnumber)
{
    // Receipt numbers of six characters or fewer are used whole. An empty number, or one holding
    // any non-digit, gives an empty time.
    const QStringView six = receiptnumber.size() > 6 ? receiptnumber.last(6) : receiptnumber;
    if (six.isEmpty()) return {};
    for (const QChar c : six)
        if (c < u'0' || c > u'9') return {};
    // Parsing drops leading zeros, so "093005" becomes "93005" and fills only five of the six "#"
    // places.
    const QString digits = QString::number(six.toString().toLongLong());
    static const QString pattern = QStringLiteral("##:##:##");
    QString out;
    qsizetype d = digits.size();
    // For "000000" no digit is placed and only the two colons remain, giving "::".
    if (digits == u"0") d = 0;   // a lone zero fills no "#" place
    // Walks the pattern from its right end, taking digits from the end of `digits`. For "93005"
    // the leftmost "#" gets nothing, which yields "9:30:05".
    for (qsizetype p = pattern.size(); p-- > 0;) {
        if (pattern[p] == u'#') {
            if (d > 0) out.prepend(digits[--d]);
        } else {
            out.prepend(pattern[p]);
        }
    }
    return out;
}

} // namespace

std::array<QString, 3> extraTaxNamesFromSettings()
{
    using mod::tax::extraname;
    // Slots 0 to 2 line up with extraTaxLines and receiptBox, which read entry n-1 for extra tax
    // n.
    return {mod::taxentry(extraname(0)), mod::taxentry(extraname(1)), mod::taxentry(extraname(2))};
}

// Leaves the business texts, messages and counters empty. The caller fills them when a screen is
// attached.
ReportInputs inputsNow(int width)
{
    ReportInputs in;
    const QDateTime now = Clock::now();
    in.datetext = textrules::shortDate(now.date());
    in.timetext = textrules::timeAmPm(now.time());
    in.extrataxnames = extraTaxNamesFromSettings();
    in.width = width;
    return in;
}

// Works on a copy taken by value. The date, time, counters and width pass through unchanged.
ReportInputs shownInputs(ReportInputs in)
{
    for (QString* t : {&in.bussname, &in.bussaddress, &in.citystatezipcode, &in.phonenumber})
        *t = textrules::showcommas(*t);
    for (QString& m : in.messages)
        m = textrules::showcommas(m);
    for (QString& n : in.extrataxnames)
        n = textrules::showcommas(n);
    return in;
}

QString leftOutNote(const Aggregate& day)
{
    QStringList parts;
    if (day.leftout > 0)
        parts += QStringLiteral("%1 of %2 sale lines").arg(day.leftout).arg(day.records);
    if (day.leftoutrows > 0)
        parts += QStringLiteral("%1 item line%2").arg(day.leftoutrows).arg(day.leftoutrows == 1 ? "" : "s");
    if (parts.isEmpty()) return {};
    return QStringLiteral("Left out of every sum: ") + parts.join(QStringLiteral(" and "))
           + QStringLiteral(", whose amount is not a number.");
}

QString moneyText(QStringView text)
{
    if (text.isEmpty()) return {};
    // When the text does not read as a stored amount it is returned unchanged, not dropped.
    if (const auto d = textrules::storedAmount(text))
        return format00(textrules::decimalValue(*d));
    return text.toString();
}

// ---------------------------------------------------------------- summary

SummaryTexts summary(const Aggregate& day, const ReportInputs& in)
{
    // The header, date, time and counters are built once into `top` and copied into both texts.
    // Each copy then gets its own gross lines before the shared `tail`.
    QString top;
    header(top, in);
    lineAlone(top, rule);
    line(top, QStringLiteral("Daily Rprt:"), in.datetext);
    line(top, QStringLiteral("Time Now:"), in.timetext);
    top += crlf;
    lineAlone(top, rule);
    if (in.screenattached) {
        line(top, QStringLiteral("NoSale Count:"), in.nosalecount);
        line(top, QStringLiteral("Voids Count:"), in.voidcount);
        line(top, QStringLiteral("Ring Count:"), in.ringcount);
        top += crlf;
    }
    lineAlone(top, rule);

    QString tail;
    extraTaxLines(tail, day, in);
    line(tail, QStringLiteral("Total Tax:"), format00(day.tax()));
    line(tail, QStringLiteral("Total W/Tax:"), format00(day.total()));
    leftOutLines(tail, day);
    tail += crlf;
    lineAlone(tail, rule);
    footer(tail, in);

    SummaryTexts t;
    t.txtreport1 = top;
    line(t.txtreport1, QStringLiteral("Tot Refnds:"), format00(day.refunds()));
    // The shown text prints the gross as a plain number, while the printed text at 233 uses the
    // two-decimal form.
    line(t.txtreport1, QStringLiteral("Gross Sale:"), plainNumber(day.gross()));
    t.txtreport1 += tail;
    t.txtreport2 = top;
    line(t.txtreport2, QStringLiteral("Gross Sale:"), format00(day.gross()));
    t.txtreport2 += tail;
    return t;
}

// ---------------------------------------------------------------- item table

QList<TableRow> tableRows(const Aggregate& day)
{
    QList<TableRow> rows;
    rows.reserve(day.items.size());
    for (const reports::ItemRow& item : day.items) {
        const QString name = textrules::shownName(item.name);
        // Rule rows, the Call-in and Walk-in rows, and names that show as empty are never printed.
        if (name.isEmpty() || name.contains(QLatin1String("--------"))
            || name == QLatin1String("Call-in") || name == QLatin1String("Walk-in"))
            continue;
        rows.append({name, item.counttext(),
                     textrules::isUserName(item.name) ? QStringLiteral("Rings") : item.costtext(),
                     item.stockend});
    }
    return rows;
}

QStringList itemTableLines(const QList<TableRow>& rows, int width)
{
    QStringList lines;
    lines.reserve(rows.size() * 3);
    for (const TableRow& row : rows) {
        lines += rule;
        lines += receipttext::paddedline(row.name, row.count + u'[' + row.cost + u']', width);
        // No inventory line is printed for an empty end stock or one that reads strictly as zero.
        // An end stock that is not a number still gets a line, and its start comes from leading
        // values.
        if (row.stockend.isEmpty()) continue;
        const auto end = sales::strictvalue(row.stockend);
        if (end && *end == 0) continue;
        // The start stock is what was left plus what was sold. For example, an end of "7" with a
        // count of "3" prints Strt Inv[10] and End Inv[7].
        const double start = sales::leadingvalue(row.stockend) + sales::leadingvalue(row.count);
        lines += QStringLiteral("Strt Inv[") + plainNumber(start) + QStringLiteral("]\tEnd Inv[")
                 + row.stockend + u']';
    }
    return lines;
}

// ---------------------------------------------------------------- detailed

DetailedTexts detailed(const Aggregate& day, const ReportInputs& in)
{
    // The rows are computed once because the table, tipTotalLines and userLines all read them.
    const QList<TableRow> rows = tableRows(day);
    QString table;
    for (const QString& l : itemTableLines(rows, in.width)) lineAlone(table, l);

    // Cash and card are rounded to cents before formatting. The total and the online figures are
    // formatted without that step.
    const double cash = textrules::roundCents(day.cash);
    const double card = textrules::roundCents(day.card);
    const double total = day.total();

    // The online block, the same in both forms.
    QString online;
    online += crlf;
    // The online amount net of its tax. For example, 53.25 online with 3.25 tax prints 50.00.
    line(online, QStringLiteral("Online-paid:"), format00(day.online - day.onlinetax));
    line(online, QStringLiteral("Onln-Py Tax:"), format00(day.onlinetax));
    line(online, QStringLiteral("Online-pay:"), format00(day.online));
    online += crlf;
    // The total less everything paid online, including the online tax.
    line(online, QStringLiteral("Tot[-]Onlne:"), format00(total - day.online));
    lineAlone(online, rule);
    online += crlf;
    line(online, QStringLiteral("Taxable:  "), format00(day.taxable));
    online += crlf;
    line(online, QStringLiteral("Nontaxable:  "), format00(day.nontaxable));
    lineAlone(online, rule);

    // Full form.
    QString full;
    header(full, in);
    line(full, QStringLiteral("Daily Rprt:"), in.datetext);
    full += table;
    full += crlf;
    lineAlone(full, rule);
    line(full, QStringLiteral("Cash Sale:"), format00(cash));
    line(full, QStringLiteral("Card Sale:"), format00(card));
    full += online;
    full += crlf;
    line(full, QStringLiteral("Tot Refnds:"), format00(day.refunds()));

    // Tips: the "[tip]" and gratuity rows, once the text shows any.
    tipTotalLines(full, rows, total);
    line(full, QStringLiteral("Gross Sale:"), plainNumber(day.gross()));
    extraTaxLines(full, day, in);
    line(full, QStringLiteral("Total Tax:"), format00(day.tax()));
    line(full, QStringLiteral("Total W/Tax:"), format00(total));
    leftOutLines(full, day);
    full += crlf;
    lineAlone(full, QStringLiteral("-Sales by User-"));
    userLines(full, day, rows, true);
    full += crlf;
    footer(full, in);

    // Short form.
    QString brief;
    header(brief, in);
    // The short form has no date line, no cash and card sales, no refunds, no tip totals and no
    // per-user tip lines.
    brief += table;
    brief += crlf;
    lineAlone(brief, rule);
    brief += online;
    brief += crlf;
    line(brief, QStringLiteral("Gross Sale:"), plainNumber(day.gross()));
    extraTaxLines(brief, day, in);
    line(brief, QStringLiteral("Total Tax:  "), format00(day.tax()));
    line(brief, QStringLiteral("Total W/tax:"), format00(total));
    leftOutLines(brief, day);
    brief += crlf;
    lineAlone(brief, QStringLiteral("-Sales by User-"));
    userLines(brief, day, rows, false);
    brief += crlf;
    footer(brief, in);

    return {full, brief};
}

// ---------------------------------------------------------------- receipt boxes

QString receiptBox(const sales::salerecord& r, const std::array<QString, 3>& extrataxnames,
                   const std::array<bool, 3>& showextratax, int width)
{
    using receipttext::paddedline;
    QString t;
    t += QStringLiteral("Receipt#: ");
    t += r.receiptnumber();
    t += crlf;
    t += QStringLiteral("Date:");
    t += r.saledate();
    // The time is read from the receipt number's last six digits, not from a stored time.
    t += QStringLiteral(" T:") + saleTime(r.receiptnumber()) + crlf + crlf;

    for (const sales::ticketelement& e : r.elements) {
        const QString name = e.shownname();
        if (name.contains(QLatin1String("+NL+"))) {
            // Customer text of several lines: the next row follows its last line.
            t += QString(name).replace(QLatin1String("+NL+"), crlf);
        } else if (e.subfieldcount >= 2) {
            t += paddedline(name, e.lineamount.toString(), width) + crlf;
        }
    }
    for (const sales::partpayment& p : r.partpayments)
        t += crlf + paddedline(p.kind.toString(), moneyText(p.amount), width);
    if (!r.payment.text.isEmpty())
        t += crlf + paddedline(r.payment.kind.toString(), moneyText(r.payment.amount), width);

    t += crlf + crlf + paddedline(QStringLiteral("Total:"), moneyText(r.totalwithtax()), width);
    for (int n = 1; n <= 3; ++n) {
        // Extra tax 1 to 3 is at field 27, 29 or 31. A record with no more fields than that never
        // shows it, whatever the caller's flag says.
        const int field = 25 + 2 * n;
        if (showextratax[size_t(n - 1)] && r.fieldcount > field)
            t += crlf + paddedline(extrataxnames[size_t(n - 1)],
                                   moneyText(r.extrataxamount(n)), width);
    }
    t += crlf + paddedline(QStringLiteral("Tot Tax:"), moneyText(r.taxtotal()), width);
    t += crlf + paddedline(QStringLiteral("Change:"), moneyText(r.changedue()), width);
    return t;
}

QStringList receiptBoxes(const QString& daytext, const ReportInputs& in, int count)
{
    // A count of zero or less yields no boxes without reading the day's text.
    if (count <= 0) return {};
    // The newest records only, oldest first.
    std::deque<sales::salerecord> newest;
    sales::forEachSaleRecord(daytext, [&](const sales::salerecord& r) {
        newest.push_back(r);
        // The deque holds at most `count` records. With 100 records and a count of 40, the last 40
        // remain, oldest first.
        if (qsizetype(newest.size()) > count) newest.pop_front();
    });
    return receiptBoxes(newest, in);
}

QStringList receiptBoxes(const std::deque<sales::salerecord>& newest, const ReportInputs& in)
{
    QStringList boxes;
    boxes.reserve(qsizetype(newest.size()));
    std::array<qint64, 3> sums{};
    // Walks from the newest record to the oldest, so the running sums cover each box's record and
    // every newer one.
    for (auto it = newest.rbegin(); it != newest.rend(); ++it) {
        std::array<bool, 3> show{};
        for (int n = 1; n <= 3; ++n) {
            // Amounts that centsOf cannot read add nothing. A tax shown on a newer box therefore
            // stays shown on older ones unless later amounts bring its sum back to zero.
            if (const auto c = reports::centsOf(it->extrataxamount(n)))
                reports::addCents(sums[size_t(n - 1)], *c);
            show[size_t(n - 1)] = sums[size_t(n - 1)] != 0;
        }
        boxes += receiptBox(*it, in.extrataxnames, show, in.width);
    }
    return boxes;
}

} // namespace dailyreport
