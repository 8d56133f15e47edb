// The login dialog: guarded actions behind the admin password and the lock.
#include "adjust/refundfrm.h"
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "app/services.h"
#include "order/layouts/mainform.h"
#include "reports/form2.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/employeefile.h"
#include "staff/clkinout.h"
#include "staff/frmlogin.h"
#include "support/fixture.h"
#include "vendors/form4big.h"
#include "adjust/discoutnfrm.h"
#include "kitchen/kichencopy.h"
#include "tables/frmaddopenbig.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>
#include <functional>

namespace {

class Login : public RegisterTest {
protected:
    // The employee file is written before loadEmployees reads it. Swapping the two would leave Ann
    // out of the table that lock-mode IDs are checked against.
    void SetUp() override
    {
        RegisterTest::SetUp();
        writeData(QStringLiteral("employee.txt"), "17#Ann#cook#1\r\n");
        screen().show();
        mod::adminpassword = QStringLiteral("123");
        employeefile::loadEmployees();
    }
    mainform& screen() { return form<mainform>(); }
    // Shows the dialog over the screen, then sets getform and the tag. The tag is the caption of
    // lbltrueorfalse and picks the action a right password runs. For example, "void" moves Label42
    // from 4 to 5 in the first test.
    frmLogin& openWithTag(const QString& tag)
    {
        frmLogin& l = form<frmLogin>();
        l.show(&screen());
        l.getform = &screen();
        l.lbltrueorfalse->setCaption(tag);
        return l;
    }
    // Puts the dialog into lock mode by hand. It disables the screen, sets lockscreen before show,
    // and sets Label6 to "Employee ID", the same caption a wrong password leaves behind.
    void lockScreen()
    {
        frmLogin& l = form<frmLogin>();
        screen().setEnabled(false);
        l.lockscreen = true;
        l.show(&screen());
        l.getform = &screen();
        l.Label6->setCaption(QStringLiteral("Employee ID"));
    }
};

// Label42 starts at 4 and Timer8 is stopped, so both effects of the void action can be seen: the
// counter reaches 5 and the timer runs again once the dialog unloads. Key 13 is Enter in Text3.
TEST_F(Login, RightPasswordRunsTheTagAndCloses)
{
    screen().Label42->setCaption(QStringLiteral("4"));
    screen().Timer8->setEnabled(false);
    frmLogin& l = openWithTag(QStringLiteral("void"));
    l.Text3->typeText(QStringLiteral("123"));
    l.Text3->typeKey(13);
    EXPECT_EQ(screen().Label42->Caption(), QStringLiteral("5"));
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(screen().Timer8->Enabled());
}

TEST_F(Login, WrongPasswordLocksAndTheActionStillWaitsForThePassword)
{
    screen().Label42->setCaption(QStringLiteral("0"));
    frmLogin& l = openWithTag(QStringLiteral("void"));
    // An ID is no password in action mode; the compare is exact.
    for (const char* wrong : {"17", " 123"}) {
        l.Text3->setText(QString::fromLatin1(wrong));
        l.Command3->press();

        EXPECT_EQ(l.Label1->Caption(), QStringLiteral("Wrong password"));
        EXPECT_TRUE(l.lockscreen);
        EXPECT_FALSE(screen().Enabled());
        EXPECT_EQ(l.Label6->Caption(), QStringLiteral("Employee ID"));
    }
    EXPECT_EQ(screen().Label42->Caption(), QStringLiteral("0"));
    l.Text3->setText(QStringLiteral("123"));
    l.Command3->press();
    EXPECT_EQ(screen().Label42->Caption(), QStringLiteral("1"));
    EXPECT_TRUE(l.isLoaded()) << "the lock stays after the action";
    EXPECT_FALSE(screen().Enabled());
}

// In lock mode Text3 takes an employee ID. ID 17 unloads the dialog, enables the screen, shows
// "!Ann" as cashier and writes curcashier.txt starting with Ann's ID and name fields.
TEST_F(Login, EmployeeIdUnlocksAndBecomesTheCashier)
{
    lockScreen();
    frmLogin& l = form<frmLogin>();
    l.Text3->setText(QStringLiteral("17"));
    l.Command3->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_FALSE(l.lockscreen);
    EXPECT_TRUE(screen().Enabled());
    EXPECT_EQ(screen().lblcurcashier->Caption(), QStringLiteral("!Ann"));
    EXPECT_TRUE(readData(QStringLiteral("curcashier.txt")).startsWith("17#Ann#"));
}

// The admin password in Text1 with Command2 also unlocks, but the cashier shows "!default" and no
// curcashier.txt is written.
TEST_F(Login, LogInButtonWithThePasswordUnlocksAsDefault)
{
    lockScreen();
    frmLogin& l = form<frmLogin>();
    l.Text1->setText(QStringLiteral("123"));
    l.Command2->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(screen().Enabled());
    EXPECT_EQ(screen().lblcurcashier->Caption(), QStringLiteral("!default"));
    EXPECT_FALSE(dataExists(QStringLiteral("curcashier.txt")));
}

// Command1, the window close and unloadallforms all leave the locked dialog loaded. Command5 with
// the unknown ID 99 only raises the "ID not Found!" alert.
TEST_F(Login, TheLockCannotBeClosedOrSweptAway)
{
    lockScreen();
    frmLogin& l = form<frmLogin>();
    l.Command1->press();
    l.window()->close();
    unloadallforms();
    EXPECT_TRUE(l.isLoaded());
    l.Text1->setText(QStringLiteral("99"));
    l.Command5->press();
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QStringLiteral("ID not Found!"));
}

