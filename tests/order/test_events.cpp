// Every control of the order screen that has an event of its own is
// connected to a handler, and the event, made through the control itself
// (a click, a key, a change of its text, a tick), reaches that handler. A
// control built without its handler does nothing when touched, and no
// test of the handler alone would notice.
#include "support/orderfixture.h"
#include "platform/formtimer.h"

#include <QCoreApplication>

namespace {

enum class ev { Click, DblClick, Change, KeyPress, GotFocus, LostFocus, MouseDown, MouseUp, MouseMove, Timer };

struct Wired {
    const char* control;
    ev event;
    int elements = 0;   // a control array of this many elements (0: one control)
};

// Left out on purpose: the lists never take the focus at all, which is all
// their GotFocus would undo; nothing on the screen can be dragged onto
// Frame2; Command100's click does nothing. Command8, Command124 (the
// settings editor) and Command103 (held orders) are connected together with
// the windows they open.
const Wired wired[] = {
    // The ticket and its totals.
    {"List1", ev::Click}, {"List3", ev::Click}, {"lstqt", ev::Click}, {"List1", ev::MouseMove},
    {"lbltotamountleft", ev::Change}, {"lbltotamountleft", ev::Click},
    {"txtdicountholder", ev::Change}, {"Label4", ev::Change}, {"Label4", ev::Click},
    {"Label33", ev::Change},
    // Entry boxes.
    {"txtprice", ev::KeyPress}, {"txtprice", ev::Change}, {"txtprice", ev::GotFocus},
    {"Text1", ev::Change}, {"Text1", ev::Click}, {"Text1", ev::GotFocus}, {"Text1", ev::KeyPress},
    {"txtitemname", ev::KeyPress}, {"txtitemname", ev::Change}, {"txtitemname", ev::GotFocus},
    {"txtdiscount", ev::GotFocus}, {"txtdiscount", ev::Click}, {"txtdiscount", ev::LostFocus},
    {"txtqnt", ev::GotFocus}, {"txtqnt", ev::Click},
    {"Text8", ev::GotFocus}, {"Text8", ev::KeyPress},
    {"txtamounttend", ev::KeyPress}, {"txtamounttend", ev::Change}, {"txtamounttend", ev::GotFocus},
    {"Text4", ev::Change}, {"Text4", ev::Click}, {"Text4", ev::GotFocus},
    // Adding, tax and name buttons, ticket edits.
    {"btnadd", ev::Click}, {"btnadd2", ev::Click}, {"cmdnotax", ev::Click},
    {"Command106", ev::Click}, {"Command105", ev::Click}, {"Command104", ev::Click},
    {"Command108", ev::Click}, {"Command114", ev::Click}, {"Command9", ev::Click},
    {"Command77", ev::Click}, {"Command12", ev::Click}, {"Command39", ev::Click},
    {"Command110", ev::Click}, {"Command111", ev::Click}, {"Command3", ev::Click},
    // Keypad, keyboard, find frame.
    {"Command46", ev::Click}, {"Command45", ev::Click}, {"Command23", ev::Click},
    {"Command24", ev::Click}, {"Command17", ev::Click}, {"Command18", ev::Click},
    {"Command19", ev::Click}, {"Command20", ev::Click}, {"Command57", ev::Click},
    {"Command21", ev::Click}, {"Command22", ev::Click}, {"Command2", ev::Click},
    {"cmdkeyletter", ev::Click, 41}, {"Command25", ev::Click}, {"Command26", ev::Click},
    {"Command30", ev::Click},
    // Item buttons, pages, stock boxes and markers.
    {"lblmainmenu", ev::Click, 19}, {"lblmainmenu", ev::MouseDown, 19},
    {"lblmainmenu", ev::MouseUp, 19}, {"lblmainmenu", ev::MouseMove, 19},
    {"cmdsideorder", ev::Click, 30}, {"cmdsideorder", ev::MouseMove, 30},
    {"cmdspecials", ev::Click, 30}, {"cmdspecials", ev::MouseMove, 30},
    {"cmdcats", ev::Click, 30}, {"lblcat", ev::Click, 19}, {"imgmain", ev::Click, 30},
    {"txtmainmenuQT", ev::Change, 19}, {"txtmainmenuQT", ev::Click, 19},
    {"txtsideorderQT", ev::Change, 30}, {"txtsideorderQT", ev::Click, 30},
    {"txtcmdspecialsQT", ev::Change, 30}, {"txtcmdspecialsQT", ev::Click, 30},
    {"txtcatsQT", ev::Change, 30}, {"txtcatsQT", ev::Click, 30},
    {"Command96", ev::Click}, {"Command123", ev::Click},
    // Labels that are pressed.
    {"Label12", ev::Click}, {"Label12", ev::MouseDown}, {"Label12", ev::MouseUp},
    {"Label13", ev::MouseDown}, {"Label13", ev::MouseUp},
    {"Label14", ev::Click}, {"Label14", ev::DblClick}, {"Label14", ev::MouseDown},
    {"Label14", ev::MouseUp}, {"Label5", ev::Click}, {"Label5", ev::MouseDown},
    {"Label5", ev::MouseUp}, {"Label2", ev::Click}, {"Label2", ev::MouseDown},
    {"Label2", ev::MouseUp}, {"Label31", ev::Click}, {"Label31", ev::MouseDown},
    {"Label31", ev::MouseUp}, {"Label19", ev::Click}, {"Label19", ev::MouseMove},
    {"Label21", ev::Click}, {"Label43", ev::Click}, {"Label45", ev::DblClick},
    // The tender, counters, receipts.
    {"cmdcash", ev::Click}, {"cmdcredit", ev::Click}, {"Command115", ev::Click},
    {"cmdusemypoint", ev::Click}, {"Command107", ev::Click}, {"Command4", ev::Click},
    {"Command112", ev::Click}, {"Command113", ev::Click}, {"Command5", ev::Click},
    {"Command16", ev::Click},
    {"Command36", ev::Click},
    {"Command98", ev::Click}, {"Command13", ev::Click}, {"Command109", ev::Click},
    {"Command10", ev::Click}, {"Command15", ev::Click}, {"Command14", ev::Click},
    {"Command7", ev::Click}, {"Check3", ev::Click}, {"checkprinkbarccode", ev::Click},
    {"txtreceipt", ev::Change}, {"txtreporttop", ev::Change},
    // The next ticket and the other windows.
    {"Command6", ev::Click}, {"Command97", ev::Click}, {"Command99", ev::Click},
    {"Command33", ev::Click}, {"Command94", ev::Click}, {"Command27", ev::Click},
    {"Command28", ev::Click}, {"Command1", ev::Click}, {"Command118", ev::Click},
    {"Command29", ev::Click}, {"Command32", ev::Click}, {"Command42", ev::Click},
    // The shortcut frame and its second name box.
    {"Command35", ev::Click}, {"Command38", ev::Click}, {"Command40", ev::Click},
    {"Command41", ev::Click}, {"Text9", ev::Change}, {"Text9", ev::Click},
    {"Text9", ev::GotFocus}, {"Text9", ev::KeyPress},
    // Timers.
    {"Timer1", ev::Timer}, {"Timer3", ev::Timer}, {"Timer4", ev::Timer}, {"Timer5", ev::Timer},
    {"Timer6", ev::Timer}, {"Timer7", ev::Timer}, {"Timer8", ev::Timer},
};

const char* eventName(ev e)
{
    static const char* names[] = {"Click",    "DblClick",  "Change",  "KeyPress", "GotFocus",
                                  "LostFocus", "MouseDown", "MouseUp", "MouseMove", "Timer"};
    return names[int(e)];
}

// Puts a spy in place of the handler of event e of o; false when o has no
// handler for it.
bool spy(QObject* o, ev e, bool& ran)
{
    auto swap = [&ran](auto& handler) {
        if (!handler)
            return false;
        handler = [&ran](auto&&...) { ran = true; };
        return true;
    };
    if (auto* b = qobject_cast<CommandButton*>(o))
        return e == ev::Click && swap(b->onClick);
    if (auto* c = qobject_cast<CheckBox*>(o))
        return e == ev::Click && swap(c->onClick);
    if (auto* p = qobject_cast<PictureBox*>(o))
        return e == ev::Click && swap(p->onClick);
    if (auto* l = qobject_cast<Label*>(o)) {
        switch (e) {
        case ev::Click: return swap(l->onClick);
        case ev::DblClick: return swap(l->onDblClick);
        case ev::Change: return swap(l->onChange);
        case ev::MouseDown: return swap(l->onMouseDown);
        case ev::MouseUp: return swap(l->onMouseUp);
        default: return false;
        }
    }
    if (auto* l = qobject_cast<ListBox*>(o))
        return e == ev::Click && swap(l->onClick);
    if (auto* t = qobject_cast<FormTimer*>(o))
        return e == ev::Timer && swap(t->onTimer);
    TextBoxEvents* t = qobject_cast<TextBox*>(o);
    if (!t)
        t = qobject_cast<TextArea*>(o);
    if (!t)
        return false;
    switch (e) {
    case ev::Click: return swap(t->onClick);
    case ev::Change: return swap(t->onChange);
    case ev::KeyPress: return swap(t->onKeyPress);
    case ev::GotFocus: return swap(t->onGotFocus);
    case ev::LostFocus: return swap(t->onLostFocus);
    default: return false;
    }
}

void send(QWidget* w, QEvent::Type type, Qt::MouseButtons buttons = Qt::LeftButton)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Makes the event through the control, as the window system or the
// cashier would.
void make(QObject* o, ev e)
{
    if (auto* t = qobject_cast<FormTimer*>(o)) {
        t->fire();
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return;
    // On screen and usable, with everything it lies in.
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        p->setVisible(true);
        p->setEnabled(true);
    }
    switch (e) {
    case ev::Click:
        if (auto* list = qobject_cast<ListBox*>(w)) {
            list->addItem(QStringLiteral("row"));
            QListWidgetItem* item = list->item(list->count() - 1);
            const QPointF at = list->visualItemRect(item).center();
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent m(t, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
                QCoreApplication::sendEvent(list->viewport(), &m);
            }
            return;
        }
        send(w, QEvent::MouseButtonPress);
        send(w, QEvent::MouseButtonRelease, Qt::NoButton);
        return;
    case ev::DblClick: send(w, QEvent::MouseButtonDblClick); return;
    case ev::MouseDown: send(w, QEvent::MouseButtonPress); return;
    case ev::MouseUp: send(w, QEvent::MouseButtonRelease, Qt::NoButton); return;
    case ev::MouseMove: {
        QWidget* target = qobject_cast<ListBox*>(w) ? static_cast<ListBox*>(w)->viewport() : w;
        send(target, QEvent::MouseMove, Qt::NoButton);
        return;
    }
    case ev::Change:
        if (auto* l = qobject_cast<Label*>(w))
            l->setCaption(l->Caption() + QStringLiteral("7"));
        else if (auto* a = qobject_cast<TextArea*>(w))
            a->setText(a->Text() + QStringLiteral("7"));
        else if (auto* t = qobject_cast<TextBox*>(w); t && !t->isReadOnly())
            t->typeKey('7');
        else if (t)
            t->setText(t->Text() + QStringLiteral("7"));
        return;
    case ev::KeyPress:
        if (auto* t = qobject_cast<TextBox*>(w))
            t->typeKey('7');
        return;
    case ev::GotFocus:
    case ev::LostFocus: {
        QFocusEvent f(e == ev::GotFocus ? QEvent::FocusIn : QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &f);
        return;
    }
    case ev::Timer: return;
    }
}

template <class T>
using Events = EveryScreen<T>;
TYPED_TEST_SUITE(Events, Layouts);

TYPED_TEST(Events, EveryControlWithAnEventIsConnectedAndReachedThroughItself)
{
    OrderScreen& s = this->screen();
    struct Reach {
        QString name;
        ev event;
        QObject* control;
        bool ran = false;
    };
    std::vector<Reach> reaches;
    for (const Wired& w : wired) {
        std::vector<std::pair<QString, int>> names;
        if (w.elements == 0)
            names.push_back({QString::fromLatin1(w.control), -1});
        for (int i = 0; i < w.elements; ++i)
            names.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(w.control)).arg(i), i});
        for (const auto& [n, index] : names) {
            QObject* o = s.window()->findChild<QObject*>(n);
            // A control the layout lacks must not be there either.
            EXPECT_EQ(o != nullptr, s.has(w.control, index)) << n.toStdString();
            if (!o)
                continue;
            if (o)
                reaches.push_back({n, w.event, o});
        }
    }

    // Every handler becomes a spy before any event is made, so that no
    // handler's own work changes what the next event finds.
    for (Reach& r : reaches) {
        if (r.event != ev::MouseMove) {
            EXPECT_TRUE(spy(r.control, r.event, r.ran))
                << r.name.toStdString() << " has no " << eventName(r.event) << " handler";
        }
    }

    for (Reach& r : reaches) {
        if (r.event == ev::MouseMove) {
            // Moving over these only restarts the idle countdown.
            s.Timer8->setInterval(5000);
            make(r.control, r.event);
            EXPECT_EQ(s.Timer8->Interval(), 60000) << r.name.toStdString() << " MouseMove";
            continue;
        }
        make(r.control, r.event);
        EXPECT_TRUE(r.ran) << r.name.toStdString() << " " << eventName(r.event)
                           << " does not reach its handler";
    }
}

} // namespace
