// The order screen's controls in their design state, and the wiring of
// their events to the shared handlers.
#include "order/orderscreen.h"
#include "platform/keyboard.h"
#include "order/closeschedule.h"
#include "order/screenfit.h"
#include "platform/make.h"

#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// One caption shared by the three clear buttons Command6, Command97 and Command99, all of which
// build hides at design.
const QString clearCaption = QStringLiteral("Press Here To Clear/  Star New Order");

// Only clears the Visible flag. A layout's looks can still show the control, because dress runs
// after every control has been made.
void hiddenAtDesign(QWidget* w) { w->setVisible(false); }

// The control a layout's table names: name, or name(index) of an array.
QString controlName(const char* name, int index)
{
    // Builds the key used by the map from controlsByName. For example, ("lblcat", 3) gives
    // "lblcat(3)" and ("Frame7", -1) gives "Frame7". A table entry therefore finds its control
    // only when the control's object name has this form.
    return index < 0 ? QString::fromLatin1(name)
                     : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QHash<QString, QWidget*> controlsByName(QWidget* window)
{
    // One pass over the controls by name, not a search per entry.
    QHash<QString, QWidget*> byName;
    // findChildren searches recursively, so controls inside frames are found as well. Unnamed
    // widgets are skipped, and for a repeated name the first widget found is the one kept.
    for (QWidget* c : window->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !byName.contains(c->objectName()))
            byName.insert(c->objectName(), c);
    return byName;
}

// Widgets that are not buttons, labels or group boxes are left as they are, so a caption given to
// a text box in a layout's looks has no effect.
void setDesignCaption(QWidget* c, const QString& caption)
{
    // The base classes' own setters: a design caption runs no Change
    // handler.
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->setText(caption);
    else if (auto* l = qobject_cast<QLabel*>(c))
        l->setText(caption);
    else if (auto* f = qobject_cast<QGroupBox*>(c))
        f->setTitle(caption);
}


} // namespace

// The sold-out banner: red, 69 x 24 pixels.
const QImage& OrderScreen::soldOutPicture()
{
    // Built once on first use and shared by every sold-out marker: a 69 by 24 ARGB image filled
    // red, with "SOLD OUT" drawn centred in bold white 12-pixel text.
    static const QImage img = [] {
        QImage i(69, 24, QImage::Format_ARGB32);
        i.fill(QColor(200, 0, 0));
        QPainter p(&i);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.drawText(i.rect(), Qt::AlignCenter, QStringLiteral("SOLD OUT"));
        return i;
    }();
    return img;
}

// className is passed straight to Form; each layout passes its own name, for example
// "smallsimple".
OrderScreen::OrderScreen(const QString& className) : Form(className) {}

// A screen destroyed while loaded takes its window with it after its own
// members are gone: the ticket lists, emptied on their way out, must not
// report to it then, whatever order its controls are stacked in.
OrderScreen::~OrderScreen()
{
    // Disconnects every ListBox model in the window, including those inside frames, so that a list
    // emptied while the window is torn down does not call ticketchanged on this screen.
    if (QWidget* w = windowIfLoaded())
        for (ListBox* l : w->findChildren<ListBox*>())
            l->model()->disconnect(this);
}

