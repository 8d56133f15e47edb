// Ringing by barcode and by name on each of the four order screens: the
// scanner's burst into the price box, the name box, the search-hit list,
// the punch clock for an employee's ID and the extra-item editor for a code
// nothing holds.
#include "app/alertbigbox.h"
#include "order/founditemsonsearch.h"
#include "platform/textfile.h"
#include "settings/extraitems.h"
#include "settings/frmaddremoveitem.h"
#include "staff/clkinout.h"
#include "support/orderfixture.h"

namespace {

template <class T>
class Lookup : public EveryScreen<T> {
protected:
    // Employees: 777 clocked in, 888 clocked out.
    void SetUp() override
    {
        EveryScreen<T>::SetUp();
        this->writeData("employee.txt", "777#Ann#cook#1\r\n888#Bob#server#0\r\n");
    }

    // A scanner types the code and Enter at once.
    static void scan(OrderScreen& s, const QString& code)
    {
        s.txtprice->typeText(code);
        s.txtprice->typeKey(13);
    }

    static void enterName(OrderScreen& s, const QString& text)
    {
        s.txtitemname->setText(text);
        s.txtitemname->typeKey(13);
    }

    static bool punchClockFor(OrderScreen& s, const QString& id, bool clockOut)
    {
        clkinout& c = form<clkinout>();
        return c.isVisible() && c.getform == &s && c.Text3->Text() == id
            && c.Command6->isEnabled() == clockOut && c.Command3->isEnabled() == !clockOut
            && !s.Timer8->Enabled();
    }

    static bool notice(const QString& word)
    {
        return formExists<alertbigbox>() && form<alertbigbox>().isVisible()
            && form<alertbigbox>().Label1->Caption() == word;
    }

    static QStringList hitRow(int k)
    {
        founditemsonsearch& f = form<founditemsonsearch>();
        return {f.itemsfound(k)->Caption(), f.lblsideorderprice(k)->Caption(),
                f.lbllocation(k)->Caption(), f.itmearraylocation(k)->Caption()};
    }
};
TYPED_TEST_SUITE(Lookup, Layouts);

TYPED_TEST(Lookup, ScannedCodeFindsEmployeeThenItemThenOpensTheEditor)
{
    OrderScreen& s = this->screen();
    this->item(200, "Soap", "199", "0", "777");   // an ID wins over a barcode
    this->item(201, "Brush", "350", "", "12345");
    this->item(202, "Brush two", "360", "", "123456");

    this->scan(s, "777");
    EXPECT_TRUE(this->punchClockFor(s, "777", true));
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_EQ(s.List1->ListCount(), 0);
    form<clkinout>().unload();
    EXPECT_TRUE(s.Timer8->Enabled()) << "closing the clock gives the idle lock back";
    this->scan(s, "888");
    EXPECT_TRUE(this->punchClockFor(s, "888", false));

    // Leading zeros never reach the price box.
    this->scan(s, "0012345");
    EXPECT_EQ(this->row(s, 0), (QStringList{"Brush", "3.50", "1", "0.07", "0.00", "201"}));
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_TRUE(s.scanforbar);

    this->scan(s, "4242");
    frmaddremoveitem& editor = form<frmaddremoveitem>();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.getform, &s);
    EXPECT_EQ(editor.txtbarcode(0)->Text(), "4242");
    EXPECT_EQ(editor.Command4->Caption(), "Add and Ring");
    EXPECT_FALSE(editor.Command7->isEnabled());
    EXPECT_TRUE(this->notice("Item Not Found"));
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_EQ(s.List1->ListCount(), 1);
}

