#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The extra-item editor. Its load appends the extra items of
// data/itemsdata.txt to the item tables behind slot 598.
class frmaddremoveitem : public Form {
    Q_OBJECT
public:
    frmaddremoveitem() : Form(QStringLiteral("frmaddremoveitem")) {}
    // The boxes an order screen fills in for a code or name it did not find.
    CtlArray<TextBox> txtname{this, "txtname"};
    CtlArray<TextBox> txtprice{this, "txtprice"};
    CtlArray<TextBox> txtbarcode{this, "txtbarcode"};
    Ctl<CommandButton> Command4{this, "Command4"};   // Add / Add and Ring
    Ctl<CommandButton> Command7{this, "Command7"};   // Update
    void Form_Load() override;

protected:
    void build() override;
};
