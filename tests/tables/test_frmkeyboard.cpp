// The slot-naming keyboard, opened by the table picker.
#include "core/moduletables.h"
#include "tables/frmaddopenbig.h"
#include "tables/frmkeyboard.h"
#include "support/tenderstub.h"

namespace {

class Keyboard : public TenderStub {
protected:
    frmaddopenbig& picker()
    {
        screen().Command103->press();
        return form<frmaddopenbig>();
    }
    // Checks existence before visibility, so a keyboard that was never opened or was unloaded
    // counts as closed.
    bool keyboardOpen() { return formExists<frmkeyboard>() && form<frmkeyboard>().isVisible(); }
};

TEST_F(Keyboard, NamesAnEmptyCallInSlot)
{
    frmaddopenbig& p = picker();
    // Slot 37's caption is "5"; the keyboard opens with that caption, fully selected, so the first
    // letter replaces it.
    p.Command9->press();
    p.Command1(37)->press();
    ASSERT_TRUE(keyboardOpen());
    frmkeyboard& k = form<frmkeyboard>();
    EXPECT_EQ(k.Text1->Text(), "5");
    EXPECT_EQ(k.Text1->selectedText(), "5");
    // keyboardcaller tells the keyboard which form gets the name back.
    EXPECT_EQ(mod::keyboardcaller, "frmaddopenbig");
    for (char c : {'J', 'O', 'E'})
        k.cmdkeyletter(c - 'A')->press();
    EXPECT_EQ(k.Text1->Text(), "JOE");
    // Command2 closes the keyboard and writes its text into the slot's caption.
    k.Command2->press();
    EXPECT_FALSE(k.isLoaded());
    EXPECT_EQ(p.Command1(37)->Caption(), "JOE");

    // Clear, then letters; the last key is a lower-case p.
    p.Command10->press();
    p.Command1(70)->press();
    frmkeyboard& again = form<frmkeyboard>();
    // Command3 empties the text before any letter is typed.
    again.Command3->press();
    EXPECT_EQ(again.Text1->Text(), "");
    again.cmdkeyletter(0)->press();
    again.cmdkeyletter(25)->press();
    EXPECT_EQ(again.Text1->Text(), "Ap");
    again.Command2->press();
    EXPECT_EQ(p.Command1(70)->Caption(), "Ap");

    // Done on an empty name leaves the caption.
    p.Command1(40)->press();
    form<frmkeyboard>().Command3->press();
    form<frmkeyboard>().Command2->press();
    EXPECT_FALSE(keyboardOpen());
    // Slot 40's own caption, "8", is kept because the name was empty.
    EXPECT_EQ(p.Command1(40)->Caption(), "8");

    // The names last while the picker stays loaded.
    p.Command2->press();
    ASSERT_TRUE(p.unload());
    // Once the picker is unloaded and opened again, slot 37 shows its default caption.
    EXPECT_EQ(picker().Command1(37)->Caption(), "5");
}

TEST_F(Keyboard, OnlyEmptyCallInAndOnlineSlotsAsk)
{
    frmaddopenbig& p = picker();
    // Slot 38 now holds an order, so it is no longer empty and must not ask.
    p.heldOrder(38).lines = {{"Tea", "1.50", "1", "", "0", "0.00"}};
    const struct {
        CommandButton* mode;
        int slot;
        bool asks;
    } cases[] = {{p.Command9, 38, false}, {p.Command8, 4, false}, {p.Command3, 105, false},
                 {p.Command10, 66, true}, {p.Command9, 33, true}};
    for (const auto& c : cases) {
        c.mode->press();
        p.Command1(c.slot)->press();
        EXPECT_EQ(keyboardOpen(), c.asks) << c.slot;
        // Unloads the keyboard so that the next case's check reflects only its own press.
        if (keyboardOpen())
            form<frmkeyboard>().unload();
    }
}

} // namespace
