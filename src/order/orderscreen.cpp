#include "order/orderscreen.h"

OrderScreen::OrderScreen(const QString& className) : Form(className) {}

void OrderScreen::build()
{
    setDesignSize(designWidth(), designHeight());
    QWidget* w = window();
    List1.create(w);
    List3.create(w);
    Text1.create(w);
    Text5.create(w);
    txtreceipt.create(w);
    Frame7.create(w);
    Frame7->setVisible(false);

    Timer1.create(w);
    Timer1->setInterval(displayTimerInterval());
    Timer8.create(w);
    Timer8->setInterval(idleTimerInterval());
    arrange();
}

void OrderScreen::arrange()
{
    QWidget* w = window();
    for (const Geometry& g : arrangement()) {
        const QString name = g.index < 0 ? QString::fromLatin1(g.name)
                                         : QStringLiteral("%1(%2)").arg(QLatin1String(g.name)).arg(g.index);
        if (QWidget* c = w->findChild<QWidget*>(name))
            ctl::place(c, g.left, g.top, g.width, g.height);
    }
}
