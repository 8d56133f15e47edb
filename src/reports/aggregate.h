#pragma once
// The figures of a set of sale records: the money sums of the daily and
// history reports and their two work tables (one row per line name, one per
// user). Records are added in file order; laying out the texts is the
// callers' business. QtCore only.
#include "order/salerecord.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace reports {

// A running sum of number texts, each read by its leading number, whose
// text is the plain number of the sum. Plain decimals ("12.50", "-3") are
// added exactly, so a year of additions shows no binary noise; anything
// else (an exponent, a hex number, a huge value) is added as a double
// rounded to 15 significant digits at each step.
class DecimalSum {
public:
    void add(QStringView text);
    // Adds a sum of later texts: exactly while both sums are exact.
    void add(const DecimalSum& later);
    // The plain decimal units / 10^scale, already read (textrules::plainDecimal).
    void addPlain(qint64 units, int scale)
    {
        qint64 sum;   // the common case: the same decimals, no overflow
        if (exact_ && scale == scale_ && !__builtin_add_overflow(units_, units, &sum))
            units_ = sum;
        else
            addPlainRescaled(units, scale);
    }
    double value() const;
    QString text() const;

private:
    void addPlainRescaled(qint64 units, int scale);
    void addInexact(double v);
    qint64 units_ = 0;   // the sum is units_ / 10^scale_ while exact_
    int scale_ = 0;
    bool exact_ = true;
    double approx_ = 0;
};

// One line name of the day: "Burger", "!default", "---------------------------".
struct ItemRow {
    QString name;          // as stored, compared exactly (textrules::shownName shows it)
    double count = 0;      // units: a quantity above 1 rounded half to even, else 1
    QString firstcost;     // the first line amount as written
    DecimalSum costsum;    // leading value of every line amount
    int lines = 0;         // elements of this name
    QString stockend;      // stock left of the last element that had the sub-field
    bool stockgiven = false;   // some element had the sub-field

    QString counttext() const;
    // The first amount as written while there is one line, then the plain
    // number of the sum ("5.00", then "25").
    QString costtext() const { return lines <= 1 ? firstcost : costsum.text(); }
};

// One user (the cashier row, employee rows: "!" and a name, as
// textrules::isUserName tells) and the money credited to it: each row's
// running total, or the record's total when the row has none.
struct UserRow {
    QString name;
    QString firsttotal;    // the first credit as written
    DecimalSum totalsum;
    int lines = 0;

    QString totaltext() const { return lines <= 1 ? firsttotal : totalsum.text(); }
};

// Row numbers by name, looked up by a view (a name inside a file's text)
// without building a string: open addressing over the names' hashes, each
// candidate compared with its row's own name.
class NameIndex {
public:
    static size_t hash(QStringView name);
    // The row whose name (nameOf(row)) is name, whose hash is h; -1 when none.
    template <class NameOf>
    qsizetype find(QStringView name, size_t h, NameOf&& nameOf) const
    {
        if (slots_.isEmpty()) return -1;
        const size_t mask = size_t(slots_.size()) - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[qsizetype(i)];
            if (s.row < 0) return -1;
            if (s.hash == h && same(nameOf(s.row), name)) return s.row;
        }
    }
    void insert(size_t h, qsizetype row);

private:
    static bool same(const QString& a, QStringView b) { return QStringView(a) == b; }
    struct Slot {
        size_t hash = 0;
        qsizetype row = -1;   // -1: free
    };
    void place(const Slot& s);
    QList<Slot> slots_;       // a power of two of them, at most half used
    qsizetype used_ = 0;
};

// Whole cents, exactly.
double centsToMoney(qint64 cents);

// Adds cents, holding at the limit instead of wrapping around.
void addCents(qint64& sum, qint64 cents);

// A stored amount (textrules::storedAmount) rounded to cents the way
// "0.00" rounds; nothing when the text is no stored amount.
std::optional<qint64> centsOf(QStringView text);

// Whether a record's own amounts all read as stored amounts
// (textrules::storedAmount): its total and tax, the extra taxes it has and
// its cash and card payments. Every report leaves out a record that fails.
bool countable(const sales::salerecord& r);

struct Aggregate {
    // Record sums: each record's field is rounded to cents before it is
    // added (a refund line lowers the total and the tax as well).
    qint64 totalcents = 0;                 // field 3 of every record
    qint64 taxcents = 0;                   // field 4
    qint64 refundcents = 0;                // field 3 where it is below zero
    std::array<qint64, 3> extracents{};    // fields 27, 29, 31

    // The same record sums as written, exactly, for the reports that round
    // only the end result: a field that is not a number adds nothing.
    DecimalSum totalwritten;               // field 3 of every record
    DecimalSum taxwritten;                 // field 4
    DecimalSum refundwritten;              // field 3 where it is below zero

    // Ticket sums, from strict values, rounded where shown.
    double cash = 0;          // cash payments, part payments included
    double card = 0;          // card ("Credit") payments, part payments included
    double online = 0;        // card payments of tickets marked "Online-pay"
    double onlinetax = 0;     // a marked ticket's tax, once per "Online-pay" row
    double taxable = 0;       // line amounts of rows with a tax rate
    double nontaxable = 0;    // line amounts of rows whose rate is empty or zero

    QList<ItemRow> items;     // in order of first appearance
    QList<UserRow> users;     // in order of first appearance
    qsizetype records = 0;    // non-empty lines added
    // Of them, lines left out of every figure: one of their own amounts
    // (total, tax, extra taxes, payments) is no stored amount
    // (textrules::storedAmount; countable() is false).
    qsizetype leftout = 0;
    // Ticket rows of the lines counted whose line amount or user credit is
    // no stored amount: that money is left out (the row still counts).
    qsizetype leftoutrows = 0;

    void add(const sales::salerecord& r);
    // Every non-empty line of a sale file's text, in file order.
    void addText(const QString& text);
    static Aggregate of(const QString& text);
    // Adds the figures of records that come after all of this one's: the
    // same as adding those records here one by one, but for the last bits
    // of the double sums.
    void merge(const Aggregate& later);
    // The figures of the files, in list order, as if their texts were added
    // one after the other; unreadable(i) for each file that cannot be read,
    // in list order, on the calling thread. Runs of files are added on
    // helper threads as well and merged; the result is the same whether
    // or not any helper could be started.
    static Aggregate ofFiles(const QStringList& paths, const std::function<void(qsizetype)>& unreadable);

    double total() const { return centsToMoney(totalcents); }
    double tax() const { return centsToMoney(taxcents); }
    double refunds() const { return centsToMoney(refundcents); }
    double extratax(int n) const { return centsToMoney(extracents[size_t(n - 1)]); }   // n = 1..3
    // Total less tax, exact to the cent.
    double gross() const { return (double(totalcents) - double(taxcents)) / 100.0; }

private:
    NameIndex itemindex_;
    NameIndex userindex_;
};

} // namespace reports
