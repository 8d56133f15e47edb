// Two registers on one data folder: this one started first, and the other
// register adds, deletes and punches employees meanwhile. What this one
// acts on for an employee is what data/employee.txt holds at that moment.
// The other register is played by writing the files as it writes them: a
// whole-file rewrite of the employee file, an appended punch line.
#include "app/alertbigbox.h"
#include "platform/textfile.h"
#include "settings/frmaddremoveitem.h"
#include "staff/clkinout.h"
#include "staff/frmaddemplo.h"
#include "staff/frmempclockin.h"
#include "staff/frmemploeselctor.h"
#include "staff/frmlogin.h"
#include "support/orderfixture.h"

namespace {

const QByteArray maraOut = "\r\n1001#Mara#Day shift#0\r\n1002#Bob##0\r\n";
const QByteArray maraIn = "\r\n1001#Mara#Day shift#1\r\n1002#Bob##0\r\n";
const QByteArray inAtNine = "1001#Mara#Logged-in#01/05/2016 09:00 AM\r\n";

class OtherRegister : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        Clock::set(QDateTime(QDate(2016, 1, 5), QTime(9, 0)));
        start(maraOut);
    }

    // This register starts on these files: the punch clock's load reads
    // the employees.
    void start(const QByteArray& employees, const QByteArray& maras = QByteArray())
    {
        writeData("employee.txt", employees);
        writeData("Mara.txt", maras);
        if (formExists<clkinout>())
            form<clkinout>().unload();
        screen();
        form<clkinout>().load();
        mod::adminpassword = QStringLiteral("123");
        mod::askpasswordflag = QStringLiteral("0");
    }
    // The other register rewrites the employee file, or appends a punch.
    void elsewhere(const QByteArray& employees)
    {
        ASSERT_TRUE(textfile::replaceAll(dataFile("employee.txt"), QString::fromLatin1(employees)));
    }
    void punchedElsewhere(const QString& file, const QByteArray& line)
    {
        ASSERT_TRUE(textfile::appendLine(dataFile(file), QString::fromLatin1(line.chopped(2))));
    }
    void at(int h, int m) { Clock::set(QDateTime(QDate(2016, 1, 5), QTime(h, m))); }

    clkinout& clock() { return form<clkinout>(); }
    QString notice()
    {
        return formExists<alertbigbox>() && form<alertbigbox>().isLoaded()
                   ? form<alertbigbox>().Label1->Caption()
                   : QString();
    }
    // The punch buttons offered: {Clock-in/, Clock-Out}.
    std::pair<bool, bool> offered() { return {clock().Command3->isEnabled(), clock().Command6->isEnabled()}; }

    // The ways an employee reaches the punch clock with their ID.
    enum class Way { checkStatus, nameBox, lockScreen };
    void reachClock(Way way, const QString& id)
    {
        mainform& s = screen();
        switch (way) {
        case Way::checkStatus:
            s.Command102->press();   // "Clock-in / Scan Card"
            clock().Text3->typeText(id);
            clock().Command5->press();
            break;
        case Way::nameBox:
            s.txtitemname->typeText(id);
            s.txtitemname->typeKey(13);
            break;
        case Way::lockScreen:
            s.Command33->press();
            form<frmLogin>().Text1->typeText(id);
            form<frmLogin>().Text1->typeKey(13);   // "Clock-in Punch Card/ Employee"
            break;
        }
        ASSERT_TRUE(clock().isVisible());
        ASSERT_EQ(clock().Text3->Text(), id);
    }
    // What is left open after a punch is closed again for the next one.
    void tidy()
    {
        if (formExists<frmLogin>() && form<frmLogin>().isLoaded()) {
            form<frmLogin>().Text1->setText(QStringLiteral("123"));
            form<frmLogin>().Command2->press();   // the lock opens to the admin password
        }
        if (formExists<alertbigbox>())
            form<alertbigbox>().unload();
        clock().unload();
    }
};

// Mara clocks in on the other register and out on this one, or a manager
// ends her running shift in Edit Hours there: this register offers the
// punch that fits the file, by every way to the punch clock, and that
// punch pairs with the other register's.
TEST_F(OtherRegister, ThePunchOfferedIsTheOneTheFileCallsFor)
{
    const struct {
        const char* what;
        QByteArray started, punchesStarted;      // as this register started
        QByteArray employeesThere, punchThere;   // what the other register wrote
        int h, m;                                // the punch here
        bool offersOut;
        QByteArray employeesAfter, punchAfter;
        const char* notice;
    } cases[] = {
        {"clocked in there", maraOut, "", maraIn, inAtNine, 17, 0, true, maraOut,
         "1001#Mara#Logged-out#01/05/2016 05:00 PM\r\n", "GoodBye: Clocked-OUT Mara"},
        {"shift ended in Edit Hours there", maraIn, inAtNine, maraOut,
         "1001#Mara#Logged-out#01/05/2016 05:00 PM\r\n", 17, 30, false, maraIn,
         "1001#Mara#Logged-in#01/05/2016 05:30 PM\r\n", "Hello: Clocked-IN Mara"},
    };
    for (const auto& k : cases) {
        for (Way way : {Way::checkStatus, Way::nameBox, Way::lockScreen}) {
            SCOPED_TRACE(std::string(k.what) + " / way " + std::to_string(int(way)));
            at(9, 0);
            start(k.started, k.punchesStarted);
            elsewhere(k.employeesThere);
            punchedElsewhere("Mara.txt", k.punchThere);
            const QByteArray punches = readData("Mara.txt");

            at(k.h, k.m);
            reachClock(way, "1001");
            EXPECT_EQ(offered(), std::pair(!k.offersOut, k.offersOut));
            (k.offersOut ? clock().Command6 : clock().Command3)->press();
            EXPECT_EQ(notice(), k.notice);
            EXPECT_EQ(readData("Mara.txt"), punches + k.punchAfter);
            EXPECT_EQ(readData("employee.txt"), k.employeesAfter);
            EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
            tidy();
        }
    }
}