// Files from before barcodes were checked may give two items one code: a
// scan or the name box rings neither and names both, and leaves the screen
// ready for the next code; a code one item holds still rings it.
TYPED_TEST(Lookup, ABarcodeTwoItemsHoldRingsNeitherAndNamesBoth)
{
    OrderScreen& s = this->screen();
    this->item(200, "Apples", "299", "", "50002");
    this->item(201, "Brush", "350", "", "12345");
    extraitems::appendItem(extraitems::parseItemLine(u"Dup scan~100~~~~0~50002~~~~"));
    const QString both = "The barcode 50002 belongs to Apples and Dup scan: nothing was rung. "
                         "Give each item its own barcode, then scan again.";

    this->scan(s, "50002");
    EXPECT_EQ(this->messages(), QStringList{both});
    EXPECT_EQ(s.ticketLineCount(), 0);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_FALSE(formExists<frmaddremoveitem>() && form<frmaddremoveitem>().isVisible());

    msgbox::clearShown();
    this->enterName(s, "50002");
    EXPECT_EQ(this->messages(), QStringList{both});
    EXPECT_EQ(s.ticketLineCount(), 0);
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());

    // Three holders are all named; a code of one item rings it.
    this->item(202, "Pears", "199", "", "50002");
    msgbox::clearShown();
    this->scan(s, "50002");
    EXPECT_EQ(this->messages(),
              QStringList{"The barcode 50002 belongs to Apples, Pears and Dup scan: nothing was "
                          "rung. Give each item its own barcode, then scan again."});
    msgbox::clearShown();
    this->scan(s, "12345");
    EXPECT_EQ(this->rows(s.List1), QStringList{"Brush"});
    EXPECT_TRUE(this->messages().isEmpty());
}

TYPED_TEST(Lookup, TypedSlowlyTheDigitsAreAPrice)
{
    OrderScreen& s = this->screen();
    this->item(201, "Brush", "350", "", "12345");
    s.txtprice->typeText("12345");
    Clock::advance(200);
    s.txtprice->typeKey(13);
    EXPECT_EQ(this->row(s, 0), (QStringList{"Misc 1", "123.45", "1", "0.07", "0.00", ""}));

    // A second code begun inside the first one's window gets only its rest:
    // its Enter after the window closed is an ordinary Enter.
    Clock::advance(1000);
    this->scan(s, "12345");
    Clock::advance(100);
    s.txtprice->typeText("222");
    Clock::advance(150);
    s.txtprice->typeKey(13);
    EXPECT_EQ(this->rows(s.List1), (QStringList{"Misc 1", "Brush", "Misc 2"}));
    EXPECT_EQ(s.List3->List(2), "2.22");
}

TYPED_TEST(Lookup, AScanWhileTheNameBoxHoldsTextStaysAPrice)
{
    OrderScreen& s = this->screen();
    this->item(201, "Brush", "350", "", "12345");
    s.txtitemname->setText("Brush");
    this->scan(s, "12345");
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_EQ(s.txtprice->Text(), "12345");
    EXPECT_EQ(s.Text1->Text(), "123.45");
    EXPECT_FALSE(form<frmaddremoveitem>().isVisible());
}

TYPED_TEST(Lookup, AnItemWithoutAPriceRingsNothing)
{
    OrderScreen& s = this->screen();
    this->item(201, "Gift", "", "", "555");
    this->scan(s, "555");
    this->enterName(s, "gift");
    EXPECT_EQ(s.List1->ListCount(), 0);
    EXPECT_FALSE(form<frmaddremoveitem>().isVisible());
}

TYPED_TEST(Lookup, NameBoxRingsTheFirstExactBarcodeOrName)
{
    struct Case {
        const char* text;
        const char* rung;   // empty: the hit list opens instead
    };
    const Case cases[] = {
        {"Coke", "Coke"},        // exact name beats the earlier partial "Diet Coke"
        {"COKE", "Coke"},        // names in any case
        {"ke", ""},              // partial only
        {"abc", "abc item"},     // barcode, exactly
        {"ABC", "abc"},          // a barcode's case counts; a name's does not
        {"X-1", "Diet Coke"},    // a barcode that an earlier name holds too
    };
    OrderScreen& s = this->screen();
    for (int slot = 0; slot < mod::menuslotcount; ++slot)
        this->item(slot, "", "");
    this->item(12, "Diet Coke", "150", "", "X-1");
    this->item(40, "Coke", "100");
    this->item(41, "abc item", "200", "", "abc");
    this->item(42, "abc", "300");
    this->item(43, "Xtra X-1 pack", "400");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        s.Command3->press();
        if (formExists<founditemsonsearch>())
            form<founditemsonsearch>().unload();
        this->enterName(s, c.text);
        const bool listed = formExists<founditemsonsearch>() && form<founditemsonsearch>().isVisible();
        if (QString(c.rung).isEmpty()) {
            EXPECT_TRUE(listed);
            EXPECT_EQ(s.List1->ListCount(), 0);
            EXPECT_EQ(s.txtitemname->Text(), c.text) << "the name box keeps the text";
        } else {
            EXPECT_FALSE(listed);
            EXPECT_EQ(this->rows(s.List1), QStringList{c.rung});
        }
    }
}

