/*
 * Turns register text into numbers, dates and stored record names, and back. Numbers are read in
 * two ways. scanNumber reads a leading number the way Val() does and hands its ASCII form to
 * decimalToDouble. toNumber first tries the exact plainDecimal path from the header and falls back
 * to scanNumber over the trimmed text. All money output goes through significantDigits and
 * centDigits, which round on a 15-digit decimal form, so format00, roundCents and centsOf always
 * agree on a cent. storedName chooses between the usual storedElement form and the marked form,
 * and shownName, readUsual and readMarked undo whichever was chosen.
 */
#include "platform/textrules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace textrules {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Returns 0..15 for a hex digit of either case and -1 otherwise; scanNumber also uses it for octal
// by rejecting any value at or above the base.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// Decimal text in the plain ASCII form [-]digits[.digits][e[+-]digits] to a
// double, without any locale. from_chars is exact; it only gives up on
// values out of range, where strtod in the "C" locale gives the limit.
double decimalToDouble(const std::string& s)
{
    double v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec == std::errc()) return v;
    // The "C" locale is created once and kept for the rest of the process, so strtod_l reads "."
    // as the point whatever the machine's locale is.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (cLocale) return strtod_l(s.c_str(), nullptr, cLocale);
    return 0;
}

struct Scan {
    bool found = false;   // a number was there
    qsizetype end = 0;    // index just past it (past the leading blanks when none)
    double value = 0;
};

// The number at position pos of text, the way the classic Val() reads it:
// optional sign, digits with one optional point, an optional exponent
// (only when digits follow the E), or &H / &O followed by digits.
Scan scanNumber(QStringView text, qsizetype pos)
{
    Scan r;
    const qsizetype n = text.size();
    // A failed scan reports its end at pos, which is past the blanks the caller skipped.
    r.end = pos;

    // &H hex and &O octal.
    if (pos + 1 < n && text[pos] == u'&') {
        // Upper-casing the letter makes "&h" and "&o" work too. Any other letter leaves base at 0,
        // and the decimal reader below then finds no digit at the "&".
        const QChar kind = text[pos + 1].toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            qsizetype i = pos + 2;
            double v = 0;
            // Digits are gathered in a double, so long inputs never overflow: "&HFF" gives
            // 15*16+15 = 255, and "&O78" stops at the 8 with the value 7.
            while (i < n) {
                const int d = hexValue(text[i]);
                if (d < 0 || d >= base) break;
                v = v * base + d;
                ++i;
            }
            if (i > pos + 2) {
                r.found = true;
                r.end = i;
                r.value = v;
            }
            return r;
        }
    }

    // The digits are copied into ASCII for from_chars, which does not accept a leading "+", so
    // only a "-" is kept.
    std::string s;
    qsizetype i = pos;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') s += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        s += char(text[i].unicode());
        ++mantissaDigits;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        s += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            s += char(text[i].unicode());
            ++mantissaDigits;
            ++i;
        }
    }
    // A lone sign or point, as in "-" or ".", holds no digit and is not a number.
    if (mantissaDigits == 0) return r;

    // Exponent, taken only when digits follow it.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string e = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            e += char(text[j].unicode());
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) {
                e += char(text[j].unicode());
                ++j;
            }
            s += e;
            i = j;
        }
    }

    r.found = true;
    r.end = i;
    r.value = decimalToDouble(s);
    return r;
}

