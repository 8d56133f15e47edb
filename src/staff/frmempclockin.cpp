/*
 * Runs the current-cashier window. Form_Load appends an empty line to data/loggedperson.txt, lists
 * the employees, and shows the last non-empty line of data/curcashier.txt as the current cashier.
 * Command3_Click looks up an ID, typed or entered on the keypad, in List1, listing the employees
 * again first when the file's stamp has changed. A match rewrites data/curcashier.txt as
 * ID#Name#time, posts the log-out and log-in notices, and shows the name on the order screen when
 * getform is one. Index 0 of both lists is the built-in cashier 0000/default.
 */
#include "staff/frmempclockin.h"
#include "platform/make.h"
#include "app/alertbigbox.h"
#include "app/opener.h"
#include "order/orderscreen.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "staff/clkinout.h"
#include "staff/employeefile.h"
#include "staff/frmaddemplo.h"

void frmempclockin::build()
{
    setDesignSize(6495, 7845);
    setBackColor(0x0080FF);   // RGB 255, 128, 0
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Employee Clock in and Out"));
    ctl::make(Label5, w, {240, 120, 3855, 255}, "This is not time card/ use punch card button for that");
    ctl::make(Label6, w, {240, 360, 2175, 330}, "Employee ID:");
    ctl::make(Label1, w, {4560, 0, 1575, 255}, "Current Cashier");
    ctl::make(lblcurcashier, w, {4560, 255, 1815, 375});
    ctl::setFont(lblcurcashier, QStringLiteral("Arial"), 9.75, true);
    ctl::make(lblcurcashier_id, w)->setVisible(false);
    // The ID shows as typed: it is no password here.
    ctl::make(Text3, w, {240, 690, 6135, 795});
    ctl::setFont(Text3, QStringLiteral("Arial Black"), 24);
    // Enter (13) or a lowercase p in the ID box acts as a click on Log in/Out Cashier.
    Text3->onKeyPress = [this](int& k) {
        if (k == 13 || k == 'p')
            Command3->press();
    };
    ctl::make(List1, w)->setVisible(false);
    ctl::make(List2, w)->setVisible(false);
    ctl::make(Command3, w, {240, 1560, 1695, 1695}, "Log in/Out Cashier", [this] { Command3_Click(); });
    ctl::setBackColor(Command3, 0xE0E0E0);
    ctl::make(Label3, w, {240, 3360, 1695, 1680},
              "This is just to let the cook or the customer who rang the transaction - it is not for "
              "punch time - use punch card button for that.");
    Label3->setWordWrap(true);
    ctl::setFontSize(Label3, 6.75);
    ctl::make(Command1, w, {240, 5160, 1695, 1755}, "Add Cashier/ Employee",
              [this] { form<frmaddemplo>().show(this); });
    // The opener is enabled again before it is shown, and only if it still exists.
    ctl::make(Command7, w, {240, 6960, 1695, 735}, "Close", [this] {
        QPointer<Form> target = getform;
        if (target) {
            target->setEnabled(true);
            target->show();
            opener::idleon(target);
        }
        unload();
    });
    struct Key {
        Ctl<CommandButton>& button;
        const char* digit;
        int left, top;
    };
    // A 3-by-3 keypad of 7 to 1 with 0 under the left column. Every key is 1335 by 1455 at the
    // listed left and top.
    const Key keys[] = {{Command19, "7", 2040, 1560}, {Command20, "8", 3480, 1560}, {Command57, "9", 5040, 1560},
                        {Command24, "4", 2040, 3120}, {Command17, "5", 3480, 3120}, {Command18, "6", 5040, 3120},
                        {Command46, "1", 2040, 4680}, {Command45, "2", 3480, 4680}, {Command23, "3", 5040, 4680},
                        {Command21, "0", 2040, 6120}};
    for (const Key& k : keys) {
        const QString d = QString::fromLatin1(k.digit);
        // Each digit goes to the end of the ID, and the focus and cursor return to the box so
        // Enter still works after a key tap.
        CommandButton* b = ctl::make(k.button, w, {k.left, k.top, 1335, 1455}, d, [this, d] {
            Text3->setText(Text3->Text() + d);
            Text3->setFocus();
            Text3->setCursorPosition(int(Text3->Text().size()));
        });
        ctl::setFont(b, QStringLiteral("Arial"), 20.25, true);
    }
    ctl::make(Command4, w, {3480, 6120, 2895, 795}, "Clear", [this] { Text3->setText(QString()); });
    // The punch clock over this window; it keeps the window it returns to.
    ctl::make(Command5, w, {3480, 6960, 2895, 795}, "Punch card", [this] { form<clkinout>().show(this); });
}

