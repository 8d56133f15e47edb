#pragma once
#include "platform/controls.h"
#include "platform/form.h"

#include <QPointer>

// Adding one employee: ID, name and About, behind the admin password asked
// here every time. The new employee is known at once everywhere, gets an
// empty punch file, and the window closes with a short notice. An
// on-screen keyboard types into the box that last took the focus.
class frmaddemplo : public Form {
    Q_OBJECT
public:
    frmaddemplo() : Form(QStringLiteral("frmaddemplo")) {}

    Ctl<Label> Label1{this, "Label1"};     // caption of the ID; "Wrong password"
    Ctl<TextBox> Text3{this, "Text3"};     // employee ID
    Ctl<Label> Label4{this, "Label4"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<TextBox> Text4{this, "Text4"};     // admin password
    Ctl<Label> Label7{this, "Label7"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<TextBox> Text1{this, "Text1"};     // name
    Ctl<Label> Label3{this, "Label3"};
    Ctl<TextBox> Text2{this, "Text2"};     // About
    Ctl<CommandButton> Command6{this, "Command6"};   // Add Employee
    Ctl<CommandButton> Command1{this, "Command1"};   // Close
    Ctl<Frame> Frame5{this, "Frame5"};
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};
    // The employee file's IDs and names, for the duplicate check.
    Ctl<ListBox> List1{this, "List1"};
    Ctl<ListBox> List2{this, "List2"};
    Ctl<ListBox> List3{this, "List3"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command6_Click();
    void Command1_Click();

protected:
    void build() override;

private:
    QPointer<QWidget> keyboardtarget;
};
