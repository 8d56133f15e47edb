// Leaving the order screen: About and back, minimising, and every way of
// ending the program, which unloads every window; sales the disk would not
// take get a last chance, and are kept for the next start.
#include "app/form3.h"
#include "app/frmsplash.h"
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "support/orderfixture.h"
#include "platform/textfile.h"
#include "staff/frmlogin.h"
#include "tables/frmaddopenbig.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class Exit : public TenderTest {
protected:
    // Started as the program starts: the start-options window with the
    // windows it loads hidden, then "Normal Screen Mode"; the screen's first
    // display tick loads the two displays after it, and About opens on top.
    mainform& start(const char* flag12 = "0")
    {
        settings([flag12] {
            mod::optiontexts[mod::text::password] = "123";
            mod::optionflags[mod::flag::exitpassword] = flag12;
        });
        ended_ = false;
        forms::setQuitHook([this] { ended_ = true; });
        form<frmsplash>().show();
        form<frmsplash>().Command1->press();
        mainform& s = form<mainform>();
        s.Timer1->fire();
        click(s.Command94);
        EXPECT_GE(forms::loaded().size(), 6u);
        return s;
    }

    // The program has ended: no window is left and the end was asked.
    bool ended()
    {
        DoEvents();
        return forms::loaded().empty() && ended_;
    }
    bool ended_ = false;

    static void doubleClick(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    static void adminPassword()
    {
        frmLogin& login = form<frmLogin>();
        login.Text3->typeText("123");
        login.Command3->press();
    }

    // The ways out: the close box, "X" with exit allowed, "X" behind the
    // admin password, and the unmarked corner while "X" is hidden.
    struct Route {
        const char* how;
        const char* flag12;
        std::function<void(Exit&, mainform&)> close;
    };
    static std::vector<Route> routes()
    {
        return {
            {"close box", "0", [](Exit&, mainform& s) { s.window()->close(); }},
            {"X", "0", [](Exit&, mainform& s) { click(s.Command27); }},
            {"X with the password", "1", [](Exit&, mainform& s) {
                 click(s.Command27);
                 adminPassword();
             }},
            {"corner", "0", [](Exit&, mainform& s) {
                 s.Command27->setVisible(false);
                 doubleClick(s.Label45);
             }},
        };
    }
};

TEST_F(Exit, AboutOpensOverTheScreenAndItsCloseComesBack)
{
    mainform& s = start();
    Form3& about = form<Form3>();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.getform, &s);
    EXPECT_FALSE(s.Timer8->Enabled()) << "no idle lock over the About window";
    EXPECT_EQ(s.window()->focusWidget(), s.txtprice.get());

    click(about.Command2);
    EXPECT_FALSE(about.isLoaded());
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.Timer8->Enabled());
}

TEST_F(Exit, EveryWayOutUnloadsEveryWindow)
{
    for (const Route& r : routes()) {
        mainform& s = start(r.flag12);
        r.close(*this, s);
        const bool gone = ended();
        EXPECT_TRUE(gone) << r.how << ": " << forms::loaded().size() << " windows left"
                          << (forms::loaded().empty() ? "" : ", the first ")
                          << (forms::loaded().empty() ? "" : forms::loaded().front()->name().toStdString());
        forms::resetAll();
    }
}

// The table picker stays open after "Add To This Table". Every way out
// closes it with the register, and the table it holds stays held: its
// file as it was, and the picker shows it at the next start.
TEST_F(Exit, EveryWayOutClosesThePickerLeftOpenAndTheTableStaysHeld)
{
    for (const Route& r : routes()) {
        SCOPED_TRACE(r.how);
        mainform& s = start(r.flag12);
        ring(s, "822");
        click(s.Command103);
        frmaddopenbig& picker = form<frmaddopenbig>();
        click(picker.Command8);
        click(picker.Command1(3));
        click(picker.Command5);
        ASSERT_TRUE(picker.isVisible());
        const QStringList held = lines("opentablefile3.txt");
        ASSERT_EQ(held.size(), 1);
        const QString total = picker.heldOrder(3).total;

        msgbox::clearShown();
        r.close(*this, s);
        EXPECT_TRUE(ended()) << forms::loaded().size() << " windows left";
        EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
        EXPECT_EQ(lines("opentablefile3.txt"), held);
        forms::resetAll();

        mainform& again = start(r.flag12);
        click(again.Command103);
        const heldorder::HeldOrder& order = form<frmaddopenbig>().heldOrder(3);
        ASSERT_EQ(order.lines.size(), 1);
        EXPECT_EQ(order.total, total);
        forms::resetAll();
        textfile::remove(dataFile("opentablefile3.txt"));
    }
}

TEST_F(Exit, GuardedExitWaitsForTheAdminPassword)
{
    mainform& s = start("1");
    click(s.Command27);
    frmLogin& login = form<frmLogin>();
    ASSERT_TRUE(login.isVisible());
    EXPECT_EQ(login.lbltrueorfalse->Caption(), "UnloadAll");
    EXPECT_EQ(login.getform, &s);
    EXPECT_TRUE(s.isVisible());

    // A wrong password locks the screen instead.
    login.Text3->typeText("9");
    login.Command3->press();
    EXPECT_TRUE(s.isLoaded());
    EXPECT_TRUE(login.lockscreen);
}

