// Ringing items by touch: the item buttons, the category pages and their
// stock boxes, the per-line tax buttons and the pressed colour of the
// screen's labels; and the ticket edits: delete, one more or one less, and
// clearing the screen for a new order.
#include "core/moduletables.h"
#include "app/services.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "platform/colors.h"
#include "platform/msgbox.h"
#include "platform/textrules.h"

using textrules::format00;
using textrules::leadingNumber;
using textrules::plainNumber;
using textrules::toNumber;

namespace {
const QString zero00 = QStringLiteral("0.00");
const QString goBackTo = QStringLiteral("Go Back to: ");
const QString moreCategories = QStringLiteral("<<More Catgry Mode");
const QString lessCategories = QStringLiteral("Less Category Mode");
}

// ---------------------------------------------------------------- ringing a slot

void OrderScreen::applyitemtax(int slot)
{
    savedtaxrate = mod::currenttaxrate;
    mod::currenttaxrate = entryrules::itemtaxrate(mod::menuitemtax.value(slot), mod::currenttaxrate);
}

QString OrderScreen::badrate(int slot)
{
    const QString name = mod::menuitemname.value(slot);
    return QStringLiteral("Nothing was added: the tax rate of %1 in the menu, \"%2\", is not a "
                          "rate. Correct the tax in the menu editor.")
        .arg(name.isEmpty() ? QStringLiteral("slot %1").arg(slot) : name, mod::menuitemtax.value(slot));
}

void OrderScreen::ringslot(int slot, bool itemdiscount)
{
    // A price the settings file holds in a form no price has rings
    // nothing: the item is named so that its price can be mended.
    const std::optional<QString> price = entryrules::menupricetext(mod::menuitemprice.value(slot));
    if (!price) {
        txtprice->setText(QString());
        Text1->setText(QString());
        const QString name = mod::menuitemname.value(slot);
        msgbox::MsgBox(QStringLiteral("%1 was not added: its price in the menu, \"%2\", is not a "
                                      "price. Correct the price in the menu editor.")
                           .arg(name.isEmpty() ? QStringLiteral("The item") : name,
                                mod::menuitemprice.value(slot)));
        return;
    }
    // So does a tax rate that is no rate: "-0.5" would take money off.
    if (!entryrules::taxratevalid(mod::menuitemtax.value(slot))) {
        txtprice->setText(QString());
        Text1->setText(QString());
        msgbox::MsgBox(badrate(slot));
        return;
    }
    scanforbar = false;
    applyitemtax(slot);
    txtitemname->setText(mod::menuitemname.value(slot));
    txtprice->setText(*price);
    const QString discount = mod::menuitemdiscount.value(slot);
    if (itemdiscount && !discount.isEmpty())
        txtdiscount->setText(discount);
    mod::currentitemindex = slot;
    // Emptying the price box on the way counts as a fresh entry; the Enter
    // that the add sends must still not be taken for a scanner's.
    scanforbar = false;
    btnadd_Click();
}

// The page start is trusted only when it is one a category can have.
int OrderScreen::categorypagestart()
{
    if (const auto p = toNumber(lblactivecatgory->Caption())) {
        const double v = *p;
        if (v >= 0 && v <= 540 && v == double(int(v)) && int(v) % 30 == 0)
            return int(v);
    }
    return 0;
}

void OrderScreen::cmdcats_Click(int Index)
{
    ringslot(categorypagestart() + Index, true);
    txtdiscount->setText(QStringLiteral("0"));
    if (Check2->isChecked())
        Frame4->setVisible(false);
}

void OrderScreen::cmdsideorder_Click(int Index)
{
    ringslot(30 + Index, true);
    txtdiscount->setText(QStringLiteral("0"));
}

void OrderScreen::cmdspecials_Click(int Index)
{
    ringslot(90 + Index, true);
    txtdiscount->setText(QStringLiteral("0"));
}

void OrderScreen::lblmainmenu_Click(int Index)
{
    Timer8->setInterval(60000);
    ringslot(Index, true);
    if (Label* l = lblmainmenu(Index))
        releaseLabel(l);
    txtdiscount->setText(QStringLiteral("0"));
}

void OrderScreen::lblmainmenu_MouseDown(int Index)
{
    if (Label* l = lblmainmenu(Index))
        pressLabel(l);
}

void OrderScreen::lblmainmenu_MouseUp(int Index)
{
    if (Label* l = lblmainmenu(Index))
        releaseLabel(l);
}

