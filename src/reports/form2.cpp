#include "reports/form2.h"

void Form2::build()
{
    setDesignSize(11250, 7875);
    window()->setWindowTitle(QStringLiteral("Report"));
}
