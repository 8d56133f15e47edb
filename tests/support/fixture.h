#pragma once
// The one fixture of the register's tests: a fresh program folder as the
// working directory, fresh module tables and windows, capture printers,
// scripted message boxes, a virtual clock driving every timer, a fixed
// screen size and the C locale.
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RegisterTest : public ::testing::Test {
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

    // A named control of a loaded window.
    template <class T>
    T* find(Form& f, const QString& name)
    {
        return f.window()->findChild<T*>(name);
    }

    // The texts of every message box shown so far.
    QStringList messages() const;

private:
    QTemporaryDir dir_;
    QString oldCwd_;
};
