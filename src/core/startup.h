#pragma once
// What every start of the register does before its first window shows,
// whether from main() or from a test.
namespace startup {
void prepareProcess();

// For tests of the whole program from outside: the environment variable
// POS_PRESS names buttons as "window.control", separated by blanks. Once
// the event loop runs, each is clicked in turn, one event after the other,
// as a cashier would click them; nothing else changes.
void pressFromEnvironment();
}
