// The daily report window's runs: the summary, the detailed report and the
// receipt boxes of the day's sale file, the close at a change of date, and
// the manual close behind the warning.
#include "app/alertbigbox.h"
#include "app/frmsplash.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/dayclose.h"
#include "reports/frmsettle.h"
#include "reports/sampleday.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "support/reportwindowfixture.h"

namespace {

// A row of 38 dashes; the detailed report puts one above each item block, so the expected rows
// below use it as their separator.
const QString R(38, u'-');

// Each test starts from a loaded main screen with the sample day in the sale file and a held table
// file; the two helpers check the only outcomes a close should have, either the day filed exactly
// once or nothing touched.
class SummaryRunTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // The held table file is checked after every close: filing the day must leave it exactly
        // as it was.
        writeData("opentablefile7.txt", "held\r\n");
        mainform& s = loadScreen(false);
        // Label33 is set to "2" here, and the manual close test later expects this same "2" to be
        // kept.
        s.Label41->setCaption("0");
        s.Label42->setCaption("0");
        s.Label33->setCaption("2");
        // Written after the screen is loaded, so every test starts with the sample day in the sale
        // file.
        writeData("mytodaydata.txt", sampleday::text());
    }

    mainform& screen() { return form<mainform>(); }

    // The day after the sample's 11/14/2015 sales, at 8 AM: a change of date that a run must act
    // on.
    void newDay() { Clock::set(QDateTime(QDate(2015, 11, 15), QTime(8, 0))); }

    // One close appends the day's text and one CRLF to the dated file, lists that date once in
    // data_dates.txt, leaves only a CRLF in the sale file and leaves the held table alone.
    void expectFiledOnce()
    {
        EXPECT_EQ(readData("11-14-2015.txt"), sampleday::text() + "\r\n");
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
        EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held\r\n"));
    }

    // Nothing filed: the sale file is unchanged, and neither the date list nor the dated file
    // exists.
    void expectNothingFiled()
    {
        EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
        EXPECT_FALSE(dataExists("data_dates.txt"));
        EXPECT_FALSE(dataExists("11-14-2015.txt"));
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held\r\n"));
    }
};

TEST_F(SummaryRunTest, TheSummaryOfTodayReloadsTheTablesWithoutFiling)
{
    // The three windows are recorded before the run, so after it a different window proves each
    // form was loaded again rather than just shown.
    Form* reloaded[] = {&form<grocerryandrestaredit>(), &form<frmaddremoveitem>(), &form<clkinout>()};
    QWidget* before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = reloaded[i]->windowIfLoaded();

    report().dodailyreport_t();

    const QString shown = report().txtreport1->Text();
    // The on-screen box keeps refunds and unpadded amounts, e.g. "14.5"; the printed box below
    // shows "14.50" and leaves refunds out.
    for (const char* line : {"Time Now:\t10:30 AM", "Ring Count:\t2", "Tot Refnds:\t-4.86",
                             "Gross Sale:\t14.5", "Total Tax:\t0.13", "Total W/Tax:\t14.63"})
        EXPECT_TRUE(lines(shown).contains(QString::fromLatin1(line))) << line;
    // Together with the next check this pins the end to exactly six newlines after Thanks: at
    // least six, and never a seventh.
    EXPECT_TRUE(shown.endsWith("Thanks\n\n\n\n\n\n"));
    EXPECT_FALSE(shown.endsWith("\n\n\n\n\n\n\n"));
    const QStringList printed = lines(report().txtreport2->Text());
    EXPECT_TRUE(printed.contains("Gross Sale:\t14.50"));
    EXPECT_FALSE(report().txtreport2->Text().contains("Tot Refnds:"));
    // daytext holds the sale file's text exactly as it was read.
    EXPECT_EQ(report().daytext, QString::fromLatin1(sampleday::text()));

    expectNothingFiled();
    // A same-day run leaves Timer4 running; the new-day test shows that a filing turns it off.
    EXPECT_TRUE(screen().Timer4->Enabled());
    // Settings, extra items and employees were read again: fresh windows.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(reloaded[i]->isLoaded()) << reloaded[i]->name().toStdString();
        EXPECT_NE(reloaded[i]->windowIfLoaded(), before[i]) << reloaded[i]->name().toStdString();
    }
}

