/*
 * Gives the program its current time, either from the system or from a virtual clock that tests
 * move by hand, where the time is virtualBase plus virtualNow milliseconds. In virtual mode,
 * timers armed through timers::registerArmed share one list. advance() asks nextDue for the
 * earliest tick up to the target, breaking ties by armedSeq so the timer armed first fires first,
 * then re-arms and fires it, and finally lands on the target.
 */
#include "platform/clock.h"
#include "platform/formtimer.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {
bool virtualMode = false;
QDateTime virtualBase;
qint64 virtualNow = 0;   // ms since virtualBase
quint64 seqCounter = 0;
std::vector<FormTimer*> armed;
}

QDateTime Clock::now()
{
    if (virtualMode)
        return virtualBase.addMSecs(virtualNow);
    return QDateTime::currentDateTime();
}

void Clock::useVirtual(const QDateTime& start)
{
    virtualMode = true;
    virtualBase = start;
    virtualNow = 0;
    armed.clear();
}

void Clock::useSystem()
{
    virtualMode = false;
    armed.clear();
}

bool Clock::isVirtual() { return virtualMode; }

void Clock::set(const QDateTime& t)
{
    // Moves the base rather than virtualNow, so virtualMs() and every armed dueAt stay valid: with
    // virtualNow 5000, set(10:00:00) puts the base at 09:59:55.
    virtualBase = t.addMSecs(-virtualNow);
}

qint64 Clock::virtualMs() { return virtualNow; }

void Clock::advance(qint64 ms)
{
    const qint64 target = virtualNow + std::max<qint64>(ms, 0);
    // Each pass takes the earliest due tick; a handler may re-time, stop,
    // start or destroy any timer, so the list is searched afresh each time.
    while (FormTimer* t = timers::nextDue(target)) {
        // The max keeps time from running backward when a tick is already past due.
        virtualNow = std::max(virtualNow, t->dueAt);
        t->dueAt = virtualNow + t->Interval();
        t->armedSeq = ++seqCounter;
        t->fire();
    }
    virtualNow = target;
    // Objects given deleteLater() by the handlers are destroyed here, before advance() returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace timers {
void registerArmed(FormTimer* t)
{
    t->dueAt = virtualNow + t->Interval();
    t->armedSeq = ++seqCounter;
    if (std::find(armed.begin(), armed.end(), t) == armed.end())
        armed.push_back(t);
}

void unregister(FormTimer* t)
{
    armed.erase(std::remove(armed.begin(), armed.end(), t), armed.end());
}

FormTimer* nextDue(qint64 until)
{
    FormTimer* best = nullptr;
    for (FormTimer* t : armed) {
        if (t->dueAt > until)
            continue;
        if (!best || t->dueAt < best->dueAt
            || (t->dueAt == best->dueAt && t->armedSeq < best->armedSeq))
            best = t;
    }
    return best;
}
}
