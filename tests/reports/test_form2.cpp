// The sales history window as the manager uses it: opened from the daily
// report, its lists, the reports of a day, a month and a year, the swaps,
// the prints and the way back.
#include "app/alertbigbox.h"
#include "order/reportbuttons.h"
#include "platform/textrules.h"
#include "reports/form2.h"
#include "staff/frmlogin.h"
#include "platform/screen.h"
#include "support/captionfit.h"
#include "support/reportwindowfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

namespace {

// A rule element: a name made of dashes with zero quantity, zero prices and `t` as its last field.
// K builds a user element the same way, named "!" plus the user.
QString R(const QString& t) { return "---------------------------:0:::0.00:0.00::" + t + ":"; }
QString K(const QString& a, const QString& t) { return "!" + a + ":0:::0.00:0.00::" + t + ":"; }

// One sale line: the date `d`, a fixed id, the elements F, the total t and the tax x, ending in
// CRLF. Callers that add a further "\r\n" end the day file with an empty line.
QByteArray saleLine(const QString& F, const QString& t, const QString& x, const QString& d)
{
    return (d + ",11162015120000," + F + "," + t + "," + x + ",0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n")
        .toLatin1();
}

class HistoryWindow : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        Clock::set(QDateTime(QDate(2015, 11, 20), QTime(10, 30)));
        // Besides the three closed days, the list holds 11-02-2015 twice and "../x".
        // OpensWithTheListsAndTheNewestDayReported expects only the three distinct dates, so the
        // duplicate and the non-date are passed over.
        writeData("data_dates.txt",
                  "10-30-2015\r\n11-02-2015\r\n11-02-2015\r\n../x\r\n11-13-2015\r\n");
        writeData("10-30-2015.txt", saleLine("Burger:10.00:2:12:0.07:0.00:3:10:#" + R("10.70") + "#"
                                                 + K("Bob", "10.70") + "#Cash:10.70",
                                             "10.70", "0.7", "10/30/2015")
                                        + "\r\n");
        writeData("11-02-2015.txt", saleLine("Burger:15.00:3:7:0.07:0.00:3:15:#" + R("16.05") + "#"
                                                 + K("Bob", "16.05") + "#Credit:16.05",
                                             "16.05", "1.05", "11/02/2015")
                                        + "\r\n");
        writeData("11-13-2015.txt", saleLine("Soda:2.00:1:20:0:0.00:31:2:#" + R("2.00") + "#"
                                                 + K("Bob", "2.00") + "#Cash:2.00",
                                             "2.00", "0", "11/13/2015")
                                        + "\r\n");
        // Today's file is the one day without an empty last line; the month figures in
        // MonthAndYearRunsUnderANoticeThatIsAlwaysClosed count its 5.35.
        writeData("mytodaydata.txt", saleLine("Burger:5.00:1:4:0.07:0.00:3:5:#" + R("5.35") + "#"
                                                  + K("Bob", "5.35") + "#Cash:5.35",
                                              "5.35", "0.35", "11/20/2015"));
        loadScreen(true);
    }

    mainform& screen() { return form<mainform>(); }
    Form2& history() { return form<Form2>(); }

    // The daily report opened from the order screen, then its "All Report".
    Form2& open()
    {
        // With both flags "0", Command5 opens the history window straight away.
        // AllReportAsksForThePasswordWhenTheOptionsSay shows that any "1" brings up the login
        // first.
        mod::askpasswordflag = "0";
        mod::dailyreportonlyflag = "0";
        reportbuttons::Command1_Click(screen());
        report().Command5->press();
        return history();
    }

    // Check 2's day, listed last.
    void addCheckDay()
    {
        // Appending makes 11-16-2015 the last listed day, so the window opens on it. Its file
        // holds a cash sale, a sale split between cash and card, a sale carrying an Online-pay
        // element, and a negative "Defect" line.
        writeData("data_dates.txt", readData("data_dates.txt") + "11-16-2015\r\n");
        writeData("11-16-2015.txt",
                  saleLine("Burger:5.00:1:9:0.07:0.00:3:5:#Soda:2.00:1::0:0.00:31:7:#" + R("7.35") + "#"
                               + K("Ann", "7.35") + "#Cash:7.35",
                           "7.35", "0.35", "11/16/2015")
                      + saleLine("Cash:5.00~Plate:12.00:1::0:0.00:40:12:#" + R("12.00") + "#"
                                     + K("Ann", "12.00") + "#Credit:7.00",
                                 "12.00", "0", "11/16/2015")
                      + saleLine("Pizza:10.00:1:4:0.07:0.00:60:10:#Online-pay:0.00:1::0.07:0.00::10:#"
                                     + R("10.70") + "#" + K("Ann", "10.70") + "#Credit:10.70",
                                 "10.70", "0.7", "11/16/2015")
                      + "11/16/2015,11162015120000,Defect:-10.00#Cash:-10.70,-10.70,-0.70,0.00,3,!Ann,,,,,,"
                        ",,,,0,0,0,0,,,,,11/16/2015 note,\r\n\r\n");
    }

    static void clickRow(ListBox* list, int row)
    {
        // Press and release are sent to the list's viewport at the row's centre, so the list's own
        // click handling runs as it would for a user, rather than the index being set directly.
        const QPointF at = list->visualItemRect(list->item(row)).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent m(t, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &m);
        }
    }

    static void doubleClick(QWidget* w)
    {
        QWidget* target = w;
        // A TextArea takes mouse events on its viewport, so the double click goes there; any other
        // widget gets it directly, at (5, 5).
        if (auto* box = qobject_cast<TextArea*>(w)) target = box->viewport();
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }

    // value() gives an empty job when the index is out of range, so a missing job reads as no
    // lines and does not crash the test.
    QStringList printedLines(int job = 0) const { return printerCapture->jobs().value(job).lines(); }
};

} // namespace

