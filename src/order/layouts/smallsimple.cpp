#include "order/layouts/smallsimple.h"
#include "order/layouts/mainform.h"

// The normal arrangement at this layout's design size.
const std::vector<OrderScreen::Geometry>& smallsimple::arrangement() const
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g = mainform::designArrangement();
        // The shortcut frame beside the keypad with two of its buttons.
        g.push_back({"Frame7", -1, 10500, 8040, 4800, 2900});
        g.push_back({"Command38", -1, 2100, 0, 975, 855});
        g.push_back({"Command35", -1, 3120, 620, 855, 855});
        return scaled(g, mainform::designW, mainform::designH, 12000, 9000);
    }();
    return g;
}

const std::vector<OrderScreen::Named>& smallsimple::adds() const { return shortcutFrame(); }
