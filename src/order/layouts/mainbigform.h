#pragma once
#include "order/orderscreen.h"

class mainbigform : public OrderScreen {
    Q_OBJECT
public:
    mainbigform() : OrderScreen(QStringLiteral("mainbigform")) {}

protected:
    int designWidth() const override { return 19200; }
    int designHeight() const override { return 14400; }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    bool hasShortcutFrame() const override { return true; }
    const std::vector<Geometry>& arrangement() const override;
};
