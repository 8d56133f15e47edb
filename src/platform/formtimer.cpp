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
        real_.start(interval_);
    }
}

void FormTimer::disarm()
{
    real_.stop();
    timers::unregister(this);
}
