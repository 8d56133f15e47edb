/*
 * Builds the windows' controls on Qt widgets and turns Qt events into the handler calls and units
 * the windows expect: mouse positions in twips, button and shift masks, platform key codes, and
 * key codes a handler may change or zero. Text controls remember their last accepted text, so
 * Change runs only on real changes, and they refuse user edits the data files cannot store. Lists
 * and combos raise settingFromCode_ around their own edits, so Qt's signals run no Click or Change
 * then. KeyTimed exposes each key's time through ctl::keyTime while that key is handled.
 */
#include "platform/controls.h"

#include "platform/colors.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QVariant>

#include <memory>
#include <utility>

namespace {
// Gives the platform's button bit: 1 left, 2 right, 4 middle, and 0 for any other button.
int vbButton(const QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Ors the modifiers into the platform's shift mask; Shift+Alt gives 1|4 = 5.
int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
         | (m & Qt::AltModifier ? 4 : 0);
}

// The platform's key code of a key (for KeyDown / KeyUp).
int vbKeyCode(const QKeyEvent* e)
{
    const int k = e->key();
    // Qt's letter, digit and function keys are contiguous, so an offset is enough: Key_C is Key_A
    // + 2, giving 65 + 2 = 67, and F3 gives 114.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // A key with no code returns 0, and callers then skip the KeyDown and KeyUp handlers.
    default: return 0;
    }
}

// Builds the press a keyboard would send for a character code, so text typed from code goes
// through the same handlers as the user's keys.
std::unique_ptr<QKeyEvent> keyEventFor(int keyAscii)
{
    int key = 0;
    QString text{QChar(keyAscii)};
    switch (keyAscii) {
    case 8: key = Qt::Key_Backspace; break;
    case 13: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case 27: key = Qt::Key_Escape; break;
    case 9: key = Qt::Key_Tab; break;
    default: {
        // Qt codes a printable ASCII key by its upper-case character, so 'a' becomes key 65 while
        // its text stays "a". Any other code becomes Key_unknown but keeps its text, so keyAsciiOf
        // still returns it: 233 gives 233.
        const QChar c = QChar(keyAscii).toUpper();
        if (c.unicode() >= 32 && c.unicode() < 127)
            key = c.unicode();
        else
            key = Qt::Key_unknown;
    }
    }
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier, text);
}

QColor colorOf(qint64 win) { return colors::fromWin(win); }

quint64 keyTimeNow = 0;

// The time of a key for as long as it is being handled; a key handled
// inside another one's handling has its own time, and the outer key's
// time is back afterwards.
class KeyTimed {
public:
    // std::exchange saves the outer key's time and installs this key's time; the destructor
    // restores it, so nested keys stack.
    explicit KeyTimed(const QKeyEvent* e) : outer_(std::exchange(keyTimeNow, e->timestamp())) {}
    ~KeyTimed() { keyTimeNow = outer_; }
    KeyTimed(const KeyTimed&) = delete;
    KeyTimed& operator=(const KeyTimed&) = delete;

private:
    quint64 outer_;
};
}

quint64 ctl::keyTime() { return keyTimeNow; }

// Backspace, Enter, Escape and Tab are mapped by key, because their text may be empty or may
// differ. Every other key gives its first text character, and 0 when there is no text (arrows,
// Shift), which callers take as no KeyPress.
int keyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    return t.at(0).unicode();
}

