#include "customers/frmcustomerlookup.h"
#include "platform/make.h"

#include "order/orderscreen.h"

namespace {
const QString attachedcaption = QStringLiteral("This order is for:");
}

void frmcustomerlookup::build()
{
    setDesignSize(9600, 7200);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Customer"));

    struct B { Ctl<TextBox>& box; const char* label; };
    B boxes[] = {{txtcustphone_left, "Phone/Code"},   {txtcustname_left, "Name"},
                 {txtcustpoint_left, "Points"},       {txtjoindate_left, "Join Date"},
                 {txtpointperdollar_left, "Points per 1.00"},
                 {txtcashvalue_left, "Cash value per point"}, {Text7, "Total purchases"}};
    int top = 120;
    for (B& b : boxes) {
        QLabel* caption = new QLabel(QString::fromLatin1(b.label), w);
        ctl::place(caption, 120, top, 2400, 420);
        ctl::make(b.box, w, {2640, top, 3600, 420});
        top += 540;
    }
    QLabel* info = new QLabel(QStringLiteral("Info"), w);
    ctl::place(info, 120, top, 2400, 420);
    ctl::make(txtcustinfo_left, w, {2640, top, 3600, 1200});
    top += 1320;
    ctl::make(Label24, w, {2640, top, 3600, 420});

    ctl::make(Command1, w, {6480, 120, 2880, 1200}, "Add to Order", [this] { Command1_Click(); });
    ctl::make(Command5, w, {6480, 1440, 2880, 1200}, "Add only Name/# to Receipt",
              [this] { Command5_Click(); });
}

void frmcustomerlookup::Command1_Click()
{
    OrderScreen* s = getformAs<OrderScreen>();
    if (!s || txtcustphone_left->Text().isEmpty() || txtcustname_left->Text().isEmpty())
        return;
    s->customernameonly = false;
    s->txtcustomertotpurchase->setText(Text7->Text());
    s->txtcustphone_left->setText(txtcustphone_left->Text());
    s->txtcustname_left->setText(txtcustname_left->Text());
    s->txtcustinfo_left->setText(txtcustinfo_left->Text().replace(QLatin1Char('\n'),
                                                                  QLatin1String("\r\n")));
    s->txtcustpoint_left->setText(txtcustpoint_left->Text());
    s->txtjoindate_left->setText(txtjoindate_left->Text());
    s->txtpointperdollar_left->setText(txtpointperdollar_left->Text());
    s->txtcashvalue_left->setText(txtcashvalue_left->Text());
    s->lblcashearn->setCaption(Label24->Caption());
    s->lblcashearn->setVisible(true);
    s->cmdusemypoint->setVisible(true);
    s->lblactivecutomer->setVisible(true);
    s->lblactivecutomer->setCaption(attachedcaption + txtcustname_left->Text());
    s->show();
    unload();
}

void frmcustomerlookup::Command5_Click()
{
    OrderScreen* s = getformAs<OrderScreen>();
    if (!s || txtcustphone_left->Text().isEmpty() || txtcustname_left->Text().isEmpty())
        return;
    s->customernameonly = true;
    s->txtcustphone_left->setText(txtcustphone_left->Text());
    s->txtcustname_left->setText(txtcustname_left->Text());
    s->txtcustpoint_left->setText(txtcustpoint_left->Text());
    s->txtjoindate_left->setText(txtjoindate_left->Text());
    s->txtpointperdollar_left->setText(txtpointperdollar_left->Text());
    s->txtcashvalue_left->setText(txtcashvalue_left->Text());
    s->lblactivecutomer->setVisible(true);
    s->lblactivecutomer->setCaption(attachedcaption + txtcustname_left->Text());
    s->show();
    unload();
}
