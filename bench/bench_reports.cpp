// The report figures over a year of day files, and the daily texts built
// from them. A year here is 365 days of 800 records: sales of one to six
// items with the closing rule and cashier rows, some part-paid, some online,
// a few refunds, all 32 fields.
#include "reports/aggregate.h"
#include "reports/dailyreport.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int daysInYear = 365;
constexpr int recordsPerDay = 800;

QString money(int cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

// One day's sale file text, the way the tender writes it.
QString makeDay(std::mt19937& rng, int day)
{
    static const QStringList cashiers = {"!default", "!Ann", "!Bo", "!Cy"};
    std::uniform_int_distribution<int> itemsOf(1, 6), item(0, 59), qty(1, 3), kind(0, 99);
    QString text;
    text.reserve(recordsPerDay * 260);
    const QString date = QStringLiteral("%1/%2/2015").arg(1 + day / 31 % 12).arg(1 + day % 28);
    for (int r = 0; r < recordsPerDay; ++r) {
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

const QStringList& year()
{
    static const QStringList days = [] {
        std::mt19937 rng(2015);
        QStringList d;
        for (int day = 0; day < daysInYear; ++day) d += makeDay(rng, day);
        return d;
    }();
    return days;
}

void BM_AggregateYear(benchmark::State& state)
{
    const QStringList& days = year();
    for (auto _ : state) {
        reports::Aggregate a;
        for (const QString& d : days) a.addText(d);
        benchmark::DoNotOptimize(a.totalcents);
    }
    state.SetItemsProcessed(state.iterations() * qint64(daysInYear) * recordsPerDay);
}
BENCHMARK(BM_AggregateYear)->Unit(benchmark::kMillisecond);

// The shared reader alone, for comparison: what the aggregation adds on top.
void BM_ReadYear(benchmark::State& state)
{
    const QStringList& days = year();
    for (auto _ : state) {
        qsizetype elements = 0;
        for (const QString& d : days)
            sales::forEachSaleRecord(d, [&](const sales::salerecord& r) { elements += r.elements.size(); });
        benchmark::DoNotOptimize(elements);
    }
    state.SetItemsProcessed(state.iterations() * qint64(daysInYear) * recordsPerDay);
}
BENCHMARK(BM_ReadYear)->Unit(benchmark::kMillisecond);

void BM_AggregateDay(benchmark::State& state)
{
    const QString& day = year().first();
    for (auto _ : state) {
        const reports::Aggregate a = reports::Aggregate::of(day);
        benchmark::DoNotOptimize(a.totalcents);
    }
    state.SetItemsProcessed(state.iterations() * recordsPerDay);
}
BENCHMARK(BM_AggregateDay)->Unit(benchmark::kMicrosecond);

// Everything a run of the daily report window builds from one day's text.
void BM_DailyTexts(benchmark::State& state)
{
    const QString& day = year().first();
    dailyreport::ReportInputs in;
    in.screenattached = true;
    in.bussname = "Cafe";
    in.messages[0] = "Thanks";
    for (auto _ : state) {
        const reports::Aggregate a = reports::Aggregate::of(day);
        const auto s = dailyreport::summary(a, in);
        const auto d = dailyreport::detailed(a, in);
        const QStringList boxes = dailyreport::receiptBoxes(day, in);
        benchmark::DoNotOptimize(s.txtreport1.size() + d.Text1.size() + boxes.size());
    }
}
BENCHMARK(BM_DailyTexts)->Unit(benchmark::kMicrosecond);

} // namespace