namespace ctl {
// Twips are rounded to the nearest pixel (1440 twips gives 96 px), and negative sizes clamp to 0.
// Reading back multiplies by 15, so 100 twips is stored as 7 px and returns as 105.
void place(QWidget* w, int l, int t, int wd, int h)
{
    w->setGeometry(twips::toPx(l), twips::toPx(t), std::max(0, twips::toPx(wd)),
                   std::max(0, twips::toPx(h)));
}
int left(const QWidget* w) { return twips::fromPx(w->x()); }
int top(const QWidget* w) { return twips::fromPx(w->y()); }
int width(const QWidget* w) { return twips::fromPx(w->width()); }
int height(const QWidget* w) { return twips::fromPx(w->height()); }

void setBackColor(QWidget* w, qint64 winColor)
{
    const QColor c = colorOf(winColor);
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without autofill the Window colour would not paint the background.
    w->setAutoFillBackground(true);
    // The colour number is stored exactly as given, so backColor returns a system colour number
    // unchanged instead of its current RGB value.
    w->setProperty("BackColor", winColor);
}

void setForeColor(QWidget* w, qint64 winColor)
{
    const QColor c = colorOf(winColor);
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
    w->setProperty("ForeColor", winColor);
}

qint64 backColor(const QWidget* w)
{
    const QVariant v = w->property("BackColor");
    if (v.isValid())
        return v.toLongLong();
    // With no stored number, the button colour is turned into 0x00BBGGRR.
    return colors::toWin(w->palette().color(QPalette::Button));
}

void setFont(QWidget* w, const QString& name, double size, bool bold, bool italic)
{
    QFont f = w->font();
    f.setFamily(name);
    // A size of 0 or less keeps the current size.
    if (size > 0)
        f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

void setFontSize(QWidget* w, double size)
{
    if (size <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(size);
    w->setFont(f);
}

void setFontBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

bool visible(const QWidget* w) { return w && !w->isHidden(); }
// Qt sets WA_ForceDisabled only through the widget's own setEnabled(false), so a control inside a
// disabled parent still counts as enabled.
bool enabled(const QWidget* w) { return w && !w->testAttribute(Qt::WA_ForceDisabled); }
}

// ---------------------------------------------------------------- buttons

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt's clicked covers both mouse and keyboard activation.
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CommandButton::press()
{
    // Only the button's own Enabled flag is checked, so a button in a disabled window still runs.
    if (!ctl::enabled(this))
        return;
    if (onClick)
        onClick();
}

void CommandButton::mousePressEvent(QMouseEvent* e)
{
    // Positions are pixels times 15 (twips::perPixel): x = 10 px gives 150 twips.
    if (onMouseDown)
        onMouseDown(vbButton(e), vbShift(e->modifiers()), int(e->position().x()) * 15,
                    int(e->position().y()) * 15);
    QPushButton::mousePressEvent(e);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp)
        onMouseUp(vbButton(e), vbShift(e->modifiers()), int(e->position().x()) * 15,
                  int(e->position().y()) * 15);
    QPushButton::mouseReleaseEvent(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    int k = keyAsciiOf(e);
    if (k && onKeyPress) {
        onKeyPress(k);
        // The handler takes k by reference; setting it to 0 keeps the button from acting on the
        // key.
        if (k == 0)
            return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    if (onGotFocus)
        onGotFocus();
}

void CommandButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    if (onLostFocus)
        onLostFocus();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // The base control is drawn without text, and the caption is then drawn with word wrap, which
    // QPushButton alone does not do.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // A pressed or checked button shifts its caption by the style's own offsets, as the style's
    // own drawing does.
    if (opt.state & (QStyle::State_On | QStyle::State_Sunken))
        room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // A "&" is still consumed when the style hides access-key underlines.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    p.drawItemText(room, flags, opt.palette, isEnabled(), caption, QPalette::ButtonText);
}

// ---------------------------------------------------------------- labels

Label::Label(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    // A label's caption follows the rule of every other caption: a single
    // "&" marks the access key and is not shown, "&&" shows "&". Qt applies
    // that rule to a label only when it has a buddy.
    setBuddy(this);
}

void Label::setCaption(const QString& c)
{
    // An unchanged caption returns early, so neither captionChanged nor Change runs.
    if (c == text())
        return;
    setText(c);
    emit captionChanged();
    if (onChange)
        onChange();
}

void Label::click()
{
    if (onClick)
        onClick();
}

void Label::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown)
        onMouseDown(vbButton(e), vbShift(e->modifiers()), int(e->position().x()) * 15,
                    int(e->position().y()) * 15);
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp)
        onMouseUp(vbButton(e), vbShift(e->modifiers()), int(e->position().x()) * 15,
                  int(e->position().y()) * 15);
    // Click runs only when the release is inside the label, so a press dragged off it does not
    // click.
    if (onClick && rect().contains(e->position().toPoint()))
        onClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A DblClick handler, when set, takes the place of the base class's handling.
    if (onDblClick)
        onDblClick();
    else
        QLabel::mouseDoubleClickEvent(e);
}

// ---------------------------------------------------------------- text boxes

namespace {

// What a user types may end up in a data file, and the files keep one byte
// a character: a character they cannot store is refused where it is typed,
// with a word, so no window shows a text that a restart brings back as
// "??". Text set by code is not checked: it comes from the files or from
// the register itself.
void tellUnstorable(const QString& chars)
{
    msgbox::MsgBox(QStringLiteral("The register's files cannot store \"%1\", so it was not "
                                  "taken. Use the letters of Western languages (such as é or ü).")
                       .arg(chars),
                   int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // A user's edit (keys, paste, drop, input method) comes just before
    // its change.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    // Qt emits textEdited only for user edits and just before textChanged, so typed_ marks the
    // next textChanged as the user's.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Resetting typed_ here keeps a later change made by code from being checked.
        const bool typed = std::exchange(typed_, false);
        // The same text as last accepted gives no Change; this also ends the textChanged raised by
        // restoring last_ below.
        if (t == last_)
            return;
        if (typed) {
            if (const QString chars = textfile::unstorable(t); !chars.isEmpty()) {
                // Restoring last_ re-enters this slot with equal text, so onChange does not run
                // for the refused edit.
                QLineEdit::setText(last_);
                tellUnstorable(chars);
                return;
            }
        }
        last_ = t;
        if (onChange)
            onChange();
    });
}

