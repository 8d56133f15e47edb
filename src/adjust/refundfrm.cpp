#include "adjust/refundfrm.h"

void refundfrm::build()
{
    setDesignSize(9600, 7200);
    window()->setWindowTitle(QString());
}
