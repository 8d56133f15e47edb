// The buttons that start the next ticket after a sale, open the About
// window, the customer, kitchen and discount windows, minimise the screen
// and end the program, and what the screen checks before it lets the
// program end.
#include "adjust/discoutnfrm.h"
#include "adjust/refundfrm.h"
#include "app/form3.h"
#include "core/moduletables.h"
#include "customers/frmcustomerdisplay.h"
#include "customers/frmcustomerlookup.h"
#include "kitchen/frmkichendiplay.h"
#include "kitchen/kichencopy.h"
#include "app/services.h"
#include "order/dialognew1.h"
#include "order/orderscreen.h"
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "staff/frmempclockin.h"
#include "staff/frmlogin.h"
#include "tables/frmaddopenbig.h"
#include "vendors/form4big.h"

#include <QTimer>

// ---------------------------------------------------------------- the next ticket

void OrderScreen::Command6_Click()
{
    Command3_Click();
    Timer8->setInterval(60000);
}

void OrderScreen::Command97_Click()
{
    Timer8->setInterval(60000);
    Command3_Click();
    focusbox(txtprice);
}

void OrderScreen::Command99_Click()
{
    Timer8->setInterval(60000);
    Command3_Click();
    focusbox(txtprice);
}

// ---------------------------------------------------------------- held orders

void OrderScreen::Command103_Click()
{
    Timer8->setEnabled(false);
    frmaddopenbig& picker = form<frmaddopenbig>();
    picker.show(this);
    mod::recordtail[0] = lblticketnumber2->Caption();
    picker.getform = this;
    picker.showmodebuttons();
}

// ---------------------------------------------------------------- About

void OrderScreen::Command94_Click()
{
    focusbox(txtprice);
    Form3& about = form<Form3>();
    about.show(this);
    Timer8->setEnabled(false);
    about.getform = this;
}

// ---------------------------------------------------------------- customers

void OrderScreen::Command119_Click()
{
    // The order screen's idle lock keeps running while the look-up is open.
    frmcustomerlookup& lookup = form<frmcustomerlookup>();
    lookup.show(this);
    lookup.getform = this;
    focusbox(txtprice);
    if (lookup.isLoaded())
        keyboard::focusTarget(lookup.txtcustphone_left);
}

void OrderScreen::Command31_Click()
{
    msgbox::MsgBox(QStringLiteral("Remeber if you can not see customer display screen, it is "
                                  "because you saved the position on multiscreen postion."));
    form<frmcustomerdisplay>().show();
}

// ---------------------------------------------------------------- the kitchen

void OrderScreen::Command116_Click()
{
    msgbox::MsgBox(QStringLiteral("Remeber if you can not see kitchen display screen, it is "
                                  "because you saved the position on multiscreen postion."));
    form<frmkichendiplay>().show();
}

void OrderScreen::Command34_Click()
{
    // The copy stays above the screen, which stays usable; the idle lock
    // waits until the copy closes.
    kichencopy& copy = form<kichencopy>();
    copy.show(this);
    copy.getform = this;
    Timer8->setEnabled(false);
}

// ---------------------------------------------------------------- vendors and expenses

void OrderScreen::Command93_Click()
{
    Timer8->setEnabled(false);
    focusbox(txtprice);
    if (mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::expenses, nullptr, this);
        return;
    }
    // Owned by the screen, so that it stays above it.
    Form4big& vendors = form<Form4big>();
    vendors.show(this);
    vendors.getform = this;
}

// ---------------------------------------------------------------- settings and menu editor

void OrderScreen::Command124_Click()
{
    Timer8->setEnabled(false);
    focusbox(txtprice);
    if (mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::settingseditor, nullptr, this);
        return;
    }
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    editor.show(this);
    editor.getform = this;
}

// The quick way in leaves the idle lock running and the editor free.
void OrderScreen::Command8_Click()
{
    if (mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::settingseditor, nullptr, this);
        return;
    }
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    editor.show();
    editor.getform = this;
}

// ---------------------------------------------------------------- items

