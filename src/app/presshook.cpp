/*
 * Clicks the buttons named in POS_PRESS one at a time: each press is queued as a zero-delay timer
 * that runs from the event loop and then queues the next.
 */
#include "app/presshook.h"

#include "platform/form.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace startup {
namespace {
void pressnext(const QStringList& presses, int i)
{
    if (i >= presses.size())
        return;
    QTimer::singleShot(0, [presses, i] {
        // "order.Command1" gives window "order" and control "Command1"; everything after the first
        // dot, further dots included, is the control's name.
        const QString window = presses[i].section(u'.', 0, 0);
        const QString control = presses[i].section(u'.', 1);
        QAbstractButton* button = nullptr;
        for (Form* f : forms::loaded())
            if (f->name() == window && !button)
                button = f->window()->findChild<QAbstractButton*>(control);
        if (button)
            button->click();
        else
            std::fprintf(stderr, "POS_PRESS: no button %s\n", qPrintable(presses[i]));
        // A button that is not found is reported on stderr, and the presses after it still run.
        pressnext(presses, i + 1);
    });
}
}

void pressFromEnvironment()
{
    pressnext(qEnvironmentVariable("POS_PRESS").split(u' ', Qt::SkipEmptyParts), 0);
}
}
