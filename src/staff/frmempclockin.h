#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/textfile.h"

// The current-cashier window: an employee ID typed here becomes the
// register's current cashier (data/curcashier.txt).
class frmempclockin : public Form {
    Q_OBJECT
public:
    frmempclockin() : Form(QStringLiteral("frmempclockin")) {}
    Ctl<Label> Label5{this, "Label5"};   // not the time card
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<TextBox> Text3{this, "Text3"};
    Ctl<ListBox> List1{this, "List1"};   // employee IDs
    Ctl<ListBox> List2{this, "List2"};   // their names
    Ctl<Label> lblcurcashier{this, "lblcurcashier"};
    Ctl<Label> lblcurcashier_id{this, "lblcurcashier_id"};
    Ctl<CommandButton> Command3{this, "Command3"};   // Log in/Out Cashier
    Ctl<CommandButton> Command4{this, "Command4"};   // Clear
    Ctl<CommandButton> Command7{this, "Command7"};   // Close
    Ctl<CommandButton> Command1{this, "Command1"};   // Add Cashier/ Employee
    Ctl<CommandButton> Command5{this, "Command5"};   // Punch card
    Ctl<CommandButton> Command19{this, "Command19"}, Command20{this, "Command20"},
        Command57{this, "Command57"}, Command24{this, "Command24"}, Command17{this, "Command17"},
        Command18{this, "Command18"}, Command46{this, "Command46"}, Command45{this, "Command45"},
        Command23{this, "Command23"}, Command21{this, "Command21"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command3_Click();

protected:
    void build() override;

private:
    // List1 and List2 filled from the employee file, remembering its stamp
    // as read: an employee added or deleted on the other register while the
    // window is open counts at the next log-in.
    void listemployees();
    textfile::Stamp listed;
};
