#pragma once
#include "platform/controls.h"
#include "platform/form.h"

class OrderScreen;

// The discount window: a percentage of the open ticket or an amount with a
// reason, each added to the order screen's ticket as a negative line at
// tax rate 0 through the screen's own add, and counted in its discount
// total. It works on its getform, the order screen that opened it.
class discoutnfrm : public Form {
    Q_OBJECT
public:
    discoutnfrm() : Form(QStringLiteral("discoutnfrm")) {}

    // The percentage discount given during this opening; the close adds it
    // to the order screen's discount total.
    double percentdiscount = 0;

    Ctl<TextBox> Text1{this, "Text1"};          // the amount, as typed
    Ctl<ComboBox> Combo1{this, "Combo1"};       // the reason
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> Label2{this, "Label2"};          // hidden: the signed amount of "Add"
    Ctl<CommandButton> Command6{this, "Command6"};   // hidden: the reason of "Add"
    Ctl<Label> Label6{this, "Label6"};
    CtlArray<CommandButton> Command1{this, "Command1"};   // letters, 25 is "p"
    // The percentage buttons, in the order of discount::percentbuttons.
    Ctl<CommandButton> Command11{this, "Command11"}, Command12{this, "Command12"},
        Command30{this, "Command30"}, Command13{this, "Command13"}, Command15{this, "Command15"},
        Command16{this, "Command16"}, Command22{this, "Command22"}, Command25{this, "Command25"},
        Command14{this, "Command14"}, Command26{this, "Command26"}, Command27{this, "Command27"},
        Command28{this, "Command28"}, Command29{this, "Command29"}, Command31{this, "Command31"};
    Ctl<CommandButton> Command2{this, "Command2"};   // Add
    Ctl<CommandButton> Command5{this, "Command5"};   // Cancel
    Ctl<CommandButton> Command3{this, "Command3"};   // Clear
    // Presets 5.00, 10.00, 15.00.
    Ctl<CommandButton> Command7{this, "Command7"}, Command8{this, "Command8"}, Command9{this, "Command9"};
    // The keypad: 7 8 9 4 5 6 1 2 3 0, ".", and the second "0".
    Ctl<CommandButton> Command19{this, "Command19"}, Command20{this, "Command20"},
        Command57{this, "Command57"}, Command24{this, "Command24"}, Command17{this, "Command17"},
        Command18{this, "Command18"}, Command46{this, "Command46"}, Command45{this, "Command45"},
        Command23{this, "Command23"}, Command21{this, "Command21"}, Command4{this, "Command4"},
        Command10{this, "Command10"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // A percentage button, by its place in discount::percentbuttons.
    void percent_Click(int k);
    void Command2_Click();
    void Command5_Click();
    void Command3_Click();
    void Command1_Click(int Index);
    // A keypad key or "." (appends), a preset (replaces).
    void key_Click(const QString& caption);
    void preset_Click(const QString& caption);

protected:
    void build() override;

private:
    OrderScreen* screen() const;
    Ctl<CommandButton>& percentbutton(int k);
    // Rings one line onto the order screen at the rate in force; true when
    // the ticket gained it.
    bool addline(const QString& name, const QString& price, bool exacttext);
    void focusamount();
};
