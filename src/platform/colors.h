#pragma once
#include <QColor>
#include <QString>

namespace colors {
// A Windows colour number (0x00BBGGRR; negative: a system colour such as
// &H8000000F, the button face) to a colour.
QColor fromWin(qint64 value);
// The same from the decimal text kept in the settings tables; an invalid
// colour when the text is empty or not a number.
QColor fromText(const QString& text);
// A colour back to its Windows number (0x00BBGGRR).
qint64 toWin(const QColor& c);
constexpr qint64 ButtonFace = -2147483633;   // &H8000000F
constexpr qint64 WindowBackground = -2147483643; // &H80000005
constexpr qint64 PressedGreen = 0x8000;
// The colour number of red, green and blue (0..255 each).
constexpr qint64 rgb(int r, int g, int b) { return qint64(r) | qint64(g) << 8 | qint64(b) << 16; }
}

namespace twips {
constexpr int perPixel = 15;   // at 96 dpi
inline int toPx(double tw) { return int(tw / perPixel + (tw >= 0 ? 0.5 : -0.5)); }
inline int fromPx(int px) { return px * perPixel; }
}
