#pragma once
// The sale record: one line of the day's sale file data/mytodaydata.txt
// (also of the day files and the held-order files), written once per
// completed sale and read back by every report, the sale editor, the
// receipt list, the kitchen display and the refunds.
//
// A sale writes 32 comma-separated fields:
//    0 saledate        short date "M/d/yyyy" of the day the line is written
//    1 receiptnumber   "mmddyyyyhhmmss" (or the held order's number)
//    2 ticketelements  part payments, ticket elements, payment element
//    3 totalwithtax    ticket total with tax, "0.00" (negative: a refund)
//    4 taxtotal        tax of the ticket, plain number (0.36, 1.0725, 0)
//    5 changedue       change of the final payment, "0.00"
//    6 ticketnumber    ticket counter + 1
//    7                 empty (a refund line carries the cashier)
//    8, 9, 10          empty (a held order's record: 8 its discount total)
//   11, 12, 13         attached customer's phone, name, points before the sale
//   14, 15, 16         empty
//   17..20             void, no-sale, ring and delete counters
//   21..24             empty
//   25                 empty (a refund line carries its date and note)
//   26/27 28/29 30/31  the three extra taxes: name, amount (plain number)
// Held-order add-on lines, and refund lines written before refunds carried
// their extra taxes, have only fields 0..26.
//
// Field 2 is, with nothing between the parts:
//   Kind:0.00~ ...       zero or more part payments ("Cash" or "Credit")
//   element# ...         one ticket element per ticket row, each ending "#"
//   Kind:amount          the final payment: what was still due when it was made
// A ticket element has nine ":"-separated sub-fields (the ninth empty):
//   itemname:lineamount:quantity:stockleft:taxrate:linediscount:menuslot:runningtotal:
// Inside an element "#" is written "!*!", ":" is written "|" and "," is
// written ".", so no text can split the record; a name that would read
// back otherwise is written in a marked form (textrules::storedName). Every CR LF (or lone CR or
// LF) of the record becomes "+NL+", so a record is always one line.
#include "platform/textfile.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>

namespace sales {

// The tables' files: data/opentablefile0.txt .. opentablefile137.txt.
constexpr int tableslotcount = 138;
QString tablefilename(int slot);

constexpr int salefieldcount = 32;    // a sale's line
constexpr int addonfieldcount = 27;   // a held-order add-on line or an older refund line
// The ticket rule row: 27 hyphens.
inline constexpr QStringView rulerow = u"---------------------------";

// ---------------------------------------------------------------- numbers

// The number at the start of a text, 0 when there is none (the lenient
// reading every money sum uses). Never fails, never allocates.
double leadingvalue(QStringView text);
// The whole text as a number, or nothing when it is empty or not a number
// (the strict reading: the step that needs it is then skipped).
std::optional<double> strictvalue(QStringView text);

// ---------------------------------------------------------------- reader

// text starts with prefix; a plain loop, as every record asks it twice.
constexpr bool startsWithText(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size()) return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (text[i] != prefix[i]) return false;
    return true;
}
//
// Everything the reader gives is a view into the line it parsed. The record
// keeps that line alive, so views stay valid for as long as the record (or
// any copy of it) lives; copy a view with toString() to keep it longer.
// Missing fields and sub-fields read as empty views: no input is out of
// range.

// One part of a ticket between two "#", split at ":".
struct ticketelement {
    QStringView text;            // the whole element as stored (part payments stripped)
    QStringView itemname;        // 0: row text as stored ("!*!" for "#", "|" for ":")
    QStringView lineamount;      // 1: row amount (line total), e.g. "4.50"
    QStringView quantity;        // 2: quantity, e.g. "1"
    QStringView stockleft;       // 3: stock left of the row's menu slot; empty when none
    QStringView taxrate;         // 4: row tax rate, e.g. "0.08"; "0.00" or empty: untaxed
    QStringView linediscount;    // 5: row discount, e.g. "0.00"
    QStringView menuslot;        // 6: menu slot; empty for rows that are not menu items
    QStringView runningtotal;    // 7: running total (sum since the last "[tip]" row;
                                 //    the ticket total at a rule row and the row after it)
    int subfieldcount = 0;       // ":"-parts the element has: 9 for a sale's rows,
                                 // 2 for a refund's reason ("Refund Soup:-4.50")

    // Whether sub-field i (0..8) is present at all (a refund's reason has no
    // tax rate sub-field, which the reports count as taxable).
    bool has(int i) const { return i < subfieldcount; }
    // The name as the ticket showed it (textrules::shownName).
    QString shownname() const;
    // The row is a user's: the cashier's or an employee's (textrules::isUserName).
    bool isuser() const;
};

// One part payment at the start of field 2: "Cash:5.00~".
struct partpayment {
    QStringView kind;            // "Cash" or "Credit"
    QStringView amount;          // amount tendered, "0.00" form
    bool iscash() const { return startsWithText(kind, u"Cash"); }
    bool iscredit() const { return startsWithText(kind, u"Credit"); }
    double value() const { return strictvalue(amount).value_or(0.0); }
};

