// Loading the order screens, their timers and the idle lock.
#include "customers/frmcustomerdisplay.h"
#include "kitchen/frmkichendiplay.h"
#include "support/orderfixture.h"
#include "platform/screen.h"
#include "reports/onedayreport.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/frmlogin.h"

#include <QSet>

namespace {

template <class T>
using Screen = EveryScreen<T>;
TYPED_TEST_SUITE(Screen, Layouts);

// True only when all of these hold: the login form exists, is shown in lock-screen mode, was
// opened for this screen (getform is s), and s's window is disabled. formExists is checked first,
// so the other checks run only against a login form that already exists.
bool locked(OrderScreen& s)
{
    return formExists<frmLogin>() && form<frmLogin>().isVisible() && form<frmLogin>().lockscreen
        && form<frmLogin>().getform == &s && !s.window()->isEnabled();
}

TYPED_TEST(Screen, IdleLockOnlyWithTheOptionAndAnEmptyTicket)
{
    OrderScreen& s = this->screen();
    const int first = Layout<TypeParam>::firstIdleMs;
    // With the idle-lock option still off, two minutes pass without a lock, so the lock depends on
    // that flag and not on time alone.
    Clock::advance(2 * 60000);
    EXPECT_FALSE(locked(s)) << "the lock option is off";

    mod::optionflags[mod::flag::idlelock] = QStringLiteral("1");
    // Turning Timer8 off and on again restarts its count from this moment, so the lock is measured
    // from here. The interval is then set to the layout's first idle time.
    s.Timer8->setEnabled(false);
    s.Timer8->setEnabled(true);
    s.Timer8->setInterval(first);
    // This is the boundary: one millisecond short of the interval leaves the screen open, and the
    // exact interval locks it.
    Clock::advance(first - 1);
    EXPECT_FALSE(locked(s));
    Clock::advance(1);
    ASSERT_TRUE(locked(s));
    EXPECT_EQ(form<frmLogin>().Label6->Caption(), QStringLiteral("Employee ID"));
    // Locking switches Timer8 off, so it does not fire again while the lock screen is up.
    EXPECT_FALSE(s.Timer8->Enabled()) << "the lock stops the idle timer";
}

TYPED_TEST(Screen, IdleLockCountsFromTheLoadAndMouseMoveRestartsIt)
{
    OrderScreen& s = this->screen();
    const int first = Layout<TypeParam>::firstIdleMs;
    mod::optionflags[mod::flag::idlelock] = QStringLiteral("1");
    // Stop one second before the first idle interval runs out.
    Clock::advance(first - 1000);
    this->mouseMove(s.List1->viewport());   // activity: a full minute again
    Clock::advance(first);
    // After the mouse move, the timer runs a full 60000 ms whatever the layout started with. For
    // example, with a first interval of 6000: advance 5000, move, advance 6000, and there is no
    // lock; another 54000 brings the total since the move to 60000 and locks.
    EXPECT_EQ(locked(s), first == 60000) << "the 6 s start interval became 60 s";
    if (!locked(s)) {
        Clock::advance(60000 - first);
        EXPECT_TRUE(locked(s));
    }
}

TYPED_TEST(Screen, NoIdleLockWithALineOnTheTicket)
{
    OrderScreen& s = this->screen();
    mod::optionflags[mod::flag::idlelock] = QStringLiteral("1");
    // One rung line keeps the screen open for five idle minutes, and Timer8 stays enabled.
    this->ring(s, QStringLiteral("100"));
    Clock::advance(5 * 60000);
    EXPECT_FALSE(locked(s));
    EXPECT_TRUE(s.Timer8->Enabled());
}

TYPED_TEST(Screen, LockOptionOnAtTheFirstShowLocksAtOnce)
{
    // The flag is written into the settings before the first show, so loading locks at once
    // without any time passing.
    this->writeSettings([](QStringList&) { mod::optionflags[mod::flag::idlelock] = QStringLiteral("1"); });
    OrderScreen& s = this->screen();
    EXPECT_TRUE(locked(s));
}

TYPED_TEST(Screen, HiddenScreenSwitchesItsIdleTimerOff)
{
    // The form is loaded but never shown. After a minute with the flag set, its idle timer is off
    // and no login window appears.
    OrderScreen& s = form<TypeParam>();
    s.load();
    mod::optionflags[mod::flag::idlelock] = QStringLiteral("1");
    Clock::advance(60000);
    EXPECT_FALSE(s.Timer8->Enabled());
    EXPECT_FALSE(formExists<frmLogin>() && form<frmLogin>().isVisible());
}

TYPED_TEST(Screen, DisplayTimerMirrorsTheTicketIntoBothDisplaysHidden)
{
    OrderScreen& s = this->screen();
    for (const char* name : {"Burger", "Fries", "Cola"})
        this->ring(s, QStringLiteral("250"), QString::fromLatin1(name));
    // Timer1 is the display tick. fire() runs one tick directly, and this tick loads both displays
    // without showing them.
    s.Timer1->fire();

    frmkichendiplay& kitchen = form<frmkichendiplay>();
    frmcustomerdisplay& customer = form<frmcustomerdisplay>();
    ASSERT_TRUE(kitchen.isLoaded());
    ASSERT_TRUE(customer.isLoaded());
    EXPECT_FALSE(kitchen.isVisible());
    EXPECT_FALSE(customer.isVisible());
    const QStringList ticket{"Burger", "Fries", "Cola"};
    EXPECT_EQ(kitchen.List2->items(), ticket);
    EXPECT_EQ(customer.List2->items(), ticket);
    EXPECT_EQ(customer.Label3->Caption(), QStringLiteral("8.04"));

    // An unchanged ticket is not written again.
    QListWidgetItem* before = kitchen.List2->item(0);
    s.Timer1->fire();
    EXPECT_EQ(kitchen.List2->item(0), before);

    // Clearing the ticket empties both display lists at the next tick and resets the total to
    // 0.00.
    s.clearmeall();
    s.Timer1->fire();
    EXPECT_EQ(kitchen.List2->ListCount(), 0);
    EXPECT_EQ(customer.List2->ListCount(), 0);
    EXPECT_EQ(customer.Label3->Caption(), QStringLiteral("0.00"));
}

// The tick mirrors only after a change: every kind of change must reach the
// displays at the next tick, and so must a display that was closed.
TYPED_TEST(Screen, DisplaysFollowEveryChangeOfTheTicketAtTheNextTick)
{
    OrderScreen& s = this->screen();
    frmkichendiplay& kitchen = form<frmkichendiplay>();
    frmcustomerdisplay& customer = form<frmcustomerdisplay>();
    // Each change is paired with a label that SCOPED_TRACE prints, so a failure names the change
    // that was not mirrored.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"lines rung", [&] {
             for (const char* name : {"Burger", "Fries", "Cola"})
                 this->ring(s, QStringLiteral("250"), QString::fromLatin1(name));
         }},
        {"a row rewritten", [&] { s.List1->setList(1, QStringLiteral("Fries, large")); }},
        {"a line put back in its row by +", [&] {
             s.List1->setListIndex(0);
             s.Command111->press();
         }},
        {"a line deleted", [&] {
             s.List1->setListIndex(2);
             s.Command39->press();
         }},
        {"a part payment", [&] {
             s.txtprice->typeText(QStringLiteral("100"));
             // Waiting 250 ms lets the 200 ms scanner window close, so the typed 100 counts as a
             // typed amount for a part payment.
             Clock::advance(250);
             s.cmdcash->press();
         }},
        {"the kitchen display closed", [&] { kitchen.unload(); }},
        {"the customer display closed", [&] { customer.unload(); }},
        {"the ticket cleared", [&] { s.Command3->press(); }},
    };
    // The first tick mirrors the empty ticket, so every step below starts from a state the
    // displays already show.
    s.Timer1->fire();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        s.Timer1->fire();
        // The expected rows come from the screen's own List1. After unload, the kitchen and
        // customer references still in hand must show the rows, so the tick loads those same forms
        // again.
        EXPECT_EQ(kitchen.List2->items(), s.List1->items());
        EXPECT_EQ(customer.List2->items(), s.List1->items());
        EXPECT_EQ(customer.Label3->Caption(), s.lbltotamountleft->Caption());
    }
}

