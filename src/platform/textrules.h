#pragma once
// The register's text and number rules. Money and counts live as text in
// lists and captions, so every window converts the same way; none of this
// depends on the machine's locale.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <limits>
#include <optional>

namespace textrules {

// The number at the start of a text, 0 when there is none:
// "12abc" -> 12, " 3.5" -> 3.5, "" -> 0, "-2x" -> -2, ".5" -> 0.5.
double leadingNumber(const QString& text);
// The same, or nothing when the text does not start with a number
// ("", "abc", "-", "&H"): "12abc" -> 12.
std::optional<double> leadingNumberIfAny(const QString& text);

// The whole text as a number (surrounding blanks allowed), or nothing when
// the text is not a number: "12abc", "", "." fail.
std::optional<double> toNumber(const QString& text);

// A plain decimal as written, exactly: the value is units / 10^scale.
struct PlainDecimal {
    qint64 units = 0;
    int scale = 0;            // 0..9 decimals
    bool negative = false;    // a "-" was written, "-0" too
};
inline constexpr qint64 decimalPow10[10] = {1,       10,       100,       1000,      10000,
                                            100000,  1000000,  10000000,  100000000, 1000000000};
// Reads a text that is a plain decimal: blanks, an optional sign, digits
// with at most one point (".5" and "5." too). With `whole` nothing but
// blanks may follow; otherwise anything but an exponent may (a leading
// number). False for anything else, and for more than 18 digits or 9
// decimals: such a text is for the readers above, and `none` then tells
// that it holds no number at all, in no form they take either.
// Inline: the reports read every amount of a year's files through it.
Q_ALWAYS_INLINE bool plainDecimal(QStringView t, bool whole, PlainDecimal& d, bool& none)
{
    constexpr qint64 limit = (std::numeric_limits<qint64>::max() - 9) / 10;
    none = false;
    const char16_t* p = t.utf16();
    const char16_t* const end = p + t.size();
    while (p != end && QChar(*p).isSpace()) ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) {
        negative = *p == u'-';
        ++p;
    }
    const char16_t* const first = p;
    qint64 u = 0;
    for (; p != end && *p >= u'0' && *p <= u'9'; ++p) {
        if (u > limit) return false;
        u = u * 10 + (*p - u'0');
    }
    qsizetype digits = p - first;
    int decimals = 0;
    if (p != end && *p == u'.') {
        ++p;
        for (; p != end && *p >= u'0' && *p <= u'9'; ++p) {
            if (decimals == 9 || u > limit) return false;
            u = u * 10 + (*p - u'0');
            ++decimals;
        }
        digits += decimals;
    }
    if (digits == 0) {
        // "&H10" and the like are numbers of another form.
        none = !(p != end && *p == u'&');
        return false;
    }
    if (p != end && (*p == u'e' || *p == u'E')) return false;
    if (whole) {
        while (p != end && QChar(*p).isSpace()) ++p;
        if (p != end) return false;
    }
    d.units = negative ? -u : u;
    d.scale = decimals;
    d.negative = negative;
    return true;
}

// The decimal as the nearest double, the value toNumber gives its text;
// nothing when its units need more than 53 bits. Units below 2^53 and the
// power of ten are both exact as doubles: the one rounding of the division
// gives the nearest double, as the general reader's does. The sign goes on
// last, so "-0" reads as -0.
inline std::optional<double> plainValue(const PlainDecimal& d)
{
    const qint64 magnitude = d.units < 0 ? -d.units : d.units;
    if (magnitude >= (qint64(1) << 53)) return std::nullopt;
    const double v = double(magnitude) / double(decimalPow10[d.scale]);
    return d.negative ? -v : v;
}

// The largest stored amount the reports count: ten trillion. Its cents
// still have 15 digits, which the register's texts and a double hold
// exactly; the register never writes a larger figure.
inline constexpr qint64 amountlimit = 10000000000000;   // 10^13
// A stored amount (a sale record's total, tax, payment, line amount, an
// expense) as every report reads it: a plain decimal (blanks around, a
// sign, digits with at most one point) below amountlimit; more than nine
// decimals are rounded to nine. The exponent form plainNumber writes for a
// leftover below 1e-10 of the register's own sums reads as 0. Nothing for
// anything else ("1e308", "nan", "1e2", "12abc", ""): the reports leave
// such an amount out and say so.
// Inline: the reports read every amount of a year's files through it.
std::optional<PlainDecimal> otherStoredAmount(QStringView t);
Q_ALWAYS_INLINE std::optional<PlainDecimal> storedAmount(QStringView t)
{
    PlainDecimal d;
    bool none = false;
    if (plainDecimal(t, true, d, none)) {
        // Below 10^19 units: with 6 decimals or more the value is below the limit.
        if (d.scale >= 6) return d;
        const qint64 magnitude = d.units < 0 ? -d.units : d.units;
        if (magnitude < amountlimit * decimalPow10[d.scale]) return d;
        return std::nullopt;
    }
    if (none) return std::nullopt;
    return otherStoredAmount(t);
}
// The decimal's value as a double (the nearest for units below 2^53).
inline double decimalValue(const PlainDecimal& d)
{
    const double v = double(d.units < 0 ? -d.units : d.units) / double(decimalPow10[d.scale]);
    return d.negative ? -v : v;
}

