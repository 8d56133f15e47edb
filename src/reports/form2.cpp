/*
 * Runs the sales history window: it lays out the day, month and year lists, two report areas that
 * each hold a pair of text boxes in one place, and the print buttons. On load the lists are filled
 * from data_dates.txt through history::periodlists, and the last day is selected. A pick in a list
 * gathers that period's figures through the history functions and turns them into five texts with
 * the order screen's business texts. It then sets every box at once, and whatever the run passed
 * over goes to Label6. Each Print button sends one box's text to the receipt printer.
 */
#include "reports/form2.h"
#include "platform/make.h"

#include "app/alertbigbox.h"
#include "app/opener.h"
#include "app/resize.h"
#include "order/orderscreen.h"
#include "order/receiptprint.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

namespace {

// The notice of a period run, closed however the run ends.
struct LoadingNotice {
    LoadingNotice() { alertbigbox::hold(QStringLiteral("Loading, Please Wait")); }
    ~LoadingNotice() { alertbigbox::release(); }
    // Copying is barred so the one hold in the constructor is matched by exactly one release; a
    // copy would release the notice a second time.
    LoadingNotice(const LoadingNotice&) = delete;
    LoadingNotice& operator=(const LoadingNotice&) = delete;
};

} // namespace

void Form2::build()
{
    // Every rectangle below is given in the units of this 11250 by 7875 design area.
    setDesignSize(11250, 7875);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Report"));
    const QString arial = QStringLiteral("Arial");
    const QString narrow = QStringLiteral("Arial Narrow");
    const QString mono = printerfonts::Receipt;

    ctl::make(Label1, w, {120, 120, 1335, 255}, "Daily Sale");
    ctl::setFont(Label1, arial, 9, true);
    ctl::make(List2, w, {120, 360, 1455, 7530});
    ctl::setFont(List2, narrow, 12);
    ctl::make(Label2, w, {1560, 120, 1095, 255}, "Monthly Sale");
    ctl::setFont(Label2, arial, 9, true);
    ctl::make(List3, w, {1560, 360, 1215, 7530});
    ctl::setFont(List3, narrow, 15.75);
    ctl::make(Label3, w, {2760, 120, 1455, 255}, "Yearly Sale");
    ctl::setFont(Label3, arial, 9, true);
    ctl::make(List4, w, {2760, 360, 1575, 7530});
    ctl::setFont(List4, narrow, 15.75);

    // Text4 and Text2 take the same place, and Text2 starts hidden. A double-click on either swaps
    // them, so only one of the two summaries shows at a time.
    ctl::make(Text4, w, {4440, 240, 3615, 7215});
    ctl::setFont(Text4, mono, 8.25);
    ctl::make(Text2, w, {4440, 240, 3615, 7245});
    ctl::setFont(Text2, mono, 8.25);
    Text2->setVisible(false);

    ctl::make(Label5, w, {8160, 120, 3015, 255}, "Detailed Report for Selected Date");
    ctl::setFont(Label5, arial, 9, true);
    // The detailed report's 38-character rules fit the narrower box, beside
    // its scroll bar, at 7.5 points.
    ctl::make(Text5, w, {8160, 360, 3015, 6975});
    ctl::setFont(Text5, mono, 7.5);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Text3 lies exactly over Text5 and starts hidden; a double-click swaps the two, as it does
    // the middle pair.
    ctl::make(Text3, w, {8160, 360, 3015, 6975});
    ctl::setFont(Text3, mono, 7.5);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setVisible(false);

    // The reports are read as printed: a rule or a receipt line stays on
    // one line, and a box too narrow for it scrolls sideways.
    for (TextArea* box : {Text4.get(), Text2.get(), Text5.get(), Text3.get()})
        box->setLineWrapMode(QPlainTextEdit::NoWrap);

    ctl::make(Command5, w, {7080, 7440, 975, 375}, "Print", [this] { Command5_Click(); });
    ctl::setFont(Command5, narrow, 9.75, true);
    ctl::make(Command3, w, {9240, 7440, 975, 375}, "Print", [this] { Command3_Click(); });
    ctl::setFont(Command3, narrow, 9.75, true);
    ctl::make(Command1, w, {10320, 7440, 855, 375}, "Exit", [this] { Command1_Click(); });
    ctl::setFont(Command1, narrow, 9.75, true);

    // Below the design area: never seen, but Command4 takes the focus after
    // List4 and prints from the keyboard.
    ctl::make(Text1, w, {4440, 7560, 3615, 195});
    Text1->setVisible(false);
    ctl::make(Command4, w, {8280, 8040, 975, 495}, "Print", [this] { Command4_Click(); });
    ctl::setFont(Command4, narrow, 14.25, true);
    QWidget::setTabOrder(List4, Command4);
    // Label6 sits below the 7875-high design area, and skipped() writes a run's note into it.
    ctl::make(Label6, w, {0, 10200, 11775, 255});

    // Events of the lists and boxes.
    List2->onClick = [this] { List2_Click(); };
    List3->onClick = [this] { List3_Click(); };
    List4->onClick = [this] { List4_Click(); };
    Text4->onDblClick = [this] { Text4_DblClick(); };
    Text2->onDblClick = [this] { Text2_DblClick(); };
    Text5->onDblClick = [this] { Text5_DblClick(); };
    Text3->onDblClick = [this] { Text3_DblClick(); };
}

