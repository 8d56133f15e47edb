#include "settings/frmaddremoveitem.h"
#include "settings/extraitems.h"

void frmaddremoveitem::build()
{
    setDesignSize(9000, 6000);
    window()->setWindowTitle(QStringLiteral("Items"));
}

void frmaddremoveitem::Form_Load()
{
    extraitems::loadExtraItems();
}
