#include "app/frmsplash.h"

void frmsplash::build()
{
    setDesignSize(6000, 4500);
    window()->setWindowTitle(QStringLiteral("Start"));
}
