/*
 * Sets up each rules test in a fresh temporary folder and gives it byte-level access to that
 * folder's data files. SetUp makes the folder the working directory, creates data/ and clears
 * module tables, kept sale records and receipt numbers, then starts the virtual clock. TearDown
 * resets the clock and returns to the old working directory.
 */
#include "support/rulesfixture.h"

#include "core/moduletables.h"
#include "order/keptrecords.h"
#include "order/receiptnumber.h"
#include "order/salerecord.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>

void RulesTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    oldCwd_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    resetModuleTables();
    sales::clearkeptsalerecords();
    sales::forgetreceiptnumbers();
    Clock::useVirtual(startTime());
}

void RulesTest::TearDown()
{
    textfile::refuseWritesTo(QString());
    Clock::useVirtual(startTime());
    // Leaving the temporary folder here means it is no longer the working directory when dir_
    // removes it.
    QDir::setCurrent(oldCwd_);
}

QString RulesTest::dataFile(const QString& name) const
{
    return dir_.path() + QStringLiteral("/data/") + name;
}

QByteArray RulesTest::readData(const QString& name) const
{
    QFile f(dataFile(name));
    // A missing or unreadable file reads as empty bytes, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void RulesTest::writeData(const QString& name, const QByteArray& bytes) const
{
    QFile f(dataFile(name));
    // Truncates any earlier content. If the file cannot be opened, nothing is written and the test
    // is not told.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool RulesTest::dataExists(const QString& name) const { return QFile::exists(dataFile(name)); }
