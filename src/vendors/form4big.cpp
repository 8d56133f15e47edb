#include "vendors/form4big.h"
#include "platform/make.h"

#include "app/opener.h"
#include "platform/screen.h"
#include "reports/stocknote.h"

void Form4big::build()
{
    setDesignSize(15360, 11520);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Venders/Stock/Expense"));

    ctl::make(Frame4, w, {120, 1200, 3600, 8400});
    ctl::make(framemessage, w, {3960, 1200, 11160, 9600});
    ctl::make(Label4, framemessage, {240, 240, 6000, 360}, "Items out of stock/Messages");
    ctl::make(Text2, framemessage, {240, 720, 10680, 8640});
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Frame4->raise();

    ctl::make(Command15, w, {120, 120, 1800, 840}, "Stock/Messages", [this] { Command15_Click(); });
    ctl::make(Command11, w, {120, 9840, 3600, 840}, "Add to out of stock");
    Command11->setVisible(false);
    ctl::make(Command35, w, {13440, 120, 1680, 840}, "Close", [this] { unload(); });
}

void Form4big::Form_Load()
{
    Move(0, 0, screen::width(), screen::height());
    const stocknote::Loaded note = stocknote::load();
    if (note.found && note.ok)
        Text2->setText(note.text);
}

void Form4big::Form_Unload(int&)
{
    opener::backtoopener(getform);
}

void Form4big::Command15_Click()
{
    framemessage->raise();
    Frame4->lower();
    Command11->setVisible(true);
}
