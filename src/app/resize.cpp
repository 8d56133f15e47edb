#include "app/resize.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace resize {
namespace {
std::vector<layoutrecord> formlayouts;
std::vector<layoutrecord> controllayouts;
bool resizebusy = false;

// A control's name and index from its object name "name(i)".
void nameAndIndex(const QWidget* w, QString& name, int& index)
{
    const QString n = w->objectName();
    index = 0;
    name = n;
    const int open = n.lastIndexOf(QLatin1Char('('));
    if (open > 0 && n.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        const int i = n.mid(open + 1, n.size() - open - 2).toInt(&ok);
        if (ok) {
            name = n.left(open);
            index = i;
        }
    }
}

// The window's own controls: every named descendant, in creation order;
// the unnamed helpers inside lists, frames and scroll areas are not ours.
std::vector<QWidget*> controlsOf(QWidget* window)
{
    std::vector<QWidget*> r;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
            continue;
        r.push_back(w);
    }
    return r;
}

int findform(const QString& name)
{
    for (size_t i = 0; i < formlayouts.size(); ++i)
        if (formlayouts[i].Name == name)
            return int(i);
    return -1;
}

int findcontrol(const QString& formName, const QString& name, int index)
{
    for (size_t i = 0; i < controllayouts.size(); ++i) {
        const layoutrecord& r = controllayouts[i];
        if (r.FormName == formName && r.Name == name && r.Index == index)
            return int(i);
    }
    return -1;
}

int addform(Form& f)
{
    layoutrecord r;
    r.Name = f.name();
    r.Top = f.Top();
    r.Left = f.Left();
    r.Height = f.Height();
    r.Width = f.Width();
    r.ScaleHeight = f.ScaleHeight();
    r.ScaleWidth = f.ScaleWidth();
    formlayouts.push_back(r);
    for (QWidget* c : controlsOf(f.window())) {
        layoutrecord cr;
        nameAndIndex(c, cr.Name, cr.Index);
        if (findcontrol(f.name(), cr.Name, cr.Index) >= 0)
            continue;
        cr.FormName = f.name();
        cr.Top = ctl::top(c);
        cr.Left = wrapleft(ctl::left(c));
        cr.Height = ctl::height(c);
        cr.Width = ctl::width(c);
        controllayouts.push_back(cr);
    }
    return int(formlayouts.size()) - 1;
}

int recordOf(Form& f)
{
    const int k = findform(f.name());
    return k >= 0 ? k : addform(f);
}
}

int ratio(double present, int recorded)
{
    if (recorded == 0)
        return -1;
    const double whole = std::nearbyint(present * 100);   // halves to even
    return int(whole / recorded);
}

Placed scaled(const layoutrecord& r, int sx, int sy, bool presentLeftNegative)
{
    Placed p;
    p.left = int(qint64(sx) * r.Left / 100);
    if (presentLeftNegative)
        p.left -= 75000;
    p.top = int(qint64(sy) * r.Top / 100);
    p.width = int(qint64(sx) * r.Width / 100);
    p.height = int(qint64(sy) * r.Height / 100);
    return p;
}

int scalex(Form& f)
{
    const int k = recordOf(f);
    return ratio(f.ScaleWidth(), formlayouts[k].ScaleWidth);
}

int scaley(Form& f)
{
    const int k = recordOf(f);
    return ratio(f.ScaleHeight(), formlayouts[k].ScaleHeight);
}

void resizeform(Form& f)
{
    if (resizebusy)
        return;
    resizebusy = true;
    if (f.isLoaded() && f.Top() < 30000) {
        const int sy = scaley(f);
        const int sx = scalex(f);
        // A window recorded with no inner size has no ratio: leave it be.
        if (sx >= 0 && sy >= 0) {
            for (QWidget* c : controlsOf(f.window())) {
                QString name;
                int index;
                nameAndIndex(c, name, index);
                const int rk = findcontrol(f.name(), name, index);
                if (rk < 0)
                    continue;   // added after the window was recorded
                const Placed p = scaled(controllayouts[rk], sx, sy, ctl::left(c) < 0);
                // Edges, not sizes, are rounded to pixels: controls that do
                // not overlap in the records never overlap on the screen.
                const int l = twips::toPx(p.left), t = twips::toPx(p.top);
                c->setGeometry(l, t, std::max(0, twips::toPx(p.left + p.width) - l),
                               std::max(0, twips::toPx(p.top + p.height) - t));
            }
        }
    }
    resizebusy = false;
}

void fontsToScale(Form& f)
{
    if (!f.isLoaded())
        return;
    const int sx = scalex(f), sy = scaley(f);
    if (sx < 0 || sy < 0)
        return;
    const double factor = std::min(100, std::min(sx, sy)) / 100.0;
    static const char* const designSize = "designPointSize";
    const std::vector<QWidget*> controls = controlsOf(f.window());
    // All design sizes are taken before any changes: a control without a
    // font of its own follows its container's.
    for (QWidget* c : controls)
        if (!c->property(designSize).isValid())
            c->setProperty(designSize, c->font().pointSizeF());
    for (QWidget* c : controls) {
        const double size = c->property(designSize).toDouble() * factor;
        if (size > 0 && c->font().pointSizeF() != size)
            ctl::setFontSize(c, size);
    }
}

void scaleform(Form& f)
{
    resizeform(f);
    fontsToScale(f);
}

void fitToScreen(Form& f)
{
    if (!f.isLoaded())
        return;
    const int k = recordOf(f);
    QWidget* w = f.window();
    // The title bar and border, where the window system has given them.
    const QSize frame = w->frameGeometry().size() - w->size();
    const int roomW = twips::toPx(screen::width()) - frame.width();
    const int roomH = twips::toPx(screen::height()) - frame.height();
    const int designW = twips::toPx(formlayouts[k].ScaleWidth);
    const int designH = twips::toPx(formlayouts[k].ScaleHeight);
    if (designW > 0 && designH > 0 && roomW > 0 && roomH > 0) {
        QSize size(designW, designH);
        if (designW > roomW || designH > roomH) {
            // The same ratio both ways: a button stays as wide for its
            // caption as it is high.
            const double factor = std::min(double(roomW) / designW, double(roomH) / designH);
            size = QSize(std::min(roomW, int(designW * factor)), std::min(roomH, int(designH * factor)));
        }
        if (w->size() != size) {
            w->resize(size);
            scaleform(f);
        }
    }
    QPoint at = w->pos();
    at.setX(std::max(0, std::min(at.x(), roomW - w->width())));
    at.setY(std::max(0, std::min(at.y(), roomH - w->height())));
    if (at != w->pos())
        w->move(at);
}

void resetlayouts()
{
    formlayouts.clear();
    controllayouts.clear();
    resizebusy = false;
}
}
