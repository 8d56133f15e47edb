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

// The controls' fonts at their design size times the window's smaller
// ratio to its recorded inner size, never above the design size: a caption
// whole at the design size stays whole on a smaller screen. The design
// sizes are taken at the first call.
void fontsToScale(Form& window);

// A window scaled to its present size: its controls (resizeform) and their
// fonts (fontsToScale). For a window that fills the screen it is shown on.
void scaleform(Form& window);

// A window drawn for a larger screen than the one it is shown on (a
// tablet's 800 x 600) is made as large as the screen allows in its own
// proportions, its controls and fonts scaled with it, and placed whole on
// the screen; a window that fits keeps its size and is only moved back
// onto the screen where it reaches past an edge. Call it once the window
// has its design size (in Form_Load, or before showing it).
void fitToScreen(Form& window);

// The window's present ratios to its recorded inner size, in whole
// percents (the window is recorded first when it has no record); -1 when
// the recorded size is 0.
int scalex(Form& window);
int scaley(Form& window);

// Forgets every record (tests).
void resetlayouts();
}
