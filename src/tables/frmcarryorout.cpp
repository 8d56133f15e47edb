#include "tables/frmcarryorout.h"

#include "order/orderscreen.h"
#include "order/tenderrules.h"

#include <QWindow>

namespace {
constexpr qint64 rgb(int r, int g, int b) { return qint64(r) | qint64(g) << 8 | qint64(b) << 16; }
}

void frmcarryorout::build()
{
    setDesignSize(9270, 4350);
    QWidget* w = window();
    w->setWindowFlag(Qt::FramelessWindowHint, true);

    struct B { Ctl<CommandButton>& b; const char* caption; int left; int width; qint64 color; };
    B buttons[] = {{Command1, "Carry-out", 0, 3015, rgb(255, 192, 128)},
                   {Command2, "Dine-in", 3000, 3135, rgb(255, 128, 128)},
                   {Command3, "Delivery", 6120, 3135, rgb(192, 192, 255)}};
    for (B& b : buttons) {
        b.b.create(w);
        ctl::place(b.b, b.left, 0, b.width, 3975);
        b.b->setCaption(QString::fromLatin1(b.caption));
        ctl::setFontSize(b.b, 12);
        ctl::setFontBold(b.b, true);
        ctl::setBackColor(b.b, b.color);
    }
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };

    // Under the "Carry-out" button, never seen.
    Label1.create(w);
    ctl::place(Label1, 120, 120, 1215, 375);
    Label1->setVisible(false);
    Command1->raise();

    Label2.create(w);
    ctl::place(Label2, 0, 3975, 9270, 375);
    ctl::setBackColor(Label2, rgb(0, 128, 0));
    ctl::setForeColor(Label2, rgb(192, 192, 192));
    Label2->setText(QStringLiteral("Not restaurant? no problem you go to edit menu and check "
                                   "don't show carry-out, dine-in & delivery box "));
}

void frmcarryorout::Form_Activate()
{
    // Centred on the order screen that owns it.
    QWindow* self = window()->windowHandle();
    QWindow* owner = self ? self->transientParent() : nullptr;
    if (!owner)
        return;
    const QRect o = owner->geometry();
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
        if (kind == tender::kind::cash)
            screen->cmdcash->press();
        else if (kind == tender::kind::credit)
            screen->cmdcredit->press();
    }
    unload();
}
