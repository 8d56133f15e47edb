// What the normal order screen looks like at the usual screen widths: no
// caption cut by its control.
#include "support/orderfixture.h"
#include "platform/screen.h"
#include "support/captionfit.h"

#include <QAbstractButton>

namespace {

class Looks : public TenderTest {
protected:
    mainform& shownAt(int widthPx, int heightPx) { return showAt<mainform>(widthPx, heightPx); }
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

// After a sale at each width: every shown control lies inside the window
// (the frame and the two rules stretched to the screen width by the load
// excepted), the receipt, its buttons and the change stay uncovered by the
// clear buttons and by each other, and no item button covers another.
TEST_F(Looks, NothingCoveredOrOutsideAtEachWidth)
{
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1024, 768}, Case{1366, 768}, Case{1920, 1080}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.w).arg(c.h).toStdString());
        forms::resetAll();
        resize::resetlayouts();
        mainform& s = shownAt(c.w, c.h);
        QWidget* win = s.window();
        ASSERT_EQ(win->size(), QSize(c.w, c.h));

        auto noOverlaps = [&](const std::vector<QWidget*>& ws) {
            for (size_t i = 0; i < ws.size(); ++i)
                for (size_t j = i + 1; j < ws.size(); ++j)
                    EXPECT_FALSE(onWindow(ws[i]).intersects(onWindow(ws[j])))
                        << ws[i]->objectName().toStdString() << " and "
                        << ws[j]->objectName().toStdString();
        };
        std::vector<QWidget*> items;
        for (int i = 0; i < 30; ++i)
            items.push_back(s.cmdsideorder(i));
        noOverlaps(items);
        s.Frame4->setVisible(true);
        items.clear();
        for (int i = 0; i < 30; ++i) {
            items.push_back(s.cmdcats(i));
            EXPECT_TRUE(s.Frame4->rect().contains(s.cmdcats(i)->geometry())) << i;
        }
        noOverlaps(items);
        s.Frame4->setVisible(false);

        // At rest no button on the window covers another, nor does what an
        // attached customer shows: a control added for a new window has to
        // find a free place.
        for (QWidget* c : {static_cast<QWidget*>(s.lblactivecutomer.get()),
                           static_cast<QWidget*>(s.lblcashearn.get()),
                           static_cast<QWidget*>(s.cmdusemypoint.get())})
            c->setVisible(true);
        std::vector<QWidget*> buttons = {s.lblactivecutomer, s.lblcashearn};
        for (QAbstractButton* b : win->findChildren<QAbstractButton*>())
            if (b->parentWidget() == win && b->isVisibleTo(win))
                buttons.push_back(b);
        noOverlaps(buttons);
        for (QWidget* c : {static_cast<QWidget*>(s.lblactivecutomer.get()),
                           static_cast<QWidget*>(s.lblcashearn.get()),
                           static_cast<QWidget*>(s.cmdusemypoint.get())})
            c->setVisible(false);

        paid(s);
        ASSERT_TRUE(s.Command97->isVisible());
        const QStringList stretched = {"Frame2", "Label19", "Label21"};
        for (QWidget* w : win->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || !w->isVisibleTo(win)
                || stretched.contains(w->objectName()) || w->parentWidget() != win)
                continue;
            EXPECT_TRUE(win->rect().contains(onWindow(w))) << w->objectName().toStdString();
        }
        std::vector<QWidget*> kept = {s.txtreporttop, s.txtreceipt, s.Text5, s.Command109,
                                      s.Command7, s.Command14, s.Command15, s.Command10,
                                      s.lbltotamountleft, s.Label4};
        for (QWidget* k : kept)
            ASSERT_TRUE(k->isVisible()) << k->objectName().toStdString();
        noOverlaps(kept);
        for (QWidget* clear : {s.Command99.get(), s.Command6.get(), s.Command97.get()})
            for (QWidget* k : kept)
                EXPECT_FALSE(onWindow(clear).intersects(onWindow(k)))
                    << clear->objectName().toStdString() << " covers "
                    << k->objectName().toStdString();

        // Nothing else is drawn over them: on wider screens the keypad and
        // the shortcut row reach under the receipt's and the clear buttons.
        std::vector<QWidget*> onTop = kept;
        onTop.insert(onTop.end(), {s.Command99.get(), s.Command6.get(), s.Command97.get()});
        for (QWidget* w : onTop) {
            const QObjectList& z = w->parentWidget()->children();   // bottom first
            for (qsizetype i = z.indexOf(w) + 1; i < z.size(); ++i) {
                auto* above = qobject_cast<QWidget*>(z[i]);
                if (!above || !above->isVisibleTo(win) || std::count(onTop.begin(), onTop.end(), above))
                    continue;
                EXPECT_FALSE(above->geometry().intersects(w->geometry()))
                    << above->objectName().toStdString() << " lies over "
                    << w->objectName().toStdString();
            }
        }
    }
}

} // namespace
