#include "kitchen/frmkichendiplay.h"
#include "platform/make.h"

void frmkichendiplay::build()
{
    setDesignSize(7200, 9000);
    window()->setWindowTitle(QStringLiteral("Kitchen Display"));
    ctl::make(List2, window(), {120, 120, 6960, 8760});
    ctl::setFontSize(List2, 14);
}
