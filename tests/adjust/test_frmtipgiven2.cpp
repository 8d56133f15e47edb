// The tender's tip dialog and its held-order twin.
#include "adjust/frmtipgiven2.h"
#include "tables/frmaddopenbig.h"
#include "platform/textrules.h"
#include "support/tenderstub.h"

using textrules::leadingNumber;

namespace {

// Each test lays a ticket on screen(), opens the dialog with open() and drives it through its
// keypad buttons; presses holds the tender buttons the stub saw pressed.
class TipDialog : public TenderStub {
protected:
    frmtipgiven2& open(const QString& mode = "cashitis")
    {
        // The mode must be set before the form is fetched. The Enter test shows its effect:
        // "cashitis" makes Enter press cmdcash again and "carditis" makes it press cmdcredit.
        mod::tippaymode = mode;
        frmtipgiven2& d = form<frmtipgiven2>();
        d.show(&screen());
        // getform names the order screen that Enter splits the tip into.
        // SafeWhenTheNestedTenderClosesTheDialog sets it to nullptr, and then Enter only settles,
        // with no tender press.
        d.getform = &screen();
        return d;
    }

    static void keys(frmtipgiven2& d, const QString& typed)
    {
        // '<' stands for the "<<" key at index 10, and every other character presses the key at
        // its digit value, as the captions in Window order them.
        for (QChar c : typed)
            d.cmdkeyletter(c == u'<' ? 10 : c.digitValue())->press();
    }

    // Pasta and Steak at 7 % tax, each followed by its employee's lines.
    void employeeticket(const QString& anntip = "0.00")
    {
        mainform& s = screen();
        // "!Name" opens an employee's lines and "Name[tip]" holds that employee's tip share, so
        // each dish's share lands two rows below it.
        const QStringList text = {"Pasta", "  !Ann", "  Ann[tip]", "Steak", "  !Bob", "  Bob[tip]"};
        const QStringList amount = {"20.00", "0.00", anntip, "30.00", "0.00", "0.00"};
        for (int i = 0; i < text.size(); ++i)
            s.appendTicketLine({text[i], amount[i], {}, {}, {}, {}});
        // Subtotal 20.00 + 30.00 = 50.00; at 7 % tax that makes 53.50 for both totals.
        s.lbltotholder->setCaption("53.50");
        s.lbltotamountleft->setCaption("53.50");
    }
};

TEST_F(TipDialog, Window)
{
    frmtipgiven2& d = open();
    EXPECT_EQ(d.objectName(), "frmtipgiven2");
    EXPECT_EQ(d.window()->windowTitle(), "Add Tip Amount if given - if not leave blank");
    EXPECT_EQ(d.Label1->text(), "Tip:");
    QStringList captions;
    for (int i : d.cmdkeyletter.indexes())
        captions << d.cmdkeyletter(i)->Caption();
    EXPECT_EQ(captions, QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "<<"}));
    EXPECT_EQ(d.cmdkeyletter_loan->Caption(), "Enter");
    EXPECT_EQ(form<frmtipgiven>().objectName(), "frmtipgiven");
}

TEST_F(TipDialog, KeypadShowsTwoImpliedDecimals)
{
    // txtprice keeps the typed digits and Text8 reads them as cents, so "125" becomes 125 / 100 =
    // 1.25.
    const struct { const char* typed; const char* shown; const char* digits; } cases[] = {
        {"1", "0.01", "1"},       {"12", "0.12", "12"},  {"125", "1.25", "125"},
        {"1250", "12.50", "1250"}, {"0", "", ""},          // a leading zero is never kept
        {"05", "0.05", "5"},      {"12<", "0.12", "12"},   // "<<" removes only a selection
    };
    for (const auto& c : cases) {
        frmtipgiven2& d = open();
        // Each case starts from empty digits whatever the form held before.
        d.txtprice->setText(QString());
        keys(d, QString::fromLatin1(c.typed));
        EXPECT_EQ(d.Text8->Text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(d.txtprice->Text(), QString::fromLatin1(c.digits)) << c.typed;
    }
    frmtipgiven2& d = open();
    d.txtprice->setText("125");
    // "<<" clears the digits only when they are selected.
    d.txtprice->selectAll();
    keys(d, "<");
    EXPECT_EQ(d.txtprice->Text(), "");
    EXPECT_EQ(d.Text8->Text(), "");
}

TEST_F(TipDialog, TypingTakesOnlyWhatKeepsANumber)
{
    frmtipgiven2& d = open();
    // Only digits are kept, so "1a2-" gives "12", which shows as 0.12.
    d.txtprice->typeText("1a2-");
    EXPECT_EQ(d.txtprice->Text(), "12");
    EXPECT_EQ(d.Text8->Text(), "0.12");
    // Text8 takes a second point out, leaving one.
    d.Text8->setText("1..5");
    EXPECT_EQ(d.Text8->Text(), "1.5");
}

TEST_F(TipDialog, EnterSplitsSettlesAndPressesTheSameTenderAgain)
{
    for (const char* mode : {"cashitis", "carditis"}) {
        presses.clear();
        screen().Command3_Click();
        employeeticket();
        mod::tipsettled = false;
        stubTender();
        frmtipgiven2& d = open(QString::fromLatin1(mode));
        keys(d, "1000");
        ASSERT_EQ(d.Text8->Text(), "10.00");
        d.cmdkeyletter_loan->press();

        mainform& s = screen();
        // The 10.00 tip is split by subtotal: Ann's 20.00 of 50.00 gives 4.00 and Bob's 30.00
        // gives 6.00. Both totals grow by the tip, 53.50 + 10 = 63.5.
        EXPECT_EQ(rows(s.List3), QStringList({"20.00", "0.00", "4.00", "30.00", "0.00", "6.00"}));
        EXPECT_EQ(s.lbltotholder->Caption(), "63.5");
        EXPECT_EQ(leadingNumber(s.lbltotamountleft->Caption()), 63.5);
        EXPECT_TRUE(mod::tipsettled);
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].button, QString(mode) == "cashitis" ? "cmdcash" : "cmdcredit");
        // Enter unloads the dialog once the tender has been pressed again.
        EXPECT_FALSE(d.isLoaded());
    }
}

