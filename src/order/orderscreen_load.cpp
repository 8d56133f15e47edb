// Loading the order screen from the shared tables, its resize and unload.
#include "core/moduletables.h"
#include "app/resize.h"
#include "app/services.h"
#include "order/orderscreen.h"
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "order/screenfit.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/onedayreport.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "staff/frmlogin.h"

#include <QApplication>

using textrules::toNumber;

namespace {

// A colour text of the tables applied to a control; a text that is no
// number leaves the control's colour as it is.
void applyColor(QWidget* w, const QString& colorText)
{
    if (!w)
        return;
    if (const auto v = toNumber(colorText))
        ctl::setBackColor(w, qint64(*v));
}

void sameColorAs(QWidget* w, QWidget* model)
{
    if (w && model)
        ctl::setBackColor(w, ctl::backColor(model));
}

QString entry(const QStringList& table, int i) { return table.value(i); }

void setShown(QWidget* w, bool on)
{
    if (w)
        w->setVisible(on);
}

} // namespace

void OrderScreen::Form_Load()
{
    scanforbar = true;
    if (fitsToScreenWidth() && screen::width() >= 19200)
        widthLayoutStep();

    for (CtlArray<PictureBox>* markers : {&imgcat, &imgmain, &imgtop, &imgside})
        for (int i = 0; i < 30; ++i)
            setShown(markers->at(i), false);
    mod::skipreceiptonce = false;
    for (int i = 0; i < 19; ++i) {
        setShown(lblmainmenu(i), true);
        setShown(txtmainmenuQT(i), true);
    }
    mod::todaydatafile = textfile::dataPath(QStringLiteral("mytodaydata.txt"));
    textfile::ensureDataFolder();
    // Records the last run could not write, and a table payment a stop cut
    // short, are put right before this run writes any.
    sales::recoverrecords();
    tellrecordnotices();

    form<grocerryandrestaredit>().load();
    form<frmaddremoveitem>().load();
    form<clkinout>().load();
    // Taken once the editor has read the settings, so that a screen loaded
    // before the tables were filled still returns to the default rate.
    if (const auto rate = toNumber(mod::taxentry(mod::tax::main)))
        savedtaxrate = *rate;
    else
        savedtaxrate = mod::currenttaxrate;

    loadCashier();

    Frame1->setCaption(QStringLiteral("Quick Ring From ") + entry(mod::categoryname, 3));
    Label35->setCaption(QStringLiteral("Options From ") + entry(mod::categoryname, 1));
    screendate = textrules::shortDate(Clock::today());
    if (const auto rate = toNumber(mod::taxentry(mod::tax::main)))
        mod::currenttaxrate = *rate;
    // No item is being rung until a ring path hands one in.
    mod::currentitemindex = -1;

    Label2->setCaption(entry(mod::categoryname, 1));
    applyColor(Label2, entry(mod::categorycolor, 1));
    Label31->setCaption(entry(mod::categoryname, 2));
    applyColor(Label31, entry(mod::categorycolor, 2));
    Command96->setCaption(entry(mod::categoryname, 3));
    applyColor(Command96, entry(mod::categorycolor, 3));
    for (int i = 0; i < 19; ++i) {
        lblcat(i)->setCaption(entry(mod::categoryname, i));
        applyColor(lblcat(i), entry(mod::categorycolor, i));
    }
    for (int i = 0; i <= 16; ++i)
        if (Label* l = lblmainmenu(i))
            l->setCaption(entry(mod::menuitemname, i));

    // The top row: slots 0..18; a slot without a label of its own keeps
    // its stock box and its marker at their design places.
    for (int i = 0; i < 19; ++i) {
        Label* label = lblmainmenu(i);
        TextBox* box = txtmainmenuQT(i);
        lblcat(i)->setVisible(false);
        box->setText(entry(mod::menuitemstock, i));
        applyColor(label, entry(mod::menuitemcolor, i));
        sameColorAs(box, label);
        if (entry(mod::menuitemtrackstock, i) == QLatin1String("1")) {
            box->setVisible(true);
            if (entry(mod::menuitemstock, i) == QLatin1String("0")) {
                PictureBox* m = imgtop(i);
                m->setVisible(true);
                sameColorAs(m, label);
                if (label)
                    ctl::place(m, ctl::left(label) + 100, ctl::top(label) + 800,
                               ctl::width(label) - 200, ctl::height(m));
            }
        } else {
            box->setVisible(false);
            imgtop(i)->setVisible(false);
        }
        stockbox_Change(0, i);
    }

    // Side orders (slots 30..59) and specials (slots 90..119).
    for (int j = 0; j < 30; ++j) {
        const int s = 30 + j;
        const bool tracked = entry(mod::menuitemtrackstock, s) == QLatin1String("1");
        if (tracked) {
            txtsideorderQT(j)->setText(entry(mod::menuitemstock, s));
            txtsideorderQT(j)->setVisible(true);
        } else {
            txtsideorderQT(j)->setVisible(false);
            imgside(j)->setVisible(false);
        }
        cmdsideorder(j)->setCaption(entry(mod::menuitemname, s));
        applyColor(cmdsideorder(j), entry(mod::menuitemcolor, s));
        sameColorAs(txtsideorderQT(j), cmdsideorder(j));
        txtsideorderQT(j)->setText(entry(mod::menuitemstock, s));
    }
    for (int j = 0; j < 30; ++j) {
        const int s = 90 + j;
        if (entry(mod::menuitemtrackstock, s) == QLatin1String("1")) {
            txtcmdspecialsQT(j)->setText(entry(mod::menuitemstock, s));
            txtcmdspecialsQT(j)->setVisible(true);
            if (entry(mod::menuitemstock, s) == QLatin1String("0"))
                imgmain(j)->setVisible(true);
        } else {
            txtcmdspecialsQT(j)->setVisible(false);
            imgmain(j)->setVisible(false);
        }
        cmdspecials(j)->setCaption(entry(mod::menuitemname, s));
        applyColor(cmdspecials(j), entry(mod::menuitemcolor, s));
        sameColorAs(txtcmdspecialsQT(j), cmdspecials(j));
    }

    // Header and footer texts of receipts and reports.
    QString* business[] = {&bussname, &bussaddress, &citystatezipcode, &phonenumber,
                           &thankyoumsg, &thankyoumsg2, &thankyoumsg3, &thankyoumsg4,
                           &thankyoumsg5, &thankyoumsg6, &thankyoumsg7, &thankyoumsg8};
    for (int i = 0; i < 12; ++i)
        *business[i] = entry(mod::businessinfo, i);

    mod::adminpassword = mod::optiontext(mod::text::password);
    mod::askpasswordflag = mod::flagtext(mod::flag::reportpassword);
    mod::dailyreportonlyflag = mod::flagtext(mod::flag::dailyreportonly);
    mod::gratuitypercent = mod::optiontext(mod::text::gratuity);
    mod::gratuitythreshold = mod::optiontext(mod::text::gratuityover);
    mod::noordertypeflag = mod::flagtext(mod::flag::noordertype);
    mod::kitchenprintflag = mod::flagtext(mod::flag::printtokitchen);
    mod::kitchenprintername = mod::optiontext(mod::text::kitchenprinter);
    mod::autokitchenprintflag = mod::flagtext(mod::flag::autoprintkitchen);
    if (const auto v = toNumber(mod::flagtext(mod::flag::autoprintreceipt)))
        Check1->setChecked(int(*v) != 0);

    for (CommandButton* b : {cmdcash.get(), cmdcredit.get(), Command115.get(), btnadd.get(),
                             btnadd2.get(), cmdnotax.get()})
        b->setEnabled(false);
    Command98->setEnabled(true);
    Command39->setEnabled(true);
    for (CommandButton* b : {Command6.get(), Command97.get(), Command99.get(), Command7.get(),
                             Command14.get(), Command15.get(), Command10.get(), Command109.get()})
        b->setVisible(false);
    // The editor's Save runs this load again over an open ticket: what is
    // due can still be paid, and the paid screen keeps its tender off.
    lbltotamountleft_Change();
    Check2->setCaption(QStringLiteral("Go Back to: ") + entry(mod::categoryname, 1));

    // A logo that cannot be read leaves the picture as it was.
    const QString logo = mod::optiontext(mod::text::logo);
    if (!logo.isEmpty()) {
        QImage img;
        if (img.load(logo))
            Picture1->setPicture(img);
    }

    // Names and captions just set are read whole at the screen's size.
    screenfit::refit(window());

    // The amount display hands the focus on to the price box, also when
    // the load runs again while another window is the active one.
    txtprice->setFocus();
    focusbox(Text1);

    // Today's figures are brought up to date unseen; the run may close the day.
    onedayreport& report = form<onedayreport>();
    report.load();
    report.getform = this;
    report.dodailyreport_t();
    report.dodailyreport_detailed_new();
    report.unload();
}

