// The punch clock: checking an ID, punching in and out, the hours report,
// the employee maintenance and the badge.
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "order/layouts/mainform.h"
#include "platform/textfile.h"
#include "staff/clkinout.h"
#include "staff/employeefile.h"
#include "staff/frmaddemplo.h"
#include "staff/frmlogin.h"
#include "support/captionfit.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Fixture for the punch clock tests: each test starts at 09:07 on 01/05/2016 with one employee,
// Ann, ID 1001, clocked out, the main screen shown and no admin password asked. Helpers open the
// clock from the screen, drive its keypad and its report lists, read the alert shown after a punch
// and replace the employee or punch files between steps.
class PunchClock : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // Every punch is stamped with this fixed time, which is why the expected file lines read
        // 09:07 AM until a test moves the clock.
        Clock::set(QDateTime(QDate(2016, 1, 5), QTime(9, 7)));
        // Employee lines are ID#name#shift#flag after a leading empty line; the tests expect the
        // flag to go to 1 on a clock-in and back to 0 on a clock-out.
        writeData("employee.txt", "\r\n1001#Ann#Day shift#0\r\n");
        screen().show();
        // An empty admin password and flag 0 let the guarded buttons run without the login form;
        // GuardedButtonsAskForThePasswordOnce sets both so that it asks.
        mod::adminpassword = QString();
        mod::askpasswordflag = QStringLiteral("0");
    }
    mainform& screen() { return form<mainform>(); }
    // The screen's "Clock-in / Scan Card".
    clkinout& open()
    {
        // Timer8 is switched on first, so the check below that it is off after opening proves that
        // opening the clock stops the screen's idle lock.
        screen().Timer8->setEnabled(true);
        screen().Command102->press();
        clkinout& c = form<clkinout>();
        EXPECT_TRUE(c.isVisible());
        // getform records the form that opened the clock: the screen here, and the clock itself
        // for the Add Employee form.
        EXPECT_EQ(c.getform.data(), &screen());
        EXPECT_FALSE(screen().Timer8->Enabled());
        // Clock-in (Command3) and Clock-out (Command6) start disabled; only a Check status that
        // finds the ID enables one of them.
        EXPECT_FALSE(c.Command3->isEnabled());
        EXPECT_FALSE(c.Command6->isEnabled());
        return c;
    }
    // The ID typed on the clock's keypad.
    void keyin(clkinout& c, const QString& id)
    {
        // Each digit presses every keypad key whose caption is that digit, so the ID goes through
        // the keypad's own handler rather than being set on Text3; a character with no matching
        // key is skipped.
        for (QChar d : id)
            for (int i : c.cmdkeyletter.indexes())
                if (c.cmdkeyletter(i)->Caption() == QString(d))
                    c.cmdkeyletter(i)->press();
    }
    // The hours report of `name` with only `date` picked.
    void report(clkinout& c, const QString& name, const QString& date)
    {
        // Command4 opens the report frame, and picking the name fills List2 with that employee's
        // dates. The loop leaves only `date` selected, which is what Edit Hours and Delete
        // selected date Worked need.
        c.Command4->press();
        c.List1->setListIndex(int(c.List1->items().indexOf(name)));
        for (int i = 0; i < c.List2->ListCount(); ++i)
            c.List2->item(i)->setSelected(c.List2->List(i) == date);
    }
    // The alert's caption and background colour; tests read them after a punch, green for a
    // clock-in and red for a clock-out.
    QString notice() { return form<alertbigbox>().Label1->Caption(); }
    QColor noticeColour() { return form<alertbigbox>().window()->palette().color(QPalette::Window); }
    // Punches are kept in a file named after the employee, so Ann's are in Ann.txt.
    void punchfile(const QByteArray& text) { writeData("Ann.txt", text); }
    // Another employee file; the clock's next load reads it (the screen's
    // load has loaded the clock already).
    void employees(const QByteArray& text)
    {
        writeData("employee.txt", text);
        // Unloading the clock makes its next open load the employee list again from the new file.
        form<clkinout>().unload();
    }
};

TEST_F(PunchClock, CheckStatusPunchInAndOut)
{
    // A full day: the ID is checked, Ann clocks in at 09:07 and, after the clock moves on, clocks
    // out at 17:37.
    clkinout& c = open();
    keyin(c, "1001");
    EXPECT_EQ(c.Text3->Text(), "1001");
    // Because Ann's flag is 0, Check status enables Clock-in but not Clock-out, along with the
    // badge button Command13.
    c.Command5->press();
    EXPECT_TRUE(c.Command3->isEnabled());
    EXPECT_FALSE(c.Command6->isEnabled());
    EXPECT_TRUE(c.Command13->isEnabled());

    c.Command3->press();
    // A clock-in appends ID#name#Logged-in#time, with the time as MM/dd/yyyy hh:mm AM/PM, and sets
    // the flag in the employee file to 1.
    EXPECT_EQ(readData("Ann.txt"), "1001#Ann#Logged-in#01/05/2016 09:07 AM\r\n");
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#1\r\n");
    EXPECT_EQ(notice(), "Hello: Clocked-IN Ann");
    EXPECT_EQ(noticeColour(), QColor(0, 255, 0));
    // After the punch the clock hides but stays loaded with its ID cleared, so the second open
    // below shows the same form and `c` stays valid.
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(c.isLoaded());
    EXPECT_EQ(c.Text3->Text(), QString());
    EXPECT_FALSE(screen().Timer8->Enabled()) << "a punch leaves the idle lock off";

    // The first alert is unloaded so that notice() below reads the clock-out's alert.
    form<alertbigbox>().unload();
    Clock::set(QDateTime(QDate(2016, 1, 5), QTime(17, 37)));
    open();
    c.Text3->typeText("1001");
    c.Text3->typeKey(13);   // Enter checks the status
    EXPECT_TRUE(c.Command6->isEnabled());
    EXPECT_FALSE(c.Command3->isEnabled());
    c.Command6->press();
    // The clock-out is appended after the clock-in, and the earlier line is left as it was.
    EXPECT_EQ(readData("Ann.txt"), "1001#Ann#Logged-in#01/05/2016 09:07 AM\r\n"
                                   "1001#Ann#Logged-out#01/05/2016 05:37 PM\r\n");
    EXPECT_EQ(notice(), "GoodBye: Clocked-OUT Ann");
    EXPECT_EQ(noticeColour(), QColor(255, 0, 0));
}