void TextBox::setText(const QString& t)
{
    // Text set from code raises textChanged with typed_ false, so it is not checked, and Change
    // runs only if the text differs.
    QLineEdit::setText(t);
}

int TextBox::SelStart() const
{
    // With no selection, the start is the cursor position.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int s)
{
    setCursorPosition(std::clamp(s, 0, int(text().size())));
}

int TextBox::SelLength() const { return int(selectedText().size()); }

void TextBox::setSelLength(int n)
{
    const int s = SelStart();
    // The length is clamped to what follows the start: on "hello", with start 3 and n 10, two
    // characters are selected.
    setSelection(s, std::clamp(n, 0, int(text().size()) - s));
}

void TextBox::typeKey(int keyAscii)
{
    auto ev = keyEventFor(keyAscii);
    // sendEvent delivers synchronously, so every handler has run before typeKey returns.
    QCoreApplication::sendEvent(this, ev.get());
}

void TextBox::typeText(const QString& s)
{
    for (QChar c : s)
        typeKey(c.unicode());
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // The key's time lasts for the whole handling, including any nested key typed from a handler.
    const KeyTimed at(e);
    typedKey(e);
}

void TextBox::typedKey(QKeyEvent* e)
{
    if (onKeyDown) {
        int code = vbKeyCode(e);
        if (code) {
            onKeyDown(code, vbShift(e->modifiers()));
            // A KeyDown handler that zeroes the code stops the key before KeyPress and before the
            // box.
            if (code == 0)
                return;
        }
    }
    int k = keyAsciiOf(e);
    if (k && onKeyPress) {
        const int orig = k;
        onKeyPress(k);
        if (k == 0)
            return;
        // When the handler replaced the key, the box acts on the new key itself and drops the
        // original event. Turning 'a' into 'A' inserts "A", 8 erases, and Enter, Escape or a
        // locked box insert nothing.
        if (k != orig) {
            if (k == 8)
                backspace();
            else if (k != 13 && k != 27 && !isReadOnly())
                insert(QString(QChar(k)));
            return;
        }
    }
    // Enter and Escape never reach QLineEdit.
    if (k == 13 || k == 27)
        return;   // a one-line box takes no line break
    QLineEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    // Only keys that have a code reach KeyUp; the event always goes on to the box.
    if (onKeyUp) {
        int code = vbKeyCode(e);
        if (code)
            onKeyUp(code, vbShift(e->modifiers()));
    }
    QLineEdit::keyReleaseEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    // The base class runs first, so the handler sees the box already focused.
    QLineEdit::focusInEvent(e);
    if (onGotFocus)
        onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (onLostFocus)
        onLostFocus();
}

void TextBox::mousePressEvent(QMouseEvent* e)
{
    // Click runs after the base class, so the cursor has already moved to the click.
    QLineEdit::mousePressEvent(e);
    if (onClick)
        onClick();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    if (onDblClick)
        onDblClick();
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = toPlainText();
        if (t == last_)
            return;
        // The document is still in the middle of the edit: the text is put
        // back once the edit is over (see typing).
        if (typing_ && !textfile::unstorable(t).isEmpty()) {
            // Mid-edit, the text is not restored; last_ stays, no Change runs, and typing() puts
            // last_ back once the edit ends.
            refused_ = t;
            return;
        }
        last_ = t;
        if (onChange)
            onChange();
    });
}

void TextArea::setText(const QString& t)
{
    // Stored texts carry CR LF; the box shows plain line breaks.
    QString s = t;
    // "a\r\nb" is shown as "a\nb", and Text() returns it that way.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Skipping an equal text keeps setPlainText from resetting the cursor and the undo history.
    if (s == toPlainText())
        return;
    setPlainText(s);
}

// With no selection, selectionStart is the cursor position.
int TextArea::SelStart() const { return textCursor().selectionStart(); }

void TextArea::setSelStart(int s)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(s, 0, int(toPlainText().size())));
    setTextCursor(c);
}

int TextArea::SelLength() const
{
    return textCursor().selectionEnd() - textCursor().selectionStart();
}

