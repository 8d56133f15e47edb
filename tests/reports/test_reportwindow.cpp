// The daily report window as the manager uses it: opening, paging, printing
// and re-printing, the note, and the buttons that lead to other windows.
#include "app/alertbigbox.h"
#include "app/frmsplash.h"
#include "order/layouts/mainbigform.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "order/closeschedule.h"
#include "reports/frmeditsales.h"
#include "reports/frmsettle.h"
#include "order/reportbuttons.h"
#include "support/reportwindowfixture.h"

#include <QApplication>
#include <QScrollBar>
#include "staff/frmlogin.h"
#include "vendors/form4big.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

// One record for the day file, written before every test of the fixture; the settle test expects
// it copied into the dated file followed by two line ends.
const QByteArray burger =
    "11/14/2015,11142015093005,Burger:5.00:1::0.07:0.00:3:5:#Cash:5.35,5.35,0.35,0.00,1,,,,,,,,,,,"
    "0,0,0,0,,,,,,,,,,,";

// Each test starts with that record as today's data and the main screen loaded; report() and
// form<T>() come from ReportWindowTest.
class ReportWindow : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // Written before loadScreen, so the data is in place for everything it loads.
        writeData("mytodaydata.txt", burger + "\r\n");
        loadScreen(true);
    }

    mainform& screen() { return form<mainform>(); }

    // Opened the way the order screen's "Report" opens it.
    onedayreport& open()
    {
        // With the password flag off, Command1_Click opens the report directly rather than the
        // login window, so callers always get a visible report.
        mod::askpasswordflag = "0";
        reportbuttons::Command1_Click(screen());
        return report();
    }

    // The page in front: the last of the stacked frames.
    int frontPage()
    {
        // Stays -1 if none of the five frames is found among page 0's siblings.
        int front = -1;
        // Raising a widget moves it to the end of its parent's children list, so the last frame
        // met in the list is the one on top.
        for (QObject* o : report().Frame1(0)->parentWidget()->children())
            for (int p = 0; p < 5; ++p)
                if (o == report().Frame1(p))
                    front = p;
        return front;
    }

    static void doubleClick(TextArea* box)
    {
        // The click lands at (5,5) in the box, and its global position is derived from that same
        // point so the two coordinates agree.
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Sent to the viewport rather than the box, because a scroll area receives its mouse
        // events on its viewport.
        QCoreApplication::sendEvent(box->viewport(), &e);
    }

    // value() yields an empty job for an index out of range, so a test with no print job gets an
    // empty list rather than a crash.
    QStringList printedLines(int job = 0) const { return printerCapture->jobs().value(job).lines(); }
};

TEST_F(ReportWindow, OpensFullScreenWithPageZeroInFront)
{
    onedayreport& r = open();
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.getform, &screen());
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Top(), 0);
    EXPECT_EQ(r.Width(), screen::width());
    EXPECT_EQ(r.Height(), screen::height());
    // Label12 shows the current page number and starts at "0".
    EXPECT_EQ(r.Label12->Caption(), "0");
    EXPECT_EQ(frontPage(), 0);
    EXPECT_TRUE(r.txtreport(0)->Text().startsWith("Receipt#: 11142015093005\n"));
    // Timer8 on the main screen is off while the report is up; closing the report turns it back
    // on.
    EXPECT_FALSE(screen().Timer8->Enabled());

    // Box 13: page 1, row 2, column 1, its Print button on its top right corner.
    TextArea* box = r.txtreport(13);
    EXPECT_EQ(box->parentWidget(), r.Frame1(1));
    // Position is checked against neighbouring boxes, not pixels: sharing box 12's top and lying
    // below box 11 fixes the row, and sharing box 9's left and lying right of box 12 fixes the
    // column.
    EXPECT_EQ(ctl::top(box), ctl::top(r.txtreport(12)));
    EXPECT_GT(ctl::top(box), ctl::top(r.txtreport(11)));
    EXPECT_EQ(ctl::left(box), ctl::left(r.txtreport(9)));
    EXPECT_GT(ctl::left(box), ctl::left(r.txtreport(12)));
    CommandButton* print = r.cmdprint(13);
    EXPECT_EQ(print->parentWidget(), r.Frame1(1));
    // Both geometries are in Frame1(1) coordinates, so equal top right corners mean the button
    // sits exactly on the box's corner.
    EXPECT_EQ(print->geometry().topRight(), box->geometry().topRight());

    // Fonts: the reports and page 0 in the receipt face, the note in bold Arial.
    for (QWidget* w : std::initializer_list<QWidget*>{r.txtreport1, r.Text1, r.Text15, r.txtreport(7)})
        EXPECT_EQ(w->font().family(), "Consolas") << w->objectName().toStdString();
    // Box 8 must not use the receipt face, so the face is not simply applied to every box.
    EXPECT_NE(r.txtreport(8)->font().family(), "Consolas");
    EXPECT_EQ(r.Text16->font().family(), "Arial");
    EXPECT_TRUE(r.Text16->font().bold());
    EXPECT_DOUBLE_EQ(r.Text16->font().pointSizeF(), 9);
    // Label3, the printed-form summary txtreport2 and the second detailed view Text15 all start
    // hidden.
    EXPECT_FALSE(ctl::visible(r.Label3));
    EXPECT_FALSE(ctl::visible(r.txtreport2));
    EXPECT_FALSE(ctl::visible(r.Text15));
}

