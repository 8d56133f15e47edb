// The ticket: adding a line, the six lists, the running totals and the
// small handlers that keep them consistent.
#include "core/moduletables.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "order/salerecord.h"
#include "order/screenfit.h"
#include "platform/msgbox.h"
#include "platform/textrules.h"
#include "staff/frmemploeselctor.h"

using textrules::format00;
using textrules::leadingNumber;
using textrules::plainNumber;
using textrules::roundCents;
using textrules::toNumber;

namespace {
const QString zero00 = QStringLiteral("0.00");
const QString totalCaption = QStringLiteral("Total:");
}

// ---------------------------------------------------------------- procedures

void OrderScreen::ppcmdcash()
{
    if (cmdcash->onClick)
        cmdcash->onClick();
}

void OrderScreen::ppcmdcard()
{
    if (cmdcredit->onClick)
        cmdcredit->onClick();
}

void OrderScreen::SelectAllText(TextBox* box)
{
    if (!box)
        return;
    box->setSelStart(0);
    box->setSelLength(int(box->Text().size()));
}

void OrderScreen::addticketline(double amount, const QString& text)
{
    appendTicketLine({text, plainNumber(amount), QString(), QString(), zero00, zero00});
    showTicketLine(ticketLineCount() - 1);
}

void OrderScreen::clearmeall()
{
    salecompleted = false;
    previewdue.clear();
    stufftowritetofile.clear();
    txtdicountholder->setText(QStringLiteral("0"));
    Frame2->setEnabled(true);
    pointsusedflag = false;
    lbltotbeforetax->setCaption(zero00);
    Command6->setVisible(false);
    Command97->setVisible(false);
    Command99->setVisible(false);
    Command98->setEnabled(true);
    Command7->setVisible(false);
    Command14->setVisible(false);
    Command15->setVisible(false);
    Command10->setVisible(false);
    Command39->setEnabled(true);
    txtreceipt->setVisible(false);
    Text5->setVisible(false);
    txtreporttop->setVisible(false);
    emptyticket();
}

// What every way back to an empty ticket does: the receipt boxes, the six
// lists, the totals and the entry boxes start over.
void OrderScreen::emptyticket()
{
    txtreceipt->setText(QString());
    // Back from a paid ticket first: the switch enables the Add buttons,
    // which then wait for a price like every other button here.
    Label4->setCaption(totalCaption);
    for (CommandButton* b : {cmdcash.get(), cmdcredit.get(), Command115.get(), btnadd.get(),
                             btnadd2.get(), cmdnotax.get()})
        b->setEnabled(false);
    txtitemname->setText(QString());
    Text1->setText(QString());
    txtdiscount->setText(QStringLiteral("0"));
    txtqnt->setText(QStringLiteral("0"));
    clearTicket();
    ticketclosed = false;
    // Tables rung back onto a ticket dropped unpaid stay held.
    rungback.clear();
    tipgivenatringback = false;
    taxholder = 0;
    lbltotamountleft->setCaption(zero00);
    txtprice->setText(QString());
    txtamounttend->setText(QString());
    Text1->setText(QString());
    Text4->setText(QString());
    Label4->setCaption(totalCaption);
    focusbox(txtprice);
    SelectAllText(txtprice);
    // A new ticket numbers its unnamed lines from 1 again, whether or not
    // the screen could take the focus just now.
    misclinecount = 0;
}

// ---------------------------------------------------------------- adding a line

void OrderScreen::btnadd_Click()
{
    if (txtqnt->Text().isEmpty())
        txtqnt->setText(QStringLiteral("0"));
    Text1->setFocus();
    Text1_GotFocus();
    if (txtprice->Text().isEmpty()) {
        // Nothing is rung: the next fast Enter may be a scanner's again, and
        // the item's own rate a ring path set must not stay for the next line.
        scanforbar = true;
        restoreDefaultTaxRate();
        mod::currentitemindex = -1;
        return;
    }
    fixCommaDot();
    int enter = 13;
    txtprice_KeyPress(enter);
    mod::currentitemindex = -1;

    // A ticket whose lines owe nothing (paid in part, or discounted to
    // 0.00) is still completed by the tender like any other.
    if (lbltotamountleft->Caption() != zero00 || ticketLineCount() > 0) {
        cmdcash->setEnabled(true);
        cmdcredit->setEnabled(true);
        Command115->setEnabled(true);
    }
    txtprice->setFocus();
    scanforbar = true;
    restoreDefaultTaxRate();
    openemployeepicker();
    updateBeforeTaxTotal();
}

