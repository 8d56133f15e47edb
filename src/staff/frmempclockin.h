#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The current-cashier window: an employee ID typed here becomes the
// register's current cashier (data/curcashier.txt).
class frmempclockin : public Form {
    Q_OBJECT
public:
    frmempclockin() : Form(QStringLiteral("frmempclockin")) {}
    Ctl<TextBox> Text3{this, "Text3"};
    Ctl<ListBox> List1{this, "List1"};   // employee IDs
    Ctl<ListBox> List2{this, "List2"};   // their names
    Ctl<Label> lblcurcashier{this, "lblcurcashier"};
    Ctl<Label> lblcurcashier_id{this, "lblcurcashier_id"};
    Ctl<CommandButton> Command3{this, "Command3"};   // Log in/Out Cashier
    Ctl<CommandButton> Command4{this, "Command4"};   // Clear
    Ctl<CommandButton> Command7{this, "Command7"};   // Close

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command3_Click();

protected:
    void build() override;
};