// The status was shown, then the other register punched (or deleted the
// employee) before the button was pressed: the punch no longer fits the
// file, so it is refused, nothing is written, and the punch the file
// calls for is offered.
TEST_F(OtherRegister, APunchThatNoLongerFitsTheFileIsRefused)
{
    const struct {
        const char* id;
        QByteArray started, punchesStarted, employeesThere, punchThere;
        bool clockin;       // the punch offered here and pressed
        const char* said;   // the message's start, or the notice
        std::pair<bool, bool> offeredAfter;
    } cases[] = {
        {"1001", maraOut, "", maraIn, inAtNine, true, "Mara is clocked in already", {false, true}},
        {"1001",
         maraIn,
         inAtNine,
         maraOut,
         "1001#Mara#Logged-out#01/05/2016 04:00 PM\r\n",
         false,
         "Mara is clocked out already",
         {true, false}},
        // Bob deleted there: not punched, and not written back.
        {"1002", maraOut, "", "\r\n1001#Mara#Day shift#0\r\n", "", true, "ID Not Found", {true, false}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.said);
        msgbox::clearShown();
        at(9, 0);
        start(k.started, k.punchesStarted);
        reachClock(Way::checkStatus, k.id);
        ASSERT_EQ(offered(), std::pair(k.clockin, !k.clockin));
        elsewhere(k.employeesThere);
        if (!k.punchThere.isEmpty())
            punchedElsewhere("Mara.txt", k.punchThere);
        const QByteArray employees = readData("employee.txt");
        const QByteArray punches = readData("Mara.txt");

        at(17, 0);
        (k.clockin ? clock().Command3 : clock().Command6)->press();
        if (QByteArray(k.said) == "ID Not Found") {
            EXPECT_EQ(notice(), k.said);
            EXPECT_TRUE(messages().isEmpty());
        } else {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].startsWith(k.said)) << messages()[0].toStdString();
            EXPECT_TRUE(messages()[0].contains("Nothing was recorded"));
            EXPECT_EQ(notice(), QString()) << "no Clocked-IN or -OUT";
        }
        EXPECT_EQ(readData("employee.txt"), employees);
        EXPECT_EQ(readData("Mara.txt"), punches);
        EXPECT_FALSE(dataExists("Bob.txt"));
        EXPECT_TRUE(clock().isVisible());
        EXPECT_EQ(clock().Text3->Text(), k.id);
        EXPECT_EQ(offered(), k.offeredAfter);
        tidy();
    }
}