void OrderScreen::imgmain_Click(int Index)
{
    if (CommandButton* b = cmdspecials(Index))
        b->press();
}

// ---------------------------------------------------------------- pressed colour

void OrderScreen::pressLabel(QWidget* label)
{
    mod::savedbackcolor = QString::number(ctl::backColor(label));
    ctl::setBackColor(label, colors::PressedGreen);
}

void OrderScreen::releaseLabel(QWidget* label)
{
    // Nothing was kept before the first press: the label keeps its colour.
    if (const auto c = toNumber(mod::savedbackcolor))
        ctl::setBackColor(label, qint64(*c));
}

// ---------------------------------------------------------------- category pages

void OrderScreen::lblcat_Click(int Index)
{
    if (Index < 0 || Index >= mod::categorycount)
        return;
    focusbox(txtprice);
    Frame4->setVisible(true);
    Frame4->raise();
    for (int i = 0; i < mod::categorycount; ++i)
        lblcat(i)->setFrameShape(QFrame::NoFrame);
    lblcat(Index)->setFrameShape(QFrame::Box);

    const int start = mod::slotspercategory * Index;
    lblactivecatgory->setCaption(QString::number(start));
    Check2->setCaption(goBackTo + mod::categoryname.value(1));
    Label35->setCaption(QStringLiteral("Menu from: ") + lblcat(Index)->Caption());

    for (int j = 0; j < mod::slotspercategory; ++j) {
        const int s = start + j;
        txtcatsQT(j)->setText(mod::menuitemstock.value(s));
        // The marker takes the colour the button has before the new item's.
        stockbox_Change(3, j);
        cmdcats(j)->setCaption(mod::menuitemname.value(s));
        // A colour that is no number counts as none.
        const auto color = toNumber(mod::menuitemcolor.value(s));
        const qint64 c = color ? qint64(*color) : colors::ButtonFace;
        ctl::setBackColor(cmdcats(j), c);
        ctl::setBackColor(txtcatsQT(j), c);
    }
}

void OrderScreen::Command96_Click() { lblcat_Click(3); }

void OrderScreen::Label2_Click()
{
    lblcat_Click(1);
    releaseLabel(Label2);
}

void OrderScreen::Label31_Click()
{
    lblcat_Click(2);
    releaseLabel(Label31);
    focusbox(txtprice);
}

void OrderScreen::Command123_Click()
{
    focusbox(txtprice);
    if (Command123->Caption() == moreCategories) {
        for (int i = 0; i < mod::categorycount; ++i) {
            lblcat(i)->setVisible(true);
            lblcat(i)->raise();
            if (Label* l = lblmainmenu(i))
                l->setVisible(false);
            txtmainmenuQT(i)->setVisible(false);
            imgtop(i)->setVisible(false);
        }
        Command96->setVisible(false);
        Check2->setCaption(goBackTo + mod::categoryname.value(1));
        Command123->setCaption(lessCategories);
        return;
    }
    // Back to the shortcut row: every stock box is shown, tracked or not,
    // and the markers follow the same rule as everywhere else.
    for (int i = 0; i < mod::categorycount; ++i) {
        lblcat(i)->setVisible(false);
        if (Label* l = lblmainmenu(i))
            l->setVisible(true);
        txtmainmenuQT(i)->setVisible(true);
        stockbox_Change(0, i);
    }
    Command96->setVisible(true);
    Command123->setCaption(moreCategories);
    Frame4->setVisible(false);
    Check2->setCaption(goBackTo + mod::categoryname.value(1));
    Label35->setCaption(QStringLiteral("Options From ") + mod::categoryname.value(1));
}

// ---------------------------------------------------------------- tax of a line

void OrderScreen::cmdnotax_Click()
{
    if (txtprice->Text().isEmpty()) {
        msgbox::MsgBox(QStringLiteral("Add some value in price box"));
        return;
    }
    const double kept = mod::currenttaxrate;
    mod::currenttaxrate = 0;
    int enter = 13;
    txtprice_KeyPress(enter);
    mod::currenttaxrate = kept;
    focusbox(txtprice);
    openemployeepicker();
    updateBeforeTaxTotal();
}

