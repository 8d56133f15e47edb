#include "tables/frmaddopenbig.h"
#include "platform/make.h"
#include "tables/frmkeyboard.h"

#include "adjust/frmtipgiven2.h"
#include "app/alertbigbox.h"
#include "app/opener.h"
#include "app/services.h"
#include "core/moduletables.h"
#include "customers/customerfile.h"
#include "customers/frmcustomerlookup.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "order/keptrecords.h"
#include "order/receiptnumber.h"
#include "order/receiptprint.h"
#include "order/salerecord.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/datalock.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

using textrules::leadingNumber;

namespace {

using colors::rgb;
const qint64 orange = rgb(255, 192, 128);

int nonEmptyLines(const QString& text)
{
    int n = 0;
    for (const QString& line : textfile::splitLines(text))
        n += line.isEmpty() ? 0 : 1;
    return n;
}

void closetipdialog()
{
    if (formExists<frmtipgiven2>() && form<frmtipgiven2>().isLoaded())
        form<frmtipgiven2>().unload();
}

// The customer attached to the screen's ticket (none: an empty phone).
heldorder::HeldCustomer attachedcustomer(OrderScreen& screen)
{
    return {screen.txtcustphone_left->Text(), screen.txtcustname_left->Text(),
            screen.txtcustpoint_left->Text(), screen.customernameonly};
}

const QString customerpointline = QStringLiteral("Customer Point");

// A held order's customer back on the ticket rung back. The customer's
// line is read again: points and purchases booked since the hold count.
// A customer the file does not hold comes back by name and points only.
void reattach(OrderScreen& screen, const heldorder::HeldOrder& order)
{
    const heldorder::HeldCustomer& c = order.customer;
    customerfile::customerrecord r;
    bool ok = true;
    const QStringList lines = customerfile::readcustomerfile(&ok);
    const qsizetype at =
        ok ? customerfile::findcustomerline(lines, c.phone, customerfile::byphone) : -1;
    if (at >= 0) {
        r = customerfile::parsecustomerline(lines[at]);
        r.Info = customerfile::showninfo(r.Info, true);
    } else {
        r.Phone = c.phone;
        r.Name = c.name;
        r.Points = c.points;
    }
    frmcustomerlookup::attach(screen, r, c.nameonly || at < 0);
    // The points spent on the order ("Use Point ") were taken from the
    // customer's line when it was held; the line's points now are earned
    // since, and the sale earns none.
    for (const sales::TicketLine& l : order.lines) {
        if (l.text == customerpointline) {
            screen.setpointsused();
            break;
        }
    }
}

} // namespace

QString frmaddopenbig::notheldmessage(int slot) { return notheldmessage(heldorder::slotFileName(slot)); }

QString frmaddopenbig::notaddedmessage(int slot) { return notaddedmessage(heldorder::slotFileName(slot)); }

QString frmaddopenbig::notheldmessage(const QString& file)
{
    return QStringLiteral("The order was not held: data/%1 could not be written. The ticket is "
                          "still on the screen.")
        .arg(file);
}

QString frmaddopenbig::notaddedmessage(const QString& file)
{
    return QStringLiteral("The lines could not be added to the table's file: data/%1 could not be "
                          "written. Nothing was added; the ticket is still on the screen.")
        .arg(file);
}

const QString frmaddopenbig::partpaidmessage = QStringLiteral(
    "Part of this ticket is paid already. Finish the payment before holding it.");
const QString frmaddopenbig::pointsnotspentmessage = QStringLiteral(
    "The points this customer used could not be taken off: data/customers.txt could not be "
    "written. The ticket was not held; it is still on the screen.");

