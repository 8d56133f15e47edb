// The faces the windows name are drawn by installed faces of the same
// widths, and controls start with the 8-point system face.
#include "platform/controls.h"
#include "platform/fonts.h"
#include "support/fixture.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

TEST(Fonts, NamedFacesAreDrawnByTheirStandIns)
{
    struct Case {
        const char* face;
        const char* drawnBy;
    };
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Consolas", "DejaVu Sans Mono"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        QFont f(QString::fromLatin1(c.face));
        f.setPointSizeF(10);
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.drawnBy));
        EXPECT_EQ(fonts::standIn(QString::fromLatin1(c.face)), QString::fromLatin1(c.drawnBy));
    }
}

// A control starts with the system face at 8 points: about 6 pixels a
// letter on average and 13 pixels a line at 96 dpi, the room the windows
// were laid out for.
TEST(Fonts, ControlsStartWithTheSystemFace)
{
    CommandButton b;
    Label l;
    for (QWidget* w : {static_cast<QWidget*>(&b), static_cast<QWidget*>(&l)}) {
        const QFont f = w->font();
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 8);
        const QFontMetricsF m(f);
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const double average = m.horizontalAdvance(letters) / letters.size();
        EXPECT_GT(average, 5.5);
        EXPECT_LT(average, 6.5);
        EXPECT_LE(m.height(), 13.5);
    }
}

} // namespace
