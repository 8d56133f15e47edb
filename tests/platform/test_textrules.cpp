/*
 * Tests for the text rules. They cover reading numbers from text (leadingNumber, toNumber,
 * plainDecimal, storedAmount), writing amounts back (format00, roundCents, plainNumber), date and
 * time texts, escapes, tab expansion, and how names and fields are stored in records and shown
 * again. Most tests are tables of input and expected output, each row traced with its text as the
 * failure message. Tests share only the fixed date `day` and the process's C numeric locale, which
 * IgnoresTheMachineLocale switches and then restores.
 */
#include "platform/textrules.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstring>
#include <cmath>
#include <limits>

using namespace textrules;

namespace {

// One row of a number table: the input text and the double it must read as. Both the leadingNumber
// and toNumber tables use it.
struct NumberCase {
    const char* text;
    double value;
};

} // namespace

// leadingNumber reads the longest number at the start after spaces or tabs, and gives 0 when there
// is none. From the rows: "1.2.3" stops at the second point and reads 1.2. "1e" and "1ex" drop the
// exponent, which has no digits, and read 1. "&H10zz" reads hex 10 as 16. "&O17" reads 15. "$5"
// reads 0 because "$" is neither a sign nor a digit.
TEST(TextRulesLeadingNumber, Table)
{
    const NumberCase cases[] = {
        {"12abc", 12},     {" 3.5", 3.5},     {"", 0},           {"-2x", -2},
        {".5", 0.5},       {"abc", 0},        {"  -1.25 ", -1.25}, {"+7", 7},
        {"5.", 5},         {"1.2.3", 1.2},    {"1e3", 1000},     {"1E3x", 1000},
        {"2.5e-1", 0.25},  {"1e", 1},         {"1e+", 1},        {"1ex", 1},
        {"3e+2", 300},     {"&H8000", 32768}, {"&HFF", 255},     {"&hff", 255},
        {"&H10zz", 16},    {"&H", 0},         {"&O17", 15},      {"12 34", 12},
        {"-", 0},          {".", 0},          {"-.5", -0.5},     {"\t42", 42},
        {"0012", 12},      {"9.99 each", 9.99}, {"$5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// leadingNumber gives 0 both for "abc" and for "0". The optional from leadingNumberIfAny is empty
// only when no digits were read, so a caller can tell the two apart.
TEST(TextRulesLeadingNumber, IfAnyTellsNoneFromZero)
{
    EXPECT_FALSE(leadingNumberIfAny(""));
    EXPECT_FALSE(leadingNumberIfAny("abc"));
    EXPECT_FALSE(leadingNumberIfAny("-"));
    EXPECT_FALSE(leadingNumberIfAny("&H"));
    ASSERT_TRUE(leadingNumberIfAny("0"));
    EXPECT_EQ(*leadingNumberIfAny("0"), 0);
    ASSERT_TRUE(leadingNumberIfAny("12abc"));
    EXPECT_EQ(*leadingNumberIfAny("12abc"), 12);
}

// An exponent past the double range gives infinity rather than failing, one below it gives 0, and
// "&HFFFFFFFF" reads as 4294967295, not as a negative 32-bit value.
TEST(TextRulesLeadingNumber, HugeAndTinyDoNotCrash)
{
    EXPECT_TRUE(std::isinf(leadingNumber("1e400")));
    EXPECT_EQ(leadingNumber("1e-400"), 0);
    EXPECT_DOUBLE_EQ(leadingNumber("&HFFFFFFFF"), 4294967295.0);
}

// toNumber accepts only a text that is a number as a whole once outer spaces and tabs are trimmed.
// Hex, a leading sign, and a point at either end are allowed.
TEST(TextRulesToNumber, Accepted)
{
    const NumberCase cases[] = {
        {"1.5", 1.5}, {"-2", -2},   {"+3", 3},      {".5", 0.5},   {"5.", 5},
        {"1e3", 1000}, {"&H10", 16}, {" 7 ", 7},    {"\t-0.25\t", -0.25},
        {"0", 0},     {"1E-2", 0.01}, {"123456789012", 123456789012.0},
    };
    for (const auto& c : cases) {
        const auto v = toNumber(QString::fromUtf8(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

// Each rejected text would give a value to leadingNumber. For example, "12abc" reads 12 there but
// is refused here, and "1,5" is refused because a comma is never a decimal mark.
TEST(TextRulesToNumber, Rejected)
{
    const char* cases[] = {"", "   ", "abc", "12abc", ".", "-", "+", "1e", "1e+",
                           "1.2.3", "1,5", "&H", "&Hxyz", "1 2", "- 1", "$5", "5%"};
    for (const char* c : cases)
        EXPECT_FALSE(toNumber(QString::fromUtf8(c)).has_value()) << c;
}

TEST(TextRulesToNumber, PlainDecimalsReadToTheNearestDouble)
{
    // Whatever the path a text takes, the value is the double nearest to
    // its digits, as a correctly rounding reader gives it: also for many
    // digits, many decimals and values past 2^53.
    const char* cases[] = {"0.1",   "0.3",    "2.675",  "1.005",   "-4.86",  "0.07",
                           "1.0725", "5.",    ".5",     "-.5",     "0.00",   "123456789.123456",
                           "9007199254740991", "9007199254740993", "-9007199254740993",
                           "0.000000001", "0.0000000001", "0000000000000000000000012.5",
                           "99999999999999999999", "12345678901234567.89", "3.14159265358979323846",
                           "0.1000000000000000055511151231257827"};
    // std::from_chars reads with correct rounding and without regard to the locale, so it serves
    // as the reference value for each text.
    for (const char* c : cases) {
        double nearest = 0;
        const char* end = c + std::strlen(c);
        ASSERT_EQ(std::from_chars(c, end, nearest).ptr, end) << c;
        const auto v = toNumber(QString::fromLatin1(c));
        ASSERT_TRUE(v.has_value()) << c;
        // Bit patterns are compared so that a one-ulp difference or a zero of the wrong sign
        // counts as a failure, where == would pass -0 against 0.
        EXPECT_EQ(std::bit_cast<quint64>(*v), std::bit_cast<quint64>(nearest)) << c;
        // Outer spaces and a plus sign must not change the value. Negative texts are skipped,
        // since " +-4.86 " has two signs.
        const auto padded = toNumber(QStringLiteral(" +%1 ").arg(QLatin1StringView(c)));
        if (c[0] != '-') {
            EXPECT_EQ(padded, nearest) << c;
        }
    }
    // The sign of zero as written.
    EXPECT_TRUE(std::signbit(*toNumber("-0")));
    EXPECT_TRUE(std::signbit(*toNumber(" -0.00")));
    EXPECT_FALSE(std::signbit(*toNumber("0.00")));
}

// plainDecimal splits a decimal into integer units and a scale, the digit count after the point,
// so "12.50" gives 1250 and 2, that is 1250 / 10^2. With whole false it reads a prefix ("12abc"
// gives 12); with whole true the same text is refused. Ten decimals or a value past qint64 is not
// plain. `none` is set only when the text holds no number in any form, so "1e2" and "&H10" leave
// it false.
TEST(TextRulesPlainDecimal, UnitsAndScaleOrTheOtherReaders)
{
    const struct {
        const char* text;
        bool whole;
        bool plain;
        qint64 units;
        int scale;
        bool none;   // when not plain: no number in any form
    } cases[] = {
        {"12.50", true, true, 1250, 2, false},        {" -3 ", true, true, -3, 0, false},
        {"0.00", true, true, 0, 2, false},            {"+.5", true, true, 5, 1, false},
        {"5.", true, true, 5, 0, false},              {"007", true, true, 7, 0, false},
        {"0.123456789", true, true, 123456789, 9, false},
        {"12abc", false, true, 12, 0, false},         {"12abc", true, false, 0, 0, false},
        {"1.5 x", true, false, 0, 0, false},          {"1e2", false, false, 0, 0, false},
        {"0.1234567891", true, false, 0, 0, false},   {"9999999999999999999", true, false, 0, 0, false},
        {"&H10", true, false, 0, 0, false},           {"-&H10", true, false, 0, 0, false},
        {"", true, false, 0, 0, true},                {"  ", true, false, 0, 0, true},
        {".", true, false, 0, 0, true},               {"-", true, false, 0, 0, true},
        {"abc", false, false, 0, 0, true},            {"\xa0" "7", true, true, 7, 0, false},
    };
    for (const auto& c : cases) {
        PlainDecimal d;
        bool none = false;
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(plainDecimal(text, c.whole, d, none), c.plain) << c.text;
        if (c.plain) {
            EXPECT_EQ(d.units, c.units) << c.text;
            EXPECT_EQ(d.scale, c.scale) << c.text;
        } else {
            EXPECT_EQ(none, c.none) << c.text;
        }
    }
}

// setlocale returns a pointer that the next call may overwrite, so the name is copied before
// switching. If the German locale is missing, the checks still run in the current locale, and a
// note is logged instead of failing.
TEST(TextRulesToNumber, IgnoresTheMachineLocale)
{
    // A locale with a decimal comma must change nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(toNumber("1.5"), 1.5);
    EXPECT_FALSE(toNumber("1,5").has_value());
    EXPECT_EQ(format00(2.675), "2.68");
    EXPECT_EQ(plainNumber(9.5), "9.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) GTEST_LOG_(INFO) << "de_DE locale not installed; checked in C locale only";
}

// format00 rounds halves away from zero as the decimal text reads. 2.675 is held in binary just
// below 2.675, yet gives "2.68". -0.004 rounds to zero and prints without a minus sign.
TEST(TextRulesFormat00, Table)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.675, "2.68"},     {-0.005, "-0.01"},   {1.005, "1.01"},   {0.125, "0.13"},
        {-0.004, "0.00"},    {1234567.891, "1234567.89"},            {0, "0.00"},
        {-0.0, "0.00"},      {1, "1.00"},         {10.5, "10.50"},   {0.1 + 0.2, "0.30"},
        {-2.675, "-2.68"},   {0.005, "0.01"},     {0.0049, "0.00"},  {0.994, "0.99"},
        {0.995, "1.00"},     {-0.995, "-1.00"},   {99.999, "100.00"}, {1e-20, "0.00"},
        {10.35 - 0.85, "9.50"}, {14.97, "14.97"}, {1e15, "1000000000000000.00"},
        {-12.3, "-12.30"},   {0.07, "0.07"},      {1.115, "1.12"},   {8.345, "8.35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format00(c.value), QString::fromLatin1(c.text)) << c.value;
}

// NaN and both infinities print as "0.00" rather than as "nan" or "inf" text.
TEST(TextRulesFormat00, NotFiniteGivesZero)
{
    EXPECT_EQ(format00(std::numeric_limits<double>::quiet_NaN()), "0.00");
    EXPECT_EQ(format00(std::numeric_limits<double>::infinity()), "0.00");
    EXPECT_EQ(format00(-std::numeric_limits<double>::infinity()), "0.00");
}

// Expected text for step i is built from whole cents: i = 7 gives "0.07", i = 123 gives "1.23".
// Any drift from the summed 0.01 steps would show as a wrong last digit.
TEST(TextRulesFormat00, SumsOfCentsNeverDrift)
{
    // Adding 0.01 a thousand times collects binary noise; the text must not.
    double sum = 0;
    for (int i = 1; i <= 1000; ++i) {
        sum += 0.01;
        EXPECT_EQ(format00(sum), QString::asprintf("%d.%02d", i / 100, i % 100)) << i;
    }
}

// roundCents gives the double nearest the text format00 would print. -0.004 becomes +0.0 (signbit
// false), and NaN becomes 0.
TEST(TextRulesRoundCents, Table)
{
    EXPECT_DOUBLE_EQ(roundCents(2.675), 2.68);
    EXPECT_DOUBLE_EQ(roundCents(-0.005), -0.01);
    EXPECT_DOUBLE_EQ(roundCents(1.005), 1.01);
    EXPECT_DOUBLE_EQ(roundCents(0.125), 0.13);
    EXPECT_DOUBLE_EQ(roundCents(1234567.891), 1234567.89);
    EXPECT_EQ(roundCents(-0.004), 0.0);
    EXPECT_FALSE(std::signbit(roundCents(-0.004)));
    EXPECT_EQ(roundCents(std::numeric_limits<double>::quiet_NaN()), 0.0);
    // The result formats back to the same text.
    for (double v : {0.1 + 0.2, 19.999, 3.14159, -7.125, 1e6 + 0.005})
        EXPECT_EQ(format00(roundCents(v)), format00(v)) << v;
}

// plainNumber writes at most 15 significant digits with no exponent inside this range.
// 123456789012345678 keeps 15 digits and pads with zeros to "123456789012346000", and 2/3 gives
// "0.666666666666667". Trailing zeros and the sign of -0.0 are dropped.
TEST(TextRulesPlainNumber, Table)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10.35 - 0.85, "9.5"}, {14.97, "14.97"}, {0.07, "0.07"},  {-3.3, "-3.3"},
        {12, "12"},            {0, "0"},         {-0.0, "0"},     {0.0001, "0.0001"},
        {0.1 + 0.2, "0.3"},    {100, "100"},     {1.5, "1.5"},    {-0.5, "-0.5"},
        {1234567.891, "1234567.891"},            {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},             {2.0 / 3, "0.666666666666667"},
        {1e-10, "0.0000000001"}, {0.001 * 3, "0.003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Far outside that range the exponent form with a capital E and a signed exponent appears, and NaN
// prints as "0". For the listed ordinary values, toNumber reads the text back to the same double.
TEST(TextRulesPlainNumber, ExtremesStaySensible)
{
    EXPECT_EQ(plainNumber(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(plainNumber(1e-300), "1E-300");
    EXPECT_EQ(plainNumber(-1.5e300), "-1.5E+300");
    // Round trip through toNumber for ordinary values.
    for (double v : {9.5, 14.97, 0.07, -3.3, 12.0, 1234.5678})
        EXPECT_EQ(toNumber(plainNumber(v)), v) << v;
}

namespace {
// The fixed date used below: 5 December 2026. Every pattern puts the month first.
const QDate day(2026, 12, 5);
} // namespace

// The dashed and slashed forms pad month and day to two digits; shortDate does not pad them.
TEST(TextRulesDates, DatePatterns)
{
    EXPECT_EQ(dateDashed(day), "12-05-2026");
    EXPECT_EQ(dateDashed(QDate(2026, 1, 9)), "01-09-2026");
    EXPECT_EQ(monthYear(day), "12/2026");
    EXPECT_EQ(monthYear(QDate(2026, 3, 1)), "03/2026");
    EXPECT_EQ(yearText(day), "2026");
    EXPECT_EQ(dateSlashed(day), "12/05/2026");
    EXPECT_EQ(dateSlashed(QDate(2026, 1, 9)), "01/09/2026");
    EXPECT_EQ(shortDate(day), "12/5/2026");
    EXPECT_EQ(shortDate(QDate(2026, 1, 9)), "1/9/2026");
    EXPECT_EQ(shortDate(QDate(2026, 11, 25)), "11/25/2026");
}

// An invalid date, time or moment gives an empty text rather than a placeholder.
TEST(TextRulesDates, InvalidGivesEmpty)
{
    EXPECT_EQ(dateDashed(QDate()), "");
    EXPECT_EQ(shortDate(QDate()), "");
    EXPECT_EQ(clockText(QTime()), "");
    EXPECT_EQ(receiptNumber(QDateTime()), "");
}

// clockText uses an unpadded 12-hour hour and a space instead of a colon, while timeAmPm pads to
// two digits. Midnight is 12 AM and noon 12 PM. The receipt number is month, day, year, then
// 24-hour hours, minutes and seconds: 14 digits with no separators.
TEST(TextRulesDates, TimesAtFixedMoments)
{
    const struct {
        QTime time;
        const char* clock;
        const char* ampm;
        const char* receipt;
        const char* slashed;
    } cases[] = {
        {QTime(9, 30, 7), "9 30 AM", "09:30 AM", "12052026093007", "12/05/2026 09:30 AM"},
        {QTime(14, 5, 0), "2 05 PM", "02:05 PM", "12052026140500", "12/05/2026 02:05 PM"},
        {QTime(14, 30, 5), "2 30 PM", "02:30 PM", "12052026143005", "12/05/2026 02:30 PM"},
        {QTime(0, 0, 0), "12 00 AM", "12:00 AM", "12052026000000", "12/05/2026 12:00 AM"},
        {QTime(0, 7, 59), "12 07 AM", "12:07 AM", "12052026000759", "12/05/2026 12:07 AM"},
        {QTime(12, 0, 0), "12 00 PM", "12:00 PM", "12052026120000", "12/05/2026 12:00 PM"},
        {QTime(23, 59, 59), "11 59 PM", "11:59 PM", "12052026235959", "12/05/2026 11:59 PM"},
    };
    for (const auto& c : cases) {
        const QDateTime t(day, c.time);
        EXPECT_EQ(clockText(c.time), c.clock);
        EXPECT_EQ(timeAmPm(c.time), c.ampm);
        EXPECT_EQ(receiptNumber(t), c.receipt);
        EXPECT_EQ(dateTimeSlashed(t), c.slashed);
    }
}

// parseShortDate takes one or two digits for month and day, exactly four for the year, and slashes
// only. It checks the calendar, so 2/30 and month 13 give an invalid date, as does any trailing
// character.
TEST(TextRulesDates, ParseShortDate)
{
    EXPECT_EQ(parseShortDate("12/5/2026"), day);
    EXPECT_EQ(parseShortDate("12/05/2026"), day);
    EXPECT_EQ(parseShortDate("1/9/2026"), QDate(2026, 1, 9));
    EXPECT_EQ(parseShortDate("01/09/2026"), QDate(2026, 1, 9));
    EXPECT_EQ(parseShortDate(shortDate(QDate(2027, 2, 28))), QDate(2027, 2, 28));
    const char* bad[] = {"", "12/5", "12/5/26", "12-05-2026", "13/1/2026", "2/30/2026",
                         "123/5/2026", "12/5/2026x", "a/b/cccc", "12//2026", "12/5/20266"};
    for (const char* b : bad) EXPECT_FALSE(parseShortDate(b).isValid()) << b;
}

// A comma becomes a point, "#" becomes "!*!", and each CR LF, lone LF or lone CR becomes "+NL+",
// so "\n\r" counts as two line ends. unescapeShown turns "!.!" back into "," and "!*!" into "#",
// but leaves a bare point as it is.
TEST(TextRulesEscapes, Table)
{
    EXPECT_EQ(escapeComma("a,b,,c"), "a.b..c");
    EXPECT_EQ(escapeComma("none"), "none");
    EXPECT_EQ(escapeHash("#1 #2"), "!*!1 !*!2");
    EXPECT_EQ(escapeNewline("a\r\nb"), "a+NL+b");
    EXPECT_EQ(escapeNewline("a\nb"), "a+NL+b");
    EXPECT_EQ(escapeNewline("a\rb"), "a+NL+b");
    EXPECT_EQ(escapeNewline("a\r\n\r\nb\n\rc"), "a+NL++NL+b+NL++NL+c");
    EXPECT_EQ(escapeNewline("\r\n"), "+NL+");
    EXPECT_EQ(unescapeShown("1!.!5 !*!3"), "1,5 #3");
    EXPECT_EQ(unescapeShown(escapeHash("#a#")), "#a#");
    EXPECT_EQ(unescapeShown("plain"), "plain");
}

// A TAB moves to the next multiple of eight columns, counted from the last line end. At column 8
// ("12345678") that is column 16, so eight spaces are added; at column 7 it is one space.
TEST(TextRulesExpandTabs, StopsEveryEightColumns)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb", "a       b"},
        {"\tb", "        b"},
        {"12345678\tx", "12345678        x"},          // a TAB at a stop goes to the next one
        {"1234567\tx", "1234567 x"},
        {"ab\r\n\tc", "ab\r\n        c"},              // a line end starts the count again
        {"All-Total\t8:15", "All-Total       8:15"},
        {"no tabs", "no tabs"},
        {"", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(expandtabs(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// ---------------------------------------------------------------- names in records

// A row text as a sale record stores it and as every reader shows it again.
TEST(TextRulesNames, StoredNamesReadBackAsTheTicketShowedThem)
{
    // namemark as a one-character string. Stored names that start with it use the marked form, as
    // the rows below show.
    const QString mark{QChar(namemark)};
    const struct {
        const char* row;      // the ticket row's text
        QString stored;       // as the record stores it
        const char* shown;    // as the readers show it
    } cases[] = {
        {"Burger", "Burger", "Burger"},
        {"Combo #1", "Combo !*!1", "Combo #1"},
        {"A,B#C:D", "A.B!*!C|D", "A.B#C:D"},   // the ticket list shows the point too
        {"Wow! 2", "Wow! 2", "Wow! 2"},
        // The usual form would come back as "!*,*!" and ",": the marked form.
        {"#.#", mark + "!*.!*", "#.#"},
        {"!.!", mark + "!!.!!", "!.!"},
        {"x!.#", mark + "x!!.!*", "x!.#"},
        {"x!:.#", "x!|.!*!", "x!:.#"},
        // An item that would pass for a user's row.
        {"!Hot", mark + "!!Hot", "!Hot"},
        // A typed "|" or "!*!" is itself, not a mark.
        {"p|q", mark + "p|q", "p|q"},
        {"a|b:c", mark + "a|b!|c", "a|b:c"},
        {"#.#!:!.!", mark + "!*.!*!!!|!!.!!", "#.#!:!.!"},
        {"x!*!y", mark + "x!!*!!y", "x!*!y"},
        {"Line 1+NL+Line 2", "Line 1+NL+Line 2", "Line 1+NL+Line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(storedName(c.row), c.stored);
        EXPECT_EQ(shownName(c.stored), c.shown);
        EXPECT_FALSE(isUserName(c.stored));
    }
    // The tender's customer info comes with "#" and ":" escaped already.
    EXPECT_EQ(storedName("Apt !*!4| ring", false, true), "Apt !*!4| ring");
    // shownName turns the escaped "#" and ":" of the tender text back into the characters
    // themselves.
    EXPECT_EQ(shownName(u"Apt !*!4| ring"), "Apt #4: ring");
    // Users keep the usual form whatever their name holds.
    EXPECT_EQ(storedName("!default", true), "!default");
    EXPECT_EQ(storedName("!Jo:Ann", true), "!Jo|Ann");
    EXPECT_EQ(shownName(u"!Jo|Ann"), "!Jo:Ann");
}

// Every name of up to five characters from "!", "#", ":", "." and a letter
// is stored without a separator and comes back exactly, never as a user.
TEST(TextRulesNames, EveryMixOfMarksComesBackExactly)
{
    // Six characters, "|" included. Lengths 0 to 5 give 1 + 6 + 36 + 216 + 1296 + 7776 = 9331
    // names.
    const QString alphabet = QStringLiteral("!#:.|a");
    QStringList names = {QString()};
    // Each round extends only the names of the previous length, so no name is built twice.
    for (int length = 1; length <= 5; ++length) {
        QStringList longer;
        for (const QString& n : std::as_const(names))
            if (n.size() == length - 1)
                for (const QChar c : alphabet) longer << n + c;
        names += longer;
    }
    // No stored name may hold "#", ":" or ",", each must show as the original, and none may pass
    // isUserName.
    for (const QString& name : std::as_const(names)) {
        const QString stored = storedName(name);
        EXPECT_FALSE(stored.contains(u'#') || stored.contains(u':') || stored.contains(u','))
            << name.toStdString();
        EXPECT_EQ(shownName(stored), name) << name.toStdString();
        EXPECT_FALSE(isUserName(stored)) << name.toStdString();
    }
}

// A held order's customer fields come back exactly, commas included; the
// fields written before read as they stand.
TEST(TextRulesNames, StoredFieldsComeBackExactly)
{
    const QString mark{QChar(namemark)};
    const QString values[] = {"555,1234", "Smith, J", ",", "a!.b,c", "!,!",   mark + "x",
                              "555-1234", "Ann Lee",  "",  "10.5",   "p|q!*!"};
    // storedField never leaves a comma in the stored text, and shownField undoes it exactly,
    // including the namemark and the "|" and "!*!" sequences.
    for (const QString& v : values) {
        const QString stored = storedField(v);
        EXPECT_FALSE(stored.contains(u',')) << v.toStdString();
        EXPECT_EQ(shownField(stored), v) << v.toStdString();
    }
    EXPECT_EQ(storedField("555-1234"), "555-1234") << "no comma: written as always";
    EXPECT_EQ(shownField(u"555.1234"), "555.1234") << "an older field";
    EXPECT_EQ(shownField(u"Smith! J"), "Smith! J");
}

// Records written before the marked form read exactly as they always did.
TEST(TextRulesNames, RecordsWrittenBeforeReadAsBefore)
{
    // Stored texts without the mark go through the older rules as they stand, so "!*!.!*!" shows
    // as "!*,*!".
    const std::pair<const char*, const char*> cases[] = {
        {"!*!.!*!", "!*,*!"}, {"x|y", "x:y"}, {"1!.!5 !*!3", "1,5 #3"}, {"Soup", "Soup"},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(shownName(QString(stored)), shown) << stored;
    // A leading "!" alone marks a user. A name whose leading "!" opens an escape such as "!*!" or
    // "!.!" is not a user's.
    const std::pair<const char*, bool> users[] = {
        {"!default", true},   {"!Ann", true},        {"!", true},
        {"Combo !*!1", false}, {"!*!1 Combo", false}, {"!.!5", false},
        {"A.B!*!C", false},   {"Tea", false},        {"", false},
    };
    for (const auto& [stored, user] : users) EXPECT_EQ(isUserName(QString(stored)), user) << stored;
}

// ---------------------------------------------------------------- stored amounts

TEST(TextRulesStoredAmount, PlainDecimalsWithinRangeOnly)
{
    // storedAmount accepts plain decimals and rounds decimals past nine to nine, so
    // "2.9349988260123" reads 2.934998826. The two exponent texts here are tiny values that read
    // as 0, while "1e2" is refused below. Thirteen integer digits are accepted, fourteen
    // ("10000000000000") are refused.
    const std::pair<const char*, double> read[] = {
        {"12.50", 12.5},           {" -3 ", -3},          {"0", 0},
        {".5", 0.5},               {"5.", 5},             {"+7", 7},
        {"1.0725", 1.0725},        {"9999999999999.99", 9999999999999.99},
        {"2.9349988260123", 2.934998826},                  // decimals past nine rounded
        {"2.77555756156289E-17", 0},                       // a leftover of the register's own sums
        {"-1E-11", 0},
    };
    // decimalValue turns the read decimal into the double compared against the row.
    for (const auto& [text, value] : read) {
        const auto d = storedAmount(QString(text));
        ASSERT_TRUE(d.has_value()) << text;
        EXPECT_DOUBLE_EQ(decimalValue(*d), value) << text;
    }
    const char* refused[] = {"1e308", "nan", "inf", "1e2", "12abc", "", " ", "-",
                             "10000000000000", "12345678901234567890", "&H10", "1,5", "0.-5"};
    for (const char* text : refused) EXPECT_FALSE(storedAmount(QString(text)).has_value()) << text;
}
