// The one main() of the benchmark program; each bench_*.cpp registers its own.
// Windows are built without a display, as in the tests.
#include "core/startup.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup::prepareProcess();
    fonts::install();
    Form::setModalNeverBlocks(true);
    msgbox::useScript();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