void OrderScreen::Command29_Click()
{
    openitemeditor();
    Timer8->setEnabled(false);
    Frame6->setVisible(false);
    Frame5->setVisible(false);
}

void OrderScreen::Command32_Click() { Command29_Click(); }

void OrderScreen::Command42_Click()
{
    focusbox(txtprice);
    Dialognew1& browser = form<Dialognew1>();
    browser.show(this);
    Timer8->setEnabled(false);
    browser.getform = this;
}

// ---------------------------------------------------------------- minimise and exit

void OrderScreen::Command28_Click()
{
    focusbox(txtprice);
    if (mod::flagon(mod::flag::minimizepassword)) {
        form<frmLogin>().askpassword(logintag::minimize, nullptr, this);
        return;
    }
    BorderStyle = 5;
    window()->showMinimized();
}

void OrderScreen::Command27_Click()
{
    focusbox(txtprice);
    if (mod::flagon(mod::flag::exitpassword)) {
        form<frmLogin>().askpassword(logintag::unloadall, nullptr, this);
        return;
    }
    // Asked before any window goes, so that "No" leaves everything as it was.
    if (!maycloseregister())
        return;
    // A window that would not close (the table picker holding orders)
    // keeps the screen too.
    if (!unloadallforms())
        return;
    unload();
}

void OrderScreen::Label45_DblClick()
{
    if (!ctl::visible(Command27))
        Command27_Click();
}

void OrderScreen::QueryUnload(int& cancel, int)
{
    if (!maycloseregister())
        cancel = 1;
}

bool OrderScreen::maycloseregister()
{
    if (closeanswer_ == closeanswer::notasked) {
        // Sales kept because the disk was full get their last chance here:
        // after the program ends nothing holds them.
        closeanswer_ = closeanswer::close;
        // Money taken on the open ticket is in no record yet: closing
        // would drop it as a Void does.
        if (!maydropticket())
            closeanswer_ = closeanswer::stay;
        else if (!sales::writekeptsalerecords()) {
            // Kept for the next start when they can be; otherwise the
            // cashier decides, knowing which they are.
            const QStringList records = sales::keptsalerecordnames();
            if (sales::savekeptsalerecords()) {
                msgbox::MsgBox(sales::keptforstartmessage(records),
                               int(msgbox::OKOnly) | int(msgbox::Exclamation));
            } else {
                const int answer = msgbox::MsgBox(sales::unwrittensalesquestion(records),
                                                  int(msgbox::YesNo) | int(msgbox::Exclamation));
                if (answer != msgbox::Yes)
                    closeanswer_ = closeanswer::stay;
            }
        }
        // One answer for the whole close: "X", the sweep and the screen's own
        // unload all come through here within the same event.
        QTimer::singleShot(0, this, [this] { closeanswer_ = closeanswer::notasked; });
    }
    return closeanswer_ == closeanswer::close;
}

// ---------------------------------------------------------------- staff

void OrderScreen::Command101_Click()
{
    Timer8->setEnabled(false);
    frmempclockin& cashier = form<frmempclockin>();
    cashier.show(this);
    cashier.getform = this;
}

void OrderScreen::Command102_Click()
{
    Timer8->setEnabled(false);
    clkinout& clock = form<clkinout>();
    clock.show(this);
    clock.getform = this;
    // The employee types the ID and checks the status first.
    clock.Command6->setEnabled(false);
    clock.Command3->setEnabled(false);
}

// ---------------------------------------------------------------- discounts

void OrderScreen::Command117_Click()
{
    // Restarts the idle count; the lock stays armed.
    Timer8->setInterval(60000);
    discoutnfrm& d = form<discoutnfrm>();
    d.show(this);
    d.getform = this;
    focusbox(txtprice);
}

// ---------------------------------------------------------------- refunds

void OrderScreen::Command37_Click()
{
    // The idle lock is left as it is.
    focusbox(txtprice);
    refundfrm& r = form<refundfrm>();
    r.getform = this;
    r.show(this);
}
