#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/textfile.h"

// The per-line employee picker: while the order screen's "Select employee
// on each add" is ticked, every add opens it; a touch on an employee adds
// that employee's line and tip line ("  !Name" and "  Name[tip]", both at
// 0.00 and without tax) and closes it. The screen stays disabled while it
// is open.
class frmemploeselctor : public Form {
    Q_OBJECT
public:
    frmemploeselctor() : Form(QStringLiteral("frmemploeselctor")) {}

    CtlArray<CommandButton> cmdempllist{this, "cmdempllist"};   // 0 hidden, 1..19
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<CommandButton> Command1{this, "Command1"};   // Cancel

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdempllist_Click(int Index);

protected:
    void build() override;

private:
    // Captions the buttons with the employee file's names, remembering its
    // stamp as read.
    void captionemployees();
    textfile::Stamp captioned;
};
