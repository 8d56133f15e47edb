/*
 * Builds the customer-facing window: a left column with the order list, its total and a welcome
 * text, and a right column of six large promotional text boxes stacked above a row of buttons.
 * Hide Borders/btns hides three of the buttons and the window border; a click on the window, the
 * order list or any promotional box brings them back through showframe. Save Screen Postion writes
 * the window's size and place, converted to twips, to the position file. Form_Load first scales
 * the design layout, then applies each saved value that is present, one at a time.
 */
#include "customers/frmcustomerdisplay.h"
#include "platform/make.h"

#include "app/resize.h"
#include "platform/colors.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/screen.h"
#include "platform/windowposition.h"

#include <QEvent>

namespace {

using colors::rgb;

// Holds the window's saved size and place; written by Command4_Click and read by Form_Load.
QString positionfile() { return textfile::dataPath(QStringLiteral("customerdisplay.txt")); }

const char* instructions =
    "To edit text above just click on it and edit it/ to change it is color double click on it, "
    "this changes are not saved in data, so you can change them any time you run specials or "
    "leave them blank";

} // namespace

void frmcustomerdisplay::build()
{
    // Every Area below is given in these design units and is scaled with the window.
    setDesignSize(11805, 8505);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Customer Display"));
    w->setWindowFlag(Qt::Tool, true);

    // Left column: the ticket and its total, then the welcome.
    const qint64 green = rgb(0, 128, 0), white = rgb(255, 255, 255);
    ctl::make(Label1, w, {0, 0, 2400, 420}, "Your Order");
    ctl::make(List2, w, {0, 420, 2400, 4200});
    ctl::setFontBold(List2, true);
    ctl::make(Label2, w, {0, 4620, 2400, 420}, "Your Total");
    for (Label* l : {Label1.get(), Label2.get()}) {
        ctl::setBackColor(l, green);
        ctl::setForeColor(l, white);
        l->setAlignment(Qt::AlignCenter);
    }
    ctl::make(Label3, w, {0, 5040, 2400, 720});
    ctl::setFont(Label3, QStringLiteral("Arial"), 18, true);
    ctl::setBackColor(Label3, rgb(255, 128, 0));
    Label3->setAlignment(Qt::AlignCenter);
    ctl::make(Text7, w, {0, 5760, 2400, 2160});
    Text7->setText(QStringLiteral("Hello, and welcome, We \r\nare happy that you are \r\n"
                                  "here today. Please like us \r\non facebook to get special \r\n"
                                  "offers.\r\n"));

    // Right: the six promotional texts.
    const std::pair<Ctl<TextBox>*, qint64> promos[] = {
        {&Text1, rgb(255, 0, 0)},   {&Text2, rgb(255, 128, 0)}, {&Text3, rgb(0, 128, 0)},
        {&Text4, rgb(255, 0, 255)}, {&Text5, rgb(0, 176, 240)}, {&Text6, rgb(128, 128, 0)}};
    int top = 0;
    // Each box is 1320 tall and starts where the one above ends, so the six fill 6 x 1320 = 7920,
    // the top of the button row. Each box first shows its own control name as its text.
    for (const auto& [box, colour] : promos) {
        TextBox* t = ctl::make(*box, w, {2460, top, 9345, 1320}, QString::fromLatin1((*box).name()));
        ctl::setFont(t, QStringLiteral("Arial"), 62, true);
        ctl::setForeColor(t, colour);
        // A click on a promotional box restores the border and buttons, so they can still be
        // reached once they are hidden.
        t->onClick = [this] { showframe(); };
        top += 1320;
    }

    // The buttons along the bottom.
    ctl::make(Command4, w, {0, 7920, 2400, 585}, "Save Screen Postion (MultiScreen]",
              [this] { Command4_Click(); });
    ctl::make(Command1, w, {2400, 7920, 1800, 585}, "Hide Borders/btns", [this] { Command1_Click(); });
    // This button has no click handler; it only shows the instructions, at a small font.
    ctl::make(Command2, w, {4200, 7920, 6000, 585}, QString::fromLatin1(instructions));
    ctl::setFontSize(Command2, 6);
    ctl::make(Command3, w, {10200, 7920, 1605, 585}, "Close", [this] { Command3_Click(); });

    // Clicks on a list box arrive at its viewport rather than at the list itself, so the filter is
    // installed on the viewport; eventFilter turns the release into showframe.
    List2->viewport()->installEventFilter(this);
}