void TextArea::setSelLength(int n)
{
    QTextCursor c = textCursor();
    const int s = c.selectionStart();
    c.setPosition(s);
    // The end is clamped to the range from the start to the text's end, so a negative n gives an
    // empty selection.
    c.setPosition(std::clamp(s + n, s, int(toPlainText().size())), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextArea::typeKey(int keyAscii)
{
    auto ev = keyEventFor(keyAscii);
    QCoreApplication::sendEvent(this, ev.get());
}

void TextArea::typeText(const QString& s)
{
    for (QChar c : s)
        typeKey(c.unicode());
}

void TextArea::typing(const std::function<void()>& edit)
{
    // Only the outermost call restores the text; nested edits just run.
    const bool outer = !typing_;
    typing_ = true;
    edit();
    if (!outer)
        return;
    typing_ = false;
    if (refused_.isEmpty())
        return;
    const QString refused = std::exchange(refused_, QString());
    // setPlainText raises textChanged with last_ again, and the equality check ends it without
    // Change.
    setPlainText(last_);
    moveCursor(QTextCursor::End);
    tellUnstorable(textfile::unstorable(refused));
}

void TextArea::inputMethodEvent(QInputMethodEvent* e)
{
    // Input-method text is checked like typed keys.
    typing([&] { QPlainTextEdit::inputMethodEvent(e); });
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    // Paste and drop are checked like typed keys.
    typing([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void TextArea::keyPressEvent(QKeyEvent* e)
{
    const KeyTimed at(e);
    // The handlers run inside typing(), so text they insert is checked too.
    typing([&] { typedKey(e); });
}

void TextArea::typedKey(QKeyEvent* e)
{
    if (onKeyDown) {
        int code = vbKeyCode(e);
        if (code) {
            onKeyDown(code, vbShift(e->modifiers()));
            if (code == 0)
                return;
        }
    }
    int k = keyAsciiOf(e);
    if (k && onKeyPress) {
        const int orig = k;
        onKeyPress(k);
        if (k == 0)
            return;
        // When the handler replaced the key, the new key is applied directly: 8 erases, 13 inserts
        // a line break, 27 does nothing, and anything else is inserted.
        if (k != orig) {
            if (k == 8)
                textCursor().deletePreviousChar();
            else if (k == 13)
                insertPlainText(QStringLiteral("\n"));
            else if (k != 27)
                insertPlainText(QString(QChar(k)));
            return;
        }
    }
    // Unlike TextBox, Enter reaches the base class, which breaks the line.
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::keyReleaseEvent(QKeyEvent* e)
{
    if (onKeyUp) {
        int code = vbKeyCode(e);
        if (code)
            onKeyUp(code, vbShift(e->modifiers()));
    }
    QPlainTextEdit::keyReleaseEvent(e);
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    if (onDblClick)
        onDblClick();
}

void TextArea::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    if (onGotFocus)
        onGotFocus();
}

void TextArea::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (onLostFocus)
        onLostFocus();
}

void TextArea::mousePressEvent(QMouseEvent* e)
{
    QPlainTextEdit::mousePressEvent(e);
    if (onClick)
        onClick();
}

// ---------------------------------------------------------------- lists

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row changes made by this class's own code and the "no row" value -1 run no Click;
        // setListIndex calls it itself.
        if (settingFromCode_ || row < 0)
            return;
        if (onClick)
            onClick();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick)
            onDblClick();
    });
}

// The list's rows outlive the list's own part of its teardown and are
// emptied on the way out: nothing tied to the list's rows (its fit to the
// screen, its current row) may then run on a list that is no longer one.
ListBox::~ListBox()
{
    // Cuts every connection from the model and from the selection model to this list, so signals
    // raised while the rows are emptied reach none of its slots.
    QObject::disconnect(model(), nullptr, this, nullptr);
    if (QItemSelectionModel* rows = selectionModel())
        QObject::disconnect(rows, nullptr, this, nullptr);
}

void ListBox::AddItem(const QString& text, int index)
{
    // An index outside 0..count appends: with 3 rows, index 7 adds row 3.
    if (index < 0 || index > count())
        addItem(text);
    else
        insertItem(index, text);
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // Removing a row can move the current row, and the flag keeps that from running Click.
    settingFromCode_ = true;
    // takeItem hands the item over, so it is deleted here.
    delete takeItem(index);
    settingFromCode_ = false;
}

void ListBox::Clear()
{
    settingFromCode_ = true;
    clear();
    settingFromCode_ = false;
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (QListWidgetItem* it = item(index))
        it->setText(text);
}

