// Window lifecycle, control event rules and timers on the virtual clock.
#include "platform/formtimer.h"
#include "platform/screen.h"
#include "support/fixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>

namespace {

// A test window with one control of each kind the tests drive, plus counters that record how often
// each handler ran.
class probeform : public Form {
public:
    probeform() : Form(QStringLiteral("probeform")) {}
    Ctl<TextBox> txtprice{this, "txtprice"};
    Ctl<Label> lbltotal{this, "lbltotal"};
    Ctl<CommandButton> cmdcash{this, "cmdcash"};
    Ctl<ListBox> List1{this, "List1"};
    Ctl<ComboBox> comboboxtime{this, "comboboxtime"};
    CtlArray<CommandButton> btnsideorder{this, "btnsideorder"};
    Ctl<FormTimer> Timer1{this, "Timer1"};

    // Handler counters; a test reads them before and after an action to see which handlers ran.
    int loads = 0, changes = 0, clicks = 0, ticks = 0, listClicks = 0, focuses = 0;
    // When set, QueryUnload cancels, so unload() and the close box both leave the window loaded.
    bool refuse = false;
    QString publicText;              // a public member: outlives unloads
    std::vector<int> keysSeen;

    void Form_Load() override { ++loads; }
    // The second argument is ignored; refusal depends only on refuse.
    void QueryUnload(int& cancel, int) override { cancel = refuse ? 1 : 0; }
    // A public procedure that touches no control.
    void remember(const QString& s) { publicText = s; }

protected:
    // Runs on each load, so every reload puts the controls back in the state set here.
    void build() override
    {
        setDesignSize(6000, 4000);
        txtprice.create(window());
        // The design-time text; a reload after unload shows this again, which is how the first
        // test detects the rebuild.
        txtprice->setText(QStringLiteral("design"));
        txtprice->onChange = [this] { ++changes; };
        // The key arrives by reference: setting it to 0 drops it, and any other value replaces it,
        // so "axb1" typed becomes "AB1".
        txtprice->onKeyPress = [this](int& k) {
            keysSeen.push_back(k);
            if (k == 'x') k = 0;                     // dropped
            else if (k >= 'a' && k <= 'z') k -= 32;  // upper-cased
        };
        // Like the order screen's boxes: gaining focus touches another control.
        txtprice->onGotFocus = [this] {
            // Counted so a test can tell whether a late focus event reached this handler.
            ++focuses;
            lbltotal->setVisible(true);
        };
        lbltotal.create(window());
        lbltotal->onChange = [this] { ++changes; };
        cmdcash.create(window());
        cmdcash->onClick = [this] { ++clicks; };
        List1.create(window());
        List1->onClick = [this] { ++listClicks; };
        comboboxtime.create(window());
        comboboxtime->AddItem(QStringLiteral("2 00 AM"));
        // A handler that tidies the text it was given sets the box again.
        comboboxtime->onChange = [this] {
            ++changes;
            comboboxtime->setText(comboboxtime->Text().trimmed());
        };
        // Array elements get indexed names, so the third element is found as "btnsideorder(2)".
        for (int i = 0; i < 3; ++i)
            btnsideorder.create(i, window());
        Timer1.create(window());
        Timer1->onTimer = [this] { ++ticks; };
    }
};

// A second window for testing load order, ownership and when the program ends.
class secondform : public Form {
public:
    secondform() : Form(QStringLiteral("secondform")) {}
    Ctl<Label> Label1{this, "Label1"};

protected:
    void build() override { Label1.create(window()); }
};

// ends_ counts calls to the quit hook installed by the program-end test.
class Forms : public RegisterTest {
protected:
    int ends_ = 0;
};

TEST_F(Forms, FirstTouchLoadsWithoutShowingAndUnloadRebuildsFromDesign)
{
    probeform& f = form<probeform>();
    EXPECT_FALSE(f.isLoaded());
    // remember touches only a plain member, so the window must stay unloaded.
    f.remember(QStringLiteral("kept"));
    EXPECT_FALSE(f.isLoaded()) << "a procedure touching no control must not load";

    f.txtprice->setText(QStringLiteral("12"));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.window()->objectName(), QStringLiteral("probeform"));
    EXPECT_NE(f.window()->findChild<TextBox*>(QStringLiteral("txtprice")), nullptr);
    EXPECT_NE(f.window()->findChild<CommandButton*>(QStringLiteral("btnsideorder(2)")), nullptr);

