// The price keypad, the on-screen keyboard, the find frame and the small
// handlers of the entry boxes, on each of the four order screens.
#include "staff/clkinout.h"
#include "support/orderfixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

template <class T>
class Keys : public EveryScreen<T> {
protected:
    static CommandButton* keypad(OrderScreen& s, const QString& caption)
    {
        for (CommandButton* b : {s.Command46.get(), s.Command45.get(), s.Command23.get(),
                                 s.Command24.get(), s.Command17.get(), s.Command18.get(),
                                 s.Command19.get(), s.Command20.get(), s.Command57.get(),
                                 s.Command21.get(), s.Command22.get(), s.Command2.get()})
            if (b->Caption() == caption)
                return b;
        return nullptr;
    }

    // The on-screen key with this caption (letters in either case).
    static CommandButton* key(OrderScreen& s, const QString& caption)
    {
        for (int i : s.cmdkeyletter.indexes())
            if (s.cmdkeyletter(i)->Caption().compare(caption, Qt::CaseInsensitive) == 0)
                return s.cmdkeyletter(i);
        return nullptr;
    }

    static void typeOnKeyboard(OrderScreen& s, const QString& keys)
    {
        for (QChar c : keys)
            key(s, c == u'^' ? QStringLiteral("CAP") : QString(c))->press();
    }
};
TYPED_TEST_SUITE(Keys, Layouts);

TYPED_TEST(Keys, KeypadTypesCentsIntoThePriceBox)
{
    struct Case {
        QStringList keys;
        const char* price;
        const char* shown;
        bool addEnabled;
    };
    const Case cases[] = {
        {{"1", "2", "5"}, "125", "1.25", true},
        {{"5", "00"}, "500", "5.00", true},
        {{"5", "0.00"}, "5000", "50.00", true},
        {{"00"}, "", "", false},
        {{"0.00"}, "", "", false},
        {{"0"}, "", "", false},
        {{"5", "0"}, "50", "0.50", true},
        {{"7", "00"}, "700", "7.00", true},
        {{"7", "0.00"}, "7000", "70.00", true},
    };
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        s.Command3->press();
        for (const QString& k : c.keys)
            this->keypad(s, k)->press();
        EXPECT_EQ(s.txtprice->Text(), c.price);
        EXPECT_EQ(s.Text1->Text(), c.shown);
        EXPECT_EQ(s.btnadd->isEnabled(), c.addEnabled);
    }
    // The keypad types no Enter: Add rings it.
    Clock::advance(250);
    s.btnadd->press();
    EXPECT_EQ(s.List3->List(0), "70.00");
}

TYPED_TEST(Keys, KeypadTakesOverFromTheNameBox)
{
    OrderScreen& s = this->screen();
    this->focusIn(s.txtitemname);
    EXPECT_TRUE(ctl::visible(s.Frame5));
    this->keypad(s, "4")->press();
    EXPECT_EQ(s.txtprice->Text(), "4");
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_FALSE(ctl::visible(s.Frame5));
    // The keyboard now types where the keypad did.
    this->key(s, "9")->press();
    EXPECT_EQ(s.txtprice->Text(), "49");
}

TYPED_TEST(Keys, KeyboardCapitalisesOneLetterAndBackspaceIsARealKey)
{
    OrderScreen& s = this->screen();
    // Before any key the letters are capitals (but p).
    this->key(s, "A")->press();
    EXPECT_TRUE(s.txtitemname->Text().isEmpty()) << "no box has taken the focus yet";
    EXPECT_EQ(this->key(s, "c")->Caption(), "c");

    this->focusIn(s.txtitemname);
    this->typeOnKeyboard(s, "^cola");
    EXPECT_EQ(s.txtitemname->Text(), "Cola");
    this->typeOnKeyboard(s, "^p^5x");
    EXPECT_EQ(s.txtitemname->Text(), "ColaP5x") << "a digit ends the capital too";

    std::vector<int> seen;
    const KeyHandler own = s.txtitemname->onKeyPress;
    s.txtitemname->onKeyPress = [&](int& k) {
        seen.push_back(k);
        own(k);
    };
    for (int i = 0; i < 3; ++i)
        this->key(s, "<<")->press();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.txtitemname->Text(), "Cola");
    EXPECT_EQ(seen, (std::vector<int>{8, 8, 8}));

    // A fresh screen starts in capitals again, so c o l a gives Cola.
    s.unload();
    OrderScreen& again = this->screen();
    this->focusIn(again.txtqnt);
    again.txtqnt->setText(QString());
    this->typeOnKeyboard(again, "cola");
    EXPECT_EQ(again.txtqnt->Text(), "Cola");
}

