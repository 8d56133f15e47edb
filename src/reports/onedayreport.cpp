#include "reports/onedayreport.h"
#include "platform/make.h"

#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "app/opener.h"
#include "app/resize.h"
#include "order/orderscreen.h"
#include "order/receiptprint.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/aggregate.h"
#include "reports/form2.h"
#include "reports/frmeditsales.h"
#include "reports/stocknote.h"

#include <QEvent>
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "staff/frmlogin.h"
#include "vendors/form4big.h"

#include <QMouseEvent>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString reprintmark = QStringLiteral("******RE-PRINT******");
const QString salefile = QStringLiteral("mytodaydata.txt");

QString captionof(Ctl<Label>& label)
{
    const Label* l = label.ifLoaded();
    return l ? l->Caption() : QString();
}

// Pauses the order screen's day-close check for a minute (Timer5 turns it
// on again). An order screen that is not loaded has no timers to switch.
void pausecheck(OrderScreen* screen)
{
    if (!screen)
        return;
    if (FormTimer* t = screen->Timer4.ifLoaded())
        t->setEnabled(false);
    if (FormTimer* t = screen->Timer5.ifLoaded())
        t->setEnabled(true);
}

// The room a receipt box's Print button takes at the top of the box's
// scroll bar: the bar starts below the button, so its top arrow stays in
// reach; as high as the button at every size of the window.
class PrintRoom : public QWidget {
public:
    PrintRoom(TextArea* box, CommandButton* print) : QWidget(box), print_(print)
    {
        setObjectName(box->objectName() + QStringLiteral("_printroom"));
        print->installEventFilter(this);
        setFixedSize(0, print->height());
        box->addScrollBarWidget(this, Qt::AlignTop);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == print_ && e->type() == QEvent::Resize)
            setFixedHeight(print_->height());
        return QWidget::eventFilter(watched, e);
    }

private:
    CommandButton* print_;
};

} // namespace

// ---------------------------------------------------------------- window

