/*
 * Checks the conversion between colour integers and QColor. Plain values keep red in the low byte,
 * green in the next and blue in the third. Values with the top bit set name a system colour index,
 * which is taken from the application palette when a GUI application runs and from a fixed colour
 * otherwise. The tests also cover parsing such integers from decimal or "&H" hex text and the
 * twips-to-pixel conversion.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The tests may run under a plain QCoreApplication, where the cast yields null and no palette is
// available.
bool haveGuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The colour a system colour index should give: the application palette's
// role when there is a GUI application, else the fixed Windows-like colour.
QColor expectedSystem(QPalette::ColorRole role, QColor fixed,
                      QPalette::ColorGroup group = QPalette::Active)
{
    // Under a GUI application the palette decides, so the test never hard-codes a theme's colours.
    return haveGuiApp() ? QGuiApplication::palette().color(group, role) : fixed;
}

// Sets the top bit and reads the result as a signed 32-bit value before widening; sys(15) is
// -2147483633, the same number as 0x8000000F read unsigned.
qint64 sys(int index) { return qint64(qint32(0x80000000u | quint32(index))); }

} // namespace

TEST(Colors, RgbValues)
{
    EXPECT_EQ(colors::fromWin(0), QColor(0, 0, 0));
    // The low byte is red, so 255 is pure red rather than blue.
    EXPECT_EQ(colors::fromWin(255), QColor(255, 0, 0));
    EXPECT_EQ(colors::fromWin(0xFF00), QColor(0, 255, 0));
    EXPECT_EQ(colors::fromWin(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(colors::fromWin(0xFFFFFF), QColor(255, 255, 255));
    // Byte order traced: 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(colors::fromWin(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(colors::fromWin(colors::PressedGreen), QColor(0, 128, 0));
    EXPECT_EQ(colors::fromWin(12632256), QColor(192, 192, 192));   // &HC0C0C0
}

TEST(Colors, ToWinIsTheInverse)
{
    EXPECT_EQ(colors::toWin(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_EQ(colors::toWin(QColor(255, 255, 255)), 16777215);
    EXPECT_EQ(colors::toWin(QColor(0, 128, 0)), colors::PressedGreen);
    // Covers the byte edges: 255 and 256 move a bit from red into green, and 65535 and 65536 move
    // one from green into blue.
    for (qint64 v : {0LL, 1LL, 255LL, 256LL, 65535LL, 65536LL, 8421504LL, 16777215LL})
        EXPECT_EQ(colors::toWin(colors::fromWin(v)), v) << v;
    // toWin must read any colour spec, not only RGB; hue 120 at full saturation and value is pure
    // green.
    EXPECT_EQ(colors::toWin(QColor::fromHsv(120, 255, 255)), 0xFF00);   // any colour form
}

TEST(Colors, SystemColours)
{
    // The named system constants are stored in signed form.
    EXPECT_EQ(colors::ButtonFace, sys(15));
    EXPECT_EQ(colors::WindowBackground, sys(5));

    EXPECT_EQ(colors::fromWin(colors::ButtonFace),
              expectedSystem(QPalette::Button, QColor(240, 240, 240)));
    EXPECT_EQ(colors::fromWin(colors::WindowBackground),
              expectedSystem(QPalette::Base, QColor(255, 255, 255)));
    EXPECT_EQ(colors::fromWin(sys(8)), expectedSystem(QPalette::Text, QColor(0, 0, 0)));
    EXPECT_EQ(colors::fromWin(sys(18)), expectedSystem(QPalette::ButtonText, QColor(0, 0, 0)));
    EXPECT_EQ(colors::fromWin(sys(13)), expectedSystem(QPalette::Highlight, QColor(0, 120, 215)));
    EXPECT_EQ(colors::fromWin(sys(14)),
              expectedSystem(QPalette::HighlightedText, QColor(255, 255, 255)));
    EXPECT_EQ(colors::fromWin(sys(4)), expectedSystem(QPalette::Window, QColor(240, 240, 240)));
    // Anything else: the window colour.
    EXPECT_EQ(colors::fromWin(sys(1)), expectedSystem(QPalette::Window, QColor(240, 240, 240)));
    EXPECT_EQ(colors::fromWin(sys(0x7FFFFFFF)),
              expectedSystem(QPalette::Window, QColor(240, 240, 240)));
    // Indices 7 and 17 are only required to give some valid colour.
    EXPECT_TRUE(colors::fromWin(sys(7)).isValid());
    EXPECT_TRUE(colors::fromWin(sys(17)).isValid());
}

TEST(Colors, UnsignedSystemValues)
{
    // 2147483663 is 0x8000000F read unsigned; both readings must name the same system colour.
    EXPECT_EQ(colors::fromWin(2147483663LL), colors::fromWin(colors::ButtonFace));   // &H8000000F
    EXPECT_EQ(colors::fromWin(2147483653LL), colors::fromWin(colors::WindowBackground));
    // 0x80000008 is 2147483656, and minus 2^32 that is -2147483640.
    EXPECT_EQ(colors::fromWin(0x80000008LL), colors::fromWin(-2147483640LL));
}

TEST(Colors, FromText)
{
    EXPECT_EQ(colors::fromText("255"), QColor(255, 0, 0));
    // Surrounding blanks are ignored; 32768 is 0x8000, which puts 128 into the green byte.
    EXPECT_EQ(colors::fromText(" 32768 "), QColor(0, 128, 0));
    EXPECT_EQ(colors::fromText("0"), QColor(0, 0, 0));
    EXPECT_EQ(colors::fromText("16777215"), QColor(255, 255, 255));
    EXPECT_EQ(colors::fromText("-2147483633"), colors::fromWin(colors::ButtonFace));
    EXPECT_EQ(colors::fromText("2147483663"), colors::fromWin(colors::ButtonFace));
    // "&H" marks hex: 8000 hex is 32768, the same green as the decimal case.
    EXPECT_EQ(colors::fromText("&H8000"), QColor(0, 128, 0));
    EXPECT_EQ(colors::fromText("&H8000000F"), colors::fromWin(colors::ButtonFace));
    EXPECT_EQ(colors::fromText("255abc"), QColor(255, 0, 0));   // Val-like
    // Text that is empty, all blanks, a lone sign or prefix, begins with a letter, or is "1e400"
    // must give an invalid colour rather than black.
    for (const char* bad : {"", "   ", "abc", "-", "&H", "x255", "1e400"})
        EXPECT_FALSE(colors::fromText(bad).isValid()) << bad;
}

TEST(Colors, TextRoundTrip)
{
    // Decimal text of these values must come back as the same integer through fromText and toWin.
    for (qint64 v : {0LL, 4210752LL, 8454143LL, 16777215LL}) {
        const QColor c = colors::fromText(QString::number(v));
        ASSERT_TRUE(c.isValid());
        EXPECT_EQ(colors::toWin(c), v);
    }
}

TEST(Twips, Conversion)
{
    // These cases fit 15 twips to a pixel rounded to nearest: 7/15 rounds to 0, 8/15 to 1, and -8
    // to -1.
    EXPECT_EQ(twips::toPx(1500), 100);
    EXPECT_EQ(twips::toPx(7), 0);
    EXPECT_EQ(twips::toPx(8), 1);
    EXPECT_EQ(twips::toPx(-8), -1);
    EXPECT_EQ(twips::fromPx(100), 1500);
}
