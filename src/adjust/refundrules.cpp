/*
 * Implements the refund rules as free functions that share no state beyond two constants. They
 * turn the typed reason, note and amount into stored text, read a receipt number's day and sale
 * file, and choose the file a refund is appended to. They also work out the refund's money and
 * extra tax shares, check it against what the receipt has left, and build the refund line and the
 * printed receipt. One money value from moneyof feeds exceeds, toomuchmessage, extrataxesof,
 * refundline and receipttext, so all of them read the same rounded total T.
 */
#include "adjust/refundrules.h"

#include "core/moduletables.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/aggregate.h"
#include "reports/editsales.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace refund {

namespace {

// Today's open sales; receiptdayfile, choosetarget and receiptfiles each resolve today to this
// file rather than to a dated one.
const QString todaysalefile = QStringLiteral("mytodaydata.txt");
const QString crlf = QStringLiteral("\r\n");

// Pads a short tail with empty fields up to the full tail count first, so a tail read from a
// shorter line can still take any field. A line field number becomes a tail index by subtracting
// the first tail field.
QString& tailfield(QStringList& tail, int field)
{
    while (tail.size() < mod::recordtailcount)
        tail.append(QString());
    return tail[field - mod::recordtailfirstfield];
}

// "mm-dd-yyyy" -> "mm/dd/yyyy".
QString slashed(QString day) { return day.replace(u'-', u'/'); }

} // namespace

QString storedreason(const QString& reason)
{
    return textrules::storedName(textrules::escapeNewline(reason));
}

// Round-trips through storedreason, so the window shows the reason as the line will read it back,
// not as it was typed.
QString shownreason(const QString& reason) { return textrules::shownName(storedreason(reason)); }

QString escapenote(const QString& note)
{
    return textrules::escapeNewline(textrules::escapeComma(note).replace(u'#', u'*'));
}

std::optional<double> amountof(const QString& shown)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    // The pattern alone also matches "" and ".", so a digit is demanded first; the pattern then
    // rejects signs, letters and a second point.
    if (!shown.contains(QRegularExpression(QStringLiteral("[0-9]"))) || !plain.match(shown).hasMatch())
        return std::nullopt;
    const std::optional<double> v = textrules::toNumber(shown);
    // A value that rounds to no cents, such as "0.00" or "0.001", is refused like no amount at
    // all.
    if (!v || textrules::roundCents(*v) <= 0)
        return std::nullopt;
    return v;
}

QString receiptday(const QString& receiptnumber)
{
    if (receiptnumber.size() <= 6)
        return {};
    QString digits = receiptnumber.left(receiptnumber.size() - 6);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    // As a number: leading zeros go, then it is padded back to eight.
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    // Padding restores a dropped leading zero of the month: "9102015120000" keeps "9102015", which
    // pads to "09102015" and gives "09-10-2015".
    digits = digits.rightJustified(8, u'0');
    const qsizetype n = digits.size();
    return digits.left(n - 6) + u'-' + digits.mid(n - 6, 2) + u'-' + digits.right(4);
}

QString receiptdayfile(const QString& day, const QDate& today)
{
    if (day == textrules::dateDashed(today))
        return textfile::dataPath(todaysalefile);
    return textfile::dataPath(day + QStringLiteral(".txt"));
}

bool holdsreceipt(const QString& filetext, const QString& number)
{
    bool found = false;
    textfile::forEachLineBackwards(filetext, [&](QStringView line) {
        // Field 1 runs from the first comma to the second, or to the line end when there is no
        // second. The match is exact, so "123" does not match "1234".
        const qsizetype first = line.indexOf(u',');
        if (first < 0)
            return false;
        qsizetype second = line.indexOf(u',', first + 1);
        if (second < 0)
            second = line.size();
        found = line.sliced(first + 1, second - first - 1) == number;
        return found;
    });
    return found;
}

QStringList dayentries(const QString& datesfiletext)
{
    QStringList out;
    textfile::forEachLine(datesfiletext, [&](QStringView line) {
        const QString day = editsales::dayentry(line.toString());
        // Lines that editsales::dayentry does not read as a date come back empty and are skipped.
        if (!day.isEmpty())
            out.append(day);
    });
    return out;
}

target choosetarget(const QString& receiptdayfile, const QString& receiptday,
                    const QString& listentry, const QDate& today)
{
    const QString todayfile = textfile::dataPath(todaysalefile);
    const target intoday = {todayfile, textrules::shortDate(today), QStringLiteral("Today")};
    // A found receipt's file wins over the day list. A receipt of today books into today's file
    // under "Today" with today's short date; any other receipt books into its day file, with field
    // 0 set to that day as "mm/dd/yyyy".
    if (!receiptdayfile.isEmpty()) {
        if (receiptdayfile == todayfile)
            return intoday;
        return {receiptdayfile, slashed(receiptday), receiptday};
    }
    if (!listentry.isEmpty() && listentry != QLatin1String("Today")) {
        // Only a day the list could offer names a file: nothing outside the
        // data folder is ever appended to.
        if (editsales::dayentry(listentry) != listentry)
            return {};
        return {textfile::dataPath(listentry + QStringLiteral(".txt")), slashed(listentry), listentry};
    }
    return intoday;
}

money moneyof(double amount, double rate)
{
    money m;
    m.amount = amount;
    m.tax = amount * rate;
    // The total goes through format00 and back, so it carries exactly the printed cents: 10.00 at
    // 0.08 gives tax 0.8 and total 10.8. The tax itself stays unrounded.
    m.total = textrules::toNumber(textrules::format00(amount + m.tax)).value_or(0);
    return m;
}

