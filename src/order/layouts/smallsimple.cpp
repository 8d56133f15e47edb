#include "order/layouts/smallsimple.h"
#include "order/layouts/mainform.h"

// The normal arrangement at this layout's design size.
const std::vector<OrderScreen::Geometry>& smallsimple::arrangement() const
{
    static const std::vector<Geometry> g =
        scaled(mainform::designArrangement(), mainform::designW, mainform::designH, 12000, 9000);
    return g;
}

const std::vector<OrderScreen::Named>& smallsimple::adds() const { return shortcutFrame(); }
