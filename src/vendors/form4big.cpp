#include "vendors/form4big.h"

#include "app/opener.h"
#include "platform/screen.h"
#include "reports/stocknote.h"

void Form4big::build()
{
    setDesignSize(15360, 11520);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Venders/Stock/Expense"));

    Frame4.create(w);
    ctl::place(Frame4, 120, 1200, 3600, 8400);
    framemessage.create(w);
    ctl::place(framemessage, 3960, 1200, 11160, 9600);
    Label4.create(framemessage);
    ctl::place(Label4, 240, 240, 6000, 360);
    Label4->setText(QStringLiteral("Items out of stock/Messages"));
    Text2.create(framemessage);
    ctl::place(Text2, 240, 720, 10680, 8640);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Frame4->raise();

    Command15.create(w);
    ctl::place(Command15, 120, 120, 1800, 840);
    Command15->setCaption(QStringLiteral("Stock/Messages"));
    Command15->onClick = [this] { Command15_Click(); };
    Command11.create(w);
    ctl::place(Command11, 120, 9840, 3600, 840);
    Command11->setCaption(QStringLiteral("Add to out of stock"));
    Command11->setVisible(false);
    Command35.create(w);
    ctl::place(Command35, 13440, 120, 1680, 840);
    Command35->setCaption(QStringLiteral("Close"));
    Command35->onClick = [this] { unload(); };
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
