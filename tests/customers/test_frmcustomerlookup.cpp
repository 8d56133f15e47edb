// The customer look-up: opening it from the order screen, finding,
// correcting and adding customers, its keyboard, closing it, and attaching
// a customer to the order screen.
#include "app/alertbigbox.h"
#include "customers/customerfile.h"
#include "customers/frmcustomerlookup.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "support/captionfit.h"
#include "support/orderfixture.h"
#include "tables/frmaddopenbig.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

// Fixture for the two attach buttons: ann() fills a shown look-up by hand and boxes() reads the
// order screen's customer boxes back.
class Lookup : public OrderTest {
protected:

    frmcustomerlookup& ann()
    {
        frmcustomerlookup& l = form<frmcustomerlookup>();
        l.show(&screen());
        // getform names the order screen the attach buttons fill.
        l.getform = &screen();
        l.txtcustphone_left->setText("5551234");
        l.txtcustname_left->setText("Ann");
        l.txtcustinfo_left->setText("VIP\r\nback door");
        l.txtcustpoint_left->setText("10");
        l.txtjoindate_left->setText("01/01/2015");
        l.txtpointperdollar_left->setText("1");
        l.txtcashvalue_left->setText("0.05");
        // Text7 holds the total purchases and Label24 the points' cash worth, which the attach
        // copies into txtcustomertotpurchase and lblcashearn.
        l.Text7->setText("100");
        l.Label24->setCaption("0.50");
        return l;
    }

    QStringList boxes()
    {
        mainform& s = screen();
        return {s.txtcustphone_left->Text(),   s.txtcustname_left->Text(),
                s.txtcustinfo_left->Text(),    s.txtcustpoint_left->Text(),
                s.txtjoindate_left->Text(),    s.txtpointperdollar_left->Text(),
                s.txtcashvalue_left->Text(),   s.txtcustomertotpurchase->Text(),
                s.lblcashearn->Caption()};
    }
};

TEST_F(Lookup, AddToOrderAttachesTheWholeCustomer)
{
    frmcustomerlookup& l = ann();
    // Command1 is Add to Order: every box, the info's line break included, goes to the order
    // screen, the points controls show and the look-up unloads.
    l.Command1->press();
    mainform& s = screen();
    EXPECT_EQ(boxes(), QStringList({"5551234", "Ann", "VIP\r\nback door", "10", "01/01/2015", "1",
                                    "0.05", "100", "0.50"}));
    EXPECT_TRUE(ctl::visible(s.lblcashearn));
    EXPECT_TRUE(ctl::visible(s.cmdusemypoint));
    EXPECT_TRUE(ctl::visible(s.lblactivecutomer));
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann");
    EXPECT_FALSE(l.isLoaded());
}

TEST_F(Lookup, NameOnlyLeavesInfoPurchasesAndPointsValue)
{
    mainform& s = screen();
    // The order screen's info, total and cash worth are set first, so the check shows Command5
    // keeps them rather than copying or clearing them.
    s.txtcustinfo_left->setText("earlier");
    s.txtcustomertotpurchase->setText("7");
    s.lblcashearn->setCaption("1.00");
    ann().Command5->press();
    EXPECT_EQ(boxes(), QStringList({"5551234", "Ann", "earlier", "10", "01/01/2015", "1", "0.05",
                                    "7", "1.00"}));
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann");
    // Attached by name only, the customer is not offered the Use Point button.
    EXPECT_FALSE(ctl::visible(s.cmdusemypoint));
}

TEST_F(Lookup, NeedsPhoneAndName)
{
    // Both attach buttons, each with the phone or the name blanked: nothing reaches the order
    // screen and the look-up stays open.
    for (int button : {1, 5}) {
        for (const char* blank : {"phone", "name"}) {
            frmcustomerlookup& l = ann();
            (QString(blank) == "phone" ? l.txtcustphone_left : l.txtcustname_left)->setText("");
            (button == 1 ? l.Command1 : l.Command5)->press();
            EXPECT_EQ(screen().txtcustphone_left->Text(), "") << button << blank;
            EXPECT_TRUE(l.isLoaded());
        }
    }
}

// ---------------------------------------------------------------- the whole window

