#pragma once
// The kitchen display's order boxes, rebuilt from the register's files
// once a second: the day's sale file and the 138 held-order files of the
// kitchen folder. Each box shows one record (one line of those files),
// newest first: its receipt number, its ticket number and its item lines.
// A record marked done keeps its box, empty.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace kitchen {

constexpr int boxCount = 45;   // three pages of 15
constexpr int copiedBoxes = 40;

// A file of the kitchen folder: the folder as typed, with "/" added unless
// it ends in "/" or "\".
QString kitchenFile(const QString& folder, const QString& name);
// The kitchen folder from the first line of kichen_display.txt: an empty
// line stands for the program's own data folder.
QString kitchenFolder(const QString& firstLine, const QString& dataFolder);

// The texts the boxes are built from: the day's sale file, then held-order
// files 0..137 ("" for a file that is missing or unreadable).
QStringList readSources(const QString& folder);

struct Boxes {
    QList<QStringList> boxes;   // 45 boxes
    QStringList allLines;       // every non-empty line met, newest first
};
// The boxes of the texts: lines walked from the last held-order file's last
// line back to the sale file's first; each non-empty line takes the next
// box, empty when its receipt number (field 1) is in `done`. A sale line
// drops its payment and the two info elements before it (when it has four
// or more pieces), an add-on line only its payment; a piece shows its name,
// and "   [X] " with the quantity under it when the quantity is above 1 and
// the amount not 0.
Boxes buildBoxes(const QStringList& sources, const QStringList& done);

// ---------------------------------------------------------------- dragging

// Which edges a press within `grip` of them grabs (a corner grabs two).
struct Grips {
    bool left = false, top = false, right = false, bottom = false;
    bool any() const { return left || top || right || bottom; }
};
Grips gripsAt(int x, int y, int width, int height, int gripX, int gripY);
// The window's place after the cursor moved by (dx, dy) since the press
// (start: the place at the press, now: the place at present): moved when
// no edge was grabbed; else each grabbed edge follows as long as the size
// stays above twice the grip (the opposite edge stays put), and otherwise
// stays where it is now.
QRect dragged(const QRect& start, const QRect& now, const Grips& grips, int dx, int dy, int gripX,
              int gripY);

} // namespace kitchen
