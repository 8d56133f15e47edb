// The tablet screen: what it lacks, shows, hides and covers, and its own
// captions, at its design size.
#include "support/orderfixture.h"
#include "app/frmsplash.h"
#include "platform/screen.h"
#include "staff/frmlogin.h"

namespace {

class Tablet : public TenderTest {
protected:
    // The screen filling a display of w x h pixels (design: 803 x 618).
    smallsimple& shownAt(int w = 803, int h = 618)
    {
        screen::setSize(w * 15, h * 15);
        smallsimple& s = form<smallsimple>();
        s.show();
        return s;
    }
    // What a touch at the centre of a control reaches.
    static QWidget* hitAtCentre(QWidget* c)
    {
        QWidget* win = c->window();
        return win->childAt(c->mapTo(win, c->rect().center()));
    }
};

// Picked on the start window: the screen fills the display under its own
// caption with the shortcut frame shown and the cashier of the last line
// of the cashier file.
TEST_F(Tablet, StartsFromTheStartWindowWithItsFrameShown)
{
    writeData("curcashier.txt", "7#Ann#t1\r\n9#Bob#t2\r\n");
    screen::setSize(803 * 15, 618 * 15);
    form<frmsplash>().show();
    form<frmsplash>().Command4->press();
    smallsimple& s = form<smallsimple>();
    QWidget* win = s.window();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(win->size(), QSize(803, 618));
    EXPECT_EQ(win->windowTitle(), "Plinthor");
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form<frmLogin>().getform.data(), &s);
    EXPECT_EQ(s.lblcurcashier->Caption(), "!Bob");
    EXPECT_EQ(s.lblcurcashier_id->Caption(), "9");
    EXPECT_EQ(s.Timer1->Interval(), 1);
    EXPECT_EQ(s.Timer8->Interval(), 6000);
    EXPECT_TRUE(s.Timer8->Enabled());

    EXPECT_TRUE(ctl::visible(s.Frame7));
    for (QWidget* f : {static_cast<QWidget*>(s.Frame2), static_cast<QWidget*>(s.Frame1),
                       static_cast<QWidget*>(s.Frame4), static_cast<QWidget*>(s.Frame3),
                       static_cast<QWidget*>(s.Text9)})
        EXPECT_FALSE(ctl::visible(f)) << f->objectName().toStdString();
    for (QWidget* inFrame : {static_cast<QWidget*>(s.txtitemname), static_cast<QWidget*>(s.Label13),
                             static_cast<QWidget*>(s.Command42)})
        EXPECT_EQ(inFrame->parentWidget(), s.Frame7.get()) << inFrame->objectName().toStdString();
    EXPECT_EQ(s.Frame7->title(), QString(61, u' '));
}

// No key 39 or 40, no menu label 18; the buttons this screen never shows
// stay hidden; the parked side orders wait under the logo box.
TEST_F(Tablet, LacksAndHides)
{
    smallsimple& s = shownAt();
    QWidget* win = s.window();
    for (const char* lacking : {"lblmainmenu(18)", "cmdkeyletter(39)", "cmdkeyletter(40)"})
        EXPECT_EQ(win->findChild<QWidget*>(QString::fromLatin1(lacking)), nullptr) << lacking;
    EXPECT_EQ(s.cmdkeyletter.count(), 39);
    EXPECT_EQ(s.lblmainmenu.count(), 18);
    for (QWidget* never : {static_cast<QWidget*>(s.Command22), static_cast<QWidget*>(s.Command32),
                           static_cast<QWidget*>(s.Command8), static_cast<QWidget*>(s.Command13),
                           static_cast<QWidget*>(s.Command118), static_cast<QWidget*>(s.Command9),
                           static_cast<QWidget*>(s.Command77), static_cast<QWidget*>(s.Command100),
                           static_cast<QWidget*>(s.txtamounttend), static_cast<QWidget*>(s.Text4)})
        EXPECT_FALSE(ctl::visible(never)) << never->objectName().toStdString();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(s.cmdsideorder(i)->parentWidget(), win) << i;
        EXPECT_EQ(ctl::visible(s.cmdsideorder(i)), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(hitAtCentre(s.cmdsideorder(i)), s.Picture1.get()) << i;
        }
    }
    EXPECT_EQ(s.Picture1->parentWidget(), s.Picture14.get());
    // Quantity and discount are written by code only.
    EXPECT_EQ(s.txtqnt->parentWidget(), s.Frame2.get());
    EXPECT_EQ(s.txtdiscount->parentWidget(), s.Frame2.get());
}

