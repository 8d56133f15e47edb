/*
 * The order screen's normal layout, an OrderScreen subclass that answers the base class's
 * questions with fixed values: a 15360 by 11520 design size, a one-second display timer, a
 * one-minute idle timer, scaling to the screen with fonts following the scale, and full captions.
 * Its control positions come from designArrangement, a shared static table that other layouts take
 * as their starting point, with the private keyboard helper adding entries to a Geometry list.
 */
#pragma once
#include "order/orderscreen.h"

// The normal order screen.
class mainform : public OrderScreen {
    Q_OBJECT
public:
    mainform() : OrderScreen(QStringLiteral("mainform")) {}

    // The normal arrangement at its design size; the other layouts start
    // from it.
    static const std::vector<Geometry>& designArrangement();
    static constexpr int designW = 15360;
    static constexpr int designH = 11520;

protected:
    int designWidth() const override { return designW; }
    int designHeight() const override { return designH; }
    QString designCaption() const override { return QStringLiteral("Quorvin"); }
    int displayTimerInterval() const override { return 1000; }
    int idleTimerInterval() const override { return 60000; }
    bool fitsToScreenWidth() const override { return true; }
    bool scalesToScreen() const override { return true; }
    bool fontsFollowScale() const override { return true; }
    Captions captions() const override { return Captions::full; }
    const std::vector<Geometry>& arrangement() const override { return designArrangement(); }
    const std::vector<Look>& looks() const override;
    const std::vector<Stacking>& stacking() const override;

private:
    static void keyboard(std::vector<Geometry>& g);
};
