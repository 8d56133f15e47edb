#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The settings and menu editor. Its load is the settings load: it reads
// data/allsetting2.txt into the shared tables and shows them in its
// fields; every field writes through to its table entry as it changes;
// "Save" writes the tables back to the file.
class grocerryandrestaredit : public Form {
    Q_OBJECT
public:
    grocerryandrestaredit() : Form(QStringLiteral("grocerryandrestaredit")) {}

    CtlArray<TextBox> txtcategory{this, "txtcategory"};    // 0..18
    CtlArray<TextBox> txtcatcolor{this, "txtcatcolor"};    // 0..18
    CtlArray<TextBox> txtmaintax{this, "txtmaintax"};      // 0..11
    CtlArray<TextBox> txtbusinfo{this, "txtbusinfo"};      // 0..11
    CtlArray<TextBox> Text2{this, "Text2"};                // 0..5
    CtlArray<CheckBox> Check7{this, "Check7"};             // 0..13
    Ctl<ComboBox> comboboxtime{this, "comboboxtime"};
    Ctl<Frame> Frame3{this, "Frame3"};
    Ctl<CommandButton> Command9{this, "Command9"};
    Ctl<CommandButton> Command1{this, "Command1"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Command1_Click();

protected:
    void build() override;

private:
    void showTables();
    bool filling_ = false;
};