TEST_F(PunchClock, KeysAndAnUnknownId)
{
    clkinout& c = open();
    // An ID that is not in the employee file shows ID Not Found and writes neither a punch file
    // nor a flag.
    keyin(c, "9999");
    c.Command5->press();
    EXPECT_EQ(notice(), "ID Not Found");
    EXPECT_FALSE(c.Command3->isEnabled());
    EXPECT_FALSE(dataExists("9999.txt"));
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");

    // Key 38 drops the last character, so 9999 becomes 999; pressed on an empty box it leaves the
    // box empty.
    c.cmdkeyletter(38)->press();   // "<<"
    EXPECT_EQ(c.Text3->Text(), "999");
    c.Text3->setText(QString());
    c.cmdkeyletter(38)->press();
    EXPECT_EQ(c.Text3->Text(), QString());
    c.Command5->press();   // an empty ID checks nothing
    // Clock-in stayed disabled after the empty check, so this press writes nothing, as the
    // unchanged employee file shows.
    c.Command3->press();
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");

    // A key after "Check status" asks for the check again.
    keyin(c, "1001");
    c.Command5->press();
    // Any key typed after a check disables Clock-in and the badge until Check status runs again.
    keyin(c, "1");
    EXPECT_FALSE(c.Command3->isEnabled());
    EXPECT_FALSE(c.Command13->isEnabled());
}

TEST_F(PunchClock, ANameThatCannotNameAFileIsRefusedAndChangesNothing)
{
    // None of these names can be a punch file name: the first is the name of another data file,
    // the second has a slash and the third is "..". Employee 9 is clocked in, so its Clock-out is
    // the button pressed.
    const QByteArray file = "\r\n7#mytodaydata##0\r\n8#A/B##0\r\n9#..##1\r\n";
    employees(file);
    writeData("mytodaydata.txt", "sale\r\n");
    clkinout& c = open();
    // For each ID the punch is refused with a message, the clock stays open and keeps the ID, and
    // no file changes.
    for (const char* id : {"7", "8", "9"}) {
        c.Text3->setText(id);
        c.Command5->press();
        (c.Command3->isEnabled() ? c.Command3 : c.Command6)->press();
        EXPECT_TRUE(messages().constLast().startsWith("The punch was not recorded: the name \""))
            << id;
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(c.Text3->Text(), id);
    }
    // One message for each refused punch and no others.
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(readData("mytodaydata.txt"), "sale\r\n");
    EXPECT_EQ(readData("employee.txt"), file);
    // The in-memory flags stay as they were loaded: an empty first entry, then 0, 0 and 1.
    EXPECT_EQ(mod::employeeclockedin, QStringList({"", "0", "0", "1"}));
    EXPECT_FALSE(form<alertbigbox>().isLoaded()) << "no Clocked-IN";
}

TEST_F(PunchClock, APunchThatIsNotWrittenIsShownAndChangesNothing)
{
    clkinout& c = open();
    c.Text3->setText("1001");
    c.Command5->press();

    // The employee file cannot be written.
    textfile::failNextWrite();
    c.Command3->press();
    EXPECT_EQ(messages().value(0),
              "The punch was not recorded: Ann's line in data/employee.txt could not be written.");
    // The time file cannot be written: the status is set back.
    ASSERT_TRUE(QDir(folder()).mkpath("data/Ann.txt"));
    c.Command3->press();
    EXPECT_EQ(messages().value(1), "The punch was not recorded: data/Ann.txt could not be written.");

    // Both failures leave the flag at 0 on disk and in memory, show no alert and keep Clock-in
    // enabled, so the punch can be tried again.
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");
    EXPECT_EQ(mod::employeeclockedin.value(1), "0");
    EXPECT_FALSE(form<alertbigbox>().isLoaded()) << "no Clocked-IN";
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(c.Command3->isEnabled()) << "the punch can be tried again";
}

TEST_F(PunchClock, LinesWithoutANameSurviveAnotherEmployeesPunch)
{
    // The first line has an empty name and the last holds only an ID; Ann's punch rewrites the
    // file with both kept as they were and with no leading empty line added.
    employees("7##Temp#1\r\n1001#Ann#Day shift#0\r\n8\r\n");
    clkinout& c = open();
    c.Text3->setText("1001");
    c.Command5->press();
    c.Command3->press();
    EXPECT_EQ(notice(), "Hello: Clocked-IN Ann");
    EXPECT_EQ(readData("employee.txt"), "7##Temp#1\r\n1001#Ann#Day shift#1\r\n8\r\n");
}

TEST_F(PunchClock, BadgePrintsTheIdInTheBarcodeFaceCentredByItsWidth)
{
    // Each pair is a printer width and the barcode size expected at it: 8 at 3291, and 12 from
    // 3292 up.
    for (auto [width, size] : {std::pair{3291, 8.0}, {3292, 12.0}, {12000, 12.0}}) {
        // The clock is unloaded at the end of each round, so each open loads it afresh and each
        // round prints exactly one job.
        printerCapture->clearJobs();
        printerCapture->setWidth(width);
        clkinout& c = open();
        c.Text3->setText("1001");
        c.Command5->press();
        c.Command13->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1) << width;
        const PrintJob& job = printerCapture->jobs()[0];
        ASSERT_EQ(job.items.size(), 1);
        const PrintItem& badge = job.items[0];
        EXPECT_EQ(badge.kind, PrintItem::Barcode);
        EXPECT_EQ(badge.text, "*1001*");
        EXPECT_EQ(badge.font.name, printerfonts::Barcode);
        EXPECT_EQ(badge.font.size, size);
        // The capture gives each character 12 units per point, so the four digits are 384 wide at
        // size 8 and 576 wide at size 12.
        const double idwidth = 4 * size * 12;   // the capture's width of "1001"
        // x is the leftover width halved with integer division: (3291 - 384) / 2 = 1453 and (3292
        // - 576) / 2 = 1358.
        EXPECT_EQ(badge.x, double(int(width - idwidth) / 2)) << width;
        c.unload();
    }
}