TEST_F(ReportWindow, ReportAsksForThePasswordOnlyWhenTheOptionsSay)
{
    struct Case {
        const char* ask;
        const char* reportonly;
        bool login;
    } cases[] = {{"1", "0", true}, {"1", "1", false}, {"0", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ask) + c.reportonly);
        // Both windows are unloaded first, so their visibility reflects only this case's click.
        report().unload();
        form<frmLogin>().unload();
        mod::askpasswordflag = c.ask;
        mod::dailyreportonlyflag = c.reportonly;
        reportbuttons::Command1_Click(screen());
        EXPECT_EQ(report().isVisible(), !c.login);
        EXPECT_EQ(form<frmLogin>().isVisible(), c.login);
        if (c.login) {
            // lbltrueorfalse names what opens after a correct password, and getform records the
            // screen to return to.
            EXPECT_EQ(form<frmLogin>().lbltrueorfalse->Caption(), "onereport");
            EXPECT_EQ(form<frmLogin>().getform, &screen());
        }
    }
}

TEST_F(ReportWindow, CloseAlwaysShowsTheScreenOtherUnloadsOnlyAVisibleOne)
{
    // Command19 unloads the report and shows the screen with Timer8 on, whether or not the screen
    // was hidden beforehand.
    for (bool hidden : {false, true}) {
        onedayreport& r = open();
        if (hidden)
            screen().hide();
        r.Command19->press();
        EXPECT_FALSE(r.isLoaded());
        EXPECT_TRUE(screen().isVisible());
        EXPECT_TRUE(screen().Timer8->Enabled());
    }

    open();
    screen().hide();
    screen().Timer8->setEnabled(false);
    // An unload by any other route leaves a hidden screen hidden and does not restart Timer8.
    report().unload();
    EXPECT_FALSE(screen().isVisible());
    EXPECT_FALSE(screen().Timer8->Enabled());
}

