/*
 * Prepares each window test on top of the rules fixture: it resets the windows and layouts,
 * installs a quit hook that only records the end, scripts the message boxes, adds capture printers
 * and sets a 1024 by 768 pixel screen in twips.
 */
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
    // After a fatal failure in the base setup, none of this setup runs.
    if (HasFatalFailure())
        return;
    forms::resetAll();
    ended_ = false;
    forms::setQuitHook([this] { ended_ = true; });
    resize::resetlayouts();
    msgbox::useScript();
    Printer::setKitchenPrinter([] { return mod::optiontext(mod::text::kitchenprinter); });
    printerCapture = Printer::useCapture();
    printerCapture->setPrinters({QStringLiteral("Receipt Printer")});
    printerCapture->setWidth(4535);
    rawCapture = RawPrinter::useCapture();
    // Sizes are in twips, 15 per pixel.
    screen::setSize(1024 * 15, 768 * 15);
}

void RegisterTest::TearDown()
{
    forms::resetAll();
    // The hook is replaced so that it no longer refers to this fixture.
    forms::setQuitHook([] {});
    // Windows marked for deferred deletion are destroyed before the base teardown runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RulesTest::TearDown();
}

void RegisterTest::startPrinters(const QStringList& installed, const QString& systemDefault)
{
    auto capture = std::make_unique<CapturePrinter>();
    capture->setPrinters(installed);
    capture->setDefault(systemDefault);
    // The pointer is kept before ownership moves to the printer backend.
    printerCapture = capture.get();
    Printer::useBackend(std::move(capture));
}

bool RegisterTest::programEnded()
{
    // Pending events run first, so a quit caused by an unload is recorded.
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
