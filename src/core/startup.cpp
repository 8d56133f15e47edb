#include "core/startup.h"
#include "platform/fonts.h"

#include "platform/form.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <clocale>
#include <cstdio>

namespace startup {
void prepareProcess()
{
    // Numbers and dates are written in fixed forms; the machine's locale
    // must never change how a price is read or printed.
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    QLocale::setDefault(QLocale::c());
    QCoreApplication::setApplicationName(QStringLiteral("Register"));
    fonts::install();
}

namespace {
void pressnext(const QStringList& presses, int i)
{
    if (i >= presses.size())
        return;
    QTimer::singleShot(0, [presses, i] {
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
        pressnext(presses, i + 1);
    });
}
}

void pressFromEnvironment()
{
    pressnext(qEnvironmentVariable("POS_PRESS").split(u' ', Qt::SkipEmptyParts), 0);
}
}
