// The screen's keys: the price keypad, the on-screen keyboard that types
// into the last entry box that took the focus, the find frame, and the
// small handlers of the entry boxes.
#include "order/orderscreen.h"
#include "platform/keyboard.h"

void OrderScreen::focusbox(TextBox* box) { keyboard::focusTarget(box); }

void OrderScreen::showkeyboard(TextBox* box)
{
    if (!Check55->isChecked()) {
        Frame5->setVisible(true);
        Frame5->raise();
    }
    keyboardtarget = box;
}

void OrderScreen::txtitemname_GotFocus() { showkeyboard(txtitemname); }
void OrderScreen::txtdiscount_GotFocus() { showkeyboard(txtdiscount); }
void OrderScreen::txtqnt_GotFocus() { showkeyboard(txtqnt); }

void OrderScreen::txtdiscount_Click() { txtdiscount->setText(QString()); }

void OrderScreen::txtdiscount_LostFocus()
{
    auto* target = qobject_cast<TextBox*>(keyboardtarget.data());
    if (txtdiscount->Text().isEmpty() && (!target || target->Text().isEmpty()))
        txtdiscount->setText(QStringLiteral("0"));
}

void OrderScreen::txtqnt_Click() { txtqnt->setText(QString()); }

// The second name box types into the name box: every change is the name
// box's text, and its Enter is the name box's Enter.
void OrderScreen::Text9_Change() { txtitemname->setText(Text9->Text()); }

void OrderScreen::Text9_Click() { Text9->setText(QString()); }

void OrderScreen::Text9_GotFocus() { showkeyboard(Text9); }

void OrderScreen::Text9_KeyPress(int& KeyAscii)
{
    // The name box's handling gets a key of its own: whatever it does
    // with it leaves this box's key alone.
    if (KeyAscii != 13)
        return;
    int enter = 13;
    txtitemname_KeyPress(enter);
}

// ---------------------------------------------------------------- keypad

void OrderScreen::keypad(const QString& digits)
{
    focusbox(txtprice);
    txtprice_GotFocus();
    keyboardtarget = txtprice.get();
    // The zero keys only add to a price already begun.
    if (digits.size() > 1 && txtprice->Text().isEmpty())
        return;
    txtprice->setText(txtprice->Text() + digits);
    txtprice->setCursorPosition(int(txtprice->Text().size()));
}

// ---------------------------------------------------------------- keyboard

void OrderScreen::cmdkeyletter_Click(int Index)
{
    switch (Index) {
    case 40: {   // Search
        int enter = 13;
        txtitemname_KeyPress(enter);
        return;
    }
    case 26:     // Done
        if (ctl::visible(Frame6))
            Command26->press();
        Frame5->setVisible(false);
        focusbox(txtprice);
        return;
    default:
        // The shared keys: letters, digits, CAP and a real Backspace.
        keyboard::press(cmdkeyletter, Index, keyboardtarget.data());
        return;
    }
}

// ---------------------------------------------------------------- find frame

void OrderScreen::Command25_Click()
{
    Frame6->setVisible(true);
    focusbox(Text8);
}

void OrderScreen::Command26_Click()
{
    txtitemname->setText(Text8->Text());
    int enter = 13;
    txtitemname_KeyPress(enter);
    txtitemname->setText(QString());
    Frame6->setVisible(false);
    Frame5->setVisible(false);
}

void OrderScreen::Command30_Click()
{
    Frame6->setVisible(false);
    Frame5->setVisible(false);
    focusbox(txtprice);
}

// ---------------------------------------------------------------- preset names

void OrderScreen::Command114_Click()
{
    txtitemname->setText(QStringLiteral("Special"));
    focusbox(txtprice);
}

void OrderScreen::Command9_Click()
{
    txtitemname->setText(QStringLiteral("Misc Item..."));
    focusbox(txtprice);
}

void OrderScreen::Command77_Click() { Command9_Click(); }

void OrderScreen::Command12_Click()
{
    txtitemname->setText(QString());
    txtprice->setText(QString());
    txtamounttend->setText(QString());
}
