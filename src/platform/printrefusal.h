#pragma once
// Prints the print system refused, and prints sent for the counter to the
// kitchen printer standing in. Each refusal is noted as it happens;
// all those of one action (a button press: the drawer pulse, the receipt,
// the kitchen copy) are said in one message, naming each printer and what
// did not print on it, as soon as the action has finished (the event loop
// runs again). Nothing else changes: the sale is kept, and the cashier can
// print again.
#include <QString>

namespace printrefusal {
// An empty device name stands for the receipt printer the counter lacks
// while the kitchen printer stands in ("Not printed on a receipt printer").
void note(const QString& deviceName, const QString& what, const QString& reason = QString());
// The message of the refusals noted and not said yet; empty when none.
QString pending();
// Says the pending message now (the event loop does it otherwise).
void flush();
// Forgets the pending refusals unsaid (a fresh start, tests).
void clear();
// How a print without a name is named for the cashier: by its first line
// that shows anything ("the print beginning \"Daily Report\"").
QString printBeginning(const QString& text);
// Why the print system refuses jobs for that queue now ("the printer is
// not installed", "the printer is not accepting jobs", "the print system
// cannot be reached" when its server does not answer at all); empty when it
// takes them, or when the look-up fails for another reason (then nothing is
// known for sure).
QString queueRefusal(const QString& deviceName);
}
