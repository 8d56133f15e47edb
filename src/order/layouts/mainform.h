#pragma once
#include "order/orderscreen.h"

class mainform : public OrderScreen {
    Q_OBJECT
public:
    mainform() : OrderScreen(QStringLiteral("mainform")) {}

protected:
    int designWidth() const override { return 15360; }
    int designHeight() const override { return 11520; }
    int displayTimerInterval() const override { return 1000; }
    int idleTimerInterval() const override { return 60000; }
    bool hasShortcutFrame() const override { return false; }
    const std::vector<Geometry>& arrangement() const override;
};
