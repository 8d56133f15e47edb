// The order-type chooser.
#include "tables/frmcarryorout.h"
#include "support/tenderstub.h"

namespace {

class Chooser : public TenderStub {
protected:
    // Shows the chooser over the order screen and points getform at that screen; Label1 gets the
    // tender's name, which decides which tender button the chooser presses again.
    frmcarryorout& open(const QString& label1)
    {
        frmcarryorout& c = form<frmcarryorout>();
        c.show(&screen());
        c.getform = &screen();
        c.Label1->setCaption(label1);
        return c;
    }
};

TEST_F(Chooser, Window)
{
    frmcarryorout& c = open("Cash");
    EXPECT_EQ(c.Command1->Caption(), "Carry-out");
    EXPECT_EQ(c.Command2->Caption(), "Dine-in");
    EXPECT_EQ(c.Command3->Caption(), "Delivery");
    // Label1 carries the tender name for the buttons to read but is never shown.
    EXPECT_FALSE(ctl::visible(c.Label1));
    EXPECT_TRUE(c.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(c.ScaleWidth(), 9270);
    EXPECT_EQ(c.Label2->text(), "Not restaurant? no problem you go to edit menu and check don't "
                                "show carry-out, dine-in & delivery box ");
}

TEST_F(Chooser, EachButtonSetsTheTypeAndPressesTheTenderOfLabel1Again)
{
    // Per case: the button pressed, Label1's tender, the order type expected on lblordertype, and
    // the tender button expected to be pressed again, or nullptr when none is.
    const struct { int button; const char* label1; const char* type; const char* pressed; } cases[] = {
        {1, "Cash", "Carry-out", "cmdcash"},
        {2, "Credit", "Dine-in", "cmdcredit"},
        {3, "Cash", "Delivery", "cmdcash"},
        {2, "Online", "Dine-in", nullptr},   // neither kind: the type only
    };
    for (const auto& c : cases) {
        // Each case starts from no recorded presses and a fresh stub, so the press counts are per
        // case.
        presses.clear();
        stubTender();
        frmcarryorout& ch = open(QString::fromLatin1(c.label1));
        // Index 0 stays empty so that c.button values 1 to 3 pick Command1 to Command3 directly.
        CommandButton* b[] = {nullptr, ch.Command1, ch.Command2, ch.Command3};
        b[c.button]->press();
        if (c.pressed) {
            ASSERT_EQ(presses.size(), 1u) << c.type;
            EXPECT_EQ(presses[0].button, QString::fromLatin1(c.pressed));
            EXPECT_EQ(presses[0].ordertype, QString::fromLatin1(c.type))
                << "the type is set before the tender runs again";
        } else {
            EXPECT_TRUE(presses.empty());
        }
        // The type is set even when Label1 names no tender and nothing is pressed.
        EXPECT_EQ(screen().lblordertype->Caption(), QString::fromLatin1(c.type));
        EXPECT_FALSE(ch.isLoaded()) << "the chooser is gone";
    }
}

TEST_F(Chooser, LastTenderButtonPressedWins)
{
    // Cash asks, then Credit asks again while the chooser is open.
    settings([] { mod::optionflags[mod::flag::noordertype] = "0"; });
    fries(screen());
    watchTender();
    screen().cmdcash->press();
    screen().cmdcredit->press();
    frmcarryorout& c = form<frmcarryorout>();
    ASSERT_TRUE(c.isVisible());
    c.Command2->press();
    // Three presses: Cash and Credit by the test, then Credit once more by the chooser, because
    // the second ask replaced the first.
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[2].button, "cmdcredit");
    EXPECT_EQ(presses[2].ordertype, "Dine-in");
    EXPECT_TRUE(lastElements().endsWith("#Credit:9.00")) << lastElements().toStdString();
    EXPECT_FALSE(c.isLoaded());
}

TEST_F(Chooser, SafeWhenTheNestedTenderClosesOrReopensIt)
{
    // The tender the chooser presses may unload the chooser itself, or
    // open it again; neither may break the chooser's own end.
    stubTender([](const QString&) { form<frmcarryorout>().unload(); });
    // The nested tender unloads the chooser while its own handler is still running; the chooser
    // must stay unloaded afterwards.
    open("Cash").Command1->press();
    EXPECT_FALSE(form<frmcarryorout>().isLoaded());

    stubTender([](const QString&) { form<frmcarryorout>().show(); });
    open("Cash").Command3->press();
    // presses is not cleared between the two parts, so 2 means one re-press in each.
    EXPECT_EQ(presses.size(), 2u);
    // Even when the nested tender shows the chooser again, the chooser's own close runs after it
    // and wins.
    EXPECT_FALSE(form<frmcarryorout>().isLoaded());
}

TEST_F(Chooser, WithoutAnOrderScreenItOnlyCloses)
{
    stubTender();
    frmcarryorout& c = open("Cash");
    // With no order screen to return to, a button only closes the chooser.
    c.getform = nullptr;
    c.Command1->press();
    EXPECT_TRUE(presses.empty());
    EXPECT_FALSE(c.isLoaded());
}

} // namespace
