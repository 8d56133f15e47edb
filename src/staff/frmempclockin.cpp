#include "staff/frmempclockin.h"
#include "app/opener.h"

void frmempclockin::build()
{
    setDesignSize(6000, 4000);
    window()->setWindowTitle(QStringLiteral("Cashier"));
}

void frmempclockin::Form_Unload(int&)
{
    if (getform && getform->isVisible()) {
        opener::backtoopener(getform);
        opener::idleinterval(getform, 60000);
    }
}
