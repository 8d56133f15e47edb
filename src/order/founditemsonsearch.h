#pragma once
// The search-hit list: up to nine items whose names hold the text typed on
// an order screen. A touch on a hit rings it on that screen (getform); the
// window stays open for more.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

#include <vector>

class founditemsonsearch : public Form {
    Q_OBJECT
public:
    founditemsonsearch() : Form(QStringLiteral("founditemsonsearch")) {}

    static constexpr int rowcount = 9;

    CtlArray<CommandButton> itemsfound{this, "itemsfound"};        // the hit's name
    CtlArray<Label> lblsideorderprice{this, "lblsideorderprice"};  // its price text
    CtlArray<Label> lbllocation{this, "lbllocation"};              // its location text
    CtlArray<Label> itmearraylocation{this, "itmearraylocation"};  // its menu slot
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label3{this, "Label3"};   // "Added"
    Ctl<CommandButton> Command2{this, "Command2"};   // Done
    Ctl<FormTimer> Timer1{this, "Timer1"};

    // Lists these menu hitslots, in this order (the first nine); the rows
    // after the last hit are blank.
    void listhits(const std::vector<int>& hitslots);

    void itemsfound_Click(int Index);
    void Command2_Click();
    void Timer1_Timer();

protected:
    void build() override;
};
