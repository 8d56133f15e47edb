#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "tables/heldorder.h"

#include <array>

// The table picker: 138 slots (tables, call-in and online orders) that
// keep a ticket until it is paid. Each slot's file in data/ is the order:
// the kitchen display reads it, and another register on the same folder
// holds and rings back through it, so the picker reads the files again
// whenever it is shown or a slot is selected; what it keeps in memory is
// only what a file does not say (tip shares being split). The order and
// ticket numbers are the records' own, so a slot read from its file (at
// start, or on the other register) carries the numbers the register that
// held it gave. "Add To This Table" parks the order screen's
// ticket in the selected slot (Label3), "Ready To Pay" rings it back,
// "Print" and "Print / kithn" print a bill and a kitchen copy. The shown
// lists and total are the selected slot's.
class frmaddopenbig : public Form {
    Q_OBJECT
public:
    frmaddopenbig() : Form(QStringLiteral("frmaddopenbig")) {}

    // The mode buttons, one per frame of slot buttons.
    Ctl<CommandButton> Command8{this, "Command8"};     // Open Table Dine-in
    Ctl<CommandButton> Command9{this, "Command9"};     // Call-in
    Ctl<CommandButton> Command3{this, "Command3"};     // More Table Dine-in
    Ctl<CommandButton> Command10{this, "Command10"};   // Online Order
    Ctl<Frame> Frame1{this, "Frame1"};
    Ctl<Frame> Frame2{this, "Frame2"};
    Ctl<Frame> Frame4{this, "Frame4"};
    Ctl<Frame> Frame5{this, "Frame5"};
    CtlArray<CommandButton> Command1{this, "Command1"};   // slots 0..131

    // The selected slot's order.
    Ctl<ListBox> List1{this, "List1"};
    Ctl<ListBox> lstqt{this, "lstqt"};
    Ctl<ListBox> List3{this, "List3"};
    Ctl<Label> lbltotamountleft{this, "lbltotamountleft"};

    Ctl<Label> Label1{this, "Label1"};   // " Table"
    Ctl<Label> Label3{this, "Label3"};   // the selected slot
    Ctl<Label> Label4{this, "Label4"};   // the hint on printing some lines
    Ctl<Label> Label6{this, "Label6"};   // mode word, hidden
    Ctl<Frame> Frame3{this, "Frame3"};   // "Select A Table To Edit"
    Ctl<CommandButton> Command5{this, "Command5"};     // Add To This Table
    Ctl<CommandButton> Command6{this, "Command6"};     // Ready To Pay
    Ctl<CommandButton> Command7{this, "Command7"};     // Print
    Ctl<CommandButton> Command11{this, "Command11"};   // Print / kithn
    Ctl<CommandButton> Command2{this, "Command2"};     // Cancel / Close
    Ctl<TextBox> Text1{this, "Text1"};                 // hidden: the printout being built

    void Command1_Click(int Index);
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command11_Click();
    void Command2_Click();
    void Form_Load() override;
    void QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;

    // What the opener does after showing the window: the mode buttons and
    // the overlay come up again; mode and selection stay as they were.
    void showmodebuttons();

    // A slot's held order (slot 0..137) and the slot named in Label3 (-1:
    // none). A change to the selected slot's order is shown by showslot.
    heldorder::HeldOrder& heldOrder(int slot) { return held_[size_t(slot)]; }
    int selectedSlot();
    void showslot();

    static QString slotfile(int slot);
    // What the buttons say when a file could not be written: the slot's
    // own, or the one named (a file in data/).
    static QString notheldmessage(int slot);
    static QString notaddedmessage(int slot);
    static QString notheldmessage(const QString& file);
    static QString notaddedmessage(const QString& file);
    static const QString partpaidmessage;
    static const QString pointsnotspentmessage;

protected:
    void build() override;

private:
    void setmode(Frame* frame, const QString& word);
    void pressslot(int slot);
    void addtoslot(int slot);
    void firsthold(int slot);
    QList<heldorder::PrintLine> printlines(int slot);
    // The slot's file as this register has still to pay it: without the
    // text rung back onto the order screen's ticket.
    QString unpaidtext(int slot);
    // Reads the slot's file again; the order in memory stays when the file
    // is as it was.
    void refreshslot(int slot);
    void refreshslots();
    void colourslots(int selected);
    // After a hold or an add: memory follows the file.
    void afterwrite(int slot, const QList<sales::TicketLine>& rows, const QString& total, double tax,
                    const QString& discount, const heldorder::HeldCustomer& customer, const QString& stamp);
    std::array<heldorder::HeldOrder, heldorder::slotCount> held_;
    std::array<QString, heldorder::slotCount> heldtext_;   // the text held_ was read from
};
