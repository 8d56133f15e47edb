#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// "Help": the item-name prefixes that print an item's receipt line italic.
class frmpic : public Form {
    Q_OBJECT
public:
    frmpic() : Form(QStringLiteral("frmpic")) {}

    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<TextBox> Text2{this, "Text2"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<TextBox> Text3{this, "Text3"};
    Ctl<CommandButton> Command1{this, "Command1"};   // Close

protected:
    void build() override;
};
