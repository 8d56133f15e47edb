// The one main() of the benchmark program; each bench_*.cpp registers its own.
// Windows are built without a display, as in the tests.
#include "support/headless.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    headless::choosePlatform();
    QApplication app(argc, argv);
    headless::prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