class LookupWindow : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        // A fixed clock, so the add frame's join date reads 12/9/2026.
        Clock::set(QDateTime(QDate(2026, 12, 9), QTime(10, 0)));
        writeSettings([](QStringList& tax) {
            tax[mod::tax::main] = "0.08";
            mod::optionflags[mod::flag::noordertype] = "1";   // no carry-out question
        });
        mainform& s = screen();
        // The idle lock is on from the start, so the tests can see whether opening and closing the
        // look-up leave it on.
        s.Timer8->setEnabled(true);
    }

    // "Customer Look-up" on the order screen.
    frmcustomerlookup& open()
    {
        screen().Command119->press();
        return form<frmcustomerlookup>();
    }

    // The look-up opened and a phone typed and searched.
    frmcustomerlookup& find(const QString& phone)
    {
        frmcustomerlookup& l = open();
        l.txtcustphone_left->typeText(phone);
        l.Command3->press();
        return l;
    }

    // The word of the notice window, "" when none is shown.
    static QString notice()
    {
        // A notice that was never created or has been unloaded counts as none.
        if (!formExists<alertbigbox>() || !form<alertbigbox>().isLoaded())
            return QString();
        return form<alertbigbox>().Label1->Caption();
    }
    static void noNotice()
    {
        // Unloading it lets the next check tell a new notice from an old one.
        if (formExists<alertbigbox>())
            form<alertbigbox>().unload();
    }

    // Keys of the window's keyboard by index.
    static void keys(frmcustomerlookup& l, std::initializer_list<int> indexes)
    {
        for (int i : indexes) {
            l.cmdkeyletter(i)->press();
            // Events are handled after each key, so the work a press queues runs before the next
            // key.
            QCoreApplication::processEvents();
        }
    }

    // A physical key typed into a box.
    static void physicalEnter(QWidget* box)
    {
        // Return with its "\r" text, sent straight to the box rather than pressed as a button.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(box, &e);
    }

    static QByteArray crlf(std::initializer_list<const char*> lines)
    {
        // Every line ends with "\r\n", the last one too, as the customer file stores them.
        QByteArray out;
        for (const char* l : lines)
            out += QByteArray(l) + "\r\n";
        return out;
    }
};

// Lines in the file's phone#name#total#points#info#joindate#pointsperdollar#cashvalue order; ann's
// info holds +NL+ for a line break.
const char* bob = "111#Bob#0#0##1/1/2026#0#0";
const char* ann = "777#Ann Lee#100#12.5#Back door+NL+Blue gate#1/2/2026#1#0.1";
const char* di = "333#Di#0#0#x#1/1/2026#0#0";

