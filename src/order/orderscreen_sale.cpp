// Taking a payment in the amount-tendered box: a part payment leaves the
// ticket open with the rest due; a payment that covers what is due
// completes the sale (receipt text, customer points, the sale record).
// Also the counters with "No sale", "Void" and "Reset Counter", and the
// switch between building a ticket and showing a paid one.
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "app/services.h"
#include "customers/customerfile.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "order/receiptprint.h"
#include "order/receipttext.h"
#include "order/receiptnumber.h"
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "staff/frmlogin.h"

#include <algorithm>
#include <utility>

using textrules::escapeComma;
using textrules::format00;
using textrules::leadingNumber;
using textrules::plainNumber;
using textrules::roundCents;

namespace {

const QString cashKind = QStringLiteral("Cash");
const QString creditKind = QStringLiteral("Credit");
const QString changeCaption = QStringLiteral("Change");
const QString totalCaption = QStringLiteral("Total:");

QString& tail(int field) { return mod::recordtail[field - mod::recordtailfirstfield]; }

// A counter caption plus one; a caption that is no number counts as 0.
QString raised(const QString& caption) { return plainNumber(leadingNumber(caption) + 1); }

// The attached customer (below, with the points update).
customerfile::customerboxes customerboxes(OrderScreen& s);
customerfile::updateresult savecustomertotals(OrderScreen& s, const QString& totalwithtax, bool pointsused);
void tellcustomertotals(OrderScreen& s, customerfile::updateresult r);

} // namespace

// ---------------------------------------------------------------- the amount box

void OrderScreen::txtamounttend_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 139)
        endchangepreview();

    switch (KeyAscii) {
    case 13:
        takepayment();
        break;
    case 27:
        Command3_Click();
        break;
    case 'p':
        Command3_Click();
        // The key clears the ticket; it is no character of the new one.
        KeyAscii = 0;
        break;
    case 139: {
        // Shows the change for the amount typed, recording nothing; the
        // amount due comes back with the next key or line. The key is a
        // command, not a character of the amount.
        KeyAscii = 0;
        if (salecompleted || !previewdue.isEmpty())
            break;
        const double amount = roundCents(leadingNumber(Text4->Text()));
        const QString due = lbltotamountleft->Caption();
        if (amount < roundCents(leadingNumber(due)))
            break;
        previewdue = due;
        Label4->setCaption(changeCaption);
        lbltotamountleft->setCaption(format00(amount - leadingNumber(due)));
        break;
    }
    default:
        break;
    }
}

void OrderScreen::endchangepreview()
{
    if (previewdue.isEmpty())
        return;
    const QString due = previewdue;
    previewdue.clear();
    Label4->setCaption(totalCaption);
    lbltotamountleft->setCaption(due);
}

// A line rung on a paid screen without a clear begins the next ticket, and
// the screen leaves the paid state as Clear leaves it: nothing of the last
// sale stays over the new ticket or in its record, and the new ticket can
// be paid however its first line came. Only the line being rung is kept,
// and what was attached for the new ticket since the sale.
void OrderScreen::leavepaidstate()
{
    if (!salecompleted)
        return;
    salecompleted = false;
    stufftowritetofile.clear();
    txtreceipt->setText(QString());
    taxholder = 0;
    misclinecount = 0;
    // The last sale's number is that sale's own; a held order's number
    // written since belongs to the new ticket.
    if (lblordernumber->Caption() == receiptbarcode)
        lblordernumber->setCaption(QString());
    Frame2->setEnabled(true);
    for (CommandButton* b : {Command6.get(), Command97.get(), Command99.get(), Command7.get(),
                             Command14.get(), Command15.get(), Command10.get(), Command109.get()})
        b->setVisible(false);
    Command98->setEnabled(true);
    Command39->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(txtreceipt.get()), static_cast<QWidget*>(Text5.get()),
                       static_cast<QWidget*>(txtreporttop.get())})
        w->setVisible(false);
    // "Total:" before the total: the line's total then enables the tender.
    Label4->setCaption(totalCaption);
    lbltotamountleft->setCaption(QStringLiteral("0.00"));
}

