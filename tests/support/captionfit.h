#pragma once
// Captions that do not fit their control: measured with the control's own
// font against the room its frame leaves for text, wrapped at word
// boundaries where the control wraps.
#include <QString>
#include <QStringList>

class QWidget;

namespace captionfit {
// "name: caption" of every shown control under `window` whose caption is
// cut, in the window's order of controls.
QStringList cutCaptions(QWidget* window);
// Whether one control's caption is cut (false for a control without one).
bool isCut(QWidget* control);
}
