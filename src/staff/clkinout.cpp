#include "staff/clkinout.h"
#include "platform/make.h"
#include "app/opener.h"
#include "staff/employeefile.h"

void clkinout::build()
{
    setDesignSize(7200, 5400);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Punch Clock"));
    ctl::make(Text3, w, {240, 240, 4000, 500});
    Text3->onChange = [this] { Text3_Change(); };
    ctl::make(Command3, w, {240, 900, 2000, 700}, "Clock-in/");
    ctl::make(Command6, w, {2400, 900, 2000, 700}, "Clock-Out");
    ctl::make(Command13, w, {240, 1800, 4160, 700}, "Print Employee ID Barcode");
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
