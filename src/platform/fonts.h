#pragma once
// The faces the windows were drawn with, and the installed faces that stand
// in for them with the same character widths, so captions take the room
// they were laid out for.
#include <QString>

namespace fonts {
// The control font every window starts with: the 8-point sans serif
// system face.
inline const QString ControlFace = QStringLiteral("MS Sans Serif");
constexpr double ControlSize = 8;

// Makes the stand-ins known and sets the control font as the default of
// every widget; run once after the application object exists.
void install();

// The installed family drawn for a face name (the name itself when it
// needs no stand-in).
QString standIn(const QString& face);
}
