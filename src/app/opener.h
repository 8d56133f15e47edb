#pragma once
// What a dialog does to the window that opened it (its getform) when it
// closes: the opener comes back to the front and its idle timer Timer8,
// switched off while the dialog was open, runs again.
class Form;
class FormTimer;

namespace opener {
// The opener's idle timer, or nullptr (no opener, or it has none).
FormTimer* idletimer(Form* getform);
void idleon(Form* getform);
void idleoff(Form* getform);
// Sets the idle interval: restarts a running countdown, starts nothing.
void idleinterval(Form* getform, int ms);
// When the opener is visible: show it again and switch its idle timer on.
void backtoopener(Form* getform);
}
