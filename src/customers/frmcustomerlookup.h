#pragma once
#include "customers/customerfile.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QPointer>

class OrderScreen;

// The customer look-up: finds a customer in the customer file by phone,
// code or name, saves corrections, signs up new customers and attaches the
// found one to the order screen that opened it (getform): "Add to Order"
// with the info, purchases and the points' cash value, "Add only Name/# to
// Receipt" with the name and points only. Its own on-screen keyboard types
// into the box last touched, so it works by touch alone.
class frmcustomerlookup : public Form {
    Q_OBJECT
public:
    frmcustomerlookup() : Form(QStringLiteral("frmcustomerlookup")) {}

    // Find frame.
    Ctl<Frame> Frame2{this, "Frame2"};
    Ctl<TextBox> txtcustphone_left{this, "txtcustphone_left"};
    Ctl<CommandButton> Command3{this, "Command3"};   // Find by phone/code
    Ctl<TextBox> txtcustname_left{this, "txtcustname_left"};
    Ctl<CommandButton> Command4{this, "Command4"};   // Find by name
    Ctl<TextBox> txtcustpoint_left{this, "txtcustpoint_left"};
    Ctl<TextBox> Text7{this, "Text7"};               // total purchases
    Ctl<TextBox> txtjoindate_left{this, "txtjoindate_left"};
    Ctl<TextBox> txtpointperdollar_left{this, "txtpointperdollar_left"};
    Ctl<TextBox> txtcashvalue_left{this, "txtcashvalue_left"};
    Ctl<Label> Label24{this, "Label24"};             // cash value of the points
    Ctl<TextArea> txtcustinfo_left{this, "txtcustinfo_left"};
    Ctl<TextBox> Text5{this, "Text5"};               // points reminder, read by nothing
    Ctl<CommandButton> Command1{this, "Command1"};   // Add to Order
    Ctl<CommandButton> Command5{this, "Command5"};   // Add only Name/# to Receipt
    Ctl<CommandButton> Command2{this, "Command2"};   // Update Customer

    // Add frame.
    Ctl<Frame> Frame1{this, "Frame1"};
    Ctl<TextBox> Text3{this, "Text3"};               // phone
    Ctl<TextBox> Text1{this, "Text1"};               // name
    Ctl<TextBox> txtjoindate{this, "txtjoindate"};
    Ctl<TextBox> txtpointperdollar{this, "txtpointperdollar"};
    Ctl<TextBox> txtcashvalue{this, "txtcashvalue"};
    Ctl<TextBox> txtcustomerpoint{this, "txtcustomerpoint"};
    Ctl<TextBox> txttotalsale{this, "txttotalsale"};
    Ctl<TextArea> Text2{this, "Text2"};              // info and directions
    Ctl<CommandButton> Command6{this, "Command6"};   // Add New Customer
    Ctl<CommandButton> Command8{this, "Command8"};   // Blank Direction
    Ctl<CommandButton> Command7{this, "Command7"};   // Close

    // The on-screen keyboard.
    Ctl<Frame> Frame5{this, "Frame5"};
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};

    // The box the keyboard types into, and the button its "Done" presses
    // (none: "Done" only hides the keyboard).
    QPointer<QWidget> keyboardtarget;
    QPointer<CommandButton> keyboarddonebutton;

    void Command3_Click();
    void Command4_Click();
    void Command2_Click();
    void Command6_Click();
    void Command8_Click();
    void Command7_Click();
    void Command1_Click();
    void Command5_Click();
    void cmdkeyletter_Click(int Index);

    // Attaches a customer to an order screen's ticket as "Add to Order"
    // does (the info, purchases, the points' cash value and "Use Point ")
    // or, nameonly, as "Add only Name/# to Receipt" (name and points only).
    // The record's Info is the text to show, with line breaks.
    static void attach(OrderScreen& s, const customerfile::customerrecord& r, bool nameonly);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

protected:
    void build() override;

private:
    void keys();
    // Makes a box the keyboard's target and shows the keyboard.
    void target(QWidget* box, CommandButton* done = nullptr);
    // Fills the find frame from a found line; false when none was found.
    bool showfound(int fields, bool phonesearch);
    // Fills the find frame with a customer's values: a field the line
    // lacks leaves its box as it was.
    void showrecord(const customerfile::customerrecord& r, bool phonesearch);

    // The customer's line as the last search showed it, and how it was
    // searched: an update is refused when the line changed since (empty
    // phone: nothing shown in this opening).
    customerfile::customerrecord lookedup;
    bool lookedupbyphone = true;
};
