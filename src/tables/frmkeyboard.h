#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The letter keyboard that writes a caller's name on an empty call-in or
// online slot of the table picker: "Done" makes the typed name the
// caption of the slot's button (lblkeeptablenum), so the order can be
// found by name. The name lives on the button only.
class frmkeyboard : public Form {
    Q_OBJECT
public:
    frmkeyboard() : Form(QStringLiteral("frmkeyboard")) {}

    Ctl<Label> Label1{this, "Label1"};   // "Name"
    Ctl<Label> Label2{this, "Label2"};   // what the name is for
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<Label> lblkeeptablenum{this, "lblkeeptablenum"};     // hidden: the slot
    Ctl<Label> lbldelhighlighted{this, "lbldelhighlighted"}; // hidden: "high" while preset
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};   // 0..25
    Ctl<CommandButton> Command3{this, "Command3"};   // Clear
    Ctl<CommandButton> Command2{this, "Command2"};   // Done

    void cmdkeyletter_Click(int Index);
    void Command3_Click();
    void Command2_Click();

protected:
    void build() override;
};
