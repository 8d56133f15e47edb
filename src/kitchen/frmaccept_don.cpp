/*
 * Asks whether a kitchen order is done and records the answer on the kitchen display. ask fills
 * the two labels from the clicked box and opens modal, then Done reads those labels back to add
 * the order to the display's done list and clear the box. Undo and Cancel both just close.
 */
#include "kitchen/frmaccept_don.h"
#include "platform/make.h"

#include "kitchen/frmkichendiplay.h"
#include "platform/textrules.h"

void frmaccept_don::build()
{
    setDesignSize(4680, 1800);
    QWidget* w = window();
    w->setWindowFlag(Qt::Tool, true);
    w->setWindowTitle(QString());
    ctl::make(Label2, w, {120, 120, 3000, 375});
    ctl::make(Label1, w, {3240, 120, 1320, 375});
    ctl::setFont(Label2, QStringLiteral("Arial"), 12, true);
    ctl::make(Command2, w, {120, 720, 1455, 855}, "Done", [this] { Command2_Click(); });
    ctl::make(Command1, w, {1680, 720, 1335, 855}, "Undo", [this] { Command1_Click(); });
    ctl::make(Command3, w, {3120, 720, 1455, 855}, "Cancel", [this] { Command3_Click(); });
}

void frmaccept_don::ask(Form* owner, int index, const ListBox* box)
{
    if (!box)
        return;
    load();
    Label1->setCaption(QString::number(index));
    // An empty box shows a blank order line instead of reading past its end.
    Label2->setCaption(box->ListCount() > 0 ? box->List(0) : QString());
    showModal(owner);
}

void frmaccept_don::Command2_Click()
{
    // The order shown at the click is marked; its box is cleared only if a
    // refresh has not put another order there since.
    const QString shown = Label2->Caption();
    frmkichendiplay& display = form<frmkichendiplay>();
    display.lstdone->AddItem(shown);
    const std::optional<double> index = textrules::toNumber(Label1->Caption());
    // Label1 counts as an index only when it parses to a whole number: "4" can clear box 4, while
    // "4.5" or text clears nothing, but the line is still added to lstdone.
    if (index && *index == double(int(*index)))
        if (ListBox* box = display.List1(int(*index)))
            if ((box->ListCount() > 0 ? box->List(0) : QString()) == shown)
                box->Clear();
    unload();
}

// Undo takes nothing off the done list.
void frmaccept_don::Command1_Click() { unload(); }
void frmaccept_don::Command3_Click() { unload(); }
