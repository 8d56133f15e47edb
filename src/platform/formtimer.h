#pragma once
// A window timer with the rules the windows rely on: it ticks while it is
// enabled with an interval above 0; setting the interval of a running timer
// restarts its countdown and never starts a stopped one; enabling a running
// timer keeps its countdown. In real time it ticks at most every 10 ms.
#include <QObject>
#include <QTimer>
#include <functional>

class FormTimer : public QObject {
    Q_OBJECT
public:
    explicit FormTimer(QObject* parent = nullptr);
    ~FormTimer() override;

    // The shortest real-time interval; the virtual clock of the tests
    // keeps the interval as set.
    static constexpr int kFloorMs = 10;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const { return enabled_ && interval_ > 0; }

    // Runs one tick now, as if the countdown had run out.
    void fire();

    std::function<void()> onTimer;

    // Virtual clock bookkeeping (see Clock::advance).
    qint64 dueAt = 0;
    quint64 armedSeq = 0;

private:
    void arm();
    void disarm();
    int interval_ = 0;
    bool enabled_ = true;
    QTimer real_;
};

namespace timers {
// Used by the virtual clock: the armed timers and the next due tick.
void registerArmed(FormTimer* t);
void unregister(FormTimer* t);
FormTimer* nextDue(qint64 until);
}
