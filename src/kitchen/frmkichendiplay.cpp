#include "kitchen/frmkichendiplay.h"

void frmkichendiplay::build()
{
    setDesignSize(7200, 9000);
    window()->setWindowTitle(QStringLiteral("Kitchen Display"));
    List2.create(window());
    ctl::place(List2, 120, 120, 6960, 8760);
    ctl::setFontSize(List2, 14);
}