void onedayreport::build()
{
    setDesignSize(15360, 11520);
    QWidget* w = window();
    w->setWindowTitle(QString());
    const QString mono = printerfonts::Receipt;

    // Left column: the summary and the note. The two report columns are as
    // wide as a receipt line needs, so that the receipt boxes on the right
    // have that room too, two to a row.
    // The report texts' rules run 38 characters: at 7.5 points they fit the
    // narrower columns without wrapping.
    constexpr double reportsize = 7.5;
    ctl::make(Label6, w, {120, 60, 3900, 360}, "One Day Report");
    ctl::make(txtreport1, w, {120, 420, 3900, 4800});
    ctl::setFont(txtreport1, mono, reportsize);
    ctl::make(txtreport2, w, {120, 420, 3900, 4800});
    ctl::setFont(txtreport2, mono, reportsize);
    txtreport2->setVisible(false);
    ctl::make(Command1, w, {120, 5280, 3900, 540}, "Print Report", [this] { Command1_Click(); });
    ctl::make(Label9, w, {120, 5940, 3900, 300}, "Out of Sock/Messages");
    ctl::make(Text16, w, {120, 6300, 3900, 4140});
    ctl::setFont(Text16, QStringLiteral("Arial"), 9, true);
    ctl::make(Command2, w, {120, 10500, 1890, 600}, "Save", [this] { Command2_Click(); });
    ctl::make(Command12, w, {2130, 10500, 1890, 600}, "View bigger", [this] { Command12_Click(); });

    // Middle column: the detailed report and the way out.
    ctl::make(Label4, w, {4140, 60, 3900, 360}, "Report");
    ctl::make(Text1, w, {4140, 420, 3900, 8820});
    ctl::setFont(Text1, mono, reportsize);
    ctl::make(Text15, w, {4140, 420, 3900, 8820});
    ctl::setFont(Text15, mono, reportsize);
    Text15->setVisible(false);
    ctl::make(Command4, w, {4140, 9360, 1890, 600}, "Print Report", [this] { Command4_Click(); });
    ctl::make(Command20, w, {6150, 9360, 1890, 600}, "Edit Sales", [this] { Command20_Click(); });
    ctl::make(Command6, w, {4140, 10080, 1890, 600}, "Settle/Start New", [this] { Command6_Click(); });
    ctl::make(Command19, w, {6150, 10080, 1890, 600}, "Close", [this] { Command19_Click(); });
    ctl::make(Command5, w, {4140, 10800, 1890, 600}, "All Report", [this] { Command5_Click(); });
    ctl::make(Label2, w, {6150, 10800, 1890, 600});

    // Right half: five stacked pages of eight receipt boxes, two columns of
    // four; each box's Print button lies over its top right corner.
    ctl::make(Label5, w, {8160, 60, 3000, 360}, "The Last 40 Transactions");
    ctl::make(Command13, w, {13020, 0, 1440, 420}, ">>Next>>", [this] { Command13_Click(); });
    ctl::make(Label12, w, {14580, 60, 600, 360}, "0");
    constexpr int boxw = 3480, boxh = 2520, printw = 720, printh = 300;
    for (int p = 0; p < pagecount; ++p) {
        Frame* page = ctl::make(Frame1, p, w, {8160, 480, 7140, 10560});
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 2; ++c) {
                const int i = boxesperpage * p + 2 * r + c;
                const int left = 60 + c * (boxw + 60), top = 200 + r * (boxh + 60);
                TextArea* box = ctl::make(txtreport, i, page, {left, top, boxw, boxh});
                if (p == 0)
                    ctl::setFont(box, mono, 8.25);
                CommandButton* print =
                    ctl::make(cmdprint, i, page, {left + boxw - printw, top, printw, printh}, "Print",
                              [this, i] { cmdprint_Click(i); });
                new PrintRoom(box, print);
            }
        }
    }
    Frame1(0)->raise();
    // The reports and receipts are read as printed: a rule or a receipt
    // line stays on one line, and a box too narrow for it scrolls sideways.
    for (TextArea* box : {txtreport1.get(), txtreport2.get(), Text1.get(), Text15.get()})
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (int i = 0; i < pagecount * boxesperpage; ++i)
        txtreport(i)->setLineWrapMode(QPlainTextEdit::NoWrap);

    ctl::make(Label3, w, {120, 11700, 4800, 300});
    Label3->setVisible(false);

    // Events of the boxes and labels.
    Label12->onChange = [this] { Label12_Change(); };
    Label2->onDblClick = [this] { Label2_DblClick(); };
    txtreport1->onDblClick = [this] { txtreport1_DblClick(); };
    Text1->onDblClick = [this] { Text1_DblClick(); };
    Text15->onDblClick = [this] { Text15_DblClick(); };
}

void onedayreport::Form_Load()
{
    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());
    resize::resizeform(*this);
    runreports();
}

void onedayreport::refresh()
{
    if (!isLoaded()) {
        load();
        return;
    }
    runreports();
}

void onedayreport::runreports()
{
    txtreport2->setText(QString());
    dodailyreport_t();
    dodailyreport_detailed_new();
}

void onedayreport::Form_Resize()
{
    resize::resizeform(*this);
}

void onedayreport::Form_Unload(int&)
{
    // Only an order screen that is on screen comes back to the front; the
    // unseen load and unload of a starting screen show nothing.
    opener::backtoopener(getform);
}

void onedayreport::fail(const QString& description)
{
    Label3->setCaption(description);
}

// ---------------------------------------------------------------- reports

dailyreport::ReportInputs onedayreport::inputs() const
{
    dailyreport::ReportInputs in = dailyreport::inputsNow(receiptprint::linewidth());
    auto* s = getformAs<OrderScreen>();
    if (!s)
        return in;
    in.screenattached = true;
    in.bussname = s->bussname;
    in.bussaddress = s->bussaddress;
    in.citystatezipcode = s->citystatezipcode;
    in.phonenumber = s->phonenumber;
    in.messages = {s->thankyoumsg,  s->thankyoumsg2, s->thankyoumsg3, s->thankyoumsg4,
                   s->thankyoumsg5, s->thankyoumsg6, s->thankyoumsg7, s->thankyoumsg8};
    in.nosalecount = captionof(s->Label41);
    in.voidcount = captionof(s->Label42);
    in.ringcount = captionof(s->Label33);
    return in;
}

void onedayreport::loadstocknote()
{
    const stocknote::Loaded note = stocknote::load();
    if (!note.ok) {
        fail(note.error);
        return;
    }
    noteheld_ = note.held;
    if (note.found)
        Text16->setText(note.text);
}