void frmempclockin::Form_Load()
{
    const QString logged = textfile::dataPath(QStringLiteral("loggedperson.txt"));
    textfile::appendLine(logged, QString());
    listemployees();
    // Each non-empty line overwrites both captions, so the last one wins. Field 1 is the name and
    // field 0 the ID, and a line short of a field gives an empty caption.
    for (const QString& line : textfile::readLines(textfile::dataPath(QStringLiteral("curcashier.txt")))) {
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('#'));
        lblcurcashier->setCaption(f.value(1));
        lblcurcashier_id->setCaption(f.value(0));
    }
    // With no file, no non-empty line or an empty name field, the built-in cashier default/0000 is
    // shown.
    if (lblcurcashier->Caption().isEmpty()) {
        lblcurcashier->setCaption(QStringLiteral("default"));
        lblcurcashier_id->setCaption(QStringLiteral("0000"));
    }
}

void frmempclockin::listemployees()
{
    // The stamp is taken before the read. A write landing between the two only causes one more
    // listing later and is never missed.
    listed = textfile::stamp(employeefile::path());
    List1->Clear();
    List2->Clear();
    // The default cashier comes first, so an employee whose ID is also 0000 can never be matched.
    List1->AddItem(QStringLiteral("0000"));
    List2->AddItem(QStringLiteral("default"));
    for (const employeefile::employeerecord& e : employeefile::readEmployeeFile()) {
        List1->AddItem(e.id);
        List2->AddItem(e.name);
    }
}

void frmempclockin::Command3_Click()
{
    const QString id = Text3->Text();
    if (id.isEmpty())
        return;
    if (textfile::stamp(employeefile::path()) != listed)
        listemployees();
    // The match is exact, case included, and the first index wins.
    int match = -1;
    for (int i = 0; i < List1->ListCount(); ++i)
        if (List1->List(i) == id) {
            match = i;
            break;
        }
    if (match < 0) {
        alertbigbox::notify(QStringLiteral("Does not Exist"));
        return;
    }
    const QString name = List2->List(match);
    // cleanField keeps "#" and line breaks out of the ID and name, so Form_Load reads them back as
    // fields 0 and 1. For example, ID 12 and name Ann give "12#Ann#" followed by the time.
    const QString line = employeefile::cleanField(id) + QLatin1Char('#')
                         + employeefile::cleanField(name) + QLatin1Char('#')
                         + textrules::generalDateTime(Clock::now());
    // The register goes on with this cashier, but a file that was not
    // written must not pass for a log-in that a restart will remember.
    if (!textfile::replaceLines(textfile::dataPath(QStringLiteral("curcashier.txt")), {line}))
        msgbox::MsgBox(QStringLiteral("The cashier could not be saved: data/curcashier.txt could "
                                      "not be written. After a restart the previous cashier is "
                                      "current again."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
    alertbigbox::notify(QStringLiteral("Logged Out ") + lblcurcashier->Caption());
    // The same alert window then carries the logged-in name in its second label.
    form<alertbigbox>().Label2->setCaption(QStringLiteral("Logged in ") + name);
    // The caption changes only when the opener is the order screen, with "!" before the name.
    if (auto* screen = getformAs<OrderScreen>())
        screen->lblcurcashier->setCaption(QStringLiteral("!") + name);
    opener::idleinterval(getform, 60000);
}

void frmempclockin::Form_Unload(int&)
{
    // Only an opener that is still visible is handed back and given its idle interval.
    if (getform && getform->isVisible()) {
        opener::backtoopener(getform);
        opener::idleinterval(getform, 60000);
    }
}
