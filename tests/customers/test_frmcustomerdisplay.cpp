// The customer display: shown from the order screen, its saved place, its
// hidden border and buttons, and the order screen's mirror of the ticket.
#include "customers/frmcustomerdisplay.h"
#include "platform/textfile.h"
#include "support/orderfixture.h"

#include <QFile>
#include <QWindow>

namespace {

using CustomerDisplay = OrderTest;

// Command31 on the order screen shows one reminder message before the display, and the display has
// no transient parent, so it is not owned by the order screen.
TEST_F(CustomerDisplay, OrderScreenShowsItAfterAReminder)
{
    mainform& s = screen();
    s.Command31->press();
    EXPECT_EQ(messages(), QStringList{"Remeber if you can not see customer display screen, it is "
                                      "because you saved the position on multiscreen postion."});
    frmcustomerdisplay& d = form<frmcustomerdisplay>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.window()->windowHandle()->transientParent(), nullptr) << "no owner";
}

TEST_F(CustomerDisplay, OpensAtItsSavedPlace)
{
    // Design inner size 11805 x 8505 twips: 787 x 567 pixels.
    struct Case { const char* file; QRect geometry; };
    // Fields are width#height#left#top in twips at 15 per pixel, so 12000#2880#1440#0 gives 800 x
    // 192 at (96, 0); an unreadable or zero field falls back to its design value, and
    // 15360#11520#15345#11505 gives 1024 x 768 at (1023, 767), one pixel still on the desktop, so
    // it is kept.
    const Case cases[] = {
        {"12000#2880#1440#0\r\n", QRect(96, 0, 800, 192)},
        {"12000#2880", QRect(-1, -1, 800, 192)},           // the system's place
        {"abc#2880#0#0", QRect(0, 0, 787, 192)},
        {"0#0#1440#0", QRect(96, 0, 787, 567)},            // no zero-size window
        // Off the 1024 x 768 desktop or not whole: the design place and size.
        {"1e30#1e30#1e30#1e30", QRect(-1, -1, 787, 567)},
        {"15375#2880.5#15360#-15", QRect(-1, -1, 787, 567)},
        {"15360#11520#15345#11505", QRect(1023, 767, 1024, 768)},
        {"", QRect(-1, -1, 787, 567)},
        {nullptr, QRect(-1, -1, 787, 567)},                 // no file
    };
    for (const Case& c : cases) {
        // Each case starts with no forms loaded and no layouts remembered, so the display reads
        // the file anew instead of reusing the last case's window.
        forms::resetAll();
        resize::resetlayouts();
        if (c.file)
            writeData("customerdisplay.txt", c.file);
        else
            QFile::remove(dataFile("customerdisplay.txt"));
        frmcustomerdisplay& d = form<frmcustomerdisplay>();
        const QRect g = d.window()->geometry();
        EXPECT_EQ(g.size(), c.geometry.size()) << (c.file ? c.file : "none");
        // An x of -1 marks a window left at the system's place, so only its size is checked.
        if (c.geometry.x() >= 0) {
            EXPECT_EQ(g.topLeft(), c.geometry.topLeft()) << (c.file ? c.file : "none");
        }
    }
}

