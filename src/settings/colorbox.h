#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// "Pick Color": thirty swatches that paint a category or an item row of the
// settings editor (its getform) and store the colour number in the tables.
class colorbox : public Form {
    Q_OBJECT
public:
    colorbox() : Form(QStringLiteral("colorbox")) {}

    static constexpr int swatchcount = 30;
    // The colour number a swatch stores (a Windows colour; negative numbers
    // are system colours).
    static qint64 swatchcolor(int i);

    // The category (0..18) or grid row (0..29) to paint.
    int indexfromedit = 0;

    Ctl<Label> lblfrom{this, "lblfrom"};   // "cats": a category; empty: an item row
    CtlArray<OptionButton> Option1{this, "Option1"};
    Ctl<CommandButton> Command1{this, "Command1"};   // Done
    Ctl<CommandButton> Command2{this, "Command2"};   // Cancel

    void Option1_Click(int i);
    void Command1_Click();
    void Command2_Click();

protected:
    void build() override;
};
