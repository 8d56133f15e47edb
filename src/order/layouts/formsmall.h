#pragma once
#include "order/orderscreen.h"

// The small-screen order screen: a borderless window with the shortcut
// labels, the category tiles and the window buttons in an orange strip
// across the top; under it the entry and tender column, the ticket with
// the keypad beneath, and the side-order grid on the right.
class formsmall : public OrderScreen {
    Q_OBJECT
public:
    formsmall() : OrderScreen(QStringLiteral("formsmall")) {}

    static constexpr int designW = 12045;
    static constexpr int designH = 9285;

protected:
    int designWidth() const override { return designW; }
    int designHeight() const override { return designH; }
    QString designCaption() const override { return QStringLiteral("Plinthor"); }
    int displayTimerInterval() const override { return 1; }
    int idleTimerInterval() const override { return 6000; }
    bool bordered() const override { return false; }
    bool scalesToScreen() const override { return true; }
    const std::vector<Geometry>& arrangement() const override;
    const std::vector<Look>& looks() const override;
    const std::vector<Named>& lacks() const override;
    const std::vector<Named>& adds() const override;
    const std::vector<Stacking>& stacking() const override;
};
