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
    Label1->setWordWrap(true);
    wordsize_ = fitted_ = 0;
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
    a.fitword();
    // The second line belongs to the notice that wrote it (the cashier's
    // log-in writes it after its own word), not to the next one.
    a.Label2->setCaption(QString());
    // Each notice gets its own two seconds: the countdown of the one it
    // replaces must not close it a moment after it appears.
    a.Timer1->setInterval(2000);
    a.Timer1->setEnabled(true);
}

// A long notice (a farewell with the employee's name) takes a smaller type
// rather than losing its end; a short word keeps the notice's big type.
void alertbigbox::fitword()
{
    QFont f = Label1->font();
    if (wordsize_ <= 0 || f.pointSizeF() != fitted_)
        wordsize_ = f.pointSizeF();   // as built, or as the window's scaling left it
    const QRect room = Label1->contentsRect();
    for (double size = wordsize_; size > 0; size -= 1) {
        f.setPointSizeF(size);
        const QRect need =
            QFontMetrics(f).boundingRect(room, int(Qt::AlignCenter | Qt::TextWordWrap), Label1->Caption());
        if ((need.width() <= room.width() && need.height() <= room.height()) || size <= 8)
            break;
    }
    Label1->setFont(f);
    fitted_ = f.pointSizeF();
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
    a.fitword();
    a.window()->repaint();
}

void alertbigbox::release()
{
    if (formExists<alertbigbox>()) form<alertbigbox>().unload();
}