TEST_F(TipDialog, BlankTipSettlesZeroSharesAndLeavesTheTotals)
{
    employeeticket();
    stubTender();
    // A blank tip still settles and presses the tender once, writes 0.00 shares and leaves the
    // captions as they were.
    open().cmdkeyletter_loan->press();
    EXPECT_EQ(rows(screen().List3),
              QStringList({"20.00", "0.00", "0.00", "30.00", "0.00", "0.00"}));
    EXPECT_EQ(screen().lbltotholder->Caption(), "53.50");
    EXPECT_TRUE(mod::tipsettled);
    EXPECT_EQ(presses.size(), 1u);
}

// A share given before (at the table) stays; a tip typed now comes on top
// of it, and a blank answer takes nothing back.
TEST_F(TipDialog, AShareGivenBeforeIsKeptAndANewTipAdded)
{
    const struct {
        const char* typed;
        const char* ann;
        const char* bob;
        const char* total;
    } cases[] = {
        {"1000", "7.00", "6.00", "66.5"},   // 56.50 + 10.00
        {"", "3.00", "0.00", "56.50"},
    };
    for (const auto& c : cases) {
        screen().Command3_Click();
        employeeticket("3.00");
        // The share given before is in both totals.
        screen().lbltotholder->setCaption("56.50");
        screen().lbltotamountleft->setCaption("56.50");
        stubTender();
        frmtipgiven2& d = open();
        keys(d, QString::fromLatin1(c.typed));
        d.cmdkeyletter_loan->press();
        EXPECT_EQ(screen().List3->List(2), c.ann) << c.typed;
        EXPECT_EQ(screen().List3->List(5), c.bob) << c.typed;
        EXPECT_EQ(screen().lbltotholder->Caption(), c.total) << c.typed;
    }
}

TEST_F(TipDialog, SafeWhenTheNestedTenderClosesTheDialog)
{
    employeeticket();
    // The stub unloads the dialog while Enter's nested tender runs. The test checks that one press
    // still happens and the dialog stays unloaded.
    stubTender([](const QString&) { form<frmtipgiven2>().unload(); });
    open().cmdkeyletter_loan->press();
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_FALSE(form<frmtipgiven2>().isLoaded());

    // No order screen behind it: settles and closes.
    mod::tipsettled = false;
    frmtipgiven2& d = open();
    // With no order screen behind it, Enter settles without pressing a tender, so presses stays at
    // 1.
    d.getform = nullptr;
    d.cmdkeyletter_loan->press();
    EXPECT_TRUE(mod::tipsettled);
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(TipDialog, HeldOrderTwinPressesReadyToPayAgain)
{
    employeeticket();
    int readytopay = 0;
    frmaddopenbig& picker = form<frmaddopenbig>();
    picker.load();
    picker.heldOrder(2).lines = {{"Pasta", "20.00", "1", "", "0.07", "0.00"},
                                 {"  !Ann", "0.00", "", "", "0", "0.00"},
                                 {"  Ann[tip]", "0.00", "", "", "0", "0.00"}};
    picker.heldOrder(2).total = "21.40";
    picker.Command1(2)->press();
    // The handler is set after Command1 has loaded held order 2, so only the tip dialog's press of
    // Command6 is counted.
    picker.Command6->onClick = [&] { ++readytopay; };
    frmtipgiven& d = form<frmtipgiven>();
    d.show();
    for (int k : {5, 0, 0})
        d.cmdkeyletter(k)->press();
    d.cmdkeyletter_loan->press();
    EXPECT_EQ(readytopay, 1);
    EXPECT_EQ(picker.heldOrder(2).lines[2].amount, "5.00") << "the share goes to the held slot";
    EXPECT_EQ(picker.List3->List(2), "5.00");
    EXPECT_TRUE(mod::tipsettled);
    EXPECT_EQ(screen().lbltotholder->Caption(), "53.50") << "no order-screen total is touched";
    EXPECT_FALSE(d.isLoaded());
}

} // namespace
