/*
 * Runs the customer look-up and add screen: a find frame that searches the customer file by
 * phone/code or name, shows the line found, updates it, and attaches it to the order screen, and
 * an add frame that appends a new customer. A search stores the file's line for that phone in
 * lookedup, and records in lookedupbyphone whether it searched by phone. An update refuses to
 * overwrite a line that changed since then, and an attach takes its points from that stored line.
 * An on-screen keyboard at the bottom types into the last box touched, and its Done key can press
 * a button tied to that box.
 */
#include "customers/frmcustomerlookup.h"
#include "platform/make.h"

#include "app/alertbigbox.h"
#include "app/opener.h"
#include "app/resize.h"
#include "customers/customerfile.h"
#include "order/orderscreen.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textrules.h"

namespace {

// Prefix of the order screen's active-customer label; the customer's name follows it.
const QString attachedcaption = QStringLiteral("This order is for:");
const QString notsaved = QStringLiteral("The customer was not saved.");
const QString notread = QStringLiteral("The customer file could not be read.");

using colors::rgb;

const char* findhelp =
    "Customer Points can be used to give free stuff or discount when it reach certain point: "
    "example everytime it reach 10 points extra the customer get 40 percent off  or free delivery "
    "or free food and so on. make sure to reset it to zero once the customer used his/her points "
    "::: You can use update customer information for keeping promises, such as giving 30 percent "
    "of on your next visit because the bad experince the customer encoutered on that day and so "
    "on. on the customer info part on the left you can add 30 percent off on next customer look up "
    "or on the next purchase and remove that when the discount is given by clicking on update "
    "customer info: You can not update customer number but you can create new one";

const char* addhelp =
    "<<Please keep the format the same so it can print nicely on POS prinrter.The customer info "
    "and direction can used for delivery driver to use or if you are not restaurant you can remove "
    "the everything after direction and use it as personilzed customer receipt. The phone number "
    "and name is used to search customer whenever you need it - to create invoice or add cusomer "
    "to an order and you can you use direction saved to give it to your delvery drivers ::::: You "
    "can use customer phone number as customer code and it is a Good to have in case you give them "
    "customer reward card.";

// Sample address and direction text for a new customer's info box: the lines are joined by CR LF
// and end with one, and each rule is 26 dashes.
QString directiontemplate()
{
    const QString rule(26, u'-');
    const QStringList lines = {"Address",
                               "12345 main st",
                               "city, state",
                               rule,
                               "Direction",
                               rule,
                               "1.Direction",
                               "2.Direction take left",
                               "3.Take right and left",
                               "4.Left and right then",
                               "5.Left and then right",
                               "6.turn left then right",
                               "7.You are thier.",
                               "8.Tip watch for the",
                               "the dog and snipers"};
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A caption beside a box: named, so that the window's scaling moves it too.
Label* caption(QWidget* parent, const char* name, const QString& text, ctl::Area at)
{
    auto* l = new Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setCaption(text);
    ctl::place(l, at.left, at.top, at.width, at.height);
    return l;
}

// A small wrapped caption anchored at the top left, used for the two long help texts.
Label* help(QWidget* parent, const char* name, const char* text, ctl::Area at)
{
    Label* l = caption(parent, name, QString::fromLatin1(text), at);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ctl::setFontSize(l, 7);
    return l;
}

// No wrap and a monospaced font keep each typed line of info or direction as one line, as the
// template lays it out.
void infobox(TextArea* box)
{
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    ctl::setFont(box, QStringLiteral("Consolas"), 9);
}

} // namespace

void frmcustomerlookup::build()
{
    setDesignSize(15360, 11520);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Customer Look-up and Add-on"));
    w->setWindowFlag(Qt::FramelessWindowHint, true);

    // ---- find frame
    ctl::make(Frame2, w, {120, 120, 7500, 8280}, "FIND CUSTOMER");
    Frame* f = Frame2;
    // lw is the caption width, bx the left edge of the boxes, row the step between rows and h
    // their height; row k starts at 300 + k x 480, so row 5 starts at 2700.
    const int lw = 2400, bx = 2580, row = 480, h = 420;
    caption(f, "Label1", "Customer Phone/Code#/Name", {120, 300, lw, h});
    ctl::make(txtcustphone_left, f, {bx, 300, 3000, h});
    ctl::make(Command3, f, {5640, 300, 1740, h}, "Find", [this] { Command3_Click(); });
    caption(f, "Label2", "Customer Name", {120, 300 + row, lw, h});
    ctl::make(txtcustname_left, f, {bx, 300 + row, 3000, h});
    ctl::make(Command4, f, {5640, 300 + row, 1740, h}, "Find", [this] { Command4_Click(); });
    caption(f, "Label3", "Customer Points", {120, 300 + 2 * row, lw, h});
    ctl::make(txtcustpoint_left, f, {bx, 300 + 2 * row, 1500, h});
    caption(f, "Label4", "Total sales", {4200, 300 + 2 * row, 1300, h});
    ctl::make(Text7, f, {5520, 300 + 2 * row, 1860, h});
    caption(f, "Label5", "Customer Sense:", {120, 300 + 3 * row, lw, h});
    ctl::make(txtjoindate_left, f, {bx, 300 + 3 * row, 1500, h});
    // The join date of a found customer is shown only; the update still writes back whatever this
    // box holds.
    txtjoindate_left->setReadOnly(true);
    txtjoindate_left->setFocusPolicy(Qt::NoFocus);
    caption(f, "Label6", "Cash Earned:", {4200, 300 + 3 * row, 1300, h});
    // Cash earned is worked out in showrecord from the points and cash value boxes.
    ctl::make(Label24, f, {5520, 300 + 3 * row, 1860, h});
    ctl::setBackColor(Label24, rgb(0, 128, 0));
    ctl::setForeColor(Label24, rgb(255, 255, 255));
    caption(f, "Label7", "Point Per 1.00", {120, 300 + 4 * row, lw, h});
    ctl::make(txtpointperdollar_left, f, {bx, 300 + 4 * row, 1200, h});
    caption(f, "Label8", "=", {3840, 300 + 4 * row, 300, h});
    caption(f, "Label9", "Cash Value is", {4200, 300 + 4 * row, 1300, h});
    ctl::make(txtcashvalue_left, f, {5520, 300 + 4 * row, 1860, h});
    caption(f, "Label10", "Customer info", {120, 300 + 5 * row, lw, h});
    ctl::make(txtcustinfo_left, f, {bx, 300 + 5 * row, 4800, 1800});
    infobox(txtcustinfo_left);
    ctl::setBackColor(txtcustinfo_left, rgb(255, 255, 192));
    caption(f, "Label11", "Remind When Point Exceed", {120, 4620, lw, h});
    ctl::make(Text5, f, {bx, 4620, 1200, h}, "0");
    help(f, "Label12", findhelp, {120, 5100, 7260, 2040});
    ctl::make(Command1, f, {120, 7260, 2340, 840}, "Add to Order", [this] { Command1_Click(); });
    ctl::make(Command5, f, {2580, 7260, 2340, 840}, "Add only Name/# to Receipt",
              [this] { Command5_Click(); });
    ctl::make(Command2, f, {5040, 7260, 2340, 840}, "Update Customer", [this] { Command2_Click(); });

    // ---- add frame
    ctl::make(Frame1, w, {7740, 120, 7500, 8280}, "ADD CUSTOMER");
    f = Frame1;
    caption(f, "Label13", "Customer Phone#", {120, 300, lw, h});
    ctl::make(Text3, f, {bx, 300, 3000, h});
    caption(f, "Label14", "Name:", {120, 300 + row, lw, h});
    ctl::make(Text1, f, {bx, 300 + row, 3000, h});
    caption(f, "Label15", "Join Date:", {120, 300 + 2 * row, lw, h});
    ctl::make(txtjoindate, f, {bx, 300 + 2 * row, 1500, h});
    caption(f, "Label16", "Point Per 1.00 spent", {120, 300 + 3 * row, lw, h});
    ctl::make(txtpointperdollar, f, {bx, 300 + 3 * row, 1200, h}, "0");
    caption(f, "Label17", "=", {3840, 300 + 3 * row, 300, h});
    caption(f, "Label18", "Cash Value per point", {4200, 300 + 3 * row, 1860, h});
    ctl::make(txtcashvalue, f, {6120, 300 + 3 * row, 1260, h}, "0");
    caption(f, "Label19", "Customer Points", {120, 300 + 4 * row, lw, h});
    ctl::make(txtcustomerpoint, f, {bx, 300 + 4 * row, 1200, h}, "0");
    caption(f, "Label20", "Total sales", {4200, 300 + 4 * row, 1860, h});
    ctl::make(txttotalsale, f, {6120, 300 + 4 * row, 1260, h}, "0");
    caption(f, "Label21", "Customer info and direction:", {120, 300 + 5 * row, lw, h});
    ctl::make(Text2, f, {bx, 300 + 5 * row, 4800, 2880});
    infobox(Text2);
    Text2->setText(directiontemplate());
    // Ends above the buttons, as the find frame's help does.
    help(f, "Label22", addhelp, {120, 300 + 6 * row, lw, 7140 - (300 + 6 * row)});
    ctl::make(Command6, f, {120, 7260, 2340, 840}, "Add New Customer", [this] { Command6_Click(); });
    ctl::make(Command8, f, {2580, 7260, 2340, 840}, "Blank Direction", [this] { Command8_Click(); });
    ctl::make(Command7, f, {5040, 7260, 2340, 840}, "Close", [this] { Command7_Click(); });

    // ---- which box the keyboard types into
    txtcustphone_left->onGotFocus = [this] { target(txtcustphone_left, Command3); };
    txtcustname_left->onGotFocus = [this] { target(txtcustname_left); };
    txtcustpoint_left->onGotFocus = [this] { target(txtcustpoint_left); };
    Text7->onGotFocus = [this] { target(Text7); };
    Text2->onGotFocus = [this] { target(Text2); };
    txtcustinfo_left->onClick = [this] { target(txtcustinfo_left); };
    txtpointperdollar_left->onClick = [this] { target(txtpointperdollar_left); };
    txtcashvalue_left->onClick = [this] { target(txtcashvalue_left); };
    // Every box of the add frame makes itself the keyboard's target when clicked.
    for (Ctl<TextBox>* b : {&Text3, &Text1, &txtjoindate, &txtpointperdollar, &txtcashvalue,
                            &txtcustomerpoint, &txttotalsale}) {
        TextBox* box = *b;
        box->onClick = [this, box] { target(box); };
    }

    // The keyboard's Enter searches from the two search boxes.
    txtcustphone_left->onKeyPress = [this](int& key) {
        if (key == 13) {
            key = 0;
            Command3->press();
        }
    };
    txtcustname_left->onKeyPress = [this](int& key) {
        if (key == 13) {
            key = 0;
            Command4->press();
        }
    };

    // ---- the keyboard, across the bottom, hidden until a box is touched
    ctl::make(Frame5, w, {120, 8520, 15120, 2880});
    Frame5->setVisible(false);
    keys();
}

// The digit block at the left (1 2 3, 4 5 6, 7 8 9 0), the letters in the
// typewriter's rows with "<<" after P, "CAP" after L and "Enter" under it,
// and a tall "Done" at the right edge. The keys take no focus, so the
// target box keeps it.
void frmcustomerlookup::keys()
{
    const int kw = 840, kh = 720, step = 900, rowstep = 780, top = 240;
    // Each key is one element of the cmdkeyletter array, identified by index; the same index
    // reaches cmdkeyletter_Click.
    auto key = [this](int index, const QString& text, ctl::Area at) {
        CommandButton* k = ctl::make(cmdkeyletter, index, Frame5, at, text,
                                     [this, index] { cmdkeyletter_Click(index); });
        k->setFocusPolicy(Qt::NoFocus);
    };
    // Letters A to O take 0 to 14, Q to Z take 15 to 24, and P takes 25: 'Q' gives 15 + 0 = 15 and
    // 'Z' gives 15 + 9 = 24.
    auto letter = [](char c) { return c == 'P' ? 25 : c <= 'O' ? c - 'A' : 15 + (c - 'Q'); };
    // A digit's index is 28 plus its position in the fixed string, so the ten digit keys take
    // indexes 28 to 37.
    auto digit = [](char d) { return 28 + int(QByteArrayView("5376421908").indexOf(d)); };
    const char* pad[] = {"123", "456", "7890"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; pad[r][c]; ++c) {
            const int i = digit(pad[r][c]);
            // Digit keys are 720 wide at 780 steps, so the fourth key of the last row spans 2460
            // to 3180, left of the first letter row at 3360.
            key(i, keyboard::caption(i), {120 + c * 780, top + r * rowstep, 720, kh});
        }
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // Each letter row starts 300 further right than the one above it, as on a typewriter.
    const int starts[] = {3360, 3660, 3960};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; rows[r][c]; ++c) {
            const int i = letter(rows[r][c]);
            key(i, keyboard::caption(i), {starts[r] + c * step, top + r * rowstep, kw, kh});
        }
    // Backspace sits after P at 3360 + 10 x 900 = 12360; at 1200 wide it ends at 13560, left of
    // Done at 13680.
    key(keyboard::backspaceKey, keyboard::caption(keyboard::backspaceKey),
        {starts[0] + 10 * step, top, 1200, kh});
    // CAP sits after L at 3660 + 9 x 900 = 11760, and Enter takes the same x one row lower.
    key(keyboard::capKey, keyboard::caption(keyboard::capKey),
        {starts[1] + 9 * step, top + rowstep, 1200, kh});
    key(40, QStringLiteral("Enter"), {starts[1] + 9 * step, top + 2 * rowstep, 1200, kh});
    // Done is 2 x 780 + 720 = 2280 tall, spanning all three rows.
    key(26, QStringLiteral("Done"), {13680, top, 1320, 2 * rowstep + kh});
}

