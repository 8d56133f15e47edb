// The saved place of a window: what a line gives, and a write read back.
#include "platform/textfile.h"
#include "platform/windowposition.h"
#include "support/rulesfixture.h"

#include <optional>

namespace {

using windowposition::Position;
using opt = std::optional<double>;

class WindowPosition : public RulesTest {};

// Two 1024 x 768 monitors, the second left of the first.
const QRect desktop(-15360, 0, 30720, 11520);

TEST_F(WindowPosition, LineGivesTheValuesThatStayOnTheDesktop)
{
    const struct {
        const char* line;
        opt width, height, left, top;
    } cases[] = {
        {"", {}, {}, {}, {}},
        {"15000#9000#0#0", 15000, 9000, 0, 0},
        {"11565#8565#2715#3375#99", 11565, 8565, 2715, 3375},
        {"15000#x", 15000, {}, {}, {}},
        {"1#2#3", 1, 2, 3, {}},
        {" #5#6#7", {}, 5, 6, 7},
        {"abc", {}, {}, {}, {}},
        {"##", {}, {}, {}, {}},
        {"1e3#2E3#-1.5e3#", 1000, 2000, -1500, {}},
        // On the second monitor, and up to the desktop's last twip.
        {"30720#11520#-15360#11519", 30720, 11520, -15360, 11519},
        // Off the desktop, no size, not whole, too large for any screen.
        {"30721#11521#15360#11520", {}, {}, {}, {}},
        {"0#-5#-15361#-1", {}, {}, {}, {}},
        {"9000.5#-5.5#0.25#1e-3", {}, {}, {}, {}},
        {"1e30#1e30#1e30#1e30", {}, {}, {}, {}},
        {"-1e30#inf#nan#9e18", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const Position p = windowposition::parse(QString::fromLatin1(c.line), desktop);
        EXPECT_EQ(p.width, c.width) << c.line;
        EXPECT_EQ(p.height, c.height) << c.line;
        EXPECT_EQ(p.left, c.left) << c.line;
        EXPECT_EQ(p.top, c.top) << c.line;
    }
}

TEST_F(WindowPosition, WriteThenReadGivesThePlaceBack)
{
    const QString path = textfile::dataPath(QStringLiteral("kichenposition.txt"));
    ASSERT_TRUE(windowposition::write(path, 11565, 8565, 2715, 3375));
    EXPECT_EQ(readData("kichenposition.txt"), "11565#8565#2715#3375\r\n");
    const Position p = windowposition::read(path, desktop);
    EXPECT_EQ(p.width, 11565);
    EXPECT_EQ(p.top, 3375);

    // A failed write keeps the old place; a missing file or an empty line
    // has none.
    textfile::failNextWrite();
    EXPECT_FALSE(windowposition::write(path, 1, 2, 3, 4));
    EXPECT_EQ(readData("kichenposition.txt"), "11565#8565#2715#3375\r\n");
    writeData("kichenposition.txt", "\r\n15000#9000#0#0\r\n");
    EXPECT_TRUE(windowposition::read(path, desktop).empty()) << "only the first line counts";
    EXPECT_TRUE(windowposition::read(textfile::dataPath(QStringLiteral("none.txt")), desktop).empty());
}

} // namespace