// The last "#"-part of field 2: "Cash:4.86", "Credit:7.00", "Cash:-4.86".
struct paymentelement {
    QStringView text;            // the whole part (empty when field 2 ends with "#")
    QStringView kind;            // text before the first ":"
    QStringView amount;          // text between the first and the second ":"
    bool iscash() const { return startsWithText(kind, u"Cash"); }
    bool iscredit() const { return startsWithText(kind, u"Credit"); }
    // Strict value of the amount; nothing when it is empty or not a number.
    std::optional<double> value() const { return strictvalue(amount); }
};

class salerecord {
public:
    salerecord() = default;

    // Number of ","-fields of the line: 32 for a sale or a refund, 27 for an
    // add-on line or an older refund line, anything for a damaged line; 0 for an empty line.
    int fieldcount = 0;
    // Field i as written; empty for a field the line lacks. Fields beyond
    // the 32nd are not kept.
    QStringView field(int i) const
    {
        return i >= 0 && i < salefieldcount ? fields_[size_t(i)] : QStringView();
    }

    QStringView saledate() const { return field(0); }
    QStringView receiptnumber() const { return field(1); }
    QStringView ticketelements() const { return field(2); }      // field 2 as written
    QStringView totalwithtax() const { return field(3); }
    QStringView taxtotal() const { return field(4); }
    QStringView changedue() const { return field(5); }
    QStringView ticketnumber() const { return field(6); }
    QStringView cashier() const { return field(7); }             // refund lines only
    QStringView customerphone() const { return field(11); }
    QStringView customername() const { return field(12); }
    QStringView customerpoints() const { return field(13); }     // before this sale
    QStringView voidcount() const { return field(17); }
    QStringView nosalecount() const { return field(18); }
    QStringView ringcount() const { return field(19); }
    QStringView deletecount() const { return field(20); }
    QStringView refundnote() const { return field(25); }         // refund lines only
    QStringView extrataxname(int n) const { return field(24 + 2 * n); }   // n = 1..3
    QStringView extrataxamount(int n) const { return field(25 + 2 * n); } // n = 1..3

    // Part payments, in the order taken (empty for a sale paid at once).
    QList<partpayment> partpayments;
    // The ticket elements: every "#"-part of field 2 but the last, element 0
    // without its part payments. Info rows (rule, cashier, order type,
    // customer block, tips...) are elements like any other.
    QList<ticketelement> elements;
    // The final payment: the last "#"-part of field 2.
    paymentelement payment;

    // Money taken in cash / by card: the part payments and the final
    // payment of that kind ("Cash..." / "Credit..."). For a sale,
    // cashpaid() + cardpaid() equals the total with tax.
    double cashpaid() const;
    double cardpaid() const;

    // A refund: the total with tax, to cents, is below zero.
    bool isrefund() const;
    // Nothing on the line (readers skip such lines).
    bool empty() const { return fieldcount == 0; }

    // The whole line the views point into.
    const QString& line() const { return line_; }

private:
    friend void readRecordInto(salerecord& r, const QString& owner, QStringView line);
    QString line_;
    std::array<QStringView, salefieldcount> fields_{};
};

// Parses one line of a sale file. Any text is accepted.
salerecord parsesalerecord(const QString& line);
// Parses the part `line` of `owner` (e.g. one line of a whole file's text)
// without copying it: the record keeps `owner` alive.
salerecord parsesalerecord(const QString& owner, QStringView line);

// Parses the part `line` of `owner` into r, replacing what r held. The
// lists keep their room, so a reader that parses line after line into one
// record allocates only for a line longer than any before it.
void readRecordInto(salerecord& r, const QString& owner, QStringView line);

// Calls f(const salerecord&) for each non-empty line of a sale file's text
// (lines read as textfile::forEachLine splits them), in file order. The
// record passed is valid during the call; a copy kept by f stays valid.
template <class F>
void forEachSaleRecord(const QString& text, F&& f)
{
    salerecord rec;
    textfile::forEachLine(text, [&](QStringView line) {
        if (!line.isEmpty()) {
            readRecordInto(rec, text, line);
            f(std::as_const(rec));
        }
    });
}

// ---------------------------------------------------------------- writer

// One line of the ticket, as the order screen holds it.
struct TicketLine {
    QString text;
    QString amount;
    QString quantity;
    QString menuslot;   // empty: not a menu item
    QString taxrate;
    QString discount;   // the amount the line's discount took off
};

// A ticket line as the sale record writes it.
struct ticketrow : TicketLine {
    QString stockleft;   // stock of the row's slot when the record is written
                         // (stockleftofslot(menuslot))
};

// The stock count of a menu slot (mod::menuitemstock) for a row's
// stockleft; empty when the slot text is empty, not a number or not a slot.
QString stockleftofslot(const QString& menuslot);