TEST_F(CustomerDisplay, SavesItsPlaceAndHidesItsFrame)
{
    writeData("customerdisplay.txt", "12000#2880#1440#0\r\n");
    mainform& s = screen();
    // A Timer1 tick loads the display without showing it; Command31 then shows it at the saved
    // place.
    s.Timer1->fire();
    frmcustomerdisplay& d = form<frmcustomerdisplay>();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.isVisible()) << "the first tick loads it hidden";
    s.Command31->press();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.window()->size(), QSize(800, 192));
    EXPECT_EQ(d.window()->pos(), QPoint(96, 0));
    EXPECT_EQ(d.Text1->Text(), "Text1");
    EXPECT_TRUE(d.window()->windowFlags() & Qt::Tool);

    msgbox::clearShown();
    // The file is blanked first, so the check below proves Command4 wrote the current place back
    // in the same twips form it was read in.
    writeData("customerdisplay.txt", "");
    d.Command4->press();
    EXPECT_EQ(readData("customerdisplay.txt"), "12000#2880#1440#0\r\n");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("SAVED! - You can reset this postion"));
    EXPECT_EQ(messages()[0].count("\r\n"), 2);

    msgbox::clearShown();
    // A failed write gives its own message instead of the SAVED notice.
    textfile::failNextWrite();
    d.Command4->press();
    EXPECT_EQ(messages(), QStringList{"The position was not saved."});

    // Command1 hides the border and three of the buttons, leaving Command3, the button that
    // unloads the display.
    d.Command1->press();
    EXPECT_FALSE(ctl::visible(d.Command1));
    EXPECT_FALSE(ctl::visible(d.Command4));
    EXPECT_FALSE(ctl::visible(d.Command2));
    EXPECT_TRUE(ctl::visible(d.Command3));
    EXPECT_TRUE(d.window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.isVisible()) << "still shown without its border";

    // Only some areas bring the frame back: Text7's viewport does not, while Text3 restores border
    // and buttons without hiding the window.
    click(d.Text7->viewport());
    EXPECT_FALSE(ctl::visible(d.Command1)) << "the welcome text brings nothing back";
    click(d.Text3);
    EXPECT_TRUE(ctl::visible(d.Command1));
    EXPECT_TRUE(ctl::visible(d.Command4));
    EXPECT_TRUE(ctl::visible(d.Command2));
    EXPECT_FALSE(d.window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.isVisible());

    // The list and the window's background bring them back too.
    d.Command1->press();
    click(d.List2->viewport());
    EXPECT_TRUE(ctl::visible(d.Command1));
    d.Command1->press();
    // Scans row 100 from the left for the first point with no child widget, so the press and
    // release reach the window itself rather than a control.
    QPoint background(-1, -1);
    for (int x = 0; x < d.window()->width() && background.x() < 0; ++x)
        if (!d.window()->childAt(x, 100))
            background = QPoint(x, 100);
    ASSERT_GE(background.x(), 0);
    // A press then a release, sent straight to the window as a click on its background.
    for (bool down : {true, false}) {
        QMouseEvent e(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, background,
                      d.window()->mapToGlobal(background), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(d.window(), &e);
    }
    EXPECT_TRUE(ctl::visible(d.Command1));
    EXPECT_FALSE(d.window()->windowFlags() & Qt::FramelessWindowHint);
}

template <class T>
class DisplayMirror : public EveryScreen<T> {};
// Runs once for each order-screen layout in Layouts, each with the same ticket.
TYPED_TEST_SUITE(DisplayMirror, Layouts);

TYPED_TEST(DisplayMirror, ShowsTheTicketAndComesBackHiddenAfterClose)
{
    // Tax of 0.08 and no order-type question, so each Enter on a price rings a Misc line at once.
    this->writeSettings([](QStringList& tax) {
        tax[mod::tax::main] = "0.08";
        mod::optionflags[mod::flag::noordertype] = "1";
    });
    TypeParam& s = this->screen();
    for (const char* price : {"450", "1000", "125"}) {
        OrderTest::typePrice(s, price);
        s.txtprice->typeKey(13);
    }
    // The display follows the ticket on a Timer1 tick: 4.50 + 10.00 + 1.25 = 15.75, plus 8% tax,
    // gives 17.01.
    s.Timer1->fire();
    frmcustomerdisplay& d = form<frmcustomerdisplay>();
    EXPECT_EQ(d.List2->items(), QStringList({"Misc 1", "Misc 2", "Misc 3"}));
    EXPECT_EQ(d.Label3->Caption(), "17.01");

    // With 20.00 tendered the ticket is paid and emptied, and the display shows the change, 20.00
    // - 17.01 = 2.99.
    s.txtamounttend->typeText("2000");
    s.txtamounttend->typeKey(13);
    s.Timer1->fire();
    EXPECT_EQ(d.List2->items(), QStringList());
    EXPECT_EQ(d.Label3->Caption(), "2.99");

    // A new saved place and an edited promo before the close: the next tick reloads the display
    // hidden, 9000 twips giving 600 pixels wide, and the promos come back at their design texts,
    // so Text1's edit is not kept.
    this->writeData("customerdisplay.txt", "9000#3000#0#0\r\n");
    d.Text1->setText("Sale!");
    d.Command3->press();
    EXPECT_FALSE(d.isLoaded());
    s.Timer1->fire();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.window()->width(), 600) << "the saved place is read anew";
    const QStringList promos = {d.Text1->Text(), d.Text2->Text(), d.Text3->Text(),
                                d.Text4->Text(), d.Text5->Text(), d.Text6->Text()};
    EXPECT_EQ(promos, QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}));
}

} // namespace
