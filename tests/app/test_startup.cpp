// The start window, the shared services and window scaling.
#include "app/alertbigbox.h"
#include "app/form3.h"
#include "app/frmsplash.h"
#include "app/resize.h"
#include "app/services.h"
#include "core/moduletables.h"
#include "order/layouts/formsmall.h"
#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"
#include "order/layouts/smallsimple.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "reports/onedayreport.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "settings/settingsfile.h"
#include "staff/clkinout.h"
#include "staff/frmempclockin.h"
#include "staff/frmlogin.h"
#include "support/fixture.h"

namespace {

using Startup = RegisterTest;

TEST_F(Startup, FirstStartWritesDefaultsLoadsHiddenWindowsAndTellsThePrinterWidth)
{
    // Without the data folder, the splash must create it and write every default file, which the
    // checks below read back.
    QDir(folder()).rmdir(QStringLiteral("data"));   // a truly empty program folder
    frmsplash& splash = form<frmsplash>();
    splash.show();

    EXPECT_EQ(readData(QStringLiteral("allsetting2.txt")).size(), 10045);
    EXPECT_EQ(readData(QStringLiteral("employee.txt")), QByteArray("\r\n"));
    EXPECT_EQ(mod::taxsettings[mod::tax::main], QStringLiteral("0.104"));
    // Start-up loads these windows but leaves them hidden until they are asked for.
    for (Form* f : std::initializer_list<Form*>{&form<grocerryandrestaredit>(),
                                                &form<frmaddremoveitem>(), &form<clkinout>()}) {
        EXPECT_TRUE(f->isLoaded()) << f->name().toStdString();
        EXPECT_FALSE(f->isVisible()) << f->name().toStdString();
    }
    // With a printer present, start-up shows exactly one message, the printer width notice.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], QStringLiteral(
        "your printer size is ----------------> 4535\r\nMake sure to install 'Consolas' font if "
        "you have windows xp and barcode font\r\nProvided in the zip file"));
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.Command1->Caption(), QStringLiteral("Normal Screen Mode"));
    EXPECT_EQ(splash.Label6->Caption(), QStringLiteral("Shortcut use - Minus for credit  button"));
}

TEST_F(Startup, ASettingsFileThatLoadsNoMenuIsNamedAndLeftAsItIs)
{
    // With no printer there is no width notice, so the unreadable-settings message is the only one
    // expected.
    printerCapture->setNoPrinter();
    const QByteArray longline(5 * 1024 * 1024, 'x');   // one line, no settings in it
    // Counted from the literal itself: a zero byte inside stops strlen.
    static constexpr char garbagebytes[] = "\x01\xff~^\x00garbage\r\nmore";
    const QByteArray garbage(garbagebytes, sizeof garbagebytes - 1);
    for (const QByteArray& file : {longline, garbage}) {
        forms::resetAll();
        msgbox::clearShown();
        writeData(QStringLiteral("allsetting2.txt"), file);
        form<frmsplash>().show();
        EXPECT_EQ(messages(), QStringList({frmsplash::settingsunreadmessage}));
        EXPECT_EQ(mod::menuitemname.value(0), QString());
        // A Save in the editor leaves the file too.
        form<grocerryandrestaredit>().Command1->press();
        // Compared byte for byte: neither start-up nor a Save may rewrite a settings file from
        // which no menu loaded, so what it held is not lost.
        EXPECT_TRUE(readData(QStringLiteral("allsetting2.txt")) == file);
    }

    // The sample file starts without a word.
    forms::resetAll();
    msgbox::clearShown();
    // The default text, converted to the file's ANSI form, must load without any message at all.
    writeData(QStringLiteral("allsetting2.txt"), textfile::toAnsi(settingsfile::defaultsettingstext()));
    form<frmsplash>().show();
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Startup, ADayCloseStoppedByACrashIsPutRightFirst)
{
    printerCapture->setNoPrinter();
    const QByteArray sale = "11/2/2026,11022026090000,Soup:12.00:1::0:0.00:::#Cash:12.00\r\n";
    // Stopped once the day file held the sales: finished at start.
    writeData(QStringLiteral("mytodaydata.txt"), sale);
    // The next day close stops right after MarkFiled, as a crash would, so the close is left
    // unfinished for the splash to complete.
    dayclose::stopAfterStepOnce(dayclose::Step::MarkFiled);
    dayclose::fileTheDay();
    form<frmsplash>().show();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(dataExists(QStringLiteral("dayclosepending.txt")));
    // After completion, the today file holds only an empty line and the dated day file holds the
    // sale followed by an empty line.
    EXPECT_EQ(readData(QStringLiteral("mytodaydata.txt")), QByteArray("\r\n"));
    EXPECT_EQ(readData(QStringLiteral("11-02-2026.txt")), sale + "\r\n");

    // Stopped while writing it, and the day file cannot be put back: the
    // start says which file.
    forms::resetAll();
    // The day file is removed and a folder of the same name is put in its place, so the recovery
    // cannot write it and must report that path.
    QFile::remove(dataFile(QStringLiteral("11-02-2026.txt")));
    QFile::remove(dataFile(QStringLiteral("data_dates.txt")));
    writeData(QStringLiteral("mytodaydata.txt"), sale);
    dayclose::stopAfterStepOnce(dayclose::Step::WriteDayFile);
    dayclose::fileTheDay();
    QFile::remove(dataFile(QStringLiteral("11-02-2026.txt")));
    QDir().mkpath(dataFile(QStringLiteral("11-02-2026.txt")));
    form<frmsplash>().show();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("data/11-02-2026.txt could not be put right")))
        << messages()[0].toStdString();
    // Because the day file could not be rebuilt, the sales stay in the today file, unchanged.
    EXPECT_EQ(readData(QStringLiteral("mytodaydata.txt")), sale);
}

