/*
 * Shows a message and returns the Result of the button that answers it. Every call is first added
 * to the log and fires the one-shot hook. In script mode, or when no QApplication exists, the
 * answer is taken from the queue, and when the queue is empty it is the box's first button.
 * Otherwise a modal QMessageBox is built from the style bits, with its buttons named by Result.
 * useScript clears the queue, the hook and the log.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include <utility>

namespace msgbox {
namespace {
// When true, every box is answered from the queue and none is shown.
bool scripted = false;
std::deque<int> answers;
std::function<void()> nextShow;
// Grows with each box shown until clearShown or useScript empties it.
std::vector<Shown> log;

int firstButton(int buttons)
{
    switch (buttons) {
    case AbortRetryIgnore: return Abort;
    case YesNoCancel: case YesNo: return Yes;
    case RetryCancel: return Retry;
    // The values 6 and 7 are not Buttons and also answer OK.
    default: return OK;
    }
}
}

int MsgBox(const QString& text, int style, const QString& title)
{
    // Example: style 36 gives 36 & 7 = 4 (YesNo) and 36 & 0x70 = 32 (Question).
    const int buttons = style & 7;
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    log.push_back({text, shownTitle, style});
    if (nextShow)
        std::exchange(nextShow, nullptr)();
    if (scripted || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (answers.empty())
            return firstButton(buttons);
        // A queued answer is returned as it stands, even if it is not one of this box's buttons.
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    QMessageBox box;
    box.setText(text);
    box.setWindowTitle(shownTitle);
    switch (style & 0x70) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton b; int r; };
    std::vector<B> set;
    switch (buttons) {
    case OKCancel: set = {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}}; break;
    case AbortRetryIgnore:
        set = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
        break;
    case YesNoCancel:
        set = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
        break;
    case YesNo: set = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case RetryCancel: set = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    default: set = {{QMessageBox::Ok, OK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : set)
        all |= b.b;
    box.setStandardButtons(all);
    box.setDefaultButton(set.front().b);
    // Named like every other window and control, so the box and its
    // buttons can be found by name from outside.
    box.setObjectName(QStringLiteral("MsgBox"));
    // Indexed by Result value; index 0 is never used.
    static const char* const names[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
    for (const B& b : set)
        if (QAbstractButton* button = box.button(b.b))
            button->setObjectName(QString::fromLatin1(names[b.r]));
    const int r = box.exec();
    for (const B& b : set)
        if (b.b == r)
            return b.r;
    // The box closed without a button of the set, for example by Escape. Boxes that have Cancel
    // answer Cancel; the others answer their first button, so a YesNo box answers Yes.
    return set.size() > 1 && (buttons == OKCancel || buttons == YesNoCancel || buttons == RetryCancel)
               ? Cancel : set.front().r;
}

void useScript()
{
    scripted = true;
    answers.clear();
    nextShow = nullptr;
    log.clear();
}

void useInteractive() { scripted = false; }
void answer(int result) { answers.push_back(result); }
void atNextShow(std::function<void()> f) { nextShow = std::move(f); }
const std::vector<Shown>& shown() { return log; }
void clearShown() { log.clear(); }
}