void OrderScreen::btnadd2_Click()
{
    scanforbar = false;
    savedtaxrate = mod::currenttaxrate;
    btnadd_Click();
    Text1->setFocus();
    Text1_GotFocus();
}

void OrderScreen::restoreDefaultTaxRate()
{
    mod::currenttaxrate = savedtaxrate;
    if (const auto rate = toNumber(mod::taxentry(mod::tax::main)))
        mod::currenttaxrate = *rate;
}

void OrderScreen::fixCommaDot()
{
    for (TextBox* b : {Text1.get(), txtprice.get()}) {
        QString t = b->Text();
        if (t.contains(QLatin1String(",."))) {
            t.replace(QLatin1String(",."), QLatin1String("."));
            b->setText(t);
        }
    }
}

void OrderScreen::txtprice_KeyPress(int& KeyAscii)
{
    fixCommaDot();

    // Hot keys for the tender; the button decides whether it can be used.
    if (KeyAscii == 'k' || KeyAscii == '=' || KeyAscii == '-') {
        txtprice->setText(QString());
        Text1->setText(QString());
        if (KeyAscii == '-')
            cmdcredit->press();
        else
            cmdcash->press();
    }

    if (!entryrules::priceKeyPasses(txtprice->Text(), KeyAscii))
        KeyAscii = 0;

    if (KeyAscii == 13) {
        if (scanforbar && scanwindowopen()) {
            savedtaxrate = mod::currenttaxrate;
            lookupscannedcode();
            txtprice->setFocus();
            return;
        }
        if (txtprice->Text().isEmpty())
            return;
        addLineFromEntryBoxes();
    }

    mod::currenttaxrate = savedtaxrate;
    scanforbar = true;
    scanwindowarmed = false;
}

void OrderScreen::addLineFromEntryBoxes()
{
    // A price with more digits than the register writes would lose its
    // last ones on the way to the record: it is typed again.
    const QString price = Text1->Text();
    if (entryrules::toolong(price)) {
        txtprice->setText(QString());
        Text1->setText(QString());
        msgbox::MsgBox(QStringLiteral("The price %1 is too long: a price can have at most %2 digits.")
                           .arg(price)
                           .arg(entryrules::moneydigits));
        return;
    }
    endchangepreview();
    leavepaidstate();
    txtprice->setText(Text1->Text());

    // Name: unnamed lines are numbered per ticket.
    if (txtitemname->Text().isEmpty())
        txtitemname->setText(QStringLiteral("Misc"));
    if (txtitemname->Text().left(4) == QLatin1String("Misc")) {
        txtitemname->setText(QStringLiteral("Misc"));
        if (misclinecount < 32767)
            ++misclinecount;
        txtitemname->setText(QStringLiteral("Misc ") + QString::number(misclinecount));
    }

    if (lbltotamountleft->Caption().isEmpty())
        lbltotamountleft->setCaption(zero00);

    // The line's money: amount, discount, tax and the running totals.
    const entryrules::LineMoney money =
        entryrules::lineMoney({txtprice->Text(), txtqnt->Text(), txtdiscount->Text(), mod::currenttaxrate,
                               taxholder, lbltotamountleft->Caption(), txtdicountholder->Text()});
    txtqnt->setText(money.quantity);
    if (money.discountTotal)
        txtdicountholder->setText(*money.discountTotal);
    taxholder = money.taxTotal;
    if (money.total)
        lbltotamountleft->setCaption(*money.total);
    Label4->setCaption(totalCaption);

    // The line: at the end, or after the selected row (before the first
    // row for more than one). Putting it in between rewrites every row's
    // rate as a plain number.
    const QString slot = mod::currentitemindex >= 0 ? plainNumber(mod::currentitemindex) : QString();
    const sales::TicketLine line = {txtitemname->Text(), money.amount,  money.quantity, slot,
                                    money.taxrate,       money.discount};
    // The line keeps how it was rung, so that a quantity key rings it
    // again from its own price and percent, never from rounded amounts.
    const entryrules::LineRing ring = {txtprice->Text(), txtdiscount->Text()};
    const int selected = selectedTicketLine();
    int rung = ticketLineCount();
    if (selected < 0) {
        appendTicketLine(line);
        setTicketRing(ticketLineCount() - 1, ring);
    } else {
        QList<sales::TicketLine> lines = ticketLines();
        QList<std::optional<entryrules::LineRing>> rings;
        for (int r = 0; r < lines.size(); ++r)
            rings.append(ticketRing(r));
        for (sales::TicketLine& l : lines)
            l.taxrate = plainNumber(leadingNumber(l.taxrate));
        const int n = int(lines.size());
        const bool several = leadingNumber(money.quantity) > 1;
        const int at = (selected == 0 && several) ? 0 : std::min(selected + 1, n);
        lines.insert(at, line);
        rings.insert(at, ring);
        rung = at;
        clearTicket();
        for (int r = 0; r < lines.size(); ++r) {
            appendTicketLine(lines[r]);
            setTicketRing(r, rings[r]);
        }
    }
    showTicketLine(rung);

    // The slot was handed in for this line only: a typed price that follows
    // is no menu item and must not count against the last item's stock.
    mod::currentitemindex = -1;

    txtprice->setText(QString());
    Text1->setText(QString());
    txtitemname->setText(QString());
    txtamounttend->setText(QString());
    txtqnt->setText(QStringLiteral("0"));
    // Every ring path comes through here (Enter, Add, scans, item buttons):
    // the amount before tax follows each line as the total does.
    updateBeforeTaxTotal();
}

