#include "core/startup.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup::prepareProcess();
    fonts::install();
    Form::setModalNeverBlocks(true);
    forms::setQuitHook([] {});   // the test process never ends by a window
    msgbox::useScript();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
