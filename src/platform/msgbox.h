#pragma once
// Message boxes. Interactively a modal QMessageBox; under tests a script of
// answers that records every text shown and never blocks.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace msgbox {
enum Buttons { OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
               RetryCancel = 5 };
enum Icon { Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum Result { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// style: Buttons plus an optional Icon. Returns the Result of the button pressed.
int MsgBox(const QString& text, int style = OKOnly, const QString& title = QString());

struct Shown {
    QString text;
    QString title;
    int style = 0;
};

// Test script: answers are taken in order; with none left the box's first
// button answers (OK, Abort, Yes or Retry).
void useScript();
void useInteractive();
void answer(int result);
const std::vector<Shown>& shown();
void clearShown();
// Test hook: runs once when the next box is shown, before it is answered
// (what stands on disk while the cashier reads it).
void atNextShow(std::function<void()> f);
}
