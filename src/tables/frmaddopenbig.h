#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The table picker, as far as the tender needs it: the slot in Label3
// (0 to 137) and the mode word in Label6; "Add To This Table" holds the
// order screen's ticket in a free slot by running the cash tender into the
// slot's file data/opentablefile<slot>.txt with nothing printed, and
// "Ready To Pay" rings a held order back onto the order screen.
class frmaddopenbig : public Form {
    Q_OBJECT
public:
    frmaddopenbig() : Form(QStringLiteral("frmaddopenbig")) {}

    static constexpr int slotcount = 138;

    Ctl<Label> Label1{this, "Label1"};               // " Table"
    Ctl<Label> Label3{this, "Label3"};               // the selected slot
    Ctl<Label> Label6{this, "Label6"};               // mode word, hidden
    Ctl<CommandButton> Command5{this, "Command5"};   // Add To This Table
    Ctl<CommandButton> Command6{this, "Command6"};   // Ready To Pay

    void Command5_Click();
    void Command6_Click();

    // The held-order file of a slot.
    static QString slotfile(int slot);
    // Whether the slot's file holds a held order (a line that is not empty).
    static bool holdsorder(int slot);
    // What "Ready To Pay" says when the slot's file could not be emptied.
    static const QString notemptiedmessage;

protected:
    void build() override;

private:
    // The slot named in Label3, or -1.
    int selectedslot();
};