// The digits typed carry two implied decimals: "5" is 0.05, "500" is 5.00.
void OrderScreen::txtamounttend_Change()
{
    if (txtamounttend->Text() == QLatin1String("0"))
        txtamounttend->setText(QString());
    Text4->setText(entryrules::impliedDecimals(txtamounttend->Text()));
}

void OrderScreen::txtamounttend_GotFocus() { keyboardtarget = txtamounttend.get(); }

// ---------------------------------------------------------------- taking a payment

bool OrderScreen::refusedamount(const QString& amount)
{
    // More digits than the register writes would lose the last ones in
    // the record: the amount is typed again.
    if (!entryrules::toolong(amount))
        return false;
    for (TextBox* b : {txtamounttend.get(), Text4.get(), txtprice.get(), Text1.get()})
        b->setText(QString());
    msgbox::MsgBox(QStringLiteral("The amount %1 is too long: an amount can have at most %2 digits.")
                       .arg(amount)
                       .arg(entryrules::moneydigits));
    return true;
}

void OrderScreen::takepayment()
{
    if (refusedamount(Text4->Text()))
        return;
    txtamounttend->setText(Text4->Text());

    // The tender buttons leave their message in their caption: "+" paid
    // exactly what is due, "-" a part payment.
    QString kind = cashKind;
    bool exact = false;
    if (cmdcash->Caption() == QLatin1String("Cash+")) {
        txtamounttend->setText(lbltotamountleft->Caption());
        kind = cashKind;
        exact = true;
        cmdcash->setCaption(cashKind);
    }
    if (cmdcash->Caption() == QLatin1String("Cash-")) {
        kind = cashKind;
        cmdcash->setCaption(cashKind);
    }
    if (cmdcredit->Caption() == QLatin1String("Credit+")) {
        txtamounttend->setText(lbltotamountleft->Caption());
        kind = creditKind;
        exact = true;
        cmdcredit->setCaption(creditKind);
    }
    if (cmdcredit->Caption() == QLatin1String("Credit-")) {
        kind = creditKind;
        cmdcredit->setCaption(creditKind);
    }

    // A paid ticket is not paid twice (ringing a line begins the next
    // one); and with nothing rung and nothing taken there is no sale.
    if (salecompleted || (ticketLineCount() == 0 && stufftowritetofile.isEmpty())) {
        txtamounttend->setText(QString());
        return;
    }

    double tendered = leadingNumber(txtamounttend->Text());
    const double due = leadingNumber(lbltotamountleft->Caption());
    // Money handed over is never less than nothing.
    if (!exact && tendered < 0)
        tendered = 0;

    if (roundCents(tendered) < roundCents(due))
        takepartpayment(kind, tendered, due);
    else
        completesale(kind, tendered, due);
}

void OrderScreen::takepartpayment(const QString& kind, double tendered, double due)
{
    tendered = roundCents(tendered);
    // Enter on an empty amount takes nothing: no payment of 0.00 is noted.
    if (tendered > 0) {
        // Noted before what is due drops, so the ticket's total stays whole.
        stufftowritetofile += sales::partpaymenttext(kind, tendered);
        lbltotamountleft->setCaption(format00(due - tendered));
        QString body = txtreceipt->Text();
        receipttext::appendbodylines(
            body, {receipttext::partpaymentline(kind, tendered, receiptprint::linewidth())});
        txtreceipt->setText(body);
    }
    txtprice->setText(QString());
    Text1->setText(QString());
    txtitemname->setText(QString());
    txtamounttend->setText(QString());
    txtdiscount->setText(QStringLiteral("0"));
    txtqnt->setText(QStringLiteral("1"));
}

