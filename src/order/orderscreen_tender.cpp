// The tender: "Cash" and "Credit" turn the ticket being built into a paid
// one. They ask for the employees' tips and the order type through two
// modeless dialogs that press the same button again, append the closing
// lines, count the stock down and save it, hand over to the amount box's
// Enter, and then show the paid ticket and print. Also the buttons that
// feed the tender, the receipt and copy buttons, the kitchen copy, and the
// two buttons into the daily report and the sale editor.
#include "adjust/frmtipgiven2.h"
#include "core/moduletables.h"
#include "app/services.h"
#include "order/orderscreen.h"
#include "order/receiptprint.h"
#include "order/salerecord.h"
#include "order/stockcountsave.h"
#include "platform/colors.h"
#include "platform/textrules.h"
#include "order/reportbuttons.h"
#include "tables/frmcarryorout.h"

using textrules::leadingNumber;

namespace {

void printcopyof(OrderScreen& s, receiptprint::copykind kind)
{
    receiptprint::printcopy(kind, s.txtreporttop->Text(), s.txtreceipt->Text(),
                            s.Label33->Caption());
}

} // namespace

// ---------------------------------------------------------------- the tender

void OrderScreen::cmdcash_Click() { runtender(tender::kind::cash); }
void OrderScreen::cmdcredit_Click() { runtender(tender::kind::credit); }

CommandButton* OrderScreen::tenderbutton(tender::kind k)
{
    return k == tender::kind::cash ? cmdcash.get() : cmdcredit.get();
}

void OrderScreen::runtender(tender::kind k)
{
    Timer8->setInterval(60000);
    if (refusedpaidtable())
        return;

    // The tip dialog presses this button again once the tip is split.
    if (tender::asksfortip(Check5->isChecked(), mod::tipsettled || tipgivenatringback, tipRows())) {
        mod::tippaymode = tender::tippaymode(k);
        frmtipgiven2& tip = form<frmtipgiven2>();
        tip.show(this);
        tip.getform = this;
        return;
    }

    if (refusedamount(Text4->Text().isEmpty() ? Text1->Text() : Text4->Text()))
        return;
    opencashdrawer();
    scanforbar = true;
    mod::gratuitythreshold = mod::optiontext(mod::text::gratuityover);
    if (Text4->Text().isEmpty()) {
        Text4->setText(Text1->Text());
        Text1->setText(QString());
    }

    if (tender::isfullpayment(Text4->Text(), lbltotamountleft->Caption())) {
        // The chooser writes the type and presses this button again.
        if (tender::asksordertype(mod::noordertypeflag, lblordertype->Caption())) {
            frmcarryorout& chooser = form<frmcarryorout>();
            chooser.show(this);
            chooser.getform = this;
            chooser.Label1->setCaption(tender::kindname(k));
            return;
        }
        if (!ticketclosed)
            closeticket();
    }

    // The caption tells the Enter handler how to take the amount: exactly
    // what is due, a part payment, or cash with change.
    tenderbutton(k)->setCaption(
        tender::tendercaption(k, Text4->Text(), lbltotamountleft->Caption()));
    const bool paidbefore = salecompleted;
    int enter = 13;
    txtamounttend_KeyPress(enter);
    Text4->setText(QString());

    // Only the sale this Enter completed is counted and printed: a part
    // payment leaves the ticket open with the rest due, and an Enter that
    // took nothing (nothing rung, or a ticket paid already) is no sale.
    if (paidbefore || !salecompleted)
        return;

    enterpaidstate();

    // A held order's first record prints nothing and opens the drawer once.
    if (mod::skipreceiptonce) {
        mod::skipreceiptonce = false;
        return;
    }
    if (leadingNumber(mod::autokitchenprintflag) == 1)
        Command7->press();
    if (Check1->isChecked()) {
        Command109->press();   // opens the drawer itself
    } else {
        lblordertype->setCaption(QString());
        opencashdrawer();
    }
}