TYPED_TEST(Keys, SearchLooksUpTheNameBoxWhateverTheTarget)
{
    OrderScreen& s = this->screen();
    if (!s.has("cmdkeyletter", 40))
        GTEST_SKIP() << "no Search key on this keyboard";
    this->item(30, "Cola", "150");
    s.txtitemname->setText("cola");
    this->focusIn(s.txtdiscount);
    this->key(s, "Search")->press();
    EXPECT_EQ(this->rows(s.List1), QStringList{"Cola"});
    EXPECT_EQ(s.txtdiscount->Text(), "0");
}

TYPED_TEST(Keys, QuantityAndDiscountBoxesEmptyOnATouch)
{
    OrderScreen& s = this->screen();
    s.txtdiscount->setText("15");
    this->click(s.txtdiscount);
    EXPECT_TRUE(s.txtdiscount->Text().isEmpty());
    this->focusIn(s.txtdiscount);
    this->focusOut(s.txtdiscount);
    EXPECT_EQ(s.txtdiscount->Text(), "0") << "left empty it is no discount";

    s.txtqnt->setText("4");
    this->click(s.txtqnt);
    this->focusIn(s.txtqnt);
    this->focusOut(s.txtqnt);
    EXPECT_TRUE(s.txtqnt->Text().isEmpty());

    // A touch on the amount box empties both price boxes and closes the frames.
    s.Command25->press();
    s.txtprice->setText("725");
    this->click(s.Text1);
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_TRUE(s.Text1->Text().isEmpty());
    EXPECT_FALSE(ctl::visible(s.Frame5));
    EXPECT_FALSE(ctl::visible(s.Frame6));
}

TYPED_TEST(Keys, FindFrameLooksUpAndCloses)
{
    this->writeData("employee.txt", "777#Ann#cook#0\r\n");
    OrderScreen& s = this->screen();
    s.Command25->press();
    EXPECT_TRUE(ctl::visible(s.Frame6));
    EXPECT_TRUE(ctl::visible(s.Frame5)) << "the find box brings the keyboard";
    s.Text8->setText("777");
    s.Text8->typeKey(13);
    clkinout& clock = form<clkinout>();
    EXPECT_TRUE(clock.isVisible());
    EXPECT_EQ(clock.Text3->Text(), "777");
    EXPECT_TRUE(clock.Command3->isEnabled());
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_FALSE(ctl::visible(s.Frame6));
    EXPECT_FALSE(ctl::visible(s.Frame5));
    EXPECT_EQ(s.Text8->Text(), "777") << "kept for the next time";

    // The keyboard's Done finds too while the frame is open.
    this->item(30, "Cola", "150");
    s.Command25->press();
    s.Text8->setText("Cola");
    this->key(s, "Done")->press();
    EXPECT_EQ(this->rows(s.List1), QStringList{"Cola"});
    EXPECT_FALSE(ctl::visible(s.Frame6));

    s.Command25->press();
    s.Command30->press();
    EXPECT_FALSE(ctl::visible(s.Frame6));
    EXPECT_FALSE(ctl::visible(s.Frame5));
}

TYPED_TEST(Keys, DoneShowKeyboardKeepsTheKeyboardAway)
{
    OrderScreen& s = this->screen();
    s.Check55->setChecked(true);
    for (TextBox* b : {s.txtitemname.get(), s.txtqnt.get(), s.txtdiscount.get(), s.Text8.get()}) {
        this->focusIn(b);
        EXPECT_FALSE(ctl::visible(s.Frame5)) << b->objectName().toStdString();
    }
    // The keys still type into the box that took the focus last.
    s.Frame5->setVisible(true);
    this->focusIn(s.txtitemname);
    this->typeOnKeyboard(s, "tea");
    EXPECT_EQ(s.txtitemname->Text(), "Tea");
}