TEST_F(Tablet, CaptionsOfItsOwn)
{
    smallsimple& s = shownAt();
    const std::pair<QString, const char*> captions[] = {
        {s.cmdnotax->Caption(), "No Tax"},
        {s.Check1->text(), "Auto print Rcpt"},
        {s.Check4->text(), "Print logo"},
        {s.Check3->text(), "Don't print user"},
        {s.Check5->text(), "Select employee on each add"},
        {s.Check55->text(), "Done Show keyboard"},
        {s.Label50->Caption(), "N/Sal"},
        {s.Label48->Caption(), "Ring"},
        {s.Label1->Caption(), "Price/tend>"},
        {s.Label13->Caption(), "Enter Barcode or Item Name"},
        {s.Label12->Caption(), "Enter barcode or item name"},
        {s.Command25->Caption(), "Find/Scan"},
        {s.Command103->Caption(), "+Open Order"},
        {s.Command104->Caption(), "Service"},
        {s.Command119->Caption(), "Custmr Lookup"},
        {s.Command101->Caption(), "Log-in Cashier"},
        {s.Command116->Caption(), "KDS"},
        {s.Command34->Caption(), "Edit KDS"},
        {s.Command42->Caption(), "Items"},
        {s.Command38->Caption(), "Expense"},
        {s.Command35->Caption(), "Refund"},
        {s.Command40->Caption(), "Clock-in"},
        {s.Command41->Caption(), "Edit/Menu"},
        {s.Command5->Caption(), "25.00"},
        {s.Command16->Caption(), "30.00"},
        {s.btnadd2->Caption(), "Add"},
        {s.cmdkeyletter(25)->Caption(), "p"},
        {s.cmdkeyletter(26)->Caption(), "Done"},
        {s.cmdkeyletter(38)->Caption(), "<<"},
    };
    for (const auto& [shown, expected] : captions)
        EXPECT_EQ(shown, QString::fromLatin1(expected));
}

// The shortcut frame lies over the band: "Report", the keys 7 8 9, "No
// Tax" and the buttons over the logo's row are touched; what lies beneath
// it never is.
TEST_F(Tablet, WhatATouchAtEachCentreReaches)
{
    smallsimple& s = shownAt();
    for (QWidget* front : {static_cast<QWidget*>(s.Command1), static_cast<QWidget*>(s.Command19),
                           static_cast<QWidget*>(s.Command20), static_cast<QWidget*>(s.Command57),
                           static_cast<QWidget*>(s.cmdnotax), static_cast<QWidget*>(s.Command27),
                           static_cast<QWidget*>(s.Command28), static_cast<QWidget*>(s.Command119),
                           static_cast<QWidget*>(s.Command42), static_cast<QWidget*>(s.Command38),
                           static_cast<QWidget*>(s.Command35), static_cast<QWidget*>(s.Command40),
                           static_cast<QWidget*>(s.Command41), static_cast<QWidget*>(s.Text1)})
        EXPECT_EQ(hitAtCentre(front), front) << front->objectName().toStdString();
    for (QWidget* under :
         {static_cast<QWidget*>(s.Command4), static_cast<QWidget*>(s.Command112),
          static_cast<QWidget*>(s.Command113), static_cast<QWidget*>(s.Command5),
          static_cast<QWidget*>(s.Command16), static_cast<QWidget*>(s.Command3),
          static_cast<QWidget*>(s.btnadd), static_cast<QWidget*>(s.Command2),
          static_cast<QWidget*>(s.Command104), static_cast<QWidget*>(s.Command107),
          static_cast<QWidget*>(s.Command108), static_cast<QWidget*>(s.Command114),
          static_cast<QWidget*>(s.Command31), static_cast<QWidget*>(s.Command93),
          static_cast<QWidget*>(s.Command102), static_cast<QWidget*>(s.Command37),
          static_cast<QWidget*>(s.Command124), static_cast<QWidget*>(s.checkprinkbarccode),
          static_cast<QWidget*>(s.Check2)}) {
        EXPECT_NE(hitAtCentre(under), under) << under->objectName().toStdString();
        // "Add" waits for a price; "0.00" is a touch key like the keypad's.
        if (under != s.btnadd.get() && under != s.Command2.get()) {
            EXPECT_TRUE(under->isEnabled()) << under->objectName().toStdString();
            EXPECT_NE(under->focusPolicy() & Qt::TabFocus, 0) << under->objectName().toStdString();
        }
    }
    // Beneath, yet pressed from code as on any screen.
    s.Command4->press();
    EXPECT_EQ(s.Text1->Text(), "10.00");
}

} // namespace