TEST_F(PunchClock, HoursOfTheDatesPicked)
{
    // Two closed shifts on 01/05, 09:00 to 13:30 and 14:00 to 17:45, and one open shift on 01/06.
    punchfile("1001#Ann#Logged-in#01/05/2016 09:00 AM\r\n1001#Ann#Logged-out#01/05/2016 01:30 PM\r\n"
              "1001#Ann#Logged-in#01/05/2016 02:00 PM\r\n1001#Ann#Logged-out#01/05/2016 05:45 PM\r\n"
              "1001#Ann#Logged-in#01/06/2016 09:00 AM\r\n");
    clkinout& c = open();
    c.Command4->press();
    ASSERT_TRUE(ctl::visible(c.Frame1));
    EXPECT_EQ(c.List1->items(), QStringList({"Ann"}));
    EXPECT_EQ(c.List3->items(), QStringList({"1"}));
    c.List1->setListIndex(0);
    EXPECT_EQ(c.List2->items(), QStringList({"01/05/2016", "01/06/2016"}));
    // Picking a name selects the last date, so the report first shows 01/06 alone.
    EXPECT_TRUE(c.List2->item(1)->isSelected());
    // Text1 holds \n line ends; this helper turns them into \r\n so they can be compared with the
    // expected report text.
    auto shown = [&] { return c.Text1->Text().replace("\n", "\r\n"); };
    const QString rule = QString(34, u'-');
    // A shift with no clock-out shows Did not clock-out and adds nothing, so the total is 0:0;
    // minutes are not padded with a zero.
    EXPECT_EQ(shown(), "Clock-in#1\t01/06/2016 09:00 AM\r\nClock-out#1\tDid not clock-out\r\n" + rule
                           + "\r\nAll-Total\t0:0\r\n");

    c.List2->item(1)->setSelected(false);
    c.List2->item(0)->setSelected(true);
    // 09:00 to 13:30 gives 4:30 and 14:00 to 17:45 gives 3:45, so All-Total is 8:15.
    EXPECT_TRUE(shown().contains("Total-hour\t4:30\r\n"));
    EXPECT_TRUE(shown().contains("Total-hour\t3:45\r\n"));
    EXPECT_TRUE(shown().endsWith("All-Total\t8:15\r\n"));
    // Picking 01/06 as well adds its open shift as the third and leaves the total at 8:15.
    c.List2->item(1)->setSelected(true);
    EXPECT_TRUE(shown().contains("Clock-out#3\tDid not clock-out\r\n"));
    EXPECT_TRUE(shown().endsWith("All-Total\t8:15\r\n"));

    // Edit Hours and Delete selected date Worked want one date; a save of
    // nothing edited and a No write nothing.
    c.Command9->press();
    EXPECT_EQ(messages().value(0), "Select 1 item from date list to edit");
    c.Command8->press();
    EXPECT_EQ(messages().value(1), "Select 1 item from date list to delete");
    c.List2->item(1)->setSelected(false);
    c.Command9->press();
    EXPECT_TRUE(ctl::visible(c.Frame2));
    // Command16 closes the edit frame without saving; after it, Save (Command15) with nothing
    // changed also closes the frame.
    c.Command16->press();
    EXPECT_FALSE(ctl::visible(c.Frame2));
    const QByteArray before = readData("Ann.txt");
    c.Command9->press();
    c.Command15->press();
    EXPECT_FALSE(ctl::visible(c.Frame2));
    // msgbox::answer sets the reply to the next question, so the delete is declined; the count of
    // three shows that the question was the only new message.
    msgbox::answer(msgbox::No);
    c.Command8->press();
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(readData("Ann.txt"), before);

    // At width 3292 the printout is 12 point Consolas, and each label is padded with spaces to 16
    // characters where the screen shows a tab.
    printerCapture->setWidth(3292);
    c.Command11->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const PrintJob& job = printerCapture->jobs()[0];
    EXPECT_TRUE(job.lines().contains("Total-hour      4:30"));
    EXPECT_TRUE(job.lines().contains("All-Total       8:15"));
    EXPECT_EQ(job.items[0].font.name, "Consolas");
    EXPECT_EQ(job.items[0].font.size, 12);
    // Printing unloads the clock and turns the screen's idle lock back on.
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(screen().Timer8->Enabled()) << "closing gives the screen its idle lock back";
}