bool frmcustomerdisplay::eventFilter(QObject* watched, QEvent* event)
{
    // ifLoaded keeps the check from touching the list once it is unloaded; only a mouse release on
    // List2's viewport counts.
    if (event->type() == QEvent::MouseButtonRelease && List2.ifLoaded()
        && watched == List2.ifLoaded()->viewport())
        showframe();
    // The event is always passed on, so the list still handles its own clicks.
    return Form::eventFilter(watched, event);
}

void frmcustomerdisplay::Form_Load()
{
    // The design geometry is the scaling's reference, taken before the
    // saved size changes it.
    resize::resizeform(*this);
    // The window's frame is not known before it is first shown, so the
    // saved size is the inner one and the place is the frame's: what is
    // saved comes back the same. Values off the desktop are not given.
    const windowposition::Position p = windowposition::read(positionfile(), screen::desktop());
    QWidget* w = window();
    // Each value is applied on its own, so a file that holds only some of them leaves the other
    // dimensions as scaled; a width or height below one pixel is raised to 1.
    if (p.width)
        w->resize(std::max(1, twips::toPx(*p.width)), w->height());
    if (p.height)
        w->resize(w->width(), std::max(1, twips::toPx(*p.height)));
    if (p.left)
        w->move(twips::toPx(*p.left), w->y());
    if (p.top)
        w->move(w->x(), twips::toPx(*p.top));
}

void frmcustomerdisplay::Form_Resize() { resize::resizeform(*this); }

void frmcustomerdisplay::Form_Click() { showframe(); }

void frmcustomerdisplay::Command4_Click()
{
    const QWidget* w = window();
    // Width and height are the inner size and x, y the frame's place, matching what Form_Load
    // applies; on failure only the error message is shown.
    if (!windowposition::write(positionfile(), twips::fromPx(w->width()), twips::fromPx(w->height()),
                               twips::fromPx(w->x()), twips::fromPx(w->y()))) {
        msgbox::MsgBox(QStringLiteral("The position was not saved."));
        return;
    }
    msgbox::MsgBox(QStringLiteral(
        "SAVED! - You can reset this postion by going to edit menu/inventory to reset position\r\n"
        "This is used when you have multiple screen and one is used in the front for customer to "
        "see \r\nUSB to VGA Multi Monitor External Adapters or HDMI"));
}

void frmcustomerdisplay::setFrameless(bool on)
{
    QWidget* w = window();
    // Returning early when the border is already in the asked state spares the hide and reshow
    // that a flag change causes.
    if (bool(w->windowFlags() & Qt::FramelessWindowHint) == on)
        return;
    // Changing the flags hides the window; it comes back where it was.
    const bool shown = w->isVisible();
    // The place is taken before the flags change, because the change can move the window as well
    // as hide it.
    const QPoint at = w->pos();
    w->setWindowFlag(Qt::FramelessWindowHint, on);
    w->move(at);
    if (shown)
        w->show();
}

void frmcustomerdisplay::Command1_Click()
{
    // Close stays visible, so a borderless window can still be closed; showframe undoes exactly
    // these three buttons and the border.
    Command1->setVisible(false);
    Command4->setVisible(false);
    Command2->setVisible(false);
    setFrameless(true);
}

void frmcustomerdisplay::showframe()
{
    Command1->setVisible(true);
    Command4->setVisible(true);
    Command2->setVisible(true);
    setFrameless(false);
}

void frmcustomerdisplay::Command3_Click() { unload(); }