// "0.00" form: rounded half away from zero on the decimal value (computed on
// the value rounded to 15 significant digits, so binary noise never moves a
// cent); a value that rounds to zero gives "0.00", never "-0.00".
QString format00(double value);

// Plain number text: at most 15 significant digits, no trailing zeros, no
// exponent for the magnitudes money takes: 9.5, 14.97, 0.07, -3.3, 12.
QString plainNumber(double value);

// Rounded to cents the same way format00 rounds.
double roundCents(double value);

// A sum of money in whole cents, rounded as format00 rounds it.
qint64 centsOf(double money);

// Splits whole cents over shares in proportion to their weights (none below
// 0, their sum above 0): each share is rounded down, and the cents that
// leaves go one each to the shares that lost the most, the first of equals
// first; a share of no weight gets none. The shares add up to `cents`
// exactly and have its sign.
QList<qint64> splitCents(qint64 cents, const QList<double>& weights);

// Fixed date and time patterns.
QString dateDashed(const QDate& d);               // "mm-dd-yyyy"  (day file names)
QString receiptNumber(const QDateTime& t);        // "mmddyyyyhhmmss"
QString monthYear(const QDate& d);                // "mm/yyyy"
QString yearText(const QDate& d);                 // "yyyy"
QString clockText(const QTime& t);                // "h mm AM/PM"  (clock label, close time)
QString timeAmPm(const QTime& t);                 // "hh:mm AM/PM"
QString dateTimeSlashed(const QDateTime& t);      // "mm/dd/yyyy hh:mm AM/PM"
QString dateSlashed(const QDate& d);              // "mm/dd/yyyy"
// The system short date, fixed for the whole register as "M/d/yyyy"
// (12/5/2026); sale records carry it and compare it as text.
QString shortDate(const QDate& d);
// Reads a short date back ("M/d/yyyy", also with leading zeros); invalid on failure.
QDate parseShortDate(const QString& text);
// The system's general date and time: the short date, a blank and the long
// time "h:mm:ss AM/PM" ("1/5/2016 9:07:00 AM").
QString generalDateTime(const QDateTime& t);

// Separator escapes of stored text.
QString escapeComma(const QString& s);     // "," -> "."
QString escapeHash(const QString& s);      // "#" -> "!*!"
QString escapeNewline(const QString& s);   // CR LF, lone CR, lone LF -> "+NL+"
// Keeps a stored value on one line and off its file's separators: each
// line break (CR LF, CR or LF) becomes `linebreak`, and each character of
// `separators` becomes `separatorwith` (or goes, when that is empty).
QString fieldsafe(const QString& text, QStringView separators, QStringView separatorwith,
                  QStringView linebreak);
// A multi-line box's text as files and printouts take it: each plain line
// break (LF) becomes CR LF.
QString withcrlf(QString text);
QString unescapeShown(const QString& s);   // "!.!" -> ",", "!*!" -> "#"
QString showcommas(const QString& s);      // "!.!" -> "," only

// A ticket row's name as a sale record stores it, and back.
//
// The usual form: "," as "." (the ticket list itself shows the point), "#"
// as "!*!" and ":" as "|". The usual form reads back with "|" as ":", then
// "!.!" as "," and "!*!" as "#", which every record written so far relies
// on. A row text is what the cashier typed or the menu holds: a "|" or
// "!*!" in it is itself. Only the tender's customer info row comes with
// "#" and ":" already escaped ("!*!" and "|"), which `tendermarks` says.
//
// Where the usual form would read back as another name ("#.#" would come
// back as "!*,*!", "!.!" as ",", "p|q" as "p:q"), and for a name that would
// read as a user's row without being one, the name is stored in the marked
// form: `namemark` first, then the name with "!" as "!!", "#" as "!*", ":"
// as "!|" and the mark as "!" and the mark. No row text holds the mark (it
// cannot be typed), so no record written with the usual form alone starts
// with it, and those records read exactly as before.
inline constexpr char16_t namemark = u'\u0001';
// The usual stored form of a record element: "," -> ".", "#" -> "!*!",
// ":" -> "|".
QString storedElement(const QString& text);
// `asuser`: the row is a user's row (the cashier's or an employee's, "!"
// and the name), which keeps the usual form so that it reads as a user.
QString storedName(const QString& rowtext, bool asuser = false, bool tendermarks = false);
// The name a stored element shows, as the ticket showed it.
QString shownName(QStringView stored);

// A value kept exactly in a record field that is split at "," only (a
// held order's customer phone, name and points): a value without "," that
// does not start with `namemark` as it is, as such fields were always
// written; any other in the marked form, "," as "!.".
QString storedField(const QString& value);
// The value a field stored so holds: an older field ("," already written
// as ".") as it stands.
QString shownField(QStringView stored);
// A stored name is a user's row: it starts with "!" that begins no escape
// ("!*!" for "#", "!.!" for ",") and no marked form.
inline bool isUserName(QStringView stored)
{
    if (stored.isEmpty() || stored[0] != u'!') return false;
    if (stored.size() >= 3 && stored[2] == u'!' && (stored[1] == u'*' || stored[1] == u'.'))
        return false;
    return true;
}

// The text as paper shows it: each TAB becomes the blanks up to the next
// stop of 8 characters; a line end starts the count again.
QString expandtabs(const QString& text);

} // namespace textrules