// ---------------------------------------------------------------- entry boxes

namespace {

// How long after the key that opened it the scan window is open.
constexpr quint64 scanwindowms = 200;

// Milliseconds from `from` to `to` on the window system's key clock; that
// clock counts in 32 bits on some systems and starts again at 0 every 49
// days.
std::optional<quint64> keyclockms(quint64 from, quint64 to)
{
    if (to >= from)
        return to - from;
    constexpr quint64 wrap = quint64(1) << 32;
    if (from < wrap && to < wrap)
        return to + wrap - from;
    return std::nullopt;
}

}   // namespace

// A busy register handles a scanner's keys late and far apart while the
// keys themselves came within a few milliseconds: where the keys carry the
// time they arrived, that time says whether the window is open, never
// when they happen to be handled. Keys without a time go by Timer7.
bool OrderScreen::scanwindowopen()
{
    const quint64 now = ctl::keyTime();
    if (now == 0 || scanwindowopenedat == 0)
        return Timer7->Enabled();
    const std::optional<quint64> since = keyclockms(scanwindowopenedat, now);
    return since && *since < scanwindowms;
}

void OrderScreen::txtprice_Change()
{
    if (!scanwindowarmed) {
        if (!scanwindowopen()) {
            // A new window: its 200 ms run from this key (or from now).
            scanwindowopenedat = ctl::keyTime();
            Timer7->setEnabled(false);
        }
        Timer7->setEnabled(true);
        scanwindowarmed = true;
    }
    if (txtprice->Text().isEmpty())
        scanforbar = true;
    if (txtprice->Text().isEmpty() || txtprice->Text() == QLatin1String("0")) {
        txtprice->setText(QString());
        Text1->setText(QString());
        btnadd->setEnabled(false);
        btnadd2->setEnabled(false);
        cmdnotax->setEnabled(false);
    }
    const QString t = txtprice->Text();
    if (t.size() == 1) {
        btnadd->setEnabled(true);
        btnadd2->setEnabled(true);
        cmdnotax->setEnabled(true);
    }
    if (!t.isEmpty())
        Text1->setText(entryrules::impliedDecimals(t));
}

void OrderScreen::Text1_Change()
{
    Timer8->setInterval(60000);
    QString t = Text1->Text();
    if (t.contains(QLatin1String(".."))) {
        t.replace(QLatin1String(".."), QLatin1String("."));
        Text1->setText(t);
    }
    if (txtprice->Text().isEmpty())
        scanforbar = true;
}

