// The order screen's controls in their design state, and the wiring of
// their events to the shared handlers.
#include "order/orderscreen.h"
#include "order/closeschedule.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <type_traits>

namespace {

const QString clearCaption = QStringLiteral("Press Here To Clear/  Star New Order");

// The sold-out banner every marker holds: red, 69 x 24 pixels.
const QImage& soldOutPicture()
{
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

template <class T>
T* make(Ctl<T>& c, QWidget* parent, const QString& caption = QString())
{
    T* w = c.create(parent);
    if constexpr (std::is_base_of_v<QAbstractButton, T>) {
        if (!caption.isNull())
            w->setText(caption);
    } else if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QLineEdit, T>) {
        if (!caption.isNull())
            w->setText(caption);
    } else if constexpr (std::is_base_of_v<QGroupBox, T>) {
        if (!caption.isNull())
            w->setTitle(caption);
    }
    return w;
}

void hiddenAtDesign(QWidget* w) { w->setVisible(false); }

} // namespace

OrderScreen::OrderScreen(const QString& className) : Form(className) {}

void OrderScreen::build()
{
    setDesignSize(designWidth(), designHeight());
    QWidget* w = window();
    w->setWindowTitle(designCaption());

    // Frames first: their controls are created inside them.
    make(Frame2, w);
    make(Frame4, w);
    hiddenAtDesign(Frame4);
    make(Frame1, w, QStringLiteral("Common Items"));
    hiddenAtDesign(Frame1);
    make(Frame5, w);
    hiddenAtDesign(Frame5);
    make(Frame6, w);
    hiddenAtDesign(Frame6);
    make(Frame7, w);
    hiddenAtDesign(Frame7);

    // The ticket. Only the text, amount and quantity lists are shown; none
    // of them keeps the keyboard focus.
    for (Ctl<ListBox>* l : {&List1, &List3, &lstqt, &lstkeepQT, &lsttaxholder, &lstdiscount}) {
        ListBox* b = l->create(w);
        b->setFocusPolicy(Qt::NoFocus);
        // Rows added, removed, rewritten or moved; a selection is no change.
        // A list that goes with its window empties itself on the way: that
        // finds the controls reset (see followtotal).
        QAbstractItemModel* m = b->model();
        const auto changed = [this] { ticketchanged(); };
        connect(m, &QAbstractItemModel::rowsInserted, this, changed);
        connect(m, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(m, &QAbstractItemModel::rowsMoved, this, changed);
        connect(m, &QAbstractItemModel::dataChanged, this, changed);
        connect(m, &QAbstractItemModel::modelReset, this, changed);
        connect(m, &QAbstractItemModel::layoutChanged, this, changed);
    }
    hiddenAtDesign(lstkeepQT);
    hiddenAtDesign(lsttaxholder);
    hiddenAtDesign(lstdiscount);
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    List1->viewport()->installEventFilter(this);

    // Totals.
    make(Label4, w, QStringLiteral("Total:"));
    make(lbltotamountleft, w, QStringLiteral("0.00"));
    make(lbltotholder, w, QString(""));
    hiddenAtDesign(lbltotholder);
    make(lbltotbeforetax, w, QStringLiteral("0.00"));
    make(txtdicountholder, w, QStringLiteral("0"));

    // Entry boxes.
    make(txtitemname, w);
    make(txtprice, w);
    make(Text1, w);
    make(txtqnt, w, QStringLiteral("1"));
    make(txtdiscount, w, QStringLiteral("0"));
    make(txtamounttend, w);
    make(Text4, w);
    hiddenAtDesign(Text4);
    make(Text8, Frame6);
    make(Command26, Frame6, QStringLiteral("Find/add"));
    make(Command30, Frame6, QStringLiteral("Done"));
    make(Label12, Frame6, QStringLiteral("Enter barcode/Emp ID or item name"));
    make(Label13, w, QStringLiteral(" Name/Barcode"));
    make(Label5, w, QStringLiteral("Quntity"));
    make(Label14, w, QStringLiteral("B/Tax:"));

    // Buttons.
    make(btnadd, w, QStringLiteral("Add"));
    make(btnadd2, w, QStringLiteral("Add"));
    make(cmdnotax, w, QStringLiteral("Add/ NoTax"));
    make(cmdcash, w, QStringLiteral("Cash"));
    make(cmdcredit, w, QStringLiteral("Credit"));
    make(Command115, w, QStringLiteral("Online Paid"));
    make(Command36, w, QStringLiteral("No sale"));
    make(Command98, w, QStringLiteral("Void"));
    make(Command13, w, QStringLiteral("Reset Counter"));
    make(Command39, w, QStringLiteral("Delete Item"));
    make(Command3, w, QStringLiteral("Clear/  Start Over"));
    for (Ctl<CommandButton>* c : {&Command6, &Command97, &Command99}) {
        make(*c, w, clearCaption);
        hiddenAtDesign(*c);
    }
    make(Command7, w, QStringLiteral("Print to 2nd Printer"));
    make(Command14, w, QStringLiteral("2 TO GO Receipt"));
    make(Command15, w, QStringLiteral("1 TO GO Receipt"));
    make(Command10, w, QStringLiteral("1 TO HERE Receipt"));
    make(Command109, w, QStringLiteral("Print Receipt"));
    for (Ctl<CommandButton>* c : {&Command7, &Command14, &Command15, &Command10, &Command109})
        hiddenAtDesign(*c);
    make(Command33, w, QStringLiteral("Lock Screen"));
    make(Command8, w, QStringLiteral("Edit menu"));
    make(Command94, w, QStringLiteral("About"));
    make(Command27, w, QStringLiteral("X"));
    make(Command28, w, QStringLiteral("--"));
    make(Command124, w, QStringLiteral("Edit Menu/ inventory"));
    make(Command96, w, QStringLiteral("Side/ More"));
    make(Command123, w, QStringLiteral("<<More Catgry Mode"));
    make(Command110, w, QStringLiteral("-"));
    make(Command111, w, QStringLiteral("+"));
    make(Command106, w, QStringLiteral("Add2"));
    make(Command105, w, QStringLiteral("Add3"));
    make(Command104, w, QStringLiteral("Srvc"));
    make(Command108, w, QStringLiteral("Misc"));
    make(Command114, w, QStringLiteral("Special"));
    make(Command9, w, QStringLiteral("Misc Item"));
    make(Command77, w, QStringLiteral("Misc Item"));
    make(Command12, w, QStringLiteral("Clear"));
    make(Command25, w, QStringLiteral("Find/barcode"));
    make(Command100, w,
         QStringLiteral("Click here if you can't see everythig or 800/600 res/Small screen/or big menu"));
    hiddenAtDesign(Command100);
    make(Command1, w, QStringLiteral("Report"));
    make(Command118, w, QStringLiteral("Edit Sales [admin]"));
    make(Command103, w, QStringLiteral("+Open/ Call-in / Online Order"));
    make(Command107, w, QStringLiteral("Tip"));
    make(Command4, w, QStringLiteral("10.00"));
    make(Command112, w, QStringLiteral("20.00"));
    make(Command113, w, QStringLiteral("50.00"));

    // The price keypad. Touch keys: the entry box keeps the focus.
    const std::pair<Ctl<CommandButton>*, const char*> keypadKeys[] = {
        {&Command46, "1"}, {&Command45, "2"}, {&Command23, "3"}, {&Command24, "4"},
        {&Command17, "5"}, {&Command18, "6"}, {&Command19, "7"}, {&Command20, "8"},
        {&Command57, "9"}, {&Command21, "0"}, {&Command22, "00"}, {&Command2, "0.00"}};
    for (const auto& [key, caption] : keypadKeys) {
        CommandButton* b = make(*key, w, QString::fromLatin1(caption));
        b->setFocusPolicy(Qt::NoFocus);
        // "0.00" types three zeros: five and "0.00" is 50.00.
        const QString digits = QLatin1String(caption) == QLatin1String("0.00")
                                   ? QStringLiteral("000") : QString::fromLatin1(caption);
        b->onClick = [this, digits] { keypad(digits); };
    }

    // The on-screen keyboard: letters A..O, Q..Z and a small p, then Done,
    // CAP, the digits, Backspace and Search (there is no key 39).
    auto keyCaption = [](int i) -> QString {
        if (i <= 14)
            return QString(QChar('A' + i));
        if (i <= 24)
            return QString(QChar('Q' + (i - 15)));
        static const char* rest[] = {"p", "Done", "CAP", "5", "3", "7", "6", "4", "2", "1",
                                     "9", "0", "8", "<<"};
        return QString::fromLatin1(rest[i - 25]);
    };
    for (int i = 0; i <= 40; ++i) {
        if (i == 39)
            continue;
        CommandButton* k = cmdkeyletter.create(i, Frame5);
        k->setCaption(i == 40 ? QStringLiteral("Search") : keyCaption(i));
        k->setFocusPolicy(Qt::NoFocus);
        k->onClick = [this, i] { cmdkeyletter_Click(i); };
    }

    // Receipt.
    make(txtreceipt, w);
    make(Text5, w);
    make(txtreporttop, w);
    for (QWidget* c : {static_cast<QWidget*>(txtreceipt), static_cast<QWidget*>(Text5),
                       static_cast<QWidget*>(txtreporttop)})
        hiddenAtDesign(c);
    make(Picture1, w);

    // Check boxes.
    make(Check1, w, QStringLiteral("Auto print Receipt"));
    make(Check2, w, QStringLiteral("Go Back to: "));
    make(Check3, w, QStringLiteral("Don't print user/dfalt"));
    make(Check4, w, QStringLiteral("Print logo on receipt"));
    make(Check5, w, QStringLiteral("Select employee on each add"));
    make(Check55, w, QStringLiteral("Done Show keyboard"));
    make(checkprinkbarccode, w, QStringLiteral("Print barcode"));

    // Labels.
    make(Label43, w, QStringLiteral("Time"));
    for (Ctl<Label>* l : {&Label33, &Label41, &Label42, &Label52})
        make(*l, w, QStringLiteral("0"));
    make(Label48, w, QStringLiteral("Ring"));
    make(Label49, w, QStringLiteral("Void"));
    make(Label50, w, QStringLiteral("N/Sale"));
    make(Label51, w, QStringLiteral("Del"));
    make(lblticketnumber2, w, QStringLiteral("1"));
    make(lblcurcashier, w, QStringLiteral("!default"));
    make(lblcurcashier_id, w, QStringLiteral("0000"));
    make(lblordertype, w, QString(""));
    make(lblordernumber, w, QString(""));
    make(lblactivecatgory, w, QStringLiteral("0"));
    hiddenAtDesign(lblactivecatgory);
    make(Label2, w);
    make(Label31, w);
    make(Label35, w);
    make(Label19, w);
    make(Label21, w);
    make(Label45, w);

    // Customer boxes: filled by the customer look-up, hidden until then.
    for (Ctl<TextBox>* t : {&txtcustphone_left, &txtcustname_left, &txtcustinfo_left,
                            &txtcustpoint_left, &txtjoindate_left, &txtpointperdollar_left,
                            &txtcashvalue_left, &txtcustomertotpurchase}) {
        make(*t, w);
        hiddenAtDesign(*t);
    }
    make(lblcashearn, w);
    hiddenAtDesign(lblcashearn);
    make(lblactivecutomer, w);
    hiddenAtDesign(lblactivecutomer);
    make(cmdusemypoint, w, QStringLiteral("Use Point "));
    hiddenAtDesign(cmdusemypoint);

    // Item buttons, stock boxes and sold-out markers.
    auto marker = [](PictureBox* p) {
        p->setPicture(soldOutPicture());
        p->setVisible(false);
    };
    for (int i = 0; i < 19; ++i) {
        lblcat.create(i, w)->setVisible(false);
        Label* l = lblmainmenu.create(i, w);
        l->setAutoFillBackground(true);
        if (i >= 17)
            l->setText(QStringLiteral("Hats Misc"));
        txtmainmenuQT.create(i, w);
        marker(imgtop.create(i, w));
    }
    for (int j = 0; j < 30; ++j) {
        cmdsideorder.create(j, Frame2);
        txtsideorderQT.create(j, Frame2);
        marker(imgside.create(j, Frame2));
        cmdspecials.create(j, Frame1);
        txtcmdspecialsQT.create(j, Frame1);
        marker(imgmain.create(j, Frame1));
        cmdcats.create(j, Frame4);
        txtcatsQT.create(j, Frame4);
        marker(imgcat.create(j, Frame4));
    }

    // Timers in their design state.
    auto timer = [w](Ctl<FormTimer>& t, int interval, bool enabled) {
        FormTimer* f = t.create(w);
        f->setEnabled(enabled);
        f->setInterval(interval);
    };
    timer(Timer1, displayTimerInterval(), true);
    timer(Timer2, 2000, false);
    timer(Timer3, 2000, false);
    timer(Timer4, 2000, true);
    timer(Timer5, 60000, false);
    timer(Timer6, 1000, true);
    timer(Timer7, 200, false);
    timer(Timer8, idleTimerInterval(), true);

    // Events.
    txtprice->onKeyPress = [this](int& k) { txtprice_KeyPress(k); };
    txtprice->onChange = [this] { txtprice_Change(); };
    txtprice->onGotFocus = [this] { txtprice_GotFocus(); };
    Text1->onChange = [this] { Text1_Change(); };
    Text1->onClick = [this] { Text1_Click(); };
    Text1->onGotFocus = [this] { Text1_GotFocus(); };
    Text1->onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    txtitemname->onChange = [this] { txtitemname_Change(); };
    btnadd->onClick = [this] { btnadd_Click(); };
    btnadd2->onClick = [this] { btnadd2_Click(); };
    lbltotamountleft->onChange = [this] { lbltotamountleft_Change(); };
    lbltotamountleft->onClick = [this] { lbltotamountleft_Click(); };
    txtdicountholder->onChange = [this] { txtdicountholder_Change(); };
    List1->onClick = [this] { List1_Click(); };
    List3->onClick = [this] { List3_Click(); };
    lstqt->onClick = [this] { lstqt_Click(); };
    Command33->onClick = [this] { Command33_Click(); };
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
    auto idleOnMove = [this](QWidget* c) {
        c->setMouseTracking(true);
        c->setProperty("idleOnMove", true);
        c->installEventFilter(this);
    };
    for (int i = 0; i < 19; ++i) {
        txtmainmenuQT(i)->onChange = [this, i] { stockbox_Change(0, i); };
        txtmainmenuQT(i)->onClick = focusPrice;
        lblmainmenu(i)->onClick = [this, i] { lblmainmenu_Click(i); };
        lblmainmenu(i)->onMouseDown = [this, i](int, int, int, int) { lblmainmenu_MouseDown(i); };
        lblmainmenu(i)->onMouseUp = [this, i](int, int, int, int) { lblmainmenu_MouseUp(i); };
        idleOnMove(lblmainmenu(i));
        lblcat(i)->onClick = [this, i] { lblcat_Click(i); };
    }
    for (int j = 0; j < 30; ++j) {
        txtsideorderQT(j)->onChange = [this, j] { stockbox_Change(1, j); };
        txtcmdspecialsQT(j)->onChange = [this, j] { stockbox_Change(2, j); };
        txtcatsQT(j)->onChange = [this, j] { stockbox_Change(3, j); };
        for (CtlArray<TextBox>* boxes : {&txtsideorderQT, &txtcmdspecialsQT, &txtcatsQT})
            boxes->at(j)->onClick = focusPrice;
        cmdsideorder(j)->onClick = [this, j] { cmdsideorder_Click(j); };
        cmdspecials(j)->onClick = [this, j] { cmdspecials_Click(j); };
        cmdcats(j)->onClick = [this, j] { cmdcats_Click(j); };
        imgmain(j)->onClick = [this, j] { imgmain_Click(j); };
        idleOnMove(cmdsideorder(j));
        idleOnMove(cmdspecials(j));
    }
    idleOnMove(Label19);
    Command96->onClick = [this] { Command96_Click(); };
    Command123->onClick = [this] { Command123_Click(); };

    // Ticket edits, tax buttons and preset names.
    Command39->onClick = [this] { Command39_Click(); };
    Command110->onClick = [this] { Command110_Click(); };
    Command111->onClick = [this] { Command111_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    cmdnotax->onClick = [this] { cmdnotax_Click(); };
    Command106->onClick = [this] { Command106_Click(); };
    Command105->onClick = [this] { Command105_Click(); };
    Command104->onClick = [this] { Command104_Click(); };
    Command108->onClick = [this] { Command108_Click(); };
    Command114->onClick = [this] { Command114_Click(); };
    Command9->onClick = [this] { Command9_Click(); };
    Command77->onClick = [this] { Command77_Click(); };
    Command12->onClick = [this] { Command12_Click(); };
    Command25->onClick = [this] { Command25_Click(); };
    Command26->onClick = [this] { Command26_Click(); };
    Command30->onClick = [this] { Command30_Click(); };

    // Payment, counters and the paid-state switch.
    txtamounttend->onKeyPress = [this](int& k) { txtamounttend_KeyPress(k); };
    txtamounttend->onChange = [this] { txtamounttend_Change(); };
    txtamounttend->onGotFocus = [this] { txtamounttend_GotFocus(); };
    Command36->onClick = [this] { Command36_Click(); };
    Command98->onClick = [this] { Command98_Click(); };
    Command13->onClick = [this] { Command13_Click(); };
    Label33->onChange = [this] { Label33_Change(); };
    Label4->onChange = [this] { Label4_Change(); };

    // The tender and what feeds it.
    cmdcash->onClick = [this] { cmdcash_Click(); };
    cmdcredit->onClick = [this] { cmdcredit_Click(); };
    Command115->onClick = [this] { Command115_Click(); };
    cmdusemypoint->onClick = [this] { cmdusemypoint_Click(); };
    Command107->onClick = [this] { Command107_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
    Command112->onClick = [this] { Command112_Click(); };
    Command113->onClick = [this] { Command113_Click(); };
    Text4->onChange = [this] { Text4_Change(); };
    Text4->onClick = [this] { Text4_Click(); };
    Text4->onGotFocus = [this] { Text4_GotFocus(); };

    // Receipts, copies and the kitchen copy.
    Command109->onClick = [this] { Command109_Click(); };
    Command10->onClick = [this] { Command10_Click(); };
    Command15->onClick = [this] { Command15_Click(); };
    Command14->onClick = [this] { Command14_Click(); };
    Command7->onClick = [this] { Command7_Click(); };
    Check3->onClick = [this] { Check3_Click(); };
    checkprinkbarccode->onClick = [this] { checkprinkbarccode_Click(); };
    txtreceipt->onChange = [this] { txtreceipt_Change(); };
    txtreporttop->onChange = [this] { txtreporttop_Change(); };

    // The daily report, the sale editor and the day-close schedule.
    Command1->onClick = [this] { Command1_Click(); };
    Command118->onClick = [this] { Command118_Click(); };

    // The next ticket after a sale, About, minimise and exit.
    Command6->onClick = [this] { Command6_Click(); };
    Command97->onClick = [this] { Command97_Click(); };
    Command99->onClick = [this] { Command99_Click(); };
    Command94->onClick = [this] { Command94_Click(); };
    Command27->onClick = [this] { Command27_Click(); };
    Command28->onClick = [this] { Command28_Click(); };
    Label45->onDblClick = [this] { Label45_DblClick(); };

    // Labels: the pressed colour, and what a touch on them does.
    for (Label* l : {Label12.get(), Label13.get(), Label14.get(), Label5.get(), Label2.get(),
                     Label31.get()}) {
        l->onMouseDown = [this, l](int, int, int, int) { pressLabel(l); };
        l->onMouseUp = [this, l](int, int, int, int) { releaseLabel(l); };
    }
    // The quick-ring labels have no price of their own: a touch only ends
    // their press.
    for (Label* l : {Label12.get(), Label14.get(), Label5.get()})
        l->onClick = [this, l] { releaseLabel(l); };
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
    Timer4->onTimer = [this] { closeschedule::Timer4_Timer(*this, screendate); };
    Timer5->onTimer = [this] { closeschedule::Timer5_Timer(*this); };

    arrange();

    // The window's own show: a screen shown with the lock option on locks.
    lockCheckedOnShow_ = false;
    w->installEventFilter(this);
}

bool OrderScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (isLoaded() && watched == List1.ifLoaded()->viewport() && event->type() == QEvent::MouseMove)
        List1_MouseMove();
    else if (isLoaded() && event->type() == QEvent::MouseMove
             && watched->property("idleOnMove").toBool())
        Timer8->setInterval(60000);
    else if (isLoaded() && watched == windowIfLoaded() && event->type() == QEvent::Show
             && !lockCheckedOnShow_) {
        // The resize that comes with the first show runs before the window
        // counts as visible; the lock check it would make is made here.
        lockCheckedOnShow_ = true;
        lockIfAsked();
    }
    return Form::eventFilter(watched, event);
}

void OrderScreen::arrange()
{
    // One pass over the controls by name, not a search per entry.
    QHash<QString, QWidget*> byName;
    for (QWidget* c : window()->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !byName.contains(c->objectName()))
            byName.insert(c->objectName(), c);
    for (const Geometry& g : arrangement()) {
        const QString name = g.index < 0 ? QString::fromLatin1(g.name)
                                         : QStringLiteral("%1(%2)").arg(QLatin1String(g.name)).arg(g.index);
        if (QWidget* c = byName.value(name))
            ctl::place(c, g.left, g.top, g.width, g.height);
    }
}

void OrderScreen::grid(std::vector<Geometry>& g, const char* button, const char* stock,
                       const char* marker, int count, int columns, int left, int top,
                       int width, int height, int gap)
{
    for (int i = 0; i < count; ++i) {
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
    std::vector<Geometry> g = from;
    for (Geometry& c : g) {
        c.left = int(qint64(c.left) * toWidth / fromWidth);
        c.width = int(qint64(c.width) * toWidth / fromWidth);
        c.top = int(qint64(c.top) * toHeight / fromHeight);
        c.height = int(qint64(c.height) * toHeight / fromHeight);
    }
    return g;
}