void OrderScreen::closeticket()
{
    ticketclosed = true;
    txtitemname->setText(lblcurcashier->Caption());
    txtprice->setText(QString());
    Text1->setText(QString());
    txtdiscount->setText(QStringLiteral("0"));

    // The gratuity is charged on the whole ticket: from here on it is part
    // of what is due (and of the ticket's total, which follows), so an
    // amount that covered the ticket alone may now be a part payment. A
    // held order is not paid yet: its gratuity comes when it is.
    const std::optional<tender::gratuity> gratuity =
        holding ? std::nullopt
                : tender::gratuityfor(mod::gratuitypercent, mod::gratuitythreshold,
                                      lbltotholder->Caption());
    if (gratuity) {
        txtitemname->setText(gratuity->text);
        for (const tender::infoline& l : tender::gratuitylines(lblcurcashier->Caption(), *gratuity))
            addticketline(l.amount, l.text);
        lbltotamountleft->setCaption(
            textrules::format00(leadingNumber(lbltotamountleft->Caption()) + gratuity->amount));
        updateBeforeTaxTotal();
    }

    if (!holding) {
        const QList<stockcount::stockchange> changes = stockcount::countdown(ticketLines(), mod::menuitemstock);
        stockcount::applycountdown(changes);
        // The save brings the counts as the shared files hold them (another
        // register's sales too); the boxes show them after it.
        stockcount::savecountsandtell(changes);
        if (!changes.isEmpty())
            refreshstockboxes();
    }

    if (!gratuity)
        for (const tender::infoline& l : tender::infolines(
                 lblcurcashier->Caption(), lblordertype->Caption(), mod::noordertypeflag))
            addticketline(l.amount, l.text);
    if (!txtcustphone_left->Text().isEmpty()) {
        // The ticket row carries the info escaped; the box keeps the
        // customer's own text, which the customer's line keeps.
        for (const tender::infoline& l : tender::customerblock(
                 txtcustphone_left->Text(), txtcustname_left->Text(),
                 tender::escapecustomerinfo(txtcustinfo_left->Text()), txtcustpoint_left->Text()))
            addticketline(l.amount, l.text);
    }
}

// The stock boxes of the top row, the side orders, the specials and the
// open category page; a box this screen does not have is passed over.
void OrderScreen::refreshstockboxes()
{
    struct page {
        CtlArray<TextBox>* boxes;
        int firstslot;
    };
    std::vector<page> pages = {page{&txtmainmenuQT, 0}, page{&txtsideorderQT, 30},
                               page{&txtcmdspecialsQT, 90}};
    if (!Frame4->isHidden())
        pages.push_back(page{&txtcatsQT, categorypagestart()});
    for (const page& p : pages) {
        for (int i = 0; i < 30; ++i) {
            const int slot = p.firstslot + i;
            if (mod::menuitemtrackstock.value(slot) != QLatin1String("1"))
                continue;
            if (TextBox* box = p.boxes->at(i))
                box->setText(mod::menuitemstock.value(slot));
        }
    }
}

// The receipt's print buttons come up over the ticket, and the ticket can
// no longer be cleared from under the receipt.
void OrderScreen::showreceiptbuttons()
{
    // On wider screens the keypad and the item buttons reach under the
    // receipt's buttons: each shown one is laid over its neighbours.
    for (CommandButton* b : {Command14.get(), Command15.get(), Command10.get(), Command109.get(),
                             Command7.get()}) {
        b->setVisible(true);
        b->raise();
    }
    Command39->setEnabled(false);
}

void OrderScreen::enterpaidstate()
{
    showreceiptbuttons();
    Frame2->setEnabled(false);
    // The clear buttons lie over everything, the shortcut row included:
    // the next touch anywhere on them starts the new order.
    for (CommandButton* b : {Command6.get(), Command99.get(), Command97.get()}) {
        b->setVisible(true);
        b->raise();
    }
    Command98->setEnabled(false);
    Label33->setCaption(textrules::plainNumber(leadingNumber(Label33->Caption()) + 1));
    mod::currenttaxrate = savedtaxrate;

    // The customer leaves with the sale; the purchase total goes too, so a
    // customer attached by name only never meets this one's.
    for (TextBox* b : {txtcustphone_left.get(), txtcustname_left.get(), txtcustinfo_left.get(),
                       txtcustpoint_left.get(), txtcustomertotpurchase.get()})
        b->setText(QString());
    customernameonly = false;
    customerattachedpoints.clear();
    for (Label* l : {lblactivecutomer.get(), lblcashearn.get()}) {
        l->setVisible(false);
        l->setCaption(QString());
    }
    // Hidden, its caption kept: the next customer's button must still read
    // "Use Point ".
    cmdusemypoint->setVisible(false);

    lblordertype->setCaption(QString());
    Command103->setEnabled(true);
    mod::tipsettled = false;
    tipgivenatringback = false;
}

// ---------------------------------------------------------------- buttons feeding it

void OrderScreen::Command115_Click()
{
    addticketline(0, QStringLiteral("Online-pay"));
    cmdcredit_Click();
}

void OrderScreen::cmdusemypoint_Click()
{
    // Once per ticket, and only for points worth something: pressed again
    // it would spend the same points twice.
    if (pointsusedflag || !(leadingNumber(lblcashearn->Caption()) > 0))
        return;
    txtcustpoint_left->setText(QStringLiteral("0"));
    scanforbar = false;
    mod::currenttaxrate = 0;
    pointsusedflag = true;
    txtitemname->setText(QStringLiteral("Customer Point"));
    txtprice->setText(QStringLiteral("-") + lblcashearn->Caption());
    btnadd_Click();
}