// The value rounded to 15 significant digits: digits (15 of them, the first
// non-zero) and the power of ten of the first digit. False for 0, NaN, inf.
bool significantDigits(double value, std::string& digits, int& exponent, bool& negative)
{
    // Callers treat false as zero.
    if (!std::isfinite(value) || value == 0) return false;
    char buf[64];
    // Precision 14 in scientific form gives one digit before the point and fourteen after, 15 in
    // all. For example, 0.1+0.2 becomes "3.00000000000000e-01": digits "300000000000000", exponent
    // -1.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value,
                                   std::chars_format::scientific, 14);
    if (ec != std::errc()) return false;
    const std::string s(buf, ptr);
    negative = s[0] == '-';
    const auto ePos = s.find('e');
    digits.clear();
    // Only the digits before the "e" are kept, which drops the sign and the point.
    for (size_t k = 0; k < ePos; ++k)
        if (s[k] >= '0' && s[k] <= '9') digits += s[k];
    exponent = std::atoi(s.c_str() + ePos + 1);
    return true;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& d)
{
    // The carry runs from the right. "129" becomes "130", and "999" becomes "000" and then "1000"
    // once the leading 1 is inserted.
    for (size_t k = d.size(); k-- > 0;) {
        if (d[k] == '9') {
            d[k] = '0';
        } else {
            ++d[k];
            return;
        }
    }
    d.insert(d.begin(), '1');
}

// The value as a whole number of cents, rounded half away from zero on its
// 15-digit decimal form: the digits (without leading zeros, "" for zero)
// and the sign.
std::string centDigits(double value, bool& negative)
{
    std::string digits;
    int exponent = 0;
    negative = false;
    if (!significantDigits(value, digits, exponent, negative)) {
        negative = false;
        return {};
    }
    // Digits kept: those down to the hundredths.
    const long keep = long(exponent) + 3;
    std::string cents;
    bool roundUp = false;
    if (keep >= long(digits.size())) {
        cents = digits + std::string(size_t(keep - long(digits.size())), '0');
    } else if (keep >= 0) {
        cents = digits.substr(0, size_t(keep));
        roundUp = digits[size_t(keep)] >= '5';
    }
    if (roundUp) incrementDigits(cents);
    const auto nz = cents.find_first_not_of('0');
    cents = nz == std::string::npos ? std::string() : cents.substr(nz);
    // The sign is cleared when no cent is left, so -0.001 never shows as "-0.00".
    if (cents.empty()) negative = false;
    return cents;
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }
QString fourDigits(int v) { return QString::number(v).rightJustified(4, u'0'); }

int hour12(const QTime& t)
{
    // Hour 0 shows as 12 and hour 13 as 1.
    const int h = t.hour() % 12;
    return h == 0 ? 12 : h;
}
QString amPm(const QTime& t) { return t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); }

} // namespace

std::optional<double> leadingNumberIfAny(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos].isSpace()) ++pos;
    // Anything after the number is ignored.
    const Scan s = scanNumber(text, pos);
    if (!s.found) return std::nullopt;
    return s.value;
}

double leadingNumber(const QString& text)
{
    // Both "" and "abc" give 0 here; leadingNumberIfAny tells them apart from a real 0.
    return leadingNumberIfAny(text).value_or(0.0);
}

std::optional<double> toNumber(const QString& text)
{
    PlainDecimal d;
    bool none = false;
    // The exact path is taken when it succeeds and its units fit in 53 bits. When it fails with
    // `none` set, the text holds no number in any form, so no slower scan is tried. Other failures
    // (too many digits, an exponent, "&H", trailing text) fall through to scanNumber.
    if (plainDecimal(text, true, d, none)) {
        if (const std::optional<double> v = plainValue(d)) return v;
    } else if (none) {
        return std::nullopt;
    }
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && text[pos].isSpace()) ++pos;
    while (end > pos && text[end - 1].isSpace()) --end;
    if (pos == end) return std::nullopt;
    // Cutting the view at the trailing blanks and requiring the scan to end there rejects "12abc".
    // "  &H1F " gives 31.
    const Scan s = scanNumber(QStringView(text).first(end), pos);
    if (!s.found || s.end != end) return std::nullopt;
    return s.value;
}