TEST_F(LookupWindow, OpensOverTheWholeScreenReadyToFindByPhone)
{
    mainform& s = screen();
    frmcustomerlookup& l = open();
    ASSERT_TRUE(l.isVisible());
    // The look-up covers the whole 1024 x 768 screen without a frame and is owned by the order
    // screen.
    EXPECT_EQ(l.window()->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(l.window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(l.Caption(), "Customer Look-up and Add-on");
    EXPECT_EQ(l.window()->windowHandle()->transientParent(), s.window()->windowHandle());
    EXPECT_EQ(l.getform, &s);
    EXPECT_TRUE(s.Timer8->Enabled()) << "opening leaves the idle lock alone";
    EXPECT_TRUE(ctl::visible(l.Frame5));
    // The keyboard starts on the phone box, with Command3, the phone search, as its Done action.
    EXPECT_EQ(l.keyboardtarget, l.txtcustphone_left.get());
    EXPECT_EQ(l.keyboarddonebutton, l.Command3.get());
    EXPECT_EQ(l.txtjoindate->Text(), "12/9/2026");
    // Text2, the add frame's info box, starts with a sample address of sixteen lines.
    EXPECT_EQ(l.Text2->Text().count(u'\n'), 15);
    EXPECT_TRUE(l.Text2->Text().startsWith("Address\n12345 main st\ncity, state\n"));
    // Scaled to the screen: the keyboard still spans the bottom.
    EXPECT_GT(l.Frame5->geometry().bottom(), 700);
    EXPECT_EQ(s.Command119->Caption(), "Customer Look-up");
}

// On the tablet's own 800 x 600 screen the window still covers it, with
// every caption and both help texts whole and clear of the buttons.
TEST_F(LookupWindow, FitsTheTabletScreen)
{
    // The tablet layout shown at 800 x 600; the look-up opened from it must shrink to that size.
    smallsimple& tablet = showAt<smallsimple>(800, 600);
    tablet.Command119->press();
    frmcustomerlookup& l = form<frmcustomerlookup>();
    ASSERT_TRUE(l.isVisible());
    EXPECT_EQ(l.window()->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(captionfit::cutCaptions(l.window()), QStringList());
    // Each help label must end above the top of the button it explains.
    const std::pair<const char*, CommandButton*> helps[] = {{"Label12", l.Command1}, {"Label22", l.Command6}};
    for (const auto& [name, button] : helps) {
        auto* help = l.window()->findChild<QLabel*>(name);
        ASSERT_NE(help, nullptr) << name;
        EXPECT_LT(help->geometry().bottom(), button->geometry().top()) << name;
    }
    // A click on the phone box brings up the keyboard, which must not cut any caption either.
    click(l.txtcustphone_left);
    ASSERT_TRUE(ctl::visible(l.Frame5));
    EXPECT_EQ(captionfit::cutCaptions(l.window()), QStringList()) << "with the keyboard";
}

TEST_F(LookupWindow, OtherLayoutsShowTheShortCaption)
{
    // The other three layouts put the shorter caption on the same button.
    EXPECT_EQ(form<formsmall>().Command119->Caption(), "Custmr Lookup");
    EXPECT_EQ(form<mainbigform>().Command119->Caption(), "Custmr Lookup");
    EXPECT_EQ(form<smallsimple>().Command119->Caption(), "Custmr Lookup");
}

TEST_F(LookupWindow, AddsNewCustomersOncePerPhone)
{
    frmcustomerlookup& l = open();
    // A click on an add-frame box moves the keyboard to it with no Done action.
    click(l.Text3);
    EXPECT_EQ(l.keyboardtarget, l.Text3.get());
    EXPECT_EQ(l.keyboarddonebutton, nullptr);
    l.Text3->typeText("555");
    l.Text1->setText("Corner Cafe");
    l.Text2->setText("12 Oak St, back door\r\nring twice");
    // Command6 adds Text3's phone: the info's comma becomes a period, its line break +NL+, and the
    // join date is today's.
    l.Command6->press();
    const QByteArray one = crlf({"555#Corner Cafe#0#0#12 Oak St. back door+NL+ring twice#12/9/2026#0#0"});
    EXPECT_EQ(readData("customers.txt"), one);
    EXPECT_EQ(notice(), "Added");
    EXPECT_EQ(l.Text3->Text(), "555") << "the add frame keeps its contents";

    noNotice();
    // Pressed again with the same phone, the add is refused and the duplicate message comes
    // instead of the Added notice.
    l.Command6->press();
    EXPECT_EQ(messages(), QStringList{"This # already exist 555"});
    EXPECT_EQ(readData("customers.txt"), one);
    EXPECT_EQ(notice(), "");

    l.Text3->setText("556");
    l.Text1->setText("Best#Deli");
    // Command8 clears the info box before this add, so the second line has an empty info field,
    // and the name loses its "#".
    l.Command8->press();
    EXPECT_EQ(l.Text2->Text(), "");
    l.Command6->press();
    const QByteArray two = one + crlf({"556#BestDeli#0#0##12/9/2026#0#0"});
    EXPECT_EQ(readData("customers.txt"), two);

    // Nothing is stored for a phone or name that is empty once cleaned.
    struct Blank { const char* phone; const char* name; };
    // A phone or name made only of "#" is empty once the "#" is removed, so it counts as blank.
    for (Blank b : {Blank{"#", "X"}, Blank{"", "X"}, Blank{"557", "##"}, Blank{"557", ""}}) {
        noNotice();
        l.Text3->setText(b.phone);
        l.Text1->setText(b.name);
        l.Command6->press();
        EXPECT_EQ(readData("customers.txt"), two) << b.phone << "/" << b.name;
        EXPECT_EQ(notice(), "") << b.phone << "/" << b.name;
    }

    // A write that fails is no add.
    msgbox::clearShown();
    l.Text3->setText("558");
    l.Text1->setText("Eve");
    textfile::failNextWrite();
    l.Command6->press();
    // The failure message comes instead of the Added notice.
    EXPECT_EQ(messages(), QStringList{"The customer was not saved."});
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(readData("customers.txt"), two);
}

TEST_F(LookupWindow, FindsByNameUpdatesAndCloses)
{
    // The empty line between bob and ann is dropped when the update below rewrites the file.
    writeData("customers.txt", crlf({bob, "", ann, di}));
    mainform& s = screen();
    frmcustomerlookup& l = open();
    l.Text3->setText("typed");   // the add frame is not touched
    l.txtcustname_left->setText("Ann Lee");
    // Command4 searches by name; the info's +NL+ shows as "\n", and Label24 is 12.5 points x 0.1 =
    // 1.25.
    l.Command4->press();
    EXPECT_EQ(l.txtcustphone_left->Text(), "777");
    EXPECT_EQ(l.txtcustname_left->Text(), "Ann Lee");
    EXPECT_EQ(l.Text7->Text(), "100");
    EXPECT_EQ(l.txtcustpoint_left->Text(), "12.5");
    EXPECT_EQ(l.txtjoindate_left->Text(), "1/2/2026");
    EXPECT_EQ(l.txtpointperdollar_left->Text(), "1");
    EXPECT_EQ(l.txtcashvalue_left->Text(), "0.1");
    EXPECT_EQ(l.txtcustinfo_left->Text(), "Back door\nBlue gate");
    EXPECT_EQ(l.Label24->Caption(), "1.25");
    EXPECT_EQ(notice(), "Found");
    EXPECT_TRUE(ctl::visible(l.Frame5)) << "the name search leaves the keyboard";
    EXPECT_EQ(l.Text3->Text(), "typed");

    // Command2 rewrites the found customer's line by phone, keeping the info's comma and colon
    // unlike an add, then searches again: 20 points x 0.1 = 2.00, and that search hides the
    // keyboard.
    l.txtcustpoint_left->setText("20");
    l.txtcustinfo_left->setText("Back door\nBlue gate, code:42");
    l.Command2->press();
    EXPECT_EQ(readData("customers.txt"),
              crlf({bob, "777#Ann Lee#100#20#Back door+NL+Blue gate, code:42#1/2/2026#1#0.1", di}));
    EXPECT_EQ(notice(), "Found") << "the search after the update has the last word";
    EXPECT_EQ(l.Label24->Caption(), "2.00");
    EXPECT_FALSE(ctl::visible(l.Frame5));

    const QByteArray saved = readData("customers.txt");
    // An update for a phone not in the file writes nothing and ends in Not Found.
    l.txtcustphone_left->setText("999");
    l.Command2->press();
    EXPECT_EQ(notice(), "Not Found");
    EXPECT_EQ(readData("customers.txt"), saved);

    // A rewrite that fails leaves the file and says so.
    noNotice();
    l.txtcustphone_left->setText("777");
    l.txtcustpoint_left->setText("99");
    textfile::failNextWrite();
    l.Command2->press();
    EXPECT_EQ(messages(), QStringList{"The customer was not saved."});
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(readData("customers.txt"), saved);

    // The idle lock is turned off first, so the close can be seen to turn it back on; the shown
    // order screen stays shown.
    s.Timer8->setEnabled(false);
    l.Command7->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.Timer8->Enabled());
}

TEST_F(LookupWindow, EveryCloseGivesTheIdleLockBack)
{
    mainform& s = screen();
    frmcustomerlookup& l = open();
    // The order screen hidden and its idle lock off: Command7 closes, turns the lock on and leaves
    // the screen hidden.
    s.hide();
    s.Timer8->setEnabled(false);
    l.Command7->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_FALSE(s.isVisible()) << "a hidden order screen stays hidden";
    EXPECT_TRUE(s.Timer8->Enabled());

    // Without an order screen to go back to, the close just closes.
    frmcustomerlookup& again = form<frmcustomerlookup>();
    again.show();
    // With getform null there is no order screen to show or lock again.
    again.getform = nullptr;
    again.Command7->press();
    EXPECT_FALSE(again.isLoaded());
}

TEST_F(LookupWindow, PhoneSearchKeepsPlusesAndHidesTheKeyboard)
{
    writeData("customers.txt", crlf({"888#Cy#0#0#Gate 1+2+NL+Side+!+door#1/1/2026#0#0", ann}));
    frmcustomerlookup& l = open();
    l.txtcustphone_left->setText("888");
    // The phone search shows both +NL+ and +!+ as line breaks while a lone "+" stays, and hides
    // the keyboard.
    l.Command3->press();
    EXPECT_EQ(l.txtcustname_left->Text(), "Cy");
    EXPECT_EQ(l.txtcustinfo_left->Text(), "Gate 1+2\nSide\ndoor");
    EXPECT_FALSE(ctl::visible(l.Frame5));
    l.txtcustname_left->setText("Cy");
    // The name search breaks the line only at +NL+ and shows +!+ as stored.
    l.Command4->press();
    EXPECT_EQ(l.txtcustinfo_left->Text(), "Gate 1+2\nSide+!+door");

    // The phone box also finds a name, and then shows the phone.
    l.txtcustphone_left->setText("Ann Lee");
    // The text matches no phone, so it is searched as a name too, and the phone box then shows the
    // found phone.
    l.Command3->press();
    EXPECT_EQ(l.txtcustphone_left->Text(), "777");
    EXPECT_EQ(l.txtcustname_left->Text(), "Ann Lee");

    // Nothing found: boxes and keyboard as they were.
    l.Frame5->setVisible(true);
    l.txtcustphone_left->setText("999");
    l.Command3->press();
    EXPECT_EQ(notice(), "Not Found");
    EXPECT_EQ(l.txtcustname_left->Text(), "Ann Lee");
    EXPECT_TRUE(ctl::visible(l.Frame5));

    // An empty search says nothing.
    noNotice();
    l.txtcustphone_left->setText("");
    l.Command3->press();
    l.txtcustname_left->setText("");
    l.Command4->press();
    EXPECT_EQ(notice(), "");
}

TEST_F(LookupWindow, ShortLinesLeaveTheBoxesOfMissingFields)
{
    // A line with only phone, name and total: the boxes of its missing fields keep what they held,
    // and the cash worth shows 0.00.
    writeData("customers.txt", crlf({"444#Flo#7"}));
    frmcustomerlookup& l = open();
    l.txtcustpoint_left->setText("keep");
    l.txtcustinfo_left->setText("keep too");
    l.txtcustphone_left->setText("444");
    l.Command3->press();
    EXPECT_EQ(l.txtcustname_left->Text(), "Flo");
    EXPECT_EQ(l.Text7->Text(), "7");
    EXPECT_EQ(l.txtcustpoint_left->Text(), "keep");
    EXPECT_EQ(l.txtcustinfo_left->Text(), "keep too");
    EXPECT_EQ(l.Label24->Caption(), "0.00");
}

TEST_F(LookupWindow, KeyboardTypesIntoTheTouchedBox)
{
    frmcustomerlookup& l = open();
    keys(l, {0, 1});   // A, B
    EXPECT_EQ(l.txtcustphone_left->Text(), "Ab");
    keys(l, {27, 2});  // CAP, C
    EXPECT_EQ(l.txtcustphone_left->Text(), "AbC");
    keys(l, {38});     // <<
    EXPECT_EQ(l.txtcustphone_left->Text(), "Ab");
    keys(l, {40});     // Enter: nothing in a one-line box
    EXPECT_EQ(l.txtcustphone_left->Text(), "Ab");
    // Done (26) on the phone box runs the phone search, which finds nothing here, and hides the
    // keyboard.
    keys(l, {26});     // Done: the phone search, then the keyboard goes
    EXPECT_EQ(notice(), "Not Found");
    EXPECT_FALSE(ctl::visible(l.Frame5));
    // Unloaded, so the next open starts a new window.
    l.unload();

    frmcustomerlookup& fresh = open();
    keys(fresh, {25});
    keys(fresh, {27, 25});
    EXPECT_EQ(fresh.txtcustphone_left->Text(), "pP");

    // The targets of the find and add frames, by focus or by click.
    struct Target { QWidget* box; bool byClick; };
    // Boxes of the find and add frames, reached by focus or by click; each must become the
    // keyboard's target, clear the Done action and show the keyboard.
    const Target targets[] = {
        {fresh.txtcustname_left, false}, {fresh.txtcustpoint_left, false}, {fresh.Text7, false},
        {fresh.Text2, false}, {fresh.txtcustinfo_left, true}, {fresh.txtpointperdollar_left, true},
        {fresh.txtcashvalue_left, true}, {fresh.Text1, true}, {fresh.txtjoindate, true},
        {fresh.txtpointperdollar, true}, {fresh.txtcashvalue, true},
        {fresh.txtcustomerpoint, true}, {fresh.txttotalsale, true}};
    for (const Target& t : targets) {
        fresh.Frame5->setVisible(false);
        if (!t.byClick)
            focusIn(t.box);
        else if (auto* area = qobject_cast<TextArea*>(t.box))
            click(area->viewport());
        else
            click(t.box);
        EXPECT_EQ(fresh.keyboardtarget, t.box) << t.box->objectName().toStdString();
        EXPECT_EQ(fresh.keyboarddonebutton, nullptr) << t.box->objectName().toStdString();
        EXPECT_TRUE(ctl::visible(fresh.Frame5)) << t.box->objectName().toStdString();
    }
    // The find frame's join date can take neither focus nor typing, so it never becomes a keyboard
    // target.
    EXPECT_EQ(fresh.txtjoindate_left->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(fresh.txtjoindate_left->isReadOnly());

    // "Done" with a box other than the phone only hides the keyboard.
    click(fresh.Text1);
    noNotice();
    // Enter then Done in the one-line Text1: nothing is typed and no search runs.
    keys(fresh, {40, 26});
    EXPECT_EQ(fresh.Text1->Text(), "");
    EXPECT_FALSE(ctl::visible(fresh.Frame5));
    EXPECT_EQ(notice(), "");

    // "Enter" breaks the line of an info box at the caret.
    fresh.Text2->setText("ab");
    // Caret after the first letter, so Enter splits "ab" into "a" and "b".
    fresh.Text2->setSelStart(1);
    focusIn(fresh.Text2);
    keys(fresh, {40});
    EXPECT_EQ(fresh.Text2->Text(), "a\nb");
}

TEST_F(LookupWindow, PhysicalEnterSearches)
{
    writeData("customers.txt", crlf({ann}));
    frmcustomerlookup& l = open();
    l.txtcustphone_left->setText("777");
    // Return in the phone box runs the phone search, as Command3 does.
    physicalEnter(l.txtcustphone_left);
    EXPECT_EQ(l.txtcustname_left->Text(), "Ann Lee");
    EXPECT_EQ(l.txtcustphone_left->Text(), "777");

    l.txtcustphone_left->setText("");
    l.txtcustname_left->setText("Ann Lee");
    // Return in the name box runs the name search, which fills in the phone.
    physicalEnter(l.txtcustname_left);
    EXPECT_EQ(l.txtcustphone_left->Text(), "777");
}

TEST_F(LookupWindow, FoundCustomerGoesOnTheTicketAndEarnsPoints)
{
    writeData("customers.txt", crlf({bob, "", ann, di}));
    mainform& s = screen();
    frmcustomerlookup& l = open();
    l.txtcustphone_left->setText("777");
    l.Command3->press();
    l.txtcustpoint_left->setText("20");
    l.txtcustinfo_left->setText("Back door\nBlue gate, code:42");
    // The new points and info are saved before the attach, so the order screen gets 20 points.
    l.Command2->press();
    s.Timer8->setEnabled(false);
    l.Command1->press();
    EXPECT_FALSE(l.isLoaded());
    // Attaching gives the idle lock back as a close does.
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_EQ(s.txtcustphone_left->Text(), "777");
    EXPECT_EQ(s.txtcustname_left->Text(), "Ann Lee");
    EXPECT_EQ(s.txtcustinfo_left->Text(), "Back door\r\nBlue gate, code:42");
    EXPECT_EQ(s.txtcustpoint_left->Text(), "20");
    EXPECT_EQ(s.txtcustomertotpurchase->Text(), "100");
    EXPECT_EQ(s.txtjoindate_left->Text(), "1/2/2026");
    EXPECT_EQ(s.txtpointperdollar_left->Text(), "1");
    EXPECT_EQ(s.txtcashvalue_left->Text(), "0.1");
    // 20 points x 0.1 per point = 2.00; the info comes back with "\r\n" line breaks.
    EXPECT_EQ(s.lblcashearn->Caption(), "2.00");
    EXPECT_TRUE(ctl::visible(s.cmdusemypoint));
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann Lee");

    // A 12.34 sale with no tax, paid in cash: points 20 + 12.34 x 1 = 32.34, total 100 + 12.34 =
    // 112.34.
    typePrice(s, "1234");
    s.cmdnotax->press();
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"),
              crlf({bob, "777#Ann Lee#112.34#32.34#Back door+NL+Blue gate, code:42#1/2/2026#1#0.1", di}));
    QStringList sales;
    // The day's sales file, split into its non-empty lines.
    for (const QString& line : QString::fromLatin1(readData("mytodaydata.txt")).split("\r\n"))
        if (!line.isEmpty())
            sales << line;
    ASSERT_EQ(sales.size(), 1);
    const sales::salerecord r = sales::parsesalerecord(sales[0]);
    EXPECT_EQ(r.customerphone(), u"777");
    EXPECT_EQ(r.customername(), u"Ann Lee");
    // The record keeps the points before this sale, 20, not the 32.34 after it.
    EXPECT_EQ(r.customerpoints(), u"20");
}

// Another register changes the customer file while a customer is shown:
// an update over the customer's own line changed since is refused with the
// line as it is now; a change to anyone else's line is kept.
TEST_F(LookupWindow, AnUpdateOverTheOtherRegistersChangeIsRefused)
{
    // Ann's line after a 7.5 sale there: total and points both up by 7.5.
    const QByteArray annNow = "777#Ann Lee#107.5#20#Back door+NL+Blue gate#1/2/2026#1#0.1";
    struct Case {
        const char* what;
        QByteArray other;     // the file as the other register left it
        const char* fields;   // named in the refusal; empty: saved
    };
    const Case cases[] = {
        {"a sale of Ann's there", crlf({bob, annNow, di}), "total sales, points"},
        {"Ann's info and join date updated there",
         crlf({bob, "777#Ann Lee#100#12.5#Front door#1/3/2026#1#0.1", di}), "info, join date"},
        {"Bob's sale and a new customer there", crlf({"111#Bob#5#5##1/1/2026#0#0", ann, di, "444#Flo#0#0"}),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same file, finds Ann, then puts in the other register's file
        // before the update.
        writeData("customers.txt", crlf({bob, ann, di}));
        msgbox::clearShown();
        frmcustomerlookup& l = open();
        l.txtcustphone_left->typeText("777");
        l.Command3->press();
        ASSERT_EQ(l.txtcustpoint_left->Text(), "12.5");
        writeData("customers.txt", c.other);
        // Only the cash value per point is edited, so a refusal can come only from the other
        // register's change.
        l.txtcashvalue_left->setText("");
        click(l.txtcashvalue_left);
        l.txtcashvalue_left->typeText("0.2");
        l.Command2->press();
        // A non-empty field list means Ann's own line changed, so the update is refused and the
        // boxes are reloaded from the file.
        if (*c.fields) {
            EXPECT_EQ(messages(), QStringList({QString("The customer Ann Lee (777) was changed on another "
                                                       "register meanwhile: %1. It is shown again as it is "
                                                       "now; nothing was saved.")
                                                   .arg(c.fields)}));
            EXPECT_EQ(readData("customers.txt"), c.other);
            const customerfile::customerrecord now =
                customerfile::parsecustomerline(QString::fromLatin1(c.other).split("\r\n")[1]);
            EXPECT_EQ(l.txtcustpoint_left->Text(), now.Points);
            EXPECT_EQ(l.Text7->Text(), now.TotalSales);
            EXPECT_EQ(l.txtjoindate_left->Text(), now.JoinDate);
            EXPECT_EQ(l.txtcustinfo_left->Text(),
                      customerfile::showninfo(now.Info, true).replace("\r\n", "\n"));
            // The cash value box goes back to the file's 0.1, dropping the typed 0.2.
            EXPECT_EQ(l.txtcashvalue_left->Text(), "0.1");

            // Typed again over what is shown now, the update is saved.
            l.txtcashvalue_left->setText("");
            click(l.txtcashvalue_left);
            l.txtcashvalue_left->typeText("0.2");
            l.Command2->press();
            // The second press adds no message, so the refusal stays the only one.
            EXPECT_EQ(messages().size(), 1);
            QByteArray saved = c.other;
            // Only Ann's line ends in #1#0.1, so the saved file differs from the other register's
            // in her cash value alone.
            saved.replace("#1#0.1\r\n", "#1#0.2\r\n");
            EXPECT_EQ(readData("customers.txt"), saved);
        } else {
            EXPECT_TRUE(messages().isEmpty());
            QByteArray saved = c.other;
            // The other lines, Flo's new one too, are kept; only Ann's cash value changes.
            saved.replace("#1#0.1\r\n", "#1#0.2\r\n");
            EXPECT_EQ(readData("customers.txt"), saved);
        }
        l.Command7->press();
    }
}

// Points a sale of the attached customer earned on the other register
// since the look-up stay: this register's sale adds its own to them.
TEST_F(LookupWindow, ASaleAddsItsPointsToThoseEarnedOnTheOtherRegister)
{
    writeData("customers.txt", crlf({bob, ann, di}));
    mainform& s = screen();
    find("777").Command1->press();
    ASSERT_EQ(s.txtcustpoint_left->Text(), "12.5");

    // Ann pays at the other register meanwhile, which also updates her info.
    writeData("customers.txt", crlf({bob, "777#Ann Lee#107.5#20#Front door#1/2/2026#1#0.1", di}));
    typePrice(s, "1234");
    s.cmdnotax->press();
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"),
              crlf({bob, "777#Ann Lee#119.84#32.34#Front door#1/2/2026#1#0.1", di}));
    EXPECT_TRUE(s.txtreceipt->Text().split(u'\n').contains(pad("New Points:", "32.34")))
        << s.txtreceipt->Text().toStdString();
    EXPECT_TRUE(messages().isEmpty());
}

// Points spent with "Use Point " are the ones shown at the look-up: those
// a sale on the other register earned meanwhile stay the customer's.
TEST_F(LookupWindow, PointsUsedHereLeaveThoseEarnedOnTheOtherRegister)
{
    writeData("customers.txt", crlf({bob, ann, di}));
    mainform& s = screen();
    find("777").Command1->press();
    ring(s, "5.00", "Soup");
    s.cmdusemypoint->press();   // 12.5 points worth 1.25

    // Meanwhile the other register raises her points from 12.5 to 20; only the 12.5 spent here
    // come off, leaving 7.50, and with points used the total stays 107.5.
    writeData("customers.txt", crlf({bob, "777#Ann Lee#107.5#20#Back door+NL+Blue gate#1/2/2026#1#0.1", di}));
    s.cmdnotax->press();
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"),
              crlf({bob, "777#Ann Lee#107.5#7.50#Back door+NL+Blue gate#1/2/2026#1#0.1", di}));
    EXPECT_TRUE(s.txtreceipt->Text().split(u'\n').contains(pad("New Points:", "7.50")))
        << s.txtreceipt->Text().toStdString();
}

// The points the sale's record and its receipt's customer block show are
// those her line held when the sale was written, before this sale's: not
// those shown at the look-up, when the other register sold to her since.
TEST_F(LookupWindow, TheSaleShowsThePointsHerLineHeldWhenItWasWritten)
{
    // Looked up at 14.80 points; the other register's 2.54 sale then raises her to 102.54 total
    // and 17.34 points.
    const QByteArray looked = "777#Ann Lee#100#14.80#Back door+NL+Blue gate#1/2/2026#1#0.1";
    const QByteArray other = "777#Ann Lee#102.54#17.34#Back door+NL+Blue gate#1/2/2026#1#0.1";
    struct Case {
        const char* what;
        bool usepoints;
        bool table;           // held on a table and rung back before the other sale
        const char* before;   // on the record and in the customer block
        const char* after;    // the line after the sale
    };
    // A 12.34 sale: 17.34 + 12.34 = 29.68 points and 102.54 + 12.34 = 114.88 total; with points
    // used the 14.80 spent come off 17.34, leaving 2.54, and the total stays.
    const Case cases[] = {
        {"a sale", false, false, "17.34", "777#Ann Lee#114.88#29.68#"},
        {"her points used", true, false, "2.54", "777#Ann Lee#102.54#2.54#"},
        {"a table paid", false, true, "17.34", "777#Ann Lee#114.88#29.68#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData("customers.txt", crlf({bob, looked, di}));
        writeData("mytodaydata.txt", "");
        mainform& s = screen();
        find("777").Command1->press();
        typePrice(s, "1234");
        if (c.usepoints)
            s.cmdusemypoint->press();
        if (c.table) {
            // Command103 opens the table window: Command8, table 4 and Command5 hold the ticket,
            // and table 4 again with Command6 brings it back with the customer still attached.
            s.Command103->press();
            frmaddopenbig& p = form<frmaddopenbig>();
            p.Command8->press();
            p.Command1(4)->press();
            p.Command5->press();
            p.Command1(4)->press();
            p.Command6->press();
            ASSERT_EQ(s.txtcustphone_left->Text(), "777");
        }
        writeData("customers.txt", crlf({bob, other, di}));   // the other register's sale
        s.cmdnotax->press();
        s.cmdcash->press();

        const QString after = QString::fromLatin1(c.after) + "Back door+NL+Blue gate#1/2/2026#1#0.1";
        EXPECT_EQ(readData("customers.txt"), crlf({bob, after.toLatin1().constData(), di}));
        const QStringList sales =
            QString::fromLatin1(readData("mytodaydata.txt")).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(sales.size(), 1);
        const sales::salerecord r = sales::parsesalerecord(sales[0]);
        EXPECT_EQ(r.customerpoints(), QString(c.before));
        const QString elements = r.ticketelements().toString();
        EXPECT_TRUE(elements.contains(QString("#Points| %1:").arg(c.before))) << elements.toStdString();
        // Neither the ticket elements nor the receipt may carry the 14.80 shown at the look-up.
        EXPECT_FALSE(elements.contains("14.80")) << elements.toStdString();
        const QStringList receipt = s.txtreceipt->Text().split(u'\n');
        EXPECT_TRUE(receipt.filter("Points").contains(QString("Points: %1").arg(c.before)))
            << s.txtreceipt->Text().toStdString();
        EXPECT_TRUE(receipt.contains(pad("New Points:", customerfile::parsecustomerline(after).Points)))
            << s.txtreceipt->Text().toStdString();
        s.Command3->press();
    }
}

// Points typed over the looked-up ones and attached without "Update" are
// not the customer's: spending them takes from the line only what it held.
TEST_F(LookupWindow, PointsTypedOverTheLookedUpOnesNeverDriveTheLineBelowZero)
{
    writeData("customers.txt", crlf({bob, ann, di}));
    mainform& s = screen();
    frmcustomerlookup& l = find("777");
    l.txtcustpoint_left->setText(QString());
    // 500 points typed without Update, while the line still holds 12.5.
    l.txtcustpoint_left->typeText("500");
    l.Command1->press();
    ring(s, "5.00", "Soup");
    // Spending the typed points on the 5.00 soup takes the line's 12.5 to 0, never below.
    s.cmdusemypoint->press();
    s.cmdnotax->press();
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"),
              crlf({bob, "777#Ann Lee#100#0#Back door+NL+Blue gate#1/2/2026#1#0.1", di}));
}

TEST_F(LookupWindow, NameOnlyAfterAFind)
{
    writeData("customers.txt", crlf({ann}));
    mainform& s = screen();
    frmcustomerlookup& l = open();
    l.txtcustphone_left->setText("777");
    l.Command3->press();
    // Name only after a find copies phone, name, points and join date, but leaves info and total
    // empty and hides the cash worth and Use Point.
    l.Command5->press();
    EXPECT_FALSE(l.isLoaded());
    EXPECT_EQ(s.txtcustphone_left->Text(), "777");
    EXPECT_EQ(s.txtcustname_left->Text(), "Ann Lee");
    EXPECT_EQ(s.txtcustpoint_left->Text(), "12.5");
    EXPECT_EQ(s.txtjoindate_left->Text(), "1/2/2026");
    EXPECT_EQ(s.txtcustinfo_left->Text(), "");
    EXPECT_EQ(s.txtcustomertotpurchase->Text(), "");
    EXPECT_FALSE(ctl::visible(s.lblcashearn));
    EXPECT_FALSE(ctl::visible(s.cmdusemypoint));
    EXPECT_TRUE(ctl::visible(s.lblactivecutomer));
}

// A table held soon after a customer was found shows its own "Added"
// for its full two seconds: the "Found" notice's countdown does not
// close it.
TEST_F(LookupWindow, HeldTableNoticeOutlastsTheFoundNotice)
{
    writeData("customers.txt", crlf({ann}));
    mainform& s = screen();
    // Gaps shorter than two seconds after Found; gap / 100 picks a different free table each time:
    // 3, 15, 19.
    for (int gap : {300, 1500, 1990}) {
        SCOPED_TRACE(gap);
        frmcustomerlookup& l = open();
        l.txtcustphone_left->setText("777");
        l.Command3->press();
        ASSERT_EQ(notice(), "Found");
        l.Command1->press();
        ring(s, "5.00", "Soup");
        Clock::advance(gap);
        s.Command103->press();
        frmaddopenbig& p = form<frmaddopenbig>();
        p.Command8->press();
        p.Command1(gap / 100)->press();   // a free table each time
        ASSERT_TRUE(p.Command5->isEnabled());
        p.Command5->press();
        EXPECT_EQ(notice(), "Added");
        // 1999 ms on, the held notice is still up; one more ms closes it, two seconds after it
        // opened, however much of the Found countdown was left.
        Clock::advance(1999);
        EXPECT_EQ(notice(), "Added");
        Clock::advance(1);
        EXPECT_EQ(notice(), "");
        p.Command2->press();
    }
}

} // namespace
