#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

// The notice window: one short word for two seconds.
class alertbigbox : public Form {
    Q_OBJECT
public:
    alertbigbox() : Form(QStringLiteral("alertbigbox")) {}
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<FormTimer> Timer1{this, "Timer1"};

    // Shows the notice (the open one when there is one) with this word, for
    // two seconds from now.
    static void notify(const QString& word);
    // Shows the notice with this word and without its closing timer, painted
    // at once: no other event runs. It stays until release().
    static void hold(const QString& word);
    static void release();

protected:
    void build() override;
    void Timer1_Timer();

private:
    void fitword();
    double wordsize_ = 0;   // the word's type size before fitting
    double fitted_ = 0;     // the size fitting gave it
};
