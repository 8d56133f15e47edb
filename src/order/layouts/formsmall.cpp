#include "order/layouts/formsmall.h"
#include "order/layouts/mainform.h"

// The normal arrangement at this layout's design size.
const std::vector<OrderScreen::Geometry>& formsmall::arrangement() const
{
    static const std::vector<Geometry> g =
        scaled(mainform::designArrangement(), mainform::designW, mainform::designH, 15360, 11520);
    return g;
}
