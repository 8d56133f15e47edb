#pragma once
#include "order/orderscreen.h"

class smallsimple : public OrderScreen {
    Q_OBJECT
public:
    smallsimple() : OrderScreen(QStringLiteral("smallsimple")) {}

protected:
    int designWidth() const override { return 12000; }
    int designHeight() const override { return 9000; }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    bool hasShortcutFrame() const override { return true; }
    const std::vector<Geometry>& arrangement() const override;
};