void frmaddopenbig::build()
{
    setDesignSize(11535, 8775);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Pick a Table"));
    const QString arial = QStringLiteral("Arial");

    struct framedesign {
        Ctl<Frame>* frame;
        const char* caption;
        qint64 color;
    };
    const framedesign frames[] = {{&Frame1, "Open Table Order", rgb(255, 224, 192)},
                                  {&Frame2, "Call-In", rgb(192, 192, 255)},
                                  {&Frame4, "Online Order", rgb(255, 192, 192)},
                                  {&Frame5, "Open Table Order - More", rgb(255, 224, 192)}};
    for (const framedesign& f : frames) {
        // Narrow enough that the overlay beside them covers none of their
        // third column.
        ctl::make(*f.frame, w, {120, 480, 5940, 8175}, QString::fromLatin1(f.caption));
        ctl::setBackColor(*f.frame, f.color);
        ctl::setFont(*f.frame, arial, 8.25);
    }
    for (int i = 0; i < heldorder::buttonCount; ++i) {
        const heldorder::SlotPlace p = heldorder::slotPlace(i);
        Frame* frame = *frames[p.frame].frame;
        ctl::make(Command1, i, frame, {p.left, p.top, p.width, p.height},
                  heldorder::slotCaption(i), [this, i] { Command1_Click(i); });
        ctl::setFont(Command1(i), arial, 9.75, true);
    }
    // The second "Table 1" is the tall one above the first.
    Command1(1)->raise();

    ctl::make(Label1, w, {6120, 120, 855, 375}, " Table");
    ctl::make(Label3, w, {6840, 120, 855, 375});
    for (Label* l : {Label1.get(), Label3.get()})
        ctl::setFont(l, arial, 12, true);
    ctl::make(lbltotamountleft, w, {10440, 120, 975, 375}, "0.00");
    ctl::setFont(lbltotamountleft, arial, 12, true);
    ctl::make(Label6, w, "opentable");
    Label6->setVisible(false);

    ctl::make(List1, w, {6120, 480, 3675, 6015});
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    ctl::make(lstqt, w, {9840, 480, 615, 6015});
    ctl::make(List3, w, {10440, 480, 975, 6015});
    for (ListBox* l : {List1.get(), lstqt.get(), List3.get()})
        ctl::setFont(l, arial, 9.75);
    ctl::setFontBold(lstqt, true);

    // The hint runs over the Add and Pay buttons' column into Print's, which
    // starts lower, and stops short of "Cancel / Close".
    ctl::make(Label4, w, {6120, 6495, 4095, 225},
              "To print only some item - select those items and print");
    ctl::setFont(Label4, arial, 6.75);
    ctl::make(Command5, w, {6120, 6720, 1455, 1935}, "Add To This Table", [this] { Command5_Click(); });
    ctl::setBackColor(Command5, rgb(0, 192, 0));
    ctl::make(Command6, w, {7680, 6720, 1335, 1935}, "Ready To Pay", [this] { Command6_Click(); });
    ctl::setBackColor(Command6, rgb(255, 128, 0));
    ctl::make(Command7, w, {9120, 6720, 1095, 795}, "Print", [this] { Command7_Click(); });
    ctl::make(Command11, w, {9120, 7560, 1095, 975}, "Print / kithn", [this] { Command11_Click(); });
    ctl::make(Text1, w);
    Text1->setVisible(false);

    ctl::make(Frame3, w, {6060, 0, 5595, 8655}, "Select A Table To Edit");
    ctl::setFont(Frame3, arial, 18, true);
    ctl::make(Command2, w, {10320, 6600, 1095, 2055}, "Cancel / Close", [this] { Command2_Click(); });
    for (CommandButton* b : {Command7.get(), Command11.get(), Command2.get()})
        ctl::setBackColor(b, orange);

    ctl::make(Command8, w, {120, 0, 5655, 6000}, "Open Table Dine-in", [this] { Command8_Click(); });
    ctl::make(Command9, w, {5760, 0, 5655, 5145}, "Call-in", [this] { Command9_Click(); });
    ctl::make(Command3, w, {120, 6000, 5655, 2640}, "More Table Dine-in", [this] { Command3_Click(); });
    ctl::make(Command10, w, {5760, 5160, 5655, 3480}, "Online Order", [this] { Command10_Click(); });
    ctl::setBackColor(Command8, orange);
    ctl::setBackColor(Command9, rgb(192, 192, 255));
    ctl::setBackColor(Command3, orange);
    ctl::setBackColor(Command10, rgb(255, 192, 192));
    for (CommandButton* b : {Command8.get(), Command9.get(), Command3.get(), Command10.get()})
        ctl::setFont(b, arial, 24, true);
}

QString frmaddopenbig::slotfile(int slot)
{
    return textfile::dataPath(heldorder::slotFileName(slot));
}

int frmaddopenbig::selectedSlot()
{
    const auto v = textrules::toNumber(Label3->Caption());
    if (!v || *v < 0 || *v >= heldorder::slotCount || *v != double(int(*v)))
        return -1;
    return int(*v);
}

// ---------------------------------------------------------------- load and close

