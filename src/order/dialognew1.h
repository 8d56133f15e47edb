#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

// The item browser: a full-screen page of 30 item buttons for one of the 19
// categories, with prices, stock counts and sold-out markers, beside a copy
// of the ticket's lines and its total. It makes no line itself: a touch
// rings the item on the order screen that opened it (getform), and
// "Delete" presses that screen's "Delete Item". Its load runs before
// getform is set, so it reads only the tables; the first tick of Timer1
// copies the ticket.
class Dialognew1 : public Form {
    Q_OBJECT
public:
    Dialognew1() : Form(QStringLiteral("Dialognew1")) {}

    // The slot on button 0 of the page shown: category x 30.
    qint16 startpoint = 0;

    Ctl<CommandButton> Command19{this, "Command19"};   // Done
    Ctl<CommandButton> Command18{this, "Command18"};   // None/ Cancel
    Ctl<Label> Label2{this, "Label2"};                 // the ticket's total
    Ctl<CommandButton> Command1{this, "Command1"};     // Delete
    Ctl<ListBox> List1{this, "List1"};                 // the ticket's lines
    CtlArray<CommandButton> btnsideorder{this, "btnsideorder"};
    CtlArray<Label> lblsideorderprice{this, "lblsideorderprice"};
    CtlArray<TextBox> txtsideorderQT{this, "txtsideorderQT"};
    CtlArray<PictureBox> imgside{this, "imgside"};
    CtlArray<Label> lblcat{this, "lblcat"};
    Ctl<FormTimer> Timer1{this, "Timer1"};

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    void lblcat_Click(int Index);
    void txtsideorderQT_Change(int Index);
    void btnsideorder_Click(int Index);
    void Command1_Click();
    void List1_Click();
    void Timer1_Timer();
    void Command18_Click();
    void Command19_Click();

protected:
    void build() override;

private:
    // The browser's List1 and Label2 from the order screen's ticket.
    void copyticket();
    // A button and its stock box in the item's colour, the button face
    // when it has none (or one that is no number).
    void paintrow(int row, int slot);
};
