#include "app/alertbigbox.h"
#include "staff/frmempclockin.h"

void alertbigbox::build()
{
    setDesignSize(5400, 2400);
    window()->setWindowTitle(QStringLiteral("Notice"));
    Label1.create(window());
    ctl::place(Label1, 240, 240, 4900, 1200);
    ctl::setFont(Label1, QStringLiteral("DejaVu Sans"), 28, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setText(QStringLiteral("Added"));
    Label2.create(window());
    ctl::place(Label2, 240, 1500, 4900, 600);
    Label2->setAlignment(Qt::AlignCenter);
    Timer1.create(window());
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer1->setInterval(2000);   // counts from the load, not from each show
}

void alertbigbox::notify(const QString& word)
{
    alertbigbox& a = form<alertbigbox>();
    a.show();
    a.Label1->setCaption(word);
}

void alertbigbox::Timer1_Timer()
{
    if (formExists<frmempclockin>() && form<frmempclockin>().isLoaded())
        form<frmempclockin>().unload();
    unload();
}
