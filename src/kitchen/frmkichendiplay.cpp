/*
 * Runs the kitchen display, a borderless black window of list boxes spread over three stacked
 * pages. refreshboxes rewrites the boxes from the folder held in the hidden Text1 and the orders
 * held in the hidden lstdone. A click on a box opens frmaccept_don, which adds to lstdone;
 * Command3 cycles pages through holffram, and Command2 opens frmgetkichenfile to change the
 * folder. Form_Load restores a saved position and fits the window to the screen, and eventFilter
 * turns left-button drags on the window, pages or boxes into moving or resizing it.
 */
#include "kitchen/frmkichendiplay.h"
#include "platform/make.h"

#include "app/resize.h"
#include "kitchen/frmaccept_don.h"
#include "kitchen/frmgetkichenfile.h"
#include "kitchen/timerholder.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "platform/screen.h"
#include "platform/windowposition.h"

#include <QMouseEvent>

// Command4 joins these lines with line breaks into one message.
const QStringList frmkichendiplay::savedmessage = {
    QStringLiteral("SAVED! - You can reset this postion by going to edit menu/inventory to reset position"),
    QStringLiteral("This is used when you have multiple screen and one is used in the kitcken using "),
    QStringLiteral("USB to VGA Multi Monitor External Adapters or HDMI")};
const QString frmkichendiplay::notsavedmessage =
    QStringLiteral("The position could not be saved: data/kichenposition.txt cannot be written.");

// Read by Form_Load to restore the window's place and written by Save Position.
QString frmkichendiplay::positionfile() { return textfile::dataPath(QStringLiteral("kichenposition.txt")); }

void frmkichendiplay::build()
{
    setDesignSize(11565, 8565);
    FormWindow* w = window();
    w->setWindowTitle(QStringLiteral("Kichen Display"));
    w->setWindowFlag(Qt::FramelessWindowHint, true);
    setBackColor(0);

    // Page 3 at the back, page 1 in front.
    Frame* pages[3] = {nullptr, nullptr, nullptr};
    const char* captions[] = {"1-Newest", "PAGE-2 OLDER", "PAGE-3 OLDEST"};
    Ctl<Frame>* frames[] = {&Frame1, &Frame2, &Frame3};
    // Looping downward makes page 1 the last created, so it sits on top of its siblings.
    for (int p = 2; p >= 0; --p)
        pages[p] = ctl::make(*frames[p], w, {0, 0, 11535, 8535}, QString::fromLatin1(captions[p]));
    ctl::setBackColor(pages[0], 0);
    ctl::setForeColor(pages[0], 0xFFFFFF);
    for (int i = 0; i < kitchen::boxCount; ++i) {
        // Each page holds 15 boxes in a 5-by-3 grid: box 22 has k = 7, so it goes on Frame2 at
        // column 2, row 1, left 60 + 2295*2 = 4650, top 300 + 2745 = 3045.
        const int k = i % 15;
        ListBox* box = ctl::make(List1, i, pages[i / 15],
                                 {60 + 2295 * (k % 5), 300 + 2745 * (k / 5), 2235, 2700});
        box->onClick = [this, i] { List1_Click(i); };
        // Only the first page's boxes get bold white on black; the other pages keep the default
        // colours.
        if (i < 15) {
            ctl::setBackColor(box, 0);
            ctl::setForeColor(box, 0xFFFFFF);
            ctl::setFontBold(box, true);
        }
    }
    ctl::make(Label1, pages[0], {1860, 0, 1800, 225}, "LIVE FROM REGISTER");
    ctl::setBackColor(Label1, 0x00C000);
    ctl::setForeColor(Label1, 0xFFFFFF);
    ctl::make(txthold2daysagodate, pages[0], {10035, 8280, 1440, 255});
    ctl::make(List2, w, {0, 0, 1815, 225});

    ctl::make(Command1, w, {3700, 0, 1475, 255}, "Close", [this] { Command1_Click(); });
    ctl::make(Command2, w, {5280, 0, 2175, 255}, "Kichen File", [this] { Command2_Click(); });
    ctl::make(Command4, w, {7560, 0, 2175, 255}, "Save Position", [this] { Command4_Click(); });
    ctl::make(Command3, w, {9840, 0, 1695, 255}, ">>", [this] { Command3_Click(); });

    // Text1, lstdone and lsthold_all are hidden holders for the folder path, the done orders and
    // all source lines, used only by code.
    ctl::make(Text1, w);
    ctl::make(lstdone, w);
    ctl::make(lsthold_all, w);
    for (QWidget* hidden : {static_cast<QWidget*>(Text1.get()), static_cast<QWidget*>(lstdone.get()),
                            static_cast<QWidget*>(lsthold_all.get())})
        hidden->setVisible(false);

    // A press on the window, a page or a box moves or resizes it.
    watch(w);
    for (Frame* f : pages)
        watch(f);
    for (int i = 0; i < kitchen::boxCount; ++i)
        watch(List1(i)->viewport());
}

