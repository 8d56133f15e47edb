/*
 * A colour picker form. build() lays out one option button per swatch, coloured with its number,
 * plus Done and Cancel. A click paints a box on the editor form and writes the number as text into
 * the matching colour box. lblfrom's caption chooses a category ("cats") or an item row, and
 * indexfromedit chooses which one. The window stays open for more picks until Done or Cancel shows
 * getform again and unloads it.
 */
#include "settings/colorbox.h"
#include "core/moduletables.h"
#include "platform/make.h"
#include "settings/grocerryandrestaredit.h"

namespace {
// Colour number, then column and row (from 1) of each swatch.
struct Swatch {
    qint64 number;
    int column, row;
};
// Placed by build(): column n takes the left edge columnleft[n-1], and row n takes the top 240 +
// 480 * (n - 1). So {33023, 4, 6} sits at left 7440, top 2640.
const Swatch swatches[colorbox::swatchcount] = {
    {-2147483635, 1, 1}, {8421631, 1, 2},  {8438015, 1, 3},  {255, 1, 4},
    {33023, 4, 6},       {8454016, 2, 6},  {12640511, 1, 6}, {12648384, 2, 5},
    {128, 1, 5},         {49344, 2, 3},    {32896, 2, 4},    {65535, 2, 2},
    {8454143, 2, 1},     {16711935, 3, 6}, {16744703, 3, 5}, {16761024, 3, 3},
    {16744576, 3, 4},    {49152, 3, 2},    {65280, 3, 1},    {12583104, 1, 7},
    {-2147483635, 4, 5}, {14737632, 4, 3}, {-2147483633, 4, 4}, {8421504, 4, 2},
    {16777215, 4, 1},    {8421376, 2, 7},  {16776960, 3, 7}, {12632064, 4, 7},
    {192, 2, 8},         {8388736, 3, 8},
};
const int columnleft[4] = {240, 2640, 5040, 7440};
} // namespace

qint64 colorbox::swatchcolor(int i)
{
    // Any index outside 0..swatchcount-1 gives 0.
    return i >= 0 && i < swatchcount ? swatches[i].number : 0;
}

void colorbox::build()
{
    setDesignSize(9960, 5040);
    window()->setWindowTitle(QStringLiteral("Pick Color"));
    QWidget* w = window();
    ctl::make(lblfrom, w, {240, 4200, 1200, 300});
    lblfrom->setVisible(false);
    for (int i = 0; i < swatchcount; ++i) {
        const Swatch& s = swatches[i];
        OptionButton* b = ctl::make(Option1, i, w,
                                    {columnleft[s.column - 1], 240 + 480 * (s.row - 1), 2295, 375},
                                    "", [this, i] { Option1_Click(i); });
        // Every click acts, also a second one on the same swatch.
        b->setAutoExclusive(false);
        ctl::setBackColor(b, s.number);
        b->setAutoFillBackground(true);
    }
    ctl::make(Command1, w, {5040, 4200, 2295, 480}, "Done", [this] { Command1_Click(); });
    ctl::make(Command2, w, {7440, 4200, 2295, 480}, "Cancel", [this] { Command2_Click(); });
}

void colorbox::Option1_Click(int i)
{
    // Unchecked at once, so no swatch stays marked as chosen.
    OptionButton* b = Option1(i);
    if (b)
        b->setChecked(false);
    auto* ed = getformAs<grocerryandrestaredit>();
    if (!ed || i < 0 || i >= swatchcount)
        return;
    const qint64 number = swatches[i].number;
    const QString text = QString::number(number);
    if (lblfrom->Caption() == QLatin1String("cats")) {
        // The two kinds have different bounds: categories go by mod::categorycount, item rows by
        // the editor's gridrows. An index outside them paints nothing.
        if (indexfromedit < 0 || indexfromedit >= mod::categorycount)
            return;
        ctl::setBackColor(ed->txtcategory(indexfromedit), number);
        ed->txtcatcolor(indexfromedit)->setText(text);   // stores categorycolor
        return;
    }
    if (indexfromedit < 0 || indexfromedit >= grocerryandrestaredit::gridrows)
        return;
    ctl::setBackColor(ed->txtname(indexfromedit), number);
    ed->txtcolor(indexfromedit)->setText(text);   // stores menuitemcolor
}

// Neither button takes back a colour already applied.
void colorbox::Command1_Click()
{
    if (getform)
        getform->show();
    unload();
}

void colorbox::Command2_Click() { Command1_Click(); }