void onedayreport::reload()
{
    form<grocerryandrestaredit>().unload();
    form<frmaddremoveitem>().unload();
    form<clkinout>().unload();
    form<grocerryandrestaredit>().load();
    form<frmaddremoveitem>().load();
    form<clkinout>().load();
}

void onedayreport::closeday(dayclose::CloseCheck check, const QString& today)
{
    using dayclose::CloseCheck;
    switch (check) {
    case CloseCheck::Nothing:
        return;
    case CloseCheck::ReloadOnly:
        break;
    case CloseCheck::FileAtDateChange:
        pausecheck(getformAs<OrderScreen>());
        [[fallthrough]];
    case CloseCheck::FileAtClockTime: {
        if (closetried_)
            break;
        closetried_ = true;
        const dayclose::Result r =
            dayclose::fileTheDay(today, check == CloseCheck::FileAtDateChange);
        if (r.failed()) {
            // The window is hidden at start-up and on the schedule's run:
            // the cashier must see that the day stays open.
            fail(r.reason);
            tellclosefailed(r);
        }
        break;
    }
    }
    reload();
}

void onedayreport::dodailyreport_t()
{
    ++rundepth_;
    struct RunEnd {
        onedayreport& w;
        ~RunEnd()
        {
            if (--w.rundepth_ == 0) w.closetried_ = false;
        }
    } runend{*this};
    load();
    txtreport1->setText(QString());
    loadstocknote();
    txtreport2->setText(QString());

    const QString path = textfile::dataPath(salefile);
    // Created under the lock: a sale another register writes first is kept.
    if (const datalock::Hold lock; !textfile::exists(path)) {
        textfile::ensureDataFolder();
        if (!textfile::replaceAll(path, crlf))
            fail(QStringLiteral("data/mytodaydata.txt could not be created."));
        return;
    }
    bool ok = false;
    const QString text = reader_.read(path, &ok);
    if (!ok) {
        fail(QStringLiteral("data/mytodaydata.txt could not be read."));
        return;
    }
    daytext = text;

    // The close check looks at the newest record; the report still shows
    // the day as read, also when that day has just been filed.
    auto* screen = getformAs<OrderScreen>();
    const QString today = textrules::shortDate(Clock::today());
    closeday(dayclose::closeCheck(mod::dayclosetime, text, today, screen != nullptr,
                                  screen ? captionof(screen->Label43) : QString()),
             today);

    // Every box shows the settings' texts as the cashier typed them: their
    // commas, not the marks they are stored with.
    const dailyreport::ReportInputs in = dailyreport::shownInputs(inputs());
    figures_.update(text);
    const reports::Aggregate& day = figures_.day();
    const QStringList boxes = dailyreport::receiptBoxes(figures_.newest(), in);
    for (qsizetype k = 0; k < boxes.size(); ++k)
        if (TextArea* box = txtreport(int(k)))
            box->setText(boxes[k]);
    const dailyreport::SummaryTexts t = dailyreport::summary(day, in);
    txtreport2->setText(t.txtreport2);
    txtreport1->setText(t.txtreport1);
}

void onedayreport::dodailyreport_detailed_new()
{
    load();
    figures_.update(daytext);
    const dailyreport::DetailedTexts t = dailyreport::detailed(figures_.day(), dailyreport::shownInputs(inputs()));
    Text1->setText(t.Text1);
    Text15->setText(t.Text15);
}

dayclose::Result onedayreport::settle_t()
{
    auto* screen = getformAs<OrderScreen>();
    if (!screen) {
        dayclose::Result r;
        r.outcome = dayclose::Outcome::Failed;
        r.reason = QStringLiteral("Day not closed: no order screen is attached.");
        if (Label* status = Label3.ifLoaded())
            status->setCaption(r.reason);
        return r;
    }
    pausecheck(screen);
    const dayclose::Result r = dayclose::settle(textrules::shortDate(Clock::today()));
    const bool read = r.outcome != dayclose::Outcome::SaleFileCreated
                      && r.failedStep != dayclose::Step::ReadSaleFile
                      && r.failedStep != dayclose::Step::CreateSaleFile;
    if (read)
        daytext = r.daytext;
    if (r.outcome == dayclose::Outcome::SaleFileCreated)
        return r;
    if (r.failed()) {
        // Written only where it is seen: this procedure never loads the window.
        if (Label* status = Label3.ifLoaded())
            status->setCaption(r.reason);
        return r;
    }
    unload();
    return r;
}