void frmaddopenbig::Form_Load()
{
    // The orders come from the register's own files (selecting reads
    // them); the kitchen may read a copy elsewhere, but the register
    // writes here.
    Command1_Click(0);
}

QString frmaddopenbig::unpaidtext(int slot)
{
    const QString path = slotfile(slot);
    QString text = textfile::readAll(path);
    if (OrderScreen* screen = getformAs<OrderScreen>())
        for (const sales::settledtext& t : screen->rungback)
            if (t.path == path && !t.text.isEmpty() && text.startsWith(t.text))
                text = text.mid(t.text.size());
    return text;
}

void frmaddopenbig::refreshslot(int slot)
{
    const QString text = unpaidtext(slot);
    if (text == heldtext_[size_t(slot)])
        return;
    // The order and ticket numbers come from the file too: every register,
    // and this one after a restart, pays and adds to the order under the
    // numbers it was given.
    heldorder::HeldOrder fresh = heldorder::restore(text);
    const heldorder::HeldOrder& old = held_[size_t(slot)];
    if (!old.empty() && !fresh.empty() && fresh.customer.phone == old.customer.phone)
        fresh.customer.nameonly = fresh.customer.nameonly || old.customer.nameonly;
    held_[size_t(slot)] = fresh;
    heldtext_[size_t(slot)] = text;
}

void frmaddopenbig::refreshslots()
{
    // Under the lock: no half-appended record is read, and a table payment
    // another register's stop cut short is finished first.
    {
        const datalock::Hold lock;
        sales::recoverrecords();
        for (int s = 0; s < heldorder::slotCount; ++s)
            refreshslot(s);
    }
    OrderScreen::tellrecordnotices();
}

void frmaddopenbig::colourslots(int selected)
{
    for (int i = 0; i < heldorder::buttonCount; ++i)
        ctl::setBackColor(Command1(i), held_[size_t(i)].empty() ? colors::ButtonFace : rgb(255, 0, 0));
    if (selected >= 0)
        if (CommandButton* own = Command1(selected))
            ctl::setBackColor(own, rgb(0, 255, 0));
}

void frmaddopenbig::QueryUnload(int& cancel, int mode)
{
    // Open, its own close box does nothing: "Cancel / Close" hides it. The
    // register closing takes it with the other windows, also when it stays
    // open after a hold: every held order is in its slot's file, held
    // still, and shows again when the picker next opens.
    if (isVisible() && mode == unloadmode::FormControlMenu)
        cancel = 1;
}

void frmaddopenbig::Form_Unload(int&)
{
    held_ = {};
    heldtext_ = {};
    opener::backtoopener(getform);
}

void frmaddopenbig::showmodebuttons()
{
    // What other registers held or paid since the last use shows.
    refreshslots();
    colourslots(selectedSlot());
    showslot();
    for (CommandButton* b : {Command8.get(), Command9.get(), Command10.get(), Command3.get()})
        b->setVisible(true);
    Frame3->setVisible(true);
    Frame3->raise();
    for (CommandButton* b : {Command8.get(), Command9.get(), Command10.get(), Command3.get(),
                             Command2.get()})
        b->raise();
}

void frmaddopenbig::Command2_Click()
{
    hide();
    if (Form* screen = getform) {
        screen->setEnabled(true);
        screen->show();
    }
}

// ---------------------------------------------------------------- modes and slots

void frmaddopenbig::setmode(Frame* frame, const QString& word)
{
    for (CommandButton* b : {Command8.get(), Command9.get(), Command10.get(), Command3.get()})
        b->setVisible(false);
    Label6->setCaption(word);
    for (Frame* f : {Frame1.get(), Frame2.get(), Frame4.get(), Frame5.get()})
        f->setVisible(f == frame);
}

void frmaddopenbig::Command8_Click() { setmode(Frame1, QStringLiteral("opentable")); }
void frmaddopenbig::Command9_Click() { setmode(Frame2, QStringLiteral("callin")); }
void frmaddopenbig::Command10_Click() { setmode(Frame4, QStringLiteral("online")); }
void frmaddopenbig::Command3_Click() { setmode(Frame5, QStringLiteral("Dine-in")); }

void frmaddopenbig::showslot()
{
    const int s = selectedSlot();
    List1->Clear();
    lstqt->Clear();
    List3->Clear();
    if (s < 0)
        return;
    const heldorder::HeldOrder& order = held_[size_t(s)];
    for (const sales::TicketLine& l : order.lines) {
        List1->AddItem(l.text);
        lstqt->AddItem(l.quantity);
        List3->AddItem(l.amount);
    }
    lbltotamountleft->setCaption(order.total);
}

