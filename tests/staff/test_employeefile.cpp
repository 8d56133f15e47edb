/*
 * Tests of the employee tables and employee.txt: a load fills four parallel tables (ID, name,
 * about, clocked-in) after an empty entry zero, and findEmployee gives the index of the first
 * exact ID or -1. writestatus and removeemployee change only the matching employee's line in the
 * file as it stands, and a failed write leaves both the file and the tables as they were.
 * appendEmployee adds one line, employeetimefile maps a name to its punch file or to an empty
 * string, and addrefusal is empty for acceptable fields. One test runs a second process on the
 * same folder, adding employees while this one punches.
 */
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "staff/employeefile.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

namespace {

class EmployeeFileTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // Each test starts from empty tables.
        resetModuleTables();
    }

    // All four tables empty and ID 1001 not found.
    static void expectNoEmployees()
    {
        EXPECT_TRUE(mod::employeeid.isEmpty());
        EXPECT_TRUE(mod::employeename.isEmpty());
        EXPECT_TRUE(mod::employeeabout.isEmpty());
        EXPECT_TRUE(mod::employeeclockedin.isEmpty());
        EXPECT_EQ(employeefile::findEmployee("1001"), -1);
    }
};

TEST_F(EmployeeFileTest, NoEmployeeLinesGiveEmptyTables)
{
    // Missing file: nothing is created.
    mod::employeeid = {"", "old"};
    // Stale tables are set first; a load with no file clears them and creates no file.
    employeefile::loadEmployees();
    expectNoEmployees();
    EXPECT_FALSE(dataExists("employee.txt"));

    // Files that are empty or hold only line ends count as no employees, so not even entry zero is
    // added.
    for (const QByteArray& content : {QByteArray(""), QByteArray("\r\n"), QByteArray("\r\n\r\n")}) {
        writeData("employee.txt", content);
        employeefile::loadEmployees();
        expectNoEmployees();
    }
}

TEST_F(EmployeeFileTest, EmployeesFollowAnEmptyEntryZero)
{
    // Blank lines give no entries, a short line gets an empty name and about and status "0", and
    // fields after the fourth are ignored: "1004" alone gives name "" and status "0".
    writeData("employee.txt",
              "1001#Ann#Day shift#1\r\n\r\n1002#Bob#Evenings\r\n1003#Cy#Nights#1#extra\r\n"
              "1004\r\n\r\n");
    employeefile::loadEmployees();

    const QStringList ids = {"", "1001", "1002", "1003", "1004"};
    const QStringList names = {"", "Ann", "Bob", "Cy", ""};
    const QStringList abouts = {"", "Day shift", "Evenings", "Nights", ""};
    const QStringList status = {"", "1", "0", "1", "0"};
    EXPECT_EQ(mod::employeeid, ids);
    EXPECT_EQ(mod::employeename, names);
    EXPECT_EQ(mod::employeeabout, abouts);
    EXPECT_EQ(mod::employeeclockedin, status);
}

TEST_F(EmployeeFileTest, LookUpTakesTheFirstExactId)
{
    // IDs match exactly, with case and spaces kept: "ab" gives 1, the first of two, while "AB" and
    // "7" give -1 and " 7" gives 3.
    employeefile::loadEmployeeText("ab#First#x#0\r\nab#Second#y#0\r\n 7#Blank#z#0\r\n");
    EXPECT_EQ(employeefile::findEmployee("ab"), 1);
    EXPECT_EQ(employeefile::findEmployee("AB"), -1);
    EXPECT_EQ(employeefile::findEmployee("7"), -1);
    EXPECT_EQ(employeefile::findEmployee(" 7"), 3);
}

TEST_F(EmployeeFileTest, StatusChangesOnlyThatEmployeesLine)
{
    // Lines the tables cannot tell apart (no name, a bare ID), a short
    // line, extra fields and blank lines stay as they are.
    const QByteArray file = "\r\n7##Temp#1\r\n1001#Ann#Day shift#0#kept\r\n8\r\n\r\n"
                            "1002#Bob#Evenings\r\n";
    writeData("employee.txt", file);
    employeefile::loadEmployees();
    // Index 2 is Ann because blank lines give no entries: 0 empty, 1 "7", 2 Ann, 3 "8", 4 Bob. Her
    // fourth field changes and "#kept" stays.
    ASSERT_TRUE(employeefile::writestatus(2, "1"));
    EXPECT_EQ(mod::employeeclockedin[2], "1");
    EXPECT_EQ(readData("employee.txt"), "\r\n7##Temp#1\r\n1001#Ann#Day shift#1#kept\r\n8\r\n\r\n"
                                        "1002#Bob#Evenings\r\n");
    // Bob's line has only three fields, so the status is added as a fourth.
    ASSERT_TRUE(employeefile::writestatus(4, "1"));
    EXPECT_TRUE(readData("employee.txt").endsWith("\r\n1002#Bob#Evenings#1\r\n"));

    // A reload gives the same tables, so the rewritten file reads back as the tables stood.
    const QStringList ids = mod::employeeid, names = mod::employeename, status = mod::employeeclockedin;
    employeefile::loadEmployees();
    EXPECT_EQ(mod::employeeid, ids);
    EXPECT_EQ(mod::employeename, names);
    EXPECT_EQ(mod::employeeclockedin, status);

    // Removing Ann drops only her line; the blank lines and the other lines stay.
    ASSERT_TRUE(employeefile::removeemployee(2));
    EXPECT_EQ(readData("employee.txt"), "\r\n7##Temp#1\r\n8\r\n\r\n1002#Bob#Evenings#1\r\n");
}