// One extra tax of the settings: name and rate as the settings hold them,
// and its share of a sale's tax.
struct extratax {
    QString name;
    QString rate;
    double amount = 0;   // to cents, once splitextrataxes has run
    bool applies() const { return !name.isEmpty() || !rate.isEmpty(); }
};
// The three extra taxes of the settings (names and rates in mod::taxsettings),
// their amounts 0.
std::array<extratax, 3> extrataxesfromsettings();
// Fills in each extra tax's amount for a sale or a refund: its rate (empty
// or not a number: 0) times the net amount of the rows taxed at the main
// rate, rounded to cents. Rows without tax, rows at a rate of their own and
// the tender's own rows carry no extra tax. While the main rate is the sum
// of the extra rates (none below 0), the extra taxes split the tax those
// rows were charged (the sale's tax less what the other taxed rows took,
// each row's tax to cents) in proportion to their rates: each share is
// rounded down to cents and the cents left go to the shares that lost the
// most. The amounts then add up to that tax exactly, and each has its sign
// or is 0 (a refund's negative tax splits as the same sale's, negated).
void splitextrataxes(std::array<extratax, 3>& taxes, const QList<ticketrow>& rows,
                     const QString& mainrate, double taxtotal);

// Everything a completed sale writes.
struct completedsale {
    QString saledate;                  // field 0: textrules::shortDate(today)
    QString receiptnumber;             // field 1: choosereceiptnumber(...).number
    QString partpayments;              // the part payments taken ("Cash:5.00~...")
    QList<ticketrow> rows;             // the ticket rows in list order
    QString paymentkind;               // "Cash" or "Credit"
    QString amountdue;                 // what was due at the final payment (lbltotamountleft)
    QString totalwithtax;              // lbltotholder, "0.00"
    double taxtotal = 0;               // taxholder
    QString changedue;                 // "0.00"
    QStringList tail;                  // mod::recordtail (fields 6..26); a sale takes
                                       // 6, 7, 9 and 14..25 from it
    QString customerphone;             // field 11
    QString customername;              // field 12
    QString customerpoints;            // field 13 (points before this sale)
    std::array<extratax, 3> extrataxes;  // names (26, 28, 30), amounts (27, 29, 31)
};

// A part payment as field 2 stores it: kind ":" tendered "0.00" "~".
QString partpaymenttext(const QString& kind, double tendered);
// The sum of the part payments a text of them holds ("Cash:2.00~Credit:1.00~"
// gives 3), read as the sale record's reader reads them.
double partpaymentstaken(QStringView parts);

// The ticket elements of the rows, each followed by "#", with their running
// totals (totalwithtax is what a rule row takes).
QString ticketelementstext(const QList<ticketrow>& rows, const QString& totalwithtax);

// Fields 2 to 31 of a sale, joined by ",", line breaks as "+NL+".
QString salerecordtext(const completedsale& sale);
// The whole line (fields 0 to 31), without its CR LF.
QString salerecordline(const completedsale& sale);

// A held-order add-on line: fields 0..5 as given, then the 21
// tail fields 6..26 (27 fields). Field 2 is written as given (its writer
// escapes its own text); line breaks become "+NL+" and "," inside the
// other fields ".".
QString addonrecordline(const QString& saledate, const QString& receiptnumber,
                        const QString& ticketelements, const QString& totalwithtax,
                        const QString& taxtotal, const QString& changedue,
                        const QStringList& tail);
// A refund line as refunds write it now: fields 0..25 as addonrecordline
// writes them, then the three extra taxes in fields 26..31 as a sale
// writes them (32 fields), so the reports' split taxes take the refund's
// share off. Refund lines of 27 fields from before read as they always did.
QString refundrecordline(const QString& saledate, const QString& receiptnumber, const QString& ticketelements,
                         const QString& totalwithtax, const QString& taxtotal, const QString& changedue,
                         const QStringList& tail, const std::array<extratax, 3>& extrataxes);

// Text escape of one value inside a ticket element: "," -> ".",
// "#" -> "!*!", ":" -> "|".
QString elementtext(const QString& value);
// A ticket row's name as its element stores it (textrules::storedName),
// from the row's text and its neighbours' (empty at either end). The row
// is a user's when its text, blanks aside, is "!" and a name and it stands
// where the tender and the employee picker put users: right after a rule
// row (the cashier), with two blanks before the "!" in the ticket list, or
// followed by the name's "[tip]" row (an employee). `tendermarks`: the row
// is the customer info of the tender's customer block, which comes with
// "#" and ":" escaped already (customerinforow).
QString rowname(const QString& text, const QString& previous, const QString& next, bool tendermarks = false);
// Row i is the info row of the tender's customer block: the rule row,
// "Customer info", the phone, the name, the info, "Points: " and the points.
bool customerinforow(const QList<ticketrow>& rows, qsizetype i);

} // namespace sales