// The full box (Text1) and the brief box (Text15) must both carry the same item blocks in the same
// order.
TEST_F(SummaryRunTest, TheDetailedReportInBothForms)
{
    report().dodailyreport_t();
    report().dodailyreport_detailed_new();
    const QStringList rows = {R, "Burger                 1[5.00]", "Strt Inv[11]\tEnd Inv[10]",
                              R, "Fries                  1[2.00]",
                              R, "!default              2[Rings]",
                              R, "Plate                 1[12.00]",
                              R, "Refund Soup           1[-4.50]"};
    const QString full = report().Text1->Text();
    const QString brief = report().Text15->Text();
    for (const QString& text : {full, brief}) {
        const QStringList l = lines(text);
        // The block is compared from the dash line just above the first item row; if that row is
        // missing, indexOf gives -1 and at becomes -2, which the ASSERT catches before mid() runs.
        const qsizetype at = l.indexOf(rows[1]) - 1;
        ASSERT_GE(at, 0) << text.toStdString();
        EXPECT_EQ(l.mid(at, rows.size()), rows);
    }
    // Only the full form carries the payment and tax split; the spaces after Taxable and
    // Nontaxable are part of the expected labels.
    for (const char* line : {"Cash Sale:\t7.63", "Card Sale:\t7.00", "Taxable:  \t2.50",
                             "Nontaxable:  \t12.00", "!default\t[19.49]"})
        EXPECT_TRUE(lines(full).contains(QString::fromLatin1(line))) << line;
    EXPECT_FALSE(full.contains("Total Tips:"));
    // The brief form spells "W/tax" with a small t, unlike the summary's "W/Tax".
    EXPECT_TRUE(lines(brief).contains("Total W/tax:\t14.63"));
    EXPECT_FALSE(brief.contains("Cash Sale:"));

    // A second run must replace the text rather than append to it: both boxes come out identical
    // to the first run.
    report().dodailyreport_detailed_new();
    EXPECT_EQ(report().Text1->Text(), full);
    EXPECT_EQ(report().Text15->Text(), brief);
}

TEST_F(SummaryRunTest, CommasStoredAsEscapesShowAsCommasInEveryForm)
{
    // The business name keeps its comma stored as "!.!"; each of the four boxes must show it as a
    // comma on its first line.
    screen().bussname = "Cafe!.! Bar";
    report().dodailyreport_t();
    report().dodailyreport_detailed_new();
    for (TextArea* box : {report().Text1.get(), report().txtreport2.get(), report().Text15.get(),
                          report().txtreport1.get()})
        EXPECT_TRUE(box->Text().startsWith("Cafe, Bar\n")) << box->objectName().toStdString();
}

