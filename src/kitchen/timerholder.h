#pragma once
#include "platform/form.h"
#include "platform/formtimer.h"

// A window that is loaded but never shown: its timer rebuilds the kitchen
// display's boxes once a second while the display is visible.
class timerholder : public Form {
    Q_OBJECT
public:
    timerholder() : Form(QStringLiteral("timerholder")) {}
    Ctl<FormTimer> Timer1{this, "Timer1"};
    void Timer1_Timer();

protected:
    void build() override;
};
