// What the normal order screen looks like at the usual screen widths: no
// caption cut by its control.
#include "support/orderfixture.h"
#include "platform/screen.h"
#include "reports/onedayreport.h"
#include "support/captionfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextBlock>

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
            // The screen-mode button that "Add2" shows.
            s.Command106->press();
            ASSERT_TRUE(s.Command100->isVisible());
            EXPECT_FALSE(captionfit::isCut(s.Command100));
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

// What a cashier would meet on the normal screen at one display size: shown
// controls that reach past the window or out of their container, pairs of
// shown controls that cover each other, and captions cut by their control.
struct Problems {
    QStringList outside, covering, cut;
};

// A shown control's part that can be seen: its rectangle on the window,
// clipped by its containers.
QRect seenPart(QWidget* w)
{
    QRect r = onWindow(w);
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        r &= onWindow(p);
    return r;
}

Problems problemsOf(mainform& s, const QStringList& meantToCover, const QStringList& keptClear)
{
    QWidget* win = s.window();
    std::vector<QWidget*> shown;
    for (QWidget* w : win->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
            && w->isVisibleTo(win))
            shown.push_back(w);
    Problems p;
    for (QWidget* w : shown) {
        if (!win->rect().contains(onWindow(w)))
            p.outside << w->objectName();
        else if (w->parentWidget() != win
                 && !onWindow(w->parentWidget()).contains(onWindow(w)))
            p.outside << w->objectName() + QStringLiteral(" in ")
                             + w->parentWidget()->objectName();
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // The clear buttons lie over the paid screen to be touched
            // anywhere, and from 1280 pixels the load makes them and "Print
            // to 2nd Printer" taller over what lies below; only the receipt,
            // its buttons and the change must stay clear of them.
            const QString an = a->objectName(), bn = b->objectName();
            if ((meantToCover.contains(an) && !keptClear.contains(bn))
                || (meantToCover.contains(bn) && !keptClear.contains(an)))
                continue;
            if (seenPart(a).intersects(seenPart(b)))
                p.covering << (an < bn ? an + u'/' + bn : bn + u'/' + an);
        }
    }
    p.covering.sort();
    p.cut = captionfit::cutCaptions(win);
    return p;
}

// The rectangle the shown controls cover together; the frame and the two
// rules the load stretches across the whole window do not count.
QRect spread(mainform& s)
{
    QWidget* win = s.window();
    const QStringList acrossTheWindow = {"Frame2", "Label19", "Label21", "Command99"};
    QRect used;
    for (QWidget* w : win->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
            && w->isVisibleTo(win) && !acrossTheWindow.contains(w->objectName()))
            used |= onWindow(w);
    return used;
}

QStringList notIn(const QStringList& list, const QStringList& reference)
{
    QStringList out;
    for (const QString& x : list)
        if (!reference.contains(x))
            out << x;
    return out;
}

