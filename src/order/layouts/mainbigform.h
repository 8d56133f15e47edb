#pragma once
#include "order/orderscreen.h"

// The big-screen order screen for a large touch display: dark red and
// borderless. Across the top the shortcut frame Frame7 with the full-width
// name box covers the item strip Frame2; below it the amount display, the
// ticket in large type and the giant total; down the right side the keypad
// with the tender buttons.
class mainbigform : public OrderScreen {
    Q_OBJECT
public:
    mainbigform() : OrderScreen(QStringLiteral("mainbigform")) {}

    static constexpr int designW = 19350;
    static constexpr int designH = 11940;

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
