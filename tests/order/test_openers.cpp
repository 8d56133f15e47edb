// The order screen's item windows and its ways out on each layout: "Add and
// Ring" for a scanned code nothing holds, "--" and "X" with and without
// their password gates, and an end that a window holding orders refuses.
#include "adjust/discoutnfrm.h"
#include "adjust/refundfrm.h"
#include "app/form3.h"
#include "customers/frmcustomerdisplay.h"
#include "customers/frmcustomerlookup.h"
#include "kitchen/frmkichendiplay.h"
#include "kitchen/kichencopy.h"
#include "order/dialognew1.h"
#include "reports/frmeditsales.h"
#include "reports/onedayreport.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "staff/frmempclockin.h"
#include "staff/frmlogin.h"
#include "support/itemsfixture.h"
#include "tables/frmaddopenbig.h"
#include "vendors/form4big.h"

namespace {

template <class T> class Openers : public ShownScreen<T, ItemsTest> {
protected:
    void SetUp() override
    {
        ShownScreen<T, ItemsTest>::SetUp();
        forms::setQuitHook([this] { ended_ = true; });
    }

    // The program has ended: no window is left and the end was asked.
    bool ended()
    {
        DoEvents();
        return forms::loaded().empty() && ended_;
    }

    // The screen with its option flags as given, loaded afresh.
    T& screenWith(const char* flag4, const char* flag12, const char* flag0)
    {
        this->writeSettings([&](QStringList& tax) {
            tax[mod::tax::main] = QStringLiteral("0.08");
            mod::optionflags[mod::flag::reportpassword] = flag4;
            mod::optionflags[mod::flag::exitpassword] = flag12;
            mod::optionflags[mod::flag::minimizepassword] = flag0;
            mod::optiontexts[mod::text::password] = QStringLiteral("123");
        });
        return this->screen();
    }

    bool ended_ = false;
};
TYPED_TEST_SUITE(Openers, Layouts);

TYPED_TEST(Openers, AScannedCodeNothingHoldsIsAddedAndRungAtOnce)
{
    for (const char* tax : {"", "0"}) {
        SCOPED_TRACE(tax);
        this->writeData("itemsdata.txt", "\r\n");
        OrderScreen& s = this->screen();
        s.txtprice->typeText("55555");
        s.txtprice->typeKey(13);
        frmaddremoveitem& e = form<frmaddremoveitem>();
        ASSERT_TRUE(e.isVisible());
        EXPECT_EQ(e.txtbarcode(0)->Text(), "55555");
        EXPECT_EQ(e.Command4->Caption(), "Add and Ring");
        EXPECT_FALSE(e.Command7->isEnabled());
        EXPECT_TRUE(this->notice("Item Not Found"));

        this->retype(e.txtname(0), "Gumdrop");
        this->retype(e.txtprice(0), "99");
        this->retype(e.txttax(0), tax);
        this->click(e.Command4);
        const QByteArray line = *tax ? "Gumdrop~99~0~~~0~55555~Main Shortcuts~~~\r\n"
                                     : "Gumdrop~99~~~~0~55555~Main Shortcuts~~~\r\n";
        EXPECT_EQ(this->readData("itemsdata.txt"), "\r\n" + line);
        EXPECT_TRUE(this->notice("Added"));
        const QString rate = *tax ? "0" : "0.08";
        EXPECT_EQ(this->row(s, 0), (QStringList{"Gumdrop", "0.99", "1", rate, "0.00", "599"}));
        EXPECT_EQ(s.lbltotamountleft->Caption(), *tax ? "0.99" : "1.07");
        EXPECT_DOUBLE_EQ(s.taxholder, *tax ? 0 : 0.08);
        EXPECT_FALSE(e.isLoaded());
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(s.Timer8->Enabled());
        EXPECT_EQ(s.window()->focusWidget(), s.txtprice.get());
        forms::resetAll();
        resetModuleTables();
    }
}

// Every button that opens a window, ungated: whether the window is owned by
// the screen or free, whether it knows the screen, and what becomes of the
// idle lock; the two displays say where they may be first.
TYPED_TEST(Openers, EachButtonOpensItsWindowWithItsOwnerAndIdleRule)
{
    OrderScreen& s = this->screenWith("0", "0", "0");
    enum Idle { off, on };
    struct Case {
        CommandButton* button;
        std::function<Form&()> window;
        bool owned;
        bool knowsscreen;
        Idle idle;
        const char* message = nullptr;
    };
    auto w = [](auto* f) { return [f]() -> Form& { return *f; }; };
    const Case cases[] = {
        {s.Command1, w(&form<onedayreport>()), true, true, off},
        {s.Command118, w(&form<frmeditsales>()), true, false, on},
        {s.Command93, w(&form<Form4big>()), true, true, off},
        {s.Command101, w(&form<frmempclockin>()), true, true, off},
        {s.Command102, w(&form<clkinout>()), true, true, off},
        {s.Command103, w(&form<frmaddopenbig>()), true, true, off},
        {s.Command117, w(&form<discoutnfrm>()), true, true, on},
        {s.Command37, w(&form<refundfrm>()), true, true, on},
        {s.Command119, w(&form<frmcustomerlookup>()), true, true, on},
        {s.Command116, w(&form<frmkichendiplay>()), false, false, on,
         "Remeber if you can not see kitchen display screen, it is because you saved the "
         "position on multiscreen postion."},
        {s.Command31, w(&form<frmcustomerdisplay>()), false, false, on,
         "Remeber if you can not see customer display screen, it is because you saved the "
         "position on multiscreen postion."},
        {s.Command34, w(&form<kichencopy>()), true, true, off},
        {s.Command29, w(&form<frmaddremoveitem>()), true, true, off},
        {s.Command32.ifLoaded(), w(&form<frmaddremoveitem>()), true, true, off},
        {s.Command42, w(&form<Dialognew1>()), true, true, off},
        {s.Command94, w(&form<Form3>()), true, true, off},
        {s.Command124, w(&form<grocerryandrestaredit>()), true, true, off},
        {s.Command8, w(&form<grocerryandrestaredit>()), false, true, on},
    };
    for (const Case& c : cases) {
        if (!c.button)
            continue;   // "Item Look-up" is not on every layout
        const std::string name = c.button->objectName().toStdString();
        s.setEnabled(true);
        s.show();
        s.Timer8->setEnabled(true);
        msgbox::clearShown();
        s.Frame6->setVisible(true);   // "New/update" lies in the find frame
        this->click(c.button);
        Form& f = c.window();
        EXPECT_TRUE(f.isVisible()) << name;
        EXPECT_EQ(this->ownedBy(f, s), c.owned) << name;
        if (c.knowsscreen) {
            EXPECT_EQ(f.getform, &s) << name;
        }
        EXPECT_EQ(s.Timer8->Enabled(), c.idle == on) << name;
        EXPECT_EQ(this->messages(), c.message ? QStringList{c.message} : QStringList{}) << name;
        f.hide();
        f.unload(unloadmode::AppWindows);
        EXPECT_FALSE(f.isLoaded()) << name;
    }

    // The held orders carry the ticket number; the look-up takes the
    // focus in its phone box.
    s.lblticketnumber2->setCaption("12");
    this->click(s.Command103);
    EXPECT_EQ(mod::recordtail.value(0), "12");
    frmaddopenbig& picker = form<frmaddopenbig>();
    for (QWidget* b : {static_cast<QWidget*>(picker.Command8), static_cast<QWidget*>(picker.Command9),
                       static_cast<QWidget*>(picker.Command3), static_cast<QWidget*>(picker.Command10),
                       static_cast<QWidget*>(picker.Frame3)})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    picker.hide();
    picker.unload();
    this->click(s.Command119);
    EXPECT_EQ(form<frmcustomerlookup>().window()->focusWidget(),
              form<frmcustomerlookup>().txtcustphone_left.get());
}

TYPED_TEST(Openers, GatedButtonsAskThePasswordWithTheirTags)
{
    OrderScreen& s = this->screenWith("1", "1", "1");
    struct Case {
        CommandButton* button;
        const char* tag;
    };
    const Case cases[] = {
        {s.Command93, "expenses"}, {s.Command27, "UnloadAll"}, {s.Command28, "vbMinimized"},
        {s.Command124, "grocerryandrestaredit"}, {s.Command8, "grocerryandrestaredit"}};
    for (const Case& c : cases) {
        this->click(c.button);
        frmLogin& login = form<frmLogin>();
        ASSERT_TRUE(login.isVisible()) << c.tag;
        EXPECT_FALSE(this->ownedBy(login, s)) << c.tag;
        EXPECT_EQ(login.getform, &s) << c.tag;
        EXPECT_EQ(login.lbltrueorfalse->Caption(), c.tag);
        EXPECT_TRUE(s.isVisible()) << c.tag;
        EXPECT_FALSE(s.window()->isMinimized()) << c.tag;
        login.unload(unloadmode::AppWindows);
    }

    // The password minimises and records the tool-window style.
    this->click(s.Command28);
    frmLogin& login = form<frmLogin>();
    login.Text3->typeText("123");
    login.Command3->press();
    EXPECT_TRUE(s.window()->isMinimized());
    EXPECT_EQ(s.BorderStyle, 5);
}

// The shortcut frame stands over four window buttons; each of its own
// buttons presses one of them, which then runs its own gate.
TYPED_TEST(Openers, ShortcutButtonsPressTheButtonsTheyCoverWithTheirGates)
{
    OrderScreen& s = this->screenWith("1", "0", "0");
    if (!s.has("Frame7"))
        GTEST_SKIP() << "no shortcut frame on this layout";
    s.Frame7->setVisible(true);
    struct Case {
        CommandButton* button;
        const char* caption;
        const char* tag;   // nullptr: no password asked
    };
    const Case gated[] = {{s.Command38, "Expense", "expenses"},
                          {s.Command41, "Edit/Menu", "grocerryandrestaredit"}};
    for (const Case& c : gated) {
        EXPECT_EQ(c.button->Caption(), c.caption);
        s.Timer8->setEnabled(true);
        this->click(c.button);
        frmLogin& login = form<frmLogin>();
        ASSERT_TRUE(login.isVisible()) << c.caption;
        EXPECT_EQ(login.lbltrueorfalse->Caption(), c.tag);
        EXPECT_EQ(login.getform, &s) << c.caption;
        EXPECT_FALSE(s.Timer8->Enabled()) << c.caption;
        login.unload(unloadmode::AppWindows);
    }

    // "Refund" asks nothing and leaves the idle lock alone.
    EXPECT_EQ(s.Command35->Caption(), "Refund");
    s.Timer8->setEnabled(true);
    this->click(s.Command35);
    EXPECT_FALSE(formExists<frmLogin>() && form<frmLogin>().isVisible());
    ASSERT_TRUE(form<refundfrm>().isVisible());
    EXPECT_EQ(form<refundfrm>().getform, &s);
    EXPECT_TRUE(s.Timer8->Enabled());
    form<refundfrm>().unload(unloadmode::AppWindows);

    // "Clock-in": the punch clock with both punches off until an employee
    // is checked.
    EXPECT_EQ(s.Command40->Caption(), "Clock-in");
    this->click(s.Command40);
    clkinout& clock = form<clkinout>();
    ASSERT_TRUE(clock.isVisible());
    EXPECT_EQ(clock.getform, &s);
    EXPECT_FALSE(clock.Command3->isEnabled());
    EXPECT_FALSE(clock.Command6->isEnabled());
    EXPECT_FALSE(s.Timer8->Enabled());
}

// The second name box is hidden on every layout that has it; driven all
// the same, it types into the name box and looks its text up on Enter.
TYPED_TEST(Openers, SecondNameBoxTypesIntoTheNameBox)
{
    OrderScreen& s = this->screen();
    if (!s.has("Text9"))
        GTEST_SKIP() << "no second name box on this layout";
    EXPECT_FALSE(ctl::visible(s.Text9));
    EXPECT_EQ(s.Text9->Text(), "Misc");
    s.Frame7->setVisible(true);
    s.Text9->setVisible(true);
    s.txtitemname->setText("Soup");
    this->click(s.Text9);
    EXPECT_EQ(s.Text9->Text(), "");
    EXPECT_EQ(s.txtitemname->Text(), "");

    // Its focus shows the keyboard, which then types into it.
    s.Check55->setChecked(false);
    this->focusIn(s.Text9);
    EXPECT_TRUE(ctl::visible(s.Frame5));
    s.Text9->typeText("ab");
    this->click(s.cmdkeyletter(2));   // C
    EXPECT_EQ(s.Text9->Text().toLower(), "abc");
    EXPECT_EQ(s.txtitemname->Text(), s.Text9->Text());

    s.Text9->typeKey(13);
    frmaddremoveitem& e = form<frmaddremoveitem>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.txtname(0)->Text().toLower(), "abc");
    EXPECT_EQ(e.txtbarcode(0)->Text().toLower(), "abc");
    EXPECT_TRUE(this->notice("Item Not Found"));
    EXPECT_EQ(s.txtitemname->Text(), "");
}