TEST_F(HistoryWindow, OpensWithTheListsAndTheNewestDayReported)
{
    // Opening the window must leave every data file unchanged; this snapshot is compared at the
    // end.
    const QMap<QString, QByteArray> before = snapshot();
    Form2& h = open();
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.getform, &screen());
    EXPECT_EQ(h.window()->windowTitle(), "Report");
    EXPECT_EQ(h.List2->items(), QStringList({"10-30-2015", "11-02-2015", "11-13-2015"}));
    EXPECT_EQ(h.List3->items(), QStringList({"10/2015", "11/2015"}));
    EXPECT_EQ(h.List4->items(), QStringList({"2015"}));
    // Only the newest day is picked and reported; the month and year lists start with nothing
    // picked.
    EXPECT_EQ(h.List2->ListIndex(), 2);
    EXPECT_EQ(h.List3->ListIndex(), -1);
    EXPECT_EQ(h.List4->ListIndex(), -1);
    EXPECT_TRUE(h.Text4->Text().startsWith("Cafe\n1 Main St\nTown\n\nDaily Rprt: \t11-13-2015\n"));
    EXPECT_TRUE(h.Text5->Text().contains("\nSoda                   1[2.00]\nStrt Inv[21]\tEnd Inv[20]\n"));
    EXPECT_TRUE(h.Text1->Text().contains("\n-Sales by User-\n!Bob\t[2.00]\n"));
    EXPECT_TRUE(ctl::visible(h.Text4));
    EXPECT_TRUE(ctl::visible(h.Text5));
    EXPECT_FALSE(ctl::visible(h.Text2));
    EXPECT_FALSE(ctl::visible(h.Text3));
    EXPECT_FALSE(ctl::visible(h.Text1));
    EXPECT_EQ(h.Label6->Caption(), "");
    EXPECT_EQ(snapshot(), before);

    // Command4 and Label6 lie below the window's visible area.
    EXPECT_GE(h.Command4->y(), h.Command4->parentWidget()->height());
    EXPECT_GE(h.Label6->y(), h.Label6->parentWidget()->height());
}

