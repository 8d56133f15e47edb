#pragma once
// Windows built without a display, message boxes answered by script and
// modal windows that never wait: how the tests and the benchmarks run.
#include "core/startup.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QByteArray>
#include <QtGlobal>

namespace headless {
// Before the QApplication is made.
inline void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Once it exists.
inline void prepare()
{
    startup::prepareProcess();
    fonts::install();
    Form::setModalNeverBlocks(true);
    msgbox::useScript();
}
} // namespace headless
