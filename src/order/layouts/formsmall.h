#pragma once
#include "order/orderscreen.h"

// The small-screen order screen.
class formsmall : public OrderScreen {
    Q_OBJECT
public:
    formsmall() : OrderScreen(QStringLiteral("formsmall")) {}

protected:
    int designWidth() const override { return 15360; }
    int designHeight() const override { return 11520; }
    QString designCaption() const override { return QStringLiteral("Plinthor"); }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    const std::vector<Geometry>& arrangement() const override;
    Captions captions() const override { return Captions::tightest; }
};