// A click as the window system delivers it: the button goes down and up.
void clickAt(QWidget* w)
{
    // Sends a press and then a release at local point (3,3) through sendEvent. The click therefore
    // takes the event path a real click takes instead of invoking the button's handler directly.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}

// Four windows are opened, two over the screen and two without a parent, and each button's onClick
// is replaced by a counter. enabled records each window's state before the lock, so the unlock is
// checked to restore exactly that state.
TEST_F(Login, WhileLockedNoOtherWindowTakesInputAndUnlockGivesEachBack)
{
    mainform& s = screen();
    form<refundfrm>().show();
    form<discoutnfrm>().show(&s);
    form<discoutnfrm>().getform = &s;
    form<frmaddopenbig>().show(&s);
    form<kichencopy>().show();
    struct Window {
        Form* form;
        CommandButton* button;
        TextBox* box;   // none: the window has no box to type in
        int clicks = 0;
        bool enabled = true;
    };
    Window windows[] = {
        {&form<refundfrm>(), form<refundfrm>().Command37, form<refundfrm>().Text3},
        {&form<discoutnfrm>(), form<discoutnfrm>().Command2, form<discoutnfrm>().Text1},
        {&form<frmaddopenbig>(), form<frmaddopenbig>().Command8, nullptr},
        {&form<kichencopy>(), form<kichencopy>().Command3, nullptr},
    };
    for (Window& w : windows) {
        ASSERT_TRUE(w.form->isVisible()) << w.form->name().toStdString();
        w.enabled = w.form->Enabled();
        // Captures the array element by reference; the array outlives every click in the test.
        w.button->onClick = [&w] { ++w.clicks; };
    }

    s.Command33->press();   // Lock Screen
    frmLogin& l = form<frmLogin>();
    ASSERT_TRUE(l.lockscreen);
    // While locked, a click reaches no handler, so clicks stays 0. Typed text followed by Enter
    // leaves each box's text as it was.
    for (Window& w : windows) {
        SCOPED_TRACE(w.form->name().toStdString());
        clickAt(w.button);
        EXPECT_EQ(w.clicks, 0);
        if (w.box) {
            const QString before = w.box->Text();
            w.box->typeText(QStringLiteral("55"));
            w.box->typeKey(13);
            EXPECT_EQ(w.box->Text(), before);
        }
    }

    // The lock itself takes the ID and opens the register.
    l.Text3->typeText(QStringLiteral("17"));
    l.Text3->typeKey(13);
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(s.Enabled());
    // After the unlock each window is visible again with its recorded enabled state. One click
    // counts once, and typing into a cleared box leaves text in it.
    for (Window& w : windows) {
        SCOPED_TRACE(w.form->name().toStdString());
        EXPECT_TRUE(w.form->isVisible());
        EXPECT_EQ(w.form->Enabled(), w.enabled);
        clickAt(w.button);
        EXPECT_EQ(w.clicks, 1);
        if (w.box) {
            w.box->setText(QString());
            w.box->typeText(QStringLiteral("5"));
            EXPECT_FALSE(w.box->Text().isEmpty());
        }
    }
}

// The window system's close request (the close box, or the window
// manager asking a window to go) reaches the platform window first, which
// hands the window a spontaneous close event and hides it when that event
// stays accepted.
void closeFromWindowSystem(Form* f)
{
    // Sends the close event to the QWindow rather than the widget. It then processes events so
    // that any hide caused by the accepted event has run before the caller checks. A failed
    // ASSERT_NE returns from this helper only.
    QWindow* handle = f->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QCloseEvent e;
    QCoreApplication::sendEvent(handle, &e);
    QCoreApplication::processEvents();
}

// A ticket line is rung first so the lock can be checked not to lose it. Each window in turn, the
// order screen included, gets a close request. After each request all four windows stay loaded and
// visible, and the lock dialog stays shown.
TEST_F(Login, WhileLockedACloseRequestLeavesEveryWindowAsItWas)
{
    mainform& s = screen();
    s.scanforbar = false;
    s.txtitemname->setText(QStringLiteral("Plate"));
    s.txtprice->setText(QStringLiteral("2.50"));
    s.btnadd_Click();
    ASSERT_EQ(s.ticketLineCount(), 1);
    const QString ticketline = s.ticketLine(0).text;
    form<refundfrm>().show();
    form<discoutnfrm>().show(&s);
    form<discoutnfrm>().getform = &s;
    form<frmaddopenbig>().show(&s);
    struct Window {
        Form* form;
        TextBox* box;   // none: nothing typed in it
        QString typed;
    };
    Window windows[] = {
        {&form<refundfrm>(), form<refundfrm>().Text3, QStringLiteral("42")},
        {&form<discoutnfrm>(), form<discoutnfrm>().Text1, QStringLiteral("10")},
        {&form<frmaddopenbig>(), nullptr, QString()},
        {&s, nullptr, QString()},
    };
    for (Window& w : windows)
        if (w.box)
            w.box->setText(w.typed);

    s.Command33->press();   // Lock Screen
    frmLogin& l = form<frmLogin>();
    ASSERT_TRUE(l.lockscreen);
    for (Window& w : windows) {
        SCOPED_TRACE(w.form->name().toStdString());
        closeFromWindowSystem(w.form);
        for (Window& each : windows) {
            EXPECT_TRUE(each.form->isLoaded()) << each.form->name().toStdString();
            EXPECT_TRUE(each.form->isVisible()) << each.form->name().toStdString();
        }
        EXPECT_TRUE(l.isVisible());
    }

    // Unlocking with ID 17 must leave the typed texts (42 and 10) and the single ticket line
    // unchanged.
    l.Text3->typeText(QStringLiteral("17"));
    l.Text3->typeKey(13);
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(s.Enabled());
    for (Window& w : windows) {
        SCOPED_TRACE(w.form->name().toStdString());
        EXPECT_TRUE(w.form->isVisible());
        if (w.box) {
            EXPECT_EQ(w.box->Text(), w.typed);
        }
    }
    ASSERT_EQ(s.ticketLineCount(), 1);
    EXPECT_EQ(s.ticketLine(0).text, ticketline);
    // Unlocked, the close box works again.
    closeFromWindowSystem(&form<refundfrm>());
    // Passes if the form is gone or merely hidden; formExists is checked first so that a destroyed
    // form is not looked up.
    EXPECT_FALSE(formExists<refundfrm>() && form<refundfrm>().isVisible());
}

// The idle lock can come up over an open drop-down; its popup would keep
// every key and click from the lock dialog.
TEST_F(Login, TheLockClosesAnOpenDropDownFirst)
{
    mainform& s = screen();
    refundfrm& r = form<refundfrm>();
    r.show();
    r.Combo1->addItem(QStringLiteral("note"));
    // showPopup opens Combo1's list, confirmed by activePopupWidget. After Command33 no popup may
    // remain, and the lock must still take ID 17.
    r.Combo1->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    s.Command33->press();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    frmLogin& l = form<frmLogin>();
    l.Text3->typeText(QStringLiteral("17"));
    l.Text3->typeKey(13);
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(s.Enabled());
}

// The punch clock opened from the lock asks its own passwords through the
// lock dialog; the unlock still gives back the order screen.
TEST_F(Login, ThePunchClocksPasswordQuestionsUnderTheLockKeepTheLockedScreen)
{
    mainform& s = screen();
    // With askpasswordflag set to 1, the punch clock reached from the lock with ID 17 asks its
    // passwords through the same dialog.
    mod::askpasswordflag = QStringLiteral("1");
    s.Command33->press();
    frmLogin& l = form<frmLogin>();
    l.Text1->setText(QStringLiteral("17"));
    l.Command5->press();
    clkinout& clock = form<clkinout>();
    ASSERT_TRUE(clock.isVisible());
    // Each of Command1, Command4 and Command13 goes through the dialog. After every press getform
    // must still point at the order screen so the final unlock returns there.
    for (CommandButton* b : {clock.Command1.get(), clock.Command4.get(), clock.Command13.get()}) {
        b->press();
        EXPECT_EQ(l.getform, &s);
    }
    clock.unload();

    l.Text3->typeText(QStringLiteral("17"));
    l.Text3->typeKey(13);
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(s.Enabled());
}

// The close box leaves the action-mode dialog loaded. Only Command1 unloads it and restarts
// Timer8.
TEST_F(Login, CloseInActionModeReturnsToTheScreen)
{
    screen().Timer8->setEnabled(false);
    frmLogin& l = openWithTag(QStringLiteral("void"));
    l.window()->close();                 // the close box never closes it
    EXPECT_TRUE(l.isLoaded());
    l.Command1->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(screen().Timer8->Enabled());
}

// Enter in Text1 under the lock opens the punch clock with getform set to the dialog, the ID
// copied into its Text3 and Text1 cleared. Because Ann's record ends in 1, only Command6 is
// enabled. Command2 returns to the lock, which is still visible over the disabled screen.
TEST_F(Login, ClockInFromTheLockChecksTheStatusAndComesBack)
{
    lockScreen();
    frmLogin& l = form<frmLogin>();
    l.Text1->typeText(QStringLiteral("17"));
    l.Text1->typeKey(13);
    clkinout& c = form<clkinout>();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.getform.data(), &l);
    EXPECT_EQ(c.Text3->Text(), QStringLiteral("17"));
    EXPECT_TRUE(c.Command6->isEnabled()) << "Ann is clocked in";
    EXPECT_FALSE(c.Command3->isEnabled());
    EXPECT_EQ(l.Text1->Text(), QString());
    EXPECT_TRUE(l.lockscreen);
    c.Command2->press();
    EXPECT_TRUE(l.isVisible());
    EXPECT_FALSE(screen().Enabled());
}