void frmcustomerlookup::Form_Load()
{
    // Fills the screen, puts today's short date into the add frame's join date, and clears
    // lookedup, so an update made before any search uses the plain replace.
    resize::scaleform(*this);
    Move(0, 0, screen::width(), screen::height());
    txtjoindate->setText(textrules::shortDate(Clock::today()));
    lookedup = {};
}

// On a screen smaller than the design (a tablet's) the fonts shrink with
// the boxes, so the help texts stay above the buttons and captions whole.
void frmcustomerlookup::Form_Resize() { resize::scaleform(*this); }

void frmcustomerlookup::Form_Unload(int&)
{
    // Every close lets the order screen lock itself again when idle, also
    // when it is not shown.
    opener::backtoopener(getform);
    opener::idleon(getform);
}

// Remembers the box that keys type into and the optional button for Done, and raises the keyboard
// above both frames.
void frmcustomerlookup::target(QWidget* box, CommandButton* done)
{
    keyboardtarget = box;
    keyboarddonebutton = done;
    Frame5->setVisible(true);
    Frame5->raise();
}

// ---------------------------------------------------------------- keyboard

void frmcustomerlookup::cmdkeyletter_Click(int Index)
{
    // Done presses the target's button, if it has one, and then hides the keyboard only if the
    // form is still loaded after that press.
    if (Index == 26) {   // Done
        if (keyboarddonebutton)
            keyboarddonebutton->press();
        if (isLoaded())
            Frame5->setVisible(false);
        return;
    }
    if (Index == 40) {
        // A line break, in the two info boxes only: any other value is one
        // field of the customer's line.
        if (auto* area = qobject_cast<TextArea*>(keyboardtarget.data()))
            area->insertPlainText(QStringLiteral("\n"));
        return;
    }
    // Every other key, letters, digits, backspace and CAP, is handled by keyboard::press on the
    // target box.
    keyboard::press(cmdkeyletter, Index, keyboardtarget);
}