// A register killed inside a whole-file write left its temporary file; the
// next start takes it away and leaves the table file it was to replace.
TEST_F(Startup, TheLeftoverOfAWriteAKillInterruptedGoesAtStart)
{
    printerCapture->setNoPrinter();
    // No process on any machine carries so high a number.
    const QString leftover = QStringLiteral("opentablefile3.txt.tmp99999999-8");
    writeData(QStringLiteral("opentablefile3.txt"), "held\r\n");
    writeData(leftover, "hel");
    form<frmsplash>().show();
    EXPECT_FALSE(dataExists(leftover));
    // The table file keeps its full content; the partial leftover is only deleted, never copied
    // over it.
    EXPECT_EQ(readData(QStringLiteral("opentablefile3.txt")), QByteArray("held\r\n"));
}

// Rates the settings file holds that are no rates are named at start, the
// extra taxes by their names; the menu and the other settings still load.
TEST_F(Startup, TaxRatesThatAreNoRatesAreNamedAtStart)
{
    printerCapture->setNoPrinter();
    struct Case {
        const char* taxline;
        const char* named;   // null: nothing said
    };
    // Line index 2 of the settings text holds the caret-separated tax rates. Negative values, a
    // comma decimal, letters and exponent form must all be named, in file order, with the extra
    // taxes named by their labels. Values such as 0 and .5, and an all-empty line, pass silently.
    const Case cases[] = {
        {"-0.5^^^^^^^^^^^^", "Main Tax \"-0.5\""},
        {"0.075^0,07^^HST, prov^abc^Levy, city^-0.015^^1e-1^^^^",
         "Add2 Tax \"0,07\"; HST, prov \"abc\"; Levy, city \"-0.015\"; Extra tax 3 \"1e-1\""},
        {"0.0825^0.05^0^HST, prov^0.06^Levy, city^0.015^^.5^^^^", nullptr},
        {"^^^^^^^^^^^^", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxline);
        forms::resetAll();
        msgbox::clearShown();
        QStringList lines = textfile::splitLines(settingsfile::defaultsettingstext());
        // Only the tax line is replaced, so every other setting comes from the defaults.
        lines[2] = QString::fromLatin1(c.taxline);
        writeData(QStringLiteral("allsetting2.txt"), textfile::toAnsi(lines.join(QStringLiteral("\r\n"))));
        form<frmsplash>().show();
        if (!c.named) {
            EXPECT_TRUE(messages().isEmpty());
            continue;
        }
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("These tax rates in data/allsetting2.txt are not rates: "
                                             "%1. Tickets are taxed wrongly until each is corrected "
                                             "in the menu editor as a decimal from 0 to below 1 "
                                             "(0.07 for 7 %).")
                                  .arg(QString::fromLatin1(c.named))});
        // The menu still loads from the rest of the defaults in spite of the bad rates.
        EXPECT_EQ(mod::menuitemname.value(0), QStringLiteral("Grilled Chicken Plate"));
    }
}

