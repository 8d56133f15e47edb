#include "staff/frmlogin.h"

void frmLogin::build()
{
    setDesignSize(5400, 3600);
    window()->setWindowTitle(QStringLiteral("Login"));
    QWidget* w = window();
    lbltrueorfalse.create(w);
    lbltrueorfalse->setVisible(false);
    Label6.create(w);
    ctl::place(Label6, 240, 240, 2400, 400);
    Label6->setText(QStringLiteral("Password:"));
    Text3.create(w);
    ctl::place(Text3, 240, 720, 4800, 500);
    Text3->setEchoMode(QLineEdit::Password);
    Label1.create(w);
    ctl::place(Label1, 240, 1320, 4800, 400);
}