// From 800x600 to 1920x1080, idle and paid, the screen shows nothing off
// the window, covered or cut that it does not show so at its design size
// 1024x768. POS_LOOKS_LIST=1 prints every size's lists.
TEST_F(Looks, EveryDisplayShowsWhatTheDesignSizeShows)
{
    const QStringList clear = {"Command6", "Command97", "Command99", "Command7"};
    const QStringList kept = {"txtreporttop", "txtreceipt", "Text5", "Command109", "Command7",
                              "Command14", "Command15", "Command10", "lbltotamountleft", "Label4"};
    const bool print = qEnvironmentVariableIsSet("POS_LOOKS_LIST");
    for (bool afterSale : {false, true}) {
        auto at = [&](int w, int h) {
            forms::resetAll();
            resize::resetlayouts();
            mainform& s = shownAt(w, h);
            EXPECT_EQ(s.window()->size(), QSize(w, h));
            if (afterSale)
                paid(s);
            const Problems p = problemsOf(s, clear, kept);
            if (print)
                std::printf("%dx%d%s\n  outside: %s\n  covering: %s\n  cut: %s\n", w, h,
                            afterSale ? " paid" : "", qPrintable(p.outside.join(", ")),
                            qPrintable(p.covering.join(", ")), qPrintable(p.cut.join(" | ")));
            return p;
        };
        const Problems design = at(1024, 768);
        for (const QSize size : {QSize(800, 600), QSize(1280, 800), QSize(1280, 1024),
                                 QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
            SCOPED_TRACE(QStringLiteral("%1x%2%3")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(afterSale ? " paid" : "")
                             .toStdString());
            const Problems p = at(size.width(), size.height());
            EXPECT_EQ(notIn(p.outside, design.outside), QStringList());
            EXPECT_EQ(notIn(p.covering, design.covering), QStringList());
            EXPECT_EQ(notIn(p.cut, design.cut), QStringList());
            // Above the design size the controls spread over the screen on
            // both axes, not kept to a block in its top left corner.
            if (size.width() >= 1280) {
                const QRect used = spread(form<mainform>());
                EXPECT_GE(used.width(), size.width() * 95 / 100) << used.width();
                EXPECT_GE(used.height(), size.height() * 95 / 100) << used.height();
            }
        }
    }
}

// On the smallest display a sale runs through the controls as a cashier
// touches them: an item button, Cash, a clear button, then "X".
TEST_F(Looks, SaleAndExitAt800x600ThroughTheControls)
{
    mainform& s = shownAt(800, 600);
    ASSERT_EQ(s.window()->size(), QSize(800, 600));
    auto touch = [&](QWidget* c) {
        ASSERT_EQ(hitAtCentre(c), c) << c->objectName().toStdString();
        ASSERT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        click(c);
    };
    touch(s.cmdsideorder(5));   // Fries, 4.50
    ASSERT_EQ(s.ticketLineCount(), 1);
    ASSERT_EQ(s.lbltotamountleft->Caption(), QStringLiteral("4.50"));
    touch(s.cmdcash);
    ASSERT_EQ(s.Label4->Caption(), QStringLiteral("Change"));
    ASSERT_EQ(saleLines().size(), 1);
    touch(s.Command6);
    EXPECT_EQ(s.ticketLineCount(), 0);
    EXPECT_EQ(s.Label4->Caption(), QStringLiteral("Total:"));
    touch(s.Command27);
    EXPECT_TRUE(programEnded());
}

// The receipt shown after a sale keeps its amounts in one column on the
// normal and small screens, as printed; the daily report's receipt boxes
// show each receipt line whole at the design size.
TEST_F(Looks, ReceiptBoxesKeepTheReceiptsColumns)
{
    auto check = [this](OrderScreen& s) {
        ring(s, QStringLiteral("500"), QStringLiteral("Burger"));
        ring(s, QStringLiteral("1250"), QStringLiteral("Fish Plate"));
        ring(s, QStringLiteral("75"), QStringLiteral("Tea"));
        s.cmdcash->press();
        QApplication::processEvents();
        for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(s.txtreceipt.get()),
                                    static_cast<QPlainTextEdit*>(s.txtreporttop.get())}) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_TRUE(QFontInfo(box->font()).fixedPitch()) << QFontInfo(box->font()).family().toStdString();
        }
        // The three amounts end in the same place.
        const QFontMetricsF m(s.txtreceipt->font());
        QList<double> ends;
        for (const QString& line : s.txtreceipt->Text().split(u'\n'))
            for (const char* amount : {"5.00", "12.50", "0.75"})
                if (line.trimmed().endsWith(QLatin1String(amount)) && !line.contains(u':'))
                    ends << m.horizontalAdvance(line.trimmed());
        ASSERT_EQ(ends.size(), 3) << s.txtreceipt->Text().toStdString();
        EXPECT_DOUBLE_EQ(ends[0], ends[1]);
        EXPECT_DOUBLE_EQ(ends[0], ends[2]);
    };
    {
        SCOPED_TRACE("normal");
        check(shownAt(1024, 768));
    }
    forms::resetAll();
    resize::resetlayouts();
    {
        SCOPED_TRACE("small");
        check(showAt<formsmall>(800, 600));
    }

    forms::resetAll();
    resize::resetlayouts();
    screen::setSize(1024 * 15, 768 * 15);
    onedayreport& report = form<onedayreport>();
    report.show();
    QApplication::processEvents();
    for (int i : {0, 8}) {
        SCOPED_TRACE(i);
        report.txtreport(i)->setText(pad(QStringLiteral("Fish Plate"), QStringLiteral("12.50")) + u'\n'
                                     + pad(QStringLiteral("Total:"), QStringLiteral("1,234.50")));
        report.Frame1(i / 8)->raise();
        QApplication::processEvents();
        EXPECT_EQ(captionfit::wrappedLines(report.txtreport(i)), QStringList());
    }
}

} // namespace