// ---------------------------------------------------------------- searches

bool frmcustomerlookup::showfound(int fields, bool phonesearch)
{
    // The phone search reads the phone box, the name search the name box.
    const QString key = phonesearch ? txtcustphone_left->Text() : txtcustname_left->Text();
    bool ok = true;
    const QStringList lines = customerfile::readcustomerfile(&ok);
    if (!ok) {
        msgbox::MsgBox(notread);
        return false;
    }
    // The phone button searches with byphone | byname, so its box also finds a customer by name.
    const qsizetype at = customerfile::findcustomerline(lines, key, fields);
    if (at < 0) {
        alertbigbox::notify(QStringLiteral("Not Found"));
        return false;
    }
    const customerfile::customerrecord r = customerfile::parsecustomerline(lines[at]);
    showrecord(r, phonesearch);
    // An update replaces the line its phone finds, nearest the end.
    lookedup = customerfile::parsecustomerline(
        lines[customerfile::findcustomerline(lines, r.Phone, customerfile::byphone)]);
    // Recorded so that a refused update can show the file's line the same way the search showed
    // it.
    lookedupbyphone = phonesearch;
    alertbigbox::notify(QStringLiteral("Found"));
    return true;
}

void frmcustomerlookup::showrecord(const customerfile::customerrecord& r, bool phonesearch)
{
    // A box is filled only when the line has that field. A name search leaves the name box as
    // typed, which already equals the matched name.
    const int n = r.fieldcount;
    auto fill = [n](TextBox* box, int field, const QString& value) {
        if (field < n)
            box->setText(value);
    };
    if (phonesearch)
        fill(txtcustname_left, 1, r.Name);
    fill(txtcustphone_left, 0, r.Phone);
    fill(Text7, 2, r.TotalSales);
    fill(txtjoindate_left, 5, r.JoinDate);
    fill(txtpointperdollar_left, 6, r.PointsPerDollar);
    fill(txtcashvalue_left, 7, r.CashValuePerPoint);
    fill(txtcustpoint_left, 3, r.Points);
    // Only the phone search turns "+!+" into a line break as well; showninfo handles both forms.
    if (4 < n)
        txtcustinfo_left->setText(customerfile::showninfo(r.Info, phonesearch));
    // Cash earned is the cash value box times the points box, each taken by its leading number, so
    // values typed over since the search count.
    Label24->setCaption(textrules::format00(textrules::leadingNumber(txtcashvalue_left->Text())
                                            * textrules::leadingNumber(txtcustpoint_left->Text())));
}

