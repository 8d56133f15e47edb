#pragma once
// The screen size in twips; tests set it, since layouts depend on it.
#include <QRect>

namespace screen {
int width();
int height();
// The whole desktop in twips: every screen together (a second monitor
// may lie left of or above the first). A size set by a test stands for
// a desktop of one screen at 0, 0.
QRect desktop();
void setSize(int widthTwips, int heightTwips);
void useSystem();
}
