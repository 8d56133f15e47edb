#include "core/startup.h"

#include "reports/dayclose.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>

namespace startup {
void prepareProcess()
{
    // Numbers and dates are written in fixed forms; the machine's locale
    // must never change how a price is read or printed.
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    QLocale::setDefault(QLocale::c());
    QCoreApplication::setApplicationName(QStringLiteral("Register"));
    // Whatever this register writes under the data folder's lock comes
    // after a day close that stopped half-way is put right.
    dayclose::finishStoppedClosesFirst();
}
}
