#include "staff/frmlogin.h"
#include "platform/make.h"
#include "adjust/refundfrm.h"
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "app/opener.h"
#include "app/services.h"
#include "order/orderscreen.h"
#include "reports/form2.h"
#include "reports/frmeditsales.h"
#include "reports/frmsettle.h"
#include "reports/onedayreport.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "staff/employeefile.h"
#include "staff/frmaddemplo.h"
#include "staff/frmempclockin.h"
#include "tables/frmaddopenbig.h"
#include "vendors/form4big.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace {

bool locked()
{
    if (!formExists<frmLogin>())
        return false;
    frmLogin& login = form<frmLogin>();
    return login.lockscreen && login.isVisible();
}

// What stays usable under the lock: the lock dialog and the punch clock it
// opens (with the windows the clock itself opens), the notices they show.
bool servesthelock(Form* f)
{
    return dynamic_cast<frmLogin*>(f) || dynamic_cast<clkinout*>(f)
           || dynamic_cast<frmempclockin*>(f) || dynamic_cast<frmaddemplo*>(f)
           || dynamic_cast<alertbigbox*>(f);
}

// While the lock is up, every other window of the register is deaf to the
// mouse, the keyboard and its close box (the window manager's close
// request too). Nothing about those windows is
// changed, so the unlock finds each one as it was left.
class LockFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
            break;
        case QEvent::Close:
            if (!e->spontaneous())
                return false;
            break;
        default:
            return false;
        }
        if (!o->isWidgetType() || !locked() || takesinput(static_cast<QWidget*>(o)))
            return false;
        // A close request that stayed accepted would still hide the
        // window: it is refused, so the window stays as it was.
        if (e->type() == QEvent::Close)
            e->ignore();
        return true;
    }

private:
    // A window of no form (a message box, a list's drop-down) goes with
    // the window it stands over; a free one is a message to the user.
    static bool takesinput(QWidget* w)
    {
        for (QWidget* top = w->window(); top;) {
            if (auto* fw = qobject_cast<FormWindow*>(top))
                return servesthelock(fw->form());
            QWidget* over = top->parentWidget();
            top = over ? over->window() : nullptr;
        }
        return true;
    }
};

