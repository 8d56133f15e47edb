#pragma once
// The order screen with its tender buttons watched by the test: each press
// is recorded (with what the screen and the module values held at that
// moment). The real tender may run after it, or a step of the test's own
// may take its place where the test is about the dialog's side only.
#include "core/moduletables.h"
#include "support/orderfixture.h"

#include <functional>

struct TenderPress {
    QString button;      // "cmdcash" or "cmdcredit"
    QString ordertype;   // lblordertype when pressed
    bool skipreceiptonce = false;
    QString todaydatafile;
};

class TenderStub : public TenderTest {
protected:

    // Takes over both tender buttons and enables them.
    void stubTender(std::function<void(const QString&)> step = {})
    {
        mainform& s = screen();
        for (CommandButton* b : {s.cmdcash.get(), s.cmdcredit.get()}) {
            const QString name = b->objectName();
            b->setEnabled(true);
            b->onClick = [this, name, step] {
                record(name);
                if (step)
                    step(name);
            };
        }
    }

    // Records each press, then the real tender runs.
    void watchTender()
    {
        mainform& s = screen();
        for (CommandButton* b : {s.cmdcash.get(), s.cmdcredit.get()}) {
            const QString name = b->objectName();
            const Handler tender = b->onClick;
            b->onClick = [this, name, tender] {
                record(name);
                tender();
            };
        }
    }

    std::vector<TenderPress> presses;

private:
    void record(const QString& button)
    {
        presses.push_back({button, form<mainform>().lblordertype->Caption(), mod::skipreceiptonce,
                           mod::todaydatafile});
    }
};