void frmkichendiplay::watch(QWidget* w)
{
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

void frmkichendiplay::Form_Load()
{
    // The resize grip band is 5 pixels, kept in twips like the window's coordinates.
    gripX_ = gripY_ = 5 * twips::perPixel;
    Move(2715, 3375, 11565, 8565);
    Form_Resize();
    // This overrides the size Form_Resize just set; a saved position below calls Form_Resize again
    // and rescales them.
    for (int i = 0; i < kitchen::copiedBoxes; ++i)
        ctl::setFontSize(List1(i), 8);

    const windowposition::Position p = windowposition::read(positionfile(), screen::desktop());
    if (!p.empty()) {
        // A saved value that is missing keeps the current one, so a file with only left and top
        // moves the window without resizing it.
        Move(p.left ? int(*p.left) : Left(), p.top ? int(*p.top) : Top(),
             p.width ? int(*p.width) : Width(), p.height ? int(*p.height) : Height());
        Form_Resize();
    }
    // Its design place lies partly off a tablet's screen, and a place saved
    // on a larger screen may too: the display is kept whole on this one.
    resize::fitToScreen(*this);
    // Page 1 is the starting page that turnPage steps on from.
    holffram = 1;
    txthold2daysagodate->setText(textrules::shortDate(Clock::today()));
    form<timerholder>().load();

    const QString folderfile = textfile::programFolder() + QStringLiteral("/kichen_display.txt");
    if (!textfile::exists(folderfile) && !textfile::replaceAll(folderfile, QStringLiteral("\r\n")))
        msgbox::MsgBox(QStringLiteral("kichen_display.txt could not be created in the program "
                                      "folder: the kitchen display reads this register's own data "
                                      "folder."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
    QString first;
    // first is overwritten by each line the callback is given; with a bare line break it stays
    // empty, and kitchenFolder is also handed this register's data folder.
    textfile::forEachLine(textfile::readAll(folderfile), [&](QStringView l) {
        first = l.toString();
        return true;
    });
    Text1->setText(kitchen::kitchenFolder(first, textfile::dataFolder()));
}

void frmkichendiplay::Form_Resize()
{
    resize::resizeform(*this);
    // The boxes grow with the window; the last five keep their own size.
    const double size = ScaleWidth() * 0.001 * 0.8;
    // A zero or negative width leaves the fonts alone, since a point size must be positive.
    if (size <= 0)
        return;
    for (int i = 0; i < kitchen::copiedBoxes; ++i)
        if (ListBox* box = List1(i))
            ctl::setFontSize(box, size);
    ctl::setFontSize(List2, size);
}

void frmkichendiplay::Command1_Click() { unload(); }

void frmkichendiplay::Command2_Click()
{
    frmgetkichenfile& f = form<frmgetkichenfile>();
    f.show();
    // The editor starts from the folder the display currently reads.
    f.Text1->setText(Text1->Text());
}

void kitchen::turnPage(int& holffram, Frame* page1, Frame* page2, Frame* page3)
{
    // An out-of-range holffram leaves every page as it is.
    if (holffram < 1 || holffram > 3)
        return;
    // This cycles 1 to 2 to 3 and back: 3 % 3 + 1 = 1.
    holffram = holffram % 3 + 1;
    Frame* pages[] = {page1, page2, page3};
    for (int p = 0; p < 3; ++p)
        pages[p]->setVisible(p + 1 == holffram);
}

void frmkichendiplay::Command3_Click() { kitchen::turnPage(holffram, Frame1, Frame2, Frame3); }

void frmkichendiplay::Command4_Click()
{
    if (!windowposition::write(positionfile(), Width(), Height(), Left(), Top())) {
        msgbox::MsgBox(notsavedmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    msgbox::MsgBox(savedmessage.join(QStringLiteral("\r\n")));
}

void frmkichendiplay::List1_Click(int Index)
{
    // frmaccept_don takes the box's first line now, and its Done checks it again before clearing.
    form<frmaccept_don>().ask(this, Index, List1(Index));
}

void frmkichendiplay::refreshboxes()
{
    QStringList done = lstdone->items();
    // buildBoxes gets both the source files and the done orders, so a marked order can be left out
    // of the boxes.
    const kitchen::Boxes b = kitchen::buildBoxes(kitchen::readSources(Text1->Text()), done);
    // Only a box whose record changed is rewritten.
    for (int i = 0; i < kitchen::boxCount; ++i) {
        ListBox* box = List1(i);
        // A missing box is skipped, and an unchanged one is not cleared and refilled on every
        // refresh.
        if (!box || box->items() == b.boxes[i])
            continue;
        box->Clear();
        for (const QString& line : b.boxes[i])
            box->AddItem(line);
    }
    if (lsthold_all->items() != b.allLines) {
        lsthold_all->Clear();
        lsthold_all->addItems(b.allLines);
    }
    // Once the sources have no lines at all, the done marks are dropped.
    if (b.allLines.isEmpty())
        lstdone->Clear();
}

bool frmkichendiplay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return Form::eventFilter(watched, event);
    const auto* e = static_cast<QMouseEvent*>(event);
    // Global pixel positions are converted to twips to match Left, Top, Width and Height.
    const QPoint at(int(e->globalPosition().x()) * twips::perPixel,
                    int(e->globalPosition().y()) * twips::perPixel);
    if (t == QEvent::MouseButtonPress) {
        // Only the left button moves or resizes; the right one does nothing.
        if (e->button() != Qt::LeftButton)
            return false;
        start_ = QRect(Left(), Top(), Width(), Height());
        // Which edges are being dragged is fixed at the press, from the press point relative to
        // the window's corner and the grip widths.
        grips_ = kitchen::gripsAt(at.x() - start_.x(), at.y() - start_.y(), start_.width(),
                                  start_.height(), gripX_, gripY_);
        pressedAt_ = at;
        dragging_ = true;
        // Returning false lets the press still reach the widget, so clicks on boxes and buttons
        // keep working.
        return false;
    }
    if (t == QEvent::MouseButtonRelease) {
        dragging_ = false;
        return false;
    }
    // A move with no drag under way, or with the left button no longer held, ends the drag.
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) {
        dragging_ = false;
        return false;
    }
    const QRect now(Left(), Top(), Width(), Height());
    // The new rectangle comes from the rectangle at the press plus the whole offset since then,
    // not from step-by-step moves.
    const QRect r = kitchen::dragged(start_, now, grips_, at.x() - pressedAt_.x(),
                                     at.y() - pressedAt_.y(), gripX_, gripY_);
    // With no edge grabbed, the drag moves the whole window, and the move cursor shows this.
    if (!grips_.any())
        window()->setCursor(Qt::SizeAllCursor);
    if (r != now) {
        Move(r.x(), r.y(), r.width(), r.height());
        Form_Resize();
    }
    // A drag move is consumed, so the widget under the pointer does not also act on it.
    return true;
}