void OrderScreen::build()
{
    // The design size and caption are set before any control is made or placed. Every position in
    // a layout's arrangement is in these design units.
    setDesignSize(designWidth(), designHeight());
    QWidget* w = window();
    w->setWindowTitle(designCaption());
    // Frameless exactly when the layout answers false to bordered(); smallsimple does.
    w->setWindowFlag(Qt::FramelessWindowHint, !bordered());

    // Frames first: their controls are created inside them.
    ctl::make(Frame2, w);
    // Frame2 stays visible at design, while Frame4, Frame1, Frame5 and Frame6 are hidden. A
    // layout's looks can change either state later.
    ctl::make(Frame4, w);
    hiddenAtDesign(Frame4);
    ctl::make(Frame1, w, "Common Items");
    hiddenAtDesign(Frame1);
    ctl::make(Frame5, w);
    hiddenAtDesign(Frame5);
    ctl::make(Frame6, w);
    hiddenAtDesign(Frame6);
    // Frame7 and Frame3 are on has()'s own-only list, so they are made only when the layout's
    // adds() names them.
    if (has("Frame7")) {
        ctl::make(Frame7, w);
        hiddenAtDesign(Frame7);
    }
    if (has("Frame3")) {
        ctl::make(Frame3, w, "Frame3");
        hiddenAtDesign(Frame3);
    }

    // The ticket. Only the text, amount and quantity lists are shown; none
    // of them keeps the keyboard focus.
    for (Ctl<ListBox>* l : {&List1, &List3, &lstqt, &lstkeepQT, &lsttaxholder, &lstdiscount}) {
        // All six lists get the same wiring, including the three hidden work lists, so a change to
        // any of them calls ticketchanged.
        ListBox* b = ctl::make(*l, w);
        b->setFocusPolicy(Qt::NoFocus);
        // Rows added, removed, rewritten or moved; a selection is no change.
        // A list that goes with its window empties itself on the way: that
        // finds the controls reset (see followtotal).
        QAbstractItemModel* m = b->model();
        // Every signal of interest goes to one lambda, and `this` is given as the connection's
        // context object.
        const auto changed = [this] { ticketchanged(); };
        connect(m, &QAbstractItemModel::rowsInserted, this, changed);
        connect(m, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(m, &QAbstractItemModel::rowsMoved, this, changed);
        connect(m, &QAbstractItemModel::dataChanged, this, changed);
        connect(m, &QAbstractItemModel::modelReset, this, changed);
        connect(m, &QAbstractItemModel::layoutChanged, this, changed);
    }
    // The quantity-keep, tax and discount lists hold working data only.
    hiddenAtDesign(lstkeepQT);
    hiddenAtDesign(lsttaxholder);
    hiddenAtDesign(lstdiscount);
    // Tracking on both the list and its viewport makes MouseMove arrive with no button held. The
    // filter on the viewport sends those moves to List1_MouseMove through eventFilter.
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    List1->viewport()->installEventFilter(this);
    // Called only once List1, List3 and lstqt all exist.
    screenfit::ticket(List1, List3, lstqt);

    // Totals.
    ctl::make(Label4, w, "Total:");
    // The totals show "0.00" until a sale is rung up, and the discount holder starts at "0".
    ctl::make(lbltotamountleft, w, "0.00");
    ctl::make(lbltotholder, w, "");
    hiddenAtDesign(lbltotholder);
    ctl::make(lbltotbeforetax, w, "0.00");
    ctl::make(txtdicountholder, w, "0");

    // Entry boxes.
    ctl::make(txtitemname, w);
    ctl::make(txtprice, w);
    ctl::make(Text1, w);
    // Quantity starts at 1 and discount at 0.
    ctl::make(txtqnt, w, "1");
    ctl::make(txtdiscount, w, "0");
    ctl::make(txtamounttend, w);
    ctl::make(Text4, w);
    hiddenAtDesign(Text4);
    // Text8, Command26, Command30, Label12 and Command29 are made inside Frame6, which is why
    // Frame6 has to exist first.
    ctl::make(Text8, Frame6);
    ctl::make(Command26, Frame6, "Find/add", [this] { Command26_Click(); });
    ctl::make(Command30, Frame6, "Done", [this] { Command30_Click(); });
    ctl::make(Label12, Frame6, "Enter barcode/Emp ID or item name");
    // Label13 is made only where the layout adds it. Its mouse wiring further down uses ifLoaded
    // for the same reason.
    if (has("Label13"))
        ctl::make(Label13, w, " Name/Barcode");
    ctl::make(Label5, w, "Quntity");
    ctl::make(Label14, w, "B/Tax:");

    // Buttons.
    ctl::make(btnadd, w, "Add", [this] { btnadd_Click(); });
    ctl::make(btnadd2, w, "Add", [this] { btnadd2_Click(); });
    ctl::make(cmdnotax, w, "Add/ NoTax", [this] { cmdnotax_Click(); });
    ctl::make(cmdcash, w, "Cash", [this] { cmdcash_Click(); });
    ctl::make(cmdcredit, w, "Credit", [this] { cmdcredit_Click(); });
    ctl::make(Command115, w, "Online Paid", [this] { Command115_Click(); });
    ctl::make(Command36, w, "No sale", [this] { Command36_Click(); });
    ctl::make(Command98, w, "Void", [this] { Command98_Click(); });
    ctl::make(Command13, w, "Reset Counter", [this] { Command13_Click(); });
    ctl::make(Command39, w, "Delete Item", [this] { Command39_Click(); });
    ctl::make(Command3, w, "Clear/  Start Over", [this] { Command3_Click(); });
    ctl::make(Command6, w, clearCaption, [this] { Command6_Click(); });
    ctl::make(Command97, w, clearCaption, [this] { Command97_Click(); });
    ctl::make(Command99, w, clearCaption, [this] { Command99_Click(); });
    // The three clear buttons start hidden.
    for (Ctl<CommandButton>* c : {&Command6, &Command97, &Command99})
        hiddenAtDesign(*c);
    ctl::make(Command7, w, "Print to 2nd Printer", [this] { Command7_Click(); });
    ctl::make(Command14, w, "2 TO GO Receipt", [this] { Command14_Click(); });
    ctl::make(Command15, w, "1 TO GO Receipt", [this] { Command15_Click(); });
    ctl::make(Command10, w, "1 TO HERE Receipt", [this] { Command10_Click(); });
    ctl::make(Command109, w, "Print Receipt", [this] { Command109_Click(); });
    // The receipt print buttons and copy-receipt buttons start hidden.
    for (Ctl<CommandButton>* c : {&Command7, &Command14, &Command15, &Command10, &Command109})
        hiddenAtDesign(*c);
    ctl::make(Command33, w, "Lock Screen", [this] { Command33_Click(); });
    ctl::make(Command8, w, "Edit menu", [this] { Command8_Click(); });
    ctl::make(Command94, w, "About", [this] { Command94_Click(); });
    ctl::make(Command119, w, shortCaptions() ? "Custmr Lookup" : "Customer Look-up",
              [this] { Command119_Click(); });
    ctl::make(Command31, w, "Customer Display", [this] { Command31_Click(); });
    ctl::make(Command116, w, shortCaptions() ? "KDS" : "Kitchen Display", [this] { Command116_Click(); });
    ctl::make(Command34, w, shortCaptions() ? "Edit KDS" : "Edit Kitchen Display",
              [this] { Command34_Click(); });
    ctl::make(Command93, w, shortCaptions() ? "Expenses/ Venders" : "Expenses/Venders",
              [this] { Command93_Click(); });
    ctl::make(Command27, w, "X", [this] { Command27_Click(); });
    ctl::make(Command28, w, "--", [this] { Command28_Click(); });
    ctl::make(Command124, w, "Edit Menu/ inventory", [this] { Command124_Click(); });
    ctl::make(Command96, w, "Side/ More", [this] { Command96_Click(); });
    ctl::make(Command123, w, "<<More Catgry Mode", [this] { Command123_Click(); });
    ctl::make(Command110, w, "-", [this] { Command110_Click(); });
    ctl::make(Command111, w, "+", [this] { Command111_Click(); });
    ctl::make(Command106, w, "Add2", [this] { Command106_Click(); });
    ctl::make(Command105, w, "Add3", [this] { Command105_Click(); });
    ctl::make(Command104, w, "Srvc", [this] { Command104_Click(); });
    if (has("Command108"))
        ctl::make(Command108, w, "Misc", [this] { Command108_Click(); });
    ctl::make(Command114, w, "Special", [this] { Command114_Click(); });
    ctl::make(Command9, w, "Misc Item", [this] { Command9_Click(); });
    ctl::make(Command77, w, "Misc Item", [this] { Command77_Click(); });
    ctl::make(Command12, w, "Clear", [this] { Command12_Click(); });
    ctl::make(Command25, w, "Find/barcode", [this] { Command25_Click(); });
    // The only button in this run made with no Click handler; it is also hidden.
    ctl::make(Command100, w, "Click here if you can't see everythig or 800/600 res/Small screen/or big menu");
    hiddenAtDesign(Command100);
    ctl::make(Command1, w, "Report", [this] { Command1_Click(); });
    ctl::make(Command118, w, "Edit Sales [admin]", [this] { Command118_Click(); });
    ctl::make(Command103, w, "+Open/ Call-in / Online Order", [this] { Command103_Click(); });
    ctl::make(Command101, w, shortCaptions() ? "Log-in Cashier" : "Server/ Cashier",
              [this] { Command101_Click(); });
    ctl::make(Command102, w, shortCaptions() ? "Clck-In" : "Clock-in / Scan Card",
              [this] { Command102_Click(); });
    ctl::make(Command107, w, "Tip", [this] { Command107_Click(); });
    ctl::make(Command117, w, "Discounts",
              [this] { Command117_Click(); });
    ctl::make(Command37, w, shortCaptions() ? "Refund" : "Return / Excng", [this] { Command37_Click(); });
    ctl::make(Command29, Frame6, "New/update", [this] { Command29_Click(); });
    // Command32, Command113, Command5 and Command16 are made only when has() allows them. Command5
    // and Command16 are own-only, so a layout must list them in adds().
    if (has("Command32"))
        ctl::make(Command32, w, "Item Look-up", [this] { Command32_Click(); });
    ctl::make(Command42, w, "Items", [this] { Command42_Click(); });
    ctl::make(Command4, w, "10.00", [this] { Command4_Click(); });
    ctl::make(Command112, w, "20.00", [this] { Command112_Click(); });
    if (has("Command113"))
        ctl::make(Command113, w, "50.00", [this] { Command113_Click(); });
    if (has("Command5"))
        ctl::make(Command5, w, "25.00", [this] { Command5_Click(); });
    if (has("Command16"))
        ctl::make(Command16, w, "30.00", [this] { Command16_Click(); });

    // The shortcut frame's buttons press the window buttons it covers, so
    // each runs that button's Click with its password gate.
    if (has("Frame7")) {
        // The mapping is Expense to Command93, Clock-in to Command102, Refund to Command37 and
        // Edit/Menu to Command124. All four target buttons were made above; press() is called only
        // when the click happens.
        ctl::make(Command38, Frame7, "Expense", [this] { Command93->press(); });
        ctl::make(Command40, Frame7, "Clock-in", [this] { Command102->press(); });
        ctl::make(Command35, Frame7, "Refund", [this] { Command37->press(); });
        ctl::make(Command41, Frame7, "Edit/Menu", [this] { Command124->press(); });
        // Text9 is hidden at design, but its change, click, focus and key events are wired anyway.
        ctl::make(Text9, Frame7, "Misc");
        hiddenAtDesign(Text9);
        Text9->onChange = [this] { Text9_Change(); };
        Text9->onClick = [this] { Text9_Click(); };
        Text9->onGotFocus = [this] { Text9_GotFocus(); };
        Text9->onKeyPress = [this](int& k) { Text9_KeyPress(k); };
    }

    // The price keypad. Touch keys: the entry box keeps the focus.
    const std::pair<Ctl<CommandButton>*, const char*> keypadKeys[] = {
        {&Command46, "1"}, {&Command45, "2"}, {&Command23, "3"}, {&Command24, "4"},
        {&Command17, "5"}, {&Command18, "6"}, {&Command19, "7"}, {&Command20, "8"},
        {&Command57, "9"}, {&Command21, "0"}, {&Command22, "00"}, {&Command2, "0.00"}};
    // Twelve keys, each bound to its own digit string. Command22 passes "00", and Command2 passes
    // "000" in place of its caption.
    for (const auto& [key, caption] : keypadKeys) {
        // "0.00" types three zeros: five and "0.00" is 50.00.
        const QString digits = QLatin1String(caption) == QLatin1String("0.00")
                                   ? QStringLiteral("000") : QString::fromLatin1(caption);
        CommandButton* b =
            ctl::make(*key, w, QString::fromLatin1(caption), [this, digits] { keypad(digits); });
        b->setFocusPolicy(Qt::NoFocus);
    }

    // The on-screen keyboard: the shared keys, and Done (26) and Search (40)
    // of the screen's own (there is no key 39).
    for (int i = 0; i <= 40; ++i) {
        // Indexes 0 to 40 are tried. Key 39 is own-only, so it is made only when listed in adds().
        // smallsimple's lacks() drops key 40, so it gets no Search key.
        if (!has("cmdkeyletter", i))
            continue;
        const QString caption = i == 40   ? QStringLiteral("Search")
                                : i == 26 ? QStringLiteral("Done")
                                          : keyboard::caption(i);
        // Every key is parented to Frame5. The index is captured by value, so each key reports its
        // own number to cmdkeyletter_Click.
        CommandButton* k = ctl::make(cmdkeyletter, i, Frame5, caption, [this, i] { cmdkeyletter_Click(i); });
        k->setFocusPolicy(Qt::NoFocus);
    }

    // Receipt.
    ctl::make(txtreceipt, w);
    ctl::make(Text5, w);
    ctl::make(txtreporttop, w);
    // The receipt boxes and the report header start hidden.
    for (QWidget* c : {static_cast<QWidget*>(txtreceipt), static_cast<QWidget*>(Text5),
                       static_cast<QWidget*>(txtreporttop)})
        hiddenAtDesign(c);
    ctl::make(Picture1, w);
    // Only where the layout adds it.
    if (has("Picture14"))
        ctl::make(Picture14, w);

    // Check boxes.
    ctl::make(Check1, w, "Auto print Receipt");
    ctl::make(Check2, w, "Go Back to: ");
    ctl::make(Check3, w, "Don't print user/dfalt", [this] { Check3_Click(); });
    ctl::make(Check4, w, "Print logo on receipt");
    ctl::make(Check5, w, "Select employee on each add");
    ctl::make(Check55, w, "Done Show keyboard");
    ctl::make(checkprinkbarccode, w, "Print barcode", [this] { checkprinkbarccode_Click(); });

    // Labels.
    ctl::make(Label43, w, "Time");
    // The four counters start at "0", under the Ring, Void, N/Sale and Del headings made next.
    for (Ctl<Label>* l : {&Label33, &Label41, &Label42, &Label52})
        ctl::make(*l, w, "0");
    ctl::make(Label48, w, "Ring");
    ctl::make(Label49, w, "Void");
    ctl::make(Label50, w, "N/Sale");
    ctl::make(Label51, w, "Del");
    ctl::make(lblticketnumber2, w, "1");
    ctl::make(lblcurcashier, w, "!default");
    ctl::make(lblcurcashier_id, w, "0000");
    ctl::make(lblordertype, w, "");
    ctl::make(lblordernumber, w, "");
    ctl::make(lblactivecatgory, w, "0");
    hiddenAtDesign(lblactivecatgory);
    ctl::make(Label2, w);
    ctl::make(Label31, w);
    ctl::make(Label35, w);
    ctl::make(Label19, w);
    ctl::make(Label21, w);
    ctl::make(Label45, w);
    if (has("Label7")) {
        ctl::make(Label7, w, "$");
        hiddenAtDesign(Label7);
    }
    // Every name here is own-only, so each label is made only where adds() lists it. smallsimple
    // adds Label1, Label6, Label15, Label44 and Label17, but not lblhas_inventory_changed.
    const std::pair<Ctl<Label>*, const char*> headings[] = {
        {&Label1, "Price/tend"}, {&Label6, "Item"}, {&Label15, "Dcnt%"},
        {&Label44, "Total Dscnts:"}, {&Label17, ""}, {&lblhas_inventory_changed, ""}};
    for (const auto& [label, caption] : headings)
        if (has(label->name()))
            ctl::make(*label, w, QString::fromLatin1(caption));

    // Customer boxes: filled by the customer look-up, hidden until then.
    for (Ctl<TextBox>* t : {&txtcustphone_left, &txtcustname_left, &txtcustinfo_left,
                            &txtcustpoint_left, &txtjoindate_left, &txtpointperdollar_left,
                            &txtcashvalue_left, &txtcustomertotpurchase}) {
        // These seven boxes, plus the total-purchase box, start hidden, as do the cash-earned
        // label, the active-customer label and "Use Point".
        ctl::make(*t, w);
        hiddenAtDesign(*t);
    }
    ctl::make(lblcashearn, w);
    hiddenAtDesign(lblcashearn);
    ctl::make(lblactivecutomer, w);
    hiddenAtDesign(lblactivecutomer);
    ctl::make(cmdusemypoint, w, "Use Point ", [this] { cmdusemypoint_Click(); });
    hiddenAtDesign(cmdusemypoint);

    // Item buttons, stock boxes and sold-out markers.
    auto marker = [](PictureBox* p) {
        // Every marker gets the same shared image and starts hidden.
        p->setPicture(soldOutPicture());
        p->setVisible(false);
    };
    // There are 19 shortcut slots. lblcat and txtmainmenuQT are always made, and lblmainmenu only
    // where the layout does not lack it; smallsimple lacks slot 18.
    for (int i = 0; i < 19; ++i) {
        ctl::make(lblcat, i, w)->setVisible(false);
        if (has("lblmainmenu", i)) {
            Label* l = ctl::make(lblmainmenu, i, w);
            l->setAutoFillBackground(true);
            // Slots 17 and 18, when present, start with the caption "Hats Misc".
            if (i >= 17)
                l->setText(QStringLiteral("Hats Misc"));
        }
        ctl::make(txtmainmenuQT, i, w);
    }
    // The sold-out markers of the shortcut row; a layout may have more of
    // them than labels.
    for (int i = 0; i < 30; ++i)
        if (i < 19 || has("imgtop", i))
            marker(ctl::make(imgtop, i, w));
    // There are three 30-item groups: side orders in Frame2, specials in Frame1 and categories in
    // Frame4. Each has a button, a stock box and a marker. Only the side-order, specials and
    // category buttons get Click handlers here.
    for (int j = 0; j < 30; ++j) {
        ctl::make(cmdsideorder, j, Frame2, [this, j] { cmdsideorder_Click(j); });
        ctl::make(txtsideorderQT, j, Frame2);
        marker(ctl::make(imgside, j, Frame2));
        ctl::make(cmdspecials, j, Frame1, [this, j] { cmdspecials_Click(j); });
        ctl::make(txtcmdspecialsQT, j, Frame1);
        marker(ctl::make(imgmain, j, Frame1));
        ctl::make(cmdcats, j, Frame4, [this, j] { cmdcats_Click(j); });
        ctl::make(txtcatsQT, j, Frame4);
        marker(ctl::make(imgcat, j, Frame4));
    }

    // Timers in their design state.
    auto timer = [w](Ctl<FormTimer>& t, int interval, bool enabled) {
        // Sets both the enabled state and the interval before any handler is attached.
        FormTimer* f = ctl::make(t, w);
        f->setEnabled(enabled);
        f->setInterval(interval);
    };
    // The display and idle intervals come from the layout. mainform gives 1000 and 60000 ms;
    // smallsimple gives 1 and 6000 ms. Timer2 is made but gets no onTimer handler below.
    timer(Timer1, displayTimerInterval(), true);
    timer(Timer2, 2000, false);
    timer(Timer3, 2000, false);
    timer(Timer4, 2000, true);
    timer(Timer5, 60000, false);
    timer(Timer6, 1000, true);
    timer(Timer7, 200, false);
    timer(Timer8, idleTimerInterval(), true);

    // Events of the boxes, lists and labels (a button's Click is given
    // where the button is made).
    txtprice->onKeyPress = [this](int& k) { txtprice_KeyPress(k); };
    txtprice->onChange = [this] { txtprice_Change(); };
    txtprice->onGotFocus = [this] { txtprice_GotFocus(); };
    Text1->onChange = [this] { Text1_Change(); };
    Text1->onClick = [this] { Text1_Click(); };
    Text1->onGotFocus = [this] { Text1_GotFocus(); };
    Text1->onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    txtitemname->onChange = [this] { txtitemname_Change(); };
    lbltotamountleft->onChange = [this] { lbltotamountleft_Change(); };
    lbltotamountleft->onClick = [this] { lbltotamountleft_Click(); };
    txtdicountholder->onChange = [this] { txtdicountholder_Change(); };
    List1->onClick = [this] { List1_Click(); };
    List3->onClick = [this] { List3_Click(); };
    lstqt->onClick = [this] { lstqt_Click(); };
    Text8->onGotFocus = [this] { Text8_GotFocus(); };
    Text8->onKeyPress = [this](int& k) { Text8_KeyPress(k); };
    txtitemname->onKeyPress = [this](int& k) { txtitemname_KeyPress(k); };
    txtitemname->onGotFocus = [this] { txtitemname_GotFocus(); };
    txtdiscount->onGotFocus = [this] { txtdiscount_GotFocus(); };
    txtdiscount->onClick = [this] { txtdiscount_Click(); };
    txtdiscount->onLostFocus = [this] { txtdiscount_LostFocus(); };
    txtqnt->onGotFocus = [this] { txtqnt_GotFocus(); };
    txtqnt->onClick = [this] { txtqnt_Click(); };

    // Item buttons, stock boxes and markers.
    auto focusPrice = [this] { focusbox(txtprice); };
    // Mouse tracking delivers moves with no button held. The idleOnMove property is what
    // eventFilter checks to stretch the idle timer.
    auto idleOnMove = [this](QWidget* c) {
        c->setMouseTracking(true);
        c->setProperty("idleOnMove", true);
        c->installEventFilter(this);
    };
    for (int i = 0; i < 19; ++i) {
        // The first argument selects the group: 0 is the shortcut row, 1 the side orders, 2 the
        // specials and 3 the categories. The second is the slot.
        txtmainmenuQT(i)->onChange = [this, i] { stockbox_Change(0, i); };
        txtmainmenuQT(i)->onClick = focusPrice;
        lblcat(i)->onClick = [this, i] { lblcat_Click(i); };
        Label* l = lblmainmenu(i);
        // Null for a slot the layout lacks, such as smallsimple's slot 18. That slot gets no label
        // handlers.
        if (!l)
            continue;
        l->onClick = [this, i] { lblmainmenu_Click(i); };
        l->onMouseDown = [this, i](int, int, int, int) { lblmainmenu_MouseDown(i); };
        l->onMouseUp = [this, i](int, int, int, int) { lblmainmenu_MouseUp(i); };
        idleOnMove(l);
        // Marks the shortcut labels as the only controls whose mouse moves also reset BorderStyle
        // 5 in eventFilter.
        l->setProperty("borderOnMove", true);
    }
    for (int j = 0; j < 30; ++j) {
        txtsideorderQT(j)->onChange = [this, j] { stockbox_Change(1, j); };
        txtcmdspecialsQT(j)->onChange = [this, j] { stockbox_Change(2, j); };
        txtcatsQT(j)->onChange = [this, j] { stockbox_Change(3, j); };
        for (CtlArray<TextBox>* boxes : {&txtsideorderQT, &txtcmdspecialsQT, &txtcatsQT})
            boxes->at(j)->onClick = focusPrice;
        imgmain(j)->onClick = [this, j] { imgmain_Click(j); };
        idleOnMove(cmdsideorder(j));
        idleOnMove(cmdspecials(j));
    }
    idleOnMove(Label19);

    // Payment, counters and the paid-state switch.
    txtamounttend->onKeyPress = [this](int& k) { txtamounttend_KeyPress(k); };
    txtamounttend->onChange = [this] { txtamounttend_Change(); };
    txtamounttend->onGotFocus = [this] { txtamounttend_GotFocus(); };
    Label33->onChange = [this] { Label33_Change(); };
    Label4->onChange = [this] { Label4_Change(); };

    // The tender and what feeds it.
    Text4->onChange = [this] { Text4_Change(); };
    Text4->onClick = [this] { Text4_Click(); };
    Text4->onGotFocus = [this] { Text4_GotFocus(); };

    // Receipts, copies and the kitchen copy.
    txtreceipt->onChange = [this] { txtreceipt_Change(); };
    txtreporttop->onChange = [this] { txtreporttop_Change(); };

    // The unmarked corner that ends the program.
    Label45->onDblClick = [this] { Label45_DblClick(); };

    // Labels: the pressed colour, and what a touch on them does.
    for (Label* l : {Label12.get(), Label13.ifLoaded(), Label14.get(), Label5.get(), Label2.get(),
                     Label31.get()}) {
        if (!l)
            continue;
        l->onMouseDown = [this, l](int, int, int, int) { pressLabel(l); };
        l->onMouseUp = [this, l](int, int, int, int) { releaseLabel(l); };
    }
    // The quick-ring labels have no price of their own: a touch only ends
    // their press.
    for (Label* l : {Label12.get(), Label14.get(), Label5.get()})
        l->onClick = [this, l] { releaseLabel(l); };
    // A double-click on Label14 also only ends the press.
    Label14->onDblClick = [this] { releaseLabel(Label14); };
    Label2->onClick = [this] { Label2_Click(); };
    Label31->onClick = [this] { Label31_Click(); };
    Label19->onClick = focusPrice;
    Label4->onClick = focusPrice;
    Label43->onClick = focusPrice;
    Label21->onClick = [this] { Label21_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer6->onTimer = [this] { Timer6_Timer(); };
    Timer7->onTimer = [this] { Timer7_Timer(); };
    Timer8->onTimer = [this] { Timer8_Timer(); };
    Timer3->onTimer = [this] { Timer3_Timer(); };
    // Timer4 and Timer5 hand off to closeschedule. Timer4 also receives screendate.
    Timer4->onTimer = [this] { closeschedule::Timer4_Timer(*this, screendate); };
    Timer5->onTimer = [this] { closeschedule::Timer5_Timer(*this); };

    // Moving a control into another container keeps its name: one map
    // serves the three passes.
    const ControlMap byName = controlsByName(w);
    dress(byName);
    arrange(byName);
    stack(byName);
    // A caption the screen's size cuts takes a smaller font: the cashier
    // reads every total, button and option whole at any display size.
    for (QWidget* c : byName)
        screenfit::caption(c);

    // The window's own show: a screen shown with the lock option on locks.
    lockCheckedOnShow_ = false;
    // lockCheckedOnShow_ is cleared just before this, so the first Show event reaching eventFilter
    // calls lockIfAsked exactly once.
    w->installEventFilter(this);
}

// Whichever branch runs, the event is still passed to Form::eventFilter, and nothing here consumes
// it.
bool OrderScreen::eventFilter(QObject* watched, QEvent* event)
{
    // isLoaded is checked first in each branch, before any control of the window is touched.
    if (isLoaded() && watched == List1.ifLoaded()->viewport() && event->type() == QEvent::MouseMove)
        List1_MouseMove();
    else if (isLoaded() && event->type() == QEvent::MouseMove
             && watched->property("idleOnMove").toBool()) {
        // The item labels also end the tool-window style "--" left behind.
        if (watched->property("borderOnMove").toBool() && BorderStyle == 5)
            BorderStyle = 0;
        // Each move over a tracked control sets the idle timer to 60000 ms, whatever
        // idleTimerInterval gave. For smallsimple that lengthens it from 6000 ms.
        Timer8->setInterval(60000);
    }
    else if (isLoaded() && watched == windowIfLoaded() && event->type() == QEvent::Show
             && !lockCheckedOnShow_) {
        // The resize that comes with the first show runs before the window
        // counts as visible; the lock check it would make is made here.
        lockCheckedOnShow_ = true;
        lockIfAsked();
    }
    return Form::eventFilter(watched, event);
}

void OrderScreen::arrange(const ControlMap& byName)
{
    // Entries whose control is not in the map are skipped. If a control is named twice, the later
    // entry's place call wins.
    for (const Geometry& g : arrangement()) {
        if (QWidget* c = byName.value(controlName(g.name, g.index)))
            ctl::place(c, g.left, g.top, g.width, g.height);
    }
}


// The base screen has no looks. A layout that does not override this keeps the design state that
// build gives.
const std::vector<OrderScreen::Look>& OrderScreen::looks() const
{
    static const std::vector<Look> none;
    return none;
}

// With nothing lacked, has() answers true for every name that is not own-only.
const std::vector<OrderScreen::Named>& OrderScreen::lacks() const
{
    static const std::vector<Named> none;
    return none;
}

// With nothing added, has() answers false for every own-only name, so Frame7, Frame3 and the
// heading labels are never made.
const std::vector<OrderScreen::Named>& OrderScreen::adds() const
{
    static const std::vector<Named> none;
    return none;
}

// With nothing to stack, controls keep the order in which build made them.
const std::vector<OrderScreen::Stacking>& OrderScreen::stacking() const
{
    static const std::vector<Stacking> none;
    return none;
}

const std::vector<OrderScreen::Named>& OrderScreen::shortcutFrame()
{
    // The shortcut frame, its four buttons and Text9, plus the Command5 and Command16 quick
    // amounts. A layout's adds() can append this whole list; smallsimple does.
    static const std::vector<Named> n = {{"Frame7"},    {"Command35"}, {"Command38"},
                                         {"Command40"}, {"Command41"}, {"Text9"},
                                         {"Command5"},  {"Command16"}};
    return n;
}

// Appends container moves only, and dress applies them in this order. Shortcut slots go into
// Frame2, slot 17's label and the stock boxes of slots 17 and 18 go into Frame6, side orders go
// onto the window, and the customer boxes go into Frame3.
void OrderScreen::stripContainers(std::vector<Look>& k)
{
    const LookAdder look{k};
    for (int i = 0; i < 19; ++i) {
        look.in("Frame2", "lblcat", i);
        if (i < 17) {
            look.in("Frame2", "lblmainmenu", i);
            look.in("Frame2", "txtmainmenuQT", i);
        }
    }
    // Markers 0 to 28 only; marker 29 stays where build put it.
    for (int i = 0; i < 29; ++i)
        look.in("Frame2", "imgtop", i);
    look.in("Frame6", "lblmainmenu", 17);
    look.in("Frame6", "txtmainmenuQT", 17);
    look.in("Frame6", "txtmainmenuQT", 18);
    for (int i = 0; i < 30; ++i) {
        // An empty container name means the window itself; see dress.
        look.in("", "cmdsideorder", i);
        look.in("", "txtsideorderQT", i);
        look.in("", "imgside", i);
    }
    for (const char* n : {"txtcustphone_left", "txtcustname_left", "txtcustinfo_left",
                          "txtcustpoint_left", "txtjoindate_left", "txtpointperdollar_left",
                          "txtcashvalue_left"})
        look.in("Frame3", n);
}

// For example, has("Frame7") is own-only, so it is true only when adds() lists it. smallsimple's
// adds does through shortcutFrame, while mainform keeps the empty base adds. has("Command4") is
// not own-only, so it is true unless lacks() names it.
bool OrderScreen::has(const char* name, int index) const
{
    // Indexes must match exactly, so an entry without an index matches only a query without one.
    auto same = [&](const Named& n) { return index == n.index && std::strcmp(n.name, name) == 0; };
    // Key 39 was never on any keyboard; the heading labels, the customer
    // frame, the shortcut frame and the extra quick amounts only where a
    // layout adds them.
    static const char* const ownOnly[] = {"Command5",  "Command16", "Frame3",    "Label1",
                                          "Label6",    "Label15",   "Label44",   "Label17",
                                          "lblhas_inventory_changed", "Frame7",  "Command35",
                                          "Command38", "Command40", "Command41", "Text9",
                                          "Picture14", "Label7"};
    // Markers from 19 upward are own-only: a layout must add each one to have it made.
    const bool own = std::any_of(std::begin(ownOnly), std::end(ownOnly),
                                 [&](const char* o) { return std::strcmp(o, name) == 0; })
                     || (std::strcmp(name, "cmdkeyletter") == 0 && index == 39)
                     || (std::strcmp(name, "imgtop") == 0 && index >= 19);
    if (own)
        return std::any_of(adds().begin(), adds().end(), same);
    return std::none_of(lacks().begin(), lacks().end(), same);
}

// Each entry is applied in a fixed order: container, caption, font, fore colour, back colour, then
// visibility. A later entry for the same control overrides an earlier one field by field.
void OrderScreen::dress(const ControlMap& byName)
{
    for (const Look& k : looks()) {
        QWidget* c = byName.value(controlName(k.name, k.index));
        if (!c)
            continue;
        if (k.container) {
            // An empty container string moves the control to the window. A named container that is
            // not in the map leaves the control where it is.
            QWidget* into = *k.container ? byName.value(QString::fromLatin1(k.container)) : window();
            if (into && into != c->parentWidget()) {
                // A control moved keeps its own Visible flag.
                const bool hidden = c->isHidden();
                c->setParent(into);
                c->setVisible(!hidden);
            }
        }
        if (k.caption)
            setDesignCaption(c, QString::fromUtf8(k.caption));
        // A font name sets the family, size and bold. With no name, only a positive size is
        // applied.
        if (k.font)
            ctl::setFont(c, QString::fromLatin1(k.font), k.fontSize, k.bold);
        else if (k.fontSize > 0)
            ctl::setFontSize(c, k.fontSize);
        if (k.foreColor)
            ctl::setForeColor(c, *k.foreColor);
        if (k.backColor)
            ctl::setBackColor(c, *k.backColor);
        // -1 leaves visibility as build set it; 1 shows the control and 0 hides it.
        if (k.visible >= 0)
            c->setVisible(k.visible == 1);
    }
}

void OrderScreen::stack(const ControlMap& byName)
{
    // Each lower sends a control to the back and each raise brings it to the front, in table
    // order. The last raised entry ends up frontmost and the last lowered ends up backmost. In
    // smallsimple, Frame6 ends frontmost and Label21 backmost, but only among controls sharing a
    // parent.
    for (const Stacking& k : stacking())
        if (QWidget* c = byName.value(controlName(k.name, k.index)))
            k.front ? c->raise() : c->lower();
}

void OrderScreen::grid(std::vector<Geometry>& g, const char* button, const char* stock,
                       const char* marker, int count, int columns, int left, int top,
                       int width, int height, int gap)
{
    for (int i = 0; i < count; ++i) {
        // Traced with smallsimple's specials (3 columns, left 120, top 240, 1320 by 1050, gap 90):
        // item 4 sits in column 1, row 1, at 120 + 1410 = 1530 and 240 + 1140 = 1380.
        const int l = left + (i % columns) * (width + gap);
        const int t = top + (i / columns) * (height + gap);
        g.push_back({button, i, l, t, width, height});
        if (stock)
            g.push_back({stock, i, l + width - 480, t + height - 330, 450, 300});
        if (marker)
            g.push_back({marker, i, l + 100, t + 30, width - 200, 300});
    }
}

std::vector<OrderScreen::Geometry> OrderScreen::scaled(const std::vector<Geometry>& from,
                                                       int fromWidth, int fromHeight,
                                                       int toWidth, int toHeight)
{
    // Works on a copy, and the result is returned by value.
    std::vector<Geometry> g = from;
    for (Geometry& c : g) {
        // The 64-bit product keeps large design values from overflowing. The division truncates,
        // so a left of 1000 scaled from width 15360 to 12045 becomes 784. Because left and width
        // are scaled separately, a right edge can shift by one unit.
        c.left = int(qint64(c.left) * toWidth / fromWidth);
        c.width = int(qint64(c.width) * toWidth / fromWidth);
        c.top = int(qint64(c.top) * toHeight / fromHeight);
        c.height = int(qint64(c.height) * toHeight / fromHeight);
    }
    return g;
}