TEST_F(Exit, ExitHiddenTheCornerEndsTheProgramAndOtherwiseDoesNothing)
{
    mainform& s = start();
    doubleClick(s.Label45);
    EXPECT_TRUE(s.isVisible()) << "\"X\" is there to be pressed";
    EXPECT_FALSE(ended());
    s.Command27->setVisible(false);
    doubleClick(s.Label45);
    EXPECT_TRUE(ended());
}

TEST_F(Exit, MinimiseAtOnceOrBehindThePassword)
{
    mainform& s = start();
    click(s.Command28);
    EXPECT_TRUE(s.window()->isMinimized());

    s.window()->showNormal();
    mod::optionflags[mod::flag::minimizepassword] = "1";
    click(s.Command28);
    EXPECT_FALSE(s.window()->isMinimized());
    frmLogin& login = form<frmLogin>();
    ASSERT_TRUE(login.isVisible());
    EXPECT_EQ(login.lbltrueorfalse->Caption(), "vbMinimized");
    adminPassword();
    EXPECT_TRUE(s.window()->isMinimized());
}

// Money taken on an open ticket is in no record yet: every way out asks
// before it goes, and "No" keeps the register open with the ticket.
TEST_F(Exit, APartPaidTicketIsNotDroppedByTheCloseWithoutAQuestion)
{
    for (const Route& r : routes()) {
        SCOPED_TRACE(r.how);
        mainform& s = start(r.flag12);
        ring(s, "822");
        s.txtamounttend->typeText("300");
        s.txtamounttend->typeKey(13);
        ASSERT_EQ(s.stufftowritetofile, "Cash:3.00~");
        msgbox::clearShown();

        msgbox::answer(msgbox::No);
        r.close(*this, s);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].startsWith("3.00 Cash was paid on this ticket."))
            << messages()[0].toStdString();
        EXPECT_FALSE(ended());
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.stufftowritetofile, "Cash:3.00~");
        EXPECT_EQ(s.ticketLineCount(), 1);

        msgbox::clearShown();
        if (form<frmLogin>().isVisible())
            form<frmLogin>().unload(unloadmode::AppWindows);
        s.setEnabled(true);
        msgbox::answer(msgbox::Yes);
        r.close(*this, s);
        EXPECT_EQ(messages().size(), 1);
        EXPECT_TRUE(ended());
        forms::resetAll();
    }
}

TEST_F(Exit, SalesTheDiskWouldNotTakeAreKeptForTheNextStart)
{
    for (const Route& r : routes()) {
        mainform& s = start(r.flag12);
        for (const char* price : {"500", "250"}) {
            textfile::failNextWrite();
            typePrice(s, price);
            s.txtprice->typeKey(13);
            click(s.cmdcash);
            click(s.Command97);
        }
        ASSERT_EQ(sales::keptsalerecordcount(), 2) << r.how;
        ASSERT_TRUE(saleLines().isEmpty());
        const QStringList records = sales::keptsalerecordnames();
        ASSERT_EQ(records.size(), 2);
        EXPECT_TRUE(records[0].contains("data/mytodaydata.txt")) << records[0].toStdString();
        msgbox::clearShown();

        // Still not writable at closing: the cashier is told which they
        // are and where they wait, and the register ends.
        textfile::failNextWrite();
        r.close(*this, s);
        EXPECT_EQ(messages(), QStringList{sales::keptforstartmessage(records)}) << r.how;
        EXPECT_TRUE(ended()) << r.how;
        EXPECT_EQ(sales::keptsalerecordcount(), 0) << r.how;
        EXPECT_EQ(lines("keptrecords.txt").size(), 2) << r.how;

        // The next start writes them, in order, and the note of them goes.
        msgbox::clearShown();
        start(r.flag12);
        const QStringList written = saleLines();
        ASSERT_EQ(written.size(), 2) << r.how;
        EXPECT_TRUE(written[0].contains("Misc 1:5.00:")) << written[0].toStdString();
        EXPECT_TRUE(written[1].contains("Misc 1:2.50:")) << written[1].toStdString();
        EXPECT_FALSE(dataExists("keptrecords.txt")) << r.how;
        forms::resetAll();
        writeData("mytodaydata.txt", "\r\n");
    }

    // Neither the sale file nor the kept records' file can be written:
    // asked, with the sales named; "No" keeps the register open, "Yes"
    // closes it.
    mainform& s = start();
    ASSERT_TRUE(QDir().mkpath(dataFile("keptrecords.txt")));
    ASSERT_TRUE(textfile::remove(dataFile("mytodaydata.txt")));
    ASSERT_TRUE(QDir().mkpath(dataFile("mytodaydata.txt")));
    ring(s, "500");
    click(s.cmdcash);
    const QStringList records = sales::keptsalerecordnames();
    ASSERT_EQ(records.size(), 1);
    msgbox::clearShown();
    msgbox::answer(msgbox::No);
    click(s.Command27);
    EXPECT_EQ(messages(), QStringList{sales::unwrittensalesquestion(records)});
    EXPECT_TRUE(messages().value(0).contains(records[0]));
    EXPECT_FALSE(ended());
    msgbox::clearShown();
    s.setEnabled(true);
    msgbox::answer(msgbox::Yes);
    click(s.Command27);
    EXPECT_EQ(messages(), QStringList{sales::unwrittensalesquestion(records)});
    EXPECT_TRUE(ended());
}

} // namespace