TYPED_TEST(Lookup, PartialNamesListUpToNineHitsInSlotOrder)
{
    OrderScreen& s = this->screen();
    for (int slot = 0; slot < mod::menuslotcount; ++slot)
        this->item(slot, "", "");
    this->item(12, "Diet Coke", "150");
    mod::menuitemlocation[12] = "Aisle 3";
    this->item(40, "Coke Zero", "1.25");
    mod::menuitemlocation[40] = "Fridge";
    this->enterName(s, "coke");
    founditemsonsearch& list = form<founditemsonsearch>();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.getform, &s);
    EXPECT_EQ(this->hitRow(0), (QStringList{"Diet Coke", "150", "Aisle 3", "12"}));
    EXPECT_EQ(this->hitRow(1), (QStringList{"Coke Zero", "1.25", "Fridge", "40"}));
    EXPECT_EQ(this->hitRow(2), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(ctl::visible(list.Label3));
    EXPECT_EQ(s.List1->ListCount(), 0);

    // Twelve names with an "a": the first nine; a later search with fewer
    // hits leaves no row of the one before.
    for (int i = 0; i < 12; ++i)
        this->item(100 + i, QStringLiteral("a%1").arg(i), "100");
    this->enterName(s, "a");
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(this->hitRow(k)[0], QStringLiteral("a%1").arg(k));
    this->enterName(s, "coke");
    EXPECT_EQ(this->hitRow(1)[0], "Coke Zero");
    for (int k = 2; k < 9; ++k)
        EXPECT_EQ(this->hitRow(k), (QStringList{"", "", "", ""})) << k;
}

TYPED_TEST(Lookup, TouchingAHitRingsItEachTime)
{
    OrderScreen& s = this->screen();
    for (int slot = 0; slot < mod::menuslotcount; ++slot)
        this->item(slot, "", "");
    this->item(50, "Lemon cake", "1000", "0");
    mod::menuitemdiscount[50] = "10";
    this->item(51, "Lemon tea", "200");
    this->enterName(s, "lemon");
    founditemsonsearch& list = form<founditemsonsearch>();
    s.Timer8->setInterval(6000);

    list.itemsfound(0)->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Lemon cake", "9.00", "1", "0", "1.00", "50"}));
    EXPECT_EQ(s.txtdiscount->Text(), "0");
    EXPECT_DOUBLE_EQ(mod::currenttaxrate, 0.07);
    EXPECT_EQ(s.Timer8->Interval(), 60000);
    EXPECT_TRUE(ctl::visible(list.Label3));
    Clock::advance(600);
    list.itemsfound(0)->press();
    Clock::advance(600);
    EXPECT_TRUE(ctl::visible(list.Label3)) << "a second after the last touch";
    Clock::advance(400);
    EXPECT_FALSE(ctl::visible(list.Label3));
    EXPECT_EQ(this->rows(s.List1), (QStringList{"Lemon cake", "Lemon cake"}));
    EXPECT_TRUE(list.isVisible());

    // A blank row rings nothing.
    list.itemsfound(5)->press();
    EXPECT_EQ(s.List1->ListCount(), 2);
    list.Command2->press();
    EXPECT_FALSE(list.isLoaded());
}