// Payroll read over a year end: each picked date lists the shifts that
// began on it, whole, whichever dates are picked with it.
TEST_F(PunchClock, NightShiftsAreReportedWholeUnderTheDateTheyBegan)
{
    // Shifts: 12/30 09:00 to 13:00, 12/30 23:00 to 12/31 07:20, 12/31 22:15 to 01/01 06:05, and
    // one still open from 01/01 21:00.
    punchfile("1001#Ann#Logged-in#12/30/2016 09:00 AM\r\n1001#Ann#Logged-out#12/30/2016 01:00 PM\r\n"
              "1001#Ann#Logged-in#12/30/2016 11:00 PM\r\n1001#Ann#Logged-out#12/31/2016 07:20 AM\r\n"
              "1001#Ann#Logged-in#12/31/2016 10:15 PM\r\n1001#Ann#Logged-out#01/01/2017 06:05 AM\r\n"
              "1001#Ann#Logged-in#01/01/2017 09:00 PM\r\n");
    clkinout& c = open();
    c.Command4->press();
    c.List1->setListIndex(0);
    ASSERT_EQ(c.List2->items(), QStringList({"12/30/2016", "12/31/2016", "01/01/2017"}));
    // Selects exactly the given rows and returns the report with \r\n line ends.
    const auto pick = [&](const QList<int>& rows) {
        for (int i = 0; i < c.List2->ListCount(); ++i)
            c.List2->item(i)->setSelected(rows.contains(i));
        return c.Text1->Text().replace("\n", "\r\n");
    };
    const QString rule = QString(34, u'-') + "\r\n";
    // 01/01 alone lists only the shift begun that day, not the night shift whose clock-out falls
    // on it.
    EXPECT_EQ(pick({2}), "Clock-in#1\t01/01/2017 09:00 PM\r\nClock-out#1\tDid not clock-out\r\n" + rule +
                             "All-Total\t0:0\r\n");
    // The 22:15 to 06:05 night shift counts 7:50, all of it under 12/31.
    EXPECT_EQ(pick({1, 2}), "Clock-in#1\t12/31/2016 10:15 PM\r\nClock-out#1\t01/01/2017 06:05 AM\r\n"
                            "Total-hour\t7:50\r\n"
                            "Clock-in#2\t01/01/2017 09:00 PM\r\nClock-out#2\tDid not clock-out\r\n" +
                                rule + "All-Total\t7:50\r\n");
    // 12/30 and 12/31 give 4:00 + 8:20 + 7:50 = 20:10, and the shift left open on 01/01 is not
    // listed.
    const QString week = pick({0, 1});
    EXPECT_TRUE(week.contains("Clock-out#2\t12/31/2016 07:20 AM\r\nTotal-hour\t8:20\r\n"))
        << week.toStdString();
    EXPECT_FALSE(week.contains("Did not clock-out"));
    EXPECT_TRUE(week.endsWith("All-Total\t20:10\r\n")) << week.toStdString();

    // The printout carries the same totals as the screen.
    c.Command11->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const QStringList printed = printerCapture->jobs()[0].lines();
    EXPECT_TRUE(printed.contains("Total-hour      8:20"));
    EXPECT_TRUE(printed.contains("All-Total       20:10"));
}

TEST_F(PunchClock, NoPunchFileNoDates)
{
    // Bob has no punch file, so picking him empties both the date list and the report text.
    employees("\r\n1001#Ann#Day shift#0\r\n1002#Bob##0\r\n");
    punchfile("1001#Ann#Logged-in#01/05/2016 09:00 AM\r\n");
    clkinout& c = open();
    c.Command4->press();
    c.List1->setListIndex(0);
    ASSERT_EQ(c.List2->ListCount(), 1);
    c.List1->setListIndex(1);
    EXPECT_EQ(c.List2->ListCount(), 0);
    EXPECT_EQ(c.Text1->Text(), QString());
    c.Command7->press();   // Go back
    EXPECT_FALSE(ctl::visible(c.Frame1));
    c.Command4->press();
    c.Command14->press();   // Close
    EXPECT_FALSE(c.isLoaded());
}

TEST_F(PunchClock, DeletedEmployeeStaysDeletedAndHistoryIsCleared)
{
    employees("\r\n1001#Ann#Day shift#0\r\n1002#Bob##0\r\n");
    punchfile("1001#Ann#Logged-in#01/05/2016 09:00 AM\r\n");
    clkinout& c = open();
    c.Command4->press();
    // With no name picked, Delete Employee only asks for one.
    c.Command10->press();
    EXPECT_EQ(messages().value(0), "Select item from list to delete");
    c.List1->setListIndex(1);   // Bob
    // When the employee file cannot be written, Bob stays both in the file and in List1.
    textfile::failNextWrite();
    c.Command10->press();
    EXPECT_EQ(messages().value(1), "Bob was not deleted: data/employee.txt could not be written.");
    EXPECT_EQ(c.List1->items(), QStringList({"Ann", "Bob"}));
    // The second try removes Bob's line from the file and his name from List1.
    c.Command10->press();
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");
    EXPECT_EQ(notice(), "Done");
    EXPECT_EQ(c.List1->items(), QStringList({"Ann"}));
    form<alertbigbox>().unload();

    // Once Go back closes the frame, Check status no longer knows the deleted ID.
    c.Command7->press();
    c.Text3->setText("1002");
    c.Command5->press();
    EXPECT_EQ(notice(), "ID Not Found");
    c.Text3->setText("1001");
    c.Command5->press();
    // Ann's clock-in rewrites the employee file from what is held in memory, and Bob's line does
    // not come back.
    c.Command3->press();
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#1\r\n") << "Bob is not written back";

    // The clock hid after the punch; opening it again shows the same form that `c` refers to.
    open();
    c.Command4->press();
    // Delete history needs one employee picked.
    c.Command12->press();
    EXPECT_EQ(messages().value(2), "Select 1 item from employee list to delete history of employee");
    c.List1->setListIndex(0);
    // The failed write leaves Ann.txt with both the earlier line and today's 09:07 clock-in.
    textfile::failNextWrite();
    c.Command12->press();
    EXPECT_EQ(messages().value(3), "Ann's history was not deleted: data/Ann.txt could not be written.");
    EXPECT_EQ(readData("Ann.txt"), "1001#Ann#Logged-in#01/05/2016 09:00 AM\r\n"
                                   "1001#Ann#Logged-in#01/05/2016 09:07 AM\r\n");
    // Clearing leaves Ann.txt holding one empty line and sets her flag back to 0 even though she
    // had clocked in; the clock then hides.
    c.Command12->press();
    EXPECT_EQ(readData("Ann.txt"), "\r\n");
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");
    EXPECT_EQ(notice(), "Cleared");
    EXPECT_FALSE(c.isVisible());
}

