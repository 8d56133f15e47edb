#include "platform/windowposition.h"

#include "platform/textfile.h"
#include "platform/textrules.h"

namespace windowposition {

Position parse(QStringView line)
{
    Position p;
    std::optional<double>* values[] = {&p.width, &p.height, &p.left, &p.top};
    int i = 0;
    for (QStringView part : line.split(u'#')) {
        if (i == 4)
            break;
        if (const std::optional<double> v = textrules::toNumber(part.toString()))
            *values[i] = float(*v);   // kept as the platform kept it: single precision
        ++i;
    }
    return p;
}

Position read(const QString& path)
{
    const QString text = textfile::readAll(path);
    QStringView first;
    textfile::forEachLine(text, [&](QStringView l) {
        first = l;
        return true;
    });
    return parse(first);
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

bool forget(const QString& path) { return textfile::replaceAll(path, QStringLiteral("\r\n")); }

} // namespace windowposition
