// The register's start against today's sale file: the start window's
// "Normal Screen Mode" (the order screen's load and the hidden daily report
// window), the order screen's load alone, and reading the file alone for
// scale, with 0, 10,000 and 50,000 of today's records.
#include "saleday.h"
#include "app/frmsplash.h"
#include "core/moduletables.h"
#include "order/keptrecords.h"
#include "app/resize.h"
#include "order/layouts/mainform.h"
#include "order/salerecord.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/rawprinter.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/onedayreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder whose data/mytodaydata.txt holds `records` sales of
// today, the working directory while it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(int records)
    {
        old_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        Clock::useVirtual(QDateTime(QDate(2026, 12, 5), QTime(10, 0)));
        Printer::useCapture()->setPrinters({QStringLiteral("Receipt Printer")});
        RawPrinter::useCapture();
        screen::setSize(1024 * 15, 768 * 15);
        std::mt19937 rng(2026);
        const QString day = saleday::make(rng, textrules::shortDate(Clock::today()), records);
        QFile f(dir_.path() + QStringLiteral("/data/mytodaydata.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(day.toLatin1());
        bytes_ = f.size();
    }
    ~ProgramFolder()
    {
        fresh();
        QDir::setCurrent(old_);
    }
    qint64 bytes() const { return bytes_; }

    // Every window unloaded and the tables empty, as before a start.
    static void fresh()
    {
        forms::resetAll();
        resetModuleTables();
        resize::resetlayouts();
        sales::clearkeptsalerecords();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QTemporaryDir dir_;
    QString old_;
    qint64 bytes_ = 0;
};

// From the start window to the normal order screen on show.
void BM_StartNormalScreen(benchmark::State& state)
{
    ProgramFolder folder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ProgramFolder::fresh();
        state.ResumeTiming();
        form<frmsplash>().show();
        form<frmsplash>().Command1->press();
        benchmark::DoNotOptimize(form<onedayreport>().isLoaded());
    }
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}
BENCHMARK(BM_StartNormalScreen)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The order screen's load alone, the start window having filled the tables.
void BM_OrderScreenLoad(benchmark::State& state)
{
    ProgramFolder folder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ProgramFolder::fresh();
        form<frmsplash>().show();
        state.ResumeTiming();
        form<mainform>().load();
        benchmark::DoNotOptimize(form<mainform>().isLoaded());
    }
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}
BENCHMARK(BM_OrderScreenLoad)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reading the file whole, as every run of the daily report must.
void BM_ReadTodayFile(benchmark::State& state)
{
    ProgramFolder folder(int(state.range(0)));
    const QString path = textfile::dataPath(QStringLiteral("mytodaydata.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(textfile::readAll(path));
    state.SetBytesProcessed(state.iterations() * folder.bytes());
}
BENCHMARK(BM_ReadTodayFile)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