// From 1280 pixels wide the normal layout takes a wider arrangement: taller
// clear buttons, and either wider buttons (up to 1526 pixels) or the quick
// ring frame on the right. The arrangement is drawn at its own width and
// the design height; the resize then scales it on both axes to the screen,
// so it fills the screen as the design arrangement does below 1280 pixels.
// What the arrangement stretches "to the screen" it stretches to its own
// right edge, which the scaling brings to the screen's.
void OrderScreen::widthLayoutStep()
{
    const int sw = screen::width();
    auto setHeight = [](QWidget* w, int twipsHeight) {
        ctl::place(w, ctl::left(w), ctl::top(w), ctl::width(w), twipsHeight);
    };
    setHeight(Command99, 2700);
    setHeight(Command6, 5925);
    setHeight(Command7, 3950);
    setHeight(Command97, 9105);
    auto setWidth = [](QWidget* w, int twipsWidth) {
        if (w)
            ctl::place(w, ctl::left(w), ctl::top(w), twipsWidth, ctl::height(w));
    };
    auto widen = [&](QWidget* w, int by) {
        if (w)
            setWidth(w, ctl::width(w) + by);
    };
    const bool rerun = isVisible();
    const bool wide = sw > 22900;
    if (wide) {
        Frame1->setVisible(true);
        setWidth(Command99, 22980);
        setWidth(Command97, 9855);
    }
    bool widened = false;
    if (mod::settingssavedflag) {
        // A re-run after the editor's Save must not widen the controls twice.
        mod::settingssavedflag = false;
    } else if (sw < 22900) {
        setWidth(Frame4, 6000);
        for (QWidget* w : {static_cast<QWidget*>(Command8.get()), static_cast<QWidget*>(Command94.get()),
                           static_cast<QWidget*>(Command124.get()), static_cast<QWidget*>(Command96.get())})
            widen(w, 500);
        widen(lblcat(18), 590);
        for (int k = 2; k < 30; k += 3) {
            widen(cmdcats(k), 400);
            widen(cmdsideorder(k), 400);
        }
        widen(Check2, 400);
        widened = true;
    }
    if (rerun) {
        // The screen is scaled already: every control goes back to the place
        // the first load gave it at this screen's size.
        resize::resizeform(*this);
        return;
    }
    // Those stretched to the edge are left out of the arrangement's width.
    QList<QWidget*> toEdge = {Label19};
    if (widened)
        toEdge << Frame2 << Command99 << Label21 << Command97;
    int right = 0;
    for (QWidget* c : window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))
            || toEdge.contains(c) || (c == Frame1.get() && !wide))
            continue;
        right = std::max(right, ctl::left(c) + ctl::width(c));
    }
    // The same margin on the right as the arrangement keeps on the left.
    const int arranged = std::max(designWidth(), right + 60);
    setWidth(Label19, arranged);
    if (widened) {
        setWidth(Frame2, arranged - 15);
        setWidth(Command99, arranged - 40);
        setWidth(Label19, arranged - 15);
        setWidth(Label21, arranged - 15);
        // The right clear button reaches the arrangement's right edge.
        setWidth(Command97, std::min(6299, arranged - 15 - ctl::left(Command97)));
    }
    // The proportional scaling takes the arrangement as its 100 %.
    Move(0, 0, arranged, designHeight());
}

