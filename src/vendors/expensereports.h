#pragma once
// The expense reports of the vendors window: the date lists to pick from,
// the report of a day, month or year with a total per vendor, and the
// report of one vendor with its stored information. They read the texts
// the window holds, never the files. QtCore only.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace expenses {

// The periods an expense date (field 0) belongs to. The day is the field
// with its blanks removed. A date of month 1-12 and a four-digit year is in
// month "mm/yyyy" and year "yyyy" whatever its day (2/31/2026 is in
// 02/2026); anything else is in no month and no year and is listed by day
// only. The lists and the reports both ask this one function.
struct Period {
    QString day, month, year;
};
Period periodof(QStringView field0);

// The entries of the Daily, Monthly and Yearly lists in file order, only
// consecutive repeats dropped (a date that comes back after another is
// listed again). A date in no month or year neither lists nor breaks a run
// of months and years.
struct DateLists {
    QStringList days, months, years;
};
DateLists datelists(const QString& expensetext);

enum class Kind { day, month, year };

// The business lines at the head of the reports (empty when the order
// screen that opened the window is gone).
struct Header {
    QString bussname, bussaddress, citystatezipcode;
};

// The report of the selected day, month or year: the header, the period,
// every listed vendor with its total (plain number) and the period's total
// ("0.00"). Vendors are matched exactly as stored; an amount that is no
// plain decimal within range (textrules::storedAmount: "abc", "1e308")
// counts nowhere, and the report names each such line under "Left out:"
// after the total; an expense of an unlisted vendor counts in the total
// only. vendortotals holds one total per vendor, as text.
struct DateReport {
    QString text;
    QStringList vendortotals;
};
DateReport datereport(const QString& expensetext, const QStringList& vendornames, Kind kind,
                      const QString& selected, const Header& header);

// The stored information of vendor V: the first record whose name, blanks
// removed, is V, with at most four information lines; empty when none.
QString vendorinfo(const QString& vendortext, const QString& V);

// The expenses of vendor V (stored vendor name with blanks removed) with
// date and amount and the total (text10), and the short report with the
// business lines, the total and the first thank-you line (text6). An
// amount read as the date report reads it is listed but left out of the
// total, marked so, and both texts say how many lines were left out.
struct VendorReport {
    QString text10, text6;
};
VendorReport vendorreport(const QString& expensetext, const QString& V, const Header& header,
                          const QString& thankyoumsg);

} // namespace expenses
