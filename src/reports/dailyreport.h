#pragma once
// The texts of the daily report window, as pure functions of the day's
// figures and a few inputs the window gathers: the summary (shown and
// printed forms), the detailed report (full and short forms), the item
// table they share with the history reports, and one receipt box per sale.
// QtCore only. Lines end in CR LF, except the last line of a footer.
#include "reports/aggregate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <deque>

namespace dailyreport {

// What the texts take from outside the sale records.
struct ReportInputs {
    // An order screen is attached: its business texts head the reports,
    // its counters and messages are shown. Without one these lines are left out.
    bool screenattached = false;
    QString bussname, bussaddress, citystatezipcode, phonenumber;
    std::array<QString, 8> messages;         // thankyoumsg, thankyoumsg2 .. thankyoumsg8
    QString nosalecount, voidcount, ringcount;   // captions of Label41, Label42, Label33
    QString datetext;                        // "Daily Rprt:": today's short date
    QString timetext;                        // "Time Now:": the time as "hh:mm AM/PM"
    std::array<QString, 3> extrataxnames;    // names of the three extra taxes
    int width = 30;                          // item table and receipt box line width
};

// The extra taxes' names as the settings hold them.
std::array<QString, 3> extraTaxNamesFromSettings();

// The inputs that do not come from an order screen, as of now: today's
// date and the time from the clock, the extra taxes' names from the
// settings, and the given line width (the window passes its printer's).
// screenattached is false.
ReportInputs inputsNow(int width);
// The inputs for every report box, which shows the settings' texts readable:
// the business lines, the messages and the extra taxes' names with their
// stored commas ("!.!") as commas. The names of a day's sales are shown as
// the ticket showed them in every form already (textrules::shownName), so
// nothing decodes a whole report text again.
ReportInputs shownInputs(ReportInputs in);

// A rule of 38 dashes.
extern const QString rule;

// The day's summary: txtreport1 is shown (with the refunds and the gross
// sale as a plain number), txtreport2 is printed (no refunds, gross "0.00").
struct SummaryTexts {
    QString txtreport1;
    QString txtreport2;
};
SummaryTexts summary(const reports::Aggregate& day, const ReportInputs& in);

// One printed row of the item table.
struct TableRow {
    QString name;
    QString count;
    QString cost;       // the money, or "Rings" for a user's row
    QString stockend;   // the stock left at the end of the day, as recorded
};
// The item rows as the reports print them, each name as the ticket showed
// it: a user's row (textrules::isUserName) shows "Rings" for its money;
// rule rows ("--------"), "Call-in" and "Walk-in" are left out.
QList<TableRow> tableRows(const reports::Aggregate& day);
// The table lines of the rows: per row a rule of 38 dashes, the name and
// "count[cost]" ending in column `width`, and, when the end stock reads as a
// number other than zero (or is not a number), "Strt Inv[start]<TAB>End
// Inv[end]" with start = end + count.
QStringList itemTableLines(const QList<TableRow>& rows, int width);

// The detailed report: Text1 the full form, Text15 the short form.
struct DetailedTexts {
    QString Text1;
    QString Text15;
};
DetailedTexts detailed(const reports::Aggregate& day, const ReportInputs& in);

// The receipt boxes of the newest records of a day's text, newest first, at
// most `count` of them. A box shows the extra taxes whose sum over its
// record and all newer ones is not zero.
QStringList receiptBoxes(const QString& daytext, const ReportInputs& in, int count = 40);
// The same from the newest records themselves, oldest first.
QStringList receiptBoxes(const std::deque<sales::salerecord>& newest, const ReportInputs& in);

// The box of one record: receipt number, date and time, the ticket lines,
// one line per part payment and the final payment, the total, the shown
// extra taxes, the tax and the change.
QString receiptBox(const sales::salerecord& r, const std::array<QString, 3>& extrataxnames,
                   const std::array<bool, 3>& showextratax, int width);

// Pieces of the report texts that the history reports share.
namespace reporttext {
extern const QString crlf;
// "label<TAB>value" and a line end.
void line(QString& out, const QString& label, const QString& value);
void lineAlone(QString& out, const QString& text);
// With an order screen: the eight messages on seven lines, the fourth and
// fifth sharing one; the last line has no line end.
void footer(QString& out, const ReportInputs& in);
// A line per extra tax whose sum is not zero: its name, the sum as money.
void extraTaxLines(QString& out, const reports::Aggregate& day, const ReportInputs& in);
// The text holds "[tip]" or "Gratuity".
bool mentionsTips(const QString& text);
// Once `out` mentions tips: "Total Tips:" (the rows naming a tip or a
// gratuity whose money is a number) and "Gross w/o Tip:" (total less tips).
void tipTotalLines(QString& out, const QList<TableRow>& rows, double total);
// When the figures left something out: "Left out:<TAB>n sale line(s)" and
// "Left out:<TAB>n item line(s)" as they apply, then "(amount not a number)".
void leftOutLines(QString& out, const reports::Aggregate& day);
// "user<TAB>[total]" per user; with `withtips`, once `out` mentions tips,
// an employee's tip row "<name>[tip]" adds "Total Tips:", "Tot w/tip:" and a rule.
void userLines(QString& out, const reports::Aggregate& day, const QList<TableRow>& rows,
               bool withtips);
} // namespace reporttext

// What the figures left out, for a window's status line: how many sale
// lines had an amount that is no stored amount, and how many item lines
// lost their money so; nothing when nothing was left out.
QString leftOutNote(const reports::Aggregate& day);

// Money as the reports show a stored amount: "0.00" form when it reads as
// one (textrules::storedAmount), nothing when it is empty, the text itself
// otherwise ("1e308" stays "1e308").
QString moneyText(QStringView text);

} // namespace dailyreport
