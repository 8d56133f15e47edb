/*
 * Switches the idle timer Timer8 of a dialog's opening window on, off or to a new interval,
 * looking it up afresh on each call and doing nothing when there is no loaded opener.
 */
#include "app/opener.h"
#include "platform/form.h"
#include "platform/formtimer.h"

namespace opener {
FormTimer* idletimer(Form* getform)
{
    // An opener that is not loaded has no running idle timer to switch.
    if (!getform || !getform->isLoaded())
        return nullptr;
    // Found by object name among the window's descendants, so a timer under another name is not
    // found.
    return getform->windowIfLoaded()->findChild<FormTimer*>(QStringLiteral("Timer8"));
}

void idleon(Form* getform)
{
    if (FormTimer* t = idletimer(getform))
        t->setEnabled(true);
}

void idleoff(Form* getform)
{
    if (FormTimer* t = idletimer(getform))
        t->setEnabled(false);
}

void idleinterval(Form* getform, int ms)
{
    if (FormTimer* t = idletimer(getform))
        t->setInterval(ms);
}

void backtoopener(Form* getform)
{
    if (!getform || !getform->isVisible())
        return;
    getform->show();
    idleon(getform);
}
}
