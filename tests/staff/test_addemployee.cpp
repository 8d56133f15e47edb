// Adding an employee: the password, the checks, the files and the keyboard.
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "staff/clkinout.h"
#include "staff/employeefile.h"
#include "staff/frmaddemplo.h"
#include "staff/frmempclockin.h"
#include "support/fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

namespace {

// Each test starts from an employee file holding a blank first line and Ann as 1001, with no admin
// password and the tables loaded from that file, so Ann is index 1 and any added employee is index
// 2.
class AddEmployee : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // The blank first line is part of the starting file, and the expected files below keep it,
        // so an add must append after it and not rewrite the file.
        writeData("employee.txt", "\r\n1001#Ann#Day shift#0\r\n");
        // An empty admin password matches an empty password box, so the cases below pass the
        // password check unless they type one; the case with "x" shows a mismatch.
        mod::adminpassword = QString();
        mod::askpasswordflag = QStringLiteral("0");
        employeefile::loadEmployees();
    }
    // The punch clock's "Add Employee".
    frmaddemplo& open()
    {
        // Opens the add window the way a user does, through the punch clock's Command1, and
        // returns the fixture's instance of that window.
        clkinout& c = form<clkinout>();
        c.show();
        c.Command1->press();
        return form<frmaddemplo>();
    }
    // Fills the ID box (Text3) and the name box (Text1), then presses Command6; the about and
    // password boxes keep whatever they already hold.
    void add(frmaddemplo& a, const QString& id, const QString& name)
    {
        a.Text3->setText(id);
        a.Text1->setText(name);
        a.Command6->press();
    }
};

TEST_F(AddEmployee, AddedEmployeeIsKnownAtOnceWithAnEmptyPunchFile)
{
    // A leftover Bob.txt holding an old punch checks that adding empties the punch file to a
    // single line end instead of appending to it.
    writeData("Bob.txt", "1002#Bob#Logged-in#01/01/2016 09:00 AM\r\n");   // a former Bob's
    frmaddemplo& a = open();
    ASSERT_TRUE(a.isVisible());
    add(a, "1002", "Bob");
    // The new line has an empty about field and status 0, after Ann's line.
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n1002#Bob##0\r\n");
    EXPECT_EQ(readData("Bob.txt"), "\r\n");
    EXPECT_EQ(employeefile::findEmployee("1002"), 2);
    EXPECT_FALSE(a.isLoaded());
    EXPECT_TRUE(form<frmempclockin>().isVisible());
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Added");
    // Advancing the fixture's clock by 2100 lets both the clock-in window and the "Added" alert
    // close on their own.
    advance(2100);
    EXPECT_FALSE(form<frmempclockin>().isLoaded());
    EXPECT_FALSE(form<alertbigbox>().isLoaded());
}

TEST_F(AddEmployee, NoEmployeeFileIsCreatedAndReadAtOnce)
{
    // With no employee file, the append creates it without a leading blank line, so Bob becomes
    // index 1, not 2.
    QFile::remove(dataFile("employee.txt"));
    employeefile::loadEmployees();
    add(open(), "1002", "Bob");
    EXPECT_EQ(readData("employee.txt"), "1002#Bob##0\r\n");
    EXPECT_EQ(employeefile::findEmployee("1002"), 1);
}

TEST_F(AddEmployee, RefusalsWriteNothing)
{
    struct Case {
        const char *password, *id, *name;
        const char* message;   // nullptr: the window's own caption says it
    };
    // Each case gives the password, ID and name typed, then the expected message: nullptr means
    // the window's Label1 shows it, and an empty string means no message at all. Names that are
    // other data files, a date, a path or a trailing dot are refused because the name also names
    // the punch file. When both the ID and the name clash (1001, Ann), the one message expected is
    // the name's.
    const Case cases[] = {
        {"x", "1002", "Bob", nullptr},
        {"", "1001", "Carl", "This id already exist"},
        {"", "1003", "Ann", "This name already exist"},
        {"", "1001", "Ann", "This name already exist"},
        {"", "1003", "mytodaydata", "name cannot be used"},
        {"", "1003", "Employee", "name cannot be used"},
        {"", "1003", "opentablefile12", "name cannot be used"},
        {"", "1003", "01-05-2016", "name cannot be used"},
        {"", "1003", "../x", "name cannot be used"},
        {"", "1003", "Ann.", "name cannot be used"},
        {"", "1003", "A#B", "\"#\""},
        {"", "10#1", "Bob", "\"#\""},
        {"", "", "Bob", ""},
        {"", "1003", "", ""},
    };
    for (const Case& c : cases) {
        // Clears the shown messages so that each case counts only its own.
        msgbox::clearShown();
        frmaddemplo& a = open();
        a.Text4->setText(QString::fromLatin1(c.password));
        add(a, c.id, c.name);
        EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n") << c.name;
        EXPECT_TRUE(a.isLoaded()) << c.name;
        if (!c.message) {
            EXPECT_EQ(a.Label1->Caption(), "Wrong password");
            EXPECT_TRUE(messages().isEmpty());
        } else if (*c.message == 0) {
            EXPECT_TRUE(messages().isEmpty()) << "an empty box does nothing";
        } else {
            ASSERT_EQ(messages().size(), 1) << c.name;
            EXPECT_TRUE(messages()[0].contains(QLatin1String(c.message))) << messages()[0].toStdString();
        }
        // Unloading makes the next open create a fresh window with empty boxes.
        a.unload();
    }
    EXPECT_FALSE(dataExists("mytodaydata.txt"));
    // Where file names ignore case, Employee.txt is employee.txt itself, so the check fails only
    // if that file was emptied into a punch file.
    EXPECT_FALSE(dataExists("Employee.txt") && readData("Employee.txt") == "\r\n");

    mod::adminpassword = "secret";
    frmaddemplo& a = open();
    a.Text4->setText("secret");
    add(a, "1002", "Bob");
    EXPECT_FALSE(a.isLoaded()) << "the right password adds";
}