void Form2::Form_Load()
{
    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());
    resize::resizeform(*this);

    // The list of closed days is read, never created.
    const QString path = textfile::dataPath(QStringLiteral("data_dates.txt"));
    bool ok = true;
    // A missing file gives empty text with ok still true, so the load ends with the no-closed-day
    // note instead of a read error.
    const QString dates = textfile::exists(path) ? textfile::readAll(path, &ok) : QString();
    if (!ok) skipped(QStringLiteral("The list of closed days could not be read."));
    const history::PeriodLists lists = history::periodlists(dates);
    for (const QString& d : lists.days) List2->AddItem(d);
    for (const QString& m : lists.months) List3->AddItem(m);
    for (const QString& y : lists.years) List4->AddItem(y);
    if (lists.days.isEmpty()) {
        // When the read failed, its note is kept. The no-closed-day note would otherwise overwrite
        // it, because both go to Label6.
        if (ok) skipped(QStringLiteral("No closed day is listed."));
        return;
    }
    // Selecting the newest day reports it, as a click does.
    List2->setListIndex(List2->ListCount() - 1);
}

void Form2::Form_Resize()
{
    resize::resizeform(*this);
}

void Form2::Form_Unload(int&)
{
    // Closing hands control back to the window named by getform.
    opener::backtoopener(getform);
}

void Form2::skipped(const QString& description)
{
    Label6->setCaption(description);
}

// ---------------------------------------------------------------- runs

dailyreport::ReportInputs Form2::inputs() const
{
    // The extra tax names and the line width are always filled. The business name, address, city
    // line and eight messages are filled only when getform is an order screen, and screenattached
    // then makes the report texts add their header and footers.
    dailyreport::ReportInputs in;
    in.extrataxnames = dailyreport::extraTaxNamesFromSettings();
    in.width = receiptprint::linewidth();
    auto* s = getformAs<OrderScreen>();
    if (!s) return in;
    in.screenattached = true;
    in.bussname = s->bussname;
    in.bussaddress = s->bussaddress;
    in.citystatezipcode = s->citystatezipcode;
    in.messages = {s->thankyoumsg,  s->thankyoumsg2, s->thankyoumsg3, s->thankyoumsg4,
                   s->thankyoumsg5, s->thankyoumsg6, s->thankyoumsg7, s->thankyoumsg8};
    return in;
}

void Form2::settexts(const history::Texts& t)
{
    Text3->setText(t.Text3);
    Text5->setText(t.Text5);
    Text1->setText(t.Text1);
    Text2->setText(t.Text2);
    Text4->setText(t.Text4);
}

void Form2::List2_Click()
{
    const QString day = List2->Text();
    // With nothing selected, the boxes keep the last report.
    if (day.isEmpty()) return;
    QString passed;
    // passed is filled only when the run skipped a file or records, so Label6 changes only then.
    const reports::Aggregate figures = history::dayfigures(day, &passed);
    settexts(history::daytexts(figures, dailyreport::shownInputs(inputs()), day));
    if (!passed.isEmpty()) skipped(passed);
}

void Form2::List3_Click()
{
    periodrun(List3, history::Period::month);
}

void Form2::List4_Click()
{
    periodrun(List4, history::Period::year);
}

void Form2::periodrun(ListBox* list, history::Period period)
{
    const QString selected = list->Text();
    if (selected.isEmpty()) return;
    // The notice is painted without letting any other event run, so no
    // click can start a second run inside this one.
    const LoadingNotice notice;
    QString passed;
    const reports::Aggregate figures =
        history::periodfigures(selected, period, Clock::today(), &passed);
    settexts(history::periodtexts(figures, dailyreport::shownInputs(inputs()), period, selected));
    if (!passed.isEmpty()) skipped(passed);
}

// ---------------------------------------------------------------- views

void Form2::Text4_DblClick()
{
    // The full and short summaries trade places, and Command5 prints whichever of them is visible.
    Text4->setVisible(false);
    Text2->setVisible(true);
}

void Form2::Text2_DblClick()
{
    Text2->setVisible(false);
    Text4->setVisible(true);
}

void Form2::Text5_DblClick()
{
    Text5->setVisible(false);
    Text3->setVisible(true);
}

void Form2::Text3_DblClick()
{
    Text3->setVisible(false);
    Text5->setVisible(true);
}

// ---------------------------------------------------------------- buttons

void Form2::Command5_Click()
{
    receiptprint::printdocument(ctl::visible(Text4) ? Text4->Text() : Text2->Text());
}

void Form2::Command3_Click()
{
    receiptprint::printdocument(Text3->Text());
}

void Form2::Command4_Click()
{
    // Text1, the summary with sales by user, is never shown and is printed only from here.
    receiptprint::printdocument(Text1->Text());
}

void Form2::Command1_Click()
{
    unload();
}