TYPED_TEST(Screen, DisplayTimerTakesTheDefaultRateFromTheEditorReloadingIt)
{
    OrderScreen& s = this->screen();
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    editor.txtmaintax(0)->setText(QStringLiteral("0.05"));
    // The rate is zeroed so that only the tick can have written 0.05 from the editor's box.
    mod::currenttaxrate = 0;
    s.Timer1->fire();
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.05);

    // Closed without saving: the next tick loads it again from the file.
    editor.unload();
    mod::currenttaxrate = 0;
    // With the editor unloaded, the tick loads it hidden and takes 0.07 from the saved file.
    s.Timer1->fire();
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);

    // A box that does not parse as a number leaves the previous rate in place.
    editor.txtmaintax(0)->setText(QStringLiteral("abc"));
    s.Timer1->fire();
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07) << "a rate that is no number is ignored";
}

TYPED_TEST(Screen, ClockShowsTwelveHourTime)
{
    OrderScreen& s = this->screen();
    EXPECT_EQ(s.Timer6->Interval(), 1000);
    // Setting the clock does not tick Timer6; the one-second advance does. The hour 21 is shown as
    // 9 with PM, and the minutes are separated by a space.
    Clock::set(QDateTime(QDate(2026, 12, 5), QTime(21, 5)));
    Clock::advance(1000);
    EXPECT_EQ(s.Label43->Caption(), QStringLiteral("9 05 PM"));
}

