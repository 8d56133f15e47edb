// The per-line employee picker: every add with "Select employee on each
// add" ticked asks which employee the line is for.
#include "staff/frmemploeselctor.h"
#include "support/orderfixture.h"

namespace {

class Picker : public OrderTest {
protected:
    frmemploeselctor& picker() { return form<frmemploeselctor>(); }
    QStringList captions()
    {
        QStringList c;
        for (int i = 0; i < 4; ++i)
            c << picker().cmdempllist(i)->Caption();
        return c;
    }
};

TEST_F(Picker, ButtonsFollowTheLinesOfTheEmployeeFile)
{
    // A file as the add leaves it (first line empty) and one rewritten
    // after a punch (first employee on line 0) offer the same buttons.
    for (const char* file : {"\r\n1001#Ann##0\r\n1002#Bob##0\r\n", "1001#Ann##0\r\n1002#Bob##0\r\n\r\n"}) {
        writeData("employee.txt", file);
        mainform& s = screen();
        s.Check5->setValue(1);
        ring(s, "2000");
        ASSERT_TRUE(picker().isVisible()) << file;
        EXPECT_EQ(captions(), QStringList({"", "Ann", "Bob", ""})) << file;
        EXPECT_FALSE(ctl::visible(picker().cmdempllist(0)));
        EXPECT_FALSE(s.Enabled());
        picker().Command1->press();   // Cancel
        EXPECT_FALSE(picker().isLoaded());
        EXPECT_TRUE(s.Enabled());
        EXPECT_EQ(s.List1->ListCount(), 1) << "Cancel adds nothing";
        s.Command3->press();
    }
    // An empty line keeps its button blank; the next keeps its own number.
    writeData("employee.txt", "\r\n1001#Ann##0\r\n\r\n1003#Cy##0\r\n");
    mainform& s = screen();
    s.Check5->setValue(1);
    ring(s, "500");
    EXPECT_EQ(captions(), QStringList({"", "Ann", "", "Cy"}));
}

TEST_F(Picker, APickAddsTheEmployeeAndTipLinesWithoutTax)
{
    writeData("employee.txt", "\r\n1001#Ann##0\r\n1002#Bob##0\r\n");
    mainform& s = screen();
    s.txtdiscount->setText("10");
    s.Check5->setValue(1);
    typePrice(s, "2000");
    s.btnadd->press();
    ASSERT_TRUE(picker().isVisible());
    const double rate = mod::currenttaxrate;
    EXPECT_DOUBLE_EQ(rate, 0.07);
    picker().cmdempllist(1)->press();

    EXPECT_EQ(rows(s.List1), QStringList({s.List1->List(0), "  !Ann", "  Ann[tip]"}));
    EXPECT_EQ(rows(s.List3), QStringList({"18.00", "0.00", "0.00"}));
    EXPECT_EQ(row(s, 1)[3].toDouble(), 0.0);
    EXPECT_EQ(row(s, 2)[3].toDouble(), 0.0);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "19.26");
    EXPECT_EQ(s.txtdiscount->Text(), "10");
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, rate);
    EXPECT_EQ(s.Timer8->Interval(), 60000);
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_TRUE(s.Enabled());

    // The no-tax add asks too.
    typePrice(s, "500");
    s.cmdnotax->press();
    ASSERT_TRUE(picker().isVisible());
    picker().cmdempllist(2)->press();
    EXPECT_EQ(s.List1->List(4), "  !Bob");
    EXPECT_EQ(s.List1->List(5), "  Bob[tip]");
    EXPECT_EQ(s.List1->ListCount(), 6);
}

TEST_F(Picker, UntickedAddsOpenNothing)
{
    writeData("employee.txt", "\r\n1001#Ann##0\r\n");
    mainform& s = screen();
    ring(s, "2000");
    EXPECT_FALSE(formExists<frmemploeselctor>() && picker().isLoaded());
}

} // namespace