void OrderScreen::completesale(const QString& kind, double tendered, double due)
{
    // One moment for the whole sale: the record's date and number, the
    // receipt header and the barcode.
    const QDateTime now = Clock::now();

    // The ticket rows, with "," as "." (in the lists too once the sale is
    // completed).
    QList<sales::ticketrow> rows;
    QList<receipttext::receiptrow> shown;
    const int count = ticketLineCount();
    for (int r = 0; r < count; ++r) {
        sales::ticketrow row{ticketLine(r), {}};
        for (QString* f : {&row.text, &row.amount, &row.discount, &row.taxrate})
            *f = escapeComma(*f);
        row.stockleft = sales::stockleftofslot(row.menuslot);
        rows.append(row);
    }
    // The receipt shows each row as the ticket did; only the customer info
    // that the tender escaped for the record is shown readable again.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const sales::ticketrow& row = rows[r];
        shown.append({sales::customerinforow(rows, r) ? receiptprint::decodebody(row.text) : row.text,
                      row.amount, row.quantity});
    }

    const QString totalwithtax = escapeComma(lbltotholder->Caption());
    const QString amountdue = lbltotamountleft->Caption();
    const QString change = format00(tendered - due);

    tail(17) = Label42->Caption();
    tail(18) = Label41->Caption();
    tail(19) = Label33->Caption();
    tail(20) = Label52->Caption();

    // The record keeps the points from before this sale (as the customer's
    // line holds them when the sale is written, below).
    cusumernumeber = txtcustphone_left->Text();
    customername = txtcustname_left->Text();
    custmerpoint = txtcustpoint_left->Text();

    // The extra taxes' names stay in the settings as the manager typed
    // them; the record escapes its copy.
    std::array<sales::extratax, 3> extras = sales::extrataxesfromsettings();
    sales::splitextrataxes(extras, rows, mod::taxentry(mod::tax::main), taxholder);

    tail(6) = raised(Label33->Caption());

    // The receipt number is decided once, by the file the line goes to.
    const QString path = mod::todaydatafile.isEmpty()
                             ? textfile::dataPath(QStringLiteral("mytodaydata.txt"))
                             : mod::todaydatafile;
    sales::completedsale sale;
    sale.saledate = textrules::shortDate(now.date());
    sale.partpayments = stufftowritetofile;
    sale.rows = rows;
    sale.paymentkind = kind;
    sale.amountdue = amountdue;
    sale.totalwithtax = totalwithtax;
    sale.taxtotal = taxholder;
    sale.changedue = change;
    sale.tail = mod::recordtail;
    // A held order's customer must come back exactly when it is rung back.
    const auto customerfield = [this](const QString& v) { return holding ? textrules::storedField(v) : v; };
    sale.customerphone = customerfield(cusumernumeber);
    sale.customername = customerfield(customername);
    sale.customerpoints = customerfield(custmerpoint);
    sale.extrataxes = extras;

    // The customer's points on the record and in the ticket's customer
    // block are those her line held when the sale was written, before
    // this sale's: points earned on the other register since the look-up
    // count. Returns the block's points row, or -1.
    const auto takepoints = [&](const QString& before) {
        custmerpoint = before;
        sale.customerpoints = customerfield(before);
        for (qsizetype r = rows.size() - 2; r >= 0; --r) {
            if (!sales::customerinforow(rows, r))
                continue;
            QString& text = rows[r + 1].text;
            text = text.left(text.indexOf(u' ') + 1) + escapeComma(before);
            sale.rows[r + 1].text = text;
            shown[r + 1].text = text;
            return int(r + 1);
        }
        return -1;
    };
    const bool customerupdate = !holding && !cusumernumeber.isEmpty();
    customerfile::updateresult customer = customerfile::updateresult::nocustomer;

    // The record takes its number in the same locked step that writes it,
    // so no other register takes that number in between; no message is
    // shown while the lock is held. A sale's record that cannot be written
    // is kept, and the sale goes on.
    sales::receiptnumberchoice number;
    QString line;
    sales::Recorded recorded = sales::Recorded::NotWritten;
    const auto record = [&] {
        const datalock::Hold lock;
        // A held order's number stays its own until the sale that pays it.
        number = sales::choosereceiptnumber(textfile::exists(path), lblordernumber->Caption(), now,
                                            holding ? sales::NumberUse::heldorder : sales::NumberUse::sale);
        // A hold's number leaves every file when the table is paid: unless
        // the list of numbers given keeps it, a restart could give it again.
        holdnotlisted = holding && !number.listed;
        if (holdnotlisted)
            return;
        sale.receiptnumber = number.number;
        line = sales::salerecordline(sale);
        recorded = holding ? sales::recordnow(path, line, rungback) : sales::recordsale(path, line, rungback);
    };
    // A held order's record is written before anything changes: a slot
    // file that cannot take it refuses the hold, and the ticket stays open.
    // A ticket paying tables is recorded before anything changes too: a
    // table another register paid meanwhile refuses the payment, and the
    // ticket stays open to be cleared.
    const bool recordedearly = holding || !rungback.isEmpty();
    if (recordedearly) {
        // The points the record shows and the update that follows it are
        // read under one hold of the lock; the update is told after it.
        const datalock::Hold lock;
        if (customerupdate)
            takepoints(customerfile::pointsbeforesale(customerboxes(*this), pointsusedflag));
        record();
        if (customerupdate && recorded != sales::Recorded::PaidElsewhere)
            customer = savecustomertotals(*this, totalwithtax, pointsusedflag);
    }
    holdwritefailed = holding && recorded == sales::Recorded::NotWritten;
    if (holdwritefailed || recorded == sales::Recorded::PaidElsewhere) {
        if (recorded == sales::Recorded::PaidElsewhere)
            msgbox::MsgBox(sales::paidelsewheremessage(sales::tablespaidelsewhere(rungback)),
                           int(msgbox::OKOnly) | int(msgbox::Exclamation));
        cusumernumeber.clear();
        customername.clear();
        custmerpoint.clear();
        return;
    }
    rungback.clear();

    for (int r = 0; r < count; ++r)
        setTicketLine(r, rows[r]);
    lbltotholder->setCaption(totalwithtax);

    // From here the due label shows the change, not the ticket.
    salecompleted = true;
    ticketclosed = false;
    Label4->setCaption(changeCaption);
    lbltotamountleft->setCaption(change);

    // A ticket being held is not paid: its customer earns the points when
    // it is.
    if (recordedearly && !holding) {
        pointsusedflag = false;
    } else if (!holding) {
        customer = updatecustomertotals();
        // The record takes the points the update started from.
        if (customerupdate) {
            const int row = takepoints(custmerpoint);
            if (row >= 0)
                setTicketLine(row, rows[row]);
        }
    }

    // Any other sale is written once its customer is updated.
    if (!recordedearly)
        record();
    // Said once the sale is on disk: a register stopped while the message
    // waits has lost no sale.
    if (!holding)
        tellcustomertotals(*this, customer);

    receipttext::receiptsale receipt;
    receipt.rows = shown;
    receipt.hideusers = Check3->isChecked();
    receipt.paymentkind = kind;
    receipt.tendered = tendered;
    receipt.discounts = txtdicountholder->Text();
    for (int k = 0; k < 3; ++k) {
        const sales::extratax& t = extras[size_t(k)];
        receipt.extrataxes[size_t(k)] = {receiptprint::decodebody(t.name), t.rate, t.amount};
    }
    receipt.taxtotal = taxholder;
    receipt.totalwithtax = lbltotholder->Caption();
    receipt.change = change;
    receipt.customerattached = !txtcustphone_left->Text().isEmpty();
    receipt.customerpoints = txtcustpoint_left->Text();
    receipt.cashvalueperpoint = txtcashvalue_left->Text();
    // The settings keep their texts' commas and "#" as marks; the receipt
    // shows them as typed, as its header does (the composed body is not
    // decoded again).
    for (const QString* m : {&thankyoumsg, &thankyoumsg2, &thankyoumsg3, &thankyoumsg4, &thankyoumsg5,
                             &thankyoumsg6, &thankyoumsg7, &thankyoumsg8})
        receipt.messages.append(receiptprint::decodeheader(*m));

    if (number.setlabel)
        lblordernumber->setCaption(number.number);
    stufftowritetofile = sales::salerecordtext(sale);

    for (int f : {22, 23, 24, 25, 7, 9, 14, 15, 16})
        tail(f).clear();
    multitaxvalue1.clear();
    multitaxvalue2.clear();
    Timemustbeready.clear();
    completedtime.clear();
    cusumernumeber.clear();
    customername.clear();
    custmerpoint.clear();
    lbltotbeforetax->setCaption(QStringLiteral("0.00"));

    clearTicket();

    for (QWidget* w : {static_cast<QWidget*>(txtreceipt.get()), static_cast<QWidget*>(Text5.get()),
                       static_cast<QWidget*>(txtreporttop.get())}) {
        w->setVisible(true);
        w->raise();
    }
    txtdicountholder->setText(QStringLiteral("0"));

    receiptbarcode = number.number;

    QString body = txtreceipt->Text();
    receipttext::appendbodylines(body, receipttext::salebodylines(receipt, receiptprint::linewidth()));
    receiptcomposed = true;
    txtreceipt->setText(body);
    receiptcomposed = false;
    txtreporttop->setText(receipttext::headerlines(bussname, bussaddress, citystatezipcode,
                                                   phonenumber, now, number.number)
                              .join(QStringLiteral("\r\n")));

    showreceiptbuttons();
    // A settled tip belongs to this sale, however it was completed; the
    // next ticket is asked again.
    mod::tipsettled = false;

    // A line that could not be written is kept and goes to the file before
    // the next record; the cashier must know it is not there.
    if (recorded == sales::Recorded::Kept)
        msgbox::MsgBox(sales::salenotrecordedmessage(path, line), int(msgbox::OKOnly) | int(msgbox::Exclamation));
    tellrecordnotices();

    txtprice->setText(QString());
    Text1->setText(QString());
    txtitemname->setText(QString());
    txtamounttend->setText(QString());
    txtdiscount->setText(QStringLiteral("0"));
    txtqnt->setText(QStringLiteral("0"));
}

