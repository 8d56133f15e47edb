#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "staff/hours.h"

// The punch clock: an employee types or scans their ID, checks whether
// they are clocked in, and clocks in or out. Its report view lists the
// employees and works out the hours of the dates picked; it also prints an
// employee's ID badge. Its load builds the employee tables.
class clkinout : public Form {
    Q_OBJECT
public:
    clkinout() : Form(QStringLiteral("clkinout")) {}

    // ---- the punch view
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<TextBox> Text3{this, "Text3"};                 // employee ID
    Ctl<Frame> Frame5{this, "Frame5"};                 // keypad and badge
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};   // 28..37 digits, 38 "<<"
    Ctl<CommandButton> Command13{this, "Command13"};   // Print Employee ID Barcode
    Ctl<CommandButton> Command5{this, "Command5"};     // Check status
    Ctl<CommandButton> Command3{this, "Command3"};     // Clock-in/
    Ctl<CommandButton> Command6{this, "Command6"};     // Clock-Out
    Ctl<CommandButton> Command1{this, "Command1"};     // Add Employee
    Ctl<CommandButton> Command4{this, "Command4"};     // Report
    Ctl<CommandButton> Command2{this, "Command2"};     // Close

    // ---- the report view
    Ctl<Frame> Frame1{this, "Frame1"};
    Ctl<ListBox> List1{this, "List1"};   // employee names
    Ctl<ListBox> List3{this, "List3"};   // their table indexes (hidden)
    Ctl<ListBox> List2{this, "List2"};   // dates; each click toggles one
    Ctl<TextArea> Text1{this, "Text1"};  // the hours text
    Ctl<CommandButton> Command11{this, "Command11"};   // Print
    Ctl<CommandButton> Command10{this, "Command10"};   // Delete Employee
    Ctl<CommandButton> Command12{this, "Command12"};   // Delete Employee History
    Ctl<CommandButton> Command9{this, "Command9"};     // Edit Hours
    Ctl<CommandButton> Command8{this, "Command8"};     // Delete selected date Worked
    Ctl<CommandButton> Command14{this, "Command14"};   // Close
    Ctl<CommandButton> Command7{this, "Command7"};     // Go back
    Ctl<Frame> Frame2{this, "Frame2"};                 // Edit Hours
    CtlArray<TextBox> Text2{this, "Text2"};
    CtlArray<Label> Label2{this, "Label2"};
    Ctl<CommandButton> Command16{this, "Command16"};   // Cancel
    Ctl<CommandButton> Command15{this, "Command15"};   // Save

    void Form_Load() override;
    // Closing gives the window that opened it its idle lock back.
    void Form_Unload(int& cancel) override;
    // A new ID must be checked again: clocking in, out and printing wait.
    void Text3_Change();
    void cmdkeyletter_Click(int Index);
    void Command5_Click();
    void Command3_Click();
    void Command6_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command13_Click();
    void List1_Click();
    void buildhourstext();
    void Command9_Click();
    void Command15_Click();
    void Command8_Click();
    void Command10_Click();
    void Command12_Click();
    void Command11_Click();

    // The report view with every employee listed.
    void showhoursreport();
    // The badge of the ID in Text3: "*ID*" in the barcode face, centred by
    // the width of the ID alone.
    void printemployeebadge();

protected:
    void build() override;

private:
    // A punch against the status the employee file holds at that moment:
    // one that no longer fits it (a punch on the other register since the
    // status was shown) is refused, and the status is shown again.
    void punchemployee(const QString& id, bool clockin);
    // "Check status"'s answer: Clock-Out alone for an employee clocked in,
    // else Clock-in/ alone; and the badge.
    void offerpunch(bool clockedin);
    // The row selected in List1, with its employee as the employee file
    // holds them now: found by the ID and name the row was listed with,
    // since a re-read of the file can renumber the tables and List3's
    // index then names another employee or none.
    struct listedrow {
        int row = -1;           // none selected
        bool former = false;    // a former employee's kept history
        qsizetype index = -1;   // -1 when the file no longer holds them
    };
    listedrow selectedrow();
    // Says that the employee of the selected row is no longer in the
    // employee file, and lists the employees as the file holds them now.
    void listchanged();
    // The punch file of the row selected in List1 (an employee or a former
    // employee's kept history), or empty.
    QString punchfile();
    QString punchfiletext();
    // After the report changed `file` to `text`: when the employee shown
    // is clocked in but the file now ends their last shift (its clock-out
    // typed in, or its clock-in deleted), they are clocked out, so the
    // punch clock offers Clock-in again instead of a clock-out that would
    // end nothing. False when data/employee.txt could not be written.
    bool statusfollows(const QString& file, const QString& text);
    int selecteddatecount();
    // The one date selected in List2, or empty.
    QString selecteddate();
    // Lists the dates of the selected row's punch file and selects
    // `select` when listed, else the last.
    void listdates(const QString& select);
    // The ID each row of List1 was listed with (empty for a former
    // employee's history).
    QStringList listedids;
    // What the edit frame was filled from: the file, the date and its
    // shifts, so a save never writes over punches it did not show.
    QString editfile;
    QString editdate;
    QList<hours::shift> editshown;
};