TEST_F(ReportWindow, TheFontSizeFollowsThePageWidth)
{
    struct Case {
        int width;
        double size;
    } cases[] = {{3291, 8}, {3292, 12}, {12000, 12}, {12001, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        printerCapture->setWidth(c.width);
        // Cleared each round, so jobs()[0] is this round's job.
        printerCapture->clearJobs();
        open().Command4->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        // Every item in the job must use the receipt face at the size chosen for that width.
        for (const PrintItem& item : printerCapture->jobs()[0].items) {
            EXPECT_EQ(item.font.name, "Consolas");
            EXPECT_DOUBLE_EQ(item.font.size, c.size);
        }
    }
}

TEST_F(ReportWindow, PrintingTheSummaryPrintsThePrintedFormAndTurnsTheWindowRed)
{
    onedayreport& r = open();
    r.Command1->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const QStringList printed = printedLines();
    // What prints is the hidden txtreport2, line for line, with tabs expanded to 8-column stops,
    // not the visible summary box.
    EXPECT_EQ(printed, tabsAt8(r.txtreport2->Text()).split(u'\n'));
    EXPECT_TRUE(printed.contains("Gross Sale:     5.00"));
    EXPECT_TRUE(printed.contains("Total W/Tax:    5.35"));
    // Pure red marks that the summary was printed during this load.
    EXPECT_EQ(r.window()->palette().color(QPalette::Window), QColor(255, 0, 0));

    // The red lasts only for this load: unloading and loading again restores the normal colour.
    r.unload();
    r.load();
    EXPECT_NE(r.window()->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(ReportWindow, PrintingTheDetailedReportPrintsTheViewShown)
{
    onedayreport& r = open();
    struct Step {
        TextArea* dblclick;   // double-clicked before printing, or none
        TextArea* printed;
    } steps[] = {{nullptr, r.Text1}, {r.Text1, r.Text15}, {r.Text15, r.Text1}};
    for (const Step& s : steps) {
        if (s.dblclick)
            doubleClick(s.dblclick);
        // Cleared before each print, so job 0 belongs to this step.
        printerCapture->clearJobs();
        r.Command4->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(printedLines(), tabsAt8(s.printed->Text()).split(u'\n'))
            << s.printed->objectName().toStdString();
    }

    // The summary box hides itself; nothing shows it again until a new load.
    doubleClick(r.txtreport1);
    EXPECT_FALSE(ctl::visible(r.txtreport1));
    // txtreport2 stays hidden as well, so no summary remains on screen.
    EXPECT_FALSE(ctl::visible(r.txtreport2));
}

TEST_F(ReportWindow, ReprintingABoxAddsTheHeaderAndTheMarkThenCloses)
{
    struct Case {
        int box;
        QStringList receipt;   // the box's lines as printed
    } cases[] = {
        {0, lines(open().txtreport(0)->Text())},
        {5, {""}},
    };
    // Guards that case 0 really is the fixture's receipt, ending in its Change line.
    ASSERT_EQ(cases[0].receipt.last(), "Change:                   0.00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        printerCapture->clearJobs();
        // Opened again for each case, because a re-print unloads the window.
        onedayreport& r = open();
        r.cmdprint(c.box)->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(printedLines(),
                  QStringList({"Cafe", "1 Main St", "Town"}) + c.receipt + QStringList("******RE-PRINT******"));
        EXPECT_FALSE(r.isLoaded());
        EXPECT_TRUE(screen().isVisible());
    }
    // A re-print leaves the data as it was: a fresh open still shows a receipt in box 0.
    EXPECT_TRUE(open().txtreport(0)->Text().startsWith("Receipt#: "));
}

// The last-40 box and its re-print show names and the business lines as
// the order screen's own receipt does: "#" and commas, not their marks.
TEST_F(ReportWindow, BoxesAndReprintsShowNamesAndTheHeaderUnescaped)
{
    // The stored item name carries "!*!" where the box must show "#".
    writeData("mytodaydata.txt",
              "11/14/2015,11142015093005,Combo !*!1:5.00:1::0.07:0.00:3:5:#Cash:5.35,5.35,0.35,0.00,1,,,,,,,"
              ",,,,0,0,0,0,,,,,,,,,,,\r\n");
    // "!.!" in the settings texts must show as a comma.
    screen().bussaddress = "1 Main St!.! Suite 2";
    screen().citystatezipcode = "Town!.! ST";
    onedayreport& r = open();
    const QString box = r.txtreport(0)->Text();
    EXPECT_TRUE(box.contains("Combo #1")) << box.toStdString();
    r.cmdprint(0)->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const QStringList printed = printedLines();
    EXPECT_EQ(printed.mid(0, 3), QStringList({"Cafe", "1 Main St, Suite 2", "Town, ST"}));
    // The item line is the box's fourth line (index 3), and the re-print must carry it unchanged.
    EXPECT_TRUE(printed.contains(lines(box).value(3))) << "the item line as the box showed it";
}

// Every report box shows the business lines and the messages with their
// commas, the short forms as the full ones.
TEST_F(ReportWindow, EveryBoxShowsTheSettingsTextsWithCommas)
{
    writeData("mytodaydata.txt",
              "11/14/2015,11142015093005,Fries:5.00:1::0.07:0.00:3:5:#Cash:5.35,5.35,0.35,0.00,1,,,,,,,"
              ",,,,0,0,0,0,,,,,,,,,,,\r\n");
    screen().bussaddress = "1 Main St!.! Suite 2";
    screen().citystatezipcode = "Town!.! ST";
    screen().thankyoumsg = "Thanks!.! come again";
    onedayreport& r = open();
    // The summary, the printed-form summary and both detailed views are checked, the hidden ones
    // included.
    for (TextArea* box : {r.txtreport1.get(), r.txtreport2.get(), r.Text1.get(), r.Text15.get()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString text = box->Text();
        // No mark may survive in any box, the thank-you message's included.
        EXPECT_FALSE(text.contains("!.!")) << text.toStdString();
        EXPECT_TRUE(text.contains("1 Main St, Suite 2")) << text.toStdString();
    }
}

// A receipt too long for its box scrolls; the box's Print button, over
// its top right corner, leaves the scroll bar's arrows free to press.
TEST_F(ReportWindow, PrintButtonsLeaveTheScrollBarFree)
{
    QString elements;
    // Thirty items make the receipt taller than its box, so the scroll bar appears.
    for (int i = 0; i < 30; ++i)
        elements += QStringLiteral("Fries %1:1.00:1::0.07:0.00:3:5:#").arg(i);
    writeData("mytodaydata.txt", ("11/14/2015,11142015093005," + elements
                                     + "Cash:30.00,30.00,0.00,0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n").toUtf8());
    onedayreport& r = open();
    // The layout and the scroll bar's visibility settle only after pending events have run.
    QApplication::processEvents();
    TextArea* box = r.txtreport(0);
    CommandButton* print = r.cmdprint(0);
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the receipt is longer than its box";
    // Both rectangles are mapped into window coordinates so they can be compared, although they
    // have different parents.
    const QRect barAt(bar->mapTo(r.window(), QPoint(0, 0)), bar->size());
    const QRect printAt(print->mapTo(r.window(), QPoint(0, 0)), print->size());
    EXPECT_FALSE(barAt.intersects(printAt));
    // Along with no overlap, this puts the whole bar below the button.
    EXPECT_GE(barAt.top(), printAt.bottom());
    // Starting below the button must not shrink the bar to half the box height or less.
    EXPECT_GT(bar->height(), box->height() / 2) << "the bar still runs most of the box";
}

TEST_F(ReportWindow, NoPrinterPrintsNothingAndSaysNothing)
{
    // With no printer, each of the three print commands prints nothing and shows no message.
    printerCapture->setNoPrinter();
    onedayreport& r = open();
    r.Command1->press();
    r.Command4->press();
    r.cmdprint(0)->press();
    DoEvents();   // where a refused print would be said
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    EXPECT_FALSE(r.isLoaded()) << "the re-print still closes the window";
}

TEST_F(ReportWindow, NextCyclesThroughTheFivePages)
{
    onedayreport& r = open();
    // Four presses step through pages 1 to 4, the fifth wraps back to 0, and the sixth shows the
    // cycle goes on.
    for (const char* page : {"1", "2", "3", "4", "0", "1"}) {
        r.Command13->press();
        EXPECT_EQ(r.Label12->Caption(), page);
        // The number in the label and the frame in front must agree.
        EXPECT_EQ(frontPage(), QString(page).toInt());
    }
}

TEST_F(ReportWindow, TheNoteIsLoadedAndSaved)
{
    QFile::remove(dataFile("outofstock.txt"));
    onedayreport& r = open();
    // Opening creates a missing note file holding a single CRLF, while the box shows empty.
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("\r\n"));
    EXPECT_EQ(r.Text16->Text(), "");
    r.unload();
    r.load();
    // On the second load, the file's CRLF reads back as one newline.
    EXPECT_EQ(r.Text16->Text(), "\n");
    r.Command2->press();
    // The "\n" is saved as CRLF and another CRLF is appended, so the file grows with each unedited
    // save.
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("\r\n\r\n")) << "each unedited save adds a line end";

    r.Text16->setText("Out of milk\nNo lids");
    r.Command2->press();
    // Newlines become CRLF and one CRLF ends the file; a successful save shows the "Saved" alert.
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("Out of milk\r\nNo lids\r\n"));
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Saved");

    form<alertbigbox>().unload();
    r.Text16->setText("Out of cups");
    // A failed write leaves the file as it was, shows a message and shows no Saved alert.
    textfile::failNextWrite();
    r.Command2->press();
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("Out of milk\r\nNo lids\r\n"));
    EXPECT_EQ(messages(), QStringList("The note was not saved."));
    EXPECT_FALSE(form<alertbigbox>().isLoaded());
}

