#include "settings/frmaddremoveitem.h"
#include "settings/extraitems.h"

void frmaddremoveitem::build()
{
    setDesignSize(9000, 6000);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Items"));
    ctl::place(txtname.create(0, w), 240, 240, 4000, 420);
    ctl::place(txtprice.create(0, w), 240, 780, 2000, 420);
    ctl::place(txtbarcode.create(0, w), 240, 1320, 4000, 420);
    Command4.create(w)->setText(QStringLiteral("Add"));
    ctl::place(Command4, 240, 1980, 2000, 600);
    Command7.create(w)->setText(QStringLiteral("Update"));
    ctl::place(Command7, 2400, 1980, 2000, 600);
}

void frmaddremoveitem::Form_Load()
{
    extraitems::loadExtraItems();
}