TYPED_TEST(Screen, ScannerWindowClosesAfter200ms)
{
    OrderScreen& s = this->screen();
    EXPECT_FALSE(s.Timer7->Enabled());
    // Typing into the price box opens the scanner window on Timer7. It is still open at 199 ms and
    // closes at exactly 200 ms.
    s.txtprice->typeText(QStringLiteral("12"));
    EXPECT_TRUE(s.Timer7->Enabled());
    Clock::advance(199);
    EXPECT_TRUE(s.Timer7->Enabled());
    Clock::advance(1);
    EXPECT_FALSE(s.Timer7->Enabled());
}

TYPED_TEST(Screen, LoadFillsButtonsStringsAndCopiesFromTheTables)
{
    // The lambda fills the module's tables before the screen loads, so load reads these values.
    this->writeSettings([](QStringList&) {
        mod::businessinfo[0] = QStringLiteral("Corner Cafe");
        mod::businessinfo[11] = QStringLiteral("Come again");
        mod::optiontexts[mod::text::password] = QStringLiteral("secret");
        mod::optionflags[mod::flag::reportpassword] = QStringLiteral("1");
        mod::optiontexts[mod::text::kitchenprinter] = QStringLiteral("Kitchen1");
        mod::optionflags[mod::flag::autoprintreceipt] = QStringLiteral("1");
        mod::categoryname[1] = QStringLiteral("Drinks");
        mod::categoryname[3] = QStringLiteral("Sides");
        // Stock of the top row, side orders and specials.
        mod::menuitemname[2] = QStringLiteral("Tea");
        // Stock markers show for counts 0 and -2, but not for 5. Item 5 is untracked and has no
        // stock box, yet its marker still follows its count of 0.
        mod::menuitemtrackstock[2] = QStringLiteral("1");
        mod::menuitemstock[2] = QStringLiteral("0");
        mod::menuitemtrackstock[3] = QStringLiteral("1");
        mod::menuitemstock[3] = QStringLiteral("-2");
        mod::menuitemtrackstock[4] = QStringLiteral("1");
        mod::menuitemstock[4] = QStringLiteral("5");
        mod::menuitemtrackstock[5] = QStringLiteral("0");
        mod::menuitemstock[5] = QStringLiteral("0");
        mod::menuitemname[31] = QStringLiteral("Slaw");
        mod::menuitemtrackstock[31] = QStringLiteral("1");
        mod::menuitemstock[31] = QStringLiteral("0");
        mod::menuitemtrackstock[92] = QStringLiteral("1");
        mod::menuitemstock[92] = QStringLiteral("5");
    });
    // The fields are id, name and time. The trailing blank line is skipped, so the last filled
    // line (id 7, Cook1) becomes the cashier, shown with a leading "!".
    this->writeData("curcashier.txt", "3#Ann#09:00 AM\r\n7#Cook1#10:00 AM\r\n\r\n");
    OrderScreen& s = this->screen();

    EXPECT_EQ(s.bussname, QStringLiteral("Corner Cafe"));
    EXPECT_EQ(s.thankyoumsg8, QStringLiteral("Come again"));
    EXPECT_EQ(mod::adminpassword, QStringLiteral("secret"));
    EXPECT_EQ(mod::askpasswordflag, QStringLiteral("1"));
    EXPECT_EQ(mod::kitchenprintername, QStringLiteral("Kitchen1"));
    EXPECT_TRUE(s.Check1->isChecked());
    // Frame1 takes its caption from category 3, and Check2 from category 1.
    EXPECT_EQ(s.Frame1->Caption(), QStringLiteral("Quick Ring From Sides"));
    EXPECT_EQ(s.Check2->Caption(), QStringLiteral("Go Back to: Drinks"));
    EXPECT_EQ(s.lblcurcashier->Caption(), QStringLiteral("!Cook1"));
    EXPECT_EQ(s.lblcurcashier_id->Caption(), QStringLiteral("7"));
    EXPECT_EQ(mod::todaydatafile, this->dataFile("mytodaydata.txt"));

    EXPECT_EQ(s.lblmainmenu(2)->Caption(), QStringLiteral("Tea"));
    // Label 17 was not set in the lambda, so it keeps its default caption.
    EXPECT_EQ(s.lblmainmenu(17)->Caption(), QStringLiteral("Hats Misc"));
    EXPECT_EQ(s.txtmainmenuQT(2)->Text(), QStringLiteral("0"));
    EXPECT_TRUE(ctl::visible(s.imgtop(2)));
    EXPECT_TRUE(ctl::visible(s.imgtop(3)));
    EXPECT_FALSE(ctl::visible(s.imgtop(4)));
    EXPECT_FALSE(ctl::visible(s.txtmainmenuQT(5))) << "untracked: no stock box";
    EXPECT_TRUE(ctl::visible(s.imgtop(5))) << "...but its marker follows the count";
    EXPECT_EQ(s.cmdsideorder(1)->Caption(), QStringLiteral("Slaw"));
    EXPECT_TRUE(ctl::visible(s.imgside(1)));
    EXPECT_TRUE(ctl::visible(s.txtcmdspecialsQT(2)));
    EXPECT_FALSE(ctl::visible(s.imgmain(2)));

    // Ready for a new ticket.
    EXPECT_FALSE(s.cmdcash->isEnabled());
    EXPECT_FALSE(s.btnadd->isEnabled());
    EXPECT_TRUE(s.Command36->isEnabled());
    EXPECT_FALSE(ctl::visible(s.Command109));
    EXPECT_TRUE(s.scanforbar);
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);

    // The daily report ran unseen for this screen and was closed again.
    EXPECT_FALSE(form<onedayreport>().isLoaded());
    EXPECT_EQ(form<onedayreport>().getform, &s);
}

