/*
 * Builds the vendors window's expense texts from the expense and vendor file texts it is given. An
 * expense record is a line of '#'-separated fields: field 0 the date, field 2 the vendor, field 3
 * the amount. forEachRecord splits each non-empty line, periodof sorts the date into a day, a
 * month and a year, and the lists and reports filter on those. An amount that amountof cannot read
 * is named under "Left out:" instead of being summed. Every output line ends in CR LF.
 */
#include "vendors/expensereports.h"

#include "platform/textfile.h"
#include "platform/textrules.h"

#include <optional>
#include <vector>

namespace expenses {

namespace {

const QString crlf = QStringLiteral("\r\n");

bool alldigits(QStringView s)
{
    // Only ASCII digits pass; an empty part fails, so "/5/2026" has no month.
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return !s.isEmpty();
}

// Calls f(fields) for each non-empty line of a held file text.
template <class F>
void forEachRecord(const QString& text, F&& f)
{
    textfile::forEachLine(text, [&](QStringView line) {
        if (!line.isEmpty())
            f(line.split(u'#'));
    });
}

void addline(QString& text, const QString& line) { text += line + crlf; }

// An expense's amount as every report reads a stored amount; nothing when
// it is no plain decimal within range ("1e308", "abc").
std::optional<double> amountof(QStringView field)
{
    // The stored form is checked first, then converted, so "abc" or "1e308" gives nothing rather
    // than a number.
    if (const auto d = textrules::storedAmount(field)) return textrules::decimalValue(*d);
    return std::nullopt;
}

// "Left out:" and the count, then one line per expense left out.
void leftoutlines(QString& text, const QStringList& lines)
{
    // With no bad amounts the report gets no "Left out:" block at all; two lines give "Left out:
    // \t2 lines, amount not a number".
    if (lines.isEmpty()) return;
    addline(text, QStringLiteral("Left out: \t%1 line%2, amount not a number")
                      .arg(lines.size())
                      .arg(lines.size() == 1 ? "" : "s"));
    for (const QString& l : lines) addline(text, l);
}

QString headerlines(const Header& h)
{
    // Three business lines and one blank line; an empty header still gives four line ends.
    return h.bussname + crlf + h.bussaddress + crlf + h.citystatezipcode + crlf + crlf;
}

} // namespace

Period periodof(QStringView field0)
{
    Period p;
    const QStringView date = field0.trimmed();
    p.day = date.toString();
    const QList<QStringView> parts = date.split(u'/');
    if (parts.size() != 3)
        return p;
    const QStringView month = parts[0], year = parts[2];
    // The month must be one or two digits and the year exactly four; the day part is never
    // checked, so "2/31/2026" still counts.
    if (!alldigits(month) || month.size() > 2 || !alldigits(year) || year.size() != 4)
        return p;
    const int m = month.toInt();
    if (m < 1 || m > 12)
        return p;
    // The month is padded to two digits, so "2/1/2026" and "02/1/2026" fall in the same month
    // "02/2026".
    p.month = QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(year);
    p.year = year.toString();
    return p;
}

DateLists datelists(const QString& expensetext)
{
    DateLists l;
    QString lastday, lastmonth, lastyear;
    forEachRecord(expensetext, [&](const QList<QStringView>& f) {
        const Period p = periodof(f[0]);
        if (!p.month.isEmpty()) {
            // lastmonth changes only for a dated record, so an undated line between two March
            // records does not list March twice.
            if (p.month != lastmonth)
                l.months << p.month;
            lastmonth = p.month;
        }
        if (!p.year.isEmpty()) {
            if (p.year != lastyear)
                l.years << p.year;
            lastyear = p.year;
        }
        if (!p.day.isEmpty() && p.day != lastday)
            l.days << p.day;
        // lastday is set even when empty, so days "1/5/2026", "1/5/2026", "1/6/2026", "1/5/2026"
        // list 1/5, 1/6, 1/5.
        lastday = p.day;
    });
    return l;
}

DateReport datereport(const QString& expensetext, const QStringList& vendornames, Kind kind,
                      const QString& selected, const Header& header)
{
    std::vector<double> sums(size_t(vendornames.size()), 0.0);
    double total = 0;
    QStringList leftout;
    forEachRecord(expensetext, [&](const QList<QStringView>& f) {
        const Period p = periodof(f[0]);
        const QString& in = kind == Kind::day ? p.day : kind == Kind::month ? p.month : p.year;
        // An empty period never matches, even when the selected entry is empty; a record without
        // field 3 is skipped.
        if (in.isEmpty() || in != selected || f.size() < 4)
            return;
        const auto amount = amountof(f[3]);
        if (!amount) {
            leftout << f[0].trimmed().toString() + u' ' + f[2].toString() + u' ' + f[3].toString();
            return;
        }
        // The vendor is compared untrimmed; a name listed twice gets the amount in both sums.
        for (qsizetype k = 0; k < vendornames.size(); ++k)
            if (vendornames[k] == f[2])
                sums[size_t(k)] += *amount;
        total += *amount;
    });

    DateReport r;
    r.text = headerlines(header);
    addline(r.text, QStringLiteral("Expense: \t") + selected);
    addline(r.text, QString());
    for (qsizetype k = 0; k < vendornames.size(); ++k) {
        // One text per listed vendor, in list order, so vendortotals[k] belongs to vendornames[k].
        r.vendortotals << textrules::plainNumber(sums[size_t(k)]);
        addline(r.text, QStringLiteral("Expense for: \t") + vendornames[k]);
        addline(r.text, QStringLiteral("Total Expense: \t") + r.vendortotals.back());
        addline(r.text, QString());
    }
    addline(r.text, QStringLiteral("Total Expense: \t") + textrules::format00(total));
    leftoutlines(r.text, leftout);
    return r;
}

QString vendorinfo(const QString& vendortext, const QString& V)
{
    QString text;
    bool found = false;
    textfile::forEachLine(vendortext, [&](QStringView line) {
        // Returning true on a match ends the walk, so only the first matching record is shown.
        if (line.isEmpty())
            return false;
        const QList<QStringView> f = line.split(u'#');
        if (f[0].trimmed() != V)
            return false;
        found = true;
        addline(text, QStringLiteral("Vender/Item Name"));
        addline(text, V);
        if (f.size() > 1) {
            addline(text, QStringLiteral("Vender/Item Detail"));
            // The view holds four information lines at most.
            for (qsizetype i = 1; i < f.size() && i <= 4; ++i)
                addline(text, f[i].toString());
        }
        return true;
    });
    return found ? text : QString();
}

VendorReport vendorreport(const QString& expensetext, const QString& V, const Header& header,
                          const QString& thankyoumsg)
{
    VendorReport r;
    addline(r.text10, QStringLiteral("Expense: \t") + V);
    addline(r.text10, QString());
    double total = 0;
    QStringList leftout;
    forEachRecord(expensetext, [&](const QList<QStringView>& f) {
        if (f.size() < 3 || f[2].trimmed() != V)
            return;
        addline(r.text10, QStringLiteral("Date: \t") + f[0].toString());
        // A record with a date but no amount shows only its date line, without the blank line
        // after it.
        if (f.size() < 4)
            return;
        addline(r.text10, QStringLiteral("Amount: \t") + f[3].toString());
        if (const auto amount = amountof(f[3])) {
            total += *amount;
        } else {
            addline(r.text10, QStringLiteral("(left out: amount not a number)"));
            leftout << f[0].trimmed().toString() + u' ' + f[3].toString();
        }
        addline(r.text10, QString());
    });
    addline(r.text10, QStringLiteral("Total: \t") + textrules::format00(total));
    // text10 gets only the count; the lines left out are named in text6.
    if (!leftout.isEmpty())
        addline(r.text10, QStringLiteral("Left out: \t%1 line%2, amount not a number")
                              .arg(leftout.size())
                              .arg(leftout.size() == 1 ? "" : "s"));

    // text6 is built after the walk because it needs the finished total.
    r.text6 = headerlines(header);
    addline(r.text6, QStringLiteral("Expense for: \t") + V);
    addline(r.text6, QStringLiteral("Total Expense: \t") + textrules::format00(total));
    leftoutlines(r.text6, leftout);
    addline(r.text6, QString());
    addline(r.text6, thankyoumsg);
    return r;
}

} // namespace expenses