void onedayreport::tellclosefailed(const dayclose::Result& r)
{
    const QDateTime now = Clock::now();
    if (r.reason == toldreason_ && toldat_.isValid() && toldat_.secsTo(now) >= 0
        && toldat_.secsTo(now) < 60)
        return;
    toldreason_ = r.reason;
    toldat_ = now;
    msgbox::MsgBox(dayclose::failureMessage(r), int(msgbox::OKOnly) | int(msgbox::Exclamation),
                   QStringLiteral("Warning"));
}

// ---------------------------------------------------------------- handlers

void onedayreport::cmdprint_Click(int Index)
{
    TextArea* box = txtreport(Index);
    if (!box)
        return;
    // The business lines as the order screen's own receipt header shows
    // them: the settings keep their commas as "!.!".
    if (auto* s = getformAs<OrderScreen>())
        box->setText(receiptprint::decodeheader(s->bussname + crlf + s->bussaddress + crlf
                                                + s->citystatezipcode)
                     + crlf + box->Text());
    box->setText(box->Text() + crlf + reprintmark);
    receiptprint::printdocument(box->Text());
    unload();
}

void onedayreport::Command1_Click()
{
    setBackColor(0x0000FF);   // red
    receiptprint::printdocument(txtreport2->Text());
}

void onedayreport::Command4_Click()
{
    if (ctl::visible(Text1))
        receiptprint::printdocument(Text1->Text());
    if (ctl::visible(Text15))
        receiptprint::printdocument(Text15->Text());
}

void onedayreport::Command13_Click()
{
    Label12->setCaption(textrules::plainNumber(textrules::leadingNumber(Label12->Caption()) + 1));
}

void onedayreport::Label12_Change()
{
    if (textrules::toNumber(Label12->Caption()) == 5.0)
        Label12->setCaption(QStringLiteral("0"));
    const auto page = textrules::toNumber(Label12->Caption());
    if (!page || *page < 0 || *page >= pagecount || *page != double(int(*page)))
        return;
    if (Frame* f = Frame1(int(*page)))
        f->raise();
}

void onedayreport::Command2_Click()
{
    const stocknote::Saved saved = stocknote::save(textrules::withcrlf(Text16->Text()), noteheld_);
    switch (saved.outcome) {
    case stocknote::Outcome::failed:
        msgbox::MsgBox(QStringLiteral("The note was not saved."), int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    case stocknote::Outcome::changed:
        msgbox::MsgBox(stocknote::changedmessage(), int(msgbox::OKOnly) | int(msgbox::Exclamation));
        Text16->setText(saved.held);
        noteheld_ = saved.held;
        return;
    case stocknote::Outcome::saved:
        break;
    }
    noteheld_ = saved.held;
    alertbigbox::notify(QStringLiteral("Saved"));
}

void onedayreport::Command12_Click()
{
    QPointer<Form> screen = getform;
    unload();
    // Handed the order screen, the vendors window returns to it on closing.
    Form4big& big = form<Form4big>();
    big.getform = screen;
    big.show();
    big.Command15->press();
}

void onedayreport::Command20_Click()
{
    if (mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::editsale, this, nullptr);
        return;
    }
    form<frmeditsales>().show(this);
}

void onedayreport::Command6_Click()
{
    // Closing the day always asks for the admin password.
    form<frmLogin>().askpassword(logintag::settle, this, nullptr);
}

void onedayreport::Command19_Click()
{
    QPointer<Form> screen = getform;
    unload();
    if (screen) {
        screen->show();
        opener::idleon(screen);
    }
}

void onedayreport::Command5_Click()
{
    if (mod::dailyreportonlyflag == QLatin1String("1") || mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::allreport, this, getform);
        return;
    }
    Label2_DblClick();
}

void onedayreport::Label2_DblClick()
{
    // The history's load reads the order screen: it is handed over first.
    Form2& history = form<Form2>();
    history.getform = getform;
    history.show();
}

void onedayreport::txtreport1_DblClick()
{
    txtreport1->setVisible(false);
}

void onedayreport::Text1_DblClick()
{
    Text15->setVisible(true);
    Text1->setVisible(false);
}

void onedayreport::Text15_DblClick()
{
    Text15->setVisible(false);
    Text1->setVisible(true);
}