void installlockfilter()
{
    static LockFilter* filter = nullptr;
    if (!filter && QCoreApplication::instance()) {
        filter = new LockFilter;
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

void frmLogin::build()
{
    installlockfilter();
    setDesignSize(10740, 7920);
    window()->setWindowTitle(QStringLiteral("Login"));
    QWidget* w = window();

    ctl::make(lbltrueorfalse, w)->setVisible(false);
    ctl::make(Label6, w, {240, 240, 4800, 480}, "Password:");
    ctl::make(Text3, w, {240, 840, 4800, 720});
    ctl::setFont(Text3, QStringLiteral("DejaVu Sans"), 20, true);
    Text3->setEchoMode(QLineEdit::Password);
    Text3->onChange = [this] { Text1->setText(Text3->Text()); };
    Text3->onKeyPress = [this](int& k) {
        if (k == 13 && !Text3->Text().isEmpty())
            Command3->press();
    };
    ctl::make(Command3, w, {240, 1800, 4800, 840}, "Go", [this] { Command3_Click(); });
    ctl::make(Command1, w, {240, 2760, 4800, 840}, "Close", [this] { Command1_Click(); });
    ctl::make(Label2, w, {240, 3720, 4800, 1800},
              "Default pssword is blank and Remember if you do not enter password correctly within 3 "
              "tries  - YOUR COMPUTER WILL EXPLODE.");

    ctl::make(Label1, w, {5520, 240, 5100, 480});
    ctl::setForeColor(Label1, -2147483635);   // highlight
    struct K { Ctl<CommandButton>& b; const char* d; int row; int col; };
    K keys[] = {{Command19, "7", 0, 0}, {Command20, "8", 0, 1}, {Command57, "9", 0, 2},
                {Command24, "4", 1, 0}, {Command17, "5", 1, 1}, {Command18, "6", 1, 2},
                {Command46, "1", 2, 0}, {Command45, "2", 2, 1}, {Command23, "3", 2, 2},
                {Command21, "0", 3, 0}};
    for (K& k : keys) {
        const QString d = QString::fromLatin1(k.d);
        ctl::make(k.b, w, {5520 + k.col * 1700, 840 + k.row * 1100, 1600, 1000}, d, [this, d] { keypad(d); });
    }
    ctl::make(Command4, w, {7220, 4140, 3300, 1000}, "Clear", [this] { Text3->setText(QString()); });
    ctl::make(Command6, w, {5520, 5340, 5000, 1000}, "Clock-in Punch Card/ Create Employee",
              [this] { form<clkinout>().show(this); });

    // The lock panel lies over the left column.
    ctl::make(Frame1, w, {60, 120, 5400, 7600},
              "Locked Please Select 1 option Bellow or scan your barcode to clock-in");
    Frame1->setVisible(false);
    ctl::make(Text1, Frame1, {120, 480, 4800, 600});
    Text1->setEchoMode(QLineEdit::Password);
    Text1->onKeyPress = [this](int& k) {
        if (k == 13 && !Text1->Text().isEmpty())
            Command5->press();
    };
    ctl::make(Label7, Frame1, {120, 1200, 4800, 720},
              "First Clock-in before you log-in as a cashier if you are a cashier");
    ctl::setBackColor(Label7, -2147483635);
    ctl::setForeColor(Label7, 0xFFFFFF);
    ctl::make(Label5, Frame1, {120, 2040, 4800, 720},
              "Admin can create his/her own employee account to keep track of hours && what sold");
    ctl::make(Command2, Frame1, {120, 2880, 4800, 2000}, "Log-in/ Cashier/ Server /To use register",
              [this] { Command2_Click(); });
    ctl::make(Command5, Frame1, {120, 5040, 4800, 1000}, "Clock-in Punch Card/ Employee",
              [this] { Command5_Click(); });

    ctl::make(Timer1, w);
    Timer1->setInterval(100);
    Timer1->onTimer = [this] {
        if (lockscreen)
            Text1->setFocus();
        Timer1->setEnabled(false);
    };
}

void frmLogin::keypad(const QString& digit)
{
    Text3->setText(Text3->Text() + digit);
    Text3->setFocus();
    Text3->setCursorPosition(int(Text3->Text().size()));
}

void frmLogin::askpassword(QLatin1String tag, Form* owner, Form* target)
{
    // Under the lock the punch clock asks through the lock dialog: the
    // window the unlock gives back stays the locked one.
    if (target && !locked())
        getform = target;
    show(owner);
    lbltrueorfalse->setCaption(tag);
    if (!lockscreen)
        Text3->setFocus();
}

void frmLogin::Form_Activate()
{
    opener::idleoff(getform);
    Frame1->setVisible(lockscreen);
    if (lockscreen)
        Text1->setFocus();
    else
        Text3->setFocus();
}

void frmLogin::QueryUnload(int& cancel, int mode)
{
    // The close box never closes the dialog, and nothing but the owner's or
    // the system's own closing takes the lock away.
    if (mode == unloadmode::FormControlMenu || (lockscreen && mode == unloadmode::FormCode))
        cancel = 1;
}

void frmLogin::unlockAsDefault()
{
    auto* screen = getformAs<OrderScreen>();
    if (screen)
        screen->lblcurcashier->setCaption(QStringLiteral("!default"));
    if (getform)
        getform->setEnabled(true);
    lockscreen = false;
    if (getform)
        getform->show();
    unload();
}

void frmLogin::Command3_Click()
{
    // A Go pressed again while one runs (an unlock shows other windows)
    // is ignored.
    if (ingo)
        return;
    QScopedValueRollback<bool> running(ingo, true);
    const QString typed = Text3->Text();

    // The employees as the file holds them now: one added or deleted on
    // the other register counts at once.
    if (lockscreen)
        employeefile::refresh();
    if (lockscreen && !typed.isEmpty() && employeefile::findEmployee(typed) >= 0) {
        QPointer<Form> target = getform;
        if (target)
            target->setEnabled(true);
        lockscreen = false;
        frmempclockin& cashier = form<frmempclockin>();
        cashier.show();
        cashier.getform = target;
        cashier.Text3->setText(typed);
        cashier.Command3->press();
        if (target) {
            target->show();
            opener::idleon(target);
            opener::idleinterval(target, 60000);
        }
        unload();
        cashier.unload();
        return;
    }
    if (lockscreen && mod::employeename.isEmpty() && typed == mod::adminpassword) {
        // A register without employees opens to the admin password alone:
        // nobody becomes the cashier and no action runs.
        lockscreen = false;
        if (getform) {
            getform->show();
            opener::idleon(getform);
            opener::idleinterval(getform, 60000);
            getform->setEnabled(true);
        }
        unload();
        return;
    }

    if (typed != mod::adminpassword) {
        Label1->setCaption(QStringLiteral("Wrong password"));
        lockscreen = true;
        show();
        Label6->setCaption(QStringLiteral("Employee ID"));
        Text3->setFocus();
        opener::idleoff(getform);
        if (getform)
            getform->setEnabled(false);
        return;
    }
    const QString tag = lbltrueorfalse->Caption();
    if (tag == logintag::unlockme) {
        unlockAsDefault();
        return;
    }
    opener::idleon(getform);
    runTag(tag);
    unload();
}

void frmLogin::runTag(const QString& tag)
{
    auto* screen = getformAs<OrderScreen>();
    if (tag == logintag::minimize) {
        if (screen)
            screen->BorderStyle = 5;
        if (getform)
            getform->window()->showMinimized();
    } else if (tag == logintag::empreport) {
        // The punch clock asked; it keeps the window it returns to.
        clkinout& clock = form<clkinout>();
        clock.show();
        clock.showhoursreport();
    } else if (tag == logintag::addemployee) {
        frmaddemplo& add = form<frmaddemplo>();
        add.show();
        add.getform = getform;
    } else if (tag == logintag::printempbarcode) {
        clkinout& clock = form<clkinout>();
        clock.show();
        clock.printemployeebadge();
    } else if (tag == logintag::settle) {
        frmsettle& warning = form<frmsettle>();
        warning.show();
        warning.getform = getform;
    } else if (tag == logintag::unloadall) {
        lockscreen = false;
        if (formExists<frmaddopenbig>())
            form<frmaddopenbig>().unload();
        // The screen goes only after the sweep has finished with the
        // others; a window that refused (the table picker holding orders)
        // keeps it.
        if (unloadallforms() && getform)
            getform->unload();
        unload();
    } else if (tag == logintag::refund) {
        refundfrm& refund = form<refundfrm>();
        refund.show();
        refund.getform = getform;
    } else if (tag == logintag::expenses) {
        Form4big& vendors = form<Form4big>();
        vendors.show();
        vendors.getform = getform;
    } else if (tag == logintag::voidticket) {
        if (screen) {
            screen->countvoid();
            screen->clearmeall();
        }
    } else if (tag == logintag::settingseditor) {
        grocerryandrestaredit& ed = form<grocerryandrestaredit>();
        ed.show(getform);
        ed.getform = getform;
    } else if (tag == logintag::onereport) {
        form<onedayreport>().refresh();
        form<onedayreport>().show();
    } else if (tag == logintag::editsale) {
        frmeditsales& editor = form<frmeditsales>();
        editor.show();
        editor.getform = getform;
    } else if (tag == logintag::allreport) {
        // The history window's load reads its getform.
        Form2& history = form<Form2>();
        history.getform = getform;
        history.show();
    }
}

void frmLogin::Command1_Click()
{
    if (lockscreen)
        return;
    QPointer<Form> target = getform;
    unload();
    if (target) {
        target->show();
        opener::idleon(target);
    }
}

void frmLogin::Command2_Click()
{
    Text3->setText(Text1->Text());
    lbltrueorfalse->setCaption(logintag::unlockme);
    Command3->press();
}

void frmLogin::Command5_Click()
{
    const QString id = Text1->Text();
    if (employeefile::findEmployee(id) >= 0) {
        clkinout& clock = form<clkinout>();
        clock.show(this);
        clock.getform = this;
        opener::idleoff(getform);
        clock.Text3->setText(id);
        clock.Command5->press();
        Text1->setText(QString());
        return;
    }
    alertbigbox::notify(QStringLiteral("ID not Found!"));
}
