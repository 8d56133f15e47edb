/*
 * Saves a window's place and size as one '#'-separated line and reads it back. `parse` checks each
 * of the four values against the desktop rectangle, `read` parses the file's line, and `write` and
 * `forget` replace the whole file.
 */
#include "platform/windowposition.h"

#include "platform/textfile.h"
#include "platform/textrules.h"

#include <cmath>

namespace windowposition {

Position parse(QStringView line, const QRect& desktop)
{
    Position p;
    // Each entry's order (width, height, left, top) matches the part's position in the line and
    // indexes `low` and `high`.
    std::optional<double>* values[] = {&p.width, &p.height, &p.left, &p.top};
    // Each value's lowest and highest allowed number.
    const double low[] = {1, 1, double(desktop.x()), double(desktop.y())};
    // A left or top must be on the desktop: with x 0 and width 28800, left is at most 28799.
    const double high[] = {double(desktop.width()), double(desktop.height()),
                           double(desktop.x()) + desktop.width() - 1,
                           double(desktop.y()) + desktop.height() - 1};
    int i = 0;
    for (QStringView part : line.split(u'#')) {
        // Parts after the fourth are ignored.
        if (i == 4)
            break;
        const std::optional<double> v = textrules::toNumber(part.toString());
        // A fractional value such as "12.5", or an out-of-range one such as "1e30", leaves its
        // field empty.
        if (v && *v == std::floor(*v) && *v >= low[i] && *v <= high[i])
            *values[i] = float(*v);   // kept as the platform kept it: single precision
        // Advances even for a rejected part, so later parts keep their positions.
        ++i;
    }
    return p;
}

Position read(const QString& path, const QRect& desktop)
{
    const QString text = textfile::readAll(path);
    QStringView first;
    textfile::forEachLine(text, [&](QStringView l) {
        first = l;
        return true;
    });
    return parse(first, desktop);
}

QString line(double width, double height, double left, double top)
{
    return QStringList{textrules::plainNumber(width), textrules::plainNumber(height),
                       textrules::plainNumber(left), textrules::plainNumber(top)}
        .join(u'#');
}

bool write(const QString& path, double width, double height, double left, double top)
{
    return textfile::replaceAll(path, line(width, height, left, top) + QStringLiteral("\r\n"));
}

// An empty line parses to a Position with no values.
bool forget(const QString& path) { return textfile::replaceAll(path, QStringLiteral("\r\n")); }

} // namespace windowposition
