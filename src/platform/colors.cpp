#include "platform/colors.h"
#include "platform/textrules.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <cmath>

namespace colors {

namespace {

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb fixed;   // used when there is no application palette
};

// Windows system colour index (GetSysColor) to a palette role and a fixed
// colour like the Windows defaults.
SystemColour systemColour(quint32 index)
{
    using P = QPalette;
    switch (index) {
    case 5:  return {P::Active, P::Base, qRgb(255, 255, 255)};             // window background
    case 8:  return {P::Active, P::Text, qRgb(0, 0, 0)};                   // window text
    case 4:  return {P::Active, P::Window, qRgb(240, 240, 240)};           // menu
    case 7:  return {P::Active, P::WindowText, qRgb(0, 0, 0)};             // menu text
    case 13: return {P::Active, P::Highlight, qRgb(0, 120, 215)};          // highlight
    case 14: return {P::Active, P::HighlightedText, qRgb(255, 255, 255)};  // highlight text
    case 15: return {P::Active, P::Button, qRgb(240, 240, 240)};           // button face
    case 16: return {P::Active, P::Mid, qRgb(160, 160, 160)};              // button shadow
    case 17: return {P::Disabled, P::Text, qRgb(109, 109, 109)};           // grey text
    case 18: return {P::Active, P::ButtonText, qRgb(0, 0, 0)};             // button text
    case 20: return {P::Active, P::Light, qRgb(255, 255, 255)};            // 3D highlight
    case 21: return {P::Active, P::Shadow, qRgb(105, 105, 105)};           // 3D dark shadow
    case 22: return {P::Active, P::Midlight, qRgb(227, 227, 227)};         // 3D light
    case 23: return {P::Active, P::ToolTipText, qRgb(0, 0, 0)};            // tooltip text
    case 24: return {P::Active, P::ToolTipBase, qRgb(255, 255, 225)};      // tooltip back
    default: return {P::Active, P::Window, qRgb(240, 240, 240)};
    }
}

} // namespace

QColor fromWin(qint64 value)
{
    // Only the low 32 bits count, so &H8000000F read as unsigned
    // (2147483663) is the same system colour as -2147483633.
    const quint32 v = quint32(quint64(value) & 0xFFFFFFFFu);
    if (v & 0x80000000u) {
        const SystemColour sc = systemColour(v & 0x7FFFFFFFu);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QGuiApplication::palette().color(sc.group, sc.role);
        return QColor(sc.fixed);
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor fromText(const QString& text)
{
    // Like Val(): the number at the start; invalid when there is none.
    const std::optional<double> v = textrules::leadingNumberIfAny(text);
    if (!v || !std::isfinite(*v) || *v > 4294967295.0 || *v < -2147483648.0) return {};
    return fromWin(qint64(std::trunc(*v)));
}

qint64 toWin(const QColor& c)
{
    if (!c.isValid()) return 0;
    const QColor rgb = c.toRgb();
    return qint64(rgb.red()) + qint64(rgb.green()) * 256 + qint64(rgb.blue()) * 65536;
}

} // namespace colors
