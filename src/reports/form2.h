#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "reports/dailyreport.h"
#include "reports/historyreport.h"

// The sales history window: the closed days, months and years, and the
// five reports of the one last picked (two shown, three printed).
//
// getform (the order screen whose business texts head and end the reports)
// is set by the opener before the window loads: the load reports the
// newest closed day. The figures of a run live only inside that run; the
// texts are built from them by the data half and set once each.
class Form2 : public Form {
    Q_OBJECT
public:
    Form2() : Form(QStringLiteral("Form2")) {}

    Ctl<Label> Label1{this, "Label1"};
    Ctl<ListBox> List2{this, "List2"};   // closed days
    Ctl<Label> Label2{this, "Label2"};
    Ctl<ListBox> List3{this, "List3"};   // months
    Ctl<Label> Label3{this, "Label3"};
    Ctl<ListBox> List4{this, "List4"};   // years
    // Middle area: the full summary, or the short one after a double-click.
    Ctl<TextArea> Text4{this, "Text4"};
    Ctl<TextArea> Text2{this, "Text2"};
    Ctl<Label> Label5{this, "Label5"};
    // Right-hand area: the detailed report with tips, or the printed one.
    Ctl<TextArea> Text5{this, "Text5"};
    Ctl<TextArea> Text3{this, "Text3"};
    Ctl<CommandButton> Command5{this, "Command5"};   // Print the middle area
    Ctl<CommandButton> Command3{this, "Command3"};   // Print Text3
    Ctl<CommandButton> Command1{this, "Command1"};   // Exit
    Ctl<TextArea> Text1{this, "Text1"};              // summary by user, never shown
    Ctl<CommandButton> Command4{this, "Command4"};   // Print Text1 (below the view)
    Ctl<Label> Label6{this, "Label6"};               // what the last run passed over

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    void List2_Click();
    void List3_Click();
    void List4_Click();
    void Text4_DblClick();
    void Text2_DblClick();
    void Text5_DblClick();
    void Text3_DblClick();
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();

protected:
    void build() override;

private:
    dailyreport::ReportInputs inputs() const;
    void periodrun(ListBox* list, history::Period period);
    // Every box shows the settings' texts readable
    // (dailyreport::shownInputs), the short forms as the full ones.
    void settexts(const history::Texts& t);
    void skipped(const QString& description);
};
