#include "tables/frmaddopenbig.h"
#include "platform/make.h"

#include "adjust/frmtipgiven2.h"
#include "core/moduletables.h"
#include "app/opener.h"
#include "order/orderscreen.h"
#include "order/salerecord.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

using textrules::leadingNumber;

namespace {

constexpr qint64 rgb(int r, int g, int b) { return qint64(r) | qint64(g) << 8 | qint64(b) << 16; }

// One held line as it comes back onto the order screen.
struct heldline {
    QString text, amount, quantity, taxrate, discount, menuslot;
};

// The held lines of a slot file: the ticket rows of its first record (the
// rows before the rule that begins the tender's own lines) and the rows of
// any add-on record after it (whose payment element "Cash:0" is no row).
QList<heldline> heldlines(const QString& text, QString* ordernumber)
{
    QList<heldline> lines;
    bool first = true;
    sales::forEachSaleRecord(text, [&](const sales::salerecord& rec) {
        if (first) *ordernumber = rec.receiptnumber().toString();
        const bool addon = rec.fieldcount < sales::salefieldcount;
        for (const sales::ticketelement& e : rec.elements) {
            if (!addon && e.itemname == sales::rulerow) break;
            lines.append({e.shownname(), e.lineamount.toString(), e.quantity.toString(),
                          e.taxrate.toString(), e.linediscount.toString(),
                          e.menuslot.toString()});
        }
        first = false;
    });
    return lines;
}

QString ordertypeformode(const QString& mode)
{
    if (mode == QLatin1String("opentable")) return QStringLiteral("Dine-in");
    if (mode == QLatin1String("callin")) return QStringLiteral("Call-in");
    if (mode == QLatin1String("online")) return QStringLiteral("Online-order");
    return {};
}

} // namespace

void frmaddopenbig::build()
{
    setDesignSize(11535, 8775);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Pick a Table"));

    ctl::make(Label1, w, {6120, 120, 855, 375}, " Table");
    ctl::make(Label3, w, {6840, 120, 855, 375});
    ctl::make(Label6, w, "opentable");
    Label6->setVisible(false);

    ctl::make(Command5, w, {6120, 6720, 1455, 1935}, "Add To This Table", [this] { Command5_Click(); });
    ctl::setBackColor(Command5, rgb(0, 192, 0));
    ctl::make(Command6, w, {7680, 6720, 1335, 1935}, "Ready To Pay", [this] { Command6_Click(); });
    ctl::setBackColor(Command6, rgb(255, 128, 0));
}

const QString frmaddopenbig::notemptiedmessage = QStringLiteral(
    "The held order is on the screen, but its table file could not be emptied and still "
    "holds it. Do not ring this table back again.");

QString frmaddopenbig::slotfile(int slot)
{
    return textfile::dataPath(QStringLiteral("opentablefile%1.txt").arg(slot));
}

bool frmaddopenbig::holdsorder(int slot)
{
    for (const QString& line : textfile::readLines(slotfile(slot)))
        if (!line.isEmpty()) return true;
    return false;
}

int frmaddopenbig::selectedslot()
{
    const auto v = textrules::toNumber(Label3->Caption());
    if (!v || *v < 0 || *v >= slotcount || *v != double(int(*v))) return -1;
    return int(*v);
}

void frmaddopenbig::Command5_Click()
{
    const int slot = selectedslot();
    QPointer<OrderScreen> screen = getformAs<OrderScreen>();
    // Only a free slot is held here.
    if (slot < 0 || !screen || holdsorder(slot))
        return;

    mod::skipreceiptonce = true;
    mod::todaydatafile = slotfile(slot);
    screen->lblordertype->setCaption(QStringLiteral("openorder"));
    screen->cmdcash->press();

    // Whatever the tender did (it may have stopped for the tip dialog), the
    // next sale goes to the day's file again and prints.
    mod::skipreceiptonce = false;
    mod::todaydatafile = textfile::dataPath(QStringLiteral("mytodaydata.txt"));
    if (formExists<frmtipgiven2>() && form<frmtipgiven2>().isLoaded())
        form<frmtipgiven2>().unload();
    if (!screen)
        return;
    screen->lblordertype->setCaption(QString());
    // The slot keeps the order only in its file: a ticket whose record was
    // not written stays on the screen rather than being cleared and lost.
    if (holdsorder(slot))
        screen->Command3->press();
}

void frmaddopenbig::Command6_Click()
{
    const int slot = selectedslot();
    QPointer<OrderScreen> screen = getformAs<OrderScreen>();
    if (slot < 0 || !screen)
        return;
    opener::idleinterval(screen, 60000);

    QString ordernumber;
    const QList<heldline> lines = heldlines(textfile::readAll(slotfile(slot)), &ordernumber);
    if (lines.isEmpty())
        return;

    screen->scanforbar = false;
    screen->lblordernumber->setCaption(ordernumber);
    const QString ordertype = ordertypeformode(Label6->Caption());
    if (!ordertype.isEmpty())
        screen->lblordertype->setCaption(ordertype);

    double discounts = 0;
    for (const heldline& l : lines) {
        if (l.text.isEmpty())
            continue;
        screen->scanforbar = false;
        mod::currentitemindex = l.menuslot.isEmpty() ? -1 : leadingNumber(l.menuslot);
        mod::currenttaxrate = leadingNumber(l.taxrate);
        screen->txtitemname->setText(l.text);
        const double quantity = leadingNumber(l.quantity);
        const double amount = leadingNumber(l.amount);
        screen->txtprice->setText(textrules::format00(quantity > 1 ? amount / quantity : amount));
        screen->txtqnt->setText(l.quantity);
        screen->btnadd_Click();
        discounts += leadingNumber(l.discount);
        if (!screen)
            return;
    }
    screen->txtdicountholder->setText(
        textrules::plainNumber(leadingNumber(screen->txtdicountholder->Text()) + discounts));

    // Emptied once the lines are on the screen, so a failure before never
    // loses the held order. A file that keeps the order would let it be
    // rung back and paid twice: the cashier is told.
    if (!textfile::replaceAll(slotfile(slot), QStringLiteral("\r\n")))
        msgbox::MsgBox(notemptiedmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
    hide();
    screen->show();
}