TYPED_TEST(Lookup, EmployeeIdInTheNameBoxOpensThePunchClock)
{
    OrderScreen& s = this->screen();
    this->item(5, "888", "100");   // an ID wins over a name
    this->enterName(s, "888");
    EXPECT_TRUE(this->punchClockFor(s, "888", false));
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_EQ(s.List1->ListCount(), 0);
    this->enterName(s, "777");
    EXPECT_TRUE(this->punchClockFor(s, "777", true));
    // IDs match exactly: a blank makes it a name.
    this->enterName(s, " 777");
    EXPECT_EQ(form<clkinout>().Text3->Text(), "777");
}

// Another register shares the items file: an item it adds, changes or
// removes rings (or not) here as the file says, by a scan, by the name box
// and from the hit list, at the slot the item was first given.
TYPED_TEST(Lookup, AnItemTheOtherRegisterAddedChangedOrRemovedRingsAsItsFileSays)
{
    OrderScreen& s = this->screen();
    const QString items = this->dataFile("itemsdata.txt");
    ASSERT_TRUE(textfile::appendLine(items, "Cruller~285~~~20~1~81003~Main Shortcuts~~~"));
    this->scan(s, "81003");
    EXPECT_EQ(this->row(s, 0), (QStringList{"Cruller", "2.85", "1", "0.07", "0.00", "599"}));
    EXPECT_FALSE(formExists<frmaddremoveitem>() && form<frmaddremoveitem>().isVisible());

    ASSERT_TRUE(textfile::replaceAll(items, "Bannock~250~~~~0~81001~~~~\r\n"
                                            "Cruller~300~~~20~1~81003~Main Shortcuts~~~\r\n"));
    this->enterName(s, "cruller");
    EXPECT_EQ(this->row(s, 1), (QStringList{"Cruller", "3.00", "1", "0.07", "0.00", "599"}));
    this->enterName(s, "81001");
    EXPECT_EQ(this->row(s, 2), (QStringList{"Bannock", "2.50", "1", "0.07", "0.00", "600"}));

    // Listed, then removed on the other register: the touch rings nothing.
    this->enterName(s, "rull");
    founditemsonsearch& list = form<founditemsonsearch>();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(this->hitRow(0), (QStringList{"Cruller", "300", "", "599"}));
    ASSERT_TRUE(textfile::replaceAll(items, "Bannock~250~~~~0~81001~~~~\r\n"));
    list.itemsfound(0)->press();
    EXPECT_EQ(s.ticketLineCount(), 3);
    EXPECT_TRUE(this->notice("Item Not Found"));
    list.Command2->press();

    s.txtitemname->setText(QString());
    this->scan(s, "81003");
    EXPECT_EQ(s.ticketLineCount(), 3);
    EXPECT_TRUE(form<frmaddremoveitem>().isVisible());
    EXPECT_EQ(form<frmaddremoveitem>().Command4->Caption(), "Add and Ring");
    this->enterName(s, "81001");
    EXPECT_EQ(this->row(s, 3)[0], "Bannock");
}

TYPED_TEST(Lookup, UnknownNameOpensTheEditorWithWhatWasTyped)
{
    OrderScreen& s = this->screen();
    s.txtprice->typeText("250");
    Clock::advance(250);
    const int idle = s.Timer8->Interval();
    this->enterName(s, "Zzyzx bar");
    frmaddremoveitem& editor = form<frmaddremoveitem>();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.getform, &s);
    EXPECT_EQ(editor.txtname(0)->Text(), "Zzyzx bar");
    EXPECT_EQ(editor.txtbarcode(0)->Text(), "Zzyzx bar");
    EXPECT_EQ(editor.txtprice(0)->Text(), "250");
    EXPECT_EQ(editor.Command4->Caption(), "Add");
    EXPECT_TRUE(editor.Command7->isEnabled());
    EXPECT_TRUE(this->notice("Item Not Found"));
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_EQ(s.Timer8->Interval(), idle);
    EXPECT_EQ(s.List1->ListCount(), 0);
}

} // namespace