// The current cashier: the last non-empty line of data/curcashier.txt
// ("ID#name#time") wins; a missing file leaves the labels as they are.
void OrderScreen::loadCashier()
{
    const QString path = textfile::dataPath(QStringLiteral("curcashier.txt"));
    if (!textfile::exists(path))
        return;
    for (const QString& line : textfile::readLines(path)) {
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(u'#');
        if (f.size() > 1)
            lblcurcashier->setCaption(u'!' + f[1]);
        lblcurcashier_id->setCaption(f[0]);
    }
    if (lblcurcashier->Caption().isEmpty()) {
        lblcurcashier->setCaption(QStringLiteral("!default"));
        lblcurcashier_id->setCaption(QStringLiteral("0000"));
    }
}

void OrderScreen::Form_Resize()
{
    if (resizing_)
        return;
    resizing_ = true;
    resize::resizeform(*this);
    const QSize before = window()->size();
    Move(0, 0, screen::width(), screen::height());
    // The move's own resize comes back inside this one on some platforms
    // and later on others: the controls of a layout drawn to be scaled
    // follow the new size here either way.
    if (scalesToScreen() && window()->size() != before)
        resize::resizeform(*this);
    if (fontsFollowScale())
        fontsToScale();
    resizing_ = false;
    if (isVisible())
        lockIfAsked();
    txtprice->setFocus();
    Text1->setFocus();
}

void OrderScreen::fontsToScale() { resize::fontsToScale(*this); }

void OrderScreen::lockIfAsked()
{
    if (isVisible() && mod::flagon(mod::flag::idlelock))
        Command33->press();
}

void OrderScreen::Form_Unload(int&)
{
    unloadallforms();
}

// ---------------------------------------------------------------- lock

void OrderScreen::Command33_Click()
{
    // An open drop-down (a list's, a menu) grabs the mouse and the keys;
    // under the lock nothing would reach the lock dialog and the register
    // would stay frozen. A popup that will not close ends the loop.
    for (QWidget* p = QApplication::activePopupWidget(); p;) {
        p->close();
        QWidget* next = QApplication::activePopupWidget();
        p = next == p ? nullptr : next;
    }
    setEnabled(false);
    frmLogin& login = form<frmLogin>();
    login.lockscreen = true;
    login.show(this);
    login.getform = this;
    login.Label6->setCaption(QStringLiteral("Employee ID"));
    login.window()->setFocus();
    login.Text3->setFocus();
    Timer8->setEnabled(false);
}
