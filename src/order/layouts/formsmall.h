#pragma once
#include "order/orderscreen.h"

class formsmall : public OrderScreen {
    Q_OBJECT
public:
    formsmall() : OrderScreen(QStringLiteral("formsmall")) {}

protected:
    int designWidth() const override { return 15360; }
    int designHeight() const override { return 11520; }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    bool hasShortcutFrame() const override { return false; }
    const std::vector<Geometry>& arrangement() const override;
};
