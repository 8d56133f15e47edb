#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "settings/checkedbox.h"
#include "settings/extraitems.h"

#include <QPointer>

#include <array>
#include <optional>

// The extra-item editor: items beyond the 599 menu slots, kept in
// data/itemsdata.txt. Its load appends them to the item tables behind slot
// 598. It adds a new item (refused when its name or barcode is empty or
// taken by any slot), finds one by exact barcode or name or lists them all,
// edits a picked one straight in the tables, saves them all ("Update") and
// prints a barcode. Opened for a scanned code that nothing holds, "Add and
// Ring" adds the item and rings it on the order screen (getform) at once.
class frmaddremoveitem : public Form {
    Q_OBJECT
public:
    frmaddremoveitem() : Form(QStringLiteral("frmaddremoveitem")) {}

    // The item's boxes, in the order of the fields they edit.
    CtlArray<TextBox> txtname{this, "txtname"};
    CtlArray<TextBox> txtprice{this, "txtprice"};
    CtlArray<TextBox> txttax{this, "txttax"};
    CtlArray<ComboBox> cbweight{this, "cbweight"};
    CtlArray<TextBox> txtinventory{this, "txtinventory"};
    CtlArray<CheckBox> Check1{this, "Check1"};   // track stock
    CtlArray<TextBox> txtbarcode{this, "txtbarcode"};
    Ctl<ComboBox> Combo1{this, "Combo1"};           // category
    CtlArray<TextBox> txtkey{this, "txtkey"};       // never stored
    CtlArray<TextBox> Text1{this, "Text1"};         // discount percent
    CtlArray<TextBox> txtpic{this, "txtpic"};       // location
    CtlArray<TextBox> txtcolor{this, "txtcolor"};   // colour, not shown
    CtlArray<Label> Label1{this, "Label1"};         // the boxes' captions

    Ctl<Label> Label2{this, "Label2"};   // what the window is for
    Ctl<Label> Label3{this, "Label3"};   // how to search
    Ctl<TextBox> Text2{this, "Text2"};   // search box
    Ctl<ListBox> List1{this, "List1"};   // names of the listed items
    Ctl<ListBox> List2{this, "List2"};   // their slots, row for row

    Ctl<CommandButton> Command4{this, "Command4"};   // Add / Add and Ring
    Ctl<CommandButton> Command6{this, "Command6"};   // Search
    Ctl<CommandButton> Command3{this, "Command3"};   // Load Avail Items
    Ctl<CommandButton> Command7{this, "Command7"};   // Update
    Ctl<CommandButton> Command1{this, "Command1"};   // Print Barcode
    Ctl<CommandButton> Command2{this, "Command2"};   // Close
    Ctl<CommandButton> cmddonoting{this, "cmddonoting"};

    Ctl<Frame> Frame5{this, "Frame5"};   // on-screen keyboard
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};

    // True while a pick fills the boxes: their changes are not written
    // into the tables until a box that clears it has had the focus.
    bool fillingboxes = false;
    QPointer<QWidget> keyboardtarget;
    QPointer<CommandButton> donebutton;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Command4_Click();
    void Command6_Click();
    void Command3_Click();
    void Command7_Click();
    void Command1_Click();
    void Command2_Click();
    void cmddonoting_Click();
    void List1_Click();
    void cmdkeyletter_Click(int Index);

protected:
    void build() override;

private:
    void keys();
    // A box took the focus: the keyboard types into it and its "Done"
    // presses done.
    void target(QWidget* box, CommandButton* done, bool editsnow);
    // A box's new value for the picked item, held until Update.
    void writethrough(int field, const QString& value);
    // The price or tax box's change: held when it passes its rule;
    // otherwise the box keeps the text and says why (checkedbox).
    void checkedwritethrough(TextBox* box, int field, checkedbox::Rule rule);
    // The picked item's edited fields, not yet in the tables.
    std::array<std::optional<QString>, extraitems::itemfieldcount> edits_;
    // The picked item as its boxes were filled: Update refuses it when the
    // other register has changed it since.
    extraitems::menuitemrecord shown_;
    // Fills the boxes from a slot and takes it as shown.
    void showitem(qsizetype slot);
    // A listed item the other register removed: its row goes, nothing is
    // picked and the boxes are cleared.
    void droprow(int row);
    // Update under the data folder's lock: what came of it.
    enum class Updated { saved, changed, removed, unreadable, unwritten, barcode };
    // `message`: the barcode refusal, or the fields the other register changed.
    Updated updatepicked(qsizetype picked, QString& message);
    // The picked slot (List2's selected row), or -1.
    qsizetype pickedslot();
    // The extra item's slot listed on a row of List2; -1 for any other.
    qsizetype slotatrow(int row);
    void clearboxes();
    bool clearing_ = false;
};
