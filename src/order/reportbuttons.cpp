#include "order/reportbuttons.h"

#include "core/moduletables.h"
#include "order/orderscreen.h"
#include "reports/frmeditsales.h"
#include "reports/onedayreport.h"
#include "staff/frmlogin.h"

namespace reportbuttons {

void Command1_Click(OrderScreen& screen)
{
    screen.Timer8->setEnabled(false);
    screen.txtprice->setFocus();
    if (mod::dailyreportonlyflag != QLatin1String("1") && mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::onereport, &screen, &screen);
        return;
    }
    // A window left loaded and hidden holds the figures of its load: they
    // are brought up to date before it shows.
    onedayreport& report = form<onedayreport>();
    report.getform = &screen;
    report.refresh();
    report.show(&screen);
}

void Command118_Click(OrderScreen& screen)
{
    if (mod::askpasswordflag != QLatin1String("1")) {
        form<frmeditsales>().show(&screen);
        return;
    }
    form<frmLogin>().askpassword(logintag::editsale, &screen, &screen);
}

} // namespace reportbuttons