// A manager corrects a day's punches in the edit frame: what it shows is
// the date's lines, what it saves lands in those lines and nowhere else.
TEST_F(PunchClock, EditHoursShowsTheDatesPunchesAndSavesThemBack)
{
    // A punch on the day before, kept so the test can show that saving 01/05 leaves other dates
    // alone.
    const QByteArray other = "1001#Ann#Logged-in#01/04/2016 10:00 PM\r\n";
    punchfile(other + "1001#Ann#Logged-in#01/05/2016 09:00 AM\r\n1001#Ann#Logged-out#01/05/2016 01:30 PM\r\n"
                      "1001#Ann#Logged-in#01/05/2016 02:00 PM\r\n"
                      "1001#Ann#Logged-in#01/06/2016 09:00 AM\r\n");
    clkinout& c = open();
    c.Command4->press();
    c.List1->setListIndex(0);
    // The rows are 01/04, 01/05 and 01/06; only 01/05 stays selected.
    c.List2->item(2)->setSelected(false);
    c.List2->item(1)->setSelected(true);   // 01/05/2016
    c.Command9->press();
    ASSERT_TRUE(ctl::visible(c.Frame2));
    // The frame's 12 boxes alternate clock-in and clock-out and are filled from the date's punches
    // in file order; the rest are empty.
    QStringList boxes;
    for (int i = 0; i < 12; ++i)
        boxes << c.Text2(i)->Text();
    EXPECT_EQ(boxes, QStringList({"01/05/2016 09:00 AM", "01/05/2016 01:30 PM", "01/05/2016 02:00 PM", "", "",
                                  "", "", "", "", "", "", ""}));
    // Every caption whole, and each box wide enough for a whole time.
    EXPECT_EQ(captionfit::cutCaptions(c.window()), QStringList());
    for (int i = 0; i < 12; ++i)
        EXPECT_GE(c.Text2(i)->contentsRect().width() - 8,
                  c.Text2(i)->fontMetrics().horizontalAdvance("01/05/2016 09:00 AM"))
            << i;

    // A time that cannot be read is refused, and nothing is written.
    const QByteArray before = readData("Ann.txt");
    // One unreadable time refuses the whole save and keeps the frame open.
    c.Text2(3)->setText("half past five");
    c.Command15->press();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("\"half past five\" cannot be read as a time"));
    EXPECT_EQ(readData("Ann.txt"), before);
    EXPECT_TRUE(ctl::visible(c.Frame2));

    // The forgotten clock-out and a corrected one, in the file's own form.
    c.Text2(1)->setText("01/05/2016 12:30 PM");
    c.Text2(3)->setText("1/5/2016 5:45 pm");
    c.Command15->press();
    EXPECT_EQ(messages().size(), 1);
    // Only the 01/05 lines change, in place; the 01/04 and 01/06 lines stay.
    EXPECT_EQ(readData("Ann.txt"),
              other + "1001#Ann#Logged-in#01/05/2016 09:00 AM\r\n1001#Ann#Logged-out#01/05/2016 12:30 PM\r\n"
                      "1001#Ann#Logged-in#01/05/2016 02:00 PM\r\n1001#Ann#Logged-out#01/05/2016 05:45 PM\r\n"
                      "1001#Ann#Logged-in#01/06/2016 09:00 AM\r\n");
    EXPECT_FALSE(ctl::visible(c.Frame2));
    EXPECT_TRUE(c.List2->item(1)->isSelected());
    // 09:00 to 12:30 gives 3:30 and 14:00 to 17:45 gives 3:45, so the total is 7:15.
    EXPECT_TRUE(c.Text1->Text().endsWith("All-Total\t7:15\n")) << c.Text1->Text().toStdString();

    // Punches another register wrote after the frame was filled are never
    // saved over: the frame shows them and waits for the edit again.
    c.Command9->press();
    c.Text2(5)->setText("01/05/2016 06:00 PM");
    // A line appended to Ann.txt after the frame was filled makes the save refuse to write.
    textfile::appendLine(dataFile("Ann.txt"), "1001#Ann#Logged-in#01/05/2016 07:00 PM");
    const QByteArray punched = readData("Ann.txt");
    c.Command15->press();
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].contains("changed on another register"));
    EXPECT_EQ(readData("Ann.txt"), punched);
    // The frame refills from the file: the new 07:00 PM clock-in lands in box 4, and the 06:00 PM
    // typed in box 5 is dropped.
    EXPECT_EQ(c.Text2(4)->Text(), "01/05/2016 07:00 PM");
    EXPECT_EQ(c.Text2(5)->Text(), "");

    // Delete selected date Worked asks, then takes that date's lines only.
    c.Command16->press();
    // The question is asked, then only the 01/05 lines go and the date list loses 01/05.
    c.Command8->press();
    ASSERT_EQ(messages().size(), 3);
    EXPECT_EQ(messages()[2], "Delete every clock-in and clock-out of 01/05/2016 from the hours of Ann?");
    EXPECT_EQ(readData("Ann.txt"), other + "1001#Ann#Logged-in#01/06/2016 09:00 AM\r\n");
    EXPECT_EQ(c.List2->items(), QStringList({"01/04/2016", "01/06/2016"}));
}

// A night shift edited in the frame from either of its dates: the frame
// shows its clock-out, and what is typed there replaces it.
TEST_F(PunchClock, ANightShiftIsEditedInPlaceFromEitherOfItsDates)
{
    // A night shift from 12/31 22:00 to 01/01 06:00, then a clock-in at 14:00 on 01/01.
    const QByteArray in = "1001#Ann#Logged-in#12/31/2026 10:00 PM\r\n";
    // Each case picks one date, checks the first four boxes and retypes box 1, which holds the
    // night shift's clock-out from either date.
    const struct {
        int date;            // row of List2 selected alone
        QStringList shown;   // the first two rows of boxes
        const char* typed;   // over the night shift's clock-out
        QByteArray out;
    } cases[] = {
        {0,
         {"12/31/2026 10:00 PM", "01/01/2027 06:00 AM", "", ""},
         "01/01/2027 07:15 AM",
         "1001#Ann#Logged-out#01/01/2027 07:15 AM\r\n"},
        {1,
         {"12/31/2026 10:00 PM", "01/01/2027 07:15 AM", "01/01/2027 02:00 PM", ""},
         "1/1/2027 6:30 am",
         "1001#Ann#Logged-out#01/01/2027 06:30 AM\r\n"},
    };
    const QByteArray later = "1001#Ann#Logged-in#01/01/2027 02:00 PM\r\n";
    punchfile(in + "1001#Ann#Logged-out#01/01/2027 06:00 AM\r\n" + later);
    clkinout& c = open();
    c.Command4->press();
    c.List1->setListIndex(0);
    ASSERT_EQ(c.List2->items(), QStringList({"12/31/2026", "01/01/2027"}));
    // The cases run in turn on the same file, so the second expects the 07:15 AM saved by the
    // first.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.date);
        for (int i = 0; i < c.List2->ListCount(); ++i)
            c.List2->item(i)->setSelected(i == k.date);
        c.Command9->press();
        ASSERT_TRUE(ctl::visible(c.Frame2));
        EXPECT_EQ(
            QStringList({c.Text2(0)->Text(), c.Text2(1)->Text(), c.Text2(2)->Text(), c.Text2(3)->Text()}),
            k.shown);
        // The box is cleared and then typed into, so the time goes through its key handling; the
        // lowercase form is saved as 06:30 AM.
        c.Text2(1)->setText(QString());
        c.Text2(1)->typeText(QString::fromLatin1(k.typed));
        c.Command15->press();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        EXPECT_EQ(readData("Ann.txt"), in + k.out + later);
        // The clock-out is replaced, never added to: exactly one Logged-out line remains.
        EXPECT_EQ(readData("Ann.txt").count("Logged-out"), 1);
    }
}

