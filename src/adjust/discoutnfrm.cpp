/*
 * The discount window adds discount lines to the order screen by filling the screen's own name and
 * price boxes and pressing its add button, not by writing the ticket directly. A percentage button
 * sums every ticket amount, checks the discount against the amount due, then adds a rule row at
 * 0.00 and the discount line. The amount button checks the typed amount and adds one line priced
 * as typed. Both paths hold mod::currenttaxrate at zero during their adds and restore it, and both
 * end in unload. Form_Unload then shows the screen again and adds any percentage given to the
 * screen's txtdicountholder.
 */
#include "adjust/discoutnfrm.h"
#include "platform/make.h"

#include "adjust/discountrules.h"
#include "core/moduletables.h"
#include "order/orderscreen.h"
#include "order/salerecord.h"
#include "platform/msgbox.h"
#include "platform/textrules.h"

namespace {
const QString arial = QStringLiteral("Arial");
const QString nothingToDiscount = QStringLiteral("Please make sure the main page total has some values");
}

// 11520 x 6000 twips: amount, reason and presets across the top, the
// letters under them, the keypad at the bottom left, the percentages on the
// right above "Add" and "Cancel".
void discoutnfrm::build()
{
    setDesignSize(11520, 6000);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Discount"));

    ctl::make(Label1, w, {120, 120, 2400, 300}, "Amount");
    ctl::make(Label3, w, {2640, 120, 1200, 300}, "Reason");
    ctl::make(Command3, w, {3960, 60, 1200, 360}, "Clear", [this] { Command3_Click(); });
    ctl::make(Text1, w, {120, 480, 2400, 540});
    ctl::setFont(Text1, arial, 14.25, true);
    ctl::make(Combo1, w, {2640, 480, 2520, 540});
    ctl::setFont(Combo1, arial, 12, true);
    // Editable, because the letter keys append to its text, so a reason outside the list can be
    // typed.
    Combo1->setEditable(true);
    // Label2 and Command6 stay hidden and only carry the price text and the line name for
    // Command2_Click.
    ctl::make(Label2, w, {120, 1080, 1200, 300});
    Label2->setVisible(false);
    ctl::make(Command6, w, {1320, 1080, 1200, 300});
    Command6->setVisible(false);

    const char* presets[] = {"5.00", "10.00", "15.00"};
    Ctl<CommandButton>* presetKeys[] = {&Command7, &Command8, &Command9};
    for (int i = 0; i < 3; ++i) {
        const QString c = QString::fromLatin1(presets[i]);
        // The caption is captured by value, so each preset sets its own amount.
        ctl::make(*presetKeys[i], w, {5280 + i * 1080, 420, 1020, 660}, c, [this, c] { preset_Click(c); });
        ctl::setFont(*presetKeys[i], arial, 12, true);
    }
    ctl::make(Label6, w, {5280, 1140, 3180, 900},
              "Clicking on perctage will automatily take off that percentage from total amount from "
              "main screen");
    Label6->setWordWrap(true);

    // Letters as on a typewriter; the P key types a small "p".
    auto letter = [](char c) { return c < 'P' ? c - 'A' : c == 'P' ? 25 : c - 'A' - 1; };
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; rows[r][i]; ++i) {
            // The index puts A to O at 0 to 14, Q to Z at 15 to 24 and P at 25; for example, 'Q'
            // gives 15 and 'P' gives 25.
            const int k = letter(rows[r][i]);
            const QString caption = k == 25 ? QStringLiteral("p") : QString(QChar(rows[r][i]));
            // Each row starts 300 twips further right, which staggers the rows. The click passes
            // the index, and Command1_Click reads the caption back from that button.
            CommandButton* b = ctl::make(Command1, k, w, {120 + r * 300 + i * 660, 2100 + r * 660, 630, 630},
                                         caption, [this, k] { Command1_Click(k); });
            ctl::setFont(b, arial, 12, true);
        }
    }

    // The keypad: 7 8 9 4 5 6 over 1 2 3 . 0 0.
    Ctl<CommandButton>* pad[] = {&Command19, &Command20, &Command57, &Command24, &Command17, &Command18,
                                 &Command46, &Command45, &Command23, &Command4,  &Command21, &Command10};
    // The last two captions are both "0", so there are two keys that each append a single "0".
    const char* padCaptions = "789456123.00";
    for (int i = 0; i < 12; ++i) {
        const QString c(QChar(padCaptions[i]));
        ctl::make(*pad[i], w, {120 + (i % 6) * 900, 4200 + (i / 6) * 720, 870, 690}, c,
                  [this, c] { key_Click(c); });
        ctl::setFont(*pad[i], arial, 14.25, true);
    }

    // The percentages in two columns.
    for (int k = 0; k < int(discount::percentbuttons.size()); ++k) {
        // Fourteen buttons fill seven rows. The last row's top is at 120 + 6 × 540 = 3360, and its
        // bottom at 3860 sits just above "Add" at 3960.
        ctl::make(percentbutton(k), w, {8640 + (k % 2) * 1380, 120 + (k / 2) * 540, 1320, 500},
                  discount::percentbuttons[size_t(k)].caption, [this, k] { percent_Click(k); });
        ctl::setFont(percentbutton(k), arial, 12, true);
    }
    ctl::make(Command2, w, {8640, 3960, 2700, 1260}, "Add", [this] { Command2_Click(); });
    ctl::setFont(Command2, arial, 18, true);
    ctl::make(Command5, w, {8640, 5280, 2700, 600}, "Cancel", [this] { Command5_Click(); });
    ctl::setFont(Command5, arial, 12, true);
}

