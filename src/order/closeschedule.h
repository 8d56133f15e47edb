#pragma once
// The order screen's own day close: Timer4 checks every two seconds whether
// the close is due, Timer5 turns that check on again a minute after a close.
// The close mode (mod::dayclosetime) is "manual" (never by itself), "0" or
// empty (at the first change of date while the screen runs) or a clock text
// "h mm AM/PM" (when the screen's clock label shows exactly that text). The
// same ticks serve every layout.
#include <QString>

class OrderScreen;

namespace closeschedule {

// Timer4 tick. opendaydate is the short date of the day the screen works
// in; it is set to today after every automatic close. Both automatic
// schedules put the ring, void, no-sale and delete counters back to "0",
// also when there was nothing to file; a close that fails is left for a
// later one (its sales stay in the open day).
void Timer4_Timer(OrderScreen& screen, QString& opendaydate);

// Timer5 tick: the check runs again.
void Timer5_Timer(OrderScreen& screen);

} // namespace closeschedule