// A manager adds a forgotten shift in Edit Hours while the employee is
// clocked in; the employee clocks out later at the punch clock. Every
// shift of the date keeps its own clock-out and the total is their sum,
// for a day shift, a night shift and a night shift over the year end.
TEST_F(PunchClock, AShiftAddedWhileClockedInKeepsTheRunningShiftWhole)
{
    // One employee for each case, so each case's punches go to a file of its own.
    employees("\r\n1001#Ann#Day shift#0\r\n1002#Cato##0\r\n1003#Ansel##0\r\n1004#Dana##0\r\n");
    const auto at = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi));
    };
    // Each case clocks in at `in`, adds an earlier shift in Edit Hours at `edit` while still
    // clocked in, clocks out at `out`, and reads the date back.
    const struct {
        const char* id;
        const char* name;
        QDateTime in, edit, out;
        const char* date;
        const char* typedin;   // the added shift as the manager types it
        const char* typedout;
        QStringList rows;   // the date's shifts in Edit Hours afterwards
        QString report;
    } cases[] = {
        {"1002",
         "Cato",
         at(2026, 3, 4, 16, 30),
         at(2026, 3, 4, 21, 0),
         at(2026, 3, 4, 23, 10),
         "03/04/2026",
         "03/04/2026 07:00 AM",
         "03/04/2026 11:30 AM",
         {"03/04/2026 07:00 AM", "03/04/2026 11:30 AM", "03/04/2026 04:30 PM", "03/04/2026 11:10 PM"},
         "Clock-in#1\t03/04/2026 07:00 AM\r\nClock-out#1\t03/04/2026 11:30 AM\r\nTotal-hour\t4:30\r\n"
         "Clock-in#2\t03/04/2026 04:30 PM\r\nClock-out#2\t03/04/2026 11:10 PM\r\nTotal-hour\t6:40\r\n" +
             QString(34, u'-') + "\r\nAll-Total\t11:10\r\n"},
        {"1003",
         "Ansel",
         at(2026, 2, 1, 23, 55),
         at(2026, 2, 2, 3, 0),
         at(2026, 2, 2, 7, 40),
         "02/01/2026",
         "02/01/2026 04:00 PM",
         "02/01/2026 06:00 PM",
         {"02/01/2026 04:00 PM", "02/01/2026 06:00 PM", "02/01/2026 11:55 PM", "02/02/2026 07:40 AM"},
         "Clock-in#1\t02/01/2026 04:00 PM\r\nClock-out#1\t02/01/2026 06:00 PM\r\nTotal-hour\t2:0\r\n"
         "Clock-in#2\t02/01/2026 11:55 PM\r\nClock-out#2\t02/02/2026 07:40 AM\r\nTotal-hour\t7:45\r\n" +
             QString(34, u'-') + "\r\nAll-Total\t9:45\r\n"},
        {"1004",
         "Dana",
         at(2026, 12, 31, 22, 0),
         at(2027, 1, 1, 1, 0),
         at(2027, 1, 1, 6, 15),
         "12/31/2026",
         "12/31/2026 9:00 am",
         "12/31/2026 1:15 pm",
         {"12/31/2026 09:00 AM", "12/31/2026 01:15 PM", "12/31/2026 10:00 PM", "01/01/2027 06:15 AM"},
         "Clock-in#1\t12/31/2026 09:00 AM\r\nClock-out#1\t12/31/2026 01:15 PM\r\nTotal-hour\t4:15\r\n"
         "Clock-in#2\t12/31/2026 10:00 PM\r\nClock-out#2\t01/01/2027 06:15 AM\r\nTotal-hour\t8:15\r\n" +
             QString(34, u'-') + "\r\nAll-Total\t12:30\r\n"},
    };
    // Worked totals: Cato 4:30 + 6:40 = 11:10; Ansel 2:0 + 7:45 = 9:45 over midnight; Dana 4:15 +
    // 8:15 = 12:30 over the year end.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Sets the clock, opens the clock form, keys the ID, presses Clock-in or Clock-out, checks
        // the greeting and closes the alert.
        const auto punch = [&](const QDateTime& when, bool in) {
            Clock::set(when);
            clkinout& c = open();
            keyin(c, k.id);
            c.Command5->press();
            (in ? c.Command3 : c.Command6)->press();
            EXPECT_EQ(notice(), (in ? "Hello: Clocked-IN " : "GoodBye: Clocked-OUT ") + QString(k.name));
            form<alertbigbox>().unload();
        };
        // The report of the date alone, Edit Hours open on it.
        const auto edithours = [&]() -> clkinout& {
            clkinout& c = open();
            report(c, k.name, k.date);
            c.Command9->press();
            EXPECT_TRUE(ctl::visible(c.Frame2));
            return c;
        };

        punch(k.in, true);
        Clock::set(k.edit);
        clkinout& c = edithours();
        // While clocked in, the running shift's clock-in is in box 0 and box 1 is empty; the added
        // shift goes into boxes 2 and 3.
        ASSERT_EQ(c.Text2(0)->Text(), k.rows[2]);
        ASSERT_EQ(c.Text2(1)->Text(), QString());
        c.Text2(2)->typeText(k.typedin);
        c.Text2(3)->typeText(k.typedout);
        c.Command15->press();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        c.Command14->press();   // Close

        punch(k.out, false);
        // `c` still refers to the clock form that edithours opens, so its return value is not
        // kept.
        edithours();
        // Afterwards the added shift comes first, ordered by time, and the punch clock's clock-out
        // sits on the running shift.
        EXPECT_EQ(
            QStringList({c.Text2(0)->Text(), c.Text2(1)->Text(), c.Text2(2)->Text(), c.Text2(3)->Text()}),
            k.rows);
        EXPECT_EQ(c.Text2(4)->Text(), QString());
        EXPECT_EQ(c.Text1->Text().replace("\n", "\r\n"), k.report);
        c.Command14->press();
    }
}

