#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The vendors, stock and expense window, as far as the daily report window
// needs it: the note page and the button that brings it to the front.
class Form4big : public Form {
    Q_OBJECT
public:
    Form4big() : Form(QStringLiteral("Form4big")) {}

    Ctl<Frame> Frame4{this, "Frame4"};               // the date-lists panel
    Ctl<Frame> framemessage{this, "framemessage"};   // the note page
    Ctl<Label> Label4{this, "Label4"};
    Ctl<TextArea> Text2{this, "Text2"};              // the note
    Ctl<CommandButton> Command11{this, "Command11"}; // Add to out of stock
    Ctl<CommandButton> Command15{this, "Command15"}; // Stock/Messages
    Ctl<CommandButton> Command35{this, "Command35"}; // Close

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command15_Click();

protected:
    void build() override;
};
