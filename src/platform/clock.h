#pragma once
// Every read of the date and time goes through the clock. Interactively it
// is the system clock; tests switch it to a virtual clock that also drives
// every FormTimer, so timed behaviour is tested without waiting.
#include <QDateTime>

class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static QTime time() { return now().time(); }

    // Virtual clock (tests). set() jumps without firing timers; advance()
    // moves forward and fires the due timer ticks in time order.
    static void useVirtual(const QDateTime& start);
    static void useSystem();
    static bool isVirtual();
    static void set(const QDateTime& t);
    static void advance(qint64 ms);
    // Milliseconds on the virtual clock since useVirtual().
    static qint64 virtualMs();
};
