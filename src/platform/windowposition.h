#pragma once
// A window's saved place and size: one line "width#height#left#top" in
// twips, ended by CR LF. The kitchen display keeps its place this way, and
// so does the customer display. An empty line (or no file) means no saved
// place; a value that is missing, not a number, or one that would put the
// window off the desktop is left out, so the window keeps its own value
// there.
#include <QRect>
#include <QString>
#include <QStringView>
#include <optional>

namespace windowposition {

struct Position {
    std::optional<double> width, height, left, top;
    bool empty() const { return !width && !height && !left && !top; }
};

// The values of a saved line that can place a window on the desktop (all
// screens together, in twips): each a whole number; a width or height
// above 0 and at most the desktop's; a left or top on the desktop. A file
// edited by hand or written on another set of monitors may hold anything
// ("1e30"), and a window placed by such a value is lost to sight.
Position parse(QStringView line, const QRect& desktop);
// The first line of the file; no file or an unreadable one: no values.
Position read(const QString& path, const QRect& desktop);
// The line of a place and size: "11565#8565#2715#3375".
QString line(double width, double height, double left, double top);
// Rewrites the file with that line (atomically); false when it could not.
bool write(const QString& path, double width, double height, double left, double top);
// Forgets the saved place: the file then holds one empty line (atomically);
// false when it could not be written.
bool forget(const QString& path);

} // namespace windowposition
