/*
 * Edits and tallies the sale and day files for the sales editor. `entries` turns a file's text
 * into the list shown, newest line first, with each shown text keeping the raw line it came from.
 * `deleteline` and `appendline` change a file only while holding the data folder's lock. When a
 * delete finds its line gone, `fileholding` searches for the line under that same lock, and
 * `notdeletedmessage` tells the cashier where the line went. `totals` and `totalsline` sum the
 * cash and card paid on the chosen day.
 */
#include "reports/editsales.h"

#include "order/salerecord.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/aggregate.h"

namespace editsales {

const QString cashmark = QStringLiteral("[$$$$$Cash$$$$$]");
const QString creditmark = QStringLiteral("[++++Credit++++]");

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString markof(const QString& line)
{
    // Cash is tested first, so a line naming both Cash and Credit is shown as cash.
    if (line.contains(QLatin1String("Cash"))) return cashmark;
    if (line.contains(QLatin1String("Credit"))) return creditmark;
    return {};
}

QString shownline(const QString& line)
{
    const sales::salerecord r = sales::parsesalerecord(line);
    QString out;
    qsizetype from = 0;
    for (const sales::ticketelement& e : r.elements) {
        // The offset comes from pointer arithmetic, so each itemname must view this line's own
        // buffer. Elements that are empty or that start before text already copied are skipped, so
        // the copy only moves forward.
        const qsizetype at = e.itemname.data() - line.constData();
        if (e.itemname.isEmpty() || at < from)
            continue;
        out += QStringView(line).sliced(from, at - from);
        out += e.shownname();
        from = at + e.itemname.size();
    }
    out += QStringView(line).sliced(from);
    return out;
}

QList<Entry> entries(const QString& filetext)
{
    const QStringList lines = textfile::splitLines(filetext);
    QList<Entry> out;
    // Walking from the end puts the newest sale first in the list. Lines with no mark are left
    // out.
    for (qsizetype i = lines.size(); i-- > 0;) {
        const QString mark = markof(lines[i]);
        if (!mark.isEmpty())
            out.append({mark + shownline(lines[i]), lines[i]});
    }
    return out;
}

QDate dateofentry(const QString& entry)
{
    QString t = entry.trimmed();
    // Day entries such as the names of mm-dd-yyyy.txt files are read as short dates with dashes
    // turned to slashes. Text that does not parse gives an invalid date, and dayentry then returns
    // empty.
    t.replace(u'-', u'/');
    return textrules::parseShortDate(t);
}

QString dayentry(const QString& dateline)
{
    const QDate d = dateofentry(dateline);
    return d.isValid() ? textrules::dateDashed(d) : QString();
}

// Each part is rounded to cents before the sum, so the total always equals the two figures shown.
double Totals::total() const { return textrules::roundCents(cash) + textrules::roundCents(card); }

Totals totals(const QString& filetext, const QString& today, const QDate& picked)
{
    Totals t;
    sales::forEachSaleRecord(filetext, [&](const sales::salerecord& r) {
        const QString date = r.saledate().trimmed().toString();
        // A record counts when its trimmed date text equals `today`, or when it parses to the
        // picked date.
        const bool counts = date == today
                            || (picked.isValid() && textrules::parseShortDate(date) == picked);
        if (!counts) return;
        // A record that cannot be counted is not summed. It raises leftout, which totalsline
        // reports.
        if (!reports::countable(r)) {
            ++t.leftout;
            return;
        }
        t.cash += r.cashpaid();
        t.card += r.cardpaid();
    });
    return t;
}

QString totalsline(const Totals& t)
{
    using textrules::format00;
    const QString bar = QStringLiteral(" | ");
    return QStringLiteral("Cash Sale:") + bar + format00(t.cash) + bar + QStringLiteral("Card Sale:")
           + bar + format00(t.card) + bar + QStringLiteral("Total: ") + bar + format00(t.total())
           + (t.leftout == 0 ? QString()
                             : bar + QStringLiteral("Left out: %1 line%2 (amount not a number)")
                                         .arg(t.leftout)
                                         .arg(t.leftout == 1 ? "" : "s"));
}

Deleted deleteline(const QString& path, const QString& line)
{
    const datalock::Hold lock;
    if (!lock.ready())
        return Deleted::Failed;
    // A missing file means the line is not there, rather than a failure.
    if (!textfile::exists(path)) return Deleted::NoSuchLine;
    bool ok = false;
    const QString text = textfile::readAll(path, &ok);
    if (!ok) return Deleted::Failed;
    QStringList lines = textfile::splitLines(text);
    qsizetype found = -1;
    // Only the newest copy of a duplicated line is removed.
    for (qsizetype i = lines.size(); i-- > 0;) {
        if (lines[i] == line) {
            found = i;
            break;
        }
    }
    if (found < 0) return Deleted::NoSuchLine;
    lines.removeAt(found);
    QString out;
    out.reserve(text.size() + 2);
    for (const QString& l : lines) {
        // Empty lines are dropped on rewrite. Every line ends in CR LF, and one more CR LF ends
        // the file with an empty line.
        if (l.isEmpty()) continue;
        out += l;
        out += crlf;
    }
    out += crlf;
    return textfile::replaceAll(path, out) ? Deleted::Yes : Deleted::Failed;
}

QString fileholding(const QString& line)
{
    const QString salefile = QStringLiteral("mytodaydata.txt");
    // Only names the day list itself would offer, so the search stays in
    // the data folder whatever a damaged line or date list holds.
    QStringList names{salefile};
    // The line's own sale date comes right after the sale file, ahead of the dates in the list.
    const QString ownday = dayentry(sales::parsesalerecord(line).saledate().trimmed().toString());
    if (!ownday.isEmpty())
        names.append(ownday + QStringLiteral(".txt"));
    const datalock::Hold lock;   // never between two steps of a close
    for (const QString& date : textfile::readLines(textfile::dataPath(QStringLiteral("data_dates.txt")))) {
        const QString entry = dayentry(date);
        if (!entry.isEmpty() && !names.contains(entry + QStringLiteral(".txt")))
            names.append(entry + QStringLiteral(".txt"));
    }
    for (const QString& name : std::as_const(names)) {
        bool found = false;
        textfile::forEachLine(textfile::readAll(textfile::dataPath(name)), [&](QStringView l) {
            found = l == line;
            return found;
        });
        if (found)
            return name;
    }
    return QString();
}

QString notdeletedmessage(const QString& shownfile, const QString& holding)
{
    const QString head = QStringLiteral("The sale was not deleted: data/") + shownfile +
                         QStringLiteral(" no longer holds it. ");
    if (holding.isEmpty())
        return head + QStringLiteral("No sale file or day file holds it now: it was deleted on "
                                     "another register. The list shows the files as they are now.");
    const QDate day = dateofentry(holding.chopped(4));
    const QString pick = day.isValid() ? holding.chopped(4) : QStringLiteral("Today");
    // The line was filed when the list showed the sale file but a dated day file now holds it.
    const bool closed = day.isValid() && shownfile == QLatin1String("mytodaydata.txt");
    return head + QStringLiteral("It is now in data/") + holding +
           (closed ? QStringLiteral(", where a day close filed it") : QString()) + QStringLiteral(": pick ") +
           pick + QStringLiteral(" in the day list to delete it there.");
}

Appended appendline(const QString& path, const QString& line)
{
    const datalock::Hold lock;
    if (!lock.ready())
        return Appended::Failed;
    // A missing file is reported and never created by the append.
    if (!textfile::exists(path))
        return Appended::NoSuchFile;
    return textfile::appendLine(path, line) ? Appended::Yes : Appended::Failed;
}

} // namespace editsales
