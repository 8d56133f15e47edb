#pragma once
// The screen size in twips; tests set it, since layouts depend on it.
namespace screen {
int width();
int height();
void setSize(int widthTwips, int heightTwips);
void useSystem();
}