TYPED_TEST(Screen, CashierFallsBackToTheDefault)
{
    // A file holding only a blank line falls back to "!default" with id "0000".
    this->writeData("curcashier.txt", "\r\n");
    OrderScreen& s = this->screen();
    EXPECT_EQ(s.lblcurcashier->Caption(), QStringLiteral("!default"));
    EXPECT_EQ(s.lblcurcashier_id->Caption(), QStringLiteral("0000"));
}

TYPED_TEST(Screen, TimerIntervalsOfTheLayout)
{
    OrderScreen& s = this->screen();
    const bool normal = Layout<TypeParam>::firstIdleMs == 60000;
    // The layout whose first idle interval is 60000 ticks the displays every second; the other
    // layouts tick every millisecond.
    EXPECT_EQ(s.Timer1->Interval(), normal ? 1000 : 1);
    EXPECT_EQ(s.Timer8->Interval(), Layout<TypeParam>::firstIdleMs);
    EXPECT_TRUE(s.Timer4->Enabled());
    EXPECT_FALSE(s.Timer5->Enabled());
}

// The display tick runs every millisecond on three layouts: with the ticket
// as it mirrored it last it writes nothing to the two displays, and a
// change shows in both at the next tick.
TYPED_TEST(Screen, DisplayTickWritesOnlyWhatChanged)
{
    OrderScreen& s = this->screen();
    // Forty lines are rung, priced 100 through 139.
    for (int i = 0; i < 40; ++i)
        this->ring(s, QString::number(100 + i));
    s.Timer1->fire();
    frmkichendiplay& kitchen = form<frmkichendiplay>();
    frmcustomerdisplay& customer = form<frmcustomerdisplay>();
    ASSERT_EQ(kitchen.List2->ListCount(), 40);
    int writes = 0;
    // counter is the context for the connections below, so they are dropped when it leaves scope
    // at the end of the test.
    QObject counter;
    // Any insert, remove, data change or reset on either display's model counts as a write.
    for (QAbstractItemModel* m : {kitchen.List2->model(), customer.List2->model()}) {
        const auto count = [&writes] { ++writes; };
        QObject::connect(m, &QAbstractItemModel::rowsInserted, &counter, count);
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, &counter, count);
        QObject::connect(m, &QAbstractItemModel::dataChanged, &counter, count);
        QObject::connect(m, &QAbstractItemModel::modelReset, &counter, count);
    }
    // Marking the total label shows whether a tick rewrites it, because a rewrite would replace
    // "marked".
    customer.Label3->setCaption(QStringLiteral("marked"));
    for (int i = 0; i < 1000; ++i)
        s.Timer1->fire();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(customer.Label3->Caption(), "marked") << "the total is not written again";

    // A single new line must reach both displays at the next tick: 41 rows each, and the total
    // matching.
    this->ring(s, QStringLiteral("500"));
    s.Timer1->fire();
    EXPECT_EQ(kitchen.List2->ListCount(), 41);
    EXPECT_EQ(customer.List2->ListCount(), 41);
    EXPECT_EQ(customer.Label3->Caption(), s.lbltotamountleft->Caption());
}

