#pragma once
#include "kitchen/kitchenboxes.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QRect>

namespace kitchen {
// ">>" on the display and on its copy: page 1 gives way to page 2 alone,
// 2 to 3, 3 to 1; any other page number turns nothing.
void turnPage(int& holffram, Frame* page1, Frame* page2, Frame* page3);
} // namespace kitchen

// The kitchen display: a borderless black window on a kitchen monitor
// showing the 45 order boxes on three pages, the ticket being rung on
// this register, and four buttons. It moves when dragged and resizes when
// dragged within 5 pixels of an edge (a press on a page or a box counts
// too); its place can be saved and is applied at every load.
class frmkichendiplay : public Form {
    Q_OBJECT
public:
    frmkichendiplay() : Form(QStringLiteral("frmkichendiplay")) {}

    Ctl<Frame> Frame1{this, "Frame1"};   // page 1, the newest
    Ctl<Frame> Frame2{this, "Frame2"};
    Ctl<Frame> Frame3{this, "Frame3"};
    CtlArray<ListBox> List1{this, "List1"};   // the order boxes 0..44
    Ctl<ListBox> List2{this, "List2"};        // the ticket being rung here
    Ctl<Label> Label1{this, "Label1"};        // "LIVE FROM REGISTER"
    Ctl<TextBox> txthold2daysagodate{this, "txthold2daysagodate"};
    Ctl<CommandButton> Command1{this, "Command1"};   // Close
    Ctl<CommandButton> Command2{this, "Command2"};   // Kichen File
    Ctl<CommandButton> Command4{this, "Command4"};   // Save Position
    Ctl<CommandButton> Command3{this, "Command3"};   // >>
    // Working state, hidden: the kitchen folder, the done receipt numbers
    // and the lines of the last refresh.
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<ListBox> lstdone{this, "lstdone"};
    Ctl<ListBox> lsthold_all{this, "lsthold_all"};

    int holffram = 1;   // the page shown

    void Form_Load() override;
    void Form_Resize() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void List1_Click(int Index);

    // One refresh of the boxes from the kitchen folder's files.
    void refreshboxes();

    static const QStringList savedmessage;
    static const QString notsavedmessage;
    static QString positionfile();

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* w);
    int gripX_ = 75, gripY_ = 75;
    bool dragging_ = false;
    kitchen::Grips grips_;
    QRect start_;
    QPoint pressedAt_;   // the cursor at the press, twips
};
