// The settings editor opened from the normal order screen and closed again:
// the screen comes back with its idle lock, and the display timer loads the
// editor afresh, hidden, dropping edits that were not saved.
#include "settings/grocerryandrestaredit.h"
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

} // namespace