std::optional<PlainDecimal> otherStoredAmount(QStringView t)
{
    qsizetype i = 0, n = t.size();
    while (i < n && t[i].isSpace()) ++i;
    while (n > i && t[n - 1].isSpace()) --n;
    const QStringView body = t.sliced(i, n - i);
    if (body.contains(u'E') || body.contains(u'e')) {
        // A leftover plainNumber wrote as 1.5E-17.
        const std::optional<double> v = toNumber(body.toString());
        // Only tiny leftovers read as zero. signbit keeps the sign, so "-1E-17" gives a negative
        // zero.
        if (!v || !(std::fabs(*v) < 1e-10)) return std::nullopt;
        PlainDecimal d;
        d.negative = std::signbit(*v);
        return d;
    }
    // A plain decimal too long for plainDecimal: its whole digits, then its
    // decimals rounded to what 18 digits leave room for (nine at most).
    qsizetype k = 0;
    PlainDecimal d;
    if (k < body.size() && (body[k] == u'+' || body[k] == u'-')) d.negative = body[k++] == u'-';
    QString whole, decimals;
    bool digits = false;
    for (; k < body.size() && isDigit(body[k]); ++k) {
        digits = true;
        // Leading zeros are dropped, so "0001" counts as one whole digit and "000" as none.
        if (!whole.isEmpty() || body[k] != u'0') whole += body[k];
    }
    if (k < body.size() && body[k] == u'.')
        for (++k; k < body.size() && isDigit(body[k]); ++k) {
            digits = true;
            decimals += body[k];
        }
    // Trailing text, a second point or a text with no digit at all is rejected.
    if (k != body.size() || !digits) return std::nullopt;
    if (whole.size() > 13) return std::nullopt;   // ten trillion or more
    // The scale leaves 18 digits in all. With 13 whole digits it is 5; with 5 whole digits the cap
    // of 9 applies.
    d.scale = int(std::min<qsizetype>(9, 18 - std::max<qsizetype>(whole.size(), 1)));
    qint64 u = 0;
    for (const QChar c : whole) u = u * 10 + (c.unicode() - u'0');
    for (int j = 0; j < d.scale; ++j)
        u = u * 10 + (j < decimals.size() ? decimals[j].unicode() - u'0' : 0);
    // Rounds half up on the first dropped decimal: "0.1234567895" gives 123456789, then 123456790.
    if (decimals.size() > d.scale && decimals[d.scale] >= u'5') ++u;
    // 18 digits: the value is below ten trillion unless rounding carried it there.
    if (u >= qint64(1000000000000000000)) return std::nullopt;
    d.units = d.negative ? -u : u;
    return d;
}

