/*
 * Lays out the name keyboard and writes the typed name onto a table-picker slot button. The letter
 * keys type into Text1 through keyboard::press. While lbldelhighlighted says "high", the first key
 * press clears the preset name. Done reads the slot number from the hidden lblkeeptablenum and,
 * when the picker is the caller, sets that slot button's caption, then unloads. Clear only empties
 * the text.
 */
#include "tables/frmkeyboard.h"
#include "platform/make.h"

#include "core/moduletables.h"
#include "platform/keyboard.h"
#include "platform/textrules.h"
#include "tables/frmaddopenbig.h"
#include "tables/heldorder.h"

void frmkeyboard::build()
{
    setDesignSize(9000, 3900);
    QWidget* w = window();
    ctl::make(Label2, w, {120, 60, 8760, 660},
              "Enter the name of the caller/online that is placing an order. the table you have "
              "selected will have his/her name to track whois order is.");
    Label2->setWordWrap(true);
    ctl::make(Label1, w, {120, 840, 975, 375}, "Name");
    ctl::make(Text1, w, {1200, 780, 5955, 495});
    ctl::setFontSize(Text1, 14);
    ctl::make(Command3, w, {7320, 780, 1560, 495}, "Clear", [this] { Command3_Click(); });
    ctl::make(lblkeeptablenum, w);
    ctl::make(lbldelhighlighted, w);
    lblkeeptablenum->setVisible(false);
    lbldelhighlighted->setVisible(false);

    // The letters as on a typewriter; the lower-case "p" takes the place
    // of the P.
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; rows[r][c]; ++c) {
            const char letter = rows[r][c];
            // Maps a letter to its key index: A..O give 0..14, Q..Z give 15..24 (W is 15 + 6 =
            // 21), and P takes the last index, 25.
            const int i = letter == 'P' ? 25 : letter <= 'O' ? letter - 'A' : 15 + (letter - 'Q');
            // Each row is shifted right by 435, half the 870 key pitch, and down by 795. For
            // example, row 1, column 0 sits at left 555, top 2235.
            CommandButton* key =
                ctl::make(cmdkeyletter, i, w, {120 + 435 * r + 870 * c, 1440 + 795 * r, 840, 735},
                          keyboard::caption(i), [this, i] { cmdkeyletter_Click(i); });
            // NoFocus means a click on a key leaves keyboard focus where it was.
            key->setFocusPolicy(Qt::NoFocus);
            ctl::setFont(key, QStringLiteral("Arial"), 14, true);
        }
    }
    ctl::make(Command2, w, {7320, 3030, 1560, 735}, "Done", [this] { Command2_Click(); });
}

void frmkeyboard::cmdkeyletter_Click(int Index)
{
    // The name the picker put in is replaced by the first letter.
    if (lbldelhighlighted->Caption() == QLatin1String("high")) {
        Text1->setText(QString());
        lbldelhighlighted->setCaption(QString());
    }
    keyboard::press(cmdkeyletter, Index, Text1);
    // Each key types its own caption, so the letters keep their case.
    for (int i = 0; i <= 25; ++i)
        if (CommandButton* k = cmdkeyletter(i))
            k->setCaption(keyboard::caption(i));
}

void frmkeyboard::Command3_Click() { Text1->setText(QString()); }

void frmkeyboard::Command2_Click()
{
    const std::optional<double> slot = textrules::toNumber(lblkeeptablenum->Caption());
    // The slot must parse as a whole number from 0 to buttonCount - 1, so "12.5" or "-1" are
    // ignored. An empty name leaves the button's caption as it was.
    if (mod::keyboardcaller == QLatin1String("frmaddopenbig") && !Text1->Text().isEmpty() && slot
        && *slot >= 0 && *slot < heldorder::buttonCount && *slot == double(int(*slot))) {
        if (CommandButton* b = form<frmaddopenbig>().Command1(int(*slot)))
            b->setCaption(Text1->Text());
    }
    // Unloads whether or not a caption was written.
    unload();
}