// The other register (or the vendors window) saved the note since this
// window read it: the save is refused and the note shown as it is now.
TEST_F(ReportWindow, ANoteSavedElsewhereMeanwhileIsNeverSavedOver)
{
    writeData("outofstock.txt", "Out of milk\r\n");
    onedayreport& r = open();
    // Another writer changes the file after the window has read it.
    writeData("outofstock.txt", "Out of milk\r\nCall Bo\r\n");
    r.Text16->setText("Out of cups");
    r.Command2->press();
    EXPECT_EQ(messages(), QStringList("The note was changed on another register or window meanwhile. It is "
                                      "shown again as it is now; nothing was saved."));
    EXPECT_EQ(readData("outofstock.txt"), "Out of milk\r\nCall Bo\r\n");
    // The box is refilled with the current file, its CRLFs read back as newlines.
    EXPECT_EQ(r.Text16->Text(), "Out of milk\nCall Bo\n");

    // The refreshed content is now the baseline, so this save goes through and replaces the whole
    // file.
    r.Text16->setText("Out of cups");
    r.Command2->press();
    EXPECT_EQ(readData("outofstock.txt"), "Out of cups\r\n");
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Saved");
}

TEST_F(ReportWindow, ViewBiggerOpensTheNotePageOfTheVendorsWindow)
{
    Form4big& big = form<Form4big>();
    big.load();
    int presses = 0;
    // The original handler is wrapped to count presses while keeping its effect.
    Handler own = big.Command15->onClick;
    big.Command15->onClick = [&] {
        ++presses;
        own();
    };

    // Command12 unloads the report and opens the vendors window, pressing its Command15 exactly
    // once.
    open().Command12->press();
    EXPECT_FALSE(report().isLoaded());
    EXPECT_TRUE(big.isVisible());
    EXPECT_EQ(big.getform, &screen());
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(ctl::visible(big.Command11));
}