// "Add2" and "Add3" ring the typed price at the tax of a fixed menu slot.
void OrderScreen::addTaxedBy(int slot)
{
    // The button's rate is that item's: a rate that is no rate rings nothing.
    if (!entryrules::taxratevalid(mod::menuitemtax.value(slot))) {
        msgbox::MsgBox(badrate(slot));
        return;
    }
    scanforbar = false;
    const double kept = mod::currenttaxrate;
    mod::currenttaxrate = entryrules::itemtaxrate(mod::menuitemtax.value(slot), mod::currenttaxrate);
    btnadd_Click();
    Command100->setVisible(true);
    focusbox(txtprice);
    focusbox(Text1);
    mod::currenttaxrate = kept;
}

void OrderScreen::Command106_Click() { addTaxedBy(279); }
void OrderScreen::Command105_Click() { addTaxedBy(281); }

void OrderScreen::Command104_Click()
{
    txtitemname->setText(QStringLiteral("Service"));
    focusbox(txtprice);
}

void OrderScreen::Command108_Click()
{
    txtitemname->setText(QStringLiteral("Misc Item..."));
    focusbox(txtprice);
}

void OrderScreen::Label21_Click()
{
    focusbox(txtprice);
    Frame5->setVisible(false);
    Frame6->setVisible(false);
}

// ---------------------------------------------------------------- ticket edits

void OrderScreen::Command39_Click()
{
    endchangepreview();
    focusbox(txtprice);
    const int r = selectedTicketLine();
    if (r < 0 || r >= ticketLineCount()) {
        msgbox::MsgBox(QStringLiteral("Select item from list to delete"));
        return;
    }
    // Exactly what adding the line put on comes off: its tax and its amount
    // with tax as the add rounded them, and its discount. A total whose
    // caption is not a number stays as it was; the recorded total follows
    // what is due.
    const sales::TicketLine line = ticketLine(r);
    const entryrules::LineRemoval left =
        entryrules::lineRemoved(line.amount, line.taxrate, line.discount, taxholder,
                                lbltotamountleft->Caption(), txtdicountholder->Text());
    txtdicountholder->setText(left.discountTotal);
    if (left.total)
        lbltotamountleft->setCaption(*left.total);
    removeTicketLine(r);
    taxholder = left.taxTotal;
    // Part payments already taken stay with the ticket (and its receipt)
    // until the sale completes or the ticket is cleared.

    if (ticketLineCount() > 0)
        selectTicketLine(r > 0 ? r - 1 : 0);
    if (selectedTicketLine() < 0)
        focusbox(txtprice);
    updateBeforeTaxTotal();
    if (ticketLineCount() == 0) {
        const QString parts = stufftowritetofile;
        const QString receipt = txtreceipt->Text();
        clearmeall();
        stufftowritetofile = parts;
        txtreceipt->setText(receipt);
        followtotal();
    }
}

void OrderScreen::Command110_Click() { changequantity(-1); }
void OrderScreen::Command111_Click() { changequantity(+1); }

// Takes the selected line off and rings it again at one more or one less,
// then puts it back in its row, selected.
void OrderScreen::changequantity(int step)
{
    scanforbar = false;
    focusbox(txtprice);
    const int r = selectedTicketLine();
    const sales::TicketLine old = r >= 0 ? ticketLine(r) : sales::TicketLine();
    const QString q = old.quantity;
    // Only an item sold is rung again: one more coupon, rule, tip or
    // cashier's row would change what is owed with nothing sold.
    if ((step > 0 && (r < 0 || q.isEmpty())) ||
        (r >= 0 && !q.isEmpty() && !entryrules::quantitykeyapplies(old.text, old.amount, q, old.menuslot))) {
        msgbox::MsgBox(QStringLiteral("Select item from the list with price to increase/decrease value"));
        return;
    }
    // A line is never brought to nothing by a key, whatever its sign:
    // Delete Item takes it off.
    const std::optional<QString> quantity =
        r < 0 || q.isEmpty() ? std::nullopt : entryrules::steppedquantity(q, step);
    if (!quantity) {
        msgbox::MsgBox(QStringLiteral("Select item from the list with QT>1 to increase/decrease value"));
        return;
    }
    // A ticket that can no longer be edited must not get the line twice.
    if (!ctl::enabled(Command39))
        return;

    const std::optional<entryrules::LineRing> ring = ticketRing(r);
    const entryrules::Requantity line = entryrules::requantity(old.amount, q, old.discount, ring, *quantity);
    mod::currenttaxrate = leadingNumber(old.taxrate);

    const int before = ticketLineCount();
    Command39->press();
    if (ticketLineCount() != before - 1)
        return;

    txtdiscount->setText(line.discount);
    txtitemname->setText(old.text);
    // The amount box is what the add reads: the price goes in as it is,
    // not as typed digits.
    txtprice->setText(line.price);
    Text1->setText(line.price);
    txtqnt->setText(line.quantity);
    mod::currentitemindex = old.menuslot.isEmpty() ? -1 : leadingNumber(old.menuslot);

    const int selected = selectedTicketLine();
    const int rows = ticketLineCount();
    scanforbar = false;
    btnadd_Click();
    // The line's percent was for this line only.
    txtdiscount->setText(QStringLiteral("0"));
    if (ticketLineCount() != rows + 1)
        return;

    // Where the add put it: at the end with no row selected, before the
    // first row for more than one, otherwise after the selected row.
    const int landed = selected < 0 ? rows
                     : (selected == 0 && leadingNumber(line.quantity) > 1) ? 0
                     : selected + 1;
    if (landed != r) {
        const sales::TicketLine rung = ticketLine(landed);
        const std::optional<entryrules::LineRing> rungring = ticketRing(landed);
        removeTicketLine(landed);
        insertTicketLine(r, rung);
        setTicketRing(r, rungring);
    }
    selectTicketLine(r);
}

