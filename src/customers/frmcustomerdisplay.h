#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The customer-facing display: the ticket's lines and its total, written
// by the order screen's display timer, a welcome text and six large
// promotional texts. It keeps its size and place in
// data/customerdisplay.txt, so it opens on the customer's screen.
class frmcustomerdisplay : public Form {
    Q_OBJECT
public:
    frmcustomerdisplay() : Form(QStringLiteral("frmcustomerdisplay")) {}
    Ctl<Label> Label1{this, "Label1"};   // Your Order
    Ctl<ListBox> List2{this, "List2"};
    Ctl<Label> Label2{this, "Label2"};   // Your Total
    Ctl<Label> Label3{this, "Label3"};
    Ctl<TextArea> Text7{this, "Text7"};  // welcome text
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<TextBox> Text2{this, "Text2"};
    Ctl<TextBox> Text3{this, "Text3"};
    Ctl<TextBox> Text4{this, "Text4"};
    Ctl<TextBox> Text5{this, "Text5"};
    Ctl<TextBox> Text6{this, "Text6"};
    Ctl<CommandButton> Command4{this, "Command4"};   // Save Screen Postion
    Ctl<CommandButton> Command1{this, "Command1"};   // Hide Borders/btns
    Ctl<CommandButton> Command2{this, "Command2"};   // instructions only
    Ctl<CommandButton> Command3{this, "Command3"};   // Close

    void Command4_Click();
    void Command1_Click();
    void Command3_Click();
    // Brings the border and the three buttons back.
    void showframe();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Click() override;

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFrameless(bool on);
};
