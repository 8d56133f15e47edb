#pragma once
#include "order/orderscreen.h"

// The big-screen order screen, with its shortcut frame Frame7.
class mainbigform : public OrderScreen {
    Q_OBJECT
public:
    mainbigform() : OrderScreen(QStringLiteral("mainbigform")) {}

protected:
    int designWidth() const override { return 19200; }
    int designHeight() const override { return 14400; }
    QString designCaption() const override { return QStringLiteral("Plinthor"); }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    const std::vector<Geometry>& arrangement() const override;
    const std::vector<Named>& adds() const override;
};