TEST_F(HistoryWindow, WithoutTheListOfClosedDaysNothingIsListedOrCreated)
{
    // With no list of closed days, the window lists nothing and leaves every box empty. It also
    // must not create the file, as checked after opening.
    QFile::remove(dataFile("data_dates.txt"));
    Form2& h = open();
    EXPECT_EQ(h.List2->ListCount() + h.List3->ListCount() + h.List4->ListCount(), 0);
    for (TextArea* box : {h.Text1.get(), h.Text2.get(), h.Text3.get(), h.Text4.get(), h.Text5.get()})
        EXPECT_EQ(box->Text(), "");
    EXPECT_FALSE(dataExists("data_dates.txt"));
    EXPECT_EQ(h.Label6->Caption(), "No closed day is listed.");
}

// No closed day: each of the three prints says there is nothing to print
// and sends no page.
TEST_F(HistoryWindow, WithNoClosedDayThePrintsSendNothing)
{
    writeData("data_dates.txt", "");
    Form2& h = open();
    ASSERT_EQ(h.List2->ListCount(), 0);
    msgbox::clearShown();
    printerCapture->clearJobs();
    // Each press of the three print buttons gives one message and no page, hence three equal
    // messages.
    for (CommandButton* print : {h.Command5.get(), h.Command3.get(), h.Command4.get()})
        print->press();
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(printerCapture->pending().items.isEmpty());
    EXPECT_EQ(messages(), QStringList(3, "Nothing to print."));
}

TEST_F(HistoryWindow, AListedDayWithoutItsFileReadsAsZerosAndGetsAnEmptyFile)
{
    // The only listed day has no file: its report reads as zeros and an empty file is left behind.
    writeData("data_dates.txt", "11-05-2015\r\n");
    Form2& h = open();
    EXPECT_TRUE(h.Text4->Text().contains("\nGross Sale:\t0\nTotal Tax:\t0.00\nTot Sale W/T:\t0.00\n"));
    EXPECT_TRUE(dataExists("11-05-2015.txt"));
    EXPECT_EQ(readData("11-05-2015.txt"), "");
}

