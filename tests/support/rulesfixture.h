#pragma once
// The fixture of the rules tests, which see Qt Core only: a fresh program
// folder as the working directory with its data folder, fresh module
// tables, no kept sale records, and the virtual clock. The window tests'
// fixture (support/fixture.h) builds on it.
#include "platform/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    for (const QString& s : l)
        *os << '"' << s.toStdString() << "\", ";
    *os << ']';
}

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The virtual clock starts here: Saturday 5 December 2026, 10:00.
    static QDateTime startTime() { return QDateTime(QDate(2026, 12, 5), QTime(10, 0)); }
    void advance(qint64 ms) { Clock::advance(ms); }

    QString folder() const { return dir_.path(); }
    QString dataFile(const QString& name) const;
    // Raw bytes of a data file (empty when missing).
    QByteArray readData(const QString& name) const;
    void writeData(const QString& name, const QByteArray& bytes) const;
    bool dataExists(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString oldCwd_;
};