// Another register's add since this window opened counts as well: the
// check is made on the employee file as it stands.
TEST_F(AddEmployee, AnEmployeeAddedElsewhereMeanwhileIsNoDuplicate)
{
    // Carl with 1002 clashes by ID with the Bob written after the window opened, and Bob with 1003
    // clashes by name.
    const std::pair<const char*, const char*> cases[] = {{"Carl", "This id already exist"},
                                                         {"Bob", "This name already exist"}};
    for (auto [name, message] : cases) {
        msgbox::clearShown();
        frmaddemplo& a = open();
        // The file gains Bob only after the window opened, and the tables are not reloaded, so
        // only a check on the file itself can refuse.
        writeData("employee.txt", "\r\n1001#Ann#Day shift#0\r\n1002#Bob##0\r\n");
        add(a, name == QLatin1String("Bob") ? "1003" : "1002", name);
        EXPECT_EQ(messages(), QStringList({message}));
        EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n1002#Bob##0\r\n");
        EXPECT_FALSE(dataExists(QString::fromLatin1(name) + ".txt"));
        a.unload();
    }
}

TEST_F(AddEmployee, AFailedAppendSaysSoAndAddsNothingElse)
{
    frmaddemplo& a = open();
    // Makes the employee.txt append fail: one message, no punch file, Bob not in the tables and no
    // clock-in window.
    textfile::failNextWrite();
    add(a, "1002", "Bob");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_FALSE(dataExists("Bob.txt"));
    EXPECT_EQ(employeefile::findEmployee("1002"), -1);
    EXPECT_FALSE(formExists<frmempclockin>() && form<frmempclockin>().isLoaded());
}

TEST_F(AddEmployee, ATimeFileThatCannotBeWrittenIsShownInsteadOfAdded)
{
    // A folder at data/Bob.txt makes the punch file unwritable while the employee append still
    // succeeds.
    ASSERT_TRUE(QDir(folder()).mkpath("data/Bob.txt"));   // no file can stand there
    frmaddemplo& a = open();
    add(a, "1002", "Bob");
    EXPECT_EQ(messages(), QStringList({"Bob was added, but the time file data/Bob.txt could not be "
                                       "written: Bob's punches cannot be recorded until it can."}));
    // Bob's line was written, so he is found at index 2 even though his punch file failed.
    EXPECT_EQ(employeefile::findEmployee("1002"), 2);
    EXPECT_FALSE(a.isLoaded());
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isLoaded()) << "no \"Added\"";
}

TEST_F(AddEmployee, KeyboardTypesIntoTheBoxWithTheFocus)
{
    frmaddemplo& a = open();
    QApplication::setActiveWindow(a.window());
    a.Text1->setFocus();
    QCoreApplication::processEvents();
    // Presses a keyboard button by its index, then processes events so the typing reaches the box
    // with the focus.
    auto key = [&](int i) {
        a.cmdkeyletter(i)->press();
        QCoreApplication::processEvents();
    };
    const int A = 0, N = 13, cap = 27, back = 38;
    key(A), key(N), key(N);
    EXPECT_EQ(a.Text1->Text(), "Ann");
    key(back);
    EXPECT_EQ(a.Text1->Text(), "An");
    // Caps changes only the next letter: "An", then caps, N, N gives "AnNn".
    key(cap), key(N), key(N);
    EXPECT_EQ(a.Text1->Text(), "AnNn");
    // Twenty-one more A presses on four letters would give 25; the box stops at 20, and the ID
    // box, lacking the focus, stays empty.
    for (int i = 0; i < 21; ++i)
        key(A);
    EXPECT_EQ(a.Text1->Text().size(), 20);
    EXPECT_EQ(a.Text3->Text(), QString());
    EXPECT_FALSE(a.cmdkeyletter.contains(26));
    EXPECT_FALSE(a.cmdkeyletter.contains(39));
}

TEST_F(AddEmployee, CloseReturnsToTheOpener)
{
    frmaddemplo& a = open();
    clkinout& c = form<clkinout>();
    // The hidden punch clock is set as opener, and the Close button (Command1) unloads the add
    // window and shows the opener again.
    a.getform = &c;
    c.hide();
    a.Command1->press();
    EXPECT_FALSE(a.isLoaded());
    EXPECT_TRUE(c.isVisible());
}

} // namespace