TEST_F(HistoryWindow, PrintsTheBoxesAtTheSizeOfThePage)
{
    addCheckDay();
    screen().citystatezipcode = "Town!.!Ctr";
    struct Case {
        int width;
        double size;
        int burgerblanks;
    } cases[] = {{3291, 8, 14}, {3292, 12, 17}, {12000, 12, 17}, {12001, 12, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        printerCapture->setWidth(c.width);
        // Unloading makes open() build the texts again at the width just set.
        history().unload();
        Form2& h = open();
        ASSERT_EQ(h.List2->Text(), "11-16-2015");
        EXPECT_TRUE(h.Text3->Text().contains("\nBurger" + QString(c.burgerblanks, u' ') + "1[5.00]\n"));
        for (TextArea* box : {h.Text1.get(), h.Text2.get(), h.Text3.get(), h.Text4.get(), h.Text5.get()})
            EXPECT_TRUE(box->Text().contains("\nTown,Ctr\n")) << box->objectName().toStdString();

        struct Print {
            TextArea* dblclick;   // double-clicked before the press, or none
            CommandButton* button;
            TextArea* printed;
        } prints[] = {
            {nullptr, h.Command5, h.Text4}, {h.Text4, h.Command5, h.Text2}, {h.Text2, h.Command5, h.Text4},
            {nullptr, h.Command3, h.Text3}, {nullptr, h.Command4, h.Text1},
        };
        for (const Print& p : prints) {
            SCOPED_TRACE(p.printed->objectName().toStdString());
            if (p.dblclick) doubleClick(p.dblclick);
            printerCapture->clearJobs();
            p.button->press();
            ASSERT_EQ(printerCapture->jobs().size(), 1);
            // Tabs are expanded to stops of 8 before the text is split, so the page lines equal
            // the box text line for line.
            EXPECT_EQ(printedLines(), tabsAt8(p.printed->Text()).split(u'\n'));
            for (const PrintItem& item : printerCapture->jobs()[0].items) {
                EXPECT_EQ(item.font.name, "Consolas");
                EXPECT_DOUBLE_EQ(item.font.size, c.size);
            }
        }
        EXPECT_TRUE(ctl::visible(h.Text5)) << "Command3 prints Text3 while Text5 shows";
    }

    printerCapture->setNoPrinter();
    printerCapture->clearJobs();
    Form2& h = history();
    for (CommandButton* b : {h.Command5.get(), h.Command3.get(), h.Command4.get()}) b->press();
    // Without DoEvents, a message queued by a refused print would not be shown yet and the empty
    // check below would pass for the wrong reason.
    DoEvents();   // where a refused print would be said
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
}

// Names holding "!.!", "|", ":" and "#" show in the day's texts as the
// ticket showed them, in the full forms too, while the settings' stored
// commas show as commas in every form.
TEST_F(HistoryWindow, NamesShowAsTheTicketShowedThem)
{
    // Each name is written as textrules::storedName gives it. The item boxes must show the typed
    // form, followed by a blank.
    const QStringList names = {"#.#!:!.!", "p|q", "a|b:c"};
    QString elements;
    for (const QString& n : names)
        elements += textrules::storedName(n) + ":1.00:1::0:0.00::1:#";
    writeData("data_dates.txt", readData("data_dates.txt") + "11-16-2015\r\n");
    writeData("11-16-2015.txt", saleLine(elements + R("3.00") + "#" + K("Jo", "3.00") + "#Cash:3.00", "3.00",
                                         "0", "11/16/2015"));
    screen().citystatezipcode = "Town!.!Ctr";
    Form2& h = open();
    ASSERT_EQ(h.List2->Text(), "11-16-2015");
    for (TextArea* box : {h.Text3.get(), h.Text5.get()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (const QString& n : names)
            EXPECT_TRUE(box->Text().contains("\n" + n + " ")) << n.toStdString() << "\n"
                                                              << box->Text().toStdString();
    }
    EXPECT_TRUE(h.Text5->Text().contains("\nTown,Ctr\n"));
    EXPECT_TRUE(h.Text3->Text().contains("\nTown,Ctr\n"));
}

TEST_F(HistoryWindow, DoubleClicksSwapTheViewsOfEachArea)
{
    Form2& h = open();
    struct Step {
        TextArea* clicked;
        TextArea* shown;
        TextArea* hidden;
    } steps[] = {{h.Text4, h.Text2, h.Text4}, {h.Text2, h.Text4, h.Text2},
                 {h.Text5, h.Text3, h.Text5}, {h.Text3, h.Text5, h.Text3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clicked->objectName().toStdString());
        doubleClick(s.clicked);
        EXPECT_TRUE(ctl::visible(s.shown));
        EXPECT_FALSE(ctl::visible(s.hidden));
    }
    // A new report keeps the views shown.
    doubleClick(h.Text4);
    // Choosing another day while Text2 is in front keeps Text2 in front, now showing that day.
    clickRow(h.List2, 0);
    EXPECT_TRUE(ctl::visible(h.Text2));
    EXPECT_TRUE(h.Text2->Text().contains("Daily Rprt: \t10-30-2015"));
}

TEST_F(HistoryWindow, MonthAndYearRunsUnderANoticeThatIsAlwaysClosed)
{
    Form2& h = open();
    // A caption set beforehand shows whether the month report leaves the label alone when no day
    // is missing.
    h.Label6->setCaption("earlier");
    clickRow(h.List3, 1);
    EXPECT_TRUE(h.Text4->Text().contains("\nMnthly Reprt:\t11/2015\n"));
    EXPECT_TRUE(h.Text4->Text().contains("\nCard/Cash Sale:\t23.4\n"));   // 16.05 + 2.00 + 5.35 today
    // Burger 4[20] adds the 3 sold on 11-02 and the 1 sold today, for 15.00 plus 5.00.
    EXPECT_TRUE(h.Text3->Text().contains("\nBurger                   4[20]\nStrt Inv[8]\tEnd Inv[4]\n"));
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isLoaded());
    EXPECT_EQ(h.Label6->Caption(), "earlier") << "nothing passed over: the label keeps its text";

    clickRow(h.List4, 0);
    EXPECT_TRUE(h.Text1->Text().startsWith("Cafe\n1 Main St\nTown\n\nYearly Report: \t2015\nT/Sale tax:\t"));
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isLoaded());

    // A listed day of the month without its file: named, and the notice still goes.
    ASSERT_TRUE(QFile::remove(dataFile("11-02-2015.txt")));
    // Row 0 is clicked before row 1 so that row 1 is a new pick and the month runs again without
    // the deleted file.
    clickRow(h.List3, 0);
    clickRow(h.List3, 1);
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isLoaded());
    EXPECT_TRUE(h.Label6->Caption().contains("11-02-2015")) << h.Label6->Caption().toStdString();
    // Without 16.05 from 11-02-2015, only 2.00 from 11-13 and 5.35 from today remain: 7.35.
    EXPECT_TRUE(h.Text4->Text().contains("\nCard/Cash Sale:\t7.35\n"));
}

