#include "adjust/refundfrm.h"

#include "adjust/refundrules.h"
#include "app/alertbigbox.h"
#include "app/resize.h"
#include "core/moduletables.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "order/receiptnumber.h"
#include "order/receiptprint.h"
#include "platform/clock.h"
#include "platform/datalock.h"
#include "platform/keyboard.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/editsales.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

const QString arial = QStringLiteral("Arial");
constexpr int designwidth = 13200, designheight = 9000;
const QString today = QStringLiteral("Today");
// The reprint is always small, whatever the page width.
constexpr int reprintsize = 8;
const QString notrecorded =
    QStringLiteral("This refund was not recorded: its sale file is missing or could not be written.");

}   // namespace

// 13200 x 9000 twips: the entry boxes down the left, the reason buttons
// beside them, the day list down the right edge, the keyboard across the
// lower left with "Clear" and "Close" to its right. The receipt group lies
// over the entry controls when a refund is recorded.
void refundfrm::build()
{
    setDesignSize(designwidth, designheight);
    QWidget* w = window();
    w->setWindowTitle(QString());

    ctl::make(Label5, w, {120, 120, 1500, 300}, "Receipt #");
    ctl::make(Text3, w, {120, 420, 3600, 450});
    ctl::setFont(Text3, arial, 12, true);
    Text3->onGotFocus = [this] { keyboardtarget = Text3.get(); };
    Text3->onChange = [this] { Text3_Change(); };
    ctl::make(Command28, w, {3840, 360, 1800, 570}, "Find Receipt", [this] { Command28_Click(); });
    ctl::make(Label7, w, {120, 900, 6480, 450},
              "Scan Barcode or enter it or leave blank if you dont want to look for this Receipt#");
    Label7->setWordWrap(true);

    ctl::make(Label6, w, {120, 1380, 2520, 300}, "Refund Amount");
    // The digits typed lie under the amount shown, which is a little wider.
    ctl::make(txtprice, w, {120, 1680, 2400, 450});
    txtprice->onChange = [this] { txtprice_Change(); };
    txtprice->onGotFocus = [this] { keyboardtarget = txtprice.get(); };
    ctl::make(Text1, w, {120, 1680, 2520, 450});
    ctl::setFont(Text1, arial, 12, true);
    Text1->onChange = [this] { Text1_Change(); };
    Text1->onGotFocus = [this] { Text1_GotFocus(); };
    ctl::make(Label8, w, {2760, 1380, 3840, 900},
              "Enter refund amount before tax. If you Enter receipt # you don't need to select the day to "
              "refund the item into, if you can not find receipt number or don't want to check if receipt is "
              "valid just leave blank");
    Label8->setWordWrap(true);
    ctl::setFont(Label8, arial, 6.75);

    ctl::make(Label1, w, {120, 2340, 1200, 300}, "Reason");
    ctl::make(txtreason, w, {120, 2640, 3600, 450});
    ctl::setFont(txtreason, arial, 12, true);
    txtreason->onGotFocus = [this] { keyboardtarget = txtreason.get(); };
    ctl::make(Label9, w, {120, 3180, 1200, 300}, "Note");
    ctl::make(Combo1, w, {120, 3480, 3600, 450});
    ctl::setFont(Combo1, arial, 12, true);
    Combo1->setEditable(true);
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    ctl::make(Label10, w, {3840, 2280, 2760, 1080},
              "if Refunding only some items from order list please strick a line on those items and select "
              "partial refund or if it is full refund select full refund or an any note.");
    Label10->setWordWrap(true);
    ctl::setFont(Label10, arial, 6.75);
    ctl::make(Label11, w, {3840, 3420, 2760, 600},
              "You can leave note blank just to make faster refund for you if you are doing full refund");
    Label11->setWordWrap(true);
    ctl::setFont(Label11, arial, 6.75);

    ctl::make(Command37, w, {120, 4080, 1800, 600}, "Refund Cash", [this] { Command37_Click(); });
    ctl::make(Command2, w, {2040, 4080, 1800, 600}, "Refund Card", [this] { Command2_Click(); });
    ctl::make(Command1, w, {3960, 4080, 1200, 600}, "Close", [this] { Command1_Click(); });

    ctl::make(Label2, w, {6720, 120, 3600, 300}, "Pick a Reason");
    struct Reason {
        Ctl<CommandButton>* button;
        const char* caption;
    } reasons[] = {
        {&Command10, "Defect"},        {&Command11, "Wrongly Rang"},
        {&Command12, "Wrong order"},   {&Command7, "Wrong order"},
        {&Command13, "Coupan"},        {&Command14, "Gift Certificate"},
        {&Command15, "Misc.. Refund"}, {&Command5, "Overcharge"},
        {&Command6, "Disliked"},       {&Command8, "Exchanged Difference"},
        {&Command9, "Return"},
    };
    for (int i = 0; i < 11; ++i) {
        Ctl<CommandButton>& b = *reasons[i].button;
        ctl::make(b, w, {6720 + (i % 2) * 1800, 420 + (i / 2) * 540, 1740, 480}, reasons[i].caption,
                  [this, &b] { reason_Click(b); });
    }
    ctl::make(Label3, w, {6720, 3720, 3600, 900},
              "If this refund is for gift certificate or coupan please keep a copy of the gift certificate "
              "or the coupan under the drawer.");
    Label3->setWordWrap(true);

    ctl::make(Label4, w, {10440, 120, 2640, 300}, "Pick a date:");
    ctl::make(List1, w, {10440, 420, 2640, 4260});
    List1->onClick = [this] { List1_Click(); };
    // A click on the day already selected is a pick as well.
    connect(List1.get(), &QListWidget::itemClicked, this, [this] { List1_Click(); });

    ctl::make(Frame5, w, {120, 4800, 10200, 4080});
    keyboard::makeKeys(cmdkeyletter, Frame5, {60, 120, 10080, 3900}, true,
                       [this](int i) { cmdkeyletter_Click(i); });
    ctl::make(Command4, w, {10440, 4800, 2640, 900}, "Clear", [this] { Command4_Click(); });
    ctl::make(Command27, w, {10440, 5820, 2640, 900}, "Close", [this] { Command27_Click(); });

    ctl::make(Text2, w, {0, 0, 10320, 7800});
    ctl::setFont(Text2, QStringLiteral("Consolas"), 10);
    ctl::make(Command16, w, {120, 7920, 1800, 700}, "Print", [this] { Command16_Click(); });
    ctl::make(Command25, w, {2040, 7920, 2400, 700}, "Refund More", [this] { Command25_Click(); });
    ctl::make(Command26, w, {4560, 7920, 1800, 700}, "Close", [this] { Command26_Click(); });
    for (QWidget* c : {static_cast<QWidget*>(Text2.get()), static_cast<QWidget*>(Command16.get()),
                       static_cast<QWidget*>(Command25.get()), static_cast<QWidget*>(Command26.get())})
        c->raise();
    showreceiptgroup(false);
}

