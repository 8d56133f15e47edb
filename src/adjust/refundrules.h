#pragma once
// The refund's rules: the texts it stores, the day and file it is booked
// into, the refund line of 27 fields and the refund receipt. QtCore only.
//
// A refund line is a sale file line with negative money:
//    0 the refund's date       1 the found receipt's number or a new one
//    2 reason:-amount#Kind:-T  3 -T   4 -tax "0.00"   5 "0.00"
//    6..25 the record tail (7 the cashier, 25 "mm/dd/yyyy:" and the note)
//    26..31 the extra taxes' names and their shares of -tax, as a sale's
// where T is amount + tax to cents, written as a plain number ("10.8").
// Refund lines written before the extra taxes were split end at an empty
// field 26.
#include "order/salerecord.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace refund {

// The reason as the refund line stores it, as any ticket row's name
// (textrules::storedName): "," -> ".", "#" -> "!*!", ":" -> "|" (a ":"
// would shift the amount for every reader), line breaks -> "+NL+".
QString storedreason(const QString& reason);
// The reason as the window and the refund receipt show it: what the line
// reads back as (textrules::shownName), as the ticket shows a name.
QString shownreason(const QString& reason);
// The note: "," -> ".", "#" -> "*", line breaks -> "+NL+".
QString escapenote(const QString& note);

// The amount before tax from the amount display: digits with at most one
// ".", worth at least a cent. Nothing for anything else (empty, letters, a
// sign, a second point, 0.00).
std::optional<double> amountof(const QString& shown);

// The day a receipt number names: the characters before its last six,
// read as a number and written "mm-dd-yyyy" ("11102015093000" gives
// "11-10-2015", "12345678901" gives "00-01-2345"). Empty when the number
// has six characters or fewer or those characters are not all digits.
QString receiptday(const QString& receiptnumber);

// The sale file a receipt day's sales are in: today's sale file for today,
// else the day file "<day>.txt" of the data folder.
QString receiptdayfile(const QString& day, const QDate& today);

// Whether a sale file's text holds a line whose receipt number (field 1)
// is exactly `number`.
bool holdsreceipt(const QString& filetext, const QString& number);

// The closed days offered in the day list, from data_dates.txt: each line
// that reads as a date, as "mm-dd-yyyy", in file order, repeats kept.
QStringList dayentries(const QString& datesfiletext);

// The file a refund is appended to, the date of its field 0 and the day
// its receipt names ("Today" for today's sale file, else the closed day
// "mm-dd-yyyy"). Empty path: no file may take it (a day-list entry that
// is not a day).
struct target {
    QString path;
    QString saledate;
    QString dayentry;
};
// receiptdayfile/receiptday: set by a receipt search that found its day's
// file; listentry: the day list's selected entry ("Today" or a day).
target choosetarget(const QString& receiptdayfile, const QString& receiptday,
                    const QString& listentry, const QDate& today);

// The refund's money at a tax rate.
struct money {
    double amount = 0;
    double tax = 0;      // amount x rate, unrounded
    double total = 0;    // amount + tax to cents (T)
};
money moneyof(double amount, double rate);
// The tax refunded as the line stores it and the receipt shows it: to
// the cent ("0.88" for 0.875).
QString taxtext(const money& m);

// The extra taxes of the settings with the refund's shares: its tax (-tax
// to cents) split as a sale's line of -amount at `rate` would be
// (sales::splitextrataxes); no share at a rate other than the main one.
std::array<sales::extratax, 3> extrataxesof(const money& m, double rate);

// What a receipt was sold for and what has been refunded against it, in
// cents, over the sale files' texts: its sale line (field 1 the number, a
// total not below zero) and its refund lines (the same number, a total
// below zero, negative here). Where older files give several sales one
// number, nothing tells which of them the customer holds: only the
// smallest counts, so a refund never takes another sale's money.
struct receiptbalance {
    qint64 sold = 0;
    qint64 refunded = 0;
    int sales = 0;   // sale lines with the number
    qint64 left() const { return sold + refunded; }
};
receiptbalance balanceof(const QStringList& filetexts, const QString& number);
// The sale files a receipt of `day` ("mm-dd-yyyy") and the refunds
// against it can be in: its day file and today's sale file (a day close
// moves today's lines into the day file of their date).
QStringList receiptfiles(const QString& day);
// Whether a refund of total T takes more than the receipt has left.
bool exceeds(const money& m, const receiptbalance& b);
// What the window says when it refuses such a refund: what is left, with
// tax and the most before tax that it still takes at `rate`, and when
// its number stands on several sales, that the smallest counts.
QString toomuchmessage(const QString& number, const receiptbalance& b, double rate);

// The kind words of the two refund buttons.
inline QString cashkind() { return QStringLiteral("Cash"); }
inline QString creditkind() { return QStringLiteral("Credit"); }

// The record tail a refund writes: `tail` with field 7 the cashier and
// field 25 the date "mm/dd/yyyy", ":" and the note.
QStringList refundtail(QStringList tail, const QString& cashier, const QDate& today,
                       const QString& note);
// What every refund attempt leaves of the tail: fields 7 to 16 and 22 to
// 26 empty, so no later line carries this refund's cashier or note.
void clearrefundtail(QStringList& tail);

// The refund line (without its line end). reason as typed, note as
// escaped, amounttext as shown, extras from extrataxesof.
QString refundline(const QString& saledate, const QString& receiptnumber, const QString& reason,
                   const QString& amounttext, const QString& kind, const money& m, const QStringList& tail,
                   const std::array<sales::extratax, 3>& extras);

// The refund receipt, lines joined by CR LF.
struct receipt {
    QString business, address, city;
    QDateTime now;
    QString dayentry;   // the day the line was booked into (target::dayentry)
    QString reason;   // as shown (shownreason)
    QString amounttext, note, kind;
    money m;
};
QString receipttext(const receipt& r);

} // namespace refund
