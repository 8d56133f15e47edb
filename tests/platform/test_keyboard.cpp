// The shared on-screen keyboard: what each key types into the target box.
#include "platform/keyboard.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// A test form with a text box that logs its key presses, an editable combo, a multi-line box and
// the key array. Every key types into whichever control keyboardtarget points at.
class keyform : public Form {
public:
    keyform() : Form(QStringLiteral("keyform")) {}
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<ComboBox> Combo1{this, "Combo1"};
    Ctl<TextArea> Text2{this, "Text2"};
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};
    // This stays null until a test sets it. While it is null the keys type into nothing, as the
    // no-target test shows.
    QPointer<QWidget> keyboardtarget;
    // These are the codes that reach Text1's onKeyPress, in order. Typed letters never arrive
    // here; a Backspace arrives as 8.
    std::vector<int> keysSeen;

protected:
    void build() override
    {
        setDesignSize(9000, 6000);
        ctl::make(Text1, window(), {120, 120, 4000, 400});
        Text1->onKeyPress = [this](int& k) { keysSeen.push_back(k); };
        ctl::make(Combo1, window(), {4200, 120, 4000, 400});
        // The combo is made editable so it has text the keys can type into, which the combo test
        // relies on.
        Combo1->setEditable(true);
        ctl::make(Text2, window(), {120, 4800, 8700, 1000});
        // The lambda reads keyboardtarget each time a key is pressed, not when the form is built,
        // so a test can choose the target after build.
        keyboard::makeKeys(cmdkeyletter, window(), {120, 720, 8700, 4000}, true,
                           [this](int i) { keyboard::press(cmdkeyletter, i, keyboardtarget); });
    }
};