    // load() on a window that is already loaded runs Form_Load no second time.
    f.load();
    EXPECT_EQ(f.loads, 1) << "loading a loaded window does nothing";

    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.publicText, QStringLiteral("kept"));
    // Reading a control reloads the window, which runs build and Form_Load again; hence the design
    // text and loads equal to 2, while the public member kept its value across the unload.
    EXPECT_EQ(f.txtprice->Text(), QStringLiteral("design"));
    EXPECT_EQ(f.loads, 2);
}

TEST_F(Forms, RefusedUnloadKeepsWindowAndLoadOrderIsKept)
{
    form<secondform>().load();
    probeform& f = form<probeform>();
    f.show();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(forms::loaded().size(), 2u);
    // forms::loaded() lists windows in the order they were loaded, not the order they were shown.
    EXPECT_EQ(forms::loaded()[0], &form<secondform>());
    EXPECT_EQ(forms::loaded()[1], &f);

    f.refuse = true;
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(f.isLoaded());
    f.window()->close();   // the close box asks the same
    EXPECT_TRUE(f.isLoaded());

    f.refuse = false;
    f.window()->close();
    EXPECT_FALSE(f.isLoaded());
    ASSERT_EQ(forms::loaded().size(), 1u);
}

TEST_F(Forms, AnUnloadedWindowAwaitingDeletionRunsNoHandler)
{
    probeform& f = form<probeform>();
    f.show();
    QPointer<QWidget> box = f.window()->findChild<TextBox*>(QStringLiteral("txtprice"));
    QPointer<CommandButton> button = f.window()->findChild<CommandButton*>(QStringLiteral("cmdcash"));
    ASSERT_TRUE(box && button);
    // Counts taken before the unload; the late events below must leave them unchanged.
    const int loads = f.loads, focuses = f.focuses;
    ASSERT_TRUE(f.unload());

    // What a window manager may still deliver before the widgets are gone.
    box->setFocus();
    // Sent straight to the widget, bypassing any focus check, as a late platform event would
    // arrive.
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(box, &in);
    button->click();

    EXPECT_FALSE(f.isLoaded()) << "a late focus reloaded the window";
    EXPECT_EQ(f.loads, loads);
    EXPECT_EQ(f.focuses, focuses);
    EXPECT_EQ(f.clicks, 0);
}