// A layout's arrangement table names the controls it places; a name that no
// control carries (mistyped, or a control not built) would leave that
// control wherever it was made, silently.
template <class T>
struct Arranged : T {
    using T::arrangement;
};

TYPED_TEST(Screen, EveryNameInTheArrangementIsAControlTheScreenBuilt)
{
    OrderScreen& s = this->screen();
    // Every child widget's objectName is collected. Indexed controls carry names such as
    // "cmdkeyletter(26)".
    QSet<QString> built;
    for (QWidget* c : s.window()->findChildren<QWidget*>())
        built.insert(c->objectName());
    // The using-declaration in Arranged exposes the protected arrangement. The member pointer then
    // applies to the TypeParam form itself.
    const auto arrangement = &Arranged<TypeParam>::arrangement;
    QStringList unknown;
    for (const auto& g : (form<TypeParam>().*arrangement)()) {
        // A negative index marks a control without an index. Otherwise the name gets "(index)"
        // appended, which matches the built names.
        const QString name = g.index < 0 ? QString::fromLatin1(g.name)
                                         : QStringLiteral("%1(%2)").arg(QLatin1String(g.name)).arg(g.index);
        if (!built.contains(name))
            unknown.append(name);
    }
    // The result is compared with an empty list, so a failure prints every unknown name.
    EXPECT_EQ(unknown, QStringList());
}

