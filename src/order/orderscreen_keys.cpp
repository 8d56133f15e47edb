// The screen's keys: the price keypad, the on-screen keyboard that types
// into the last entry box that took the focus, the find frame, and the
// small handlers of the entry boxes.
#include "order/orderscreen.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
bool isLetterKey(int index) { return index >= 0 && index <= 25; }
}

void OrderScreen::focusbox(TextBox* box)
{
    if (!box)
        return;
    if (box->hasFocus())
        return;
    box->setFocus();
    // An inactive window takes no focus event; its box's handling still runs.
    if (!box->hasFocus() && box->onGotFocus)
        box->onGotFocus();
}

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

void OrderScreen::setLetterCase(bool upper)
{
    for (int i = 0; i <= 25; ++i)
        if (CommandButton* k = cmdkeyletter(i))
            k->setCaption(upper ? k->Caption().toUpper() : k->Caption().toLower());
}

void OrderScreen::cmdkeyletter_Click(int Index)
{
    auto* target = qobject_cast<TextBox*>(keyboardtarget.data());
    switch (Index) {
    case 40: {   // Search
        int enter = 13;
        txtitemname_KeyPress(enter);
        return;
    }
    case 38:     // <<: a real Backspace, seen by the box's own key handling
        if (target) {
            focusbox(target);
            QCoreApplication::postEvent(
                target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier));
        }
        return;
    case 26:     // Done
        if (ctl::visible(Frame6))
            Command26->press();
        Frame5->setVisible(false);
        focusbox(txtprice);
        return;
    case 27:     // CAP: the next letter only
        setLetterCase(true);
        return;
    default:
        break;
    }
    CommandButton* key = cmdkeyletter(Index);
    if (!key || (!isLetterKey(Index) && !(Index >= 28 && Index <= 37)))
        return;
    // Typed text, not a key press: the box's change handling runs, its key
    // handling does not.
    if (target)
        target->insert(key->Caption());
    setLetterCase(false);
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