class Keyboard : public RegisterTest {
protected:
    keyform& f() { return form<keyform>(); }
    // Presses keys by caption as a user reads them ("A", "CAP", "<<", ".").
    void keys(std::initializer_list<const char*> captions)
    {
        // Captions are matched without regard to case because the letter keys switch between
        // capitals and small letters as keys are pressed. If two keys share a caption, the last
        // index wins.
        for (const char* c : captions) {
            CommandButton* hit = nullptr;
            for (int i : f().cmdkeyletter.indexes())
                if (f().cmdkeyletter(i)->Caption().compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                    hit = f().cmdkeyletter(i);
            // A failed ASSERT leaves only this helper: the captions after it are not pressed, and
            // the calling test carries on.
            ASSERT_NE(hit, nullptr) << c;
            hit->press();
            // Lets anything the press queued reach the target before the next key or the check
            // that follows.
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(Keyboard, DesignCaptionsAndKeys)
{
    std::vector<int> made = f().cmdkeyletter.indexes();
    std::vector<int> expected;
    // This gives 0 to 39 without 26: 39 keys in all.
    for (int i = 0; i <= 39; ++i)
        if (i != 26)
            expected.push_back(i);
    EXPECT_EQ(made, expected) << "no key 26; 39 with a period";
    const std::pair<int, const char*> captions[] = {
        {0, "A"}, {14, "O"}, {15, "Q"}, {24, "Z"}, {25, "p"}, {27, "CAP"},
        {28, "5"}, {29, "3"}, {34, "1"}, {36, "0"}, {37, "8"}, {38, "<<"}, {39, "."}};
    for (auto [i, c] : captions)
        EXPECT_EQ(f().cmdkeyletter(i)->Caption(), QLatin1String(c)) << i;
    EXPECT_EQ(f().cmdkeyletter(38)->objectName(), QStringLiteral("cmdkeyletter(38)"));
}

TEST_F(Keyboard, TypesIntoTheTargetAsTheUserWould)
{
    struct Case {
        const char* start;
        int selStart, selLength, maxLength;
        std::initializer_list<const char*> pressed;
        const char* typed;
    };
    // Worked example: "Hello" with a selection at 1 of length 3 selects "ell", so "A" gives "HAo"
    // and Backspace gives "Ho". With a limit of 20, "A" makes 20 characters and "B" is dropped.
    const Case cases[] = {
        {"", 0, 0, 32767, {"A", "N", "N"}, "Ann"},              // first letter a capital
        {"Ann", 3, 0, 32767, {"<<"}, "An"},                      // a real Backspace
        {"An", 2, 0, 32767, {"CAP", "N", "N"}, "AnNn"},          // CAP for one key
        {"Hello", 1, 3, 32767, {"A"}, "HAo"},                    // the selection is replaced
        {"Hello", 1, 3, 32767, {"<<"}, "Ho"},                    // Backspace takes the selection
        {"12", 2, 0, 32767, {"1", ".", "5"}, "121.5"},           // digits and the point
        {"abcdefghijklmnopqrs", 19, 0, 20, {"A", "B"}, "abcdefghijklmnopqrsA"},   // the box's limit
        {"", 0, 0, 32767, {"<<"}, ""},                           // Backspace on nothing
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so the case of the letter keys starts afresh each time.
        forms::resetAll();
        keyform& w = f();
        w.Text1->setMaxLength(c.maxLength);
        w.Text1->setText(QLatin1String(c.start));
        w.Text1->setSelection(c.selStart, c.selLength);
        // The cursor is placed only when there is no selection, so a selection just set is left as
        // it is.
        if (c.selLength == 0)
            w.Text1->setCursorPosition(c.selStart);
        w.keyboardtarget = w.Text1.get();
        keys(c.pressed);
        // The message takes the first caption; every case presses at least one key.
        EXPECT_EQ(w.Text1->Text(), QLatin1String(c.typed)) << c.start << " " << *c.pressed.begin();
    }
}

TEST_F(Keyboard, CaseOfTheLetterKeysFollowsTheLastKey)
{
    keyform& w = f();
    w.keyboardtarget = w.Text1.get();
    EXPECT_EQ(w.cmdkeyletter(0)->Caption(), QStringLiteral("A"));
    keys({"A"});
    EXPECT_EQ(w.cmdkeyletter(0)->Caption(), QStringLiteral("a"));
    EXPECT_EQ(w.cmdkeyletter(25)->Caption(), QStringLiteral("p"));
    keys({"CAP"});
    EXPECT_EQ(w.cmdkeyletter(25)->Caption(), QStringLiteral("P"));
    // After "A" the letter keys show small letters; CAP shows key 25 as a capital for the next key
    // only.
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("A")) << "CAP types nothing";
    keys({"5"});   // a digit ends the shift too
    EXPECT_EQ(w.cmdkeyletter(0)->Caption(), QStringLiteral("a"));
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("A5"));
}

TEST_F(Keyboard, BackspaceReachesTheBoxsOwnKeyHandling)
{
    keyform& w = f();
    w.Text1->setText(QStringLiteral("17"));
    w.Text1->setCursorPosition(2);
    w.keyboardtarget = w.Text1.get();
    // "17" becomes "17A", then Backspace takes the "A". Only the Backspace shows up in keysSeen.
    keys({"A"});
    EXPECT_TRUE(w.keysSeen.empty()) << "typed keys are no key presses";
    keys({"<<"});
    EXPECT_EQ(w.keysSeen, std::vector<int>{8});
    EXPECT_EQ(w.Text1->Text(), QStringLiteral("17"));
}

TEST_F(Keyboard, NoTargetTypesNothingAndAnEditableComboTakesKeys)
{
    keyform& w = f();
    // With no target nothing is typed, yet the letter keys still turn to small letters after "A".
    keys({"A", "<<", "1"});
    EXPECT_EQ(w.Text1->Text(), QString());
    EXPECT_EQ(w.cmdkeyletter(0)->Caption(), QStringLiteral("a"));

    w.keyboardtarget = w.Combo1.get();
    // CAP makes only "F" a capital, so "Full" is typed and Backspace leaves "Ful".
    keys({"CAP", "F", "U", "L", "L", "<<"});
    EXPECT_EQ(w.Combo1->Text(), QStringLiteral("Ful"));
}

TEST_F(Keyboard, AMultiLineBoxTakesKeysAtItsCaret)
{
    keyform& w = f();
    // Position 3 is just before "c". Text() gives the line end back as a single LF.
    w.Text2->setText(QStringLiteral("ab\r\ncd"));
    w.Text2->setSelStart(3);
    w.keyboardtarget = w.Text2.get();
    keys({"X", "1", "<<"});
    EXPECT_EQ(w.Text2->Text(), QStringLiteral("ab\nXcd"));
}

} // namespace