QString taxtext(const money& m) { return textrules::format00(m.tax); }

std::array<sales::extratax, 3> extrataxesof(const money& m, double rate)
{
    std::array<sales::extratax, 3> extras = sales::extrataxesfromsettings();
    sales::ticketrow row;
    // The row and the tax are both negative, so the shares come out with the same sign as the
    // line's tax field.
    row.amount = textrules::plainNumber(-m.amount);
    row.taxrate = textrules::plainNumber(rate);
    sales::splitextrataxes(extras, {row}, mod::taxentry(mod::tax::main), -textrules::roundCents(m.tax));
    return extras;
}

receiptbalance balanceof(const QStringList& filetexts, const QString& number)
{
    receiptbalance b;
    for (const QString& text : filetexts) {
        sales::forEachSaleRecord(text, [&](const sales::salerecord& r) {
            if (r.receiptnumber() != number)
                return;
            // A total that reads as no amount is no money either way.
            const std::optional<qint64> cents = reports::centsOf(r.totalwithtax());
            if (!cents)
                return;
            if (*cents < 0) {
                reports::addCents(b.refunded, *cents);
                return;
            }
            // The first sale line sets sold, and each later one can only lower it. Sales of 20.00
            // and 15.00 under one number, plus a refund of -5.00, give sold 1500, refunded -500,
            // left 1000 and sales 2. A zero total counts as a sale.
            b.sold = b.sales == 0 ? *cents : std::min(b.sold, *cents);
            ++b.sales;
        });
    }
    return b;
}

QStringList receiptfiles(const QString& day)
{
    return {textfile::dataPath(day + QStringLiteral(".txt")), textfile::dataPath(todaysalefile)};
}

// A total equal to what is left passes, so the rest of a receipt can be refunded to the cent.
bool exceeds(const money& m, const receiptbalance& b) { return textrules::centsOf(m.total) > b.left(); }

QString toomuchmessage(const QString& number, const receiptbalance& b, double rate)
{
    const qint64 left = std::max<qint64>(b.left(), 0);
    QString text = QStringLiteral("Receipt ") + number + QStringLiteral(" has ") +
                   textrules::format00(reports::centsToMoney(left)) +
                   QStringLiteral(" left to refund, tax included");
    // The most before tax whose total with tax still fits.
    qint64 most = rate > -1 ? qint64(double(left) / (1 + rate)) : 0;
    while (most > 0 && textrules::centsOf(moneyof(reports::centsToMoney(most), rate).total) > left)
        --most;
    while (textrules::centsOf(moneyof(reports::centsToMoney(most + 1), rate).total) <= left && most < left)
        ++most;
    if (most > 0)
        text += QStringLiteral(" (at most ") + textrules::format00(reports::centsToMoney(most)) +
                QStringLiteral(" before tax)");
    text += u'.';
    if (b.sales > 1)
        text += QStringLiteral(" Its number stands on ") + QString::number(b.sales) +
                QStringLiteral(" sales; the smallest counts.");
    return text + QStringLiteral(" This refund was not recorded.");
}

QStringList refundtail(QStringList tail, const QString& cashier, const QDate& today,
                       const QString& note)
{
    tailfield(tail, 7) = cashier;
    tailfield(tail, 25) = textrules::dateSlashed(today) + u':' + note;
    return tail;
}

void clearrefundtail(QStringList& tail)
{
    for (int f = 7; f <= 16; ++f)
        tailfield(tail, f).clear();
    for (int f = 22; f <= 26; ++f)
        tailfield(tail, f).clear();
}

QString refundline(const QString& saledate, const QString& receiptnumber, const QString& reason,
                   const QString& amounttext, const QString& kind, const money& m, const QStringList& tail,
                   const std::array<sales::extratax, 3>& extras)
{
    // Reason "Cold food", amount "10.00", kind "Cash" and T 10.8 give field 2 "Cold
    // food:-10.00#Cash:-10.8", field 3 "-10.8", field 4 "-0.80" and field 5 "0.00".
    const QString total = textrules::plainNumber(m.total);
    const QString elements =
        storedreason(reason) + QStringLiteral(":-") + amounttext + u'#' + kind + QStringLiteral(":-") + total;
    return sales::refundrecordline(saledate, receiptnumber, elements, u'-' + total, u'-' + taxtext(m),
                                   QStringLiteral("0.00"), tail, extras);
}

QString receipttext(const receipt& r)
{
    const QStringList lines = {
        r.business,
        r.address,
        r.city,
        QString(),
        r.now.time().toString(QStringLiteral("hh:mm:ss")) + u' ' + textrules::shortDate(r.now.date()),
        QString(),
        QStringLiteral("Refund for Date: ") + r.dayentry,
        QStringLiteral("Refund Reason: ") + r.reason,
        QStringLiteral("Refunded Amount: ") + r.amounttext,
        QStringLiteral("Refund Note: ") + r.note,
        QStringLiteral("Refunded Tax: ") + taxtext(r.m),
        QStringLiteral("Refunded Type: ") + r.kind,
        QStringLiteral("Total Refunded: ") + textrules::format00(r.m.total),
        QString(),
        QStringLiteral("Please keep any documentation"),
        QStringLiteral("along with this receipt."),
    };
    return lines.join(crlf);
}

} // namespace refund