QString format00(double value)
{
    bool negative = false;
    std::string cents = centDigits(value, negative);
    // The text is padded to at least three digits so there is always a whole part: "5" becomes
    // "005", shown as "0.05", and "" becomes "0.00".
    if (cents.size() < 3) cents.insert(cents.begin(), 3 - cents.size(), '0');
    std::string out;
    if (negative) out += '-';
    out.append(cents, 0, cents.size() - 2);
    out += '.';
    out.append(cents, cents.size() - 2, 2);
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double roundCents(double value)
{
    bool negative = false;
    const std::string cents = centDigits(value, negative);
    if (cents.empty()) return 0.0;
    // The value is rebuilt from decimal text such as "1235e-2", so the result is the double
    // nearest to 12.35 rather than the product of binary arithmetic.
    const std::string s = (negative ? "-" : "") + cents + "e-2";
    return decimalToDouble(s);
}

// llround snaps the small error of multiplying the rounded value by 100 back to the whole cent.
qint64 centsOf(double money) { return std::llround(roundCents(money) * 100); }

QList<qint64> splitCents(qint64 cents, const QList<double>& weights)
{
    QList<qint64> shares(weights.size(), 0);
    double weightsum = 0;
    for (const double w : weights)
        weightsum += w;
    // All zeros are returned for no weights, or for a sum that is not above 0; the negated test
    // also catches NaN.
    if (weights.isEmpty() || !(weightsum > 0))
        return shares;
    // The split is done on the magnitude, and the sign is put back at the end.
    const qint64 whole = cents < 0 ? -cents : cents;
    QList<double> rest(weights.size(), 0);
    qint64 given = 0;
    for (qsizetype k = 0; k < shares.size(); ++k) {
        const double exact = double(whole) * weights[k] / weightsum;
        // A share that is a whole number of cents but for binary noise
        // (0.08 x 0.05 / 0.08) is that number.
        shares[k] = qint64(std::floor(exact + 1e-7));
        // -2 sits below any real remainder and below the -1 of a share that has already been given
        // a cent.
        rest[k] = weights[k] > 0 ? exact - double(shares[k]) : -2;   // no cent for no weight
        given += shares[k];
    }
    // With 10 cents and weights 1, 1, 1, each share is 3 and one cent is left. The strict
    // comparison gives it to the first share: 4, 3, 3.
    for (qint64 left = whole - given; left > 0; --left) {
        qsizetype most = 0;
        for (qsizetype k = 1; k < shares.size(); ++k)
            if (rest[k] > rest[most])
                most = k;
        ++shares[most];
        rest[most] = -1;   // one cent each before any gets a second
    }
    if (cents < 0)
        for (qint64& s : shares)
            s = -s;
    return shares;
}

QString plainNumber(double value)
{
    std::string digits;
    int exponent = 0;
    bool negative = false;
    if (!significantDigits(value, digits, exponent, negative)) return QStringLiteral("0");
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int nd = int(digits.size());

    std::string out;
    if (negative) out += '-';
    // Magnitudes of 1e21 or more, or below 1e-10, are written with an exponent.
    if (exponent >= 21 || exponent < -10) {
        // Out of the range money and counts take: 1.5E+25, 1E-11.
        out += digits[0];
        if (nd > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += exponent < 0 ? "E-" : "E+";
        out += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= nd) {
        out += digits;
        out.append(size_t(exponent + 1 - nd), '0');
    } else {
        out.append(digits, 0, size_t(exponent + 1));
        out += '.';
        out.append(digits, size_t(exponent + 1), std::string::npos);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString dateDashed(const QDate& d)
{
    if (!d.isValid()) return {};
    return twoDigits(d.month()) + u'-' + twoDigits(d.day()) + u'-' + fourDigits(d.year());
}

QString receiptNumber(const QDateTime& t)
{
    if (!t.isValid()) return {};
    const QDate d = t.date();
    const QTime tm = t.time();
    // 5 December 2026 at 09:07:03 gives "12052026090703"; each field is zero-padded, so the length
    // is always 14.
    return twoDigits(d.month()) + twoDigits(d.day()) + fourDigits(d.year())
           + twoDigits(tm.hour()) + twoDigits(tm.minute()) + twoDigits(tm.second());
}

QString monthYear(const QDate& d)
{
    if (!d.isValid()) return {};
    return twoDigits(d.month()) + u'/' + fourDigits(d.year());
}

QString yearText(const QDate& d)
{
    if (!d.isValid()) return {};
    return fourDigits(d.year());
}

QString clockText(const QTime& t)
{
    if (!t.isValid()) return {};
    // The hour is not padded here ("9 07 AM"), unlike timeAmPm.
    return QString::number(hour12(t)) + u' ' + twoDigits(t.minute()) + u' ' + amPm(t);
}

QString timeAmPm(const QTime& t)
{
    if (!t.isValid()) return {};
    return twoDigits(hour12(t)) + u':' + twoDigits(t.minute()) + u' ' + amPm(t);
}

QString dateTimeSlashed(const QDateTime& t)
{
    if (!t.isValid()) return {};
    return dateSlashed(t.date()) + u' ' + timeAmPm(t.time());
}

QString dateSlashed(const QDate& d)
{
    if (!d.isValid()) return {};
    return twoDigits(d.month()) + u'/' + twoDigits(d.day()) + u'/' + fourDigits(d.year());
}

QString shortDate(const QDate& d)
{
    if (!d.isValid()) return {};
    // The month and day are not padded, so texts compare as "12/5/2026", not "12/05/2026".
    return QString::number(d.month()) + u'/' + QString::number(d.day()) + u'/'
           + fourDigits(d.year());
}

QString generalDateTime(const QDateTime& t)
{
    if (!t.isValid()) return {};
    const QTime time = t.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return shortDate(t.date()) + u' ' + QString::number(hour12) + u':'
           + QStringLiteral("%1:%2").arg(time.minute(), 2, 10, QChar(u'0')).arg(time.second(), 2, 10, QChar(u'0'))
           + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QDate parseShortDate(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    // Reads 'minDigits'..'maxDigits' digits at i.
    auto number = [&](int minDigits, int maxDigits, int& out) {
        int count = 0;
        out = 0;
        while (i < n && count < maxDigits && isDigit(t[i])) {
            out = out * 10 + (t[i].unicode() - u'0');
            ++i;
            ++count;
        }
        return count >= minDigits;
    };
    int m = 0, d = 0, y = 0;
    if (!number(1, 2, m) || i >= n || t[i] != u'/') return {};
    ++i;
    if (!number(1, 2, d) || i >= n || t[i] != u'/') return {};
    ++i;
    // The year must be exactly four digits with nothing after it.
    if (!number(4, 4, y) || i != n) return {};
    return QDate(y, m, d);   // invalid when out of range
}

QString escapeComma(const QString& s)
{
    QString r = s;
    r.replace(u',', u'.');
    return r;
}

QString escapeHash(const QString& s)
{
    QString r = s;
    r.replace(u'#', QStringLiteral("!*!"));
    return r;
}

QString fieldsafe(const QString& text, QStringView separators, QStringView separatorwith,
                  QStringView linebreak)
{
    const qsizetype n = text.size();
    qsizetype first = 0;
    // When no character needs changing, the text is returned without being copied.
    while (first < n && text[first] != u'\r' && text[first] != u'\n' && !separators.contains(text[first]))
        ++first;
    if (first == n)
        return text;
    QString r;
    r.reserve(n + 8);
    r.append(QStringView(text).left(first));
    for (qsizetype i = first; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A CR LF pair counts as one break.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            r += linebreak;
        } else if (separators.contains(c)) {
            // An empty separatorwith drops the separator.
            r += separatorwith;
        } else {
            r += c;
        }
    }
    return r;
}

QString escapeNewline(const QString& s)
{
    return fieldsafe(s, {}, {}, u"+NL+");
}

QString withcrlf(QString text)
{
    return text.replace(u'\n', QLatin1String("\r\n"));
}

QString showcommas(const QString& s)
{
    // The text is returned as it is when there is no "!.!" to turn back.
    if (!s.contains(QLatin1String("!.!")))
        return s;
    QString r = s;
    return r.replace(QLatin1String("!.!"), QLatin1String(","));
}

QString expandtabs(const QString& text)
{
    if (!text.contains(u'\t'))
        return text;
    QString out;
    out.reserve(text.size() + 64);
    qsizetype column = 0;
    for (const QChar c : text) {
        if (c == u'\t') {
            // At column 3 a tab adds 5 blanks and reaches column 8. Columns count QChars.
            const qsizetype blanks = 8 - column % 8;
            out += QString(blanks, u' ');
            column += blanks;
        } else {
            out += c;
            column = (c == u'\n' || c == u'\r') ? 0 : column + 1;
        }
    }
    return out;
}

QString storedElement(const QString& text)
{
    QString s;
    s.reserve(text.size() + 4);
    // A comma becomes a point here and cannot be told from a typed point afterwards.
    for (const QChar c : text) {
        if (c == u',')
            s += u'.';
        else if (c == u'#')
            s += QLatin1String("!*!");
        else if (c == u':')
            s += u'|';
        else
            s += c;
    }
    return s;
}

namespace {

// How the usual form reads back.
QString readUsual(QString s)
{
    // "|" is turned back first, then "!.!", then "!*!", in the order every stored record expects.
    s.replace(u'|', u':');
    s.replace(QLatin1String("!.!"), QLatin1String(","));
    s.replace(QLatin1String("!*!"), QLatin1String("#"));
    return s;
}

// What a row text means: its commas shown as points, and, for the
// tender's customer info, the marks it carries ("|" for ":", "!*!" for
// "#") read.
QString rowMeaning(QString s, bool tendermarks)
{
    s.replace(u',', u'.');
    if (tendermarks) {
        s.replace(u'|', u':');
        s.replace(QLatin1String("!*!"), QLatin1String("#"));
    }
    return s;
}

// The marked form: the mark, then the text with "!" as "!!", the mark as
// "!" and the mark, and each character of `separators` as "!" and its code
// ("#" "!*", ":" "!|", "," "!."), so that no separator of the record is left.
QString marked(const QString& text, QStringView separators)
{
    QString s;
    s.reserve(text.size() + 4);
    // The leading mark is how shownName and shownField recognise this form.
    s += QChar(namemark);
    for (const QChar c : text) {
        // Each "!" is doubled, so every other escape is a single "!" followed by its code.
        if (c == u'!')
            s += QLatin1String("!!");
        else if (c == namemark)
            s += QStringLiteral("!\u0001");
        else if (c == u'#' && separators.contains(c))
            s += QLatin1String("!*");
        else if (c == u':' && separators.contains(c))
            s += QLatin1String("!|");
        else if (c == u',' && separators.contains(c))
            s += QLatin1String("!.");
        else
            s += c;
    }
    return s;
}

// Names come from rowMeaning, whose commas are already points, so only "#" and ":" need codes.
QString markedName(const QString& name) { return marked(name, u"#:"); }

QString readMarked(QStringView body)
{
    QString s;
    s.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // A "!" at the very end has no code after it and is kept.
        if (c != u'!' || i + 1 == body.size()) {
            s += c;
            continue;
        }
        // The "!" and its code are consumed together.
        const QChar next = body[++i];
        if (next == u'*')
            s += u'#';
        else if (next == u'|')
            s += u':';
        else if (next == u'.')
            s += u',';
        else
            s += next;   // "!!" and the escaped mark
    }
    return s;
}

} // namespace

QString storedName(const QString& rowtext, bool asuser, bool tendermarks)
{
    const QString usual = storedElement(rowtext);
    // A user's row keeps the usual form so that isUserName still reads it as a user.
    if (asuser) return usual;
    bool plain = true;   // nothing in it can read back otherwise
    // Without "!", "#", "|" or the mark, the usual form reads back exactly as the row means, so it
    // is kept.
    for (const QChar c : rowtext)
        if (c == u'!' || c == u'#' || c == u'|' || c == namemark) plain = false;
    if (plain) return usual;
    const QString meaning = rowMeaning(rowtext, tendermarks);
    // "p|q" reads back as "p:q" and so is marked; "!x" would read as a user's row and is marked
    // too.
    if (!usual.contains(QChar(namemark)) && !isUserName(usual) && readUsual(usual) == meaning)
        return usual;
    return markedName(meaning);
}

QString shownName(QStringView stored)
{
    if (!stored.isEmpty() && stored[0] == namemark) return readMarked(stored.sliced(1));
    // Text with no "!" or "|" has no escape to undo.
    if (!stored.contains(u'!') && !stored.contains(u'|')) return stored.toString();
    return readUsual(stored.toString());
}

QString storedField(const QString& value)
{
    // A value without a comma that does not start with the mark is stored as it stands, the way
    // such fields were always written.
    if (!value.contains(u',') && !value.startsWith(QChar(namemark)))
        return value;
    return marked(value, u",");
}

QString shownField(QStringView stored)
{
    // Only values led by the mark are decoded; all others are returned as stored.
    if (!stored.isEmpty() && stored[0] == namemark)
        return readMarked(stored.sliced(1));
    return stored.toString();
}

QString unescapeShown(const QString& s)
{
    QString r = showcommas(s);
    r.replace(QStringLiteral("!*!"), QStringLiteral("#"));
    return r;
}

} // namespace textrules
