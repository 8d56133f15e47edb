// A long ticket on each order screen at the usual display sizes: every
// amount and quantity is read whole, the rows of the name, amount and
// quantity lists stay side by side as the ticket scrolls, and the total
// is whole.
#include "order/screenfit.h"
#include "support/captionfit.h"
#include "support/orderfixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>

namespace {

template <class T> class TicketFits : public EveryScreen<T> {
};
TYPED_TEST_SUITE(TicketFits, Layouts);

// Rows of a list whose text the list shows cut (elided or clipped on the
// right) at its present scroll position; only rows in view count.
QStringList cutRows(ListBox* l)
{
    QStringList out;
    const QFontMetricsF m(l->font());
    // The item view leaves this margin on either side of a row's text.
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    const QRect view = l->viewport()->rect();
    for (int r = 0; r < l->count(); ++r) {
        const QRect row = l->visualItemRect(l->item(r));
        if (!row.intersects(view))
            continue;
        const double room = std::min(row.right(), view.right()) - std::max(row.left(), 0) + 1 - 2 * margin;
        if (m.horizontalAdvance(l->item(r)->text()) > room + 0.5)
            out << l->objectName() + u'(' + QString::number(r) + QStringLiteral("): ") + l->item(r)->text();
    }
    return out;
}

// 25 lines from 0.05 to 999.99, one of them 12.5 of an item, at every
// size from the smallest display to the widest: scrolled from the first
// row to the last, no amount or quantity is cut, the three lists show the
// same rows, and the total is whole.
TYPED_TEST(TicketFits, LongTicketShowsEveryAmountWhole)
{
    const QStringList prices = {"5",     "99999", "1595",  "995",   "1050",  "12345", "45678",
                                "2500",  "99999", "805",   "38888", "77777", "100",   "6650",
                                "99999", "1999",  "59999", "4321",  "99999", "250",   "88888",
                                "1234",  "99999", "3333",  "99999"};
    struct Size {
        int w, h;
    };
    for (const Size z :
         {Size{800, 600}, Size{1024, 768}, Size{1280, 1024}, Size{1366, 768}, Size{1920, 1080}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(z.w).arg(z.h).toStdString());
        forms::resetAll();
        resize::resetlayouts();
        TypeParam& s = OrderTest::showAt<TypeParam>(z.w, z.h);
        ASSERT_EQ(s.window()->size(), QSize(z.w, z.h));
        for (int i = 0; i < prices.size(); ++i) {
            if (i == 7)
                s.txtqnt->setText(QStringLiteral("12.5"));
            OrderTest::ring(s, prices[i], QStringLiteral("Grilled Chicken Caesar Wrap %1").arg(i));
        }
        QApplication::processEvents();
        ASSERT_EQ(s.List3->count(), prices.size());
        ASSERT_EQ(s.lstqt->item(7)->text(), QStringLiteral("12.5"));

        // Where the ticket is longer than the lists, the user scrolls it
        // through.
        QScrollBar* bar = s.List1->verticalScrollBar();
        for (int v = bar->minimum(); v <= bar->maximum(); ++v) {
            bar->setValue(v);
            QApplication::processEvents();
            SCOPED_TRACE(v);
            EXPECT_EQ(cutRows(s.List3) + cutRows(s.lstqt), QStringList());
            // Row by row the three lists stand level.
            for (int r : {v, v + 3}) {
                if (r >= s.List1->count())
                    continue;
                const int top = s.List1->visualItemRect(s.List1->item(r)).top();
                EXPECT_EQ(s.List3->visualItemRect(s.List3->item(r)).top(), top) << r;
                EXPECT_EQ(s.lstqt->visualItemRect(s.lstqt->item(r)).top(), top) << r;
            }
        }
        // The last row is in view at the end.
        const QRect last = s.List3->visualItemRect(s.List3->item(prices.size() - 1));
        EXPECT_TRUE(s.List3->viewport()->rect().intersects(last));

        // The totals and the buttons beside them are read whole too.
        QWidget* win = s.window();
        for (QWidget* c :
             {static_cast<QWidget*>(s.lbltotamountleft.get()), static_cast<QWidget*>(s.Label4.get()),
              static_cast<QWidget*>(s.lbltotholder.get()), static_cast<QWidget*>(s.Label14.get()),
              static_cast<QWidget*>(s.Command36.get()), static_cast<QWidget*>(s.Command37.get()),
              static_cast<QWidget*>(s.Command93.get())}) {
            if (c->isVisibleTo(win)) {
                EXPECT_FALSE(captionfit::isCut(c)) << c->objectName().toStdString();
            }
        }
        for (const char* name : {"Command35", "Command38"}) {
            if (auto* c = win->findChild<QWidget*>(name); c && c->isVisibleTo(win)) {
                EXPECT_FALSE(captionfit::isCut(c)) << name;
            }
        }
    }
}

// Whether row r of each ticket list is whole inside the list, and the
// three lists stand at the one position their single bar shows.
void expectWholeInView(OrderScreen& s, int r)
{
    for (ListBox* l : {s.List1.get(), s.List3.get(), s.lstqt.get()}) {
        const QRect row = l->visualItemRect(l->item(r));
        EXPECT_TRUE(l->viewport()->rect().contains(row))
            << l->objectName().toStdString() << " row " << r << " at " << row.top() << ".." << row.bottom()
            << " of " << l->viewport()->height();
        EXPECT_EQ(l->verticalScrollBar()->value(), s.List1->verticalScrollBar()->value())
            << l->objectName().toStdString();
    }
}

// The line just rung or changed is the one the cashier checks: on a
// ticket longer than its lists it is brought whole into view, in all
// three columns, whether it went on at the end, after a selected line, or
// had its quantity changed by a key.
TYPED_TEST(TicketFits, TheLineJustRungIsWholeInView)
{
    struct Size {
        int w, h;
    };
    for (const Size z : {Size{800, 600}, Size{1024, 768}, Size{1366, 768}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(z.w).arg(z.h).toStdString());
        forms::resetAll();
        resize::resetlayouts();
        TypeParam& s = OrderTest::showAt<TypeParam>(z.w, z.h);
        QApplication::processEvents();
        for (int i = 0; i < 30; ++i) {
            OrderTest::typePrice(s, QStringLiteral("295"));
            s.btnadd->press();
            ASSERT_EQ(s.List1->count(), i + 1);
            SCOPED_TRACE(i);
            expectWholeInView(s, i);
        }
        QApplication::processEvents();
        expectWholeInView(s, 29);
        EXPECT_GT(s.List1->verticalScrollBar()->value(), 0) << "the bar shows the ticket scrolled on";

        // A line put in after a selected line near the top.
        s.List1->setListIndex(1);
        OrderTest::typePrice(s, QStringLiteral("325"));
        s.btnadd->press();
        ASSERT_EQ(s.List3->item(2)->text(), QStringLiteral("3.25"));
        expectWholeInView(s, 2);

        // The ticket scrolled away by hand; a quantity key on a line
        // brings that line back.
        s.List1->verticalScrollBar()->setValue(s.List1->verticalScrollBar()->maximum());
        s.List1->setListIndex(0);
        s.List1->verticalScrollBar()->setValue(s.List1->verticalScrollBar()->maximum());
        s.Command111->press();
        ASSERT_EQ(s.lstqt->item(0)->text(), QStringLiteral("2"));
        expectWholeInView(s, 0);
    }
}

}   // namespace

// A ticket's lists go with their window; their rows are emptied after the
// lists' own part of the teardown. Whatever is tied to a list's rows (the
// fit of its amounts among them) must not run then: the list it would
// work on is no longer one.
TEST(TicketListTeardown, NothingTiedToAListRunsOnceItGoes)
{
    auto* window = new QWidget;
    auto* names = new ListBox(window);
    auto* amounts = new ListBox(window);
    auto* quantities = new ListBox(window);
    screenfit::ticket(names, amounts, quantities);
    QStringList ranOn;
    for (ListBox* l : {names, amounts, quantities}) {
        for (const char* t : {"Tea", "12.50", "1"})
            l->AddItem(QString::fromLatin1(t));
        l->setListIndex(1);
        const auto probe = [l, &ranOn] {
            ranOn << (dynamic_cast<ListBox*>(static_cast<QObject*>(l)) ? "a list" : "a list being torn down");
        };
        QObject::connect(l->model(), &QAbstractItemModel::modelReset, l, probe);
        QObject::connect(l->model(), &QAbstractItemModel::rowsRemoved, l, probe);
        QObject::connect(l, &QListWidget::currentRowChanged, l, probe);
    }
    delete window;
    EXPECT_EQ(ranOn, QStringList());
}