void frmcustomerlookup::Command3_Click()
{
    if (txtcustphone_left->Text().isEmpty())
        return;
    // The keyboard closes only when a customer was found, so a miss can be retyped at once.
    if (showfound(customerfile::byphone | customerfile::byname, true))
        Frame5->setVisible(false);
}

void frmcustomerlookup::Command4_Click()
{
    if (txtcustname_left->Text().isEmpty())
        return;
    showfound(customerfile::byname, false);
}

// ---------------------------------------------------------------- update and add

void frmcustomerlookup::Command2_Click()
{
    // The phone box is the key; the replace keeps the phone of the line it finds, so an update
    // never changes a phone.
    const QString key = txtcustphone_left->Text();
    if (key.isEmpty())
        return;
    customerfile::customerrecord v;
    v.Name = txtcustname_left->Text();
    v.TotalSales = Text7->Text();
    v.Points = txtcustpoint_left->Text();
    v.Info = txtcustinfo_left->Text();
    v.JoinDate = txtjoindate_left->Text();
    v.PointsPerDollar = txtpointperdollar_left->Text();
    v.CashValuePerPoint = txtcashvalue_left->Text();
    // The customer shown is saved only as long as no other register
    // changed the line since it was shown: its sale's points would be lost.
    // A phone typed without a search has nothing shown to measure against.
    customerfile::replaceoutcome done;
    // The guarded replace is used only when the box still holds the phone that was looked up; any
    // other phone falls back to the plain replace.
    if (!lookedup.Phone.isEmpty() && lookedup.Phone == key)
        done = customerfile::replacecustomerline(key, v, lookedup);
    else
        done.result = customerfile::replacecustomerline(key, v);
    switch (done.result) {
    case customerfile::replaceresult::notfound:
        alertbigbox::notify(QStringLiteral("Not Found"));
        return;
    case customerfile::replaceresult::failed:
        msgbox::MsgBox(notsaved);
        return;
    case customerfile::replaceresult::changed:
        msgbox::MsgBox(customerfile::changedmessage(lookedup, done.fields),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
        showrecord(done.now, lookedupbyphone);
        // showrecord fills the name only after a phone search, so the file's name is set here as
        // well; lookedup takes the file's line, so the next Update is measured from it.
        if (done.now.fieldcount > 1)
            txtcustname_left->setText(done.now.Name);
        lookedup = done.now;
        return;
    case customerfile::replaceresult::replaced:
        break;
    }
    // The boxes now match the stored values, from which the file removed "#"; a fresh phone search
    // then reloads every box and lookedup from the file.
    for (Ctl<TextBox>* b : {&txtcustname_left, &txtcustpoint_left, &Text7})
        (*b)->setText((*b)->Text().remove(u'#'));
    alertbigbox::notify(QStringLiteral("Updated"));
    Command3_Click();
}

void frmcustomerlookup::Command6_Click()
{
    // A phone or name of nothing but "#" or line breaks would be stored empty.
    auto empty = [](const QString& v) {
        return QString(v).remove(u'#').remove(u'\r').remove(u'\n').isEmpty();
    };
    // Both a phone and a name that would survive being stored are required; the other fields may
    // be empty.
    if (empty(Text3->Text()) || empty(Text1->Text()))
        return;
    customerfile::customerrecord r;
    r.Phone = Text3->Text();
    r.Name = Text1->Text();
    r.TotalSales = txttotalsale->Text();
    r.Points = txtcustomerpoint->Text();
    r.Info = Text2->Text();
    r.JoinDate = txtjoindate->Text();
    r.PointsPerDollar = txtpointperdollar->Text();
    r.CashValuePerPoint = txtcashvalue->Text();
    // addcustomer appends only when no line already has this phone once it is cleared of "#".
    switch (customerfile::addcustomer(r)) {
    case customerfile::addresult::duplicate:
        // The line found carries exactly the phone as it would be stored.
        msgbox::MsgBox(QStringLiteral("This # already exist ") + customerfile::storedvalue(r.Phone));
        return;
    case customerfile::addresult::failed:
        msgbox::MsgBox(notsaved);
        return;
    case customerfile::addresult::added:
        alertbigbox::notify(QStringLiteral("Added"));
        return;
    }
}

void frmcustomerlookup::Command8_Click() { Text2->setText(QString()); }

void frmcustomerlookup::Command7_Click() { unload(); }

// ---------------------------------------------------------------- attaching

void frmcustomerlookup::attach(OrderScreen& s, const customerfile::customerrecord& r,
                               bool nameonly)
{
    // With nameonly, the order screen's total purchase, info, cash earned and use-points button
    // are left untouched; phone, name, points, join date and the rates are always set.
    s.customernameonly = nameonly;
    // The order screen measures points used on the ticket from this value; Command1_Click replaces
    // it with the looked-up points when it can.
    s.customerattachedpoints = r.Points;
    if (!nameonly) {
        s.txtcustomertotpurchase->setText(r.TotalSales);
        QString info = r.Info;
        // Turning every CR LF into LF first and then every LF into CR LF ends all lines with
        // exactly one CR LF: "a\nb\r\nc" becomes "a\r\nb\r\nc".
        info.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.txtcustinfo_left->setText(info.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    }
    s.txtcustphone_left->setText(r.Phone);
    s.txtcustname_left->setText(r.Name);
    s.txtcustpoint_left->setText(r.Points);
    s.txtjoindate_left->setText(r.JoinDate);
    s.txtpointperdollar_left->setText(r.PointsPerDollar);
    s.txtcashvalue_left->setText(r.CashValuePerPoint);
    if (!nameonly) {
        s.lblcashearn->setCaption(textrules::format00(textrules::leadingNumber(r.CashValuePerPoint)
                                                      * textrules::leadingNumber(r.Points)));
        s.lblcashearn->setVisible(true);
        s.cmdusemypoint->setVisible(true);
    }
    s.lblactivecutomer->setVisible(true);
    s.lblactivecutomer->setCaption(attachedcaption + r.Name);
}

namespace {

// The record as the find frame's boxes hold it now, typed changes included; Info is in its shown
// form and not the escaped one.
customerfile::customerrecord shownrecord(frmcustomerlookup& f)
{
    customerfile::customerrecord r;
    r.Phone = f.txtcustphone_left->Text();
    r.Name = f.txtcustname_left->Text();
    r.TotalSales = f.Text7->Text();
    r.Points = f.txtcustpoint_left->Text();
    r.Info = f.txtcustinfo_left->Text();
    r.JoinDate = f.txtjoindate_left->Text();
    r.PointsPerDollar = f.txtpointperdollar_left->Text();
    r.CashValuePerPoint = f.txtcashvalue_left->Text();
    return r;
}

} // namespace

void frmcustomerlookup::Command1_Click()
{
    OrderScreen* s = getformAs<OrderScreen>();
    // Attaching needs an order screen to attach to and both a phone and a name in the boxes.
    if (!s || txtcustphone_left->Text().isEmpty() || txtcustname_left->Text().isEmpty())
        return;
    const customerfile::customerrecord shown = shownrecord(*this);
    attach(*s, shown, false);
    // The points the file held at the look-up, not what may have been
    // typed over them since: "Use Point " takes from the line only what
    // the customer had.
    if (!lookedup.Phone.isEmpty() && lookedup.Phone == shown.Phone)
        s->customerattachedpoints = lookedup.Points;
    // The order screen is shown before this form unloads; unloading also returns to the opener and
    // turns its idle lock back on.
    s->show();
    unload();
}

void frmcustomerlookup::Command5_Click()
{
    OrderScreen* s = getformAs<OrderScreen>();
    // The name-only attach keeps the points box as its attached points, and the order screen does
    // not write this customer to the file.
    if (!s || txtcustphone_left->Text().isEmpty() || txtcustname_left->Text().isEmpty())
        return;
    attach(*s, shownrecord(*this), true);
    s->show();
    unload();
}