// The names of the day's sales show as the ticket showed them in both
// detailed forms, "!.!" included, while the business name's stored comma
// shows as a comma in both.
TEST_F(SummaryRunTest, NamesShowAsTheTicketShowedThemInTheDetailedReport)
{
    // These names hold "!.!", '#', ':' and '|'. They are stored through textrules::storedName so
    // the sale line still parses, and each must come back exactly as typed.
    const QStringList names = {"#.#!:!.!", "p|q", "a|b:c"};
    // A record of 32 comma fields: the date, a receipt number, the item list, then 3.00, 0 and
    // 0.00 in the places the other records use, with the rest left empty.
    QStringList f(32);
    f[0] = "11/14/2015";
    f[1] = "11142015113000";
    for (const QString& n : names)
        f[2] += textrules::storedName(n) + ":1.00:1::0:0.00::1:#";
    // The dash and !default entries follow the three items, ending with a cash payment of 3.00,
    // which matches three items at 1.00 each.
    f[2] += "---------------------------:0:::0.00:0.00::3.00:#!default:0:::0.00:0.00::3.00:#Cash:3.00";
    f[3] = "3.00";
    f[4] = "0";
    f[5] = "0.00";
    // The new record is appended after the sample day, so the report reads both.
    writeData("mytodaydata.txt", sampleday::text() + f.join(u',').toLatin1() + "\r\n");
    screen().bussname = "Cafe!.! Bar";
    report().dodailyreport_detailed_new();
    for (TextArea* box : {report().Text1.get(), report().Text15.get()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (const QString& n : names)
            EXPECT_TRUE(box->Text().contains("\n" + n + " ")) << n.toStdString() << "\n"
                                                              << box->Text().toStdString();
    }
    EXPECT_TRUE(report().Text1->Text().startsWith("Cafe, Bar\n"));
    EXPECT_TRUE(report().Text15->Text().startsWith("Cafe, Bar\n"));
}

TEST_F(SummaryRunTest, ReceiptBoxesNewestFirst)
{
    report().dodailyreport_t();
    // Box 0 holds the newest receipt (10:15:00, checked further down), so box 1 holds the next one
    // back at 10:05:10.
    EXPECT_EQ(lines(report().txtreport(1)->Text()),
              QStringList({"Receipt#: 11142015100510", "Date:11/14/2015 T:10:05:10", "",
                           "Plate                    12.00", "---------------------------  0",
                           "!default                     0", "", "Cash                      5.00",
                           "Credit                    7.00", "", "Total:                   12.00",
                           "Tot Tax:                  0.00", "Change:                   0.00"}));
    // Box 2 holds the 9:30:05 receipt; the hour is not zero-padded in the Date line.
    EXPECT_TRUE(report().txtreport(2)->Text().split(u'\n').value(1).endsWith("T:9:30:05"));

    // 45 records: the 5 oldest get no box.
    QByteArray many;
    // Receipt numbers end in 01 to 45, padded to two digits. The boxes run from 0 to 39, so box 0
    // gets 45, box 39 gets 45 - 39 = 6, and records 1 to 5 get no box.
    for (int i = 1; i <= 45; ++i)
        many += "11/14/2015,111420151000" + QByteArray::number(i).rightJustified(2, '0')
                + ",Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n";
    writeData("mytodaydata.txt", many);
    report().dodailyreport_t();
    EXPECT_TRUE(report().txtreport(0)->Text().startsWith("Receipt#: 11142015100045\n"));
    EXPECT_TRUE(report().txtreport(39)->Text().startsWith("Receipt#: 11142015100006\n"));

    // A later run over 3 records rebuilds boxes 0 to 2 only.
    const QString box3 = report().txtreport(3)->Text();
    const QString box39 = report().txtreport(39)->Text();
    writeData("mytodaydata.txt", sampleday::text());
    report().dodailyreport_t();
    EXPECT_TRUE(report().txtreport(0)->Text().startsWith("Receipt#: 11142015101500\n"));
    EXPECT_EQ(report().txtreport(3)->Text(), box3);
    EXPECT_EQ(report().txtreport(39)->Text(), box39);
}

TEST_F(SummaryRunTest, ANewDayFilesTheDayAndPausesTheCheck)
{
    // load() runs before the clock moves, so it is the summary run that meets the change of date.
    report().load();
    newDay();
    report().dodailyreport_t();
    expectFiledOnce();
    // Filing pauses the check by turning Timer4 off and Timer5 on.
    EXPECT_FALSE(screen().Timer4->Enabled());
    EXPECT_TRUE(screen().Timer5->Enabled());
    // The report shows the day it has just filed.
    const QStringList shown = lines(report().txtreport1->Text());
    // The header shows the new date, 11/15/2015, while the totals are those of the 11/14 sales
    // just filed.
    EXPECT_TRUE(shown.contains("Daily Rprt:\t11/15/2015"));
    EXPECT_TRUE(shown.contains("Total W/Tax:\t14.63"));
    report().dodailyreport_detailed_new();
    EXPECT_TRUE(lines(report().Text1->Text()).contains("Cash Sale:\t7.63"));
    // An empty Label3 means no failure was reported; the failed-filing test finds the failing path
    // named there.
    EXPECT_TRUE(report().Label3->Caption().isEmpty());
}

// Started through the splash's Command1 on the new day, the day is filed once, and afterwards
// Timer4 runs and Timer5 is off, the reverse of the summary run's pause.
TEST_F(SummaryRunTest, StartingTheNormalScreenOnANewDayFilesOnce)
{
    forms::resetAll();
    newDay();
    frmsplash& splash = form<frmsplash>();
    splash.show();
    splash.Command1->press();
    expectFiledOnce();
    EXPECT_TRUE(form<mainform>().Timer4->Enabled());
    EXPECT_FALSE(form<mainform>().Timer5->Enabled());
}

// Two registers a minute apart over midnight: the one still before
// midnight starts while the sale file holds the other's first sale of the
// new day. Nothing is filed until its own date reaches a day after them.
TEST_F(SummaryRunTest, ARecordOfALaterDayClosesNothing)
{
    // late is 23:50 on 11/14 and early is 00:03 on 11/15; both register starts below fall on
    // 11/14, before early's date.
    const QByteArray late = "11/14/2015,11142015235000,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,3\r\n";
    const QByteArray early = "11/15/2015,11152015000300,Pie:2.00:1::0:0.00:::#Cash:2.00,2.00,0,0.00,4\r\n";
    writeData("mytodaydata.txt", late + early);
    forms::resetAll();
    for (const QTime& t : {QTime(23, 58), QTime(23, 59, 59)}) {
        Clock::set(QDateTime(QDate(2015, 11, 14), t));
        form<frmsplash>().show();
        form<frmsplash>().Command1->press();
        // Timer4's check fires as well, and neither record is filed, because the newest record's
        // date is later than the clock's.
        form<mainform>().Timer4->fire();
        EXPECT_EQ(readData("mytodaydata.txt"), late + early);
        EXPECT_FALSE(dataExists("11-14-2015.txt"));
        EXPECT_FALSE(dataExists("11-15-2015.txt"));
        EXPECT_FALSE(dataExists("data_dates.txt"));
        forms::resetAll();
    }

    // A day after both, each sale goes to its own day's file once.
    Clock::set(QDateTime(QDate(2015, 11, 16), QTime(8, 0)));
    form<frmsplash>().show();
    form<frmsplash>().Command1->press();
    EXPECT_EQ(readData("11-14-2015.txt"), late + "\r\n");
    EXPECT_EQ(readData("11-15-2015.txt"), early + "\r\n");
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n11-15-2015\r\n"));
    EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
}

TEST_F(SummaryRunTest, AStartThatCannotCloseTheDaySaysSoAndFilesEachDayLater)
{
    // Day 1's sales; the start on day 2 cannot write day 1's file.
    forms::resetAll();
    newDay();
    // A folder at the day file's path makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(dataFile("11-14-2015.txt")));
    form<frmsplash>().show();
    form<frmsplash>().Command1->press();
    // The start runs the close more than once: told once.
    int told = 0;
    // The message is counted by its text, so any other boxes the start shows do not matter.
    for (const msgbox::Shown& m : msgbox::shown())
        told += m.text.contains("The day was not closed. The sales are safe") ? 1 : 0;
    EXPECT_EQ(told, 1) << messages().join(" | ").toStdString();
    // The failed close leaves the sale file, the date list and the held table as they were.
    EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
    EXPECT_FALSE(dataExists("data_dates.txt"));
    EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held\r\n"));
    ASSERT_TRUE(QDir(dataFile("11-14-2015.txt")).removeRecursively());

    // Room again; a sale rung on day 2, then a start on day 3.
    const QByteArray daytwo = "11/15/2015,11152015090000,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,3,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
    ASSERT_TRUE(textfile::appendLine(dataFile("mytodaydata.txt"), QString::fromLatin1(daytwo)));
    forms::resetAll();
    Clock::set(QDateTime(QDate(2015, 11, 16), QTime(8, 0)));
    form<frmsplash>().show();
    form<frmsplash>().Command1->press();
    // On 11/16 the start files both waiting days, and day 1's text is unchanged by the earlier
    // failure.
    EXPECT_EQ(readData("11-14-2015.txt"), sampleday::text() + "\r\n");
    EXPECT_EQ(readData("11-15-2015.txt"), daytwo + "\r\n\r\n");
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n11-15-2015\r\n"));
    EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
}

TEST_F(SummaryRunTest, TheManualCloseLeavesTheOtherRegistersNextDay)
{
    // Closed by hand before midnight while the other register, past it,
    // has rung the next day's first sale.
    const QByteArray next = "11/15/2015,11152015000100,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n";
    writeData("mytodaydata.txt", sampleday::text() + next);
    report().show();
    form<frmsettle>().show();
    form<frmsettle>().Command2->press();
    EXPECT_EQ(readData("11-14-2015.txt"), sampleday::text() + "\r\n");
    // Only the 11/14 records are filed; the later record stays in the sale file behind the leading
    // CRLF.
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + next);
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Done");
}

