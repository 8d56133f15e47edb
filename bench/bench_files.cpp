// Reading a data file whole: the day files of a year pass through here.
#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_ReadLines(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/day.txt");
    const QByteArray line =
        "11/14/2015,11142015093005,Burger:5.00:1:10:0.07:0.00:3:5:#Fries:2.00:1::0.07:0.00:31:7:#"
        "Cash:7.49,7.49,0.49,0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n";
    QByteArray all;
    for (int i = 0; i < state.range(0); ++i)
        all += line;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(all);
    f.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(textfile::readLines(path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadLines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