void frmaddopenbig::Command1_Click(int Index)
{
    if (Index < 0 || Index >= heldorder::slotCount)
        return;
    refreshslots();
    colourslots(Index);
    Label3->setCaption(QString::number(Index));
    showslot();
    Frame3->setVisible(false);

    const bool holds = !held_[size_t(Index)].empty();
    Command6->setEnabled(holds);
    Command7->setEnabled(holds);
    if (OrderScreen* screen = getformAs<OrderScreen>())
        Command5->setEnabled(screen->ticketLineCount() > 0);
    else
        return;   // the first load: no opener yet

    // An empty call-in or online slot asks for the caller's name.
    const QString mode = Label6->Caption();
    if (holds || (mode != QLatin1String("callin") && mode != QLatin1String("online")))
        return;
    CommandButton* own = Command1(Index);
    if (!own)
        return;
    frmkeyboard& k = form<frmkeyboard>();
    k.show(this);
    mod::keyboardcaller = QStringLiteral("frmaddopenbig");
    k.lblkeeptablenum->setCaption(QString::number(Index));
    k.Text1->setText(own->Caption());
    k.Text1->selectAll();
    k.lbldelhighlighted->setCaption(QStringLiteral("high"));
}

void frmaddopenbig::pressslot(int slot)
{
    if (CommandButton* b = Command1(slot))
        b->press();
    else
        Command1_Click(slot);
}

// ---------------------------------------------------------------- holding

