/*
 * Turns the tender's plain texts into its decisions, captions and ticket lines without touching
 * any control. Money texts are read with leadingNumber, and comparisons round both sides to cents
 * first. The line builders return rows for the caller to append, each opening with the shared rule
 * row. splittip returns only the new tip-line amounts and the total change, leaving the rows it
 * reads as they were.
 */
#include "order/tenderrules.h"

#include "order/salerecord.h"
#include "platform/textrules.h"

#include <cmath>

using textrules::format00;
using textrules::leadingNumber;
using textrules::roundCents;

namespace tender {

namespace {

const QString rule = sales::rulerow.toString();

bool isempty0(const QString& flag) { return flag.isEmpty() || flag == QLatin1String("0"); }

// Rounding both sides to cents makes "15.5" and "15.50" compare equal.
double cents(const QString& text) { return roundCents(leadingNumber(text)); }

} // namespace

QString kindname(kind k)
{
    return k == kind::cash ? QStringLiteral("Cash") : QStringLiteral("Credit");
}

QString tippaymode(kind k)
{
    return k == kind::cash ? QStringLiteral("cashitis") : QStringLiteral("carditis");
}

std::optional<kind> kindfromtippaymode(const QString& mode)
{
    if (mode == QLatin1String("cashitis")) return kind::cash;
    if (mode == QLatin1String("carditis")) return kind::credit;
    return std::nullopt;
}

std::optional<kind> kindfromname(const QString& name)
{
    if (name == QLatin1String("Cash")) return kind::cash;
    if (name == QLatin1String("Credit")) return kind::credit;
    return std::nullopt;
}

// ---------------------------------------------------------------- questions

bool asksfortip(bool selectemployee, bool tipsettled, const QList<tiprow>& rows)
{
    // With employee selection off or a tip settled, no row is looked at.
    if (!selectemployee || tipsettled) return false;
    for (const tiprow& r : rows)
        if (r.text.contains(QLatin1String("[tip]")) && r.amount == QLatin1String("0.00"))
            return true;
    return false;
}

bool asksordertype(const QString& noordertypeflag, const QString& ordertype)
{
    return isempty0(noordertypeflag)
        && (ordertype.isEmpty() || ordertype == QLatin1String("Call-in"));
}

bool isfullpayment(const QString& tendered, const QString& amountdue)
{
    return tendered.isEmpty() || cents(tendered) >= cents(amountdue);
}

QString tendercaption(kind k, const QString& tendered, const QString& amountdue)
{
    const QString name = kindname(k);
    if (tendered.isEmpty()) return name + u'+';
    const double t = cents(tendered);
    const double s = cents(amountdue);
    if (t < s) return name + u'-';
    // Example: 20.00 tendered on 15.50 due gives "Cash" for cash but "Credit+" for credit; 10.00
    // gives "Cash-" or "Credit-".
    if (t == s || k == kind::credit) return name + u'+';
    return name;
}

QString droppartpaymentsquestion(const QString& partpayments)
{
    QStringList taken;
    // A part needs a colon after at least one character; "Cash:3.00~Credit:2.00~" yields "3.00
    // Cash" and "2.00 Credit".
    for (const QString& part : partpayments.split(u'~', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        if (colon > 0)
            taken << part.mid(colon + 1) + u' ' + part.left(colon);
    }
    if (taken.isEmpty()) return {};
    // Taking the last entry first lets it join with " and ", and what remains picks the verb:
    // "3.00 Cash and 2.00 Credit were", or alone "3.00 Cash was".
    QString list = taken.takeLast();
    if (!taken.isEmpty())
        list = taken.join(QStringLiteral(", ")) + QStringLiteral(" and ") + list;
    return list + (taken.isEmpty() ? QStringLiteral(" was") : QStringLiteral(" were"))
           + QStringLiteral(" paid on this ticket. If it is cleared, no record or report "
                            "will show this money.\r\n\r\nClear the ticket anyway?");
}

// ---------------------------------------------------------------- closing lines

std::optional<gratuity> gratuityfor(const QString& percent, const QString& threshold,
                                    const QString& totalwithtax)
{
    const double total = leadingNumber(totalwithtax);
    // Example: a total of 108.00 at "20" percent gives 21.60; with threshold "100" it applies,
    // with "108" it does not, since the threshold must be strictly below.
    const double amount = roundCents(total * leadingNumber(percent) / 100.0);
    if (amount == 0 || !(roundCents(leadingNumber(threshold)) < roundCents(total)))
        return std::nullopt;
    return gratuity{amount, percent + QStringLiteral("% Gratuity")};
}

QList<infoline> gratuitylines(const QString& cashier, const gratuity& g)
{
    return {{0, rule}, {0, cashier}, {g.amount, g.text}, {0, rule}};
}

QList<infoline> infolines(const QString& cashier, const QString& ordertype,
                          const QString& noordertypeflag)
{
    QList<infoline> lines{{0, rule}, {0, cashier}};
    // Same off test as asksordertype, so the type line appears just while the chooser is in use.
    if (isempty0(noordertypeflag)) lines.append({0, ordertype});
    return lines;
}

QString escapecustomerinfo(const QString& info)
{
    // No replacement text holds a character replaced after it, so no character is changed twice.
    QString s = textrules::escapeNewline(info);
    s.replace(u',', u'.');
    s.replace(QLatin1String("#"), QLatin1String("!*!"));
    s.replace(u':', u'|');
    return s;
}

QList<infoline> customerblock(const QString& phone, const QString& name, const QString& info,
                              const QString& points)
{
    return {{0, rule},
            {0, QStringLiteral("Customer info")},
            {0, phone},
            {0, name},
            {0, info},
            {0, QStringLiteral("Points: ") + points},
            {0, rule}};
}

// ---------------------------------------------------------------- tip split

bool isemployeeline(const QString& text) { return text.startsWith(QLatin1String("  !")); }

tipsplit splittip(const QList<tiprow>& rows, const QString& guardtotal, const QString& tip)
{
    // Whole cents throughout: what the guest gave is shared out, not a
    // cent more or less.
    const auto incents = [](const QString& amount) { return textrules::centsOf(leadingNumber(amount)); };
    // Working in whole cents lets the shares add up to the tip exactly.
    const qint64 amount = incents(tip);

    // Each employee's block, and the tip line it goes to. What follows the
    // last employee is served by that employee, as what comes before the
    // first is by the first.
    struct block {
        int row = 0;
        qint64 sum = 0;
    };
    QList<block> blocks;
    qint64 running = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const tiprow& r = rows[i];
        // Rule rows are skipped before the employee test: they add to no block and open none.
        if (r.text.startsWith(u'-')) continue;
        running += incents(r.amount);
        if (!isemployeeline(r.text)) continue;
        // The stopped loop leaves that employee's rows in running, which then go to the last
        // block.
        if (i + 1 >= rows.size()) break;   // no tip line to take the share
        blocks.append({int(i + 1), running});
        running = 0;
        // Skipping the tip line keeps an earlier share on it out of the next block's worth.
        ++i;   // the tip line belongs to no block
    }
    if (!blocks.isEmpty())
        blocks.last().sum += running;

    // Shares in proportion to the blocks; a block worth nothing or less
    // earns nothing, unless none is worth anything: then all alike.
    QList<double> weights;
    bool anyworth = false;
    // Example: blocks of 15.00 and 10.00 weigh 1500 and 1000, so a 5.00 tip gives 300 and 200
    // cents.
    for (const block& b : blocks) {
        weights.append(b.sum > 0 ? double(b.sum) : 0);
        anyworth = anyworth || b.sum > 0;
    }
    if (!anyworth)
        weights.fill(1);
    // A guard total of "0.00" still lists every block with a zero share, so each tip line keeps
    // its amount and totalchange is 0.
    const QList<qint64> shares = guardtotal == QLatin1String("0.00") ? QList<qint64>(blocks.size(), 0)
                                                                     : textrules::splitCents(amount, weights);

    // A tip line that holds a share already (given when the table was rung
    // back) keeps it: this tip comes on top, it does not take that back.
    tipsplit split;
    qint64 added = 0;
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        const int row = blocks[k].row;
        // Example: a tip line already at 1.00 given a 3.00 share becomes "4.00".
        split.shares.append({row, format00(double(incents(rows[row].amount) + shares[k]) / 100)});
        added += shares[k];
    }
    split.totalchange = double(added) / 100;
    return split;
}

QString tipdisplay(const QString& digits)
{
    const qsizetype n = digits.size();
    // Only the exact text "0" is empty; "00" shows "0.00" and "05" shows "0.05".
    if (n == 0 || digits == QLatin1String("0")) return {};
    if (n == 1) return QStringLiteral("0.0") + digits;
    if (n == 2) return QStringLiteral("0.") + digits;
    return digits.left(n - 2) + u'.' + digits.right(2);
}

} // namespace tender
