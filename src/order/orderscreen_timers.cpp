// The order screen's display mirror, clock, scanner window and idle lock.
#include "core/moduletables.h"
#include "customers/frmcustomerdisplay.h"
#include "kitchen/frmkichendiplay.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "platform/clock.h"
#include "platform/textrules.h"
#include "settings/grocerryandrestaredit.h"

#include <QPointer>

namespace {

// The screen whose ticket the displays show; another loaded screen that
// ticks mirrors its own again.
QPointer<OrderScreen> mirroredBy;

// Rewrites a display's list only when it differs from the ticket's texts.
void mirrorRows(const QStringList& texts, ListBox* display)
{
    if (!display)
        return;
    const int n = int(texts.size());
    bool same = display->ListCount() == n;
    for (int r = 0; same && r < n; ++r)
        same = display->List(r) == texts[r];
    if (same)
        return;
    display->Clear();
    for (const QString& t : texts)
        display->AddItem(t);
}

} // namespace

// The other layouts tick as often as the timer allows: a tick that finds
// the ticket as it mirrored it last compares two numbers and a short text.
void OrderScreen::Timer1_Timer()
{
    frmkichendiplay& kitchen = form<frmkichendiplay>();
    frmcustomerdisplay& customer = form<frmcustomerdisplay>();
    if (mirroredrevision_ != ticketrevision_ || mirroredBy != this || !kitchen.isLoaded()
        || !customer.isLoaded()) {
        // The first reference loads each display, hidden until it is shown.
        QStringList texts;
        for (const sales::TicketLine& l : ticketLines())
            texts << l.text;
        mirrorRows(texts, kitchen.List2);
        mirrorRows(texts, customer.List2);
        customer.Label3->setCaption(lbltotamountleft->Caption());
        mirroredrevision_ = ticketrevision_;
        mirroredBy = this;
    }

    // The default rate follows the editor; after its Save or Close this
    // reference loads it again, which reads the settings file again.
    if (TextBox* maintax = form<grocerryandrestaredit>().txtmaintax(mod::tax::main)) {
        const QString text = maintax->Text();
        if (text != maintaxtext_) {
            maintaxtext_ = text;
            // A text the editor refused ("1e-2", "7") shows in its box
            // until corrected; the tickets keep the rate that is stored.
            maintaxrate_ = entryrules::taxratevalid(text) ? textrules::toNumber(text) : std::nullopt;
        }
        if (maintaxrate_)
            mod::currenttaxrate = *maintaxrate_;
    }
}

void OrderScreen::Timer6_Timer()
{
    Label43->setCaption(textrules::clockText(Clock::time()));
}

void OrderScreen::Timer7_Timer()
{
    Timer7->setEnabled(false);
}

void OrderScreen::Timer8_Timer()
{
    if (!isVisible()) {
        Timer8->setEnabled(false);
        return;
    }
    if (mod::flagon(mod::flag::idlelock) && ticketLineCount() == 0)
        Command33->press();
}

void OrderScreen::Text8_GotFocus()
{
    if (!Check55->isChecked()) {
        Frame5->setVisible(true);
        Frame5->raise();
    }
    keyboardtarget = Text8.get();
}

void OrderScreen::Text8_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        Command26->press();
}