// A manager who ends the running shift in the report (its clock-out typed
// in Edit Hours, or its date deleted) clocks the employee out: the punch
// clock offers Clock-in again, not a clock-out that would end nothing.
// A shift added while the running one stays open keeps them clocked in.
TEST_F(PunchClock, EndingTheRunningShiftInTheReportClocksOut)
{
    clkinout& c = open();
    // Reopens the clock, checks Ann and returns whether Clock-in and Clock-out are enabled.
    const auto status = [&] {
        form<alertbigbox>().unload();
        open();
        keyin(c, "1001");
        c.Command5->press();
        return std::pair{c.Command3->isEnabled(), c.Command6->isEnabled()};
    };
    // Edit Hours on the punch date: row `row` typed anew, then Save.
    const auto edit = [&](int row, const char* in, const char* out) {
        report(c, "Ann", "01/05/2016");
        c.Command9->press();
        // Both boxes of the row are cleared first, so the typing replaces any time shown there.
        for (int box : {2 * row, 2 * row + 1})
            c.Text2(box)->setText(QString());
        c.Text2(2 * row)->typeText(in);
        c.Text2(2 * row + 1)->typeText(out);
        c.Command15->press();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        c.Command14->press();
    };
    keyin(c, "1001");
    c.Command5->press();
    c.Command3->press();   // clocked in at 09:07
    ASSERT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#1\r\n");

    open();
    // Row 0 holds the running 09:07 shift; row 1 adds 06:00 to 08:00, which leaves the running
    // shift open and the flag at 1.
    edit(1, "01/05/2016 06:00 AM", "01/05/2016 08:00 AM");   // a morning shift before the running one
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#1\r\n");
    EXPECT_EQ(status(), std::pair(false, true)) << "still clocked in";

    open();
    // Rows are now ordered by time, so row 1 is the 09:07 shift, and giving it a clock-out sets
    // the flag to 0.
    edit(1, "01/05/2016 09:07 AM", "01/05/2016 05:00 PM");   // the running shift's clock-out
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");
    EXPECT_EQ(status(), std::pair(true, false));
    Clock::set(QDateTime(QDate(2016, 1, 5), QTime(22, 0)));
    // `c` is still open from status(), so Clock-in is pressed directly.
    c.Command3->press();   // clocked in again, for the night
    EXPECT_EQ(notice(), "Hello: Clocked-IN Ann");

    Clock::set(QDateTime(QDate(2016, 1, 6), QTime(8, 0)));
    // At 08:00 the next day the 22:00 shift is still open.
    EXPECT_EQ(status(), std::pair(false, true));
    c.Command2->press();
    open();
    report(c, "Ann", "01/05/2016");
    c.Command8->press();   // Delete selected date Worked, Yes
    // The open night shift began on 01/05, so deleting that date removes it too and the flag
    // returns to 0.
    EXPECT_FALSE(readData("Ann.txt").contains("01/05/2016"));
    EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");
    EXPECT_EQ(status(), std::pair(true, false));
}

// Save refuses shifts that cannot be what the manager meant, says which
// row, and leaves the punch file as it was.
TEST_F(PunchClock, EditHoursRefusesAShiftThatCannotBeRight)
{
    // 01/04 holds one closed shift, and 01/05 one closed shift and one open from 04:30 PM; box 4
    // starts a new, third row.
    const QByteArray file =
        "1001#Ann#Logged-in#01/04/2016 08:30 AM\r\n1001#Ann#Logged-out#01/04/2016 12:45 PM\r\n"
        "1001#Ann#Logged-in#01/05/2016 07:00 AM\r\n1001#Ann#Logged-out#01/05/2016 11:30 AM\r\n"
        "1001#Ann#Logged-in#01/05/2016 04:30 PM\r\n";
    punchfile(file);
    const struct {
        int box;   // the first of the two boxes typed into
        const char* in;
        const char* out;
        const char* message;
    } cases[] = {
        {0, "01/05/2016 07:00 AM", "01/05/2016 6:45 AM",
         "Clock-Out 1 (01/05/2016 6:45 AM) is earlier than Clock-in 1 (01/05/2016 07:00 AM)"},
        {4, "01/05/2016 02:00 PM", "01/05/2016 01:00 PM",
         "Clock-Out 3 (01/05/2016 01:00 PM) is earlier than Clock-in 3 (01/05/2016 02:00 PM)"},
        {4, "01/05/2016 10:00 AM", "01/05/2016 01:00 PM", "Clock-in 3 and Clock-Out 3 overlap another shift"},
        // inside the day before's shift, which the frame does not show
        {4, "01/04/2016 09:00 AM", "01/04/2016 10:00 AM", "Clock-in 3 and Clock-Out 3 overlap another shift"},
        {4, "01/05/2016 05:00 PM", "01/05/2016 06:00 PM",
         "The shift clocked in at 01/05/2016 04:30 PM has no clock-out yet"},
    };
    clkinout& c = open();
    c.Command4->press();
    c.List1->setListIndex(0);
    // Each case types one row. Save must name the row, end with Nothing was saved. and leave both
    // the file and the frame as they were.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        // The message count before Save, so that exactly one new message is checked.
        const qsizetype seen = messages().size();
        c.Command9->press();
        ASSERT_EQ(c.Text2(2)->Text(), "01/05/2016 04:30 PM");
        for (int i : {k.box, k.box + 1})
            c.Text2(i)->setText(QString());
        c.Text2(k.box)->typeText(k.in);
        c.Text2(k.box + 1)->typeText(k.out);
        c.Command15->press();
        ASSERT_EQ(messages().size(), seen + 1);
        const QString said = messages().constLast();
        EXPECT_TRUE(said.startsWith(k.message)) << said.toStdString();
        EXPECT_TRUE(said.endsWith("Nothing was saved.")) << said.toStdString();
        EXPECT_EQ(readData("Ann.txt"), file);
        EXPECT_TRUE(ctl::visible(c.Frame2)) << "the typed times stay to be mended";
        // Closing the frame unsaved lets the next case refill it from the file.
        c.Command16->press();
    }
}

