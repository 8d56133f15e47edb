// The current-cashier window: an ID makes its employee the register's cashier.
#include "app/alertbigbox.h"
#include "order/layouts/mainform.h"
#include "platform/textfile.h"
#include "staff/clkinout.h"
#include "staff/frmaddemplo.h"
#include "staff/frmempclockin.h"
#include "support/fixture.h"

namespace {

// Each test starts with Ann as ID 17 in the employee file and the main form shown.
class Cashier : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        writeData(QStringLiteral("employee.txt"), "17#Ann#cook#1\r\n");
        form<mainform>().show();
    }
    // The screen's "Server/ Cashier".
    frmempclockin& open()
    {
        // The cashier window opens from mainform's Command101; while it is open, mainform's Timer8
        // is off and the window's opener is mainform.
        form<mainform>().Command101->press();
        frmempclockin& c = form<frmempclockin>();
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(c.getform.data(), &form<mainform>());
        EXPECT_FALSE(form<mainform>().Timer8->Enabled());
        return c;
    }
};

TEST_F(Cashier, ALogInIsSavedOrSaysThatItWasNot)
{
    // Each case says whether the curcashier.txt write fails, what the file must start with
    // afterwards, and how many messages appear.
    struct Case { bool writefails; const char* file; int messages; };
    const Case cases[] = {
        {false, "17#Ann#", 0},
        {true, "5#Bob#09:00 AM\r\n", 1},   // the old file stays whole
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.writefails);
        // Bob starts as cashier both in the file and in mainform's label, whose "!" prefix the
        // login keeps.
        writeData(QStringLiteral("curcashier.txt"), "5#Bob#09:00 AM\r\n");
        msgbox::clearShown();
        form<mainform>().lblcurcashier->setCaption(QStringLiteral("!Bob"));
        frmempclockin& c = open();
        c.Text3->setText(QStringLiteral("17"));
        // Makes the curcashier.txt write fail, so Bob's old line stays whole and one message names
        // the file's path.
        if (k.writefails)
            textfile::failNextWrite();
        c.Command3->press();

        // Only the start is checked, since the login time follows "17#Ann#".
        EXPECT_TRUE(readData(QStringLiteral("curcashier.txt")).startsWith(k.file));
        ASSERT_EQ(messages().size(), k.messages);
        if (k.messages) {
            EXPECT_TRUE(messages()[0].contains(QStringLiteral("data/curcashier.txt")));
        }
        // Either way the register rings on the cashier who logged in.
        EXPECT_EQ(form<mainform>().lblcurcashier->Caption(), QStringLiteral("!Ann"));
        EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QStringLiteral("Logged Out Bob"));
        EXPECT_EQ(form<alertbigbox>().Label2->Caption(), QStringLiteral("Logged in Ann"));
        c.unload();
        form<alertbigbox>().unload();
    }
}

TEST_F(Cashier, TheDefaultCashierByKeysAndTheWindowsItOpens)
{
    Clock::set(QDateTime(QDate(2016, 1, 5), QTime(9, 7)));
    // Ann is the current cashier from the file; the window's own label shows her name without the
    // "!" prefix.
    writeData(QStringLiteral("curcashier.txt"), "17#Ann#x\r\n");
    frmempclockin& c = open();
    EXPECT_EQ(c.lblcurcashier->Caption(), QStringLiteral("Ann"));
    EXPECT_EQ(c.Text3->echoMode(), QLineEdit::Normal) << "the ID shows as typed";
    // Command21 is pressed four times to type "0000", an ID not in employee.txt that logs in under
    // the name "default".
    for (CommandButton* key : {c.Command21.get(), c.Command21.get(), c.Command21.get(), c.Command21.get()})
        key->press();
    EXPECT_EQ(c.Text3->Text(), QStringLiteral("0000"));
    c.Command3->press();
    // With the clock fixed at 9:07 on 5 January 2016, the time is written month first with no
    // leading zeros: "1/5/2016 9:07:00 AM".
    EXPECT_EQ(readData(QStringLiteral("curcashier.txt")), "0000#default#1/5/2016 9:07:00 AM\r\n");
    EXPECT_EQ(form<mainform>().lblcurcashier->Caption(), QStringLiteral("!default"));
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QStringLiteral("Logged Out Ann"));
    EXPECT_EQ(form<alertbigbox>().Label2->Caption(), QStringLiteral("Logged in default"));
    advance(2100);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_FALSE(form<alertbigbox>().isLoaded());

    // "Add Cashier/ Employee" and "Punch card" open over this window.
    frmempclockin& again = open();
    again.Command1->press();
    EXPECT_TRUE(form<frmaddemplo>().isVisible());
    form<frmaddemplo>().unload();
    // Setting the punch clock's opener beforehand checks that Command5 shows it without replacing
    // that opener with the cashier window.
    form<clkinout>().getform = &form<mainform>();
    again.Command5->press();
    EXPECT_TRUE(form<clkinout>().isVisible());
    EXPECT_EQ(form<clkinout>().getform.data(), &form<mainform>()) << "its opener stays";
}

} // namespace
