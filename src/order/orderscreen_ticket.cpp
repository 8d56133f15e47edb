// The ticket: adding a line, the six lists, the running totals and the
// small handlers that keep them consistent.
#include "core/moduletables.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "order/salerecord.h"
#include "platform/textrules.h"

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
    List1->AddItem(text);
    lstqt->AddItem(QString());
    lstkeepQT->AddItem(QString());
    List3->AddItem(plainNumber(amount));
    lsttaxholder->AddItem(zero00);
    lstdiscount->AddItem(zero00);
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
    for (ListBox* l : {List1.get(), lstqt.get(), lstkeepQT.get(), List3.get(), lsttaxholder.get(),
                       lstdiscount.get()})
        l->Clear();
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

    if (lbltotamountleft->Caption() != zero00) {
        cmdcash->setEnabled(true);
        cmdcredit->setEnabled(true);
        Command115->setEnabled(true);
    }
    txtprice->setFocus();
    scanforbar = true;
    restoreDefaultTaxRate();
    // With "Select employee on each add" the employee picker opens here; it
    // comes with the staff windows.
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
        if (Timer7->Enabled() && scanforbar) {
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

    // Quantity.
    const std::optional<double> q = toNumber(txtqnt->Text());
    if (!q || *q == 0)
        txtqnt->setText(QStringLiteral("1"));
    const double quantity = leadingNumber(txtqnt->Text());
    if (quantity != 1)
        txtprice->setText(plainNumber(leadingNumber(txtprice->Text()) * quantity));

    // Discount.
    double linediscount = 0;
    const std::optional<double> d = toNumber(txtdiscount->Text());
    if (!d || *d != 0) {
        const double price = leadingNumber(txtprice->Text());
        if (const auto fraction = entryrules::discountFraction(txtdiscount->Text())) {
            linediscount = *fraction * price;
            txtdicountholder->setText(
                format00(leadingNumber(txtdicountholder->Text()) + linediscount));
        }
        txtprice->setText(format00(price - linediscount));
    }

    if (lbltotamountleft->Caption().isEmpty())
        lbltotamountleft->setCaption(zero00);

    // Tax and total, each rounded to cents at every line.
    const double amount = leadingNumber(txtprice->Text());
    const double rate = mod::currenttaxrate;
    taxholder = roundCents(taxholder + amount * rate);
    if (const auto total = toNumber(lbltotamountleft->Caption()))
        lbltotamountleft->setCaption(plainNumber(roundCents(*total + amount + amount * rate)));
    Label4->setCaption(totalCaption);

    // The line into the six lists: at the end, or after the selected row.
    const QString slot = mod::currentitemindex >= 0 ? plainNumber(mod::currentitemindex) : QString();
    const QStringList row = {txtitemname->Text(), txtqnt->Text(), slot, txtprice->Text(),
                             plainNumber(rate), format00(linediscount)};
    ListBox* lists[6] = {List1, lstqt, lstkeepQT, List3, lsttaxholder, lstdiscount};
    const int selected = List1->ListIndex();
    if (selected < 0) {
        for (int c = 0; c < 6; ++c)
            lists[c]->AddItem(row[c]);
    } else {
        std::vector<QStringList> rows;
        const int n = List1->ListCount();
        for (int r = 0; r < n; ++r) {
            QStringList copy;
            for (int c = 0; c < 6; ++c)
                copy << lists[c]->List(r);
            copy[4] = plainNumber(leadingNumber(copy[4]));
            rows.push_back(copy);
        }
        const int at = (selected == 0 && quantity > 1) ? 0 : std::min(selected + 1, n);
        rows.insert(rows.begin() + at, row);
        for (ListBox* l : lists)
            l->Clear();
        for (const QStringList& r : rows)
            for (int c = 0; c < 6; ++c)
                lists[c]->AddItem(r[c]);
    }

    // The slot was handed in for this line only: a typed price that follows
    // is no menu item and must not count against the last item's stock.
    mod::currentitemindex = -1;

    txtprice->setText(QString());
    Text1->setText(QString());
    txtitemname->setText(QString());
    txtamounttend->setText(QString());
    txtqnt->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- entry boxes

void OrderScreen::txtprice_Change()
{
    if (!scanwindowarmed) {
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
    if (caption.isEmpty() || caption == zero00) {
        cmdcash->setEnabled(false);
        cmdcredit->setEnabled(false);
        Command115->setEnabled(false);
    }
    if (value && *value > 0 && Label4->Caption() == totalCaption) {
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
    for (int r = 0; r < List3->ListCount(); ++r) {
        const QString a = List3->List(r);
        if (!a.startsWith(u'-'))
            sum += leadingNumber(a);
    }
    lbltotbeforetax->setCaption(format00(sum));
}

// ---------------------------------------------------------------- list rows

void OrderScreen::selectRowIn(ListBox* list, int row)
{
    // A selection made here runs the list's Click only when it changes, as
    // the user's would; the lists select each other.
    if (list->ListIndex() != row)
        list->setListIndex(row);
}

void OrderScreen::List1_Click()
{
    const int r = List1->ListIndex();
    if (r < 0)
        return;
    selectRowIn(List3, r);
    selectRowIn(lstdiscount, r);
    selectRowIn(lsttaxholder, r);
    selectRowIn(lstqt, r);
}

void OrderScreen::List3_Click()
{
    txtprice->setFocus();
    const int r = List3->ListIndex();
    if (r < 0)
        return;
    selectRowIn(List1, r);
    selectRowIn(lstdiscount, r);
    selectRowIn(lsttaxholder, r);
    selectRowIn(lstqt, r);
}

void OrderScreen::lstqt_Click()
{
    txtprice->setFocus();
    const int r = lstqt->ListIndex();
    if (r < 0)
        return;
    selectRowIn(List1, r);
    selectRowIn(List3, r);
    selectRowIn(lstdiscount, r);
    selectRowIn(lsttaxholder, r);
}

void OrderScreen::List1_MouseMove() { Timer8->setInterval(60000); }
