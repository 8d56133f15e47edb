#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keyboard.h"
#include "settings/checkedbox.h"

#include <QPointer>

// The settings and menu editor, made for a touch screen. Its load is the
// settings load: it reads data/allsetting2.txt into the shared tables and
// shows them in its fields; every field writes through to its table entry
// as it changes; "Save" writes the tables back to the file. The grid shows
// the 30 item slots of one category; a click on a field opens the on-screen
// keyboard.
class grocerryandrestaredit : public Form {
    Q_OBJECT
public:
    grocerryandrestaredit() : Form(QStringLiteral("grocerryandrestaredit")) {}

    static constexpr int gridrows = 30;

    // The grid: row r edits slot lblactivecatgory + r.
    CtlArray<TextBox> txtname{this, "txtname"};
    CtlArray<TextBox> txtprice{this, "txtprice"};
    CtlArray<TextBox> txttax{this, "txttax"};
    CtlArray<ComboBox> cbweight{this, "cbweight"};
    CtlArray<TextBox> txtinventory{this, "txtinventory"};
    CtlArray<CheckBox> Check1{this, "Check1"};
    CtlArray<TextBox> txtbarcode{this, "txtbarcode"};
    CtlArray<TextBox> txtkey{this, "txtkey"};
    CtlArray<TextBox> Text1{this, "Text1"};
    CtlArray<TextBox> txtpic{this, "txtpic"};
    CtlArray<TextBox> txtcolor{this, "txtcolor"};
    CtlArray<Label> lblcolumn{this, "lblcolumn"};   // the column captions
    Ctl<Label> lblactivecatgory{this, "lblactivecatgory"};
    Ctl<Label> lblactivename{this, "lblactivename"};

    CtlArray<TextBox> txtcategory{this, "txtcategory"};    // 0..18
    CtlArray<TextBox> txtcatcolor{this, "txtcatcolor"};    // 0..18, out of sight

    // Taxes under the grid; extra taxes on Frame3.
    CtlArray<TextBox> txtmaintax{this, "txtmaintax"};      // 0..11
    CtlArray<Label> lblmaintax{this, "lblmaintax"};        // 0..2
    Ctl<Frame> Frame3{this, "Frame3"};
    Ctl<Label> lbltaxname{this, "lbltaxname"};
    Ctl<Label> lbltaxrate{this, "lbltaxrate"};
    Ctl<Label> lbltaxhint{this, "lbltaxhint"};

    // Business texts and receipt messages.
    Ctl<Frame> Frame1{this, "Frame1"};
    CtlArray<TextBox> txtbusinfo{this, "txtbusinfo"};      // 0..11
    CtlArray<Label> lblbusinfo{this, "lblbusinfo"};        // 0..11
    Ctl<Label> lblreceiptmessages{this, "lblreceiptmessages"};

    // Configuration: option texts and flags, close time, kitchen display.
    Ctl<Frame> Frame2{this, "Frame2"};
    CtlArray<TextBox> Text2{this, "Text2"};                // 0..5
    CtlArray<Label> lbltext2{this, "lbltext2"};            // 0..5
    Ctl<Label> lbladditionalpos{this, "lbladditionalpos"};
    CtlArray<CheckBox> Check7{this, "Check7"};             // 0..13
    Ctl<Label> lblclosetime{this, "lblclosetime"};
    Ctl<ComboBox> comboboxtime{this, "comboboxtime"};

    // The on-screen keyboard.
    Ctl<Frame> Frame6{this, "Frame6"};
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};   // 0..41

    Ctl<Label> lblhelpcategory{this, "lblhelpcategory"};
    Ctl<Label> lblhelpbarcode{this, "lblhelpbarcode"};
    Ctl<Label> lblhelptax{this, "lblhelptax"};
    Ctl<Label> lblhelpprice{this, "lblhelpprice"};

    Ctl<CommandButton> Command1{this, "Command1"};   // Save
    Ctl<CommandButton> Command2{this, "Command2"};   // Close
    Ctl<CommandButton> Command3{this, "Command3"};   // Set (kitchen printer)
    Ctl<CommandButton> Command4{this, "Command4"};   // configuration panel
    Ctl<CommandButton> Command5{this, "Command5"};   // business panel
    Ctl<CommandButton> Command6{this, "Command6"};   // Print Barcode
    Ctl<CommandButton> Command7{this, "Command7"};   // Reset Kitchen Display Postion
    Ctl<CommandButton> Command8{this, "Command8"};   // Help
    Ctl<CommandButton> Command9{this, "Command9"};   // Multi Tax / Sngl Tax

    // The box the on-screen keys type into.
    QPointer<QWidget> keyboardtarget;
    // The grid row whose barcode "Print Barcode" prints (-1: none clicked).
    int barcoderow = -1;

    // The window's own keys; the others are the shared keyboard's.
    static constexpr int doneKey = keyboard::doneKey;
    static constexpr int enterKey = keyboard::enterKey;
    static constexpr int spaceKey = keyboard::spaceKey;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

    void txtcategory_Click(int c);   // shows category c in the grid
    // A price field's change: stored when it is a price, refused otherwise.
    void txtprice_Change(TextBox* field, int slot);
    // A tax field's change: stored when it is a rate, refused otherwise.
    void txttax_Change(TextBox* field, int slot);
    void txtcategory_DblClick(int c);
    void txtname_DblClick(int r);
    void cmdkeyletter_Click(int k);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();

    // The first slot of the category shown (0 when the label holds no
    // category's first slot).
    int activeslot();

protected:
    void build() override;

private:
    // Where a field's keyboard goes: at the window's top, or at its foot.
    enum class KeyboardAt { top, bottom };
    void openkeyboard(QWidget* field, KeyboardAt at);
    void opencolorbox(int index, bool category);
    void buildgrid(QWidget* w);
    void buildsettings(QWidget* w);
    void buildkeyboard(QWidget* w);
    void showTables();
    // Stores a field's text in its table entry when it passes its rule;
    // otherwise the field keeps the text, the entry keeps its value, and a
    // message says why (checkedbox).
    void storechecked(TextBox* field, QStringList& table, int index, checkedbox::Rule rule);
    // The boxes holding a refused text, as Save names them.
    QStringList refusedboxes();
    void importlegacy();
    bool filling_ = false;
};
