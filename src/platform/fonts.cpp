#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

namespace fonts {
namespace {
struct StandIn {
    const char* face;
    const char* family;
};
// Liberation Sans has Arial's widths, and so comes closest to the system
// face as well; the receipt face keeps its columns in a monospace face, as
// the printer does.
const StandIn standIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Consolas", "DejaVu Sans Mono"},
};
}

QString standIn(const QString& face)
{
    for (const StandIn& s : standIns)
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    return face;
}

void install()
{
    for (const StandIn& s : standIns)
        QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.family));
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QFont f(ControlFace);
    f.setPointSizeF(ControlSize);
    f.setStyleHint(QFont::SansSerif);
    QApplication::setFont(f);
}
}
