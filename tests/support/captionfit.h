#pragma once
// Captions that do not fit their control: measured with the control's own
// font against the room its frame leaves for text, wrapped at word
// boundaries where the control wraps.
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

namespace captionfit {
// "name: caption" of every shown control under `window` whose caption is
// cut, in the window's order of controls.
QStringList cutCaptions(QWidget* window);
// Whether one control's caption is cut (false for a control without one).
bool isCut(QWidget* control);
// Lines of a text box that the box breaks over more than one line.
QStringList wrappedLines(QPlainTextEdit* box);
// Whether every line of a text box is in view whole, with no scrolling
// sideways.
bool linesInView(QPlainTextEdit* box);
}
