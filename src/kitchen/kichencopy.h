#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

// The kitchen display as the cashier sees it from the order screen: a
// copy of its first 40 boxes, refreshed twice a second, paged like the
// display; a box can be marked done through the same dialog, and one
// button marks the orders of boxes 0 to 39 done at once.
class kichencopy : public Form {
    Q_OBJECT
public:
    kichencopy() : Form(QStringLiteral("kichencopy")) {}

    Ctl<Frame> Frame1{this, "Frame1"};
    Ctl<Frame> Frame2{this, "Frame2"};
    Ctl<Frame> Frame3{this, "Frame3"};
    CtlArray<ListBox> List1{this, "List1"};          // 0..44; 40..44 stay empty
    Ctl<CommandButton> Command1{this, "Command1"};   // Close
    Ctl<CommandButton> Command2{this, "Command2"};   // Kichen File
    Ctl<CommandButton> Command3{this, "Command3"};   // >>
    Ctl<CommandButton> Command4{this, "Command4"};   // Clear All From Kitchen Display
    Ctl<FormTimer> Timer1{this, "Timer1"};

    int holffram = 1;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Timer1_Timer();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void List1_Click(int Index);

protected:
    void build() override;
};
