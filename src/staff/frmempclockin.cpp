#include "staff/frmempclockin.h"
#include "platform/make.h"
#include "app/alertbigbox.h"
#include "app/opener.h"
#include "order/orderscreen.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "staff/employeefile.h"

void frmempclockin::build()
{
    setDesignSize(7200, 5400);
    window()->setWindowTitle(QStringLiteral("Cashier"));
    QWidget* w = window();
    ctl::make(Text3, w, {240, 240, 4200, 600});
    Text3->setEchoMode(QLineEdit::Password);
    Text3->onKeyPress = [this](int& k) {
        if (k == 13 || k == 'p')
            Command3->press();
    };
    ctl::make(List1, w)->setVisible(false);
    ctl::make(List2, w)->setVisible(false);
    ctl::make(lblcurcashier, w, {240, 960, 4200, 420});
    ctl::make(lblcurcashier_id, w)->setVisible(false);
    ctl::make(Command3, w, {240, 1560, 4200, 840}, "Log in/Out Cashier", [this] { Command3_Click(); });
    ctl::make(Command4, w, {4560, 240, 2400, 600}, "Clear", [this] { Text3->setText(QString()); });
    ctl::make(Command7, w, {4560, 4440, 2400, 720}, "Close", [this] {
        QPointer<Form> target = getform;
        if (target) {
            target->setEnabled(true);
            target->show();
            opener::idleon(target);
        }
        unload();
    });
}

void frmempclockin::Form_Load()
{
    List1->AddItem(QStringLiteral("0000"));
    List2->AddItem(QStringLiteral("default"));
    const QString logged = textfile::dataPath(QStringLiteral("loggedperson.txt"));
    textfile::appendLine(logged, QString());
    for (const QString& line : textfile::readLines(employeefile::path())) {
        if (line.isEmpty())
            continue;
        const employeefile::employeerecord e = employeefile::parseEmployeeLine(line);
        List1->AddItem(e.id);
        List2->AddItem(e.name);
    }
    for (const QString& line : textfile::readLines(textfile::dataPath(QStringLiteral("curcashier.txt")))) {
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('#'));
        lblcurcashier->setCaption(f.value(1));
        lblcurcashier_id->setCaption(f.value(0));
    }
    if (lblcurcashier->Caption().isEmpty()) {
        lblcurcashier->setCaption(QStringLiteral("default"));
        lblcurcashier_id->setCaption(QStringLiteral("0000"));
    }
}

void frmempclockin::Command3_Click()
{
    const QString id = Text3->Text();
    if (id.isEmpty())
        return;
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
    const QString line = employeefile::cleanField(id) + QLatin1Char('#')
                         + employeefile::cleanField(name) + QLatin1Char('#')
                         + textrules::dateTimeSlashed(Clock::now());
    // The register goes on with this cashier, but a file that was not
    // written must not pass for a log-in that a restart will remember.
    if (!textfile::replaceLines(textfile::dataPath(QStringLiteral("curcashier.txt")), {line}))
        msgbox::MsgBox(QStringLiteral("The cashier could not be saved: data/curcashier.txt could "
                                      "not be written. After a restart the previous cashier is "
                                      "current again."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
    alertbigbox::notify(QStringLiteral("Logged Out ") + lblcurcashier->Caption());
    form<alertbigbox>().Label2->setCaption(QStringLiteral("Logged in ") + name);
    if (auto* screen = getformAs<OrderScreen>())
        screen->lblcurcashier->setCaption(QStringLiteral("!") + name);
    opener::idleinterval(getform, 60000);
}

void frmempclockin::Form_Unload(int&)
{
    if (getform && getform->isVisible()) {
        opener::backtoopener(getform);
        opener::idleinterval(getform, 60000);
    }
}
