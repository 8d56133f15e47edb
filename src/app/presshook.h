#pragma once
#include "core/startup.h"

namespace startup {
// For tests of the whole program from outside: the environment variable
// POS_PRESS names buttons as "window.control", separated by blanks. Once
// the event loop runs, each is clicked in turn, one event after the other,
// as a cashier would click them; nothing else changes.
void pressFromEnvironment();
}