void ListBox::setListIndex(int index)
{
    // An index past the last row is ignored.
    if (index >= count())
        return;
    settingFromCode_ = true;
    setCurrentRow(index);
    // -1 also clears the selection, and no Click runs.
    if (index < 0)
        clearSelection();
    settingFromCode_ = false;
    // Click runs once, even when the row was already current.
    if (index >= 0 && onClick)
        onClick();
}

QString ListBox::Text() const { return List(currentRow()); }

int ListBox::TopIndex() const { return verticalScrollBar() ? verticalScrollBar()->value() : 0; }

void ListBox::setTopIndex(int i)
{
    // An index with no row does nothing.
    if (QListWidgetItem* it = item(i))
        scrollToItem(it, QAbstractItemView::PositionAtTop);
}

QStringList ListBox::items() const
{
    QStringList r;
    r.reserve(count());
    for (int i = 0; i < count(); ++i)
        r << item(i)->text();
    return r;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // NoInsert keeps Enter from adding the typed text as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    // activated is raised only by the user's choice of an item.
    connect(this, &QComboBox::activated, this, [this] {
        if (!settingFromCode_ && onClick)
            onClick();
    });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!settingFromCode_) {
            if (const QString chars = textfile::unstorable(t); !chars.isEmpty()) {
                // The restore runs under the flag, so it is neither checked nor reported as a
                // Change.
                settingFromCode_ = true;
                setEditText(lastEdit_);
                settingFromCode_ = false;
                tellUnstorable(chars);
                return;
            }
        }
        // lastEdit_ follows code changes too, so a refusal always returns to the text last shown.
        lastEdit_ = t;
        if (!settingFromCode_ && onChange)
            onChange();
    });
}

void ComboBox::AddItem(const QString& text, int index)
{
    settingFromCode_ = true;
    // Adding to an editable combo can replace the shown text (the first item becomes current), so
    // the text is put back afterwards.
    const QString shown = currentText();
    if (index < 0 || index > count())
        addItem(text);
    else
        insertItem(index, text);
    if (isEditable())
        setEditText(shown);
    settingFromCode_ = false;
}

void ComboBox::RemoveItem(int index)
{
    settingFromCode_ = true;
    removeItem(index);
    settingFromCode_ = false;
}

void ComboBox::Clear()
{
    settingFromCode_ = true;
    clear();
    settingFromCode_ = false;
}

void ComboBox::setListIndex(int index)
{
    settingFromCode_ = true;
    setCurrentIndex(index);
    settingFromCode_ = false;
    // Like ListBox, any index of 0 or more runs Click, even when unchanged.
    if (index >= 0 && onClick)
        onClick();
}

void ComboBox::setText(const QString& t)
{
    // Like every Change: only a text that really changes runs the handler,
    // so a handler that sets the text it already has cannot run forever.
    const QString before = currentText();
    settingFromCode_ = true;
    // findText matches exactly and case-sensitively by default; with no match the row stays as it
    // was.
    const int i = findText(t);
    if (i >= 0)
        setCurrentIndex(i);
    if (isEditable())
        setEditText(t);
    settingFromCode_ = false;
    // Change runs once, after all updates, and only when the shown text differs.
    if (currentText() != before && onChange)
        onChange();
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CheckBox::setValue(int v)
{
    // Any nonzero value checks the box, so 2 and -1 both mean checked.
    const bool on = v != 0;
    if (on == isChecked())
        return;
    // setChecked does not emit clicked, so Click runs only through the explicit call below.
    setChecked(on);
    if (onClick)
        onClick();
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, &QRadioButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void OptionButton::setValue(bool v)
{
    const bool was = isChecked();
    setChecked(v);
    // Only turning an option on runs Click; turning it off, or a sibling cleared by exclusivity,
    // runs none.
    if (v && !was && onClick)
        onClick();
}

Frame::Frame(QWidget* parent) : QGroupBox(parent)
{
    // A frame is a solid panel in its back colour: what lies under it (the
    // controls of a locked window, behind the on-screen keyboard) is hidden.
    setAutoFillBackground(true);
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    // The picture is stretched to the box's size.
    setScaledContents(true);
}

bool PictureBox::LoadPicture(const QString& path)
{
    QImage img;
    // An empty path or an unreadable file leaves the box empty.
    if (path.isEmpty() || !img.load(path)) {
        setPicture(QImage());
        return false;
    }
    setPicture(img);
    return true;
}

void PictureBox::setPicture(const QImage& img)
{
    // image_ keeps the image as loaded, so Picture() does not return the scaled pixmap.
    image_ = img;
    setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Click runs on every release of any button, inside the box or outside it.
    if (onClick)
        onClick();
}
