/*
 * Declares the About window: three fixed labels and a Close button, whose unload hands control
 * back through the opener to getform.
 */
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The About window.
class Form3 : public Form {
    Q_OBJECT
public:
    Form3() : Form(QStringLiteral("Form3")) {}
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<CommandButton> Command2{this, "Command2"};
    void Form_Unload(int& cancel) override;

protected:
    void build() override;
    void Command2_Click();
};
