#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

// What the login dialog does once the admin password is right: the tag an
// opener writes into lbltrueorfalse.
namespace logintag {
constexpr QLatin1String unlockme{"unlockme"};          // the log-in button of the lock
constexpr QLatin1String minimize{"vbMinimized"};
constexpr QLatin1String empreport{"empreport"};             // the punch clock's hours report
constexpr QLatin1String addemployee{"addemployee"};
constexpr QLatin1String printempbarcode{"printempbarcode"};  // an employee's badge
constexpr QLatin1String settle{"settle"};
constexpr QLatin1String unloadall{"UnloadAll"};
constexpr QLatin1String refund{"refund"};                   // no window writes it
constexpr QLatin1String expenses{"expenses"};
constexpr QLatin1String voidticket{"void"};
constexpr QLatin1String settingseditor{"grocerryandrestaredit"};
constexpr QLatin1String onereport{"onereport"};
constexpr QLatin1String editsale{"editsale"};
constexpr QLatin1String allreport{"allreport"};             // the sales history
} // namespace logintag

// The login dialog and screen lock. In action mode an opener asks for the
// admin password before an action (askpassword); the password then carries
// the action out. In lock mode (lockscreen) only an employee ID or the admin
// password through the log-in button opens the register again.
class frmLogin : public Form {
    Q_OBJECT
public:
    frmLogin() : Form(QStringLiteral("frmLogin")) {}
    bool lockscreen = false;

    Ctl<Label> lbltrueorfalse{this, "lbltrueorfalse"};
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<TextBox> Text3{this, "Text3"};
    Ctl<CommandButton> Command3{this, "Command3"};   // Go
    Ctl<CommandButton> Command1{this, "Command1"};   // Close
    Ctl<CommandButton> Command4{this, "Command4"};   // Clear
    Ctl<CommandButton> Command6{this, "Command6"};
    Ctl<Frame> Frame1{this, "Frame1"};               // the lock panel
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<Label> Label7{this, "Label7"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<CommandButton> Command2{this, "Command2"};   // log in as the default cashier
    Ctl<CommandButton> Command5{this, "Command5"};   // punch clock from the lock
    Ctl<CommandButton> Command46{this, "Command46"}, Command45{this, "Command45"},
        Command23{this, "Command23"}, Command24{this, "Command24"}, Command17{this, "Command17"},
        Command18{this, "Command18"}, Command19{this, "Command19"}, Command20{this, "Command20"},
        Command57{this, "Command57"}, Command21{this, "Command21"};
    Ctl<FormTimer> Timer1{this, "Timer1"};

    // Shows the dialog owned by owner (none: free) to ask for the admin
    // password before the action tag. A target becomes getform first, so the
    // dialog's activation stops the target's idle timer; without one getform
    // stays as the last opener left it (the daily report acts on the screen
    // the dialog already serves).
    void askpassword(QLatin1String tag, Form* owner, Form* target);

    void Form_Activate() override;
    void QueryUnload(int& cancel, int mode) override;
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();

protected:
    void build() override;

private:
    void keypad(const QString& digit);
    void unlockAsDefault();
    void runTag(const QString& tag);
    bool ingo = false;
};