// An employee added on the other register counts here at once: her ID in
// the order screen's name box opens the punch clock (not the item editor),
// unlocks the lock screen as the cashier, logs her in in a cashier window
// opened before she was added, and she is listed in the hours report.
TEST_F(OtherRegister, AnEmployeeAddedThereIsKnownHere)
{
    const QByteArray withCy = maraOut + "1003#Cy#Nights#0\r\n";
    mainform& s = screen();
    s.Command101->press();   // "Server/ Cashier", open before the add
    frmempclockin& cashier = form<frmempclockin>();
    ASSERT_TRUE(cashier.isVisible());
    elsewhere(withCy);

    cashier.Text3->typeText("1003");
    cashier.Command3->press();
    EXPECT_EQ(form<alertbigbox>().Label2->Caption(), "Logged in Cy");
    EXPECT_EQ(s.lblcurcashier->Caption(), "!Cy");
    cashier.Command7->press();   // Close
    form<alertbigbox>().unload();

    s.txtitemname->typeText("1003");
    s.txtitemname->typeKey(13);
    EXPECT_TRUE(clock().isVisible());
    EXPECT_NE(notice(), "Item Not Found");
    EXPECT_FALSE(formExists<frmaddremoveitem>() && form<frmaddremoveitem>().isVisible());
    EXPECT_EQ(offered(), std::pair(true, false));
    clock().Command3->press();
    EXPECT_EQ(notice(), "Hello: Clocked-IN Cy");
    EXPECT_EQ(readData("Cy.txt"), "1003#Cy#Logged-in#01/05/2016 09:00 AM\r\n");
    EXPECT_EQ(readData("employee.txt"), maraOut + "1003#Cy#Nights#1\r\n");
    form<alertbigbox>().unload();

    s.Command33->press();   // Lock Screen
    frmLogin& lock = form<frmLogin>();
    for (CommandButton* key :
         {lock.Command46.get(), lock.Command21.get(), lock.Command21.get(), lock.Command23.get()})
        key->press();   // 1 0 0 3 on the keypad
    ASSERT_EQ(lock.Text3->Text(), "1003");
    lock.Text3->typeKey(13);
    EXPECT_FALSE(lock.isLoaded());
    EXPECT_TRUE(s.Enabled());
    EXPECT_EQ(s.lblcurcashier->Caption(), "!Cy");

    s.Command102->press();
    clock().Command4->press();   // Report
    EXPECT_EQ(clock().List1->items(), QStringList({"Mara", "Bob", "Cy"}));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// The hours report lists the employees by their place in the tables; the
// other register's changes move them. What the manager does to a listed
// employee reaches that employee, wherever the file now holds them, or is
// refused when the file no longer holds them.
TEST_F(OtherRegister, TheReportActsOnTheEmployeeListedNotOnTheirOldPlace)
{
    start("\r\n1001#Mara#Day shift#0\r\n1002#Bob##1\r\n");
    writeData("Bob.txt", "1002#Bob#Logged-in#01/05/2016 08:00 AM\r\n");
    mainform& s = screen();
    s.Command102->press();
    clock().Command4->press();
    ASSERT_EQ(clock().List1->items(), QStringList({"Mara", "Bob"}));

    // There: Mara deleted, Cy added and clocked in. Here: a scan at the
    // screen reads the file again while the list stays shown.
    const QByteArray there = "1002#Bob##1\r\n1003#Cy##1\r\n";
    elsewhere(there);
    s.txtitemname->typeText("1002");
    s.txtitemname->typeKey(13);
    ASSERT_TRUE(ctl::visible(clock().Frame1));
    clock().List1->setListIndex(1);   // Bob
    clock().Command12->press();       // Delete Employee History
    EXPECT_EQ(notice(), "Cleared");
    EXPECT_EQ(readData("Bob.txt"), "\r\n");
    EXPECT_EQ(readData("employee.txt"), "1002#Bob##0\r\n1003#Cy##1\r\n") << "Bob clocked out, Cy as she was";
    form<alertbigbox>().unload();

    s.Command102->press();
    clock().Command4->press();
    ASSERT_EQ(clock().List1->items(), QStringList({"Bob", "Cy"}));
    elsewhere("1002#Bob##0\r\n");   // Cy deleted there
    clock().List1->setListIndex(1);
    clock().Command10->press();   // Delete Employee
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Cy is no longer in data/employee.txt"))
        << messages()[0].toStdString();
    EXPECT_EQ(clock().List1->items(), QStringList({"Bob"}));
    EXPECT_EQ(readData("employee.txt"), "1002#Bob##0\r\n");
}

// Employees deleted on the other register while a window here still shows
// them: the per-line picker adds no line for them, the badge is not
// printed, and the add dialog takes their name for a new employee.
TEST_F(OtherRegister, AnEmployeeDeletedThereIsNotActedOnHere)
{
    mainform& s = screen();
    s.Check5->setValue(1);   // "Select employee on each add"
    ring(s, "2000");
    frmemploeselctor& picker = form<frmemploeselctor>();
    ASSERT_TRUE(picker.isVisible());
    ASSERT_EQ(picker.cmdempllist(1)->Caption(), "Mara");
    elsewhere("\r\n1002#Bob##0\r\n");
    picker.cmdempllist(1)->press();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Mara is no longer an employee")) << messages()[0].toStdString();
    EXPECT_EQ(s.List1->ListCount(), 1) << "no line for Mara";
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.cmdempllist(1)->Caption(), "Bob");
    EXPECT_EQ(picker.cmdempllist(2)->Caption(), QString());
    picker.cmdempllist(1)->press();
    EXPECT_EQ(s.List1->List(1), "  !Bob");
    s.Check5->setValue(0);

    s.Command102->press();
    clock().Text3->typeText("1002");
    clock().Command5->press();
    ASSERT_TRUE(clock().Command13->isEnabled());
    elsewhere("\r\n1001#Mara#Day shift#0\r\n");
    printerCapture->clearJobs();
    clock().Command13->press();   // Print Employee ID Barcode
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_EQ(notice(), "ID Not Found");
    EXPECT_FALSE(clock().Command13->isEnabled());

    elsewhere(maraOut);
    clock().Command1->press();   // Add Employee, opened while Mara is employed
    frmaddemplo& add = form<frmaddemplo>();
    ASSERT_TRUE(add.isVisible());
    elsewhere("\r\n1002#Bob##0\r\n");
    add.Text3->typeText("1005");
    add.Text4->typeText("123");
    add.Text1->typeText("Mara");
    add.Command6->press();
    EXPECT_EQ(readData("employee.txt"), "\r\n1002#Bob##0\r\n1005#Mara##0\r\n");
    EXPECT_EQ(messages().size(), 1);
}

}   // namespace
