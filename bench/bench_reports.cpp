// The report figures over a year of day files, and the daily texts built
// from them. A year here is 365 days of 800 records (saleday.h). The
// history's yearly run reads a year's folder of day files (300 sales a day).
#include "saleday.h"
#include "reports/aggregate.h"
#include "reports/dailyreport.h"
#include "reports/historyreport.h"
#include "platform/textfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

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

// ---------------------------------------------------------------- the history's year

// A year's folder as the day closes leave it: 365 day files of 300 sales
// (stock, tips, part payments, online sales, refunds) and the list of
// closed days, in a temporary program folder that becomes the current one.
struct YearFolder {
    static constexpr int salesPerDay = 300;
    QTemporaryDir dir;
    QStringList files;
    qint64 bytes = 0;

    YearFolder()
    {
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("data"));
        std::mt19937 rng(2015);
        QString dates;
        for (QDate d(2015, 1, 1); d.year() == 2015; d = d.addDays(1)) {
            const QString day = d.toString(QStringLiteral("MM-dd-yyyy"));
            const QString path = dir.path() + QStringLiteral("/data/") + day + QStringLiteral(".txt");
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            const QByteArray text =
                saleday::make(rng, d.toString(QStringLiteral("M/d/yyyy")), salesPerDay, true).toLatin1();
            f.write(text);
            bytes += text.size();
            files += path;
            dates += day + QStringLiteral("\r\n");
        }
        QFile list(dir.path() + QStringLiteral("/data/data_dates.txt"));
        if (!list.open(QIODevice::WriteOnly)) std::abort();
        list.write(dates.toLatin1());
    }
};

YearFolder& yearFolder()
{
    static YearFolder folder;
    return folder;
}

// (a) Every day file read whole with the register's reader and walked record by record.
qsizetype readYearFiles()
{
    qsizetype elements = 0;
    for (const QString& path : yearFolder().files)
        sales::forEachSaleRecord(textfile::readAll(path),
                                 [&](const sales::salerecord& r) { elements += r.elements.size(); });
    return elements;
}

// (b) The yearly report's data half: the figures of the year and its five texts.
qsizetype yearRun()
{
    yearFolder();
    dailyreport::ReportInputs in;
    in.screenattached = true;
    in.bussname = "Cafe";
    in.messages[0] = "Thanks";
    const reports::Aggregate a =
        history::periodfigures(QStringLiteral("2015"), history::Period::year, QDate(2016, 1, 1));
    const history::Texts t = history::periodtexts(a, in, history::Period::year, QStringLiteral("2015"));
    return t.Text3.size() + t.Text5.size() + a.records;
}

void BM_ReadYearFiles(benchmark::State& state)
{
    yearFolder();
    for (auto _ : state) benchmark::DoNotOptimize(readYearFiles());
    state.SetItemsProcessed(state.iterations() * qint64(365) * YearFolder::salesPerDay);
}
BENCHMARK(BM_ReadYearFiles)->Unit(benchmark::kMillisecond);

// Wall time: the files are added on worker threads, so this thread's own
// time says little.
void BM_YearRun(benchmark::State& state)
{
    yearFolder();
    for (auto _ : state) benchmark::DoNotOptimize(yearRun());
    state.SetItemsProcessed(state.iterations() * qint64(365) * YearFolder::salesPerDay);
}
BENCHMARK(BM_YearRun)->UseRealTime()->Unit(benchmark::kMillisecond);

// Wall time of a program over the year's files, in ms (best of `runs`).
double toolMs(const QString& program, const QStringList& args, int runs)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(program, args + yearFolder().files);
        p.waitForFinished(-1);
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

template <class F>
double bestMs(F&& f, int runs)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(f());
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// One line of figures: (a), (b), (b)/(a), and the same files through cat
// and an awk sum of one field, all wall time, best of five.
void BM_YearAgainstTools(benchmark::State& state)
{
    yearFolder();
    for (auto _ : state) {
        const double a = bestMs(readYearFiles, 5);
        const double b = bestMs(yearRun, 5);
        const double cat = toolMs(QStringLiteral("cat"), {}, 5);
        const double awk = toolMs(QStringLiteral("awk"), {QStringLiteral("-F,"), QStringLiteral("{s+=$4} END{print s}")}, 5);
        state.counters["read_ms"] = a;
        state.counters["run_ms"] = b;
        state.counters["run_per_read"] = b / a;
        state.counters["cat_ms"] = cat;
        state.counters["awk_ms"] = awk;
        state.counters["run_per_cat"] = b / cat;
        state.counters["run_per_awk"] = b / awk;
        state.counters["MB"] = yearFolder().bytes / 1e6;
    }
}
BENCHMARK(BM_YearAgainstTools)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
