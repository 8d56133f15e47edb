/*
 * Reports screen and desktop sizes in twips, taken from the primary screen's pixel geometry unless
 * a test fixed a size with setSize.
 */
#include "platform/screen.h"
#include "platform/colors.h"

#include <QGuiApplication>
#include <QScreen>

namespace screen {
namespace {
int fixedW = 0, fixedH = 0;
}

int width()
{
    if (fixedW > 0)
        return fixedW;
    if (auto* s = QGuiApplication::primaryScreen())
        return twips::fromPx(s->geometry().width());
    // With no screen, a 1024 by 768 pixel screen is assumed.
    return twips::fromPx(1024);
}

int height()
{
    if (fixedH > 0)
        return fixedH;
    if (auto* s = QGuiApplication::primaryScreen())
        return twips::fromPx(s->geometry().height());
    return twips::fromPx(768);
}

QRect desktop()
{
    // Both fixed sizes must be positive; a zero or negative one falls back to the system.
    if (fixedW > 0 && fixedH > 0)
        return QRect(0, 0, fixedW, fixedH);
    QRect px(0, 0, 1024, 768);
    if (auto* s = QGuiApplication::primaryScreen())
        px = s->virtualGeometry();
    return QRect(twips::fromPx(px.x()), twips::fromPx(px.y()), twips::fromPx(px.width()),
                 twips::fromPx(px.height()));
}

void setSize(int w, int h)
{
    fixedW = w;
    fixedH = h;
}

void useSystem() { fixedW = fixedH = 0; }
}