TEST_F(HistoryWindow, AllReportAsksForThePasswordWhenTheOptionsSay)
{
    struct Case {
        const char* ask;
        const char* reportonly;
        bool login;
    } cases[] = {{"1", "0", true}, {"0", "1", true}, {"1", "1", true}, {"0", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ask) + c.reportonly);
        history().unload();
        form<frmLogin>().unload();
        // The daily report itself opens with no password; only the flags read by Command5 vary per
        // case.
        mod::askpasswordflag = "0";
        reportbuttons::Command1_Click(screen());
        mod::askpasswordflag = c.ask;
        mod::dailyreportonlyflag = c.reportonly;
        report().Command5->press();
        EXPECT_EQ(formExists<Form2>() && history().isVisible(), !c.login);
        if (!c.login) continue;
        frmLogin& l = form<frmLogin>();
        ASSERT_TRUE(l.isVisible());
        EXPECT_EQ(l.lbltrueorfalse->Caption(), "allreport");
        EXPECT_EQ(l.getform, &screen());
        // Typing the password and pressing Enter (key 13) must open the history window on the
        // order screen.
        l.Text3->typeText("123");
        l.Text3->typeKey(13);
        ASSERT_TRUE(history().isVisible());
        EXPECT_EQ(history().getform, &screen());
        EXPECT_TRUE(history().Text4->Text().startsWith("Cafe\n"));
    }
}

TEST_F(HistoryWindow, TheCaptionlessLabelOpensItAndADayClosedMeanwhileShowsOnReopening)
{
    mod::askpasswordflag = "0";
    reportbuttons::Command1_Click(screen());
    // The flag is set to ask, yet the double click on the label opens the window without a login.
    mod::askpasswordflag = "1";   // the label asks for nothing
    doubleClick(report().Label2);
    Form2& h = history();
    ASSERT_TRUE(h.isVisible());
    EXPECT_EQ(h.getform, &screen());
    EXPECT_EQ(h.List2->ListCount(), 3);

    // A day closed while the window is open is not picked up until the window is opened again.
    writeData("data_dates.txt", readData("data_dates.txt") + "11-19-2015\r\n");
    doubleClick(report().Label2);
    EXPECT_EQ(h.List2->ListCount(), 3) << "opening an open window only shows it";

    // Timer8 is switched off so that the check after Command1 shows that going back turns it on
    // again.
    screen().Timer8->setEnabled(false);
    h.Command1->press();
    EXPECT_FALSE(h.isLoaded());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_TRUE(screen().Timer8->Enabled());

    doubleClick(report().Label2);
    EXPECT_EQ(history().List2->items().last(), "11-19-2015");
}

