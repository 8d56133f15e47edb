/*
 * Builds the About window's fixed labels and Close button. Close unloads the window and, when a
 * getform is set, shows that window again and turns idle handling on for it.
 */
#include "app/form3.h"
#include "platform/make.h"
#include "app/opener.h"

void Form3::build()
{
    setDesignSize(7200, 4200);
    window()->setWindowTitle(QStringLiteral("About"));
    QWidget* w = window();
    ctl::make(Label1, w, {240, 240, 6700, 600}, "Register");
    ctl::setFont(Label1, QStringLiteral("DejaVu Sans"), 16, true);
    ctl::make(Label2, w, {240, 960, 6700, 1200},
              "A point-of-sale register for restaurants, take-away counters and small shops.");
    ctl::make(Label3, w, {240, 2280, 6700, 600}, "All data is kept in plain text files in the data folder.");
    ctl::make(Command2, w, {5400, 3240, 1560, 600}, "Close", [this] { Command2_Click(); });
}

void Form3::Command2_Click()
{
    unload();
    if (getform) {
        getform->show();
        opener::idleon(getform);
    }
}

// On unload, control goes back through the opener to getform.
void Form3::Form_Unload(int&)
{
    opener::backtoopener(getform);
}
