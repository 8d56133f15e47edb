// What the normal order screen looks like at the usual screen widths: no
// caption cut by its control.
#include "order/orderfixture.h"
#include "platform/screen.h"
#include "support/captionfit.h"

namespace {

class Looks : public TenderTest {
protected:
    mainform& shownAt(int widthPx, int heightPx)
    {
        screen::setSize(widthPx * 15, heightPx * 15);
        mainform& s = form<mainform>();
        s.show();
        return s;
    }
    // A cash sale of 5.00 leaves the receipt, its buttons and the clear
    // buttons on screen.
    static void paid(mainform& s)
    {
        s.txtprice->setText(QStringLiteral("500"));
        s.scanforbar = false;
        s.btnadd_Click();
        s.cmdcash->press();
    }
};

// Every caption fits its control with the control font's metrics, on the
// idle screen and on the paid screen with its receipt and clear buttons.
TEST_F(Looks, CaptionsFitTheirControls)
{
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1024, 768}, Case{1366, 768}, Case{1920, 1080}}) {
        for (bool afterSale : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1x%2%3").arg(c.w).arg(c.h).arg(afterSale ? " paid" : "")
                             .toStdString());
            forms::resetAll();
            resize::resetlayouts();
            mainform& s = shownAt(c.w, c.h);
            if (afterSale)
                paid(s);
            EXPECT_EQ(captionfit::cutCaptions(s.window()), QStringList());
        }
    }
}

} // namespace
