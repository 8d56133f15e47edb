#include "order/layouts/smallsimple.h"

const std::vector<OrderScreen::Geometry>& smallsimple::arrangement() const
{
    static const std::vector<Geometry> g = {
        {"List1", -1, 120, 120, 5000, 6000},
        {"List3", -1, 5160, 120, 1500, 6000},
        {"Text1", -1, 120, 6240, 3000, 495},
        {"Text5", -1, 7000, 120, 4000, 3000},
        {"txtreceipt", -1, 7000, 3240, 4000, 4000},
        {"Frame7", -1, 11200, 120, 3000, 6000},
    };
    return g;
}
