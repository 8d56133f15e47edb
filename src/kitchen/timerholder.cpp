/*
 * Ticks once a second and asks the kitchen display to refresh its boxes, but only while that
 * display exists, is loaded and is visible.
 */
#include "kitchen/timerholder.h"
#include "platform/make.h"

#include "kitchen/frmkichendiplay.h"

void timerholder::build()
{
    setDesignSize(1500, 1000);
    ctl::make(Timer1, window());
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer1->setInterval(1000);
}

void timerholder::Timer1_Timer()
{
    // A closed or hidden display keeps what its boxes show.
    if (!formExists<frmkichendiplay>())
        return;
    frmkichendiplay& display = form<frmkichendiplay>();
    if (!display.isLoaded() || !display.isVisible())
        return;
    display.refreshboxes();
}