TEST_F(Forms, ProgramEndsWhenItsLastLoadedWindowIsUnloaded)
{
    struct Case {
        const char* what;
        std::function<void(probeform&, secondform&)> act;
        bool ended;
    };
    const Case cases[] = {
        {"nothing loaded yet", [](probeform&, secondform&) {}, false},
        {"one of two windows unloaded",
         [](probeform& p, secondform& s) { p.show(); s.show(); s.unload(); }, false},
        {"the last window unloaded",
         [](probeform& p, secondform& s) { p.show(); s.load(); s.unload(); p.unload(); }, true},
        {"the last window's close box",
         [](probeform& p, secondform&) { p.show(); p.window()->close(); }, true},
        {"a hidden window still loaded",
         [](probeform& p, secondform& s) { p.show(); s.load(); p.unload(); }, false},
        {"the last window refuses",
         [](probeform& p, secondform&) { p.show(); p.refuse = true; p.window()->close(); }, false},
        {"a handler unloads its window, then loads the next",
         [](probeform& p, secondform& s) {
             p.show();
             // Inside the click handler the window unloads itself and then shows another one, so a
             // window is still loaded when the handler returns and no end may follow.
             p.cmdcash->onClick = [&p, &s] { p.unload(); s.show(); };
             p.cmdcash->press();
         },
         false},
        {"the window loaded again after its unload",
         [](probeform& p, secondform&) { p.show(); p.unload(); p.show(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no loaded windows and a fresh hook, so one case's end cannot count
        // for the next.
        forms::resetAll();
        forms::setQuitHook([this] { ++ends_; });
        ends_ = 0;
        c.act(form<probeform>(), form<secondform>());
        // The end is only seen after pending events run, which is why a reload straight after an
        // unload still prevents it.
        DoEvents();
        EXPECT_EQ(ends_ > 0, c.ended);
    }
    // The fixture's sweep between tests ends nothing, even with an end pending.
    form<probeform>().show();
    form<probeform>().unload();
    ends_ = 0;
    forms::resetAll();
    DoEvents();
    EXPECT_EQ(ends_, 0);
}

TEST_F(Forms, ChangeRunsOnlyWhenTheValueChanges)
{
    probeform& f = form<probeform>();
    f.load();
    f.changes = 0;
    // Setting the same value again must not fire onChange, so two controls each set twice count 2.
    f.txtprice->setText(QStringLiteral("5"));
    f.txtprice->setText(QStringLiteral("5"));
    f.lbltotal->setCaption(QStringLiteral("1.00"));
    f.lbltotal->setCaption(QStringLiteral("1.00"));
    EXPECT_EQ(f.changes, 2);

    // The tidying handler runs for " 2 00 AM " and for the tidied text, and
    // stops there.
    f.comboboxtime->setText(QStringLiteral(" 2 00 AM "));
    EXPECT_EQ(f.comboboxtime->Text(), QStringLiteral("2 00 AM"));
    f.comboboxtime->setText(QStringLiteral("2 00 AM"));
    // Trace: the padded text fires once (3), the handler's trimmed setText fires once more (4),
    // the handler's own repeat of the same text does not fire, and the same-value set on the line
    // above does not fire either.
    EXPECT_EQ(f.changes, 4);
}

TEST_F(Forms, KeyPressSeesTheKeyFirstAndMayReplaceOrDropIt)
{
    probeform& f = form<probeform>();
    f.txtprice->setText(QString());
    f.txtprice->typeText(QStringLiteral("axb1"));
    EXPECT_EQ(f.txtprice->Text(), QStringLiteral("AB1"));
    f.txtprice->typeKey(8);
    EXPECT_EQ(f.txtprice->Text(), QStringLiteral("AB"));
    // The handler sees each key before it is applied, the dropped 'x' and the backspace (8)
    // included.
    EXPECT_EQ(f.keysSeen, (std::vector<int>{'a', 'x', 'b', '1', 8}));
}

// Typing a character the data files cannot store is refused with a word;
// text set by code is not checked.
TEST_F(Forms, TypedTextTheFilesCannotStoreIsRefused)
{
    probeform& f = form<probeform>();
    // Removed so the upper-casing handler does not alter the text checked below.
    f.txtprice->onKeyPress = nullptr;
    f.txtprice->setText(QString());
    f.changes = 0;
    f.txtprice->typeText(QString::fromUtf8("M\xC3\xBC\xE5\xAF\xBF" "ller"));
    EXPECT_EQ(f.txtprice->Text(), QString::fromUtf8("M\xC3\xBCller"));
    // Each character taken fires one change, six in all; the refused one fires none and adds one
    // message.
    EXPECT_EQ(f.changes, 6) << "the refused key changes nothing";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], QString::fromUtf8("The register's files cannot store \"\xE5\xAF\xBF\", so it "
                                               "was not taken. Use the letters of Western languages "
                                               "(such as \xC3\xA9 or \xC3\xBC)."));
    // A paste is an edit like a key.
    f.txtprice->selectAll();
    // A paste holding a refused character is refused whole: the earlier text stays, and one
    // message is shown.
    f.txtprice->insert(QString::fromUtf8("Caf\xC3\xA9 \xE5\xAF\xBF\xE5\x8F\xB8"));
    EXPECT_EQ(f.txtprice->Text(), QString::fromUtf8("M\xC3\xBCller"));
    EXPECT_EQ(messages().size(), 2);
    // Code may set any text; only typed or pasted input is filtered.
    f.txtprice->setText(QString::fromUtf8("\xE5\xAF\xBF"));
    EXPECT_EQ(f.txtprice->Text(), QString::fromUtf8("\xE5\xAF\xBF"));
    EXPECT_EQ(messages().size(), 2);

    TextArea area;
    int areaChanges = 0;
    area.onChange = [&] { ++areaChanges; };
    // TextArea filters in the same way: "a" and "b" each fire a change, and the refused character
    // fires none.
    area.typeText(QString::fromUtf8("ab\xE5\xAF\xBF"));
    EXPECT_EQ(area.Text(), "ab");
    EXPECT_EQ(areaChanges, 2) << "the change handler never sees the refused text";
    EXPECT_EQ(messages().size(), 3);
    area.typeText("c");
    EXPECT_EQ(area.Text(), "abc");

    // An editable list box's line.
    f.comboboxtime->setText("2 00 AM");
    f.comboboxtime->lineEdit()->selectAll();
    // The combo box's line edit is filtered too; the accented letter inserted next is accepted
    // without a message.
    f.comboboxtime->lineEdit()->insert(QString::fromUtf8("\xE5\xAF\xBF"));
    EXPECT_EQ(f.comboboxtime->Text(), "2 00 AM");
    EXPECT_EQ(messages().size(), 4);
    f.comboboxtime->lineEdit()->insert(QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(f.comboboxtime->Text(), QString::fromUtf8("2 00 AM\xC3\xA9"));
    EXPECT_EQ(messages().size(), 4);
}

TEST_F(Forms, PressRunsClickOnlyWhileTheButtonItselfIsEnabled)
{
    probeform& f = form<probeform>();
    // press() runs onClick directly while the button is enabled and skips it when the button
    // itself is disabled.
    f.cmdcash->press();
    EXPECT_EQ(f.clicks, 1);
    f.cmdcash->setEnabled(false);
    f.cmdcash->press();
    EXPECT_EQ(f.clicks, 1);
    f.cmdcash->setEnabled(true);
    f.window()->setEnabled(false);   // a disabled window still takes presses from code
    f.cmdcash->press();
    EXPECT_EQ(f.clicks, 2);
}

TEST_F(Forms, SelectingAListRowFromCodeRunsClick)
{
    probeform& f = form<probeform>();
    f.List1->AddItem(QStringLiteral("A"));
    f.List1->AddItem(QStringLiteral("B"));
    // Choosing a row from code fires onClick once and moves Text to that row.
    f.List1->setListIndex(1);
    EXPECT_EQ(f.listClicks, 1);
    EXPECT_EQ(f.List1->Text(), QStringLiteral("B"));
}

TEST_F(Forms, OwnedWindowStaysEnabledWhenItsOwnerIsDisabled)
{
    probeform& owner = form<probeform>();
    owner.show();
    secondform& dlg = form<secondform>();
    // Showing with an owner argument; disabling the owner must not disable the dialog.
    dlg.show(&owner);
    owner.setEnabled(false);
    EXPECT_TRUE(dlg.window()->isEnabled());
}

TEST_F(Forms, TimerRulesOnTheVirtualClock)
{
    probeform& f = form<probeform>();
    FormTimer* t = f.Timer1;
    // Setting an interval starts the countdown when the timer is enabled; the first tick lands at
    // exactly 1000 ms.
    t->setInterval(1000);
    advance(999);
    EXPECT_EQ(f.ticks, 0);
    advance(1);
    EXPECT_EQ(f.ticks, 1);

    advance(500);
    t->setInterval(1000);          // restarts a running countdown
    advance(999);
    EXPECT_EQ(f.ticks, 1);
    advance(1);
    EXPECT_EQ(f.ticks, 2);

    advance(500);
    t->setEnabled(true);           // already running: keeps its countdown
    advance(500);
    EXPECT_EQ(f.ticks, 3);

    t->setEnabled(false);
    t->setInterval(200);           // does not start a stopped timer
    advance(5000);
    EXPECT_EQ(f.ticks, 3);

    t->setEnabled(true);
    advance(1000);
    // Re-enabled at 200 ms, 1000 ms gives five ticks: 3 + 5 = 8.
    EXPECT_EQ(f.ticks, 8);

    f.unload();                    // an unloaded window's timers stop
    advance(1000);
    EXPECT_EQ(f.ticks, 8);
}

TEST_F(Forms, ShortIntervalsRunAtTheTenMillisecondFloorInRealTimeOnly)
{
    FormTimer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(1);
    // On the virtual clock a 1 ms interval over 10 ms gives 10 ticks, with no floor applied.
    advance(10);
    EXPECT_EQ(ticks, 10) << "the virtual clock keeps the interval as set";

    // In real time a 1 ms timer wakes at most every 10 ms. The bound comes
    // from the time that really passed, so a slow machine cannot break it.
    t.setEnabled(false);
    // From here on the real clock drives the timer.
    Clock::useSystem();
    ticks = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    t.setEnabled(true);
    while (elapsed.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    t.setEnabled(false);
    EXPECT_EQ(t.Interval(), 1);
    EXPECT_GT(ticks, 0);
    // Example: 200 ms elapsed at a 10 ms floor allows at most 21 ticks.
    EXPECT_LE(ticks, elapsed.elapsed() / FormTimer::kFloorMs + 1);
}

// What a user reads on a control: the accessible name is the caption as
// shown, access-key marks taken out.
QString shownCaption(QWidget* w)
{
    // queryAccessibleInterface may return null, giving an empty name.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

TEST_F(Forms, EveryCaptionFollowsOneAmpersandRule)
{
    struct Kind {
        const char* name;
        std::function<QWidget*(QWidget*, const QString&)> make;
    };
    // Each kind sets its caption through the call named, so the rule is checked on every caption
    // path.
    const Kind kinds[] = {
        {"CommandButton", [](QWidget* p, const QString& c) { auto* w = new CommandButton(p); w->setCaption(c); return w; }},
        {"Label", [](QWidget* p, const QString& c) { auto* w = new Label(p); w->setCaption(c); return w; }},
        {"Label by setText", [](QWidget* p, const QString& c) { auto* w = new Label(p); w->setText(c); return w; }},
        {"CheckBox", [](QWidget* p, const QString& c) { auto* w = new CheckBox(p); w->setCaption(c); return w; }},
        {"OptionButton", [](QWidget* p, const QString& c) { auto* w = new OptionButton(p); w->setCaption(c); return w; }},
        {"Frame", [](QWidget* p, const QString& c) { auto* w = new Frame(p); w->setCaption(c); return w; }},
    };
    struct Case { QString caption, shown; };
    // "&&" shows as one ampersand; a single "&" marks an access key and is dropped from the name.
    const Case cases[] = {
        {"hours && what sold", "hours & what sold"},
        {"&Cash", "Cash"},
        {"Press &Here && Go", "Press Here & Go"},
        {"Total:", "Total:"},
    };
    QWidget parent;
    for (const Kind& k : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + c.caption.toStdString());
            EXPECT_EQ(shownCaption(k.make(&parent, c.caption)), c.shown);
        }

    // And on screen: a label's "&&" is drawn as a plain "&" would be.
    Label label(&parent);
    label.setCaption(QStringLiteral("hours && what sold"));
    // Caption() returns the text as it was set, doubled ampersand included.
    EXPECT_EQ(label.Caption(), QStringLiteral("hours && what sold"));
    QLabel plain(QStringLiteral("hours & what sold"), &parent);
    // The plain label gets word wrap as well, so any difference between the renders can only come
    // from the ampersands.
    plain.setWordWrap(true);
    label.resize(300, 40);
    plain.resize(300, 40);
    QImage a(300, 40, QImage::Format_ARGB32), b(300, 40, QImage::Format_ARGB32);
    label.render(&a);
    plain.render(&b);
    EXPECT_TRUE(a == b);
}

// The style may shade a frame's inside a little; what counts is its colour.
bool nearColour(const QColor& a, const QColor& b)
{
    // Within 8 on each channel counts as the same colour.
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(Forms, FramesArePaintedInTheirBackColourOverWhatLiesUnder)
{
    QWidget window;
    window.resize(200, 200);
    Label under(&window);
    under.setGeometry(0, 0, 200, 200);
    // With red in the low byte, 0x0000FF is red.
    ctl::setBackColor(&under, 0x0000FF);   // red
    Frame panel(&window);
    panel.setGeometry(20, 20, 160, 160);
    const QPoint middle(100, 110);

    EXPECT_TRUE(panel.autoFillBackground());
    QImage shot(200, 200, QImage::Format_ARGB32);
    window.render(&shot);
    // Without a colour of its own, the frame still covers the red label beneath with its palette's
    // window colour.
    EXPECT_TRUE(nearColour(shot.pixelColor(middle), panel.palette().color(QPalette::Window)))
        << "a frame with no colour of its own is still opaque";

    ctl::setBackColor(&panel, 0x00FF00);   // green
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(0, 255, 0));
    window.render(&shot);
    EXPECT_TRUE(nearColour(shot.pixelColor(middle), QColor(0, 255, 0)));
    // Pixel (5,5) lies outside the frame, so the red label still shows there.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
}

TEST_F(Forms, VirtualClockMovesTheTimeOfDay)
{
    EXPECT_EQ(Clock::now(), startTime());
    advance(90 * 1000);
    // 90 s after a start at 10:00:00 gives 10:01:30.
    EXPECT_EQ(Clock::time(), QTime(10, 1, 30));
}

TEST_F(Forms, ScriptedMessageBoxesRecordAndAnswer)
{
    // The scripted answer goes to the next box; the second box, with none scripted, gets Yes.
    msgbox::answer(msgbox::No);
    EXPECT_EQ(msgbox::MsgBox(QStringLiteral("Sure?"), msgbox::YesNo, QStringLiteral("Ask")), msgbox::No);
    EXPECT_EQ(msgbox::MsgBox(QStringLiteral("Again?"), msgbox::YesNo), msgbox::Yes);
    ASSERT_EQ(msgbox::shown().size(), 2u);
    EXPECT_EQ(msgbox::shown()[0].title, QStringLiteral("Ask"));
    // messages() holds the texts of the boxes shown, in order.
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Sure?"), QStringLiteral("Again?")}));
}

TEST_F(Forms, ScreenSizeCanBeSet)
{
    // Sizes are in twips: 800 × 15 is 12000.
    screen::setSize(800 * 15, 600 * 15);
    EXPECT_EQ(screen::width(), 12000);
    EXPECT_EQ(screen::height(), 9000);
}

} // namespace
