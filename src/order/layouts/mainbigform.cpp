#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"

// The normal arrangement at this layout's design size.
const std::vector<OrderScreen::Geometry>& mainbigform::arrangement() const
{
    static const std::vector<Geometry> g =
        scaled(mainform::designArrangement(), mainform::designW, mainform::designH, 19200, 14400);
    return g;
}
