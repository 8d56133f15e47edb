// The big screen opened by its start button: what it covers and leaves in
// reach, its own captions and start state, a sale through its keypad and
// quick amounts, and how it looks on the usual displays.
#include "support/orderfixture.h"
#include "app/frmsplash.h"
#include "platform/screen.h"
#include "support/captionfit.h"

#include "customers/frmcustomerdisplay.h"
#include "kitchen/frmkichendiplay.h"
#include "reports/onedayreport.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/frmlogin.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QRegion>
#include <QWindow>

namespace {

class BigScreen : public TenderTest {
protected:
    void SetUp() override
    {
        TenderTest::SetUp();
        bigSettings();
    }
    // Main tax 0, category 2 "Drinks" with "Juice" at 2.00 in its slot 5.
    void bigSettings(const std::function<void()>& more = {})
    {
        settings([more] {
            mod::taxsettings[mod::tax::main] = "0";
            mod::categoryname[1] = "Sides";
            mod::categoryname[2] = "Drinks";
            item(65, "Juice", "200");
            if (more)
                more();
        });
    }
    // Opened from the start window on a display of w x h pixels (design:
    // 1290 x 796).
    mainbigform& opened(int w = 1290, int h = 796)
    {
        screen::setSize(w * 15, h * 15);
        form<frmsplash>().show();
        click(form<frmsplash>().Command5);
        return form<mainbigform>();
    }
    // Whether a touch at the centre of `control` lands on `on` (or inside
    // it, as on a list's rows).
    static bool lands(QWidget* control, QWidget* on)
    {
        QWidget* hit = hitAtCentre(control);
        return hit == on || (hit && on->isAncestorOf(hit));
    }
    static QWidget* w(QWidget* c) { return c; }
};

// The start button loads the screen, files an earlier day, widens the amount
// display, the lists and the receipt over the side-order column and shows
// the shortcut frame before the first show.
TEST_F(BigScreen, StartButtonFilesTheEarlierDayAndShowsTheShortcutFrame)
{
    bigSettings([] { mod::dayclosetime = "0"; });
    const QByteArray earlier =
        "11/13/2015,11132015093005,Tea:1.50:1::0:0.00:30:1.5:#Cash:1.50,1.50,0,0.00,1,,,,,,,,,,,"
        "0,0,0,0,,,,,,,,,,,";
    writeData("mytodaydata.txt", earlier + "\r\n");
    mainbigform& s = opened();
    EXPECT_EQ(readData("11-13-2015.txt"), earlier + "\r\n\r\n");
    EXPECT_TRUE(saleLines().isEmpty());
    EXPECT_TRUE(s.Timer4->Enabled());
    EXPECT_FALSE(s.Timer5->Enabled());

    QWidget* win = s.window();
    EXPECT_EQ(win->windowTitle(), "Plinthor");
    EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(win->size(), QSize(1290, 796));
    EXPECT_EQ(form<frmLogin>().getform.data(), static_cast<Form*>(&s));
    EXPECT_FALSE(form<frmsplash>().isLoaded());
    // At the design size the places are the recorded ones.
    const std::pair<int, int> places[] = {
        {ctl::width(s.Text1), 10785},   {ctl::width(s.List1), 8415},
        {ctl::left(s.List1) + ctl::width(s.List1), 10575},
        {ctl::left(s.List3), 10570},    {ctl::left(s.List3) + ctl::width(s.List3), 12100},
        {ctl::width(s.txtreceipt), 10800}, {ctl::width(s.Text5), 7165}};
    for (const auto& [shown, laid] : places)
        EXPECT_NEAR(shown, laid, 15);

    EXPECT_TRUE(ctl::visible(s.Frame7));
    EXPECT_TRUE(lands(s.Label33, s.Frame7)) << "the strip lies behind the frame";
    for (QWidget* hidden : {w(s.Text9), w(s.Frame1), w(s.Frame4), w(s.Frame5), w(s.Frame6),
                            w(s.Label7), w(s.Command13)})
        EXPECT_FALSE(ctl::visible(hidden)) << hidden->objectName().toStdString();
    EXPECT_EQ(s.Timer1->Interval(), 1);
    EXPECT_EQ(s.Timer8->Interval(), 6000);
    EXPECT_NE(win->findChild<QWidget*>("cmdkeyletter(40)"), nullptr);
    EXPECT_EQ(win->findChild<QWidget*>("lblmainmenu(18)"), nullptr);
    EXPECT_EQ(win->findChild<QWidget*>("cmdkeyletter(39)"), nullptr);
    EXPECT_EQ(win->palette().color(QPalette::Window), QColor(192, 0, 0));
    // The shortcut frame is painted in the button face, so that its dark
    // grey discount total reads on it.
    EXPECT_TRUE(s.Frame7->autoFillBackground());
    EXPECT_EQ(s.Frame7->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    for (CommandButton* off : {s.cmdcash.get(), s.cmdcredit.get(), s.btnadd.get(), s.btnadd2.get(),
                               s.Command115.get(), s.cmdnotax.get()})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // The quantity and discount boxes are covered but the Tab key reaches
    // them; the price box is not a tab stop.
    EXPECT_TRUE(s.txtqnt->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(s.txtdiscount->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(s.txtprice->focusPolicy() & Qt::TabFocus);
}

// The editor's Save runs the load again on the live screen: the ticket
// stays, the tender waits for the next line, the frame and the widened
// places stay, the second name box stays hidden.
TEST_F(BigScreen, EditorSaveKeepsTheTicketTheFrameAndTheWidths)
{
    mainbigform& s = opened();
    mod::askpasswordflag = "0";
    ring(s, "250");
    ASSERT_TRUE(s.cmdcash->isEnabled());
    s.Frame7->setVisible(true);
    click(s.Command41);   // "Edit/Menu"
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.getform.data(), static_cast<Form*>(&s));
    const int widened = ctl::width(s.Text1);
    // The print options start clear and keep what the cashier ticked.
    for (QCheckBox* option : {static_cast<QCheckBox*>(s.Check3), static_cast<QCheckBox*>(s.Check4),
                              static_cast<QCheckBox*>(s.checkprinkbarccode)}) {
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
        option->setChecked(true);
    }
    click(editor.Command1);   // Save
    for (QCheckBox* option : {static_cast<QCheckBox*>(s.Check3), static_cast<QCheckBox*>(s.Check4),
                              static_cast<QCheckBox*>(s.checkprinkbarccode)})
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_EQ(s.List1->ListCount(), 1);
    EXPECT_TRUE(s.cmdcash->isEnabled()) << "what is due can still be paid";
    EXPECT_TRUE(s.cmdcredit->isEnabled());
    EXPECT_TRUE(ctl::visible(s.Frame7));
    EXPECT_EQ(ctl::width(s.Text1), widened);
    EXPECT_FALSE(ctl::visible(s.Text9));
    EXPECT_EQ(s.window()->focusWidget(), s.txtprice.get()) << "the amount display hands it on";
    ring(s, "100");
    EXPECT_TRUE(s.cmdcash->isEnabled());
}

// What a touch at the centre of each control reaches once the frame is
// shown: the covered buttons are pressed by code or through the frame.
TEST_F(BigScreen, WhatATouchAtEachCentreReaches)
{
    mainbigform& s = opened();
    struct Case {
        QWidget* control;
        QWidget* reached;
    };
    const Case cases[] = {
        {s.Command22, s.cmdnotax},     {s.Command4, s.Text1},       {s.Command5, s.Text1},
        {s.Command16, s.Text1},        {s.Command112, s.Text1},     {s.Command113, s.Text1},
        {s.Command107, s.Text1},       {s.Command104, s.Text1},     {s.Command108, s.Text1},
        {s.Command114, s.Text1},       {s.txtprice, s.Text1},       {s.btnadd, s.txtitemname},
        {s.Command2, s.txtitemname},   {s.Command3, s.txtitemname}, {s.Command124, s.txtitemname},
        {s.Command93, s.txtitemname},  {s.Command102, s.txtitemname}, {s.Command37, s.Command40},
        {s.Picture14, s.Picture14},    {s.Command28, s.Command28},  {s.Command27, s.Command27},
        {s.Command119, s.Command119},  {s.Check2, s.Text1},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(lands(c.control, c.reached)) << c.control->objectName().toStdString();
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(lands(s.cmdsideorder(i), s.Text1) || lands(s.cmdsideorder(i), s.List1)
                    || lands(s.cmdsideorder(i), s.List3))
            << i;
    EXPECT_EQ(s.Frame2->title(), "");
    EXPECT_EQ(s.Frame7->title().trimmed(), "");
    EXPECT_EQ(s.Frame7->title().size(), 61);
}

// On every display the side-order column lies wholly behind the amount
// display and the ticket lists: not a pixel of it peeps out.
TEST_F(BigScreen, SideOrderColumnWhollyCoveredAtEachSize)
{
    for (const QSize px : {QSize(1290, 796), QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(px.width());
        forms::resetAll();
        resize::resetlayouts();
        mainbigform& s = opened(px.width(), px.height());
        QRegion cover;
        for (QWidget* c : {w(s.Text1), w(s.List1), w(s.List3)})
            cover += onWindow(c);
        for (int i = 0; i < 30; ++i)
            EXPECT_TRUE((QRegion(onWindow(s.cmdsideorder(i))) - cover).isEmpty()) << i;
    }
}

// The captions this screen has of its own.
TEST_F(BigScreen, CaptionsOfItsOwn)
{
    mainbigform& s = opened();
    const std::pair<QString, const char*> captions[] = {
        {s.Check5->text(), "Select emp on add"},        {s.Command34->Caption(), "Edit KDS"},
        {s.Command116->Caption(), "KDS"},               {s.Label12->Caption(), "Enter barcode or item name"},
        {s.Command119->Caption(), "Custmr Lookup"},     {s.Label44->Caption(), "Total Dscnts:"},
        {s.Label13->Caption(), "Enter Barcode or Item Name"}, {s.Check4->text(), "Print logo"},
        {s.cmdnotax->Caption(), "NoTax"},               {s.Command101->Caption(), "Log-in Cashier"},
        {s.Check3->text(), "Don't print user"},         {s.Command37->Caption(), "Refund"},
        {s.Command93->Caption(), "Expenses/ Venders"},  {s.Command102->Caption(), "Clck-In"},
        {s.Command103->Caption(), "+Open Order"},       {s.Command104->Caption(), "Service"},
        {s.Command25->Caption(), "Find/Scan"},          {s.Command123->Caption(), "More Category Mode"},
        {s.Label5->Caption(), "Qntity"},                {s.Label15->Caption(), "Dcnt%"},
        {s.Label1->Caption(), "Price/tend>"},           {s.Command5->Caption(), "25.00"},
        {s.Command16->Caption(), "30.00"},              {s.Command42->Caption(), "Items"},
        {s.Command94->Caption(), "About"},              {s.Label7->Caption(), "$"},
        {s.Command115->toolTip(), "Same as credit but online order add into order"},
        {s.txtqnt->toolTip(), "Hit enter to collect payment box"},
    };
    for (const auto& [shown, expected] : captions)
        EXPECT_EQ(shown, QString::fromLatin1(expected));
}

// The mode switch starts in item mode here; a category pick then rings
// from its own slots, the page in front of the side-order column.
TEST_F(BigScreen, CategoryModeAndAPageOfDrinks)
{
    mainbigform& s = opened();
    struct Step {
        const char* caption;
        bool categories;
    };
    for (const Step& step : {Step{"<<More Catgry Mode", false}, Step{"Less Category Mode", true},
                             Step{"<<More Catgry Mode", false}}) {
        SCOPED_TRACE(step.caption);
        s.Command123->press();
        EXPECT_EQ(s.Command123->Caption(), step.caption);
        for (int i = 0; i < 17; ++i) {
            EXPECT_EQ(ctl::visible(s.lblcat(i)), step.categories) << i;
            EXPECT_EQ(ctl::visible(s.txtmainmenuQT(i)), !step.categories) << "tracked or not " << i;
        }
        if (!step.categories) {
            EXPECT_EQ(s.Label35->Caption(), "Options From Sides");
        }
    }
    s.lblcat(2)->onClick();
    s.cmdcats(5)->press();
    EXPECT_EQ(row(s, 0).mid(0, 2), (QStringList{"Juice", "2.00"}));
    EXPECT_EQ(row(s, 0).value(5), "65");
    EXPECT_EQ(s.Label35->Caption(), "Menu from: Drinks");
    s.Check2->setChecked(false);
    s.lblcat(2)->onClick();
    EXPECT_EQ(ctl::left(s.Frame4), 7920);
    EXPECT_EQ(ctl::top(s.Frame4), 3120);
    EXPECT_EQ(hitAtCentre(s.cmdsideorder(4)), static_cast<QWidget*>(s.cmdcats(4)))
        << "the page in front";
}

// The gates of the window buttons the frame covers, pressed through it.
TEST_F(BigScreen, EditMenuThroughTheFrameWithAndWithoutThePassword)
{
    mainbigform& s = opened();
    mod::askpasswordflag = "1";
    mod::dailyreportonlyflag = "0";
    click(s.Command41);
    frmLogin& login = form<frmLogin>();
    ASSERT_TRUE(login.isVisible());
    EXPECT_EQ(login.lbltrueorfalse->Caption(), "grocerryandrestaredit");
    EXPECT_EQ(login.getform.data(), static_cast<Form*>(&s));
    EXPECT_FALSE(s.Timer8->Enabled());
    login.unload(unloadmode::AppWindows);

    mod::askpasswordflag = "0";
    click(s.Command41);
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.window()->windowHandle()->transientParent(), s.window()->windowHandle());
    EXPECT_EQ(editor.getform.data(), static_cast<Form*>(&s));
    editor.unload(unloadmode::AppWindows);

    mod::dailyreportonlyflag = "1";
    mod::askpasswordflag = "1";
    click(s.Command1);
    EXPECT_TRUE(form<onedayreport>().isVisible());
    EXPECT_FALSE(login.isLoaded() && login.isVisible());
}

// A typed amount rung with the big "Add", paid with a quick amount: the
// record, the receipt lines, and what the paid state covers.
TEST_F(BigScreen, SaleWithTheKeypadAndAQuickAmount)
{
    mainbigform& s = opened();
    for (CommandButton* key : {s.Command46.get(), s.Command45.get(), s.Command17.get(), s.Command21.get()})
        click(key);   // 1 2 5 0
    EXPECT_EQ(s.Text1->Text(), "12.50");
    click(s.btnadd2);
    ASSERT_EQ(s.List1->ListCount(), 1);
    EXPECT_EQ(row(s, 0), (QStringList{"Misc 1", "12.50", "1", "0", "0.00", ""}));

    s.Command16->press();
    EXPECT_EQ(s.Text1->Text(), "30.00");
    EXPECT_EQ(s.txtprice->Text(), "30.00");
    click(s.cmdcash);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "17.50");
    ASSERT_EQ(saleLines().size(), 1);
    EXPECT_EQ(saleLines()[0],
              "11/14/2015,11142015103000,Misc 1:12.50:1::0:0.00::12.5:#"
              "---------------------------:0:::0.00:0.00::12.50:#!default:0:::0.00:0.00::12.5:#"
              "Cash:12.50,12.50,0,17.50,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,");
    const QStringList receipt = s.txtreceipt->Text().split(u'\n');
    EXPECT_TRUE(receipt.contains(pad("Cash", "30.00"))) << receipt.join('|').toStdString();
    EXPECT_TRUE(receipt.contains(pad("Change:", "17.50")));
    for (TextArea* shown : {s.txtreceipt.get(), s.txtreporttop.get(), s.Text5.get()}) {
        EXPECT_TRUE(shown->isReadOnly()) << "the receipt is shown, not edited";
        EXPECT_FALSE(shown->focusPolicy() & Qt::TabFocus);
    }

    struct Case {
        QWidget* control;
        QWidget* reached;
    };
    const Case paid[] = {{s.cmdcash, s.Command97},   {s.cmdcredit, s.Command97},
                         {s.btnadd2, s.Command97},   {s.Command116, s.Command97},
                         {s.Command34, s.Command97}, {s.Command42, s.Command99},
                         {s.Command109, s.Command109}, {s.Command7, s.Command7},
                         {s.Command15, s.Command99}};
    for (const Case& c : paid)
        EXPECT_EQ(hitAtCentre(c.control), c.reached) << c.control->objectName().toStdString();
    EXPECT_FALSE(ctl::visible(s.Text9));

    click(s.Command97);
    EXPECT_EQ(s.List1->ListCount(), 0);
    s.Command5->press();
    EXPECT_EQ(s.Text1->Text(), "25.00");
    EXPECT_EQ(s.txtprice->Text(), "25.00");
}

// Every caption fits and every shown control stays on the window, on the
// design display and the two usual ones, idle and after a sale. The copy
// buttons lie behind the shortcut frame, out of every cashier's sight.
TEST_F(BigScreen, CaptionsFitAndNothingLeavesTheWindowAtEachSize)
{
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1290, 796}, Case{1024, 768}, Case{1366, 768}, Case{1920, 1080}}) {
        for (bool afterSale : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1x%2%3").arg(c.w).arg(c.h).arg(afterSale ? " paid" : "")
                             .toStdString());
            forms::resetAll();
            resize::resetlayouts();
            mainbigform& s = opened(c.w, c.h);
            QWidget* win = s.window();
            ASSERT_EQ(win->size(), QSize(c.w, c.h));
            if (afterSale) {
                ring(s, "500");
                click(s.cmdcash);
                ASSERT_TRUE(ctl::visible(s.Command97));
            }
            // What lies behind another control is not seen: the strip and
            // the buttons under the shortcut frame, "00" under "NoTax".
            QStringList cut;
            for (const QString& c : captionfit::cutCaptions(win)) {
                QWidget* control = win->findChild<QWidget*>(c.section(u':', 0, 0));
                if (control && lands(control, control))
                    cut << c;
            }
            EXPECT_EQ(cut, QStringList());
            for (QWidget* c : win->findChildren<QWidget*>()) {
                if (c->objectName().isEmpty() || !c->isVisibleTo(win))
                    continue;
                EXPECT_TRUE(win->rect().contains(onWindow(c))) << c->objectName().toStdString();
            }
        }
    }
}


} // namespace