TYPED_TEST(Keys, PresetNamesAndClear)
{
    OrderScreen& s = this->screen();
    s.Command114->press();
    EXPECT_EQ(s.txtitemname->Text(), "Special");
    s.Command77->press();
    EXPECT_EQ(s.txtitemname->Text(), "Misc Item...");
    s.txtprice->setText("300");
    s.txtamounttend->setText("5");
    s.Command12->press();
    EXPECT_TRUE(s.txtitemname->Text().isEmpty());
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
    EXPECT_TRUE(s.txtamounttend->Text().isEmpty());
}

} // namespace

namespace {

// A register too busy to keep up: every key waits `lateMs` on the clock
// before it is handled, so the window's own timer runs out between the
// keys of one scan, as it does under a heavy load.
class SlowKeys : public QObject {
public:
    SlowKeys(QWidget* box, qint64 lateMs) : box_(box), lateMs_(lateMs) { box->installEventFilter(this); }
    ~SlowKeys() override
    {
        if (box_)
            box_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == box_ && e->type() == QEvent::KeyPress)
            Clock::advance(lateMs_);
        return false;
    }

private:
    QPointer<QWidget> box_;
    qint64 lateMs_;
};

// Keys queued for the box as the window system delivers them: each with
// the time it arrived, handled only once all are in the queue.
void queueKeys(QWidget* box, const QString& keys, quint64 firstAt, quint64 apartMs)
{
    quint64 at = firstAt;
    for (QChar c : keys) {
        auto* e = c == u'\r'
                      ? new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"))
                      : new QKeyEvent(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        e->setTimestamp(at);
        QCoreApplication::postEvent(box, e);
        at += apartMs;
    }
}

}   // namespace

TYPED_TEST(Keys, ABusyRegisterTellsAScanByWhenItsKeysArrived)
{
    struct Case {
        const char* code;
        const char* quantity;   // "" leaves the box as the screen has it
        quint64 firstAt;        // the key clock's reading at the first digit
        const char* item;
        const char* amount;
    };
    const Case cases[] = {
        {"70001", "", 5000, "Pencil", "2.49"},
        {"70030", "12.5", 5000, "Eraser", "9.38"},
        {"123456", "", 90000, "Stapler", "12.00"},
        {"4006381", "3", 17, "Tape", "4.05"},
        {"400638133", "", 123456789, "Glue", "0.99"},
        {"40063813339", "-1", 5000, "Ruler", "-1.75"},
        {"4006381333931", "", 5000, "Folder", "3.10"},
        // The key clock starts again at 0 in the middle of the scan.
        {"5012345678900", "2", 4294967246ULL, "Binder", "13.00"},
    };
    const char* prices[] = {"249", "75", "1200", "135", "99", "175", "310", "650"};
    OrderScreen& s = this->screen();
    for (size_t i = 0; i < std::size(cases); ++i)
        this->item(300 + int(i), cases[i].item, prices[i], "0", cases[i].code);

    // Each key handled a quarter second after the one before it.
    const SlowKeys busy(s.txtprice, 250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s.Command3->press();
        if (*c.quantity)
            s.txtqnt->setText(c.quantity);
        // A scanner sends its digits and Enter a few milliseconds apart.
        queueKeys(s.txtprice, QString::fromLatin1(c.code) + u'\r', c.firstAt, 4);
        QCoreApplication::sendPostedEvents(s.txtprice, QEvent::KeyPress);
        ASSERT_EQ(s.List1->ListCount(), 1);
        EXPECT_EQ(s.List1->List(0), c.item);
        EXPECT_EQ(s.List3->List(0), c.amount);
        EXPECT_TRUE(s.txtprice->Text().isEmpty());
    }
}

// The keys' own times also tell a person's typing when the screen handles
// the keys at once: digits a third of a second apart and Enter half a
// second after the last are a price, though the register never waited.
TYPED_TEST(Keys, TypedDigitsStayAPriceWhenTheirKeysCameSlowly)
{
    OrderScreen& s = this->screen();
    this->item(300, "Pencil", "249", "0", "123");
    queueKeys(s.txtprice, QStringLiteral("123"), 7000, 300);
    QCoreApplication::sendPostedEvents(s.txtprice, QEvent::KeyPress);
    queueKeys(s.txtprice, QStringLiteral("\r"), 8100, 0);
    QCoreApplication::sendPostedEvents(s.txtprice, QEvent::KeyPress);
    ASSERT_EQ(s.List1->ListCount(), 1);
    EXPECT_EQ(s.List1->List(0), "Misc 1");
    EXPECT_EQ(s.List3->List(0), "1.23");
}
