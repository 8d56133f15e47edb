#include "app/alertbigbox.h"
#include "platform/make.h"
#include "staff/frmempclockin.h"

void alertbigbox::build()
{
    setDesignSize(5400, 2400);
    window()->setWindowTitle(QStringLiteral("Notice"));
    ctl::make(Label1, window(), {240, 240, 4900, 1200}, "Added");
    ctl::setFont(Label1, QStringLiteral("DejaVu Sans"), 28, true);
    Label1->setAlignment(Qt::AlignCenter);
    ctl::make(Label2, window(), {240, 1500, 4900, 600});
    Label2->setAlignment(Qt::AlignCenter);
    ctl::make(Timer1, window());
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer1->setInterval(2000);
}

void alertbigbox::notify(const QString& word)
{
    alertbigbox& a = form<alertbigbox>();
    a.show();
    a.Label1->setCaption(word);
    // The second line belongs to the notice that wrote it (the cashier's
    // log-in writes it after its own word), not to the next one.
    a.Label2->setCaption(QString());
    // Each notice gets its own two seconds: the countdown of the one it
    // replaces must not close it a moment after it appears.
    a.Timer1->setInterval(2000);
    a.Timer1->setEnabled(true);
}

void alertbigbox::Timer1_Timer()
{
    if (formExists<frmempclockin>() && form<frmempclockin>().isLoaded())
        form<frmempclockin>().unload();
    unload();
}

void alertbigbox::hold(const QString& word)
{
    alertbigbox& a = form<alertbigbox>();
    a.Timer1->setEnabled(false);
    a.show();
    a.Label1->setCaption(word);
    a.window()->repaint();
}

void alertbigbox::release()
{
    if (formExists<alertbigbox>()) form<alertbigbox>().unload();
}
