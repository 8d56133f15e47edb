#pragma once
#include "platform/controls.h"
#include "platform/form.h"

#include <QPointer>

// The refund window: the earlier receipt's number or the day to book into,
// a reason, the amount before tax (cents implied) and a note; "Refund Cash"
// and "Refund Card" append one negative line to that day's sale file and
// print a refund receipt. It works on its getform, the order screen.
class refundfrm : public Form {
    Q_OBJECT
public:
    refundfrm() : Form(QStringLiteral("refundfrm")) {}

    // The day of the receipt last searched ("mm-dd-yyyy") and its sale
    // file; while set, every refund is booked into that file. The search
    // sets them; "Refund More", a change of the receipt box and a day
    // picked in the list end them.
    QString receiptday;
    QString receiptdayfile;

    Ctl<Label> Label5{this, "Label5"}, Label7{this, "Label7"}, Label4{this, "Label4"}, Label6{this, "Label6"},
        Label8{this, "Label8"}, Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"},
        Label9{this, "Label9"}, Label10{this, "Label10"}, Label11{this, "Label11"};
    Ctl<TextBox> Text3{this, "Text3"};                 // receipt number
    Ctl<CommandButton> Command28{this, "Command28"};   // Find Receipt
    Ctl<ListBox> List1{this, "List1"};                 // Today and the closed days
    Ctl<TextBox> txtprice{this, "txtprice"};           // the digits typed
    Ctl<TextBox> Text1{this, "Text1"};                 // the amount shown
    Ctl<TextBox> txtreason{this, "txtreason"};
    // The reason buttons.
    Ctl<CommandButton> Command10{this, "Command10"}, Command11{this, "Command11"},
        Command12{this, "Command12"}, Command7{this, "Command7"}, Command13{this, "Command13"},
        Command14{this, "Command14"}, Command15{this, "Command15"}, Command5{this, "Command5"},
        Command6{this, "Command6"}, Command8{this, "Command8"}, Command9{this, "Command9"};
    Ctl<ComboBox> Combo1{this, "Combo1"};              // note
    Ctl<CommandButton> Command37{this, "Command37"};   // Refund Cash
    Ctl<CommandButton> Command2{this, "Command2"};     // Refund Card
    Ctl<CommandButton> Command1{this, "Command1"};     // Close
    Ctl<Frame> Frame5{this, "Frame5"};
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};
    Ctl<CommandButton> Command4{this, "Command4"};     // Clear
    Ctl<CommandButton> Command27{this, "Command27"};   // Close
    // The receipt group.
    Ctl<TextArea> Text2{this, "Text2"};
    Ctl<CommandButton> Command16{this, "Command16"};   // Print
    Ctl<CommandButton> Command25{this, "Command25"};   // Refund More
    Ctl<CommandButton> Command26{this, "Command26"};   // Close

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void txtprice_Change();
    void Text1_Change();
    void Text1_GotFocus();
    void reason_Click(CommandButton* button);
    void cmdkeyletter_Click(int Index);
    void Command4_Click();
    void Text3_Change();
    void List1_Click();
    void Command28_Click();
    void Command37_Click();
    void Command2_Click();
    void Command16_Click();
    void Command25_Click();
    void Command1_Click();
    void Command26_Click();
    void Command27_Click();

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box the keyboard and "Clear" act on: the entry box that last
    // took the focus.
    QPointer<QWidget> keyboardtarget;
    void refund(const QString& kind);
    void endreceipt();
    void showreceiptgroup(bool on);
};
