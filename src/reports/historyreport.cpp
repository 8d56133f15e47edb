/*
 * Builds the sales history: the day, month and year lists from data_dates.txt, the summed figures
 * of a day, month or year, and the five report texts drawn from those figures. Only the
 * data_dates.txt lines that editsales::dayentry accepts are used. periodkey turns each date into
 * the month or year string that both the lists and the period filter compare. The figure functions
 * read day files through Aggregate::ofFiles and leave a note of anything not counted in the
 * caller's string. The text functions share one Sums and small block writers, so each box gets its
 * own selection of the same lines.
 */
#include "reports/historyreport.h"

#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/editsales.h"

#include <QSet>

namespace history {

using dailyreport::ReportInputs;
using dailyreport::rule;
using reports::Aggregate;
using namespace dailyreport::reporttext;
using textrules::format00;
using textrules::plainNumber;

// ---------------------------------------------------------------- lists

PeriodLists periodlists(const QString& datestext)
{
    PeriodLists lists;
    QString lastday, lastmonth, lastyear;
    // Only a repeat of the entry just before is dropped, and a line that is not a date leaves the
    // last values alone. For 01-05-2024, junk, 01-05-2024, 01-06-2024, the days are 01-05-2024 and
    // 01-06-2024, with one month and one year.
    textfile::forEachLine(datestext, [&](QStringView line) {
        const QString day = editsales::dayentry(line.trimmed().toString());
        if (day.isEmpty()) return;
        const QDate date = editsales::dateofentry(day);
        const QString month = periodkey(date, Period::month);
        const QString year = periodkey(date, Period::year);
        if (month != lastmonth) lists.months += month;
        if (year != lastyear) lists.years += year;
        if (day != lastday) lists.days += day;
        lastday = day;
        lastmonth = month;
        lastyear = year;
    });
    return lists;
}

QString periodkey(const QDate& date, Period period)
{
    // Any period other than month is keyed by year.
    return period == Period::month ? textrules::monthYear(date) : textrules::yearText(date);
}

// ---------------------------------------------------------------- figures

namespace {

void note(QString* skipped, const QString& what)
{
    // Each note replaces the one before, so only the last survives; a null pointer drops notes.
    if (skipped) *skipped = what;
}

} // namespace

Aggregate dayfigures(const QString& day, QString* skipped)
{
    const QString name = day + QStringLiteral(".txt");
    const QString path = textfile::dataPath(name);
    // Creating the file lets the next pick find it. The run still returns empty figures and writes
    // a note only when creating the file failed.
    if (!textfile::exists(path)) {
        // A listed day without its file reads as a day without sales.
        if (!textfile::ensureDataFolder() || !textfile::replaceAll(path, QString()))
            note(skipped, QStringLiteral("The day file %1 is missing and could not be created.").arg(name));
        return {};
    }
    // The callback runs when the file cannot be read; its index is unused here, since there is one
    // file.
    const Aggregate a = Aggregate::ofFiles({path}, [&](qsizetype) {
        note(skipped, QStringLiteral("The day file %1 could not be read: nothing of it is counted.").arg(name));
    });
    // A note of left-out records replaces a read-failure note.
    if (const QString unread = unreadrecords(a); !unread.isEmpty()) note(skipped, unread);
    return a;
}

Aggregate periodfigures(const QString& selected, Period period, const QDate& today, QString* skipped)
{
    const QString dates = textfile::readAll(textfile::dataPath(QStringLiteral("data_dates.txt")));
    QSet<QString> read;
    QStringList missing, unreadable;
    QStringList paths, days;   // the files to read, in order, and what each is called
    textfile::forEachLine(dates, [&](QStringView line) {
        const QString day = editsales::dayentry(line.trimmed().toString());
        // The pick is compared with the same string periodkey built for the lists, so an entry
        // picked from List3 or List4 matches exactly the days that produced it.
        if (day.isEmpty() || periodkey(editsales::dateofentry(day), period) != selected) return;
        if (read.contains(day)) return;   // a day closed twice is read once
        read.insert(day);
        const QString path = textfile::dataPath(day + QStringLiteral(".txt"));
        // Unlike dayfigures, this does not create a missing day file; it only names it in the
        // missing note.
        if (!textfile::exists(path)) {
            missing += day;
            return;
        }
        paths += path;
        days += day;
    });
    // The open day's sale file is added only when today falls in the picked period. If it cannot
    // be read, it is named "today".
    if (periodkey(today, period) == selected) {
        const QString path = textfile::dataPath(QStringLiteral("mytodaydata.txt"));
        if (textfile::exists(path)) {
            paths += path;
            days += QStringLiteral("today");
        }
    }
    const Aggregate a =
        Aggregate::ofFiles(paths, [&](qsizetype i) { unreadable += days[i]; });
    // Notes are set in this order. A left-out-records note wins over unreadable files, which wins
    // over missing days.
    if (!missing.isEmpty())
        note(skipped, QStringLiteral("No day file for %1: those days are not counted.")
                          .arg(missing.join(QStringLiteral(", "))));
    if (!unreadable.isEmpty())
        note(skipped, QStringLiteral("Could not read the sales of %1: they are not counted.")
                          .arg(unreadable.join(QStringLiteral(", "))));
    if (const QString unread = unreadrecords(a); !unread.isEmpty()) note(skipped, unread);
    return a;
}

QString unreadrecords(const Aggregate& figures)
{
    return dailyreport::leftOutNote(figures);
}

// ---------------------------------------------------------------- texts

namespace {

// The sums the texts show: total, tax, cash and card rounded to cents once,
// from the sums as written.
struct Sums {
    double total, tax, cash, card, refunds, online, onlinetax;
    // Total, tax, cash and card are rounded to cents once here, while refunds and the online sums
    // are used as summed.
    explicit Sums(const Aggregate& a)
        : total(textrules::roundCents(a.totalwritten.value())),
          tax(textrules::roundCents(a.taxwritten.value())),
          cash(textrules::roundCents(a.cash)),
          card(textrules::roundCents(a.card)),
          refunds(a.refundwritten.value()),
          online(a.online),
          onlinetax(a.onlinetax)
    {
    }
};

// Business name, address and city line, then an empty line; no phone line.
void header(QString& out, const ReportInputs& in)
{
    if (!in.screenattached) return;
    lineAlone(out, in.bussname);
    lineAlone(out, in.bussaddress);
    lineAlone(out, in.citystatezipcode);
    out += crlf;
}

// The eight messages on eight lines, the last without a line end.
void footer8(QString& out, const ReportInputs& in)
{
    if (!in.screenattached) return;
    // Joining puts line ends only between the messages, so the text ends without one.
    out += QStringList(in.messages.begin(), in.messages.end()).join(crlf);
}

void blank(QString& out) { out += crlf; }

// The item groups: a rule, the item line and the stock line of each row.
QString itemTable(const QList<dailyreport::TableRow>& rows, int width)
{
    QString out;
    for (const QString& l : dailyreport::itemTableLines(rows, width)) lineAlone(out, l);
    return out;
}

// The online and taxable blocks shared by every text, from the first
// online line to the rule after "Nontaxable:  ".
void onlineAndTaxable(QString& out, const Sums& s, const Aggregate& a)
{
    blank(out);
    // This is online less its tax: online 10.80 with 0.80 tax shows 10.00.
    line(out, QStringLiteral("Online-paid:"), format00(s.online - s.onlinetax));
    line(out, QStringLiteral("Onln-Py Tax: "), format00(s.onlinetax));
    line(out, QStringLiteral("Online-pay: "), format00(s.online));
    blank(out);
    line(out, QStringLiteral("Tot[-]Onlne: "), format00(s.total - s.online));
    lineAlone(out, rule);
    blank(out);
    line(out, QStringLiteral("Taxable:  "), format00(a.taxable));
    blank(out);
    line(out, QStringLiteral("Nontaxable:  "), format00(a.nontaxable));
    lineAlone(out, rule);
}

void cashCardRefunds(QString& out, const Sums& s)
{
    line(out, QStringLiteral("Cash Sale:"), format00(s.cash));
    line(out, QStringLiteral("Card Sale:"), format00(s.card));
    line(out, QStringLiteral("Tot Refnds:"), format00(s.refunds));
}

void gross(QString& out, const Sums& s)
{
    // Gross is total less tax, written with plainNumber rather than format00: a 19.50 total with
    // 1.50 tax gives 18.00.
    line(out, QStringLiteral("Gross Sale:"), plainNumber(s.total - s.tax));
}

void usersBlock(QString& out, const Aggregate& a, const QList<dailyreport::TableRow>& rows,
                bool withtips)
{
    lineAlone(out, QStringLiteral("-Sales by User-"));
    userLines(out, a, rows, withtips);
    blank(out);
}

} // namespace

Texts daytexts(const Aggregate& a, const ReportInputs& in, const QString& day)
{
    // Text3 and Text5 start from one shared detail text. Text3 then adds sales tax, gross and
    // users without tips; Text5 adds the extra taxes, payments, tip totals and users with tips.
    const Sums s(a);
    const QList<dailyreport::TableRow> rows = dailyreport::tableRows(a);
    const QString table = itemTable(rows, in.width);
    const QString title = QStringLiteral("Daily Rprt: ");
    Texts t;

    // The detailed texts: header, title, item groups, the blocks.
    QString detail;
    header(detail, in);
    line(detail, title, day);
    detail += table;
    blank(detail);
    lineAlone(detail, rule);
    onlineAndTaxable(detail, s, a);

    t.Text3 = detail;
    blank(t.Text3);
    line(t.Text3, QStringLiteral("Sale Tax:  "), format00(s.tax));
    gross(t.Text3, s);
    line(t.Text3, QStringLiteral("Tot Sale W/T:"), format00(s.total));
    blank(t.Text3);
    usersBlock(t.Text3, a, rows, false);
    footer(t.Text3, in);

    t.Text5 = detail;
    extraTaxLines(t.Text5, a, in);
    blank(t.Text5);
    line(t.Text5, QStringLiteral("Tot Tax:  "), format00(s.tax));
    cashCardRefunds(t.Text5, s);
    tipTotalLines(t.Text5, rows, s.total);
    gross(t.Text5, s);
    line(t.Text5, QStringLiteral("Tot Sale W/T:"), format00(s.total));
    blank(t.Text5);
    usersBlock(t.Text5, a, rows, true);
    footer(t.Text5, in);

    // The summaries: Text4 in full, Text2 without cash, card and refunds,
    // Text1 with the sales by user.
    auto summary = [&](bool payments, bool users) {
        QString out;
        header(out, in);
        line(out, title, day);
        onlineAndTaxable(out, s, a);
        if (payments) cashCardRefunds(out, s);
        gross(out, s);
        extraTaxLines(out, a, in);
        line(out, QStringLiteral("Total Tax:"), format00(s.tax));
        line(out, QStringLiteral("Tot Sale W/T:"), format00(s.total));
        blank(out);
        if (users) usersBlock(out, a, rows, false);
        footer(out, in);
        return out;
    };
    // Text1 has payments and users, Text2 neither, and Text4 payments only.
    t.Text1 = summary(true, true);
    t.Text2 = summary(false, false);
    t.Text4 = summary(true, false);
    return t;
}

Texts periodtexts(const Aggregate& a, const ReportInputs& in, Period period, const QString& selected)
{
    const Sums s(a);
    const bool monthly = period == Period::month;
    const QString title = monthly ? QStringLiteral("Mnthly Reprt:") : QStringLiteral("Yearly Report: ");
    Texts t;

    // The summaries, from one catalogue of lines; `blocks` holds the online
    // and taxable blocks with their rules, `cashcard` the "Card/Cash Sale:"
    // line, `refunds` the "Tot Refnds:" line.
    auto summary = [&](bool blocks, const QString& taxlabel, bool cashcard, bool refunds) {
        QString out;
        header(out, in);
        line(out, title, selected);
        if (blocks) onlineAndTaxable(out, s, a);
        extraTaxLines(out, a, in);
        line(out, taxlabel, format00(s.tax));
        line(out, QStringLiteral("Cash Sale:"), format00(s.cash));
        line(out, QStringLiteral("Card Sale:"), format00(s.card));
        // This is card plus cash, taken from the two sums already rounded to cents.
        if (cashcard) line(out, QStringLiteral("Card/Cash Sale:"), plainNumber(s.card + s.cash));
        if (refunds) line(out, QStringLiteral("Tot Refnds:"), format00(s.refunds));
        gross(out, s);
        line(out, QStringLiteral("Tot Sale W/T:"), format00(s.total));
        return out;
    };
    // Text1 gets the online and taxable blocks only in a monthly report, and only Text4 gets the
    // card/cash line.
    t.Text1 = summary(monthly, monthly ? QStringLiteral("T/Sale Tax: ") : QStringLiteral("T/Sale tax:"),
                      false, true);
    t.Text2 = summary(true, QStringLiteral("T/Sale tax: "), false, false);
    t.Text4 = summary(true, monthly ? QStringLiteral("T/Sale tax: ") : QStringLiteral("Sale tax:  "),
                      true, true);

    // The detailed texts.
    const QList<dailyreport::TableRow> rows = dailyreport::tableRows(a);
    auto detailed = [&](const QString& taxlabel, bool payments) {
        QString out;
        header(out, in);
        line(out, title, selected);
        out += itemTable(rows, in.width);
        blank(out);
        lineAlone(out, rule);
        onlineAndTaxable(out, s, a);
        extraTaxLines(out, a, in);
        blank(out);
        line(out, taxlabel, format00(s.tax));
        if (payments) cashCardRefunds(out, s);
        gross(out, s);
        line(out, QStringLiteral("Tot Sale W/T:"), format00(s.total));
        blank(out);
        usersBlock(out, a, rows, false);
        // Period reports end with all eight messages through footer8, while day reports use
        // footer.
        footer8(out, in);
        return out;
    };
    // Text3 leaves out cash, card and refunds; Text5 includes them.
    t.Text3 = detailed(monthly ? QStringLiteral("T/Sale Tax: ") : QStringLiteral("T/Sale tax: "), false);
    t.Text5 = detailed(monthly ? QStringLiteral("T/Sale tax: ") : QStringLiteral("Sale tax:  "), true);
    return t;
}

} // namespace history
