#include "order/closeschedule.h"

#include "core/moduletables.h"
#include "order/orderscreen.h"
#include "platform/clock.h"
#include "platform/textrules.h"
#include "reports/onedayreport.h"

namespace closeschedule {

namespace {

void resetcounters(OrderScreen& screen)
{
    const QString zero = QStringLiteral("0");
    screen.Label33->setCaption(zero);
    screen.Label42->setCaption(zero);
    screen.Label41->setCaption(zero);
    screen.Label52->setCaption(zero);
}

} // namespace

void Timer4_Timer(OrderScreen& screen, QString& opendaydate)
{
    const QString today = textrules::shortDate(Clock::today());
    const QString& mode = mod::dayclosetime;
    if (mode == QLatin1String("manual"))
        return;
    onedayreport& report = form<onedayreport>();

    if (!mode.isEmpty() && mode != QLatin1String("0")) {
        // Compared as text: only a close time written the way the clock
        // shows it ever matches.
        if (screen.Label43->Caption() != mode)
            return;
        resetcounters(screen);
        // Pauses this check for a minute, also when it fails; the day then
        // stays open until a later close, and the cashier is told.
        const dayclose::Result r = report.settle_t();
        if (r.failed())
            report.tellclosefailed(r);
        opendaydate = textrules::shortDate(Clock::today());
        return;
    }

    if (opendaydate == today)
        return;
    resetcounters(screen);
    // The report files the day when its newest record is of another day
    // (pausing this check); an open report window is closed with it.
    report.dodailyreport_t();
    report.unload();
    opendaydate = textrules::shortDate(Clock::today());
}

void Timer5_Timer(OrderScreen& screen)
{
    screen.Timer4->setEnabled(true);
    screen.Timer5->setEnabled(false);
}

} // namespace closeschedule