void frmaddopenbig::Command5_Click()
{
    const int s = selectedSlot();
    OrderScreen* screen = getformAs<OrderScreen>();
    if (s < 0 || !screen || screen->ticketLineCount() == 0)
        return;
    // A held ticket is cleared from the screen: money taken on it would
    // leave with it.
    if (!screen->stufftowritetofile.isEmpty()) {
        msgbox::MsgBox(partpaidmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    // Points used on the ticket leave the customer's line now, not when the
    // order is paid: until then they could be used again on another ticket.
    if (!screen->savepointsspent()) {
        msgbox::MsgBox(pointsnotspentmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    // Held here or on another register, an order in the file is added to.
    refreshslot(s);
    if (held_[size_t(s)].empty())
        firsthold(s);
    else
        addtoslot(s);
}

void frmaddopenbig::addtoslot(int s)
{
    QPointer<OrderScreen> screen = getformAs<OrderScreen>();
    heldorder::HeldOrder& order = held_[size_t(s)];
    const QList<sales::TicketLine> rows = screen->ticketLines();
    const heldorder::HeldCustomer customer = attachedcustomer(*screen);
    const QString discount = screen->txtdicountholder->Text();
    // Every add carries the order's ticket number, so the kitchen knows
    // whose table it is.
    mod::recordtail[0] = order.ticketNumber;

    QString number;
    sales::Recorded recorded = sales::Recorded::NotWritten;
    bool listed = true;
    {
        // The number is chosen and its record written in one locked step:
        // another register cannot take the same free second in between.
        const datalock::Hold lock;
        // The add's own number, which no sale of the day has: the sale that
        // pays the table keeps it.
        const sales::receiptnumberchoice choice =
            sales::choosereceiptnumber(false, QString(), Clock::now(), sales::NumberUse::heldorder);
        number = choice.number;
        listed = choice.listed;
        // Tables rung back onto this ticket leave their files in the same step.
        const QString line = heldorder::addOnLine(rows, number, mod::recordtail, discount, customer);
        if (listed)
            recorded = sales::recordnow(slotfile(s), line, screen->rungback);
    }
    if (recorded == sales::Recorded::PaidElsewhere) {
        msgbox::MsgBox(sales::paidelsewheremessage(sales::tablespaidelsewhere(screen->rungback)),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    if (recorded != sales::Recorded::Written) {
        msgbox::MsgBox(listed ? notaddedmessage(s) : notaddedmessage(sales::receiptnumberlist),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    screen->rungback.clear();
    afterwrite(s, rows, screen->lbltotamountleft->Caption(), screen->taxholder, discount, customer, number);
    pressslot(s);
    Command5->setEnabled(false);
    screen->Command3->press();
    closetipdialog();
}

void frmaddopenbig::firsthold(int s)
{
    QPointer<OrderScreen> screen = getformAs<OrderScreen>();
    // What the slot takes is read before the tender clears the ticket.
    const QList<sales::TicketLine> rows = screen->ticketLines();
    const QString total = screen->lbltotamountleft->Caption();
    const double tax = screen->taxholder;
    const QString discount = screen->txtdicountholder->Text();
    const heldorder::HeldCustomer customer = attachedcustomer(*screen);
    const QString path = slotfile(s);

    // The cash tender writes the record into the slot's file and prints
    // nothing; an amount in the boxes would make it a part payment and an
    // unsettled tip would stop it at the tip dialog, so neither counts for
    // this press.
    const QString text4 = screen->Text4->Text();
    const QString text1 = screen->Text1->Text();
    const bool tipsettled = mod::tipsettled;
    screen->Text4->setText(QString());
    screen->Text1->setText(QString());
    mod::tipsettled = true;
    mod::recordtail[0] = screen->lblticketnumber2->Caption();
    // The record carries the discount total, which its lines cannot give.
    mod::recordtail[heldorder::discountField - mod::recordtailfirstfield] =
        heldorder::discountFieldText(discount);
    mod::recordtail[heldorder::attachField - mod::recordtailfirstfield] =
        heldorder::attachFieldText(customer);
    screen->holding = true;
    screen->holdwritefailed = false;
    mod::skipreceiptonce = true;
    mod::todaydatafile = path;
    screen->lblordertype->setCaption(QStringLiteral("openorder"));

    screen->cmdcash->press();

    // Whatever the tender did, the next sale goes to the day's file again
    // and prints.
    mod::skipreceiptonce = false;
    mod::todaydatafile = textfile::dataPath(QStringLiteral("mytodaydata.txt"));
    mod::recordtail[heldorder::discountField - mod::recordtailfirstfield].clear();
    mod::recordtail[heldorder::attachField - mod::recordtailfirstfield].clear();
    closetipdialog();
    if (!screen)
        return;
    screen->holding = false;
    screen->lblordertype->setCaption(QString());

    // The record is in the slot's file, or nothing is: a file that cannot
    // be written refuses this hold alone, and the ticket stays open.
    const bool written =
        !screen->holdwritefailed && screen->Label4->Caption() == QLatin1String("Change");
    if (!written) {
        const bool failed = screen->holdwritefailed;
        screen->holdwritefailed = false;
        screen->reopenticket(int(rows.size()));
        screen->Text4->setText(text4);
        screen->Text1->setText(text1);
        mod::tipsettled = tipsettled;
        if (failed)
            msgbox::MsgBox(screen->holdnotlisted ? notheldmessage(sales::receiptnumberlist) : notheldmessage(s),
                           int(msgbox::OKOnly) | int(msgbox::Exclamation));
        pressslot(s);
        return;
    }
    // The hold's number, which the tender chose and put in the label.
    afterwrite(s, rows, total, tax, discount, customer, screen->lblordernumber->Caption());
    screen->setEnabled(true);
    screen->show();
    screen->Command3->press();
    alertbigbox::notify(QStringLiteral("Added"));
    pressslot(s);
    Command5->setEnabled(false);
}

void frmaddopenbig::afterwrite(int s, const QList<sales::TicketLine>& rows, const QString& total, double tax,
                               const QString& discount, const heldorder::HeldCustomer& customer,
                               const QString& stamp)
{
    const QString before = heldtext_[size_t(s)];
    const QString after = unpaidtext(s);
    heldorder::HeldOrder& order = held_[size_t(s)];
    // Only this record was added: the order in memory takes the ticket as
    // it stood, and the record's numbers. Anything else in the file
    // meanwhile: the file is read, numbers and all.
    if (!after.startsWith(before) || nonEmptyLines(after.mid(before.size())) != 1) {
        refreshslot(s);
        if (!customer.empty() && order.customer.phone == customer.phone)
            order.customer.nameonly = customer.nameonly;
        return;
    }
    if (order.empty()) {
        order = heldorder::HeldOrder{};
        order.ticketNumber = mod::recordtail[0];   // the record's ticket number
    }
    order.orderNumber = stamp;
    heldorder::addTicket(order, rows, total, tax, discount);
    if (!customer.empty())
        order.customer = customer;
    heldtext_[size_t(s)] = after;
}

// ---------------------------------------------------------------- ringing back

void frmaddopenbig::Command6_Click()
{
    const int s = selectedSlot();
    QPointer<OrderScreen> screen = getformAs<OrderScreen>();
    if (s < 0 || !screen)
        return;
    opener::idleinterval(screen, 60000);
    // Lines another register added since the tip was split are asked for
    // again with the rest.
    const QString shown = heldtext_[size_t(s)];
    refreshslot(s);
    if (heldtext_[size_t(s)] != shown)
        mod::tipsettled = false;
    heldorder::HeldOrder& order = held_[size_t(s)];

    // Employees on the order: the tip is asked first; its dialog presses
    // this button again.
    if (!mod::tipsettled && screen->Check5->isChecked()) {
        for (const sales::TicketLine& l : order.lines) {
            if (l.text.contains(u'!')) {
                frmtipgiven& tip = form<frmtipgiven>();
                tip.show(this);
                return;
            }
        }
    }

    // The whole file as it stands, another register's adds with it. It
    // stays as it is until the ticket's record takes the order over (its
    // sale, or a hold): a stop before then leaves the table held.
    const QString path = slotfile(s);
    QString full;
    {
        const datalock::Hold lock;
        sales::recoverrecords();
        full = textfile::readAll(path);
    }
    // Paid on this register already, its record waiting to be written:
    // not paid again.
    if (const QString kept = sales::keptpaymentof(path, full); !kept.isEmpty()) {
        msgbox::MsgBox(sales::keptpaymentmessage(kept), int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    QString already;
    for (const sales::settledtext& t : screen->rungback)
        if (t.path == path && !t.text.isEmpty() && full.startsWith(t.text))
            already = t.text;
    const QString text = full.mid(already.size());
    if (text != heldtext_[size_t(s)]) {
        // Changed this very moment: shown again, and pressed again.
        refreshslot(s);
        mod::tipsettled = false;
        pressslot(s);
        return;
    }
    if (order.empty()) {
        pressslot(s);
        return;
    }

    const bool settled = mod::tipsettled;
    const bool check5off = settled && screen->Check5->isChecked();
    if (check5off)
        screen->Check5->setChecked(false);
    screen->scanforbar = false;
    screen->lblordernumber->setCaption(order.orderNumber);
    if (!order.empty()) {
        const QString type = heldorder::orderTypeForMode(Label6->Caption());
        if (!type.isEmpty())
            screen->lblordertype->setCaption(type);
    }

    // Each line is rung again as it was rung (price and percent), so that
    // it charges what it did when held and a quantity key then rings it as
    // a fresh line. Its discount is in the held discount total already.
    const QString linediscount = screen->txtdiscount->Text();
    const QString discountsBefore = screen->txtdicountholder->Text();
    const bool enabledBefore = screen->Enabled();
    const heldorder::HeldOrder ringing = order;
    for (const sales::TicketLine& l : ringing.lines) {
        if (l.text.isEmpty())
            continue;
        screen->scanforbar = false;
        mod::currentitemindex = l.menuslot.isEmpty() ? -1 : leadingNumber(l.menuslot);
        mod::currenttaxrate = leadingNumber(l.taxrate);
        screen->txtitemname->setText(l.text);
        const entryrules::LineRing ring = entryrules::ringback(
            l.amount, l.quantity, l.discount,
            l.menuslot.isEmpty()
                ? std::nullopt
                : entryrules::menupricetext(mod::menuitemprice.value(int(leadingNumber(l.menuslot)))));
        screen->txtdiscount->setText(ring.discount);
        screen->txtprice->setText(ring.price);
        screen->Text1->setText(ring.price);
        screen->txtqnt->setText(l.quantity);
        screen->btnadd_Click();
        if (!screen)
            return;
    }
    screen->txtdiscount->setText(linediscount);
    screen->txtdicountholder->setText(
        textrules::plainNumber(leadingNumber(discountsBefore) + leadingNumber(ringing.discount)));
    if (!ringing.customer.empty())
        reattach(*screen, ringing);

    bool noted = false;
    for (sales::settledtext& t : screen->rungback) {
        if (t.path == path) {
            t.text = full;
            noted = true;
        }
    }
    if (!noted)
        screen->rungback.append({path, full});
    order = heldorder::HeldOrder{};
    heldtext_[size_t(s)].clear();
    if (CommandButton* b = Command1(s))
        ctl::setBackColor(b, colors::ButtonFace);
    showslot();
    Frame3->setVisible(true);
    Frame3->raise();
    Command2->raise();
    hide();
    // An employee picker that an add opened keeps the screen disabled.
    if (!(enabledBefore && !screen->Enabled()))
        screen->setEnabled(true);
    screen->show();
    if (check5off)
        screen->Check5->setChecked(true);
    mod::tipsettled = false;
}

// ---------------------------------------------------------------- printing

QList<heldorder::PrintLine> frmaddopenbig::printlines(int slot)
{
    QList<heldorder::PrintLine> lines;
    for (const sales::TicketLine& l : held_[size_t(slot)].lines)
        lines.append({l.text, l.quantity, l.amount});
    return lines;
}

namespace {

void printcentred(Printer& p, const QStringList& lines)
{
    for (const QString& line : lines) {
        p.setCurrentX(receiptprint::centredx(p.ScaleWidth(), p.TextWidth(line)));
        p.Print(line);
    }
}

} // namespace

void frmaddopenbig::Command7_Click()
{
    const int s = selectedSlot();
    OrderScreen* screen = getformAs<OrderScreen>();
    Printer& p = printer();
    const QString name = QStringLiteral("Bill");
    if (s < 0 || !screen)
        return;
    // No printer: no drawer to open and nothing to print on, and nothing
    // to say.
    if (!p.hasPrinter())
        return;
    opencashdrawer();
    Text1->setText(QString());
    p.setJobName(name);
    const int size = receiptprint::fontsize(p.Width());

    if (screen->Check4->isChecked() && !mod::optiontext(mod::text::logo).isEmpty()) {
        const QImage picture = screen->Picture1->Picture();
        const std::optional<QRectF> at = receiptprint::logorect(
            p.ScaleWidth(), double(picture.width()) * twips::perPixel,
            double(picture.height()) * twips::perPixel);
        if (at && p.PaintPicture(picture, at->x(), at->y(), at->width(), at->height()))
            p.Print();
    }

    const heldorder::HeldOrder& order = held_[size_t(s)];
    p.setFontSize(size);
    p.setFontName(printerfonts::Receipt);
    // The settings keep their texts' commas and "#" as marks; the guest
    // reads them as the receipt's header shows them.
    const auto shown = [](const QString& text) { return receiptprint::decodeheader(text); };
    printcentred(p, heldorder::billHeader(shown(screen->bussname), shown(screen->bussaddress),
                                          shown(screen->citystatezipcode), shown(screen->phonenumber),
                                          Clock::now(), s, order.orderNumber));
    QStringList messages;
    for (const QString* m :
         {&screen->thankyoumsg, &screen->thankyoumsg2, &screen->thankyoumsg3, &screen->thankyoumsg4,
          &screen->thankyoumsg5, &screen->thankyoumsg6, &screen->thankyoumsg7, &screen->thankyoumsg8})
        messages.append(shown(*m));
    Text1->setText(heldorder::billBody(printlines(s), order.tax, order.total, messages,
                                       receiptprint::linewidth())
                       .join(QStringLiteral("\r\n")));
    p.Print(Text1->Text());
    p.EndDoc();
}

void frmaddopenbig::Command11_Click()
{
    const int s = selectedSlot();
    Printer& p = printer();
    if (s < 0)
        return;
    // No printer: no drawer to open and nothing to print on, and nothing
    // to say.
    if (!p.hasPrinter())
        return;
    opencashdrawer();
    Text1->setText(QString());
    if (!receiptprint::kitchencopyon(mod::kitchenprintflag)) {
        msgbox::MsgBox(receiptprint::kitchenoffmessage, msgbox::OKOnly);
        return;
    }
    receiptprint::OnKitchenPrinter kitchen(mod::kitchenprintername);
    const heldorder::HeldOrder& order = held_[size_t(s)];
    p.setFontSize(receiptprint::fontsize(p.Width()));
    p.setFontName(printerfonts::Receipt);
    printcentred(p, heldorder::kitchenHeader(Clock::now(), s, order.orderNumber));
    QList<bool> selected;
    for (int i = 0; i < List1->ListCount(); ++i)
        selected.append(List1->item(i)->isSelected());
    Text1->setText(heldorder::kitchenBody(printlines(s), selected).join(QStringLiteral("\r\n")));
    p.setFontBold(true);
    p.Print(Text1->Text());
    p.setFontBold(false);
    kitchen.endDoc();
}
