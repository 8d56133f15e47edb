#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"

// The normal arrangement at this layout's design size, with the shortcut
// frame's row of buttons across the top.
const std::vector<OrderScreen::Geometry>& mainbigform::arrangement() const
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g =
            scaled(mainform::designArrangement(), mainform::designW, mainform::designH, 19200, 14400);
        g.push_back({"Frame7", -1, 120, 0, 12015, 2775});
        g.push_back({"Command38", -1, 7560, 0, 975, 855});
        g.push_back({"Command40", -1, 8640, 0, 1095, 855});
        g.push_back({"Command35", -1, 9840, 0, 855, 855});
        g.push_back({"Command41", -1, 10800, 0, 1095, 855});
        g.push_back({"Text9", -1, 120, 1080, 1095, 360});
        return g;
    }();
    return g;
}

const std::vector<OrderScreen::Named>& mainbigform::adds() const { return shortcutFrame(); }
