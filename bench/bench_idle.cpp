// What an order screen costs while nobody touches it: each layout shown
// with an empty ticket and with a ticket of 20 lines, its timers running on
// the real clock in a real event loop. The figure is the process's CPU time
// (all threads, user and system) over the wall time, in percent of one core.
//
// Runs under whatever platform Qt is given: QT_QPA_PLATFORM=offscreen, or
// an X display (DISPLAY=:NN). POS_IDLE_SECONDS sets the time watched per
// case (10 by default).
#include "app/resize.h"
#include "core/moduletables.h"
#include "order/layouts/formsmall.h"
#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"
#include "order/layouts/smallsimple.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/rawprinter.h"
#include "settings/settingsfile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_pos";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        auto* created = new QApplication(argc, argv);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        return created;
    }();
    return *a;
}

double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int watchedMs();

// Runs the event loop for the watched time per iteration; the process's
// CPU share of one core over the last one, in percent.
double watchEventLoop(benchmark::State& state)
{
    double share = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(watchedMs(), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        const auto wall0 = std::chrono::steady_clock::now();
        const double cpu0 = processCpuSeconds();
        loop.exec();
        const double cpu = processCpuSeconds() - cpu0;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.SetIterationTime(wall);
        share = 100.0 * cpu / wall;
    }
    return share;
}

int watchedMs()
{
    const char* s = std::getenv("POS_IDLE_SECONDS");
    const double seconds = s ? std::atof(s) : 10.0;
    return int((seconds > 0 ? seconds : 10.0) * 1000);
}

// A fresh program folder with the sample settings, the lock option off so
// the screen stays in front; printers that record instead of printing.
struct ProgramFolder {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    ProgramFolder()
    {
        QDir::setCurrent(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        forms::resetAll();
        resetModuleTables();
        resize::resetlayouts();
        Clock::useSystem();
        msgbox::useScript();
        Printer::useCapture();
        RawPrinter::useCapture();
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
        mod::optionflags[mod::flag::idlelock] = QStringLiteral("0");
        settingsfile::saveSettingsFile();
        resetModuleTables();
    }
    ~ProgramFolder()
    {
        forms::resetAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(old);
    }
};

template <class Layout>
void BM_ScreenAtRest(benchmark::State& state)
{
    app();
    ProgramFolder folder;
    Layout& s = form<Layout>();
    s.show();
    for (int i = 0; i < state.range(0); ++i) {
        s.scanforbar = false;
        s.txtprice->setText(QString::number(100 + i));
        s.btnadd_Click();
    }
    // Let the load and the first ticks settle before watching.
    {
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();
    }

    state.counters["core_pct"] = watchEventLoop(state);
    state.counters["lines"] = double(s.ticketLineCount());
}

// The yardstick: the same event loop with one empty 10 ms timer, what any
// window ticking at the platform's finest interval costs on this machine.
void BM_EmptyTimerAtRest(benchmark::State& state)
{
    app();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(10);
    state.counters["core_pct"] = watchEventLoop(state);
}
BENCHMARK(BM_EmptyTimerAtRest)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One display tick of a layout that ticks every millisecond, with a ticket
// of 40 lines: a tick that finds the ticket as it mirrored it last, and a
// tick after a line changed, which rewrites the displays.
template <class L>
void BM_Timer1Tick(benchmark::State& state)
{
    app();
    ProgramFolder folder;
    L& s = form<L>();
    s.show();
    for (int i = 0; i < 40; ++i) {
        s.scanforbar = false;
        s.txtprice->setText(QString::number(100 + i));
        s.btnadd_Click();
    }
    s.Timer1->fire();
    const bool changed = state.range(0) != 0;
    sales::TicketLine line = s.ticketLine(0);
    int n = 0;
    for (auto _ : state) {
        if (changed) {
            line.amount = (++n % 2) ? QStringLiteral("2.00") : QStringLiteral("1.00");
            s.setTicketLine(0, line);
        }
        s.Timer1->fire();
    }
    state.counters["lines"] = double(s.ticketLineCount());
}
BENCHMARK_TEMPLATE(BM_Timer1Tick, formsmall)
    ->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Timer1Tick, mainbigform)
    ->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#define IDLE_BENCH(L)                                                                              \
    BENCHMARK_TEMPLATE(BM_ScreenAtRest, L)                                                         \
        ->ArgName("lines")                                                                         \
        ->Arg(0)                                                                                   \
        ->Arg(20)                                                                                  \
        ->Iterations(1)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kSecond)

IDLE_BENCH(mainform);
IDLE_BENCH(formsmall);
IDLE_BENCH(mainbigform);
IDLE_BENCH(smallsimple);

} // namespace

namespace {

// What one key in the price box costs each layout, handled as the window
// system delivers it (with its time) together with the repaint it asks
// for: a digit typed (and taken back, so the box stays short), and a
// scanned code of 13 digits and Enter that rings its item. A layout whose
// key costs more than another's is the first to fall behind a scanner on
// a busy register.
void deliverKey(QWidget* box, QChar c, quint64 at)
{
    QKeyEvent e(QEvent::KeyPress,
                c == u'\r' ? int(Qt::Key_Return) : (c == u'\b' ? int(Qt::Key_Backspace) : c.unicode()),
                Qt::NoModifier, QString(c));
    e.setTimestamp(at);
    QCoreApplication::sendEvent(box, &e);
    QCoreApplication::sendPostedEvents();
}

template <class Layout> void BM_PriceBoxKey(benchmark::State& state)
{
    app();
    ProgramFolder folder;
    Layout& s = form<Layout>();
    s.show();
    mod::menuitemname[300] = QStringLiteral("Folder");
    mod::menuitemprice[300] = QStringLiteral("310");
    mod::menuitembarcode[300] = QStringLiteral("4006381333931");
    QCoreApplication::sendPostedEvents();
    const bool scanned = state.range(0) != 0;
    const QString keys = scanned ? QStringLiteral("4006381333931\r") : QStringLiteral("5\b");
    quint64 at = 1000;
    int rung = 0;
    for (auto _ : state) {
        for (QChar c : keys)
            deliverKey(s.txtprice, c, at += 3);
        if (scanned) {
            state.PauseTiming();
            rung += s.ticketLineCount();
            s.Command3->press();
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
        }
        at += 1000;
    }
    state.counters["us_per_key"] =
        benchmark::Counter(double(state.iterations()) * double(keys.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines_rung"] = double(rung);
}

#define KEY_BENCH(L)                                                                                         \
    BENCHMARK_TEMPLATE(BM_PriceBoxKey, L)->ArgName("scanned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)

KEY_BENCH(mainform);
KEY_BENCH(formsmall);
KEY_BENCH(mainbigform);
KEY_BENCH(smallsimple);

}   // namespace
