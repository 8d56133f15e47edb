#pragma once
// The one fixture of the register's tests: a fresh program folder as the
// working directory, fresh module tables and windows, capture printers,
// scripted message boxes, a virtual clock driving every timer, a fixed
// screen size and the C locale.
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/rawprinter.h"

#include <QDateTime>
#include <QString>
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

    // Whether the program would have ended by now (its last window
    // unloaded and none loaded since), once pending window events have run.
    // The end is only recorded: the test process runs on.
    bool programEnded();

    // The texts of every message box shown so far.
    QStringList messages() const;

    // The capture printer (current printer "Receipt Printer", 4535 twips
    // wide) and the capture raw printer, fresh for every test.
    CapturePrinter* printerCapture = nullptr;
    CaptureRawPrinter* rawCapture = nullptr;

private:
    bool ended_ = false;
    QTemporaryDir dir_;
    QString oldCwd_;
};
