#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The customer look-up, as far as the order screen needs it: its boxes
// hold a customer, and its two add buttons attach that customer to the
// order screen (getform): "Add to Order" with the info, purchases and the
// points' cash value, "Add only Name/# to Receipt" with the name and
// points only.
class frmcustomerlookup : public Form {
    Q_OBJECT
public:
    frmcustomerlookup() : Form(QStringLiteral("frmcustomerlookup")) {}

    Ctl<TextBox> txtcustphone_left{this, "txtcustphone_left"};
    Ctl<TextBox> txtcustname_left{this, "txtcustname_left"};
    Ctl<TextArea> txtcustinfo_left{this, "txtcustinfo_left"};
    Ctl<TextBox> txtcustpoint_left{this, "txtcustpoint_left"};
    Ctl<TextBox> txtjoindate_left{this, "txtjoindate_left"};
    Ctl<TextBox> txtpointperdollar_left{this, "txtpointperdollar_left"};
    Ctl<TextBox> txtcashvalue_left{this, "txtcashvalue_left"};
    Ctl<TextBox> Text7{this, "Text7"};               // total purchases
    Ctl<Label> Label24{this, "Label24"};             // cash value of the points
    Ctl<CommandButton> Command1{this, "Command1"};   // Add to Order
    Ctl<CommandButton> Command5{this, "Command5"};   // Add only Name/# to Receipt

    void Command1_Click();
    void Command5_Click();

protected:
    void build() override;
};
