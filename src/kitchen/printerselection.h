#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The kitchen printer chooser. The settings editor opens it owned, with
// itself as getform; "Set" puts the chosen device name (or an empty text
// for none) into the editor's kitchen printer box Text2(5), which the
// editor keeps until its own Save writes the settings file. The list is
// built anew at every opening; the window keeps nothing of its own.
class printerselection : public Form {
    Q_OBJECT
public:
    printerselection() : Form(QStringLiteral("printerselection")) {}

    Ctl<Label> Label1{this, "Label1"};   // Kichen Printer
    Ctl<ComboBox> Combo1{this, "Combo1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<CommandButton> Command1{this, "Command1"};   // Set
    Ctl<CommandButton> Command2{this, "Command2"};   // Cancel

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

protected:
    void build() override;
};
