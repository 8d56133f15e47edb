/*
 * Builds the tip dialog and carries the tip from keypad to ticket. Digit keys type into txtprice,
 * whose change shows the tip in Text8 through tender::tipdisplay, and Text8 passes its focus back
 * to txtprice. "Enter" reads the ticket rows and guard total through virtual hooks, splits the tip
 * with tender::splittip, writes each share, adjusts the totals, marks the tip settled, presses the
 * opener and unloads. frmtipgiven overrides the hooks so the same steps work on the table picker's
 * selected held slot instead of the order screen.
 */
#include "adjust/frmtipgiven2.h"
#include "platform/colors.h"
#include "platform/make.h"

#include "core/moduletables.h"
#include "order/orderscreen.h"
#include "order/tenderrules.h"
#include "platform/textrules.h"
#include "tables/frmaddopenbig.h"

namespace {
using colors::rgb;
const QString arial = QStringLiteral("Arial");
}

void frmtipgiven2::build()
{
    setDesignSize(6135, 6570);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Add Tip Amount if given - if not leave blank"));

    ctl::make(Label1, w, {120, 360, 1695, 495}, "Tip:");
    ctl::setFont(Label1, arial, 21.75, true);

    ctl::make(Label2, w, {1560, 120, 4575, 735},
              "LEAVE BLANK IF TIP IS NOT GIVEN YET: If there is more than one employee on this order "
              "the tip will be splitted evenly based on total the cost sevice or product.");
    ctl::setBackColor(Label2, rgb(255, 224, 192));

    ctl::make(Text8, w, {120, 840, 6015, 735});
    ctl::setFont(Text8, arial, 26.25, true);
    Text8->onChange = [this] { Text8_Change(); };
    Text8->onClick = [this] { Text8_Click(); };
    Text8->onGotFocus = [this] { Text8_GotFocus(); };

    // Inside the area of the big display, in front of it.
    ctl::make(txtprice, w, {360, 1200, 975, 375});
    txtprice->onChange = [this] { txtprice_Change(); };
    txtprice->onKeyPress = [this](int& k) { txtprice_KeyPress(k); };
    txtprice->raise();

    ctl::make(Frame6, w, {120, 1800, 6015, 4695});
    const int columns[] = {120, 1320, 2520};
    const int widths[] = {1050, 1050, 1170};
    const int rows[] = {0, 1200, 2400};
    const int digits[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    // The digit keys and "<<" (key 10) share one handler that takes the key.
    auto key = [this](int i, ctl::Area at, const QString& caption) {
        CommandButton* b =
            ctl::make(cmdkeyletter, i, Frame6, at, caption, [this, i] { cmdkeyletter_Click(i); });
        // Digit captions are drawn at 27.75 points; "<<" is drawn at 8.25.
        ctl::setFont(b, arial, i == 10 ? 8.25 : 27.75, true);
        return b;
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int d = digits[r][c];
            key(d, {columns[c], rows[r], widths[c], 1095}, QString::number(d));
        }
    }
    // "0" spans the first two columns, and "<<" spans the rest of the row.
    key(0, {120, 3600, 2250, 1095}, QStringLiteral("0"));
    ctl::setBackColor(key(10, {2520, 3600, 3375, 1095}, QStringLiteral("<<")), rgb(255, 192, 128));

    ctl::make(cmdkeyletter_loan, Frame6, {3840, 0, 2055, 3495}, "Enter",
              [this] { cmdkeyletter_loan_Click(); });
    ctl::setFont(cmdkeyletter_loan, arial, 11.25, true);
    ctl::setBackColor(cmdkeyletter_loan, rgb(255, 192, 128));
}

// A digit replaces the selection of the typed digits, or goes in at the
// caret; "<<" removes only what is selected.
void frmtipgiven2::cmdkeyletter_Click(int Index)
{
    CommandButton* key = cmdkeyletter(Index);
    if (!key)
        return;
    if (key->Caption() != QLatin1String("<<")) {
        txtprice->insert(key->Caption());
        return;
    }
    // Inserting an empty string deletes the selection; with nothing selected, "<<" does nothing.
    if (txtprice->hasSelectedText())
        txtprice->insert(QString());
    if (Text8->hasSelectedText())
        Text8->insert(QString());
}

void frmtipgiven2::txtprice_KeyPress(int& KeyAscii)
{
    // Backspace (8) always passes.
    if (KeyAscii == 8)
        return;
    // Any other key is dropped, by setting it to 0, when the text with that key appended does not
    // read as a number.
    if (!textrules::toNumber(txtprice->Text() + QChar(KeyAscii)))
        KeyAscii = 0;
}

void frmtipgiven2::txtprice_Change()
{
    const QString digits = txtprice->Text();
    if (digits.isEmpty() || digits == QLatin1String("0")) {
        // A leading zero is never kept.
        txtprice->setText(QString());
        Text8->setText(QString());
        return;
    }
    // The typed digits carry two implied decimals, so 1250 shows as 12.50.
    Text8->setText(tender::tipdisplay(digits));
}

