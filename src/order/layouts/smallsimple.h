#pragma once
#include "order/orderscreen.h"

// The tablet order screen, with the same shortcut frame.
class smallsimple : public OrderScreen {
    Q_OBJECT
public:
    smallsimple() : OrderScreen(QStringLiteral("smallsimple")) {}

protected:
    int designWidth() const override { return 12000; }
    int designHeight() const override { return 9000; }
    QString designCaption() const override { return QStringLiteral("Plinthor"); }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    const std::vector<Geometry>& arrangement() const override;
    const std::vector<Named>& adds() const override;
};
