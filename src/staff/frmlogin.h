#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The login dialog and screen lock. Openers set getform (the window it
// acts on) and write an action tag into lbltrueorfalse.
class frmLogin : public Form {
    Q_OBJECT
public:
    frmLogin() : Form(QStringLiteral("frmLogin")) {}
    bool lockscreen = false;
    Ctl<Label> lbltrueorfalse{this, "lbltrueorfalse"};
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<TextBox> Text3{this, "Text3"};

protected:
    void build() override;
};
