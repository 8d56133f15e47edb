// Reading and looking at data files: the day files of a year pass through
// here, and every record looks at the shared files for its number.
#include "order/receiptnumber.h"
#include "order/salerecord.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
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

// A sale's receipt number: chosen against what the shared files hold at that
// moment, with a full sale file (range: its lines) and every table's file.
// Each file is read only as far as it changed, so a number costs the look at
// the files, not their reading.
static void BM_ChooseReceiptNumber(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir().mkpath(QStringLiteral("data"));
    const QString sale = textfile::dataPath(QStringLiteral("mytodaydata.txt"));
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i)
        lines << QStringLiteral("11/14/2015,1114201509%1,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1")
                     .arg(i, 4, 10, QLatin1Char('0'));
    textfile::replaceLines(sale, lines);
    for (int slot = 0; slot < sales::tableslotcount; ++slot)
        textfile::replaceAll(textfile::dataPath(sales::tablefilename(slot)), QStringLiteral("\r\n"));
    sales::forgetreceiptnumbers();
    // A sale every second, as a busy counter rings them.
    QDateTime now(QDate(2015, 11, 14), QTime(10, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sales::choosereceiptnumber(true, QString(), now));
        now = now.addSecs(1);
    }
    QDir::setCurrent(old);
}
BENCHMARK(BM_ChooseReceiptNumber)->Arg(1000)->Unit(benchmark::kMicrosecond);
