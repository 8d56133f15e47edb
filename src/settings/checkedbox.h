#pragma once
// An editor box whose value must pass a rule before it is kept: a menu
// price, a tax rate or the admin password.
//
// The box keeps what the user typed, exactly: a refused key is never
// dropped or put back, so the keys after it cannot splice into the old
// value ("0,07" never becomes "007", "-0.05" over a selected "0.05" never
// becomes "0.05005"). While the box holds a text that does not pass, its
// table entry keeps the value the edit started from, and the window's
// save refuses to run until the box is corrected.
#include "platform/controls.h"

#include <optional>

namespace checkedbox {

enum class Rule { price, rate, password };

bool passes(Rule rule, const QString& text);

// What a window says when a box refuses a text; `kept` is the value that
// stays.
QString refusal(Rule rule, const QString& typed, const QString& kept);

// The box was filled from its table entry: an edit starts from its text.
void filled(TextBox* box);
// The user turns to the box (click, focus): an edit starts from its text,
// unless it holds a refused text already.
void begin(TextBox* box);

// A change of the box. The value its table entry takes: the text when it
// passes, or the value the edit started from when it does not (the first
// change that makes it refused shows the refusal, with the rule's words).
// Nothing while the text is only the start of a value (a "." that becomes
// ".5").
std::optional<QString> changed(TextBox* box, Rule rule);

// The box holds a text its table entry has not taken.
bool refused(TextBox* box);

}   // namespace checkedbox