Ctl<CommandButton>& discoutnfrm::percentbutton(int k)
{
    // This must stay in the order of discount::percentbuttons, or a button would apply another
    // entry's factor.
    Ctl<CommandButton>* buttons[] = {&Command11, &Command12, &Command30, &Command13, &Command15,
                                     &Command16, &Command22, &Command25, &Command14, &Command26,
                                     &Command27, &Command28, &Command29, &Command31};
    return *buttons[k];
}

// This can be null, and each handler checks it before touching the screen.
OrderScreen* discoutnfrm::screen() const { return getformAs<OrderScreen>(); }

void discoutnfrm::Form_Load()
{
    for (const QString& r : discount::reasons)
        Combo1->AddItem(r);
    Combo1->setText(discount::reasons.front());
    // Reset to 0 so that Form_Unload adds nothing to the holder unless a percentage was applied.
    percentdiscount = 0;
}

// Every close, whatever its cause, gives the screen back and counts the
// percentage given.
void discoutnfrm::Form_Unload(int&)
{
    OrderScreen* s = screen();
    if (!s)
        return;
    s->show();
    // Timer8 is enabled again only when the show actually left the screen visible.
    if (s->isVisible())
        s->Timer8->setEnabled(true);
    // The percentage goes through its 0.00 text before it is added; for example, a holder of
    // "2.00" and 7.50 given becomes "9.50".
    const double given = textrules::leadingNumber(textrules::format00(percentdiscount));
    s->txtdicountholder->setText(
        textrules::format00(textrules::leadingNumber(s->txtdicountholder->Text()) + given));
}

bool discoutnfrm::addline(const QString& name, const QString& price, bool exacttext)
{
    OrderScreen* s = screen();
    if (!s)
        return false;
    // A discount line is one line at its own price: a quantity or a
    // percentage standing in the entry boxes must not touch it.
    const QString quantity = s->txtqnt->Text();
    const QString linediscount = s->txtdiscount->Text();
    s->txtqnt->setText(QStringLiteral("0"));
    s->txtdiscount->setText(QStringLiteral("0"));
    mod::currentitemindex = -1;

    // The line count before the add, compared afterwards, is how the caller learns whether the add
    // took.
    const int before = s->ticketLineCount();
    s->txtitemname->setText(name);
    s->txtprice->setText(price);
    // Only the typed-amount path writes the price into the screen's Text1 as well.
    if (exacttext)
        s->Text1->setText(price);
    s->scanforbar = false;
    // No employee picker for a discount line.
    if (s->Check5->Value() == 1) {
        // Check5 is off only for this add and set back afterwards, so the user's setting survives.
        s->Check5->setValue(0);
        s->btnadd_Click();
        s->Check5->setValue(1);
    } else {
        s->btnadd_Click();
    }
    // The saved entry boxes come back whether or not the add took.
    s->txtqnt->setText(quantity);
    s->txtdiscount->setText(linediscount);
    return s->ticketLineCount() > before;
}

