/*
 * Lays out the order-type chooser and hands the choice back to the order screen. Each of the three
 * buttons passes its own caption to choose. choose reads the tender kind from the hidden Label1,
 * writes the caption into the order screen's lblordertype, presses the matching tender button and
 * then unloads this window. Form_Activate only centres the window over the window it is transient
 * for; without one it stays where it is.
 */
#include "tables/frmcarryorout.h"
#include "platform/colors.h"
#include "platform/make.h"

#include "order/orderscreen.h"
#include "order/tenderrules.h"

#include <QWindow>

namespace {
using colors::rgb;
}

void frmcarryorout::build()
{
    setDesignSize(9270, 4350);
    QWidget* w = window();
    w->setWindowFlag(Qt::FramelessWindowHint, true);

    struct B {
        Ctl<CommandButton>& b;
        const char* caption;
        int left, width;
        qint64 color;
        Handler click;
    };
    // The buttons overlap by 15 twips each (0+3015 ends past 3000, 3000+3135 past 6120). All are
    // 3975 high, which fills the design above the 375-high hint strip (3975 + 375 = 4350).
    B buttons[] = {{Command1, "Carry-out", 0, 3015, rgb(255, 192, 128), [this] { Command1_Click(); }},
                   {Command2, "Dine-in", 3000, 3135, rgb(255, 128, 128), [this] { Command2_Click(); }},
                   {Command3, "Delivery", 6120, 3135, rgb(192, 192, 255), [this] { Command3_Click(); }}};
    for (B& b : buttons) {
        ctl::make(b.b, w, {b.left, 0, b.width, 3975}, QString::fromLatin1(b.caption), b.click);
        ctl::setFontSize(b.b, 12);
        ctl::setFontBold(b.b, true);
        ctl::setBackColor(b.b, b.color);
    }

    // Under the "Carry-out" button, never seen.
    ctl::make(Label1, w, {120, 120, 1215, 375});
    Label1->setVisible(false);
    // Raised so the hidden label, made after it, can never stack over the Carry-out button.
    Command1->raise();

    ctl::make(Label2, w, {0, 3975, 9270, 375},
              "Not restaurant? no problem you go to edit menu and check don't show carry-out, "
              "dine-in & delivery box ");
    ctl::setBackColor(Label2, rgb(0, 128, 0));
    ctl::setForeColor(Label2, rgb(192, 192, 192));
}

void frmcarryorout::Form_Activate()
{
    // Centred on the order screen that owns it.
    QWindow* self = window()->windowHandle();
    QWindow* owner = self ? self->transientParent() : nullptr;
    if (!owner)
        return;
    const QRect o = owner->geometry();
    // For example, an owner at x 100 and 1000 wide with this window 600 wide puts it at x 100 +
    // (1000 - 600) / 2 = 300.
    window()->move(o.x() + (o.width() - window()->width()) / 2,
                   o.y() + (o.height() - window()->height()) / 2);
}

void frmcarryorout::Command1_Click() { choose(Command1->Caption()); }
void frmcarryorout::Command2_Click() { choose(Command2->Caption()); }
void frmcarryorout::Command3_Click() { choose(Command3->Caption()); }

void frmcarryorout::choose(const QString& ordertype)
{
    // Read before the nested tender runs: it may unload or show this window
    // again, and touching a control of an unloaded window would load it.
    const std::optional<tender::kind> kind = tender::kindfromname(Label1->Caption());
    QPointer<OrderScreen> screen = getformAs<OrderScreen>();
    if (screen) {
        screen->lblordertype->setCaption(ordertype);
        // Any other caption in Label1, or one that names no kind, presses nothing. Only the order
        // type is set then.
        if (kind == tender::kind::cash)
            screen->cmdcash->press();
        else if (kind == tender::kind::credit)
            screen->cmdcredit->press();
    }
    // Unloads in every case, including when the order screen is gone.
    unload();
}
