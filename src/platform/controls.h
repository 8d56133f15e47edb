#pragma once
// The controls of the register's windows, with the event rules the windows
// rely on:
// - a Change handler runs when code sets a text or caption too, but only
//   when the value really changes;
// - a KeyPress handler sees the key code first and may replace it or drop
//   it (set it to 0) before it reaches the box;
// - press() runs a button's Click handler at once, inside the caller, and
//   does nothing while the button itself is disabled;
// - setting a list's or combo's ListIndex from code runs its Click handler;
// - every caption (button, label, check box, option, frame) follows one
//   rule: a single "&" marks the access key and is not shown, "&&" shows "&";
// - frames are opaque, painted in their back colour.
// Handlers are plain std::function members set by the owning window.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int& keyAscii)>;
using KeyDownHandler = std::function<void(int& keyCode, int shift)>;
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

// Geometry and looks shared by every control, in the platform's units.
namespace ctl {
void place(QWidget* w, int left, int top, int width, int height);   // twips
int left(const QWidget* w);
int top(const QWidget* w);
int width(const QWidget* w);
int height(const QWidget* w);
void setBackColor(QWidget* w, qint64 winColor);
void setForeColor(QWidget* w, qint64 winColor);
qint64 backColor(const QWidget* w);
void setFont(QWidget* w, const QString& name, double size, bool bold = false, bool italic = false);
void setFontSize(QWidget* w, double size);
void setFontBold(QWidget* w, bool bold);
// The control's own Visible / Enabled flags (not its window's).
bool visible(const QWidget* w);
bool enabled(const QWidget* w);
}

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // Value = True from code.
    void press();
    Handler onClick;
    MouseHandler onMouseDown, onMouseUp;
    KeyHandler onKeyPress;
    Handler onGotFocus, onLostFocus;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // The caption wraps at word boundaries when it is wider than the
    // button, as the platform's buttons do.
    void paintEvent(QPaintEvent* e) override;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    // A click from code, as the user's click would run it.
    void click();
    Handler onChange, onClick, onDblClick;
    MouseHandler onMouseDown, onMouseUp;

signals:
    // After every change of the caption, before the Change handler runs.
    void captionChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Shared behaviour of the one-line and multi-line text boxes.
class TextBoxEvents {
public:
    virtual ~TextBoxEvents() = default;
    Handler onChange, onClick, onGotFocus, onLostFocus, onDblClick;
    KeyHandler onKeyPress;
    KeyDownHandler onKeyDown, onKeyUp;
};

class TextBox : public QLineEdit, public TextBoxEvents {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void setText(const QString& t);
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const { return selectedText(); }
    void setLocked(bool on) { setReadOnly(on); }
    // Types one key as the keyboard would (the KeyPress handler sees it).
    void typeKey(int keyAscii);
    void typeText(const QString& s);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void typedKey(QKeyEvent* e);
    QString last_;
    bool typed_ = false;
};

class TextArea : public QPlainTextEdit, public TextBoxEvents {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    QString text() const { return toPlainText(); }
    void setText(const QString& t);
    void setLocked(bool on) { setReadOnly(on); }
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    void typeKey(int keyAscii);
    void typeText(const QString& s);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Runs a user's edit; a text it made that the files cannot store is
    // put back afterwards, with a word.
    void typing(const std::function<void()>& edit);
    void typedKey(QKeyEvent* e);
    QString last_;
    bool typing_ = false;
    QString refused_;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ListIndex() const { return currentRow(); }
    // Selecting a row from code runs the Click handler; -1 clears it.
    void setListIndex(int index);
    QString Text() const;
    int TopIndex() const;
    void setTopIndex(int i);
    QStringList items() const;
    Handler onClick, onDblClick;
    KeyHandler onKeyPress;

private:
    bool settingFromCode_ = false;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString Text() const { return currentText(); }
    // Sets the shown text; selects the matching row when there is one.
    void setText(const QString& t);
    Handler onClick, onChange;
    KeyHandler onKeyPress;

private:
    bool settingFromCode_ = false;
    QString lastEdit_;   // the edit text before the latest change
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    int Value() const { return isChecked() ? 1 : 0; }
    // Setting the value from code runs the Click handler when it changes.
    void setValue(int v);
    Handler onClick;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Value() const { return isChecked(); }
    void setValue(bool v);
    Handler onClick;
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
};

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // Loads a picture file; false (and an empty box) when it cannot be read.
    bool LoadPicture(const QString& path);
    QImage Picture() const { return image_; }
    void setPicture(const QImage& img);
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
};

namespace ctl {
// When the key being handled now reached the window system, in its
// milliseconds (only differences count); 0 while no key is being handled
// or when the key came without a time (typed from code or an on-screen
// key). Whatever a key's handling changes happens at the key's time.
quint64 keyTime();
}

// Translates a key event to the platform's key code: the character typed,
// 8 for Backspace, 13 for Enter, 27 for Escape, 0 for keys with no code.
int keyAsciiOf(const QKeyEvent* e);
