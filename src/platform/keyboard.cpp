/*
 * Builds the shared on-screen keyboard and types its presses into a target box. makeKeys and
 * makeWindowKeys lay buttons out on a grid of half keys, 27 across the area, and give each button
 * a callback with its index. The window hands a press back to press(), which chooses the receiving
 * widget through lineOf, posts a Backspace or inserts the key's caption, and switches the letter
 * captions between cases. No key takes focus, so the target box keeps it between presses.
 */
#include "platform/keyboard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace keyboard {

namespace {

// The line a key types into: the box itself, or an editable combo's line.
QLineEdit* lineOf(QWidget* target)
{
    if (auto* line = qobject_cast<QLineEdit*>(target))
        return line;
    // A combo that is not editable gives no line: Backspace then goes to the combo itself, and
    // typed keys reach nothing.
    if (auto* combo = qobject_cast<QComboBox*>(target))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}

} // namespace

bool isLetterKey(int index) { return index >= 0 && index <= 25; }
bool isDigitKey(int index) { return index >= 28 && index <= 37; }

QString caption(int index)
{
    if (index >= 0 && index <= 14)
        return QString(QChar(u'A' + index));
    // 'P' is left out of this run and takes index 25 instead, so 15..24 go straight from 'Q' to
    // 'Z'.
    if (index >= 15 && index <= 24)
        return QString(QChar(u'Q' + (index - 15)));
    if (index == 25)
        return QStringLiteral("p");
    if (index == capKey)
        return QStringLiteral("CAP");
    if (isDigitKey(index)) {
        // digitIndex in makeKeys searches a copy of this table, so the two copies must stay
        // identical.
        static const char digits[] = "5376421908";
        return QString(QChar(digits[index - 28]));
    }
    if (index == backspaceKey)
        return QStringLiteral("<<");
    if (index == periodKey)
        return QStringLiteral(".");
    return QString();
}

void makeKeys(CtlArray<CommandButton>& keys, QWidget* parent, ctl::Area at, bool withPeriod,
              std::function<void(int)> click)
{
    // Ten letter columns, a gap of half a key, three digit columns.
    const int keyWidth = at.width * 2 / 27;
    // Example: width 8100 gives keyWidth 600 (a half key is 300) and column2 21 starts at 6300.
    // Each row is a quarter of the height.
    const int keyHeight = at.height / 4;
    auto put = [&](int index, int column2, int row, int widthKeys2) {
        // column2 and widthKeys2 count half keys, so "CAP" and "<<" may be wider.
        const ctl::Area a{at.left + column2 * keyWidth / 2, at.top + row * keyHeight,
                          widthKeys2 * keyWidth / 2 - 30, keyHeight - 30};
        // Width and height lose 30 twips each, which leaves a gap between neighbouring keys.
        CommandButton* k = ctl::make(keys, index, parent, a, caption(index),
                                     [click, index] { click(index); });
        k->setFocusPolicy(Qt::NoFocus);
    };
    auto letterIndex = [](char c) {
        if (c == 'P')
            return 25;
        return c <= 'O' ? c - 'A' : 15 + (c - 'Q');
    };
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; rows[r][c]; ++c)
            put(letterIndex(rows[r][c]), 2 * c + r, r, 2);
    // The last of the seven bottom letters ends at half key 16, so CAP starts one half key after
    // it and is one and a half keys wide.
    put(capKey, 2 * 7 + 2 + 1, 2, 3);
    const int pad = 20 + 1;   // half keys: ten letters and the gap
    const char pad3[] = "123456789";
    auto digitIndex = [](char d) {
        static const char digits[] = "5376421908";
        for (int i = 0; i < 10; ++i)
            if (digits[i] == d)
                return 28 + i;
        return -1;
    };
    for (int i = 0; i < 9; ++i)
        put(digitIndex(pad3[i]), pad + 2 * (i % 3), i / 3, 2);
    put(digitIndex('0'), pad, 3, 2);
    // "<<" covers half keys 8..11 of the fourth row, between Space and Enter from makeWindowKeys.
    put(backspaceKey, 8, 3, 4);
    if (withPeriod)
        put(periodKey, pad + 2, 3, 2);
}

void makeWindowKeys(CtlArray<CommandButton>& keys, QWidget* parent, ctl::Area at,
                    std::function<void(int)> click)
{
    // A half key here is width/27, the same grid as makeKeys. The keys sit on the fourth row.
    const int half = at.width / 27, row = at.top + 3 * (at.height / 4), high = at.height / 4 - 30;
    const struct {
        int index, column, width;
        const char* caption;
    } windowKeys[] = {{spaceKey, 0, 8, "Space"}, {enterKey, 12, 4, "Enter"}, {doneKey, 16, 5, "Done"}};
    for (const auto& k : windowKeys) {
        const int index = k.index;
        ctl::make(keys, index, parent, {at.left + k.column * half, row, k.width * half - 30, high},
                  QString::fromLatin1(k.caption), [click, index] { click(index); })
            ->setFocusPolicy(Qt::NoFocus);
    }
}

void setLetterCase(CtlArray<CommandButton>& keys, bool upper)
{
    for (int i = 0; i <= 25; ++i)
        if (CommandButton* k = keys(i))
            k->setCaption(upper ? k->Caption().toUpper() : k->Caption().toLower());
}

void focusTarget(QWidget* target)
{
    if (!target || target->hasFocus())
        return;
    target->setFocus();
    // The focus did not move because the window is not active. The box's own focus handler is then
    // run by hand, if it has one.
    if (target->hasFocus())
        return;
    if (auto* box = dynamic_cast<TextBoxEvents*>(target); box && box->onGotFocus)
        box->onGotFocus();
}

void press(CtlArray<CommandButton>& keys, int index, QWidget* target)
{
    if (index == backspaceKey) {
        if (!target)
            return;
        focusTarget(target);
        // An editable combo gets the event on its line edit.
        QWidget* receiver = lineOf(target) ? lineOf(target) : target;
        // Posted rather than inserted, so the box handles it as a real key press. Qt owns the
        // event once it is posted.
        QCoreApplication::postEvent(receiver,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier));
        return;
    }
    if (index == capKey) {
        setLetterCase(keys, true);
        return;
    }
    // Window keys such as Done, Enter and Space are handled by the window, so here they do
    // nothing.
    if (!isLetterKey(index) && !isDigitKey(index) && index != periodKey)
        return;
    CommandButton* key = keys(index);
    if (!key)
        return;
    if (QLineEdit* line = lineOf(target))
        line->insert(key->Caption());
    else if (auto* area = qobject_cast<QPlainTextEdit*>(target))
        area->insertPlainText(key->Caption());
    // Runs even when nothing was typed, for example with a null target. This is what limits CAP to
    // the next single key.
    setLetterCase(keys, false);
}

} // namespace keyboard
