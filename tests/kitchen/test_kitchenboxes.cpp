// The kitchen display's boxes from the register's files, the kitchen
// folder, and the window's drag geometry.
#include "kitchen/kitchenboxes.h"
#include "platform/textfile.h"
#include "support/rulesfixture.h"

namespace {

using kitchen::Boxes;

class KitchenRules : public RulesTest {
protected:
    // The day's sale file and the held-order files by slot.
    static QStringList sources(const QString& day, const QMap<int, QString>& held)
    {
        QStringList s{day};
        for (int n = 0; n < 138; ++n)
            s << held.value(n);
        return s;
    }
};

TEST_F(KitchenRules, BoxesNewestFirstWithTheirItems)
{
    const QString d = "1/5/2016";
    const QStringList src = sources(
        d + ",S1,Tea:0.00:2#A:0#B:0#Cash:0,0,0,0,1\r\n" + d
            + ",S2,Cash:5.00~Cake:3.00:1#Pie:4.00:1#Tart:5.00:1#A:0#B:0#Credit:7,12,0,0,2\r\n",
        {{7, d + ",R7,Soup:8.00:2#A:0#B:0#Cash:8,8,0,0,7"},
         {5, d + ",R5,Fries:2.00:1#A:0#B:0#Cash:2,2,0,0,5"},
         {3, "0/0/0000,R3,Coke:1.50:1#Fries:3.00:1#Tea:4.00:2#Cash:0,0,0,0.00,3"}});
    const Boxes b = kitchen::buildBoxes(src, {});
    ASSERT_EQ(b.boxes.size(), 45);
    EXPECT_EQ(b.boxes[0], QStringList({"R7", "Ticket# 7", "Soup", "   [X] 2"}));
    EXPECT_EQ(b.boxes[1], QStringList({"R5", "Ticket# 5", "Fries"}));
    EXPECT_EQ(b.boxes[2], QStringList({"R3", "Ticket# 3", "Coke", "Fries", "Tea", "   [X] 2"}));
    EXPECT_EQ(b.boxes[3], QStringList({"S2", "Ticket# 2", "Cake", "Pie", "Tart"}))
        << "a part-paid sale shows its items";
    EXPECT_EQ(b.boxes[4], QStringList({"S1", "Ticket# 1", "Tea"}));
    for (int i = 5; i < 45; ++i)
        EXPECT_TRUE(b.boxes[i].isEmpty()) << i;
    EXPECT_EQ(b.allLines.size(), 5);

    // Done records keep their box, empty.
    const Boxes done = kitchen::buildBoxes(src, {"R5", "S1"});
    EXPECT_TRUE(done.boxes[1].isEmpty());
    EXPECT_EQ(done.boxes[2].value(0), "R3");
    EXPECT_TRUE(done.boxes[4].isEmpty());
}

TEST_F(KitchenRules, OddLines)
{
    const struct {
        const char* line;
        QStringList box;
    } cases[] = {
        // A refund: its reason and its payment kind.
        {"d,F1,Refund Soup:-4.50#Cash:-4.50,-4.50,0,0,9", {"F1", "Ticket# 9", "Refund Soup", "Cash"}},
        // Five items and the payment: the last two items go with it.
        {"d,P,A:1:1#B:1:1#C:1:1#D:1:1#E:1:1#Cash:5,5", {"P", "Ticket# ", "A", "B", "C"}},
        {"no comma here", {}},
        {"d,Q,Pie:6.00:2##A:0#B:0#Cash:6,6,0,0,4", {"Q", "Ticket# 4", "Pie", "   [X] 2"}},
        {"0/0/0000,Z,Jam!*!1|x:2.00:3#Cash:0,0,0,0.00,8", {"Z", "Ticket# 8", "Jam#1:x", "   [X] 3"}},
        {"d,Y,Ham#Egg:0:5#Cash:0,0", {"Y", "Ticket# ", "Ham", "Egg", "Cash"}},
    };
    for (const auto& c : cases) {
        QStringList src(139);
        src[0] = QString::fromLatin1(c.line);
        EXPECT_EQ(kitchen::buildBoxes(src, {}).boxes[0], c.box) << c.line;
    }
    // No line anywhere: nothing met, so the done list is cleared.
    EXPECT_TRUE(kitchen::buildBoxes(sources("\r\n", {{4, "\r\n"}}), {"R1"}).allLines.isEmpty());

    // Only 45 boxes: the oldest lines are not shown.
    QString day;
    for (int i = 0; i < 50; ++i)
        day += QStringLiteral("d,N%1,X:1:1#A:0#B:0#Cash:1,1\r\n").arg(i);
    const Boxes many = kitchen::buildBoxes(sources(day, {}), {});
    EXPECT_EQ(many.boxes[0].value(0), "N49");
    EXPECT_EQ(many.boxes[44].value(0), "N5");
    EXPECT_EQ(many.allLines.size(), 50);
}

TEST_F(KitchenRules, FolderAndItsFiles)
{
    EXPECT_EQ(kitchen::kitchenFile("/srv/share", "mytodaydata.txt"), "/srv/share/mytodaydata.txt");
    EXPECT_EQ(kitchen::kitchenFile("/srv/share/", "x.txt"), "/srv/share/x.txt");
    EXPECT_EQ(kitchen::kitchenFile("\\\\reg\\data\\", "x.txt"), "\\\\reg\\data\\x.txt");
    EXPECT_EQ(kitchen::kitchenFolder("", "/p/data"), "/p/data/");
    EXPECT_EQ(kitchen::kitchenFolder("/srv/share", "/p/data"), "/srv/share");

    writeData("mytodaydata.txt", "d,S1,Tea:1:1#Cash:1,1\r\n");
    writeData("opentablefile137.txt", "d,R1,Pie:1:1#Cash:1,1\r\n");
    const QStringList s = kitchen::readSources(textfile::dataFolder());
    ASSERT_EQ(s.size(), 139);
    EXPECT_TRUE(s[0].startsWith("d,S1"));
    EXPECT_TRUE(s[138].startsWith("d,R1"));
    EXPECT_EQ(s[1], "");
}

TEST_F(KitchenRules, DraggingMovesOrResizesAboveTwiceTheGrip)
{
    using kitchen::Grips;
    const QRect start(1000, 2000, 3000, 1500);
    const int g = 75;   // 5 pixels
    const struct {
        int x, y;                  // press inside the window
        int dx, dy;
        QRect result;
    } cases[] = {
        {500, 500, 100, -50, QRect(1100, 1950, 3000, 1500)},     // no grip: moved
        {60, 500, 200, 0, QRect(1200, 2000, 2800, 1500)},        // left: right edge stays
        {60, 500, 2860, 0, QRect(1000, 2000, 3000, 1500)},       // would fall to 140: stays
        {60, 500, 2849, 0, QRect(3849, 2000, 151, 1500)},        // just above 150
        {2990, 500, 500, 0, QRect(1000, 2000, 3500, 1500)},      // right
        {500, 10, 0, -300, QRect(1000, 1700, 3000, 1800)},       // top
        {500, 1490, 0, 200, QRect(1000, 2000, 3000, 1700)},      // bottom
        {10, 10, 100, 100, QRect(1100, 2100, 2900, 1400)},       // corner
    };
    for (const auto& c : cases) {
        const Grips grips = kitchen::gripsAt(c.x, c.y, start.width(), start.height(), g, g);
        EXPECT_EQ(kitchen::dragged(start, start, grips, c.dx, c.dy, g, g), c.result)
            << c.x << "," << c.y;
    }
    // An edge that cannot go further stays where the last move put it.
    const QRect now(3800, 2000, 200, 1500);
    const kitchen::Grips left = kitchen::gripsAt(10, 500, 3000, 1500, g, g);
    EXPECT_EQ(kitchen::dragged(start, now, left, 2900, 0, g, g), now);
}

} // namespace
