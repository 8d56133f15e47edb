#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The order-type chooser: the tender opens it when a ticket has no order
// type yet and stops; a button writes the type into the order screen's
// lblordertype and presses the tender button named in Label1 again, which
// then takes the payment.
class frmcarryorout : public Form {
    Q_OBJECT
public:
    frmcarryorout() : Form(QStringLiteral("frmcarryorout")) {}

    Ctl<CommandButton> Command1{this, "Command1"};   // Carry-out
    Ctl<CommandButton> Command2{this, "Command2"};   // Dine-in
    Ctl<CommandButton> Command3{this, "Command3"};   // Delivery
    Ctl<Label> Label1{this, "Label1"};               // "Cash" or "Credit", hidden
    Ctl<Label> Label2{this, "Label2"};               // the hint strip

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Form_Activate() override;

protected:
    void build() override;

private:
    void choose(const QString& ordertype);
};
