// The report figures over a year of day files, and the daily texts built
// from them. A year here is 365 days of 800 records (saleday.h).
#include "saleday.h"
#include "reports/aggregate.h"
#include "reports/dailyreport.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int daysInYear = 365;
constexpr int recordsPerDay = 800;

const QStringList& year()
{
    static const QStringList days = [] {
        std::mt19937 rng(2015);
        QStringList d;
        for (int day = 0; day < daysInYear; ++day) {
            const QString date = QStringLiteral("%1/%2/2015").arg(1 + day / 31 % 12).arg(1 + day % 28);
            d += saleday::make(rng, date, recordsPerDay);
        }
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
