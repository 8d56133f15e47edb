// The multi-line box answers the same events as the one-line box: a key
// let go and a double-click reach their handlers.
#include "support/fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using TextAreaEvents = RegisterTest;

TEST_F(TextAreaEvents, KeyUpAndDoubleClickReachTheirHandlers)
{
    TextArea box;
    box.show();
    int keyup = 0, shift = -1, dblclicks = 0;
    box.onKeyUp = [&](int& code, int s) { keyup = code; shift = s; };
    box.onDblClick = [&] { ++dblclicks; };

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(keyup, int(Qt::Key_A));
    EXPECT_EQ(shift, 1);

    const QPointF at(5, 5);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, box.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &dbl);
    EXPECT_EQ(dblclicks, 1);
}

} // namespace