TYPED_TEST(Screen, EditorSaveRebuildsTheLiveScreenKeepingItsTicket)
{
    OrderScreen& s = this->screen();
    this->ring(s, QStringLiteral("100"));
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    // getform tells the editor which live screen to rebuild when it saves.
    editor.getform = &s;
    editor.txtbusinfo(0)->setText(QStringLiteral("New Name"));
    editor.txtmaintax(0)->setText(QStringLiteral("0.08"));
    editor.Command1->press();
    EXPECT_EQ(s.bussname, QStringLiteral("New Name"));
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.08);
    EXPECT_EQ(s.List1->ListCount(), 1);
    // The kept line stays at its old rate of 0.07, so 1.00 becomes 1.07. The next line rung takes
    // the saved rate of 0.08, which shows in row 1 of lsttaxholder.
    EXPECT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("1.07"));
    this->ring(s, QStringLiteral("100"));
    EXPECT_EQ(s.lsttaxholder->List(1), QStringLiteral("0.08"));
}

TYPED_TEST(Screen, ClosingTheScreenUnloadsEveryWindow)
{
    OrderScreen& s = this->screen();
    // A tick first loads the displays, so the unload below has windows to close.
    s.Timer1->fire();
    ASSERT_TRUE(form<frmkichendiplay>().isLoaded());
    EXPECT_TRUE(s.unload());
    EXPECT_FALSE(form<frmkichendiplay>().isLoaded());
    EXPECT_FALSE(form<frmcustomerdisplay>().isLoaded());
    EXPECT_FALSE(form<grocerryandrestaredit>().isLoaded());
}

// Only the normal layout fits its controls to the screen width.
TEST_F(OrderTest, WidthLayoutStepOfTheNormalScreen)
{
    // Widths follow the 15-units-per-pixel scale that the tablet tests use (803 * 15). For
    // example, 19200 is 1280 pixels.
    struct Case {
        int width;
        bool heights, narrow, wide;
    };
    // These are the boundaries. Below 19200, nothing changes. From 19200 to 22899, the heights
    // step and the narrow stretch apply. At 22900, only the heights step applies. Above 22900,
    // Frame1 is shown as well.
    const Case cases[] = {
        {19199, false, false, false}, {19200, true, true, false}, {22899, true, true, false},
        {22900, true, false, false},   {22901, true, false, true},
    };
    for (bool saved : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 saved %2").arg(c.width).arg(saved).toStdString());
            // Each case starts from unloaded forms, so load runs the width step again at the new
            // size.
            forms::resetAll();
            screen::setSize(c.width, 14400);
            mod::settingssavedflag = saved;
            mainform& s = form<mainform>();
            s.load();
            // Command99 reaching a height of 2700 marks that the heights step ran.
            EXPECT_EQ(ctl::height(s.Command99) == 2700, c.heights);
            // Stretched to the right edge of the arrangement, which the
            // scaling brings to the screen's.
            EXPECT_EQ(std::abs(ctl::width(s.Frame2) - (s.ScaleWidth() - 15)) < 15, c.narrow && !saved);
            EXPECT_EQ(ctl::visible(s.Frame1), c.wide);
            // The saved flag survives only when it was set and the width is below 19200; a width
            // step clears it.
            EXPECT_EQ(mod::settingssavedflag, saved && c.width < 19200);
        }
    }
    mod::settingssavedflag = true;
    screen::setSize(19200, 14400);
    forms::resetAll();
    formsmall& other = form<formsmall>();
    // formsmall at a width where the normal screen would step leaves the saved flag untouched.
    other.load();
    EXPECT_TRUE(mod::settingssavedflag) << "other layouts never fit or clear the flag";
    EXPECT_EQ(other.window()->windowTitle(), QStringLiteral("Plinthor"));
}

} // namespace