TEST_F(SummaryRunTest, TheManualCloseFilesPausesAndSaysDone)
{
    report().show();
    frmsettle& warning = form<frmsettle>();
    warning.show();
    EXPECT_EQ(warning.Caption(), "Warning");
    warning.Command2->press();

    expectFiledOnce();
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Done");
    EXPECT_EQ(screen().Label33->Caption(), "2") << "the manual close keeps the counters";
    // The close unloads the report and the warning, and the settings, item and employee forms end
    // up loaded.
    EXPECT_FALSE(report().isLoaded());
    EXPECT_FALSE(warning.isLoaded());
    EXPECT_FALSE(screen().Timer4->Enabled());
    EXPECT_TRUE(screen().Timer5->Enabled());
    EXPECT_TRUE(form<grocerryandrestaredit>().isLoaded());
    EXPECT_TRUE(form<frmaddremoveitem>().isLoaded());
    EXPECT_TRUE(form<clkinout>().isLoaded());

    // Closing again, or cancelling, writes nothing.
    const auto after = snapshot();
    warning.show();
    warning.Command2->press();
    warning.show();
    warning.Command12->press();
    EXPECT_FALSE(warning.isLoaded());
    EXPECT_EQ(snapshot(), after);

    // A missing sale file is only created.
    ASSERT_TRUE(QFile::remove(dataFile("mytodaydata.txt")));
    auto expected = snapshot();
    expected["mytodaydata.txt"] = "\r\n";
    warning.show();
    warning.Command2->press();
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(SummaryRunTest, AFailedFilingKeepsEverySaleAndSaysWhy)
{
    struct Case {
        const char* folder;        // a folder where the filing must write a file
        QByteArray olddayfile;     // the day file before (empty: none)
    } cases[] = {
        {"11-14-2015.txt", {}},
        {"data_dates.txt", {}},
        {"data_dates.txt", "X\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        writeData("mytodaydata.txt", sampleday::text());
        QFile::remove(dataFile("11-14-2015.txt"));
        if (!c.olddayfile.isEmpty())
            writeData("11-14-2015.txt", c.olddayfile);
        // A folder at the named path makes that write fail.
        ASSERT_TRUE(QDir().mkpath(dataFile(c.folder)));
        // The clock goes back to dayTime() each round, so load() sees the old day and only
        // dodailyreport_t sees the new one.
        Clock::set(dayTime());
        report().load();
        newDay();
        report().dodailyreport_t();

        EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held\r\n"));
        // When the date list cannot be written, the day file must be as it was: absent if the run
        // created it, or holding its old "X\r\n".
        if (QString(c.folder) == "data_dates.txt") {
            EXPECT_EQ(dataExists("11-14-2015.txt"), !c.olddayfile.isEmpty()) << "no day file left";
            EXPECT_EQ(readData("11-14-2015.txt"), c.olddayfile);
        } else
            EXPECT_FALSE(dataExists("data_dates.txt"));
        // Label3 must name the path whose write failed.
        EXPECT_TRUE(report().Label3->Caption().contains(c.folder)) << report().Label3->Caption().toStdString();

        // Once the folder is gone the next run files the day once.
        ASSERT_TRUE(QDir(dataFile(c.folder)).removeRecursively());
        report().dodailyreport_t();
        // The retry appends to any old day file, e.g. "X\r\n", then the sample day, then one CRLF.
        EXPECT_EQ(readData("11-14-2015.txt"), c.olddayfile + sampleday::text() + "\r\n");
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
        EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
        // Cleanup, so the next case starts with no loaded report, no date list and the held table
        // restored.
        report().unload();
        QFile::remove(dataFile("data_dates.txt"));
        writeData("opentablefile7.txt", "held\r\n");
    }
}

TEST_F(SummaryRunTest, AFailedManualCloseSaysSoAndNotDone)
{
    ASSERT_TRUE(QDir().mkpath(dataFile("data_dates.txt")));
    report().show();
    frmsettle& warning = form<frmsettle>();
    warning.show();
    warning.Command2->press();

    EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
    EXPECT_FALSE(dataExists("11-14-2015.txt"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("data_dates.txt")) << messages()[0].toStdString();
    // formExists is checked first, so a box that was never made counts as not shown.
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isLoaded());
    EXPECT_TRUE(warning.isVisible()) << "the warning stays for another try";
    EXPECT_TRUE(report().isLoaded());
}

TEST_F(SummaryRunTest, WithoutAnOrderScreenOnlyTheDateModeFiles)
{
    struct Case {
        const char* mode;
        bool files;
    } cases[] = {{"manual", false}, {"5 00 PM", false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        report().unload();
        // With no order screen set, only the load decides whether to file.
        report().getform = nullptr;
        writeData("mytodaydata.txt", sampleday::text());
        QFile::remove(dataFile("11-14-2015.txt"));
        QFile::remove(dataFile("data_dates.txt"));
        // 17:00 on 11/15 matches Label43's "5 00 PM", yet only the empty mode files; the timers
        // end the same in all three cases.
        Clock::set(QDateTime(QDate(2015, 11, 15), QTime(17, 0)));
        screen().Label43->setCaption("5 00 PM");
        mod::dayclosetime = c.mode;

        report().load();
        EXPECT_EQ(dataExists("11-14-2015.txt"), c.files);
        EXPECT_EQ(readData("mytodaydata.txt"),
                  c.files ? QByteArray("\r\n") : sampleday::text());
        EXPECT_TRUE(screen().Timer4->Enabled());
        EXPECT_FALSE(screen().Timer5->Enabled());
    }
}

TEST_F(SummaryRunTest, TheNewestLineNamesTheDayFileOrNothingIsFiled)
{
    // A newest line that is no date: the day goes under the newest date.
    writeData("mytodaydata.txt",
              sampleday::text() + "../../x,1,Junk:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n");
    newDay();
    report().dodailyreport_t();
    EXPECT_TRUE(readData("11-14-2015.txt").contains("../../x,1,Junk"));
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
    EXPECT_FALSE(QFile::exists(folder() + "/../x.txt"));
    EXPECT_FALSE(QFile::exists(folder() + "/x.txt"));

    // A lone line with an impossible date: nothing is filed or emptied.
    const QByteArray lone = "13/45/2015,1,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n";
    writeData("mytodaydata.txt", lone);
    writeData("opentablefile7.txt", "held\r\n");
    const auto before = snapshot();
    report().dodailyreport_t();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SummaryRunTest, ABigDayIsSummedWhole)
{
    // 40000 copies of one cash sale: a total of 299600.00 is 40000 × 7.49, so every line is
    // counted in both reports.
    const QByteArray line = sampleday::cashSale + "\r\n";
    QByteArray day;
    day.reserve(line.size() * 40000);
    for (int i = 0; i < 40000; ++i)
        day += line;
    writeData("mytodaydata.txt", day);
    report().dodailyreport_t();
    report().dodailyreport_detailed_new();
    EXPECT_TRUE(lines(report().txtreport1->Text()).contains("Total W/Tax:\t299600.00"));
    EXPECT_TRUE(lines(report().Text1->Text()).contains("Total W/Tax:\t299600.00"));
}

} // namespace