bool refundfrm::eventFilter(QObject* watched, QEvent* event)
{
    // The note box is a target like the three text boxes.
    if (event->type() == QEvent::FocusIn && Combo1.ifLoaded() &&
        (watched == Combo1.ifLoaded() || watched == Combo1.ifLoaded()->lineEdit()))
        keyboardtarget = Combo1.ifLoaded();
    return Form::eventFilter(watched, event);
}

void refundfrm::showreceiptgroup(bool on)
{
    // The keyboard goes with the entry boxes it types into: its keys
    // would otherwise show between the receipt's buttons.
    Frame5->setVisible(!on);
    Text2->setVisible(on);
    Command16->setVisible(on);
    Command25->setVisible(on);
    Command26->setVisible(on);
}

void refundfrm::Form_Load()
{
    for (const char* note :
         {"", "Full Refund", "Partial Refund", "Out of Control Person Refund-Full", "Don'Refund Again"})
        Combo1->AddItem(QString::fromLatin1(note));
    Combo1->setText(QString());
    showreceiptgroup(false);
    List1->AddItem(today);
    List1->setListIndex(0);
    keyboardtarget = nullptr;
    receiptday.clear();
    receiptdayfile.clear();

    const QString dates = textfile::dataPath(QStringLiteral("data_dates.txt"));
    if (!textfile::exists(dates) && !textfile::replaceAll(dates, QString()))
        msgbox::MsgBox(QStringLiteral("data/data_dates.txt could not be created: the data folder "
                                      "cannot be written."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
    for (const QString& day : refund::dayentries(textfile::readAll(dates)))
        List1->AddItem(day);
    // A tablet's 800 x 600 takes it whole, scaled down evenly, texts too.
    resize::fitToScreen(*this);
}

void refundfrm::Form_Resize() { resize::scaleform(*this); }

void refundfrm::Form_Unload(int&)
{
    OrderScreen* s = getformAs<OrderScreen>();
    if (s && s->isVisible()) {
        s->show();
        s->Timer8->setEnabled(true);
    }
}

// ---------------------------------------------------------------- entry

void refundfrm::txtprice_Change()
{
    const QString digits = txtprice->Text();
    if (digits.isEmpty() || digits == QLatin1String("0")) {
        txtprice->setText(QString());
        Text1->setText(QString());
        return;
    }
    Text1->setText(entryrules::impliedDecimals(digits));
}

void refundfrm::Text1_Change()
{
    const QString t = Text1->Text();
    if (t.contains(QLatin1String("..")))
        Text1->setText(QString(t).replace(QLatin1String(".."), QLatin1String(".")));
}

void refundfrm::Text1_GotFocus() { keyboard::focusTarget(txtprice); }

void refundfrm::reason_Click(CommandButton* button) { txtreason->setText(button->Caption()); }

void refundfrm::cmdkeyletter_Click(int Index) { keyboard::press(cmdkeyletter, Index, keyboardtarget); }

void refundfrm::Command4_Click()
{
    if (auto* box = qobject_cast<QLineEdit*>(keyboardtarget.data()))
        box->setText(QString());
    else if (auto* combo = qobject_cast<ComboBox*>(keyboardtarget.data()))
        combo->setText(QString());
    Text1->setText(QString());
}

// ---------------------------------------------------------------- the receipt search

void refundfrm::Command28_Click()
{
    const QString number = Text3->Text();
    if (number.isEmpty()) {
        msgbox::MsgBox(QStringLiteral("Enter Receipt Number to find receipt"), msgbox::OKOnly);
        return;
    }
    if (number.size() <= 10)
        return;
    const QString day = refund::receiptday(number);
    const QString file = day.isEmpty() ? QString() : refund::receiptdayfile(day, Clock::today());
    if (file.isEmpty() || !textfile::exists(file)) {
        msgbox::MsgBox(QStringLiteral("Either Not Valid Receiept or Not Found In the Data"), msgbox::OKOnly);
        Text3->setText(QString());
        receiptday.clear();
        receiptdayfile.clear();
        return;
    }
    receiptday = day;
    receiptdayfile = file;
    if (refund::holdsreceipt(textfile::readAll(file), number)) {
        Text3->setEnabled(false);
        Command28->setCaption(QStringLiteral("Found"));
        Command28->setEnabled(false);
        alertbigbox::notify(QStringLiteral("Found: Please continue"));
    } else {
        alertbigbox::notify(QStringLiteral("Not Found"));
    }
}

// ---------------------------------------------------------------- the refund

void refundfrm::Command37_Click() { refund(refund::cashkind()); }

void refundfrm::Command2_Click() { refund(refund::creditkind()); }

void refundfrm::refund(const QString& kind)
{
    // The reason shows as the line will read it back, not in its stored
    // form; the note keeps the escapes it is stored with.
    const QString reason = txtreason->Text();
    txtreason->setText(refund::shownreason(reason));
    Combo1->setText(refund::escapenote(Combo1->Text()));
    const QString note = Combo1->Text();
    const QDateTime now = Clock::now();
    const refund::target target = refund::choosetarget(receiptdayfile, receiptday, List1->Text(), now.date());

    const QString amounttext = Text1->Text();
    const std::optional<double> amount = refund::amountof(amounttext);
    if (!amount) {
        msgbox::MsgBox(QStringLiteral("Please enter refund value"), msgbox::OKOnly);
        return;
    }
    const double rate = mod::currenttaxrate;
    const refund::money m = refund::moneyof(*amount, rate);

    OrderScreen* s = getformAs<OrderScreen>();
    refund::receipt r;
    if (s) {
        // The settings keep a comma of the business lines as "!.!".
        r.business = textrules::unescapeShown(s->bussname);
        r.address = textrules::unescapeShown(s->bussaddress);
        r.city = textrules::unescapeShown(s->citystatezipcode);
    }
    r.now = now;
    r.dayentry = target.dayentry;
    r.reason = refund::shownreason(reason);
    r.amounttext = amounttext;
    r.note = note;
    r.kind = kind;
    r.m = m;
    const QString receipt = refund::receipttext(r);
    Text2->setText(receipt);

    const QString cashier = s ? s->lblcurcashier->Caption() : QString();
    mod::recordtail = refund::refundtail(mod::recordtail, cashier, now.date(), note);
    // A found receipt's number: the refund is given against that receipt.
    const bool againstreceipt = !Text3->isEnabled() && !Text3->Text().isEmpty();
    // Any other refund takes a number no other record of the day holds,
    // chosen under the same lock as its line's append.
    QString number = againstreceipt ? Text3->Text() : QString();
    // Only an existing sale file takes a refund: appending would create a
    // day file that no day close made. Under the data folder's lock, so a
    // day close on another register never drops it, and no other register
    // refunds the same receipt between the look at what it has left and
    // the line.
    bool recorded = false;
    bool unlisted = false;
    std::optional<refund::receiptbalance> toomuch;
    if (!target.path.isEmpty()) {
        const datalock::Hold lock;
        if (!againstreceipt) {
            const sales::receiptnumberchoice choice = sales::choosereceiptnumber(false, QString(), now);
            number = choice.number;
            // Filed into a past day, the refund's number stands in no file
            // a register looks at for today's numbers: only the list of
            // numbers given keeps it from being given again today.
            unlisted = !choice.listed && target.path != textfile::dataPath(QStringLiteral("mytodaydata.txt"));
        }
        const QString line = refund::refundline(target.saledate, number, reason, amounttext, kind, m,
                                                mod::recordtail, refund::extrataxesof(m, rate));
        // A day close stopped half-way and not yet put right leaves the
        // day files in between: neither look at them nor add to them.
        bool read = lock.ready();
        refund::receiptbalance balance;
        if (againstreceipt) {
            QStringList texts;
            for (const QString& file : refund::receiptfiles(receiptday)) {
                bool ok = false;
                texts.append(textfile::readAll(file, &ok));
                read = read && (ok || !textfile::exists(file));
            }
            balance = refund::balanceof(texts, number);
            if (read && refund::exceeds(m, balance))
                toomuch = balance;
        }
        // The one locked append of a record line to an existing sale file.
        recorded =
            read && !toomuch && !unlisted &&
            editsales::appendline(target.path, line) == editsales::Appended::Yes;
    }
    refund::clearrefundtail(mod::recordtail);
    if (toomuch) {
        msgbox::MsgBox(refund::toomuchmessage(number, *toomuch, rate), msgbox::OKOnly);
        return;
    }
    if (!recorded) {
        msgbox::MsgBox(unlisted ? QStringLiteral("This refund was not recorded: data/%1 could not be written.")
                                      .arg(sales::receiptnumberlist)
                                : notrecorded,
                       msgbox::OKOnly);
        return;
    }
    txtprice->setText(QString());
    Text1->setText(QString());
    showreceiptgroup(true);
    receiptprint::printdocument(receipt);
}

void refundfrm::Command16_Click() { receiptprint::printdocument(Text2->Text(), reprintsize); }

// ---------------------------------------------------------------- more and closing

void refundfrm::Command25_Click()
{
    showreceiptgroup(false);
    Text3->setText(QString());
    endreceipt();
}

// ---------------------------------------------------------------- the receipt's day

// A searched receipt's day holds only as long as its number stands in the
// box: "Refund More", typing or "Clear" in the box, or a day picked in the
// list end it, and the next refund goes into the day the list shows.
void refundfrm::endreceipt()
{
    receiptday.clear();
    receiptdayfile.clear();
    Text3->setEnabled(true);
    Command28->setEnabled(true);
}

void refundfrm::Text3_Change()
{
    if (!receiptday.isEmpty() || !Text3->isEnabled())
        endreceipt();
}

void refundfrm::List1_Click()
{
    // The found number goes with its day: a refund into the picked day
    // is not given against it.
    if (!Text3->isEnabled())
        Text3->setText(QString());
    endreceipt();
}

void refundfrm::Command1_Click() { unload(); }

void refundfrm::Command26_Click() { unload(); }

void refundfrm::Command27_Click()
{
    if (OrderScreen* s = getformAs<OrderScreen>()) {
        s->show();
        s->Timer8->setEnabled(true);
    }
    unload();
}