void OrderScreen::Text1_Click()
{
    txtprice->setText(QString());
    Text1->setText(QString());
    Frame5->setVisible(false);
    Frame6->setVisible(false);
}

void OrderScreen::Text1_GotFocus()
{
    txtprice->setFocus();
    Frame5->setVisible(false);
    Frame6->setVisible(false);
}

void OrderScreen::Text1_KeyPress(int& KeyAscii)
{
    txtprice->setText(Text1->Text());
    txtprice_KeyPress(KeyAscii);
}

void OrderScreen::txtprice_GotFocus()
{
    keyboardtarget = txtprice.get();
    Frame5->setVisible(false);
}

void OrderScreen::txtitemname_Change() { Timer8->setInterval(60000); }

// ---------------------------------------------------------------- totals

void OrderScreen::lbltotamountleft_Change()
{
    const QString shown = lbltotamountleft->Caption();
    const std::optional<double> value = toNumber(shown);
    if (value)
        lbltotamountleft->setCaption(format00(*value));
    const QString caption = lbltotamountleft->Caption();
    // Lines that owe nothing still make a sale to complete: the part
    // payments, the cashier row and the customer go on record.
    const bool owesnothing = caption == zero00 && Label4->Caption() == totalCaption && ticketLineCount() > 0;
    if ((caption.isEmpty() || caption == zero00) && !owesnothing) {
        cmdcash->setEnabled(false);
        cmdcredit->setEnabled(false);
        Command115->setEnabled(false);
    }
    if (value && (*value > 0 || owesnothing) && Label4->Caption() == totalCaption) {
        cmdcash->setEnabled(true);
        cmdcredit->setEnabled(true);
        Command115->setEnabled(true);
    }
    Command36->setEnabled(caption == zero00);
    if (caption.contains(u','))
        lbltotamountleft->setCaption(QString(caption).replace(u',', u'.'));
    ticketchanged();
}

void OrderScreen::ticketchanged()
{
    ++ticketrevision_;
    followtotal();
}

// Every way a ticket changes moves what is due, and a part payment moves it
// by what it took: so the ticket's total is what is due plus the part
// payments noted for the record. Following it here keeps the record's total
// equal to its cash and card parts, however the lines were rung.
void OrderScreen::followtotal()
{
    Label* dueLabel = lbltotamountleft.ifLoaded();
    Label* holder = lbltotholder.ifLoaded();
    if (!dueLabel || !holder || salecompleted || !previewdue.isEmpty())
        return;
    const std::optional<double> due = toNumber(dueLabel->Caption());
    if (!due)
        return;
    const double total = roundCents(*due + sales::partpaymentstaken(stufftowritetofile));
    // A caption that already says this amount is kept as it is written.
    const std::optional<double> shown = toNumber(holder->Caption());
    if (shown && roundCents(*shown) == total)
        return;
    holder->setCaption(format00(total));
}

double OrderScreen::amountdue()
{
    if (salecompleted)
        return 0;
    return roundCents(leadingNumber(previewdue.isEmpty() ? lbltotamountleft->Caption() : previewdue));
}

void OrderScreen::lbltotamountleft_Click()
{
    txtprice->setFocus();
    Frame5->setVisible(false);
    Frame6->setVisible(false);
}

void OrderScreen::txtdicountholder_Change()
{
    if (const auto value = toNumber(txtdicountholder->Text()))
        txtdicountholder->setText(format00(*value));
}

// Discount and points lines (amounts beginning with "-") are left out; tax
// plays no part.
void OrderScreen::updateBeforeTaxTotal()
{
    double sum = 0;
    for (const sales::TicketLine& l : ticketLines())
        if (!l.amount.startsWith(u'-'))
            sum += leadingNumber(l.amount);
    lbltotbeforetax->setCaption(format00(sum));
}

// ---------------------------------------------------------------- the six lists

int OrderScreen::ticketLineCount() { return List1->ListCount(); }

sales::TicketLine OrderScreen::ticketLine(int row)
{
    return {List1->List(row),     List3->List(row),        lstqt->List(row),
            lstkeepQT->List(row), lsttaxholder->List(row), lstdiscount->List(row)};
}