TEST_F(ReportWindow, SettleAlwaysGoesThroughThePassword)
{
    mainbigform& other = form<mainbigform>();
    other.load();
    // The report's getform points at the screen and the login window's at another form, so the
    // test can tell which one each later window inherits.
    report().getform = &screen();
    Clock::set(dayTime());
    // start is kept so the clock can later be advanced to a fixed time that day.
    const QDateTime start = Clock::now();
    // Timer5 runs the close schedule, so advancing the clock fires its handler.
    screen().Timer5->onTimer = [&] { closeschedule::Timer5_Timer(screen()); };

    struct Case {
        const char* ask;
        const char* reportonly;
        const char* typed;
    } cases[] = {{"0", "0", "9"}, {"1", "1", "9"}, {"1", "0", "123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmLogin& login = form<frmLogin>();
        // Cleared because a wrong password sets lockscreen, which is checked below.
        login.lockscreen = false;
        login.unload();
        login.getform = &other;
        mod::askpasswordflag = c.ask;
        mod::dailyreportonlyflag = c.reportonly;
        onedayreport& r = form<onedayreport>();
        r.show();
        r.Command6->press();
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(login.lbltrueorfalse->Caption(), "settle");
        // The login window keeps the getform it already had instead of taking the report's.
        EXPECT_EQ(login.getform, &other);

        login.Text3->setText(c.typed);
        login.Command3->press();
        if (QString(c.typed) == "9") {
            EXPECT_EQ(login.Label1->Caption(), "Wrong password");
            EXPECT_TRUE(login.lockscreen);
            EXPECT_FALSE(formExists<frmsettle>() && form<frmsettle>().isLoaded());
            continue;
        }
        frmsettle& warning = form<frmsettle>();
        EXPECT_TRUE(warning.isVisible());
        // The settle window inherits the login window's getform, not the report's.
        EXPECT_EQ(warning.getform, &other);
        EXPECT_FALSE(login.isLoaded());

        warning.Command2->press();
        // Settling copies the day's record into the dated file with an extra line end and leaves
        // Timer4 off.
        EXPECT_EQ(readData("11-14-2015.txt"), burger + "\r\n\r\n");
        EXPECT_FALSE(screen().Timer4->Enabled());
        // Advancing the clock to 10:31 turns Timer4 on and Timer5 off.
        Clock::advance(start.msecsTo(QDateTime(QDate(2015, 11, 14), QTime(10, 31))));
        EXPECT_TRUE(screen().Timer4->Enabled());
        EXPECT_FALSE(screen().Timer5->Enabled());
    }
}

TEST_F(ReportWindow, EditSalesAsksForThePasswordWhenTheOptionSays)
{
    mainbigform& other = form<mainbigform>();
    other.load();
    report().getform = &screen();
    frmLogin& login = form<frmLogin>();
    login.getform = &other;

    mod::askpasswordflag = "1";
    report().show();
    report().Command20->press();
    // With the flag on, Command20 goes through the login window with "editsale", and frmeditsales
    // is not loaded until the password is accepted.
    EXPECT_EQ(login.lbltrueorfalse->Caption(), "editsale");
    EXPECT_EQ(login.getform, &other);
    EXPECT_FALSE(formExists<frmeditsales>() && form<frmeditsales>().isLoaded());
    login.Text3->setText("123");
    login.Command3->press();
    EXPECT_TRUE(form<frmeditsales>().isVisible());
    EXPECT_EQ(form<frmeditsales>().getform, &other);
    EXPECT_FALSE(login.isLoaded());

    form<frmeditsales>().unload();
    mod::askpasswordflag = "0";
    // With the flag off, the edit sales window opens directly, without the login window.
    report().Command20->press();
    EXPECT_TRUE(form<frmeditsales>().isVisible());
    EXPECT_FALSE(login.isLoaded());
    QWindow* owner = form<frmeditsales>().window()->windowHandle()->transientParent();
    // The edit sales window's transient parent is the report's window.
    EXPECT_EQ(owner, report().window()->windowHandle());
}

TEST_F(ReportWindow, TheScreensEditSalesButton)
{
    struct Case {
        const char* ask;
        bool login;
    } cases[] = {{"0", false}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ask);
        form<frmeditsales>().unload();
        form<frmLogin>().unload();
        // Cleared so the check below shows the click sets it.
        form<frmLogin>().getform = nullptr;
        mod::askpasswordflag = c.ask;
        // The screen's own Command118 follows the same flag, and the login window then returns to
        // the screen.
        reportbuttons::Command118_Click(screen());
        EXPECT_EQ(form<frmeditsales>().isVisible(), !c.login);
        EXPECT_EQ(form<frmLogin>().isVisible(), c.login);
        if (c.login) {
            EXPECT_EQ(form<frmLogin>().lbltrueorfalse->Caption(), "editsale");
            EXPECT_EQ(form<frmLogin>().getform, &screen());
        }
    }
}