// The employee file holds only an empty line, so the input 5 counts as a wrong password. The admin
// password 123 then unlocks, keeps the cashier "!Ann" and does not run the void tag: Label42 stays
// at 4 and Timer8 runs.
TEST_F(Login, ALockWithoutEmployeesOpensToTheAdminPasswordOnly)
{
    writeData(QStringLiteral("employee.txt"), "\r\n");
    employeefile::loadEmployees();
    screen().lblcurcashier->setCaption(QStringLiteral("!Ann"));
    lockScreen();
    frmLogin& l = form<frmLogin>();
    l.lbltrueorfalse->setCaption(logintag::voidticket);
    screen().Label42->setCaption(QStringLiteral("4"));
    l.Text3->setText(QStringLiteral("5"));
    l.Command3->press();
    EXPECT_TRUE(l.isLoaded());
    EXPECT_FALSE(screen().Enabled());
    EXPECT_EQ(l.Label1->Caption(), QStringLiteral("Wrong password"));
    l.Text3->setText(QStringLiteral("123"));
    l.Command3->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(screen().Enabled());
    EXPECT_EQ(screen().lblcurcashier->Caption(), QStringLiteral("!Ann"));
    EXPECT_EQ(screen().Label42->Caption(), QStringLiteral("4")) << "no action runs";
    EXPECT_TRUE(screen().Timer8->Enabled());
}

