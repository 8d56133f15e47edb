#include "support/fixture.h"
#include "core/moduletables.h"
#include "app/resize.h"
#include "order/salerecord.h"
#include "platform/screen.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void RegisterTest::SetUp()
{
    RulesTest::SetUp();
    if (HasFatalFailure())
        return;
    forms::resetAll();
    ended_ = false;
    forms::setQuitHook([this] { ended_ = true; });
    resize::resetlayouts();
    msgbox::useScript();
    printerCapture = Printer::useCapture();
    printerCapture->setPrinters({QStringLiteral("Receipt Printer")});
    printerCapture->setWidth(4535);
    rawCapture = RawPrinter::useCapture();
    screen::setSize(1024 * 15, 768 * 15);
}

void RegisterTest::TearDown()
{
    forms::resetAll();
    forms::setQuitHook([] {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RulesTest::TearDown();
}

bool RegisterTest::programEnded()
{
    DoEvents();
    return ended_;
}
QStringList RegisterTest::messages() const
{
    QStringList r;
    for (const auto& s : msgbox::shown())
        r << s.text;
    return r;
}