void frmtipgiven2::Text8_Change()
{
    const QString t = Text8->Text();
    // One replace turns "..." into "..", because the matches do not overlap.
    if (t.contains(QLatin1String("..")))
        Text8->setText(QString(t).replace(QLatin1String(".."), QLatin1String(".")));
}

void frmtipgiven2::Text8_Click() { Text8_Change(); }

// Text8 is only a display, so keys always land in txtprice.
void frmtipgiven2::Text8_GotFocus() { txtprice->setFocus(); }

void frmtipgiven2::cmdkeyletter_loan_Click()
{
    const QString tip = Text8->Text();
    // With no ticket, nothing is split, but the tip is still settled and the opener pressed.
    if (const std::optional<QList<tender::tiprow>> rows = tiprows()) {
        // The guard total decides whether there is anything to split over.
        const tender::tipsplit split = tender::splittip(*rows, guardtotal(), tip);
        for (const tender::tipshare& s : split.shares)
            settipamount(s.row, s.amount);
        // The totals change only when the tip lines changed in sum.
        if (split.totalchange != 0)
            addtototals(split.totalchange);
    }
    // This is set before the press because the tender runs inside it and must already see the tip
    // as settled.
    mod::tipsettled = true;
    // The whole tender runs inside this press; nothing of this window is
    // touched after it but its unload.
    pressopener();
    unload();
}

std::optional<QList<tender::tiprow>> frmtipgiven2::tiprows()
{
    // This is null when the opening form is not an OrderScreen.
    OrderScreen* s = getformAs<OrderScreen>();
    if (!s)
        return std::nullopt;
    return s->tipRows();
}

void frmtipgiven2::settipamount(int row, const QString& amount)
{
    OrderScreen* s = getformAs<OrderScreen>();
    // Rows outside the ticket are ignored.
    if (!s || row < 0 || row >= s->ticketLineCount())
        return;
    sales::TicketLine line = s->ticketLine(row);
    line.amount = amount;
    s->setTicketLine(row, line);
}

QString frmtipgiven2::guardtotal()
{
    OrderScreen* s = getformAs<OrderScreen>();
    return s ? s->lbltotholder->Caption() : QString();
}

void frmtipgiven2::addtototals(double change)
{
    OrderScreen* s = getformAs<OrderScreen>();
    if (!s)
        return;
    // The grand total and the amount left are both read by their leading number and shifted by the
    // same change.
    for (Label* l : {s->lbltotholder.get(), s->lbltotamountleft.get()})
        l->setCaption(textrules::plainNumber(textrules::leadingNumber(l->Caption()) + change));
}

void frmtipgiven2::pressopener()
{
    OrderScreen* s = getformAs<OrderScreen>();
    if (!s)
        return;
    // A tippaymode that maps to neither cash nor credit presses nothing.
    const std::optional<tender::kind> kind = tender::kindfromtippaymode(mod::tippaymode);
    if (kind == tender::kind::cash)
        s->cmdcash->press();
    else if (kind == tender::kind::credit)
        s->cmdcredit->press();
}

std::optional<QList<tender::tiprow>> frmtipgiven::tiprows()
{
    frmaddopenbig& picker = form<frmaddopenbig>();
    const int slot = picker.selectedSlot();
    // A negative slot means the picker has no held order selected.
    if (slot < 0)
        return std::nullopt;
    QList<tender::tiprow> rows;
    // Rows keep the order of the held lines, so a share's row indexes the same line in
    // settipamount.
    for (const sales::TicketLine& l : picker.heldOrder(slot).lines)
        rows.append({l.text, l.amount});
    return rows;
}

void frmtipgiven::settipamount(int row, const QString& amount)
{
    frmaddopenbig& picker = form<frmaddopenbig>();
    const int slot = picker.selectedSlot();
    if (slot < 0 || row < 0 || row >= picker.heldOrder(slot).lines.size())
        return;
    picker.heldOrder(slot).lines[row].amount = amount;
    // The picker's display is redrawn so the new amount shows.
    picker.showslot();
}

QString frmtipgiven::guardtotal()
{
    frmaddopenbig& picker = form<frmaddopenbig>();
    const int slot = picker.selectedSlot();
    return slot < 0 ? QString() : picker.heldOrder(slot).total;
}

void frmtipgiven::pressopener()
{
    frmaddopenbig& picker = form<frmaddopenbig>();
    const int slot = picker.selectedSlot();
    // This is read before the press, because the press can empty the slot; an empty slot
    // afterwards means it was rung back.
    const bool held = slot >= 0 && !picker.heldOrder(slot).empty();
    picker.Command6->press();
    // Rung back with its shares: the ticket's tip is given, and the tender
    // must not ask for it again (a blank answer there would take it back).
    if (held && picker.heldOrder(slot).empty())
        if (OrderScreen* s = picker.getformAs<OrderScreen>())
            s->tipgivenatringback = true;
}
