#include "order/screenfit.h"

#include "platform/controls.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <cmath>

namespace screenfit {
namespace {

// The size a control was given by its window (its design size, or the
// size the screen scaled it to); the fit only ever goes below it.
const char* const givenSize = "ticketGivenPointSize";
const char* const fitting = "ticketFitting";

// Every row as high as a row of the name list.
class LevelRows : public QStyledItemDelegate {
public:
    LevelRows(ListBox* names, QObject* parent) : QStyledItemDelegate(parent), names_(names) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize own = QStyledItemDelegate::sizeHint(option, index);
        if (!names_)
            return own;
        QStyleOptionViewItem asNames(option);
        asNames.font = names_->font();
        asNames.fontMetrics = QFontMetrics(asNames.font);
        own.setHeight(QStyledItemDelegate::sizeHint(asNames, index).height());
        return own;
    }

private:
    QPointer<ListBox> names_;
};

void setPointSize(QWidget* w, double size)
{
    if (w->font().pointSizeF() == size)
        return;
    QFont f = w->font();
    f.setPointSizeF(size);
    w->setProperty(fitting, true);
    w->setFont(f);
    w->setProperty(fitting, false);
}

double given(QWidget* w)
{
    if (!w->property(givenSize).isValid())
        w->setProperty(givenSize, w->font().pointSizeF());
    return w->property(givenSize).toDouble();
}

// The widest of the given texts in the font `f`.
double widestIn(const QFont& f, const QStringList& texts)
{
    const QFontMetricsF m(f);
    double widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, m.horizontalAdvance(t));
    return widest;
}

// The largest size up to the given one at which every text fits `room`.
double sizeFor(QWidget* w, const QStringList& texts, double room)
{
    const double full = given(w);
    constexpr double smallest = 5;
    QFont f = w->font();
    f.setPointSizeF(full);
    double widest = widestIn(f, texts);
    if (full <= 0 || widest <= room)
        return full;
    double size = std::max(smallest, full * room / widest);
    // Text does not shrink quite in proportion: step down until it fits.
    for (;;) {
        f.setPointSizeF(size);
        if (size <= smallest || widestIn(f, texts) <= room)
            return size;
        size = std::max(smallest, size - 0.25);
    }
}

// Whether `text` fits `room` in the font `f`, broken at word boundaries
// where the control breaks it; a single "&" takes no room.
// A caption on one line is read whole when its width fits: it is drawn
// centred on the control's height.
bool fitsIn(const QFont& f, const QString& text, const QRect& room, bool wraps)
{
    const QFontMetricsF m(f);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0);
    const QRectF need = m.boundingRect(QRectF(room), flags, text);
    return need.width() <= room.width() + 0.5 && (!wraps || need.height() <= room.height() + 0.5);
}

// The largest size up to the given one at which the caption fits; never
// below a size still legible.
template <class Fits> double captionSize(QWidget* w, Fits fits)
{
    const double full = given(w);
    constexpr double smallest = 5, step = 0.25;
    QFont f = w->font();
    f.setPointSizeF(full);
    if (full <= smallest || fits(f))
        return full;
    // The largest size in steps of a quarter point that fits.
    double low = smallest, high = full;
    while (high - low > step) {
        const double mid = std::round((low + high) / 2 / step) * step;
        f.setPointSizeF(mid);
        (fits(f) ? low : high) = mid;
    }
    return low;
}

