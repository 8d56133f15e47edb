#include "support/fixture.h"
#include "app/moduletables.h"
#include "app/resize.h"
#include "order/salerecord.h"
#include "platform/screen.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void RegisterTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    oldCwd_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    forms::resetAll();
    ended_ = false;
    forms::setQuitHook([this] { ended_ = true; });
    resetModuleTables();
    resize::resetlayouts();
    sales::clearkeptsalerecords();
    Clock::useVirtual(startTime());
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
    Clock::useVirtual(startTime());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(oldCwd_);
}

QString RegisterTest::dataFile(const QString& name) const
{
    return dir_.path() + QStringLiteral("/data/") + name;
}

QByteArray RegisterTest::readData(const QString& name) const
{
    QFile f(dataFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void RegisterTest::writeData(const QString& name, const QByteArray& bytes) const
{
    QFile f(dataFile(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool RegisterTest::dataExists(const QString& name) const { return QFile::exists(dataFile(name)); }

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
