#pragma once
// The on-screen keyboard of the touch windows: one set of keys, one rule.
// A window keeps its keys in a control array named cmdkeyletter and a
// target box (the entry box that last took the focus); a key press types
// into that box as if the user had typed there.
//
// Keys (index: design caption):
//   0..14 "A".."O", 15..24 "Q".."Z", 25 "p" (the letter keys),
//   27 "CAP", 28..37 "5","3","7","6","4","2","1","9","0","8", 38 "<<",
//   39 "." (only windows that take amounts with a point have it).
// Indexes 26 and 40 are the order screen's own "Done" and "Search"; a
// window's own keys (Done, Search, Enter, Space) stay with that window.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/make.h"

#include <functional>

namespace keyboard {

constexpr int capKey = 27;
constexpr int backspaceKey = 38;
constexpr int periodKey = 39;
// The window keys of the windows that have all three (their presses stay
// with the window).
constexpr int doneKey = 26;
constexpr int enterKey = 40;
constexpr int spaceKey = 41;

bool isLetterKey(int index);   // 0..25
bool isDigitKey(int index);    // 28..37

// The design caption of a key ("" for an index that is no shared key).
QString caption(int index);

// Makes the keys 0..25, 27..38 (and 39 with a period key) inside `at` of
// the parent, as a typewriter: Q..P, A..L, Z..M and CAP on three rows, the
// digits as a telephone pad to the right, "<<" (and ".") on a fourth row.
// Each key calls click(index). The keys take no focus, so the target box
// keeps it.
void makeKeys(CtlArray<CommandButton>& keys, QWidget* parent, ctl::Area at, bool withPeriod,
              std::function<void(int)> click);

// Makes "Space", "Enter" and "Done" on the bottom row of keys made by
// makeKeys inside the same `at`, beside "<<". Each calls click(index) and
// takes no focus.
void makeWindowKeys(CtlArray<CommandButton>& keys, QWidget* parent, ctl::Area at,
                    std::function<void(int)> click);

// The letter keys' captions in upper or lower case.
void setLetterCase(CtlArray<CommandButton>& keys, bool upper);

// A press of key `index` on a keyboard whose target is `target` (a text
// box, a multi-line box or an editable combo box; none types nothing):
// - "<<": the focus goes to the target, then one Backspace key press is
//   queued to it as if typed, so the box's own key handling sees it (8) and
//   it removes the selection or the character before the caret;
// - "CAP": the letters turn upper case for one key; nothing is typed;
// - a letter, digit or ".": its caption replaces the target's selection
//   (inserted at the caret without one; the box's length limit holds), and
//   the letters turn lower case. Text typed so is no key press: the box's
//   change handling runs, its key handling does not.
// Any other index does nothing.
void press(CtlArray<CommandButton>& keys, int index, QWidget* target);

// Moves the focus to the box; a box in a window that is not the active one
// takes no focus event, so its own focus handling is run for it.
void focusTarget(QWidget* target);

} // namespace keyboard