// A button's or a tick box's caption in the room its style leaves for it;
// a button's caption may wrap, a tick box's stays on its line.
template <class Button>
void fitbuttoncaption(Button* b, QStyle::SubElement contents, bool wraps)
{
    if (b->text().trimmed().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const QString text = b->text();
    setPointSize(b, captionSize(b, [&](const QFont& f) { return fitsIn(f, text, room, wraps); }));
}

void fitcaption(CommandButton* b) { fitbuttoncaption(b, QStyle::SE_PushButtonContents, true); }

void fitcaption(QCheckBox* c) { fitbuttoncaption(c, QStyle::SE_CheckBoxContents, false); }

void fitcaption(Label* l)
{
    if (l->text().trimmed().isEmpty())
        return;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (room.width() <= 0 || room.height() <= 0)
        return;
    const QString text = l->text();
    const bool wraps = l->wordWrap();
    setPointSize(l, captionSize(l, [&](const QFont& f) { return fitsIn(f, text, room, wraps); }));
}

void fitlist(ListBox* l)
{
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    const double room = l->contentsRect().width() - 2 * margin;
    if (room <= 0)
        return;
    setPointSize(l, sizeFor(l, l->items(), room));
}

// Refits a control whenever what it shows, its size or its given font
// changes.
class Refit : public QObject {
public:
    Refit(QWidget* w, std::function<void()> fit) : QObject(w), fit_(std::move(fit))
    {
        setObjectName(QStringLiteral("qt_screenfit"));
        w->installEventFilter(this);
    }
    void operator()() const { fit_(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Every event of the control passes here (each repaint, each key):
        // all but a change of size or font leave the fit as it is and must
        // cost no more than this test.
        const QEvent::Type type = e->type();
        if (type != QEvent::FontChange && type != QEvent::Resize)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && !w->property(fitting).toBool()) {
            if (type == QEvent::FontChange) {
                // A size the window gives is the new ceiling.
                w->setProperty(givenSize, w->font().pointSizeF());
            }
            fit_();
        }
        return false;
    }

private:
    std::function<void()> fit_;
};

}   // namespace

void ticket(ListBox* names, ListBox* amounts, ListBox* quantities)
{
    // Names too long for their column end in "...": the bar keeps its room.
    names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (ListBox* l : {amounts, quantities}) {
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setItemDelegate(new LevelRows(names, l));
        const auto fit = [l] { fitlist(l); };
        new Refit(l, fit);
        QAbstractItemModel* m = l->model();
        QObject::connect(m, &QAbstractItemModel::rowsInserted, l, fit);
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, l, fit);
        QObject::connect(m, &QAbstractItemModel::dataChanged, l, fit);
        QObject::connect(m, &QAbstractItemModel::modelReset, l, fit);
    }
    // The name list's rows set the height of all three: when its font
    // changes, the others lay their rows out again.
    new Refit(names, [amounts, quantities] {
        for (ListBox* l : {amounts, quantities})
            l->doItemsLayout();
    });
    // One position for the three: a wheel turned over any of them, a row
    // selected in any of them, moves all three.
    const ListBox* all[] = {names, amounts, quantities};
    for (const ListBox* from : all)
        for (const ListBox* to : all)
            if (from != to)
                QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged,
                                 to->verticalScrollBar(), &QScrollBar::setValue);
}

void showRow(ListBox* names, ListBox* amounts, ListBox* quantities, int row)
{
    QListWidgetItem* it = names->item(row);
    if (!it)
        return;
    // Rows just put on are laid out on the next pass of the event loop: the
    // bars' ranges must count them before the ticket scrolls to one.
    for (ListBox* l : {names, amounts, quantities})
        l->doItemsLayout();
    names->scrollToItem(it, QAbstractItemView::EnsureVisible);
    for (ListBox* l : {amounts, quantities})
        l->verticalScrollBar()->setValue(names->verticalScrollBar()->value());
}

void caption(QWidget* control)
{
    if (auto* b = qobject_cast<CommandButton*>(control)) {
        new Refit(b, [b] { fitcaption(b); });
    } else if (auto* c = qobject_cast<QCheckBox*>(control)) {
        new Refit(c, [c] { fitcaption(c); });
    } else if (auto* l = qobject_cast<Label*>(control)) {
        new Refit(l, [l] { fitcaption(l); });
        QObject::connect(l, &Label::captionChanged, l, [l] { fitcaption(l); });
    }
}

void refit(QWidget* window)
{
    for (QObject* o : window->findChildren<QObject*>(QStringLiteral("qt_screenfit")))
        if (auto* r = dynamic_cast<Refit*>(o))
            (*r)();
}

}   // namespace screenfit
