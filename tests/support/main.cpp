#include "support/headless.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    headless::choosePlatform();
    QApplication app(argc, argv);
    headless::prepare();
    forms::setQuitHook([] {});   // the test process never ends by a window
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
