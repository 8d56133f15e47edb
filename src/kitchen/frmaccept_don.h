#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// Marks a kitchen order done: opened by a click on a box of the kitchen
// display or of its register-side copy, with the box's index (Label1) and
// its first line (Label2).
class frmaccept_don : public Form {
    Q_OBJECT
public:
    frmaccept_don() : Form(QStringLiteral("frmaccept_don")) {}
    Ctl<Label> Label2{this, "Label2"};   // the first line of the box
    Ctl<Label> Label1{this, "Label1"};   // the box's index
    Ctl<CommandButton> Command2{this, "Command2"};   // Done
    Ctl<CommandButton> Command1{this, "Command1"};   // Undo
    Ctl<CommandButton> Command3{this, "Command3"};   // Cancel
    void Command2_Click();
    void Command1_Click();
    void Command3_Click();

    // Opens modal over the window whose box `index` was clicked, showing
    // the box's index and first line.
    void ask(Form* owner, int index, const ListBox* box);

protected:
    void build() override;
};
