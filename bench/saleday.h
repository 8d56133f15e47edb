#pragma once
// A day's sale file text as the tender writes it: sales of one to six items
// with the closing rule and cashier rows, some part-paid, some online, a few
// refunds, all 32 fields. The same seed gives the same day.
#include <QString>
#include <QStringList>

#include <random>

namespace saleday {

inline QString money(int cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

// `records` lines dated `date` ("M/D/YYYY"), each ending CR LF. With
// `tips`, some sales carry an employee ("!Ann") with a tip row ("Ann[tip]")
// and some a gratuity ("18% Gratuity").
inline QString make(std::mt19937& rng, const QString& date, int records, bool tips = false)
{
    static const QStringList cashiers = {"!default", "!Ann", "!Bo", "!Cy"};
    std::uniform_int_distribution<int> itemsOf(1, 6), item(0, 59), qty(1, 3), kind(0, 99);
    QString text;
    text.reserve(qsizetype(records) * 260);
    for (int r = 0; r < records; ++r) {
        const QString receipt = QStringLiteral("0101201510%1").arg(r % 10000, 4, 10, QChar(u'0'));
        const int k = kind(rng);
        if (k < 2) {   // a refund
            text += date + u',' + receipt + QStringLiteral(",Refund Soup:-4.50#Cash:-4.86,-4.86,"
                                                           "-0.36,0.00,2,!default,,,,,,,,,,0,0,1,0,"
                                                           ",,,,,note,\r\n");
            continue;
        }
        QString elems;
        int net = 0;
        int running = 0;
        const int n = itemsOf(rng);
        for (int i = 0; i < n; ++i) {
            const int it = item(rng);
            const int q = qty(rng);
            const int amount = (250 + it * 35) * q;
            net += amount;
            running += amount;
            elems += QStringLiteral("Item %1:%2:%3:%4:%5:0.00:%6:%7:#")
                         .arg(it)
                         .arg(money(amount))
                         .arg(q)
                         .arg(200 - r / 4)
                         .arg(it % 3 == 0 ? QStringLiteral("0") : QStringLiteral("0.07"))
                         .arg(it)
                         .arg(money(running));
        }
        if (tips && k >= 16 && k < 30) {
            net += 200;
            running += 200;
            elems += QStringLiteral("!Ann:0.00:::0:0.00::%1:#Ann[tip]:2.00:::0:0.00::%1:#").arg(money(running));
            running = 0;
        } else if (tips && k >= 30 && k < 36) {
            const int gratuity = net * 18 / 100;
            net += gratuity;
            elems += QStringLiteral("18% Gratuity:%1:::0.00:0.00::%2:#").arg(money(gratuity)).arg(money(net));
        }
        if (k < 6) elems.prepend(QStringLiteral("Online-pay:0:::0.00:0.00::0:#"));
        const int tax = net * 7 / 100;
        const int total = net + tax;
        elems += QStringLiteral("---------------------------:0:::0.00:0.00::%1:#").arg(money(total));
        elems += cashiers[r % cashiers.size()] + QStringLiteral(":0:::0.00:0.00::%1:#").arg(money(total));
        QString field2;
        if (k >= 6 && k < 16) {   // part-paid: half in cash first
            field2 = QStringLiteral("Cash:%1~").arg(money(total / 2)) + elems
                     + QStringLiteral("Credit:%1").arg(money(total - total / 2));
        } else {   // online tickets are paid by card
            field2 = elems + (k < 60 ? QStringLiteral("Credit:") : QStringLiteral("Cash:"))
                     + money(total);
        }
        text += date + u',' + receipt + u',' + field2 + u',' + money(total) + u','
                + QString::number(tax / 100.0) + QStringLiteral(",0.00,")
                + QString::number(r + 1)
                + QStringLiteral(",,,,,,,,,,,0,0,%1,0,,,,,,,,,,,\r\n").arg(r);
    }
    return text;
}

} // namespace saleday