TEST_F(EmployeeFileTest, StatusFollowsTheEmployeeWhenTheFileChangedSinceTheLoad)
{
    writeData("employee.txt", "1001#Ann##0\r\n1002#Bob##0\r\n");
    employeefile::loadEmployees();
    // Another register added Cy in front and set Bob in.
    writeData("employee.txt", "1003#Cy##0\r\n1001#Ann##0\r\n1002#Bob##1\r\n");
    ASSERT_TRUE(employeefile::writestatus(1, "1"));
    EXPECT_EQ(readData("employee.txt"), "1003#Cy##0\r\n1001#Ann##1\r\n1002#Bob##1\r\n");

    // An employee no longer in the file is not written back.
    writeData("employee.txt", "1001#Ann##1\r\n");
    // Bob is gone from the file, so both calls fail and his table status stays "0".
    EXPECT_FALSE(employeefile::writestatus(2, "1"));
    EXPECT_FALSE(employeefile::removeemployee(2));
    EXPECT_EQ(mod::employeeclockedin[2], "0");
    EXPECT_EQ(readData("employee.txt"), "1001#Ann##1\r\n");
}

TEST_F(EmployeeFileTest, FailedWriteKeepsTheOldFileAndTheTables)
{
    writeData("employee.txt", "1001#Ann#x#0\r\n\r\n");
    employeefile::loadEmployees();
    textfile::failNextWrite();
    // The failed write returns false, Ann's status stays "0" and the file keeps every byte, its
    // trailing blank line included.
    EXPECT_FALSE(employeefile::writestatus(1, "1"));
    EXPECT_EQ(mod::employeeclockedin[1], "0");
    EXPECT_EQ(readData("employee.txt"), "1001#Ann#x#0\r\n\r\n");
    textfile::failNextWrite();
    EXPECT_FALSE(employeefile::removeemployee(1));
    EXPECT_EQ(readData("employee.txt"), "1001#Ann#x#0\r\n\r\n");
}

TEST_F(EmployeeFileTest, AppendAddsOneLineTheLoaderFinds)
{
    writeData("employee.txt", "\r\n");
    // The four fields (ID, name, about, status) are joined by '#' into one line after the existing
    // content.
    ASSERT_TRUE(employeefile::appendEmployee({"1007", "Fay", "Weekends", "0"}));
    EXPECT_EQ(readData("employee.txt"), "\r\n1007#Fay#Weekends#0\r\n");
    employeefile::loadEmployees();
    EXPECT_EQ(employeefile::findEmployee("1007"), 1);
    EXPECT_EQ(mod::employeename[1], "Fay");
}

TEST_F(EmployeeFileTest, PunchFileIsNamedAfterTheEmployeeUnlessTheNameIsUnsafe)
{
    // A safe name maps to the data path of the name plus ".txt", spaces and apostrophes included.
    for (const char* safe : {"Ann", "Ann Day", "opentablefileX", "1-5-2016", "O'Neil", "Employees"})
        EXPECT_EQ(employeefile::employeetimefile(safe), textfile::dataPath(QString(safe) + ".txt"))
            << safe;
    // Names that would put punch lines into another data file or outside
    // the data folder.
    for (const char* unsafe :
         {"", "mytodaydata", "Employee", "CURCASHIER", "allsetting2", "kichen_display",
          "opentablefile12", "OpenTableFile0", "01-05-2016", "keptrecords", "TablesPending",
          "recordsaside", "dayclosepending", "receiptnumbers", "../x", "a\\b", "A:B", "a*", "a?",
          "a\"b", "a<b", "a|b", "Ann.", ".Ann", " Ann", "Ann ", "A\tB", "A\x7f"})
        EXPECT_EQ(employeefile::employeetimefile(QString::fromLatin1(unsafe)), QString()) << unsafe;
}

