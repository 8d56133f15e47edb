/*
 * Runs the add-employee dialog. build lays out the boxes, the on-screen keyboard and three hidden
 * lists, and Form_Load fills List1 and List2 with the file's IDs and names. Command6_Click checks
 * the admin password, refuses empty or unusable fields, and hands the record to
 * employeefile::addemployee, whose outcome picks the message. After an add the lists gain the
 * entry, the tables are reloaded and the boxes cleared before the dialog unloads. Closing and
 * unloading both return to the form held in getform through opener.
 */
#include "staff/frmaddemplo.h"

#include "app/alertbigbox.h"
#include "app/opener.h"
#include "core/moduletables.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "staff/employeefile.h"
#include "staff/frmempclockin.h"

#include <QFileInfo>

void frmaddemplo::build()
{
    setDesignSize(7875, 7245);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Add Employee"));

    ctl::make(Label1, w, {120, 120, 2400, 300}, "Employee ID: Number Only");
    ctl::make(Text3, w, {120, 420, 2400, 500});
    Text3->setMaxLength(12);
    ctl::make(Label4, w, {2640, 120, 2880, 1260},
              "Employee id is used like a password and only the employee and the Admin should know "
              "and it is used to log-in and out the employee- this code also so used to login usinig "
              "barcode scanners");
    Label4->setWordWrap(true);
    ctl::setFontSize(Label4, 6.75);
    ctl::make(Label5, w, {5640, 120, 2100, 300}, "Admin Password");
    ctl::make(Text4, w, {5640, 420, 2100, 500});
    Text4->setEchoMode(QLineEdit::Password);
    ctl::make(Label7, w, {5640, 960, 2100, 300}, "Default Blank");
    ctl::make(Label2, w, {120, 1440, 2400, 300}, "Name:");
    ctl::make(Text1, w, {120, 1740, 2400, 500});
    Text1->setMaxLength(20);
    ctl::make(Label3, w, {2640, 1440, 2880, 300}, "About Employee:");
    ctl::make(Text2, w, {2640, 1740, 2880, 1000});
    ctl::setBackColor(Text2, 0xC0FFFF);   // light yellow
    ctl::make(Command6, w, {5640, 1440, 2100, 1300}, "Add Employee", [this] { Command6_Click(); });
    ctl::make(Command1, w, {5640, 2820, 2100, 500}, "Close", [this] { Command1_Click(); });
    ctl::make(Frame5, w, {120, 3480, 7635, 3645});
    // Each key goes to keyboardtarget as it stands at the moment of the press, so it follows the
    // focus handlers set below.
    keyboard::makeKeys(cmdkeyletter, Frame5, {120, 240, 7395, 3300}, false,
                       [this](int i) { keyboard::press(cmdkeyletter, i, keyboardtarget); });
    ctl::make(List1, w);
    ctl::make(List2, w);
    ctl::make(List3, w);
    List1->setVisible(false);
    List2->setVisible(false);
    List3->setVisible(false);

    // The keyboard types into the ID, name or password box, whichever took
    // the focus last; the About box never.
    Text3->onGotFocus = [this] { keyboardtarget = Text3.get(); };
    Text1->onGotFocus = [this] { keyboardtarget = Text1.get(); };
    Text4->onGotFocus = [this] { keyboardtarget = Text4.get(); };
    // Before any box has taken the focus, the keys type into the ID box.
    keyboardtarget = Text3.get();
    // Tab moves from the ID to the password, then to the name, then to About.
    QWidget::setTabOrder(Text3, Text4);
    QWidget::setTabOrder(Text4, Text1);
    QWidget::setTabOrder(Text1, Text2);
}

void frmaddemplo::Form_Load()
{
    // Both lists get one entry per employee at the same index, in file order. A missing file
    // leaves them empty.
    for (const employeefile::employeerecord& e : employeefile::readEmployeeFile()) {
        List1->AddItem(e.id);
        List2->AddItem(e.name);
    }
    Text3->setFocus();
}

void frmaddemplo::Form_Unload(int&)
{
    opener::backtoopener(getform);
}

void frmaddemplo::Command1_Click()
{
    // Held in a QPointer across unload: if that form is destroyed meanwhile, the check below sees
    // null instead of using it.
    QPointer<Form> target = getform;
    unload();
    if (target) {
        target->show();
        opener::idleon(target);
    }
}

void frmaddemplo::Command6_Click()
{
    // The password is compared exactly on every click. On a mismatch the ID caption becomes the
    // error text, and nothing here sets it back.
    if (Text4->Text() != mod::adminpassword) {
        Label1->setCaption(QStringLiteral("Wrong password"));
        return;
    }
    const QString id = Text3->Text();
    const QString name = Text1->Text();
    const QString about = Text2->Text();
    // An empty ID or name does nothing and shows no message.
    if (id.isEmpty() || name.isEmpty())
        return;
    // Any field with "#" or a line break, or a name that cannot name a punch file, stops here with
    // the refusal text before anything is written.
    const QString refusal = employeefile::addrefusal(id, name, about);
    if (!refusal.isEmpty()) {
        msgbox::MsgBox(refusal, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    // The name and the ID are checked against the file as it stands, not
    // against the lists read when the dialog opened: an employee deleted or
    // added on the other register since then counts.
    const employeefile::addoutcome outcome =
        employeefile::addemployee({id, name, about, QStringLiteral("0")}, Clock::today());
    const int warning = int(msgbox::OKOnly) | int(msgbox::Exclamation);
    switch (outcome.result) {
    // The two duplicate messages use the message box's default buttons, unlike the failure
    // warnings below.
    case employeefile::added::namexists:
        msgbox::MsgBox(QStringLiteral("This name already exist"));
        return;
    case employeefile::added::idexists:
        msgbox::MsgBox(QStringLiteral("This id already exist"));
        return;
    case employeefile::added::historynotmoved:
        msgbox::MsgBox(QStringLiteral("The employee was not added: data/%1.txt holds the punches of "
                                      "a former employee named %1, and it could not be moved to "
                                      "data/%2.")
                           .arg(name, QFileInfo(outcome.aside).fileName()),
                       warning);
        return;
    case employeefile::added::notwritten:
        msgbox::MsgBox(QStringLiteral("The employee was not added: data/employee.txt could not be "
                                      "written."),
                       warning);
        return;
    // In both cases the employee's line is in the file, so both go on to update the lists and
    // tables.
    case employeefile::added::yes:
    case employeefile::added::punchfilenotwritten:
        break;
    }
    List1->AddItem(id);
    List2->AddItem(name);
    // Known at once everywhere, also when this add created the file.
    employeefile::loadEmployees();
    Text3->setText(QString());
    Text1->setText(QString());
    Text2->setText(QString());
    // Without a punch file, only the warning is shown: neither the clock-in window nor the Added
    // notice appears.
    if (outcome.result == employeefile::added::punchfilenotwritten) {
        // The employee is in the file; only the "Added" notice would hide
        // that the time file is missing.
        msgbox::MsgBox(QStringLiteral("%1 was added, but the time file data/%1.txt could not be "
                                      "written: %1's punches cannot be recorded until it can.")
                           .arg(name),
                       warning);
        unload();
        return;
    }
    // Only a full success opens the current-cashier window and the notice. The unload that follows
    // returns control to the opener through Form_Unload.
    form<frmempclockin>().show();
    alertbigbox::notify(QStringLiteral("Added"));
    unload();
}