TEST_F(Login, EachTagOpensItsWindowForTheScreen)
{
    // The window a tag opens, whether it is visible after Go, and what its
    // getform is then.
    struct Case {
        QLatin1String tag;
        std::function<Form&()> opened;
    };
    const Case cases[] = {
        {logintag::expenses, [] () -> Form& { return form<Form4big>(); }},
        {logintag::refund, [] () -> Form& { return form<refundfrm>(); }},
        {logintag::allreport, [] () -> Form& { return form<Form2>(); }},
        {logintag::settingseditor, [] () -> Form& { return form<grocerryandrestaredit>(); }},
    };
    for (const Case& c : cases) {
        frmLogin& l = openWithTag(c.tag);
        l.Text3->typeText(QStringLiteral("123"));
        l.Command3->press();
        Form& w = c.opened();
        EXPECT_TRUE(w.isVisible()) << c.tag.data();
        EXPECT_EQ(w.getform.data(), &screen()) << c.tag.data();
        // Only the settings editor is checked for a transient parent, the order screen's window.
        if (c.tag == logintag::settingseditor) {   // in front of the screen that asked
            EXPECT_EQ(w.window()->windowHandle()->transientParent(), screen().window()->windowHandle());
        }
        EXPECT_FALSE(l.isLoaded()) << c.tag.data();
        // The dialog is fetched again to check that its tag is empty. Both forms are then unloaded
        // so the next case starts from a fresh dialog.
        EXPECT_EQ(form<frmLogin>().lbltrueorfalse->Caption(), QString())
            << "the next opening starts without a tag";
        form<frmLogin>().unload();
        w.unload();
    }
}

TEST_F(Login, MinimizeAndAnEmptyTag)
{
    // An empty tag with the right password only unloads the dialog; the screen stays visible and
    // not minimized. The minimize tag then minimizes the screen's window.
    frmLogin& l = openWithTag(QString());
    l.Text3->setText(QStringLiteral("123"));
    l.Command3->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_FALSE(screen().window()->isMinimized());

    frmLogin& m = openWithTag(logintag::minimize);
    m.Text3->setText(QStringLiteral("123"));
    m.Command3->press();
    EXPECT_TRUE(screen().window()->isMinimized());
}

} // namespace
