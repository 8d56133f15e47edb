#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// Where the kitchen display finds the register's sale and held-order
// files: the folder as typed, kept in kichen_display.txt of the program
// folder.
class frmgetkichenfile : public Form {
    Q_OBJECT
public:
    frmgetkichenfile() : Form(QStringLiteral("frmgetkichenfile")) {}
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<CommandButton> Command1{this, "Command1"};   // Save
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> Label4{this, "Label4"};
    void Form_Load() override;
    void Command1_Click();
    // Shown when Save cannot write the folder.
    static const QString notsavedmessage;

protected:
    void build() override;
};
