#pragma once
// The sales history: the closed days, months and years listed from the day
// closes, the figures of one closed day, month or year read from their day
// files, and the five report texts of each. The figures come from the one
// engine of the daily report (reports::Aggregate); the texts round the
// total, tax, cash and card once at the end. QtCore only. Lines end in
// CR LF, except the last line of a footer.
#include "reports/aggregate.h"
#include "reports/dailyreport.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace history {

// The entries of the day, month and year lists, oldest first. Days: one
// entry per run of equal consecutive days ("mm-dd-yyyy"); months and years:
// one entry per run of consecutive days of one month ("mm/yyyy") or year
// ("yyyy"), so one that comes back is listed again. A line that is not a
// "mm-dd-yyyy" date (an empty one, "../x") is passed over and breaks no run.
struct PeriodLists {
    QStringList days, months, years;
};
PeriodLists periodlists(const QString& datestext);

enum class Period { month, year };
// "mm/yyyy" or "yyyy".
QString periodkey(const QDate& date, Period period);

// The figures of a closed day ("mm-dd-yyyy") from its day file, read whole;
// a missing day file is created empty. `skipped` (when given) receives a
// description of what could not be read, and is left alone otherwise.
reports::Aggregate dayfigures(const QString& day, QString* skipped = nullptr);

// The figures of a month or year (`selected` as listed): the day file of
// every listed day of the period, each day once, in the order the days were
// closed; then, when the period is the one of `today`, today's sale file in
// file order. No file is created.
reports::Aggregate periodfigures(const QString& selected, Period period, const QDate& today,
                                 QString* skipped = nullptr);

// The five report texts of the window.
struct Texts {
    QString Text1;   // summary with the sales by user (printed only)
    QString Text2;   // short summary
    QString Text3;   // detailed report (printed)
    QString Text4;   // full summary (shown)
    QString Text5;   // detailed report with cash, card, refunds and tips (shown)
};
// The texts of a closed day; `day` as listed.
Texts daytexts(const reports::Aggregate& figures, const dailyreport::ReportInputs& in,
               const QString& day);
// The texts of a month or year; `selected` as listed.
Texts periodtexts(const reports::Aggregate& figures, const dailyreport::ReportInputs& in,
                  Period period, const QString& selected);

// What the figures left out (dailyreport::leftOutNote), or nothing.
QString unreadrecords(const reports::Aggregate& figures);

} // namespace history
