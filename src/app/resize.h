#pragma once
// Proportional window scaling. The first time a window comes by, its inner
// size and the geometry of every control are recorded; from then on every
// control is placed at its recorded geometry times the ratio of the
// window's present inner size to the recorded one, in whole percents.
// Only the records are used, so growing and shrinking never drifts.
#include <QString>

class Form;
class QWidget;

namespace resize {

struct layoutrecord {
    QString Name;
    int Index = 0;
    QString FormName;
    int Top = 0, Left = 0, Height = 0, Width = 0;
    int ScaleHeight = 0, ScaleWidth = 0;
};

inline int wrapleft(int v) { return v < 0 ? v + 75000 : v; }

// The geometry a control takes at the ratios sx, sy (percent) from its
// record; presentLeftNegative: the control now stands at a negative Left.
struct Placed { int left, top, width, height; };
Placed scaled(const layoutrecord& r, int sx, int sy, bool presentLeftNegative);

// Percent of the recorded inner size: whole, truncated; -1 when the
// recorded size is 0 (the window is then left as it is).
int ratio(double present, int recorded);

void resizeform(Form& window);

// The window's present ratios to its recorded inner size, in whole
// percents (the window is recorded first when it has no record); -1 when
// the recorded size is 0.
int scalex(Form& window);
int scaley(Form& window);

// The texts follow the window below its recorded size: every control's
// font at its own first size times the smaller ratio (never above 100 %),
// so captions shrink with their controls instead of being cut.
void fontstoscale(Form& window);

// Forgets every record (tests).
void resetlayouts();
}
