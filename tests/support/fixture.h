#pragma once
// The fixture of the window tests: the rules tests' fixture (a fresh
// program folder, module tables, the virtual clock that also drives every
// timer) with fresh windows, capture printers, scripted message boxes and a
// fixed screen size.
#include "support/rulesfixture.h"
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

class RegisterTest : public RulesTest {
protected:
    void SetUp() override;
    void TearDown() override;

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
    // The printer object as at a start with these printers installed and
    // `systemDefault` the system's default (empty: none is); printerCapture
    // becomes that capture, 4535 twips wide.
    void startPrinters(const QStringList& installed, const QString& systemDefault);

private:
    bool ended_ = false;
};