// Started in "Normal Screen Mode", the window stays loaded and hidden with
// the figures of the start; "Report", directly or through the password,
// shows today's figures as they are when it is pressed.
TEST_F(ReportWindowTest, ReportShowsTheFiguresOfNowAfterASale)
{
    for (const char* askpassword : {"0", "1"}) {
        SCOPED_TRACE(askpassword);
        // Each round rebuilds forms, clock and settings from scratch, so the two rounds share
        // nothing.
        forms::resetAll();
        Clock::set(dayTime());
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
        mod::taxsettings[mod::tax::main] = "0";
        mod::optiontexts[mod::text::password] = "123";
        mod::optionflags[mod::flag::idlelock] = "0";
        mod::optionflags[mod::flag::dailyreportonly] = "0";
        // Only the report password flag differs between the rounds.
        mod::optionflags[mod::flag::reportpassword] = askpassword;
        mod::optionflags[mod::flag::noordertype] = "1";   // no order-type question
        ASSERT_TRUE(settingsfile::saveSettingsFile());
        resetModuleTables();
        // An empty day file makes the sale below the day's only one.
        writeData("mytodaydata.txt", "");

        frmsplash& splash = form<frmsplash>();
        splash.show();
        splash.Command1->press();
        mainform& s = form<mainform>();
        // Starting from the splash leaves the report loaded and hidden.
        ASSERT_TRUE(report().isLoaded());
        ASSERT_FALSE(report().isVisible());

        // A 12.00 cash sale: 1200 typed as the price, then Enter, then Cash.
        s.txtprice->typeText("1200");
        Clock::advance(250);
        s.txtprice->typeKey(13);
        s.cmdcash->press();
        ASSERT_EQ(s.Label4->Caption(), "Change");

        // 3 h 25 min after dayTime; the summary must show 01:55 PM, so dayTime is 10:30 AM.
        Clock::set(dayTime().addSecs(3 * 3600 + 25 * 60));
        s.Command1->press();
        if (QString(askpassword) == "1") {
            frmLogin& login = form<frmLogin>();
            ASSERT_TRUE(login.isVisible());
            login.Text3->typeText("123");
            login.Command3->press();
        }

        // Whether opened directly or after the login, the report must have been refilled with the
        // sale.
        ASSERT_TRUE(report().isVisible());
        const QStringList summary = lines(report().txtreport1->Text());
        EXPECT_TRUE(summary.contains("Time Now:\t01:55 PM")) << report().txtreport1->Text().toStdString();
        EXPECT_TRUE(summary.contains("Ring Count:\t1"));
        EXPECT_TRUE(lines(report().Text1->Text()).contains("Cash Sale:\t12.00"));
        EXPECT_TRUE(report().txtreport(0)->Text().contains("Total:"));
    }
}

} // namespace
