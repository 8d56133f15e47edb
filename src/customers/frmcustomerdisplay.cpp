#include "customers/frmcustomerdisplay.h"
#include "platform/make.h"

void frmcustomerdisplay::build()
{
    setDesignSize(9600, 7200);
    window()->setWindowTitle(QStringLiteral("Customer Display"));
    ctl::make(List2, window(), {120, 120, 9360, 5400});
    ctl::setFontSize(List2, 16);
    ctl::make(Label3, window(), {120, 5640, 9360, 1400});
    ctl::setFont(Label3, QStringLiteral("DejaVu Sans"), 36, true);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
