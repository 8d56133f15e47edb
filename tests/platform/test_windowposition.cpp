// The saved place of a window: what a line gives, and a write read back.
#include "platform/textfile.h"
#include "platform/windowposition.h"
#include "support/rulesfixture.h"

#include <optional>

namespace {

using windowposition::Position;
using opt = std::optional<double>;

class WindowPosition : public RulesTest {};

TEST_F(WindowPosition, LineGivesTheValuesItHolds)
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
        {"-120#-5.5#1e3#", -120, -5.5, 1000, {}},
        {"##", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const Position p = windowposition::parse(QString::fromLatin1(c.line));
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
    const Position p = windowposition::read(path);
    EXPECT_EQ(p.width, 11565);
    EXPECT_EQ(p.top, 3375);

    // A failed write keeps the old place; a missing file or an empty line
    // has none.
    textfile::failNextWrite();
    EXPECT_FALSE(windowposition::write(path, 1, 2, 3, 4));
    EXPECT_EQ(readData("kichenposition.txt"), "11565#8565#2715#3375\r\n");
    writeData("kichenposition.txt", "\r\n15000#9000#0#0\r\n");
    EXPECT_TRUE(windowposition::read(path).empty()) << "only the first line counts";
    EXPECT_TRUE(windowposition::read(textfile::dataPath(QStringLiteral("none.txt"))).empty());
}

} // namespace
