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

void setSize(int w, int h)
{
    fixedW = w;
    fixedH = h;
}

void useSystem() { fixedW = fixedH = 0; }
}