// A month of ten items, its rules and receipt lines: at 1024x768 and above
// the history window's boxes hold every line whole on one line, as the
// daily report window's do; at 800x600 both windows keep each line on one
// line of its own.
TEST_F(HistoryWindow, ReportBoxesHoldTheirRulesAndReceiptLinesUnbroken)
{
    QString items;
    for (int i = 0; i < 10; ++i)
        items += QStringLiteral("Grilled Chicken Plate %1:12.50:1:9:0.07:0.00:%2:12.5:#").arg(i).arg(40 + i);
    writeData("11-02-2015.txt",
              saleLine(items + R("133.75") + "#" + K("Bob", "133.75") + "#Cash:133.75", "133.75", "8.75",
                       "11/02/2015")
                  + "\r\n");
    struct Size {
        int w, h;
        bool whole;   // every line in view without scrolling sideways
    };
    for (const Size z : {Size{1024, 768, true}, Size{1366, 768, true}, Size{1920, 1080, true},
                         Size{800, 600, false}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(z.w).arg(z.h).toStdString());
        forms::resetAll();
        resize::resetlayouts();
        // The screen size is given at 15 units per pixel, so 1024x768 is set as 15360x11520.
        screen::setSize(z.w * 15, z.h * 15);
        loadScreen(true);
        Form2& h = open();
        ASSERT_EQ(h.window()->size(), QSize(z.w, z.h));
        clickRow(h.List3, 1);
        ASSERT_TRUE(h.Text3->Text().contains("Grilled Chicken Plate 9"));
        // Each box in front in turn, as a double click brings it.
        for (TextArea* box : {h.Text4.get(), h.Text5.get(), h.Text2.get(), h.Text3.get()}) {
            // Text2 is brought to the front by double-clicking Text4, and Text3 by double-clicking
            // Text5.
            if (!ctl::visible(box))
                doubleClick(box == h.Text2.get() ? h.Text4.get() : h.Text5.get());
            QCoreApplication::processEvents();
            ASSERT_TRUE(ctl::visible(box));
            SCOPED_TRACE(box->objectName().toStdString());
            // Each box must hold a rule of at least 38 dashes or an item line, so the wrapping
            // checks look at long lines.
            EXPECT_TRUE(box->Text().contains(QString(38, u'-')) || box->Text().contains("Grilled"));
            EXPECT_EQ(captionfit::wrappedLines(box), QStringList());
            if (z.whole) {
                EXPECT_TRUE(captionfit::linesInView(box));
            }
        }
        h.Command1->press();

        // The daily report window: its report texts and a receipt box.
        onedayreport& r = report();
        r.show();
        QCoreApplication::processEvents();
        for (TextArea* box : {r.txtreport1.get(), r.Text1.get(), r.txtreport(0)}) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_EQ(captionfit::wrappedLines(box), QStringList());
            if (z.whole) {
                EXPECT_TRUE(captionfit::linesInView(box));
            }
        }
        // A 40-character receipt line: the name padded to 32 characters plus the 8 of "1,234.50",
        // then a rule of 40 dashes. Neither may wrap.
        r.txtreport(0)->setText(QStringLiteral("Grilled Chicken Plate").leftJustified(32)
                                + QStringLiteral("1,234.50\n") + QString(40, u'-'));
        QCoreApplication::processEvents();
        EXPECT_EQ(captionfit::wrappedLines(r.txtreport(0)), QStringList());
        r.Command19->press();
    }
}
