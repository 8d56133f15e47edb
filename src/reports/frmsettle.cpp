/*
 * Shows the warning before the day is closed by hand and, on confirm, closes it through the daily
 * report window's settle_t. A failed close keeps the warning open and shows the failure message. A
 * successful one says "Done", unloads the daily report, loads the grocerryandrestaredit,
 * frmaddremoveitem and clkinout windows, and closes the warning.
 */
#include "reports/frmsettle.h"
#include "platform/make.h"

#include "app/alertbigbox.h"
#include "platform/msgbox.h"
#include "reports/onedayreport.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"

void frmsettle::build()
{
    setDesignSize(8880, 5640);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Warning"));

    ctl::make(Label1, w, {240, 240, 8400, 1320},
              "You are about to close todays sale manually, the program does it for you automaticly "
              "on the time you set it on the edit menu or if you have not set one it will close it "
              "for you on the next day [Even if the computer was off] or after 12:00 AM");
    Label1->setWordWrap(true);
    ctl::make(Label2, w, {240, 1680, 8400, 1560},
              "Only do this if you are open after midnight or 24 hour store and you want to close "
              "the day sale manualy at the time you want and not the time set in edit menu or you "
              "have the set the time on the edit menu but the computer was off so you need to start "
              "a new day sale.");
    Label2->setWordWrap(true);
    ctl::make(Command2, w, {240, 3360, 8400, 1200},
              "I understand Close for the day and i won't close it again untill next day or i will "
              "have duplicat dates on report",
              [this] { Command2_Click(); });
    ctl::make(Command12, w, {240, 4680, 8400, 720}, "Cancel", [this] { Command12_Click(); });
}

void frmsettle::Command2_Click()
{
    onedayreport& report = form<onedayreport>();
    // The result is checked before anything else, so a failed close leaves the daily report window
    // loaded and the other windows untouched.
    const dayclose::Result r = report.settle_t();
    if (r.failed()) {
        // Nothing claims the day was closed; the warning stays for a retry.
        msgbox::MsgBox(dayclose::failureMessage(r), int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Warning"));
        return;
    }
    alertbigbox::notify(QStringLiteral("Done"));
    report.unload();
    form<grocerryandrestaredit>().load();
    form<frmaddremoveitem>().load();
    form<clkinout>().load();
    unload();
}

void frmsettle::Command12_Click()
{
    // Cancel closes the warning without closing the day.
    unload();
}