// A new employee named like a removed one starts with no hours, and the
// removed one's punches, still to be paid, stay in the hours report.
TEST_F(PunchClock, AFormerEmployeesHoursOutliveANewEmployeeOfTheName)
{
    employees("\r\n1001#Ann#Day shift#0\r\n");
    // A night shift of 2:40 in Eli.txt, from 22:00 to 00:40; no Eli is in the employee file.
    const QByteArray nightshift = "1003#Eli#Logged-in#01/03/2016 10:00 PM\r\n"
                                  "1003#Eli#Logged-out#01/04/2016 12:40 AM\r\n";
    clkinout& c = open();
    // Each round adds a new Eli, which moves the existing Eli.txt under the kept name; the second
    // round's name gets #2 because the first is taken.
    for (const char* kept : {"Eli#20160105", "Eli#20160105#2"}) {
        SCOPED_TRACE(kept);
        writeData("Eli.txt", nightshift);
        c.Command1->press();   // Add Employee
        frmaddemplo& a = form<frmaddemplo>();
        a.Text3->setText("1004");
        a.Text1->setText("Eli");
        a.Command6->press();
        ASSERT_FALSE(a.isLoaded());
        // The new Eli starts with an empty punch file.
        EXPECT_EQ(readData("Eli.txt"), "\r\n");
        EXPECT_EQ(readData(QString::fromLatin1(kept) + ".txt"), nightshift);

        c.Command4->press();
        ASSERT_TRUE(c.List1->items().contains(kept));
        // The report lists Ann and the new Eli first, with the kept name further down.
        ASSERT_EQ(c.List1->items().mid(0, 2), QStringList({"Ann", "Eli"}));
        c.List1->setListIndex(1);
        EXPECT_EQ(c.List2->ListCount(), 0) << "the new Eli has no hours";
        c.List1->setListIndex(int(c.List1->items().indexOf(kept)));
        ASSERT_EQ(c.List2->ListCount(), 2);
        c.List2->item(0)->setSelected(true);
        EXPECT_TRUE(c.Text1->Text().endsWith("All-Total\t2:40\n")) << c.Text1->Text().toStdString();

        // Delete Employee takes the new Eli; the kept hours are no employee.
        c.Command10->press();
        // Delete Employee refuses the kept name with a message calling it a former employee.
        EXPECT_TRUE(messages().constLast().contains("former employee"));
        c.List1->setListIndex(1);
        // Deleting the new Eli leaves only Ann in the employee file.
        c.Command10->press();
        form<alertbigbox>().unload();
        EXPECT_EQ(readData("employee.txt"), "\r\n1001#Ann#Day shift#0\r\n");
        c.Command7->press();
    }
    // Their history can still be deleted on purpose.
    c.Command4->press();
    c.List1->setListIndex(int(c.List1->items().indexOf("Eli#20160105")));
    // Delete history on a kept name removes that file only.
    c.Command12->press();
    EXPECT_FALSE(dataExists("Eli#20160105.txt"));
    EXPECT_TRUE(dataExists("Eli#20160105#2.txt"));
}

TEST_F(PunchClock, GuardedButtonsAskForThePasswordOnce)
{
    employees("\r\n1001#Ann#Day shift#0\r\n1002#Bob##0\r\n");
    // Flag 1 makes each guarded button open the login form first.
    mod::askpasswordflag = QStringLiteral("1");
    mod::adminpassword = QStringLiteral("123");
    clkinout& c = open();
    c.Text3->setText("1001");
    c.Command5->press();
    // Types a password into the login form and confirms it.
    auto go = [](const char* typed) {
        frmLogin& l = form<frmLogin>();
        EXPECT_TRUE(l.isVisible());
        l.Text3->setText(QString::fromLatin1(typed));
        l.Command3->press();
    };

    c.Command4->press();
    // The report opens only once the right password is given.
    EXPECT_FALSE(ctl::visible(c.Frame1)) << "not before the password";
    go("123");
    EXPECT_TRUE(ctl::visible(c.Frame1));
    EXPECT_EQ(c.List1->items(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(c.List3->items(), QStringList({"1", "2"}));
    EXPECT_EQ(c.getform.data(), &screen());
    c.Command7->press();

    // The badge prints only after the password.
    c.Command13->press();
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    go("123");
    EXPECT_EQ(printerCapture->jobs().size(), 1);

    c.Command1->press();
    go("123");
    ASSERT_TRUE(form<frmaddemplo>().isVisible());
    // The Add Employee form records the clock as the form that opened it.
    EXPECT_EQ(form<frmaddemplo>().getform.data(), &c);
    form<frmaddemplo>().unload();
    // The login form is unloaded after each use.
    EXPECT_FALSE(form<frmLogin>().isLoaded());

    // A wrong password locks the punch clock, not the screen.
    c.Command4->press();
    go("5");
    // The wrong password disables the clock but leaves the screen enabled.
    EXPECT_FALSE(c.Enabled());
    EXPECT_TRUE(screen().Enabled());
}

} // namespace