TEST_F(Startup, NoPrinterNoWidthMessage)
{
    printerCapture->setNoPrinter();
    form<frmsplash>().show();
    EXPECT_TRUE(messages().isEmpty());
    // The tablet layout button stays enabled when no printer is attached.
    EXPECT_TRUE(form<frmsplash>().Command4->isEnabled());
}

TEST_F(Startup, EachLayoutButtonShowsItsScreenForTheLoginDialog)
{
    // Each case gives the button's object name, a factory for the screen it should show, and
    // whether the day report should then be loaded.
    struct Case { const char* button; Form* (*screen)(); bool report; };
    const Case cases[] = {
        {"Command1", [] { return static_cast<Form*>(&form<mainform>()); }, true},
        {"Command2", [] { return static_cast<Form*>(&form<formsmall>()); }, false},
        {"Command5", [] { return static_cast<Form*>(&form<mainbigform>()); }, false},
        {"Command4", [] { return static_cast<Form*>(&form<smallsimple>()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        forms::resetAll();
        frmsplash& splash = form<frmsplash>();
        splash.show();
        // Looked up by object name, so one loop covers all four buttons.
        find<CommandButton>(splash, QString::fromLatin1(c.button))->press();
        Form* screen = c.screen();
        EXPECT_TRUE(screen->isVisible());
        // The login dialog holds the screen that was just shown as its getform.
        EXPECT_EQ(form<frmLogin>().getform.data(), screen);
        // Picking a layout unloads the start window; only the Command1 layout also loads the day
        // report, and no layout shows it.
        EXPECT_FALSE(splash.isLoaded());
        EXPECT_EQ(form<onedayreport>().isLoaded(), c.report);
        EXPECT_FALSE(form<onedayreport>().isVisible());
    }
}

TEST_F(Startup, SuperBigModeWidensTheTicketAndShowsTheShortcutFrame)
{
    form<frmsplash>().show();
    form<frmsplash>().Command5->press();
    mainbigform& big = form<mainbigform>();
    EXPECT_TRUE(ctl::visible(big.Frame7));
    // The widened places were recorded before the show, then scaled to the
    // screen in whole percents; twips land on whole pixels (15 twips each).
    const int sx = resize::ratio(ctl::width(big.window()), mainbigform::designW);
    // The 15 twip tolerance allows one pixel of rounding.
    EXPECT_NEAR(ctl::width(big.Text1), 10785 * sx / 100, 15);
    EXPECT_NEAR(ctl::width(big.List1), 8415 * sx / 100, 15);
    EXPECT_NEAR(ctl::left(big.List3), 10570 * sx / 100, 15);
    form<frmsplash>().show();
    form<frmsplash>().Command4->press();
    EXPECT_TRUE(ctl::visible(form<smallsimple>().Frame7)) << "the tablet shows it from the start";
}

TEST_F(Startup, ClosingTheStartWindowBeforeAPickUnloadsEverything)
{
    form<frmsplash>().show();
    // Closing before any layout is picked must end the program rather than leave the hidden
    // start-up windows loaded.
    form<frmsplash>().window()->close();
    EXPECT_TRUE(forms::loaded().empty());
    EXPECT_TRUE(programEnded());
}

// ---------------------------------------------------------------- services

class refusingform : public Form {
public:
    refusingform() : Form(QStringLiteral("refusingform")) {}
    bool refuse = true;
    // A nonzero cancel vetoes the unload; tests set refuse to false to let the window go.
    void QueryUnload(int& cancel, int) override { cancel = refuse; }

protected:
    void build() override {}
};

TEST_F(Startup, UnloadAllStopsAtAWindowThatRefuses)
{
    form<clkinout>().load();
    form<refusingform>().load();
    form<frmaddremoveitem>().load();
    form<Form3>().load();
    // Windows were loaded as clkinout, refusingform, frmaddremoveitem, Form3. The results show
    // unloading runs from the newest back and stops at the first refusal. That window and every
    // older one stay loaded, and the program keeps running.
    unloadallforms();
    EXPECT_FALSE(form<Form3>().isLoaded());
    EXPECT_FALSE(form<frmaddremoveitem>().isLoaded());
    EXPECT_TRUE(form<refusingform>().isLoaded());
    EXPECT_TRUE(form<clkinout>().isLoaded());
    EXPECT_FALSE(programEnded());
    form<refusingform>().refuse = false;
    // Once nothing refuses, the same call unloads every window and ends the program.
    unloadallforms();
    EXPECT_TRUE(forms::loaded().empty());
    EXPECT_TRUE(programEnded());
}

class sweepingform : public Form {
public:
    sweepingform() : Form(QStringLiteral("sweepingform")) {}
    // Calls unloadallforms again from inside its own unload, so the sweep must finish correctly
    // when entered while a window is already unloading.
    void Form_Unload(int&) override { unloadallforms(); }

protected:
    void build() override {}
};

TEST_F(Startup, AWindowWhoseUnloadSweepsTakesEveryWindowAndEndsTheProgram)
{
    // Windows loaded before it (the start-up tables) and after it (dialogs).
    form<clkinout>().load();
    form<sweepingform>().show();
    form<Form3>().load();
    form<sweepingform>().window()->close();
    EXPECT_TRUE(forms::loaded().empty());
    EXPECT_TRUE(programEnded());
}

TEST_F(Startup, MoveListItem)
{
    ListBox list;
    struct Case { int from, to; QStringList result; };
    // Rows are zero-based, and the item is taken out and reinserted at the target, so 0→2 gives B
    // C A. Equal indices, or a source row that does not exist, leave the list as it was.
    const Case cases[] = {
        {1, 0, {"B", "A", "C"}},
        {0, 1, {"B", "A", "C"}},
        {0, 2, {"B", "C", "A"}},
        {2, 2, {"A", "B", "C"}},
        {5, 0, {"A", "B", "C"}},   // no such row: unchanged
    };
    for (const Case& c : cases) {
        // Rebuilt for each case because movelistitem changes the list in place.
        list.Clear();
        for (const char* s : {"A", "B", "C"})
            list.AddItem(QString::fromLatin1(s));
        movelistitem(&list, c.from, c.to);
        EXPECT_EQ(list.items(), c.result) << c.from << "->" << c.to;
    }
}

TEST_F(Startup, EachNoticeStaysItsOwnTwoSecondsAndTakesTheCashierWindow)
{
    // A second notice while the first is open, the same word again
    // included: it stays two seconds from its own show.
    struct Case {
        const char* first;
        const char* second;
        int gap;
    };
    for (const Case& c :
         {Case{"Added", "Saved", 1500}, Case{"Found", "Added", 1999}, Case{"Added", "Added", 700}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        form<frmempclockin>().show();
        alertbigbox::notify(QString::fromLatin1(c.first));
        // A second line is set on the first notice; showing the next notice must clear it.
        form<alertbigbox>().Label2->setCaption(QStringLiteral("Logged in Ann"));
        advance(c.gap);
        alertbigbox::notify(QString::fromLatin1(c.second));
        EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QString::fromLatin1(c.second));
        EXPECT_EQ(form<alertbigbox>().Label2->Caption(), QString()) << "the first one's line";
        // 1999 ms after the second notice it is still shown. One more ms reaches its own two
        // seconds and it closes, whatever the gap since the first notice.
        advance(1999);
        EXPECT_TRUE(form<alertbigbox>().isLoaded());
        EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QString::fromLatin1(c.second));
        advance(1);
        EXPECT_FALSE(form<alertbigbox>().isLoaded());
        // Closing the notice also unloads the clock-in window that was shown before it.
        EXPECT_FALSE(form<frmempclockin>().isLoaded());
    }
}

TEST_F(Startup, ClosingAboutShowsTheScreenAndRestartsItsIdleTimer)
{
    mainform& screen = form<mainform>();
    screen.show();
    // Disabled first, so the enabled check after closing shows that the About button restarted it.
    screen.Timer8->setEnabled(false);
    Form3& about = form<Form3>();
    // getform tells Form3 which screen to show again when it closes.
    about.getform = &screen;
    about.show(&screen);
    about.Command2->press();
    EXPECT_FALSE(about.isLoaded());
    EXPECT_TRUE(screen.Timer8->Enabled());
}

// ---------------------------------------------------------------- scaling

TEST(ResizeArithmetic, RatiosAndPlacements)
{
    // The expected ratios equal 100 × shown / recorded, truncated: 1536000 / 22980 is 66.8, which
    // gives 66.
    EXPECT_EQ(resize::ratio(15360, 22980), 66);
    EXPECT_EQ(resize::ratio(22957, 22980), 99);   // 99.9 % truncates
    EXPECT_EQ(resize::ratio(100, 0), -1);          // no recorded size: no ratio

    resize::layoutrecord r;
    r.Left = 13080;
    r.Width = 5655;
    r.Top = 1000;
    r.Height = 400;
    // Horizontal values use the first ratio and vertical ones the second. 13080 × 66 / 100 =
    // 8632.8 and 5655 × 66 / 100 = 3732.3 truncate to 8632 and 3732, while 1000 and 400 halve to
    // 500 and 200.
    const auto p = resize::scaled(r, 66, 50, false);
    EXPECT_EQ(p.left, 8632);
    EXPECT_EQ(p.width, 3732);
    EXPECT_EQ(p.top, 500);
    EXPECT_EQ(p.height, 200);

    resize::layoutrecord neg;
    // -74000 is stored as 1000. Scaled with the last argument true, 1000 at 66 % gives 660, and
    // the expected -74340 is 660 less 75000, the same distance by which -74000 lies below 1000.
    neg.Left = resize::wrapleft(-74000);
    EXPECT_EQ(neg.Left, 1000);
    EXPECT_EQ(resize::scaled(neg, 66, 100, true).left, -74340);
}

class scaledform : public Form {
public:
    scaledform() : Form(QStringLiteral("scaledform")) {}
    Ctl<CommandButton> Command1{this, "Command1"};
    CtlArray<TextBox> Text1{this, "Text1"};

protected:
    void build() override
    {
        // The tests first move the window to this same 12000 × 9000 twip size, so the first resize
        // records exactly these places.
        setDesignSize(12000, 9000);
        Command1.create(window());
        ctl::place(Command1, 1500, 3000, 3000, 600);
        Text1.create(2, window());
        ctl::place(Text1(2), 6000, 1500, 4500, 450);
    }
};

TEST_F(Startup, ResizeScalesFromTheRecordsAndComesBackExactly)
{
    scaledform& f = form<scaledform>();
    f.Move(0, 0, 12000, 9000);
    resize::resizeform(f);                // records the design geometry
    f.Move(0, 0, 6000, 4500);
    // At half size, 1500 becomes 750 and 4500 becomes 2250.
    resize::resizeform(f);
    EXPECT_EQ(ctl::left(f.Command1), 750);
    EXPECT_EQ(ctl::width(f.Text1(2)), 2250);
    // 17985 / 12000 truncates to a ratio of 149. Places scaled from that size would not return
    // exactly, so getting the design values back at 100 % shows each resize works from the
    // recorded geometry, not the current one.
    f.Move(0, 0, 17985, 13500);
    resize::resizeform(f);
    f.Move(0, 0, 12000, 9000);
    resize::resizeform(f);
    EXPECT_EQ(ctl::left(f.Command1), 1500);
    EXPECT_EQ(ctl::top(f.Command1), 3000);
    EXPECT_EQ(ctl::width(f.Text1(2)), 4500);
    EXPECT_EQ(ctl::height(f.Text1(2)), 450);
}

TEST_F(Startup, ResizeLeavesAWindowFarBelowTheScreenUnrecorded)
{
    scaledform& f = form<scaledform>();
    // A top of 30000 lies below the screen, so this first resize records nothing.
    f.Move(0, 30000, 12000, 9000);
    resize::resizeform(f);
    f.Move(0, 0, 6000, 4500);
    resize::resizeform(f);                // recorded only now, at half size
    // Left stays 1500 because the record was taken at the current half size and is then applied
    // unchanged.
    EXPECT_EQ(ctl::left(f.Command1), 1500);
}

} // namespace