TYPED_TEST(Openers, UngatedTheyOpenMinimiseAndEnd)
{
    OrderScreen& s = this->screenWith("0", "0", "0");
    this->click(s.Command93);
    Form4big& vendors = form<Form4big>();
    ASSERT_TRUE(vendors.isVisible());
    EXPECT_TRUE(this->ownedBy(vendors, s));
    EXPECT_EQ(vendors.getform, &s);
    EXPECT_FALSE(s.Timer8->Enabled());
    vendors.unload();

    const bool frameless = s.window()->windowFlags() & Qt::FramelessWindowHint;
    this->click(s.Command28);
    EXPECT_TRUE(s.window()->isMinimized());
    EXPECT_EQ(s.BorderStyle, 5);
    EXPECT_EQ(bool(s.window()->windowFlags() & Qt::FramelessWindowHint), frameless)
        << "the window stays as it was: it can be restored";
    this->mouseMove(s.lblmainmenu(0));
    EXPECT_EQ(s.BorderStyle, 0);
    s.window()->showNormal();

    this->click(s.Command27);
    EXPECT_TRUE(this->ended());
}

// The held orders are in their slots' files: the table picker, open or
// hidden, closes with the register.
TYPED_TEST(Openers, TheTablePickerClosesWithTheScreen)
{
    // "X" itself, and "X" behind the password.
    for (const char* flag12 : {"0", "1"}) {
        for (const bool open : {true, false}) {
            SCOPED_TRACE(flag12);
            SCOPED_TRACE(open ? "the picker open" : "the picker hidden");
            OrderScreen& s = this->screenWith("0", flag12, "0");
            this->click(s.Command103);
            frmaddopenbig& picker = form<frmaddopenbig>();
            ASSERT_TRUE(picker.isVisible());
            if (!open) {
                this->click(picker.Command2);
                EXPECT_FALSE(picker.isVisible());
            }
            this->click(s.Command27);
            if (*flag12 == '1') {
                frmLogin& login = form<frmLogin>();
                login.Text3->typeText("123");
                login.Command3->press();
            }
            EXPECT_TRUE(this->ended());
            EXPECT_FALSE(picker.isLoaded());
            forms::resetAll();
            this->ended_ = false;
        }
    }
}

}   // namespace