void discoutnfrm::percent_Click(int k)
{
    OrderScreen* s = screen();
    if (!s || k < 0 || k >= int(discount::percentbuttons.size()))
        return;
    // A screen whose amount left reads "0.00" gets the message and keeps the window open.
    if (s->lbltotamountleft->Caption() == QLatin1String("0.00")) {
        msgbox::MsgBox(nothingToDiscount, msgbox::OKOnly);
        return;
    }
    const discount::percentbutton& b = discount::percentbuttons[size_t(k)];
    QStringList amounts;
    // Every line counts toward the base, including rules, employee rows and earlier discounts.
    for (const sales::TicketLine& l : s->ticketLines())
        amounts.append(l.amount);
    const double base = discount::percentbase(amounts);
    const std::optional<QString> price = discount::percentprice(base, b.factor);
    // A negative base gives no price, so nothing is added and the window closes without a message.
    if (price) {
        // The price's sign is flipped back, so "-7.50" checks 7.50 against the due amount.
        const double off = -textrules::leadingNumber(*price);
        if (!discount::fitsticket(off, s->amountdue())) {
            msgbox::MsgBox(discount::belowzero(off, s->amountdue()), msgbox::OKOnly);
            return;
        }
        // This is stored unrounded; Form_Unload rounds it through format00 before adding it to the
        // holder.
        percentdiscount = b.factor * base;
        // Taken from the whole ticket, it stands after the whole ticket:
        // the rule and its discount together, whatever row is selected.
        s->clearTicketSelection();
        // The rule row and the discount line both go in tax-free, and the screen's rate comes back
        // once both are added.
        const double saved = mod::currenttaxrate;
        mod::currenttaxrate = 0;
        addline(sales::rulerow.toString(), QStringLiteral("0.00"), false);
        // The add puts the screen's own rate back after every line.
        mod::currenttaxrate = 0;
        addline(QString::fromLatin1(b.linename), *price, false);
        mod::currenttaxrate = saved;
    }
    // Reached both after the lines are added and after a negative base.
    unload();
}

void discoutnfrm::Command2_Click()
{
    // Without a screen, the typed amount is still checked but the below-zero check is skipped.
    OrderScreen* s = screen();
    // Refused amounts leave the window open with the amount to correct.
    const std::optional<double> amount = discount::typedamount(Text1->Text());
    if (!amount) {
        msgbox::MsgBox(discount::notanamount, msgbox::OKOnly);
        return;
    }
    if (s && !discount::fitsticket(*amount, s->amountdue())) {
        msgbox::MsgBox(discount::belowzero(*amount, s->amountdue()), msgbox::OKOnly);
        return;
    }
    // The line's price is the typed text with a minus sign; for example, "4.50" becomes "-4.50".
    Label2->setCaption(QStringLiteral("-") + Text1->Text());
    const double saved = mod::currenttaxrate;
    mod::currenttaxrate = 0;
    Command6->setCaption(Combo1->Text());
    // The amount as typed ("-5"), not the screen's implied-decimal reading.
    const bool added = addline(Command6->Caption(), Label2->Caption(), true);
    // The holder grows only when the line was really added; for example, "2.00" plus a typed
    // "4.50" gives "6.50".
    if (added && s) {
        s->txtdicountholder->setText(textrules::format00(textrules::leadingNumber(s->txtdicountholder->Text())
                                                         + textrules::leadingNumber(Text1->Text())));
    }
    // The rate is restored whether or not the add took.
    mod::currenttaxrate = saved;
    unload();
}

void discoutnfrm::Command5_Click()
{
    if (OrderScreen* s = screen()) {
        s->show();
        // Unlike Form_Unload, Cancel enables Timer8 without checking that the screen is visible.
        s->Timer8->setEnabled(true);
    }
    unload();
}

void discoutnfrm::Command3_Click()
{
    Text1->setText(QString());
    Combo1->setText(QString());
}

void discoutnfrm::Command1_Click(int Index)
{
    // An index with no button changes nothing.
    if (CommandButton* b = Command1(Index))
        Combo1->setText(Combo1->Text() + b->Caption());
}

void discoutnfrm::key_Click(const QString& caption)
{
    Text1->setText(Text1->Text() + caption);
    // Focus with the cursor at the end, so further keyboard typing appends after the key's text.
    focusamount();
}

void discoutnfrm::preset_Click(const QString& caption)
{
    Text1->setText(caption);
    focusamount();
}

void discoutnfrm::focusamount()
{
    Text1->setFocus();
    Text1->setCursorPosition(int(Text1->Text().size()));
}
