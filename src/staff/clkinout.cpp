#include "staff/clkinout.h"
#include "staff/employeefile.h"

void clkinout::build()
{
    setDesignSize(7200, 5400);
    window()->setWindowTitle(QStringLiteral("Punch Clock"));
    Text3.create(window());
    ctl::place(Text3, 240, 240, 4000, 500);
}

void clkinout::Form_Load()
{
    employeefile::loadEmployees();
}
