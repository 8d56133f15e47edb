// The settings editor opened from the normal order screen and closed again:
// the screen comes back with its idle lock, and the display timer loads the
// editor afresh, hidden, dropping edits that were not saved.
#include "app/services.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/frmlogin.h"
#include "support/orderfixture.h"

#include <QWindow>

namespace {

class EditorOpen : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        writeSettings([](QStringList&) {
            mod::menuitemname[153] = QStringLiteral("Tea");
            mod::menuitemprice[153] = QStringLiteral("150");
            mod::menuitemstock[153] = QStringLiteral(" 5");
        });
    }
    static void click(QWidget* w)
    {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(6, w->height() / 2);
            QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    }
};

TEST_F(EditorOpen, CloseBringsTheScreenBackAndTheTimerReloadsTheEditor)
{
    mainform& s = screen();
    click(s.Command124);
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ASSERT_TRUE(ed.isVisible());
    EXPECT_EQ(ed.Width(), 1024 * 15) << "the editor covers the screen";
    EXPECT_EQ(ed.getform, &s);
    EXPECT_FALSE(s.Timer8->Enabled());

    click(ed.txtcategory(5));
    click(ed.txtprice(4));
    for (int k : {34, 33, 28})
        ed.cmdkeyletter(k)->press();
    EXPECT_EQ(mod::menuitemprice[154], QStringLiteral("125"));
    EXPECT_EQ(mod::menuitemstock[153], QStringLiteral("5"));

    s.hide();
    click(ed.Command2);
    EXPECT_FALSE(ed.isLoaded());
    EXPECT_TRUE(s.isVisible()) << "Close shows a hidden opener too";
    EXPECT_TRUE(s.Timer8->Enabled());

    advance(1000);
    EXPECT_TRUE(ed.isLoaded()) << "the display timer loads it again";
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(mod::menuitemprice[154], QString()) << "unsaved edits are gone";
    EXPECT_EQ(mod::menuitemstock[153], QStringLiteral(" 5"));

    click(s.Command8);
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(ed.lblactivecatgory->Caption(), QStringLiteral("0"));
    EXPECT_EQ(ed.cmdkeyletter(0)->Caption(), QStringLiteral("A"));
    EXPECT_TRUE(ctl::visible(ed.Frame6));
}

TEST_F(EditorOpen, UnloadShowsOnlyAVisibleOpenerAndCloseNeedsNone)
{
    mainform& s = screen();
    click(s.Command8);
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    s.hide();
    s.Timer8->setEnabled(false);
    ed.unload();
    EXPECT_FALSE(s.isVisible()) << "an unload by code leaves a hidden opener hidden";
    EXPECT_FALSE(s.Timer8->Enabled());

    ed.show();
    ed.getform = nullptr;
    click(ed.Command2);
    EXPECT_FALSE(ed.isLoaded());
    EXPECT_FALSE(s.isVisible());
}

// A password is saved as typed or not at all: a character the settings
// line cannot hold stays in the box with a message, the stored password
// keeps opening the guarded actions, and Save waits. A password saved is
// the one typed, in this run and after a restart, at an action and at the
// lock.
TEST_F(EditorOpen, APasswordIsKeptAsTypedOrRefused)
{
    mainform& s = screen();
    click(s.Command124);
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    click(ed.Command4);
    TextBox* password = ed.Text2(mod::text::password);
    const QString stored = password->Text();
    ASSERT_FALSE(stored.isEmpty());
    const QByteArray file = readData("allsetting2.txt");
    const QString refusal = QStringLiteral(
        "A password cannot hold \"^\" or \"~\" or a line break: the settings file keeps its "
        "entries apart with them. The password stays as it was until the box holds one without "
        "them.");
    for (const char* refused : {"12^34", "~9", "a~b^c"}) {
        SCOPED_TRACE(refused);
        msgbox::clearShown();
        click(password);
        password->selectAll();
        password->typeText(QString::fromLatin1(refused));
        EXPECT_EQ(password->Text(), QString::fromLatin1(refused));
        EXPECT_EQ(mod::optiontext(mod::text::password), stored);
        EXPECT_EQ(messages(), QStringList{refusal});
        msgbox::clearShown();
        click(ed.Command1);
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("These boxes hold what cannot be kept: the Admin password. "
                                             "Correct each, or close the editor to keep what is stored. "
                                             "Nothing was saved.")});
        EXPECT_TRUE(readData("allsetting2.txt") == file);
        EXPECT_TRUE(ed.isVisible());
        password->selectAll();
        password->typeText(stored);
    }

    // Corrected, it is saved exactly as typed, other punctuation included.
    const QString typed = QStringLiteral("12-3|4!.!#:,");
    msgbox::clearShown();
    password->selectAll();
    password->typeText(typed);
    EXPECT_TRUE(messages().isEmpty());
    click(ed.Command1);
    EXPECT_EQ(mod::adminpassword, typed) << "the screen's load takes the saved password";
    frmLogin& login = form<frmLogin>();
    auto opens = [&](const QString& tried) {
        s.Label42->setCaption(QStringLiteral("0"));
        login.show(&s);
        login.getform = &s;
        login.lbltrueorfalse->setCaption(QStringLiteral("void"));
        login.Text3->typeText(tried);
        login.Text3->typeKey(13);
        const bool opened = s.Label42->Caption() == QStringLiteral("1");
        if (login.isLoaded())
            login.unload();
        s.setEnabled(true);
        return opened;
    };
    EXPECT_TRUE(opens(typed));

    // A restart reads the same password from the file.
    unloadallforms();
    resetModuleTables();
    mainform& again = screen();
    EXPECT_EQ(mod::adminpassword, typed);
    login.lockscreen = true;
    again.setEnabled(false);
    login.show(&again);
    login.getform = &again;
    login.Text3->typeText(typed);
    login.Text3->typeKey(13);
    EXPECT_FALSE(login.isLoaded()) << "the lock opens to the saved password";
    EXPECT_TRUE(again.Enabled());
}

// The screen follows the main tax box every second; a text the box refused
// is no rate, and tickets keep the stored one until it is corrected.
TEST_F(EditorOpen, ARefusedMainTaxNeverReachesTheTickets)
{
    mainform& s = screen();
    click(s.Command124);
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    TextBox* main = ed.txtmaintax(mod::tax::main);
    for (const char* refused : {"7", "1e-2", "-0.05", "0,07"}) {
        SCOPED_TRACE(refused);
        click(main);
        main->selectAll();
        main->typeText(QString::fromLatin1(refused));
        advance(1000);
        EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
        main->selectAll();
        main->typeText(QStringLiteral("0.07"));
    }
    main->selectAll();
    main->typeText(QStringLiteral("0.0825"));
    advance(1000);
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.0825);
}

} // namespace