void OrderScreen::Command107_Click()
{
    txtitemname->setText(QStringLiteral("Tips"));
    focusbox(txtprice);
}

void OrderScreen::quickamount(const QString& amount)
{
    Text1->setText(amount);
    txtprice->setText(amount);
    btnadd2->setEnabled(true);
    focusbox(txtprice);
}

void OrderScreen::Command4_Click() { quickamount(Command4->Caption()); }
void OrderScreen::Command112_Click() { quickamount(Command112->Caption()); }
void OrderScreen::Command113_Click() { quickamount(Command113->Caption()); }
void OrderScreen::Command5_Click() { quickamount(Command5->Caption()); }
void OrderScreen::Command16_Click() { quickamount(Command16->Caption()); }

// The amount box doubles the point of an amount written back with its
// decimals ("5.00" shows "5..00"); this box shows it once.
void OrderScreen::Text4_Change()
{
    const QString t = Text4->Text();
    if (t.contains(QLatin1String("..")))
        Text4->setText(QString(t).replace(QLatin1String(".."), QLatin1String(".")));
}

void OrderScreen::Text4_Click()
{
    txtamounttend->setText(QString());
    Text4->setText(QString());
}

// The amount tendered is always typed as digits in the amount box.
void OrderScreen::Text4_GotFocus() { focusbox(txtamounttend); }

// ---------------------------------------------------------------- receipts

void OrderScreen::showreceiptdisplay(bool tofront)
{
    focusbox(txtprice);
    txtreceipt->setVisible(true);
    Text5->setVisible(true);
    txtreporttop->setVisible(true);
    for (CommandButton* b : {Command7.get(), Command14.get(), Command15.get(), Command10.get(),
                             Command109.get()})
        b->setVisible(true);
    Command39->setEnabled(false);
    if (tofront) {
        Command109->raise();
        Command7->raise();
    }
}

void OrderScreen::Command109_Click()
{
    opencashdrawer();
    Timer8->setInterval(60000);
    showreceiptdisplay(true);

    receiptprint::receipt r;
    r.header = txtreporttop->Text();
    r.body = txtreceipt->Text();
    r.check3 = Check3->isChecked();
    r.printlogo = !mod::optiontext(mod::text::logo).isEmpty() && Check4->isChecked();
    // The logo is printed in the proportions of the box that shows it on
    // the screen, in twips, as the cashier sees it; a picture that could
    // not be loaded has no size at all.
    r.picture = Picture1->Picture();
    const bool picture = !r.picture.isNull();
    r.picturewidth = picture ? double(ctl::width(Picture1)) : 0;
    r.pictureheight = picture ? double(ctl::height(Picture1)) : 0;
    r.printbarcode = checkprinkbarccode->isChecked();
    r.receiptbarcode = receiptbarcode;
    r.ticketcounter = Label33->Caption();
    receiptprint::printreceipt(r);
}

void OrderScreen::Command10_Click()
{
    showreceiptdisplay(true);
    printcopyof(*this, receiptprint::copykind::tohere);
}

void OrderScreen::Command15_Click()
{
    showreceiptdisplay(true);
    printcopyof(*this, receiptprint::copykind::togo);
}

void OrderScreen::Command14_Click()
{
    showreceiptdisplay(false);
    Command109->setVisible(false);
    printcopyof(*this, receiptprint::copykind::togo);
    Timer3->setEnabled(true);
}

// Prints what the boxes and the counter hold when it fires.
void OrderScreen::Timer3_Timer()
{
    printcopyof(*this, receiptprint::copykind::togosecond);
    Timer3->setEnabled(false);
}

void OrderScreen::Command7_Click()
{
    showreceiptdisplay(true);
    receiptprint::printkitchencopy({mod::kitchenprintflag, mod::kitchenprintername,
                                    txtreceipt->Text(), lblordernumber->Caption(),
                                    Label33->Caption()});
}

void OrderScreen::Check3_Click() { focusbox(txtprice); }
void OrderScreen::checkprinkbarccode_Click() { focusbox(txtprice); }

// Stored marks become readable text in the boxes.
void OrderScreen::txtreceipt_Change()
{
    if (receiptcomposed)
        return;
    const QString t = txtreceipt->Text();
    const QString decoded = receiptprint::decodebody(t);
    if (decoded != t)
        txtreceipt->setText(decoded);
}

void OrderScreen::txtreporttop_Change()
{
    const QString t = txtreporttop->Text();
    const QString decoded = receiptprint::decodeheader(t);
    if (decoded != t)
        txtreporttop->setText(decoded);
}

// ---------------------------------------------------------------- report and sale editor

void OrderScreen::Command1_Click() { reportbuttons::Command1_Click(*this); }
void OrderScreen::Command118_Click() { reportbuttons::Command118_Click(*this); }
