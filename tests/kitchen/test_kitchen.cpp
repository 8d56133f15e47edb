// The kitchen display: its boxes from the register's files each second,
// marking an order done, the kitchen folder, its saved place and dragging.
#include "kitchen/frmaccept_don.h"
#include "kitchen/kichencopy.h"
#include "kitchen/frmgetkichenfile.h"
#include "kitchen/frmkichendiplay.h"
#include "kitchen/timerholder.h"
#include "platform/colors.h"
#include "platform/textfile.h"
#include "support/orderfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWindow>

namespace {

// Fixture for the kitchen display tests. Its helpers show the display, step the test clock, read
// and write files, and send raw mouse events. Files go through writeData and readData from
// RegisterTest, or through a plain path.
class Kitchen : public RegisterTest {
protected:
    // Shows the form only when it is hidden, so a test that hid the display on purpose gets it
    // shown again by the next call to display(), box() or tick-free checks.
    frmkichendiplay& display()
    {
        frmkichendiplay& d = form<frmkichendiplay>();
        if (!d.isVisible())
            d.show();
        return d;
    }
    // One tick is 1000 clock units. Each test advances by exactly this amount before it expects
    // the boxes to reflect newly written files.
    static void tick() { Clock::advance(1000); }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // An unopenable file yields an empty array, so a missing file compares equal to "" instead
        // of aborting the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Goes through display(), so reading a box also shows the form if it was hidden.
    QStringList box(int i) { return display().List1(i)->items(); }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // ASSERT_TRUE here returns only from this helper, so a failed open is reported but the
        // calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The left button over a widget at a place on the screen, in pixels.
    static void mouse(QWidget* w, QEvent::Type type, QPoint screen, Qt::MouseButton button = Qt::LeftButton)
    {
        // A release reports no button held; a press or move reports the given button as held,
        // which is how a drag is recognised.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // The local position is a fixed (2, 2). Only the screen position is used by the drag code,
        // so all positions below are screen pixels. Moves report NoButton as the changing button,
        // as Qt move events do.
        QMouseEvent e(type, QPointF(2, 2), QPointF(screen), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(Kitchen, BoxesFollowTheFilesAndDoneOrdersStayEmpty)
{
    const QByteArray d = "1/5/2016";
    // Boxes fill with open-table files first, higher table number first (7, 5, 3), then the day's
    // records, later record first (S2, S1). A quantity above 1 adds a "   [X] n" line, and the A,
    // B and payment items are never listed.
    writeData("opentablefile7.txt", d + ",R7,Soup:8.00:2#A:0#B:0#Cash:8,8,0,0,7\r\n");
    writeData("opentablefile5.txt", d + ",R5,Fries:2.00:1#A:0#B:0#Cash:2,2,0,0,5\r\n");
    // Even a record dated 0/0/0000 gets a box, with all three of its items.
    writeData("opentablefile3.txt", "0/0/0000,R3,Coke:1.50:1#Fries:3.00:1#Tea:4.00:2#Cash:0,0,0,0.00,3\r\n");
    // In S2 the "Cash:5.00~" prefix before Cake is not shown as an item.
    writeData("mytodaydata.txt", d + ",S1,Tea:0.00:2#A:0#B:0#Cash:0,0,0,0,1\r\n" + d
                                     + ",S2,Cash:5.00~Cake:3.00:1#Pie:4.00:1#Tart:5.00:1#A:0#B:0#Credit:7,12,0,0,2\r\n");
    frmkichendiplay& k = display();
    // Showing the display loads timerholder without showing it.
    EXPECT_TRUE(form<timerholder>().isLoaded());
    EXPECT_FALSE(form<timerholder>().isVisible());
    // Text1 holds the folder the boxes are read from, with a trailing slash.
    EXPECT_EQ(k.Text1->Text(), textfile::dataFolder() + "/");
    // A first show writes the folder file in the program folder holding only a line break.
    EXPECT_EQ(readFile(textfile::programFolder() + "/kichen_display.txt"), "\r\n");
    tick();
    EXPECT_EQ(box(0), QStringList({"R7", "Ticket# 7", "Soup", "   [X] 2"}));
    EXPECT_EQ(box(1), QStringList({"R5", "Ticket# 5", "Fries"}));
    EXPECT_EQ(box(2), QStringList({"R3", "Ticket# 3", "Coke", "Fries", "Tea", "   [X] 2"}));
    EXPECT_EQ(box(3), QStringList({"S2", "Ticket# 2", "Cake", "Pie", "Tart"}));
    EXPECT_EQ(box(4), QStringList({"S1", "Ticket# 1", "Tea"}));
    // There are 45 boxes, 0 to 44, and the unused ones stay empty.
    for (int i = 5; i < 45; ++i)
        EXPECT_TRUE(box(i).isEmpty()) << i;

    // A touch on box 0 asks; meanwhile a new order arrives and moves it.
    k.List1(0)->setListIndex(0);
    frmaccept_don& dialog = form<frmaccept_don>();
    ASSERT_TRUE(dialog.isVisible());
    // Label2 carries the order name. Label1 reads "0" for box 0.
    EXPECT_EQ(dialog.Label2->Caption(), "R7");
    EXPECT_EQ(dialog.Label1->Caption(), "0");
    // Table 9 sorts above 7, so after the tick R9 takes box 0 and R7 moves to box 1 while the
    // dialog is still open.
    writeData("opentablefile9.txt", d + ",R9,Stew:5.00:1#A:0#B:0#Cash:5,5,0,0,9\r\n");
    tick();
    // The confirm marks the order by its name R7, not by the box it was touched in. That is why
    // box 0 keeps R9.
    dialog.Command2->press();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(box(0).value(0), "R9") << "the box shows another order now: it is not cleared";
    tick();
    EXPECT_EQ(box(0).value(0), "R9");
    // The done order's box is left empty rather than closed up: R5 stays in box 2 instead of
    // moving to box 1.
    EXPECT_TRUE(box(1).isEmpty()) << "R7 is done";
    EXPECT_EQ(box(2).value(0), "R5");

    // Undo and Cancel change nothing.
    k.List1(2)->setListIndex(0);
    // Command1 (undo) and Command3 (cancel) each close the dialog. Neither adds R5 to lstdone nor
    // brings R7 back.
    form<frmaccept_don>().Command1->press();
    k.List1(2)->setListIndex(0);
    form<frmaccept_don>().Command3->press();
    tick();
    EXPECT_EQ(box(2).value(0), "R5");
    EXPECT_EQ(k.lstdone->items(), QStringList({"R7"}));

    // Hidden, the display keeps what it shows.
    k.hide();
    writeData("opentablefile9.txt", "\r\n");
    // A tick while the form is hidden does not refresh, so box 0 still holds R9 even though its
    // file is now empty.
    tick();
    EXPECT_EQ(box(0).value(0), "R9");
    k.show();

    // Once every file is empty the done list goes.
    for (const char* f : {"opentablefile3.txt", "opentablefile5.txt", "opentablefile7.txt", "mytodaydata.txt"})
        writeData(f, "\r\n");
    // Only when every source file is empty is lstdone cleared. While any order remains, done names
    // are kept so those orders stay hidden.
    tick();
    EXPECT_EQ(k.lstdone->ListCount(), 0);
    for (int i = 0; i < 45; ++i)
        EXPECT_TRUE(box(i).isEmpty()) << i;
}

TEST_F(Kitchen, FolderFilesThatCannotBeCreatedAreNamed)
{
    // failNextWrite makes the next file write fail. Here that is the first-show write of the
    // folder file.
    textfile::failNextWrite();
    frmkichendiplay& k = display();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("kichen_display.txt could not be created in the program folder"));
    // A failed write still leaves the display reading its own data folder.
    EXPECT_EQ(k.Text1->Text(), textfile::dataFolder() + "/") << "the own data folder is read";

    textfile::failNextWrite();
    // Command2 tries to write the folder file in the data folder first. It reports the failure and
    // still opens the folder chooser.
    k.Command2->press();
    EXPECT_EQ(messages().value(1),
              "data/kichen_display.txt could not be created: the data folder cannot be written.");
    EXPECT_TRUE(form<frmgetkichenfile>().isVisible());
}

TEST_F(Kitchen, FolderSavedIsReadFromTheNextTick)
{
    frmkichendiplay& k = display();
    // A second folder holding a day's record lets the test see which folder the boxes are read
    // from.
    const QString share = QDir::currentPath() + "/share";
    QDir().mkpath(share);
    writeFile(share + "/mytodaydata.txt", "1/5/2016,S7,Pie:3.00:1#A:0#B:0#Cash:3,3,0,0,7\r\n");

    k.Command2->press();
    frmgetkichenfile& f = form<frmgetkichenfile>();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1->Text(), textfile::dataFolder() + "/");
    EXPECT_EQ(readData("kichen_display.txt"), "\r\n");
    f.Text1->setText(share);
    textfile::failNextWrite();
    // A failed save shows notsavedmessage. The chooser stays open with the typed folder, and the
    // display keeps its old folder.
    f.Command1->press();
    EXPECT_EQ(messages(), QStringList({frmgetkichenfile::notsavedmessage}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1->Text(), share);
    EXPECT_EQ(k.Text1->Text(), textfile::dataFolder() + "/");
    f.Command1->press();
    EXPECT_FALSE(f.isLoaded());
    // A successful save writes the folder and a line break to the program-folder file, then closes
    // the chooser. The display takes the new folder at once, and the next tick reads S7 from it.
    EXPECT_EQ(readFile(textfile::programFolder() + "/kichen_display.txt"), (share + "\r\n").toLatin1());
    EXPECT_EQ(k.Text1->Text(), share);
    tick();
    EXPECT_EQ(box(0).value(0), "S7");

    // Read again at the next load.
    k.Command1->press();
    EXPECT_FALSE(k.isLoaded());
    EXPECT_EQ(display().Text1->Text(), share);
}

TEST_F(Kitchen, SavedPlaceAndPages)
{
    // A screen on which the design place lies whole.
    screen::setSize(1280 * 15, 1024 * 15);
    frmkichendiplay& k = display();
    EXPECT_EQ(k.Left(), 2715);
    EXPECT_EQ(k.Top(), 3375);
    EXPECT_EQ(k.Width(), 11565);
    EXPECT_EQ(k.Height(), 8565);
    k.Command4->press();
    // The place is saved as width#height#left#top with a line break.
    EXPECT_EQ(readData("kichenposition.txt"), "11565#8565#2715#3375\r\n");
    // The saved message is kept as a list of lines and shown joined with line breaks.
    EXPECT_EQ(messages(), QStringList({frmkichendiplay::savedmessage.join("\r\n")}));
    textfile::failNextWrite();
    k.Command4->press();
    EXPECT_EQ(messages().value(1), frmkichendiplay::notsavedmessage);

    const double lastBoxes = k.List1(44)->font().pointSizeF();
    // A saved place is applied on the next load.
    writeData("kichenposition.txt", "15000#9000#0#0\r\n");
    k.Command1->press();
    frmkichendiplay& again = display();
    EXPECT_EQ(again.Width(), 15000);
    EXPECT_EQ(again.Height(), 9000);
    EXPECT_EQ(again.Left(), 0);
    EXPECT_EQ(again.Top(), 0);
    // A saved place sets the font of boxes 0 to 39 and List2 to 12 points. Box 44 keeps the font
    // it had.
    for (int i : {0, 20, 39})
        EXPECT_NEAR(again.List1(i)->font().pointSizeF(), 12, 0.01) << i;
    EXPECT_NEAR(again.List2->font().pointSizeF(), 12, 0.01);
    EXPECT_EQ(again.List1(44)->font().pointSizeF(), lastBoxes);

    // An empty file, values too large, and a negative width with a top at the screen's bottom edge
    // (15360 = 1024 x 15) all fall back to the design place.
    for (const char* off : {"\r\n", "1e30#1e30#1e30#1e30\r\n", "-1#99999#-15#15360\r\n"}) {
        writeData("kichenposition.txt", off);
        display().Command1->press();
        EXPECT_EQ(display().Width(), 11565) << off;
        EXPECT_EQ(display().Height(), 8565) << off;
        EXPECT_EQ(display().Left(), 2715) << off;
        EXPECT_EQ(display().Top(), 3375) << off;
    }

    // Three presses of Command3 leave page number 1 on Frame1; a fourth turns to Frame2.
    for (int n = 0; n < 3; ++n)
        display().Command3->press();
    EXPECT_EQ(display().holffram, 1);
    EXPECT_TRUE(ctl::visible(display().Frame1));
    display().Command3->press();
    EXPECT_FALSE(ctl::visible(display().Frame1));
    EXPECT_TRUE(ctl::visible(display().Frame2));
    // With holffram set to 0 the press finds no page, so nothing changes.
    display().holffram = 0;
    display().Command3->press();
    EXPECT_EQ(display().holffram, 0) << "no page of that number: nothing turns";
    EXPECT_TRUE(ctl::visible(display().Frame2));
}

// The design place reaches past the bottom of a 1024 x 768 screen and
// past the right of a tablet's 800 x 600, and a place saved on a larger
// screen may too: the display is moved onto the screen it is shown on.
TEST_F(Kitchen, DisplayLiesWholeOnSmallScreens)
{
    // Each screen size is tried with no saved place, the design size placed far right and low, and
    // a smaller window placed further out.
    for (const QSize px : {QSize(1024, 768), QSize(800, 600)}) {
        for (const char* saved : {"\r\n", "11565#8565#9000#6000\r\n", "6000#4500#11000#8000\r\n"}) {
            SCOPED_TRACE(std::to_string(px.width()) + " " + saved);
            screen::setSize(px.width() * 15, px.height() * 15);
            writeData("kichenposition.txt", saved);
            // Unloading makes the next display() load again, so each case reads its own saved
            // place.
            if (formExists<frmkichendiplay>())
                form<frmkichendiplay>().unload();
            frmkichendiplay& k = display();
            // The outer frame, in pixels, must lie wholly inside the screen's pixel rectangle.
            const QRect r = k.window()->frameGeometry();
            EXPECT_TRUE(QRect(QPoint(0, 0), px).contains(r))
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    }
}

TEST_F(Kitchen, DraggingTheWindowAndItsLeftEdge)
{
    frmkichendiplay& k = display();
    k.Move(1500, 1500, 6000, 4500);   // 100, 100, 400 x 300 pixels
    QWidget* page = k.Frame1;
    // A press in the middle moves the window.
    mouse(page, QEvent::MouseButtonPress, {300, 250});
    mouse(page, QEvent::MouseMove, {340, 230});
    mouse(page, QEvent::MouseButtonRelease, {340, 230});
    // The drag moves by (+40, -20) pixels, so the left goes from 100 to 140 px (2100) and the top
    // from 100 to 80 px (1200).
    EXPECT_EQ(k.Left(), 2100);
    EXPECT_EQ(k.Top(), 1200);
    EXPECT_EQ(k.Width(), 6000);

    // A press 4 pixels inside the left edge, on a box, resizes from the
    // left; the width stops above 10 pixels and the right edge stays.
    QWidget* boxview = k.List1(10)->viewport();
    // The right edge is 2100 + 6000 = 8100, that is 540 px, and must not move while the left edge
    // is dragged.
    const int right = k.Left() + k.Width();
    mouse(boxview, QEvent::MouseButtonPress, {140 + 4, 200});
    mouse(boxview, QEvent::MouseMove, {140 + 104, 200});
    // A 100 px move to the right narrows the window from 400 to 300 px, which is 4500 units.
    EXPECT_EQ(k.Width(), 4500);
    EXPECT_EQ(k.Left() + k.Width(), right);
    mouse(boxview, QEvent::MouseMove, {140 + 385, 200});
    // The grab point moved 381 px, so the width is 400 - 381 = 19 px, which is 285 units.
    EXPECT_EQ(k.Width(), 285);
    mouse(boxview, QEvent::MouseMove, {140 + 396, 200});
    // A 392 px move would leave 8 px, which is 10 or less, so the width stays at 19 px.
    EXPECT_EQ(k.Width(), 285) << "10 pixels or less: the edge stops";
    EXPECT_EQ(k.Left() + k.Width(), right);
    mouse(boxview, QEvent::MouseButtonRelease, {140 + 396, 200});

    // The right button does nothing.
    const QRect before(k.Left(), k.Top(), k.Width(), k.Height());
    // Only the left button starts a move or a resize.
    mouse(page, QEvent::MouseButtonPress, {500, 250}, Qt::RightButton);
    mouse(page, QEvent::MouseMove, {600, 300}, Qt::RightButton);
    EXPECT_EQ(QRect(k.Left(), k.Top(), k.Width(), k.Height()), before);
}

} // namespace

namespace {

// Fixture for the display's copy and the order screens' kitchen buttons.
class KitchenCopy : public OrderTest {};

TEST_F(KitchenCopy, MirrorsTheDisplayAndClearsItAll)
{
    mainform& s = form<mainform>();
    s.show();
    writeData("mytodaydata.txt", "d,S1,Tea:1.00:1#A:0#B:0#Cash:1,1,0,0,1\r\n");
    // Six open tables, 0 to 5, fill boxes 0 to 5 from R5 down, and S1 falls into box 6.
    for (int n = 0; n < 6; ++n)
        writeData(QStringLiteral("opentablefile%1.txt").arg(n),
                  QStringLiteral("d,R%1,Soup:2.00:1#A:0#B:0#Cash:2,2,0,0,%1\r\n").arg(n).toLatin1());
    frmkichendiplay& display = form<frmkichendiplay>();
    display.show();
    ASSERT_TRUE(s.Timer8->Enabled());
    // Command34 opens the copy owned by the order screen. getform points back to that screen, and
    // Timer8 is turned off while the copy is open.
    s.Command34->press();
    kichencopy& copy = form<kichencopy>();
    ASSERT_TRUE(copy.isVisible());
    EXPECT_EQ(copy.window()->windowHandle()->transientParent(), s.window()->windowHandle())
        << "owned by the screen";
    EXPECT_EQ(copy.getform, &s);
    EXPECT_FALSE(s.Timer8->Enabled()) << "no idle lock while the copy is open";
    EXPECT_TRUE(messages().isEmpty());
    Clock::advance(1000);
    // After a tick the copy shows the same boxes as the display.
    EXPECT_EQ(copy.List1(0)->items(), display.List1(0)->items());
    EXPECT_EQ(copy.List1(0)->items().value(0), "R5");
    EXPECT_EQ(copy.List1(6)->items().value(0), "S1");

    // A box of the copy is marked done through the display's dialog.
    copy.List1(6)->setListIndex(0);
    EXPECT_EQ(form<frmaccept_don>().Label2->Caption(), "S1");
    form<frmaccept_don>().Command2->press();
    // Confirming from the copy empties the display's box without waiting for a tick.
    EXPECT_TRUE(display.List1(6)->items().isEmpty());

    // Command4 clears every box while leaving the source files in place.
    copy.Command4->press();
    Clock::advance(1000);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(display.List1(i)->items().isEmpty()) << i;
    EXPECT_EQ(readData("opentablefile0.txt").left(4), "d,R0") << "the files are kept";

    for (int n = 0; n < 3; ++n)
        copy.Command3->press();
    EXPECT_EQ(copy.holffram, 1);
    EXPECT_TRUE(ctl::visible(copy.Frame1));
    copy.Command3->press();
    // Paging works as on the display, and Frame3 stays hidden on page 2.
    EXPECT_EQ(copy.holffram, 2);
    EXPECT_FALSE(ctl::visible(copy.Frame1));
    EXPECT_TRUE(ctl::visible(copy.Frame2));
    EXPECT_FALSE(ctl::visible(copy.Frame3));
    copy.Command1->press();
    EXPECT_FALSE(copy.isLoaded());
    // Closing the copy turns Timer8 back on while the order screen is visible.
    EXPECT_TRUE(s.Timer8->Enabled());

    // Closed while the screen is hidden, the idle lock stays off.
    s.Command34->press();
    s.hide();
    form<kichencopy>().Command1->press();
    EXPECT_FALSE(form<kichencopy>().isLoaded());
    // Closing the copy while the order screen is hidden leaves Timer8 off.
    EXPECT_FALSE(s.Timer8->Enabled());
}

// "Kitchen Display" reminds where a saved place may have put the display,
// then shows it without owner; the idle lock runs on.
TEST_F(KitchenCopy, ScreenShowsTheDisplayAfterAReminder)
{
    mainform& s = form<mainform>();
    s.show();
    // Command116 shows the reminder and then the display with no owner, leaving Timer8 running.
    s.Command116->press();
    EXPECT_EQ(messages(), QStringList{"Remeber if you can not see kitchen display screen, it is "
                                      "because you saved the position on multiscreen postion."});
    frmkichendiplay& display = form<frmkichendiplay>();
    ASSERT_TRUE(display.isVisible());
    EXPECT_EQ(display.window()->windowHandle()->transientParent(), nullptr) << "no owner";
    EXPECT_TRUE(s.Timer8->Enabled());
}

// The normal screen has room for the full captions, the big and tablet
// screens show short ones, the small screen a caption of its own.
TEST_F(KitchenCopy, ButtonCaptionsPerLayout)
{
    struct Case {
        OrderScreen* screen;
        const char* display;
        const char* copy;
    };
    // Each order screen layout is checked for the captions of its display button (Command116) and
    // its copy button (Command34).
    const Case cases[] = {
        {&form<mainform>(), "Kitchen Display", "Edit Kitchen Display"},
        {&form<formsmall>(), "Kitchen Display", "Edit Kich Dis"},
        {&form<mainbigform>(), "KDS", "Edit KDS"},
        {&form<smallsimple>(), "KDS", "Edit KDS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen->objectName().toStdString());
        EXPECT_EQ(c.screen->Command116->Caption(), c.display);
        EXPECT_EQ(c.screen->Command34->Caption(), c.copy);
    }
}

} // namespace

#include "kitchen/printerselection.h"
#include "settings/grocerryandrestaredit.h"

namespace {

class KitchenPrinter : public OrderTest {};

// The chooser lists the installed printers and an empty entry; "Set" puts
// the chosen one (none when nothing or the empty entry is chosen) into the
// editor's kitchen printer box, which takes it into the settings at once
// while the file waits for the editor's Save; "Cancel" changes nothing.
TEST_F(KitchenPrinter, SetPutsTheChoiceIntoTheEditor)
{
    struct Case {
        const char* name;
        QStringList installed;
        int chosen;   // -1: nothing chosen
        const char* button;
        QString kitchenPrinter;
    };
    const QStringList two = {"Receipt", "KitchenP"};
    // With two printers the combo holds them at indexes 0 and 1 and the empty entry at 2. With
    // none installed, index 0 is the empty entry.
    const Case cases[] = {
        {"a printer", two, 1, "Set", "KitchenP"},
        {"the empty entry", two, 2, "Set", ""},
        {"nothing chosen", two, -1, "Set", ""},
        {"cancel", two, 1, "Cancel", "Old"},
        {"no printer installed", {}, 0, "Set", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.installed.isEmpty())
            printerCapture->setNoPrinter();
        else
            printerCapture->setPrinters(c.installed);
        grocerryandrestaredit& editor = form<grocerryandrestaredit>();
        editor.show();
        // "Old" is the value Cancel must leave behind, both in the box and in the settings.
        editor.Text2(mod::text::kitchenprinter)->setText("Old");
        // The settings file is read now so the test can check that Set does not write it.
        const QByteArray saved = readData("allsetting2.txt");

        printerselection& p = form<printerselection>();
        p.show(&editor);
        // getform is set after show, so the chooser reads the editor only when a button is
        // pressed.
        p.getform = &editor;
        EXPECT_EQ(p.window()->windowTitle(), "Select Kichen printer");
        // The combo lists every installed printer plus one empty entry at the end.
        EXPECT_EQ(p.Combo1->ListCount(), c.installed.size() + 1);
        for (int i = 0; i < c.installed.size(); ++i)
            EXPECT_EQ(p.Combo1->List(i), c.installed[i]);
        EXPECT_EQ(p.Combo1->List(int(c.installed.size())), "");
        EXPECT_EQ(p.Combo1->Text(), "") << "nothing chosen at the opening";
        if (c.chosen >= 0)
            p.Combo1->setListIndex(c.chosen);
        (QString(c.button) == "Set" ? p.Command1 : p.Command2)->press();

        EXPECT_FALSE(p.isLoaded());
        EXPECT_EQ(editor.Text2(mod::text::kitchenprinter)->Text(), c.kitchenPrinter);
        EXPECT_EQ(mod::optiontext(mod::text::kitchenprinter), c.kitchenPrinter);
        // Set updates the editor's box and mod::optiontext at once, while allsetting2.txt is left
        // unchanged.
        EXPECT_EQ(readData("allsetting2.txt"), saved) << "the file waits for the editor's Save";
        // Unloading the editor gives each case a fresh editor and a fresh chooser.
        editor.unload();
    }
}

} // namespace
