#pragma once
#include "order/orderscreen.h"

// The tablet order screen: a borderless dark-red window filling the
// screen. The shortcut frame Frame7 always covers the top band with the
// name box; the ticket and its totals on the left, a large keypad, the
// right column and the tender buttons on the right. Items are rung by
// name, barcode, the item browser, the find panel or as open prices.
class smallsimple : public OrderScreen {
    Q_OBJECT
public:
    smallsimple() : OrderScreen(QStringLiteral("smallsimple")) {}

    static constexpr int designW = 12045;
    static constexpr int designH = 9270;

protected:
    void build() override;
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
