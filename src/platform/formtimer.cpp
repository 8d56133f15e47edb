#include "platform/formtimer.h"
#include "platform/clock.h"

#include <QPointer>

FormTimer::FormTimer(QObject* parent) : QObject(parent)
{
    real_.setTimerType(Qt::PreciseTimer);
    connect(&real_, &QTimer::timeout, this, [this] { fire(); });
}

FormTimer::~FormTimer() { timers::unregister(this); }

void FormTimer::setInterval(int ms)
{
    interval_ = std::max(ms, 0);
    if (running())
        arm();          // restarts the countdown
    else
        disarm();
}

void FormTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;         // enabling a running timer keeps its countdown
    enabled_ = on;
    if (running())
        arm();
    else
        disarm();
}

void FormTimer::fire()
{
    if (onTimer) {
        QPointer<FormTimer> guard(this);
        onTimer();
        Q_UNUSED(guard);
    }
}

void FormTimer::arm()
{
    if (Clock::isVirtual()) {
        real_.stop();
        timers::registerArmed(this);
    } else {
        timers::unregister(this);
        // Window timers never tick more often than every 10 ms: a shorter
        // interval (the display timers' 1 ms) runs at that floor, so an idle
        // screen does not wake a hundred times more often than it can show.
        real_.start(std::max(interval_, kFloorMs));
    }
}

void FormTimer::disarm()
{
    real_.stop();
    timers::unregister(this);
}
