/*
 * Decides whether a control's caption is cut off. It compares the caption as drawn, with
 * access-key ampersands removed, against the room the control's style leaves for text, measured in
 * the control's own font. isCut picks the room and the wrapping rule by control type. cutCaptions
 * runs isCut over every named control that is visible under a window. wrappedLines and linesInView
 * check a plain text box through its block layouts and its horizontal scroll bar.
 */
#include "support/captionfit.h"
#include "platform/controls.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QStyle>
#include <QStyleOption>

namespace captionfit {
namespace {

// Room for text inside a button: the style's content rectangle.
QRect buttonTextRoom(QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

QRect checkTextRoom(QAbstractButton* b, bool radio)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents,
                                      &opt, b);
}

// The text as drawn: a single "&" marks the access key and takes no room.
QString shown(const QString& caption)
{
    QString s;
    for (int i = 0; i < caption.size(); ++i) {
        // An "&" that has a following character is dropped and that character is kept. For
        // example, "Save && &Close" becomes "Save & Close", and a trailing "&" stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        s += caption[i];
    }
    return s;
}

bool doesNotFit(const QFont& font, const QString& text, const QRect& room, bool wraps)
{
    // Blank captions always count as fitting.
    if (text.trimmed().isEmpty())
        return false;
    const QFontMetricsF m(font);
    // Without wrapping, only the widest newline-separated line must fit the width, and the height
    // is not checked. The half-pixel allowance lets an advance of 80.3 fit a width of 80.
    if (!wraps) {
        double widest = 0;
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, m.horizontalAdvance(line));
        return widest > room.width() + 0.5;
    }
    // With wrapping, the text laid out at word breaks inside the room must fit in both width and
    // height.
    const QRectF need = m.boundingRect(QRectF(room), Qt::TextWordWrap | Qt::AlignCenter, text);
    return need.width() > room.width() + 0.5 || need.height() > room.height() + 0.5;
}

} // namespace

bool isCut(QWidget* w)
{
    // Command buttons wrap their caption; check boxes and radio buttons do not.
    if (auto* b = qobject_cast<CommandButton*>(w))
        return doesNotFit(b->font(), shown(b->text()), buttonTextRoom(b), true);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return doesNotFit(c->font(), shown(c->text()), checkTextRoom(c, false), false);
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return doesNotFit(r->font(), shown(r->text()), checkTextRoom(r, true), false);
    if (auto* l = qobject_cast<Label*>(w)) {
        // A label loses its margin on every side and wraps only when its word wrap is on.
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(),
                                                      -l->margin());
        return doesNotFit(l->font(), shown(l->text()), room, l->wordWrap());
    }
    if (auto* f = qobject_cast<Frame*>(w)) {
        // The title sits on the top edge, inset from both sides.
        QRect room = f->rect();
        // The width is reduced by 16 but never below zero; the height is the whole frame.
        room.setWidth(std::max(0, room.width() - 16));
        return doesNotFit(f->font(), shown(f->title()), room, false);
    }
    return false;
}

QStringList cutCaptions(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Unnamed controls are skipped, as are controls hidden relative to the window, including
        // those under a hidden parent.
        if (w->objectName().isEmpty() || !w->isVisibleTo(window))
            continue;
        if (!isCut(w))
            continue;
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        else if (auto* f = qobject_cast<QGroupBox*>(w))
            caption = f->title();
        // The caption is reported raw, with its access-key "&" included.
        out << w->objectName() + QStringLiteral(": ") + caption;
    }
    return out;
}

QStringList wrappedLines(QPlainTextEdit* box)
{
    QStringList out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 1)
            out << b.text();
    return out;
}

bool linesInView(QPlainTextEdit* box)
{
    // A horizontal scroll maximum of zero means no line is wider than the viewport.
    return box->horizontalScrollBar()->maximum() == 0;
}

} // namespace captionfit
