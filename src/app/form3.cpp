#include "app/form3.h"
#include "app/opener.h"

void Form3::build()
{
    setDesignSize(7200, 4200);
    window()->setWindowTitle(QStringLiteral("About"));
    QWidget* w = window();
    Label1.create(w);
    ctl::place(Label1, 240, 240, 6700, 600);
    ctl::setFont(Label1, QStringLiteral("DejaVu Sans"), 16, true);
    Label1->setText(QStringLiteral("Register"));
    Label2.create(w);
    ctl::place(Label2, 240, 960, 6700, 1200);
    Label2->setText(QStringLiteral("A point-of-sale register for restaurants, take-away counters "
                                   "and small shops."));
    Label3.create(w);
    ctl::place(Label3, 240, 2280, 6700, 600);
    Label3->setText(QStringLiteral("All data is kept in plain text files in the data folder."));
    Command2.create(w);
    ctl::place(Command2, 5400, 3240, 1560, 600);
    Command2->setCaption(QStringLiteral("Close"));
    Command2->onClick = [this] { Command2_Click(); };
}

void Form3::Command2_Click()
{
    unload();
    if (getform) {
        getform->show();
        opener::idleon(getform);
    }
}

void Form3::Form_Unload(int&)
{
    opener::backtoopener(getform);
}
