#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The punch clock. Its load reads the employee file into the employee tables.
class clkinout : public Form {
    Q_OBJECT
public:
    clkinout() : Form(QStringLiteral("clkinout")) {}
    Ctl<TextBox> Text3{this, "Text3"};                 // employee ID
    Ctl<CommandButton> Command3{this, "Command3"};     // Clock-in/
    Ctl<CommandButton> Command6{this, "Command6"};     // Clock-Out
    Ctl<CommandButton> Command13{this, "Command13"};   // Print Employee ID Barcode
    void Form_Load() override;
    // Closing gives the window that opened it its idle lock back.
    void Form_Unload(int& cancel) override;
    // A new ID must be chosen for again: clocking in, out and printing wait.
    void Text3_Change();

protected:
    void build() override;
};