TEST_F(EmployeeFileTest, AddRefusesFieldsThatSplitTheLineAndUnsafeNames)
{
    struct Case {
        const char *id, *name, *about;
        bool refused;
    };
    const Case cases[] = {
        {"1002", "Bob", "", false},
        {"1002", "Bob", "Evenings, weekends", false},
        {"10#1", "Bob", "", true},
        {"1002", "A#B", "", true},
        {"1002", "Bob", "a#b", true},
        {"1002", "Bob", "line\r\nbreak", true},
        {"10\n02", "Bob", "", true},
        {"1002", "mytodaydata", "", true},
        {"1002", "../x", "", true},
        {"1002", "Ann.", "", true},
    };
    // addrefusal gives an empty string for acceptable fields; '#' or a line break in any field, or
    // an unsafe name, gives a refusal.
    for (const Case& c : cases)
        EXPECT_EQ(employeefile::addrefusal(c.id, c.name, c.about).isEmpty(), !c.refused)
            << c.id << " " << c.name << " " << c.about;
}

TEST_F(EmployeeFileTest, PunchLineCarriesTheEventAndTheTime)
{
    const QDateTime morning(QDate(2016, 1, 5), QTime(9, 7));
    // The line is ID, name, event and time joined by '#', the time as MM/dd/yyyy hh:mm with AM or
    // PM, so 17:37 becomes 05:37 PM.
    EXPECT_EQ(employeefile::punchline("1001", "Ann", true, morning),
              "1001#Ann#Logged-in#01/05/2016 09:07 AM");
    EXPECT_EQ(employeefile::punchline("1001", "Ann", false, QDateTime(QDate(2016, 1, 5), QTime(17, 37))),
              "1001#Ann#Logged-out#01/05/2016 05:37 PM");
}

// Two registers on one data folder: one adds employees while the other
// punches, each line rewrite of the punches on the file as it stands.
TEST_F(EmployeeFileTest, APunchOnOneRegisterLosesNoEmployeeTheOtherAdds)
{
    writeData("employee.txt", "1001#Ann##0\r\n");
    employeefile::loadEmployees();
    // REGISTER_HELPER is another register process on the same data folder that adds employees
    // while this one punches.
    QProcess other;
    other.start(QStringLiteral(REGISTER_HELPER), {folder(), "hire", "120", "7"});
    ASSERT_TRUE(other.waitForStarted());
    // Punches until the other register is done.
    for (int k = 0; k < 40 || !other.waitForFinished(0); ++k) {
        ASSERT_LT(k, 100000);
        ASSERT_TRUE(employeefile::writestatus(1, k % 2 ? "1" : "0"));
    }
    EXPECT_EQ(other.exitCode(), 0);

    QMap<QString, int> seen;
    // Counts the lines per ID: 121 IDs seen once each means that neither Ann's punches nor the
    // helper's adds lost or doubled a line.
    for (const QString& line : textfile::readLines(dataFile("employee.txt")))
        ++seen[line.section(u'#', 0, 0)];
    EXPECT_EQ(seen.size(), 121);
    for (auto it = seen.begin(); it != seen.end(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

} // namespace

namespace {

// The file changed and cannot be read for a moment (a share that drops,
// a file being replaced by hand): the employees stay as last read, so no
// ID stops working and the register does not take itself for one without
// employees; the next look reads the file once it can.
TEST_F(EmployeeFileTest, AFileThatCannotBeReadKeepsTheEmployeesAsLastRead)
{
    writeData("employee.txt", "1001#Ann##0\r\n1002#Bob##1\r\n");
    employeefile::loadEmployees();
    ASSERT_EQ(employeefile::findEmployee("1002"), 2);

    ASSERT_TRUE(QFile::remove(dataFile("employee.txt")));
    // A folder now stands where the file was, so the file cannot be read; findEmployee and the
    // tables keep the employees as last loaded.
    ASSERT_TRUE(QDir().mkpath(dataFile("employee.txt")));
    EXPECT_EQ(employeefile::findEmployee("1002"), 2);
    EXPECT_EQ(mod::employeename, (QStringList{"", "Ann", "Bob"}));
    EXPECT_EQ(mod::employeeclockedin.value(2), "1");

    ASSERT_TRUE(QDir().rmdir(dataFile("employee.txt")));
    // Once the file is readable again, the next look reloads it: Bob is now index 1 with status
    // "0".
    writeData("employee.txt", "1002#Bob##0\r\n");
    EXPECT_EQ(employeefile::findEmployee("1002"), 1);
    EXPECT_EQ(mod::employeeclockedin.value(1), "0");
}

}   // namespace
