#include "staff/clkinout.h"
#include "app/opener.h"
#include "staff/employeefile.h"

void clkinout::build()
{
    setDesignSize(7200, 5400);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Punch Clock"));
    Text3.create(w);
    ctl::place(Text3, 240, 240, 4000, 500);
    Text3->onChange = [this] { Text3_Change(); };
    Command3.create(w)->setText(QStringLiteral("Clock-in/"));
    ctl::place(Command3, 240, 900, 2000, 700);
    Command6.create(w)->setText(QStringLiteral("Clock-Out"));
    ctl::place(Command6, 2400, 900, 2000, 700);
    Command13.create(w)->setText(QStringLiteral("Print Employee ID Barcode"));
    ctl::place(Command13, 240, 1800, 4160, 700);
}

void clkinout::Form_Load()
{
    employeefile::loadEmployees();
}

void clkinout::Form_Unload(int&)
{
    opener::backtoopener(getform);
}

void clkinout::Text3_Change()
{
    Command3->setEnabled(false);
    Command6->setEnabled(false);
    Command13->setEnabled(false);
}
