/*
 * Offers the installed printers plus an empty entry, in a list that cannot be typed into. Set
 * writes the chosen text into the settings editor that opened the window. Both Set and Cancel then
 * close it.
 */
#include "kitchen/printerselection.h"
#include "platform/make.h"

#include "core/moduletables.h"
#include "platform/printer.h"
#include "settings/grocerryandrestaredit.h"

void printerselection::build()
{
    setDesignSize(5760, 3000);
    QWidget* w = window();
    w->setWindowFlag(Qt::Tool, true);
    w->setWindowTitle(QStringLiteral("Select Kichen printer"));
    ctl::make(Label1, w, {120, 180, 1500, 255}, "Kichen Printer");
    ctl::make(Combo1, w, {1680, 120, 3900, 375});
    // A name from the list or none: nothing typed.
    Combo1->setEditable(false);
    ctl::make(Label2, w, {120, 720, 5520, 255}, "Cashier Drawer Printer will use the default printer");
    ctl::make(Label3, w, {120, 1080, 5520, 540},
              "make sure you save this setting adter you click on set button on the edit window");
    Label3->setWordWrap(true);
    ctl::make(Command1, w, {1680, 1920, 1800, 615}, "Set", [this] { Command1_Click(); });
    ctl::make(Command2, w, {3720, 1920, 1800, 615}, "Cancel", [this] { Command2_Click(); });
}

void printerselection::Form_Load()
{
    Combo1->Clear();
    // The list is rebuilt at each load, so a printer installed since the last opening appears.
    for (const QString& name : Printer::instance().Printers())
        Combo1->AddItem(name);
    // The empty entry clears the kitchen printer.
    Combo1->AddItem(QString());
    // Nothing chosen until the user picks: "Set" then also gives none.
    Combo1->setListIndex(-1);
}

void printerselection::Command1_Click()
{
    // When getform is not the editor, or has no such box, Set only closes the window.
    if (auto* editor = getformAs<grocerryandrestaredit>())
        if (TextBox* box = editor->Text2(mod::text::kitchenprinter))
            box->setText(Combo1->Text());
    unload();
}

void printerselection::Command2_Click() { unload(); }