QList<sales::TicketLine> OrderScreen::ticketLines()
{
    QList<sales::TicketLine> lines;
    const int n = ticketLineCount();
    lines.reserve(n);
    for (int r = 0; r < n; ++r)
        lines.append(ticketLine(r));
    return lines;
}

QList<tender::tiprow> OrderScreen::tipRows()
{
    QList<tender::tiprow> rows;
    for (const sales::TicketLine& l : ticketLines())
        rows.append({l.text, l.amount});
    return rows;
}

void OrderScreen::insertTicketLine(int row, const sales::TicketLine& line)
{
    List1->AddItem(line.text, row);
    List3->AddItem(line.amount, row);
    lstqt->AddItem(line.quantity, row);
    lstkeepQT->AddItem(line.menuslot, row);
    lsttaxholder->AddItem(line.taxrate, row);
    lstdiscount->AddItem(line.discount, row);
}

void OrderScreen::setTicketLine(int row, const sales::TicketLine& line)
{
    List1->setList(row, line.text);
    List3->setList(row, line.amount);
    lstqt->setList(row, line.quantity);
    lstkeepQT->setList(row, line.menuslot);
    lsttaxholder->setList(row, line.taxrate);
    lstdiscount->setList(row, line.discount);
}

void OrderScreen::removeTicketLine(int row)
{
    for (ListBox* l :
         {List1.get(), List3.get(), lstqt.get(), lstkeepQT.get(), lsttaxholder.get(), lstdiscount.get()})
        l->RemoveItem(row);
}

// The ring rides on the row of the quantity list, the column it goes with.
std::optional<entryrules::LineRing> OrderScreen::ticketRing(int row)
{
    const QListWidgetItem* it = lstqt->item(row);
    const QStringList ring = it ? it->data(Qt::UserRole).toStringList() : QStringList();
    if (ring.size() != 2)
        return std::nullopt;
    return entryrules::LineRing{ring[0], ring[1]};
}

void OrderScreen::setTicketRing(int row, const std::optional<entryrules::LineRing>& ring)
{
    if (QListWidgetItem* it = lstqt->item(row))
        it->setData(Qt::UserRole,
                    ring ? QVariant(QStringList{ring->price, ring->discount}) : QVariant());
}

void OrderScreen::clearTicket()
{
    for (ListBox* l :
         {List1.get(), List3.get(), lstqt.get(), lstkeepQT.get(), lsttaxholder.get(), lstdiscount.get()})
        l->Clear();
}

int OrderScreen::selectedTicketLine() { return List1->ListIndex(); }

void OrderScreen::selectTicketLine(int row)
{
    List3->setListIndex(row);
    showTicketLine(row);
}

void OrderScreen::clearTicketSelection()
{
    for (ListBox* l : {List1.get(), List3.get(), lstdiscount.get(), lsttaxholder.get(), lstqt.get()})
        selectRowIn(l, -1);
}

void OrderScreen::showTicketLine(int row) { screenfit::showRow(List1, List3, lstqt, row); }

void OrderScreen::selectRowIn(ListBox* list, int row)
{
    // A selection made here runs the list's Click only when it changes, as
    // the user's would; the lists select each other.
    if (list->ListIndex() != row)
        list->setListIndex(row);
}

void OrderScreen::selectAcrossColumns(ListBox* touched)
{
    const int r = touched->ListIndex();
    if (r < 0)
        return;
    for (ListBox* l : {List1.get(), List3.get(), lstdiscount.get(), lsttaxholder.get(), lstqt.get()})
        if (l != touched)
            selectRowIn(l, r);
}

void OrderScreen::List1_Click() { selectAcrossColumns(List1); }

void OrderScreen::List3_Click()
{
    txtprice->setFocus();
    selectAcrossColumns(List3);
}

void OrderScreen::lstqt_Click()
{
    txtprice->setFocus();
    selectAcrossColumns(lstqt);
}

void OrderScreen::List1_MouseMove() { Timer8->setInterval(60000); }

void OrderScreen::openemployeepicker()
{
    // With "Select employee on each add" every line gets its employee; the
    // picker already open (its own two adds) stays as it is.
    if (!Check5->isChecked())
        return;
    frmemploeselctor& picker = form<frmemploeselctor>();
    picker.getform = this;
    picker.show(this);
}