void OrderScreen::Command3_Click()
{
    if (maydropticket())
        startover();
}

bool OrderScreen::maydropticket()
{
    // A paid ticket's part payments are in its record already.
    if (salecompleted)
        return true;
    const QString question = tender::droppartpaymentsquestion(stufftowritetofile);
    return question.isEmpty()
           || msgbox::MsgBox(question, int(msgbox::YesNo) | int(msgbox::Question))
                  == msgbox::Yes;
}

void OrderScreen::startover()
{
    pointsusedflag = false;
    salecompleted = false;
    previewdue.clear();
    stufftowritetofile.clear();
    lblordernumber->setCaption(QString());
    // The purchase total goes with the other boxes, so that a customer
    // attached by name only never meets an earlier customer's total.
    for (TextBox* b : {txtcustphone_left.get(), txtcustname_left.get(), txtcustinfo_left.get(),
                       txtcustpoint_left.get(), txtpointperdollar_left.get(), txtjoindate_left.get(),
                       txtcashvalue_left.get(), txtcustomertotpurchase.get()})
        b->setText(QString());
    customernameonly = false;
    customerattachedpoints.clear();
    lblactivecutomer->setVisible(false);
    lblactivecutomer->setCaption(QString());
    lblcashearn->setVisible(false);
    lblcashearn->setCaption(QString());
    // The points button keeps its caption for the next customer.
    cmdusemypoint->setVisible(false);
    txtdicountholder->setText(QStringLiteral("0"));
    Frame2->setEnabled(true);
    for (CommandButton* b : {Command6.get(), Command97.get(), Command99.get()})
        b->setVisible(false);
    Command98->setEnabled(true);
    for (CommandButton* b : {Command7.get(), Command14.get(), Command15.get(), Command10.get(),
                             Command109.get()})
        b->setVisible(false);
    Command39->setEnabled(true);
    txtreceipt->setVisible(false);
    Text5->setVisible(false);
    txtreporttop->setVisible(false);
    emptyticket();
    lbltotbeforetax->setCaption(zero00);
    txtdicountholder->setText(QString());
}

// ---------------------------------------------------------------- stock boxes

void OrderScreen::stockbox_Change(int family, int index)
{
    TextBox* box = nullptr;
    QWidget* button = nullptr;
    PictureBox* marker = nullptr;
    switch (family) {
    case 0: box = txtmainmenuQT(index); button = lblmainmenu(index); marker = imgtop(index); break;
    case 1: box = txtsideorderQT(index); button = cmdsideorder(index); marker = imgside(index); break;
    case 2: box = txtcmdspecialsQT(index); button = cmdspecials(index); marker = imgmain(index); break;
    default: box = txtcatsQT(index); button = cmdcats(index); marker = imgcat(index); break;
    }
    if (!box || !marker)
        return;
    if (!entryrules::soldout(box->Text())) {
        marker->setVisible(false);
        return;
    }
    marker->setVisible(true);
    if (!button)
        return;
    ctl::setBackColor(marker, ctl::backColor(button));
    if (family == 0)
        ctl::place(marker, ctl::left(button) + 100, ctl::top(button) + 800,
                   ctl::width(button) - 200, 300);
    else
        ctl::place(marker, ctl::left(button) + 100, ctl::top(button) + 30, ctl::width(marker), 300);
    marker->raise();
}