bool OrderScreen::refusedpaidtable()
{
    if (rungback.isEmpty())
        return false;
    const QStringList paid = sales::tablespaidelsewhere(rungback);
    if (paid.isEmpty())
        return false;
    msgbox::MsgBox(sales::paidelsewheremessage(paid), int(msgbox::OKOnly) | int(msgbox::Exclamation));
    return true;
}

void OrderScreen::tellrecordnotices()
{
    const QStringList notices = sales::takerecordnotices();
    if (!notices.isEmpty())
        msgbox::MsgBox(notices.join(QStringLiteral("\n")), int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

void OrderScreen::reopenticket(int rows)
{
    while (ticketLineCount() > std::max(rows, 0))
        removeTicketLine(ticketLineCount() - 1);
    ticketclosed = false;
    txtitemname->setText(QString());
}

// ---------------------------------------------------------------- the customer

namespace {

customerfile::customerboxes customerboxes(OrderScreen& s)
{
    customerfile::customerboxes b;
    b.phone = s.txtcustphone_left->Text();
    b.name = s.txtcustname_left->Text();
    b.info = s.txtcustinfo_left->Text();
    b.points = s.txtcustpoint_left->Text();
    b.totalpurchase = s.txtcustomertotpurchase->Text();
    b.joindate = s.txtjoindate_left->Text();
    b.pointsperdollar = s.txtpointperdollar_left->Text();
    b.cashvalue = s.txtcashvalue_left->Text();
    // "Add only Name/# to Receipt" fills neither the info nor the
    // purchase total.
    b.nameonly = s.customernameonly;
    b.attachedpoints = s.customerattachedpoints;
    return b;
}

// The sale added to the attached customer's line as the file holds it:
// the boxes show the line then (the receipt prints the points the file
// holds, not ones it could not keep), and the record's points are those
// the line held before this sale.
customerfile::updateresult savecustomertotals(OrderScreen& s, const QString& totalwithtax, bool pointsused)
{
    customerfile::customerboxes b = customerboxes(s);
    const customerfile::updateresult r = customerfile::updatecustomertotals(b, totalwithtax, pointsused);
    s.custmerpoint = b.pointsbefore;
    s.txtcustpoint_left->setText(b.points);
    if (r != customerfile::updateresult::failed) {
        s.txtcustname_left->setText(b.name);
        s.txtcustomertotpurchase->setText(b.totalpurchase);
        s.customerattachedpoints = b.attachedpoints;
    }
    return r;
}

// Said once the lock is let go.
void tellcustomertotals(OrderScreen& s, customerfile::updateresult r)
{
    if (r == customerfile::updateresult::failed)
        msgbox::MsgBox(customerfile::notupdatedmessage(s.txtcustname_left->Text()),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
    if (r == customerfile::updateresult::updated)
        alertbigbox::notify(QStringLiteral("Updated"));
}

} // namespace

customerfile::updateresult OrderScreen::updatecustomertotals()
{
    const customerfile::updateresult r =
        cusumernumeber.isEmpty() ? customerfile::updateresult::nocustomer
                                 : savecustomertotals(*this, lbltotholder->Caption(), pointsusedflag);
    pointsusedflag = false;
    return r;
}

bool OrderScreen::savepointsspent()
{
    if (!pointsusedflag || txtcustphone_left->Text().isEmpty())
        return true;
    // Spent points earn nothing and add no purchase: the line keeps the
    // points box as it stands ("0" once "Use Point" was pressed).
    customerfile::customerboxes b = customerboxes(*this);
    const customerfile::updateresult r = customerfile::updatecustomertotals(b, lbltotholder->Caption(), true);
    if (r == customerfile::updateresult::updated) {
        // What a second try (the hold refused after this) measures from.
        txtcustpoint_left->setText(b.points);
        customerattachedpoints = b.attachedpoints;
    }
    return r != customerfile::updateresult::failed;
}

// ---------------------------------------------------------------- counters

void OrderScreen::Command36_Click()
{
    if (!maydropticket())
        return;
    startover();
    Label41->setCaption(raised(Label41->Caption()));
    focusbox(txtprice);
    opencashdrawer();
}

void OrderScreen::Command98_Click()
{
    focusbox(txtprice);
    if (!maydropticket())
        return;
    if (mod::flagon(mod::flag::voidpassword)) {
        form<frmLogin>().askpassword(logintag::voidticket, this, this);
        return;
    }
    lblordertype->setCaption(QString());
    Command103->setEnabled(true);
    countvoid();
    startover();
    focusbox(txtprice);
}

void OrderScreen::countvoid() { Label42->setCaption(raised(Label42->Caption())); }

void OrderScreen::Command13_Click() { Label33->setCaption(QStringLiteral("0")); }

void OrderScreen::Label33_Change() { lblticketnumber2->setCaption(Label33->Caption()); }

// "Change" shows a paid ticket: it cannot be tendered or added to again.
void OrderScreen::Label4_Change()
{
    const QString c = Label4->Caption();
    if (c == changeCaption) {
        for (CommandButton* b : {cmdcash.get(), cmdcredit.get(), btnadd.get(), Command115.get(),
                                 btnadd2.get()})
            b->setEnabled(false);
    } else if (c == totalCaption) {
        btnadd->setEnabled(true);
        btnadd2->setEnabled(true);
    }
}
