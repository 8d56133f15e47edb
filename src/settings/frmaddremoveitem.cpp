#include "settings/frmaddremoveitem.h"
#include "platform/make.h"
#include "settings/extraitems.h"

void frmaddremoveitem::build()
{
    setDesignSize(9000, 6000);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Items"));
    ctl::make(txtname, 0, w, {240, 240, 4000, 420});
    ctl::make(txtprice, 0, w, {240, 780, 2000, 420});
    ctl::make(txtbarcode, 0, w, {240, 1320, 4000, 420});
    ctl::make(Command4, w, {240, 1980, 2000, 600}, "Add");
    ctl::make(Command7, w, {2400, 1980, 2000, 600}, "Update");
}

void frmaddremoveitem::Form_Load()
{
    extraitems::loadExtraItems();
}
