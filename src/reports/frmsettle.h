#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The warning before the day is closed by hand. Its confirm closes the day
// through the daily report window; getform is set by its opener and never
// read here.
class frmsettle : public Form {
    Q_OBJECT
public:
    frmsettle() : Form(QStringLiteral("frmsettle")) {}

    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<CommandButton> Command2{this, "Command2"};     // confirm
    Ctl<CommandButton> Command12{this, "Command12"};   // Cancel

    void Command2_Click();
    void Command12_Click();

protected:
    void build() override;
};
