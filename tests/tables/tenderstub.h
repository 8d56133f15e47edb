#pragma once
// The order screen with its tender buttons taken over by the test: each
// press is recorded (with what the screen and the module values held at
// that moment) and may run a step of the test's own.
#include "app/moduletables.h"
#include "order/orderfixture.h"

#include <functional>

struct TenderPress {
    QString button;      // "cmdcash" or "cmdcredit"
    QString ordertype;   // lblordertype when pressed
    bool skipreceiptonce = false;
    QString todaydatafile;
};

class TenderStub : public OrderTest {
protected:
    mainform& screen()
    {
        mainform& s = form<mainform>();
        if (!s.isVisible())
            s.show();
        return s;
    }

    // Takes over both tender buttons and enables them.
    void stubTender(std::function<void(const QString&)> step = {})
    {
        mainform& s = screen();
        for (CommandButton* b : {s.cmdcash.get(), s.cmdcredit.get()}) {
            const QString name = b->objectName();
            b->setEnabled(true);
            b->onClick = [this, name, step] {
                mainform& sc = form<mainform>();
                presses.push_back({name, sc.lblordertype->Caption(), mod::skipreceiptonce,
                                   mod::todaydatafile});
                if (step)
                    step(name);
            };
        }
    }

    std::vector<TenderPress> presses;
};
