// The customer file: format, search, add, rewrite and the totals after a sale.
#include "support/rulesfixture.h"

#include "customers/customerfile.h"
#include "platform/textfile.h"

using namespace customerfile;

namespace {

class CustomerFileTest : public RulesTest {
protected:
    // The boxes of an attached customer as the look-up's "Add to Order"
    // fills them from the line 5551234#Ann#100#10#VIP#01/01/2015#1#0.05.
    static customerboxes ann()
    {
        customerboxes b;
        b.phone = "5551234";
        b.name = "Ann";
        b.info = "VIP";
        b.points = "10";
        b.totalpurchase = "100";
        b.joindate = "01/01/2015";
        b.pointsperdollar = "1";
        b.cashvalue = "0.05";
        return b;
    }
};

const QByteArray annLine = "5551234#Ann#100#10#VIP#01/01/2015#1#0.05";

} // namespace

// ---------------------------------------------------------------- after a sale

TEST_F(CustomerFileTest, SaleAddsPointsAndTotalToTheCustomersLineOnly)
{
    writeData("customers.txt", "111#Bob#5#1#x#1/1/2015#1#0\r\n\r\n" + annLine + "\r\n222#Cy#0#0#y#2/2/2015#0#0\r\n");
    customerboxes b = ann();
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::updated);
    EXPECT_EQ(b.points, "22.34");
    EXPECT_EQ(b.totalpurchase, "112.34");
    EXPECT_EQ(readData("customers.txt"),
              "111#Bob#5#1#x#1/1/2015#1#0\r\n"
              "5551234#Ann#112.34#22.34#VIP#01/01/2015#1#0.05\r\n"
              "222#Cy#0#0#y#2/2/2015#0#0\r\n");
}

TEST_F(CustomerFileTest, PointsAndTotalsByCase)
{
    struct Case {
        const char* what;
        QString pointsperdollar;
        QString points;
        QString total;
        bool pointsused;
        QString newpoints;
        QString newtotal;
    };
    const Case cases[] = {
        {"half a point per 1.00", "0.5", "10", "10", false, "15.00", "110"},
        {"no points per 1.00: re-formatted only", "", "10", "10", false, "10.00", "110"},
        {"points used on the ticket", "1", "0", "12.34", true, "0", "100"},
        {"a total that is not a number", "1", "10", "abc", false, "10.00", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData("customers.txt", annLine + "\r\n");
        customerboxes b = ann();
        b.pointsperdollar = c.pointsperdollar;
        b.points = c.points;
        EXPECT_EQ(updatecustomertotals(b, c.total, c.pointsused), updateresult::updated);
        EXPECT_EQ(b.points, c.newpoints);
        EXPECT_EQ(b.totalpurchase, c.newtotal);
        // The line keeps its own points per 1.00: the sale changes only
        // the points and the total.
        EXPECT_EQ(readData("customers.txt"), "5551234#Ann#" + c.newtotal.toLatin1() + "#" +
                                                 c.newpoints.toLatin1() + "#VIP#01/01/2015#1#0.05\r\n");
    }
}

// The other register's sales and updates of the customer since the attach
// stay: the sale adds its points and total to the line as it is now, and
// points used on the ticket are taken from it.
TEST_F(CustomerFileTest, TheSaleChangesTheLineAsItIsNow)
{
    struct Case {
        const char* what;
        QByteArray line;    // the customer's line at the sale
        QString points;     // the points box at the sale
        QString attached;   // the points at the attach
        bool pointsused;
        QByteArray after;
        QString before;   // the points before the sale's, for its record
    };
    const Case cases[] = {
        {"earned there too", "5551234#Ann#107.5#17.5#Gate#01/01/2015#1#0.1", "10", "10", false,
         "5551234#Ann#119.84#29.84#Gate#01/01/2015#1#0.1", "17.5"},
        {"earned there, attach not known", "5551234#Ann#107.5#17.5#VIP#01/01/2015#1#0.05", "10", "", false,
         "5551234#Ann#119.84#29.84#VIP#01/01/2015#1#0.05", "17.5"},
        {"used here, nothing there", annLine, "0", "10", true, "5551234#Ann#100#0#VIP#01/01/2015#1#0.05",
         "0"},
        {"used here, earned there", "5551234#Ann#107.5#17.5#VIP#01/01/2015#1#0.05", "0", "10", true,
         "5551234#Ann#107.5#7.50#VIP#01/01/2015#1#0.05", "7.50"},
        {"used here, attach not known", "5551234#Ann#107.5#17.5#VIP#01/01/2015#1#0.05", "0", "", true,
         "5551234#Ann#107.5#0#VIP#01/01/2015#1#0.05", "0"},
        {"spent at the hold, earned there since", "5551234#Ann#107.5#12#VIP#01/01/2015#1#0.05", "8.10",
         "8.10", true, "5551234#Ann#107.5#12.00#VIP#01/01/2015#1#0.05", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData("customers.txt", "111#Bob#5#1#x#1/1/2015#1#0\r\n" + c.line + "\r\n");
        customerboxes b = ann();
        b.points = c.points;
        b.attachedpoints = c.attached;
        EXPECT_EQ(pointsbeforesale(b, c.pointsused), c.before);
        ASSERT_EQ(updatecustomertotals(b, "12.34", c.pointsused), updateresult::updated);
        EXPECT_EQ(readData("customers.txt"), "111#Bob#5#1#x#1/1/2015#1#0\r\n" + c.after + "\r\n");
        const customerrecord now = parsecustomerline(QString::fromLatin1(c.after));
        EXPECT_EQ(b.pointsbefore, c.before);
        EXPECT_EQ(b.points, now.Points);
        EXPECT_EQ(b.attachedpoints, now.Points);
        EXPECT_EQ(b.totalpurchase, now.TotalSales);

        // The same boxes written again (a hold tried twice) change nothing.
        if (c.pointsused) {
            ASSERT_EQ(updatecustomertotals(b, "12.34", true), updateresult::updated);
            EXPECT_EQ(readData("customers.txt"), "111#Bob#5#1#x#1/1/2015#1#0\r\n" + c.after + "\r\n");
        }
    }
}

TEST_F(CustomerFileTest, EmptyInfoIsSavedAndNameOnlyKeepsItsOwnLine)
{
    // Full attach of a customer whose info is empty: the points are saved.
    writeData("customers.txt", "5551234#Ann#100#10##01/01/2015#1#0.05\r\n");
    customerboxes b = ann();
    b.info.clear();
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::updated);
    EXPECT_EQ(readData("customers.txt"), "5551234#Ann#112.34#22.34##01/01/2015#1#0.05\r\n");

    // Attached by name only, after another customer left info and total in
    // the boxes: the points show in the box, the file is not written.
    writeData("customers.txt", annLine + "\r\n");
    b = ann();
    b.nameonly = true;
    b.info = "Bob's door";
    b.totalpurchase = "999";
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::notfound);
    EXPECT_EQ(b.points, "22.34");
    EXPECT_EQ(b.totalpurchase, "999");
    EXPECT_EQ(readData("customers.txt"), annLine + "\r\n");
}

TEST_F(CustomerFileTest, UpdateEdgeCases)
{
    // The line nearest the end wins; a short line comes back with eight
    // fields, its own values and the sale's points and total counted from
    // nothing; "#" leaves the name box.
    writeData("customers.txt", "5551234#Old#1#1#a#b#c#d\r\n5551234#Ann\r\n");
    customerboxes b = ann();
    b.name = "Ann#Lee";
    b.info = "VIP+NL+side door";
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::updated);
    EXPECT_EQ(b.name, "AnnLee");
    EXPECT_EQ(b.points, "12.34");
    EXPECT_EQ(readData("customers.txt"), "5551234#Old#1#1#a#b#c#d\r\n5551234#Ann#12.34#12.34####\r\n");

    // Not in the file: the boxes change, the file does not.
    const QByteArray before = readData("customers.txt");
    b = ann();
    b.phone = "999";
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::notfound);
    EXPECT_EQ(b.points, "22.34");
    EXPECT_EQ(readData("customers.txt"), before);

    // No customer attached: nothing at all.
    b = ann();
    b.phone.clear();
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::nocustomer);
    EXPECT_EQ(b.points, "10");

    // A rewrite that fails leaves the file as it was, and the boxes show
    // the points it still holds, spent ones too.
    textfile::failNextWrite();
    b = ann();
    b.points = "0";
    b.attachedpoints = "10";
    EXPECT_EQ(updatecustomertotals(b, "12.34", true), updateresult::failed);
    EXPECT_EQ(readData("customers.txt"), before);
    EXPECT_EQ(b.points, "12.34");
    EXPECT_EQ(b.pointsbefore, "12.34");
}

TEST_F(CustomerFileTest, MissingFileIsCreatedEmptyAndFindsNothing)
{
    customerboxes b = ann();
    EXPECT_EQ(updatecustomertotals(b, "12.34", false), updateresult::notfound);
    EXPECT_TRUE(dataExists("customers.txt"));
    EXPECT_EQ(readData("customers.txt"), "");
}

// ---------------------------------------------------------------- search

TEST_F(CustomerFileTest, SearchWalksFromTheEnd)
{
    const QStringList lines = {"", "555#Ann#0#0##1/1/2015#0#0", "777#Bob#0#0", "Ann#Zed#0#0", "",
                               "888#Bob#0#0", "123", "ABC#abc", ""};
    struct Case {
        QString key;
        int fields;
        qsizetype found;
    };
    const Case cases[] = {
        {"Bob", byname, 5},             // two lines with that name: the later
        {"Ann", byphone | byname, 3},   // a name early, a phone later: the later
        {"555", byphone | byname, 1},
        {"abc", byphone, -1},           // case counts
        {" 555", byphone, -1},          // blanks count
        {"123", byphone, 6},            // a line without "#"
        {"123", byname, -1},
        {"", byname, -1},               // "123" has no name field
        {"nobody", byphone | byname, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findcustomerline(lines, c.key, c.fields), c.found) << c.key.toStdString();
}

// ---------------------------------------------------------------- add and rewrite

TEST_F(CustomerFileTest, AddCreatesTheFileAndRefusesADuplicatePhone)
{
    customerrecord r;
    r.Phone = "555";
    r.Name = "Corner Cafe";
    r.TotalSales = "0";
    r.Points = "0";
    r.Info = "12 Oak St, back door\r\nring twice";
    r.JoinDate = "12/9/2026";
    r.PointsPerDollar = "0";
    r.CashValuePerPoint = "0";
    EXPECT_EQ(addcustomer(r), addresult::added);
    const QByteArray one = "555#Corner Cafe#0#0#12 Oak St. back door+NL+ring twice#12/9/2026#0#0\r\n";
    EXPECT_EQ(readData("customers.txt"), one);

    r.Name = "Other";
    r.Phone = "5#55";   // cleared of "#" it is the same phone
    EXPECT_EQ(addcustomer(r), addresult::duplicate);
    EXPECT_EQ(readData("customers.txt"), one);

    textfile::failNextWrite();
    r.Phone = "556";
    EXPECT_EQ(addcustomer(r), addresult::failed);
    EXPECT_EQ(readData("customers.txt"), one);
}

TEST_F(CustomerFileTest, EscapingOfAddAndRewrite)
{
    customerrecord r;
    r.Phone = "1";
    r.Name = "Best#Deli";
    r.Info = "a,b:c#\r\nd";
    EXPECT_EQ(customerline(r, true), "1#BestDeli###a.b|c!*!+NL+d###");
    EXPECT_EQ(customerline(r, false), "1#BestDeli###a,b:c!*!+NL+d###");
    // A line break outside the info never splits the line.
    r.Name = "Ann\r\nLee";
    EXPECT_EQ(parsecustomerline(customerline(r, true)).fieldcount, 8);
    EXPECT_FALSE(customerline(r, true).contains(u'\n'));

    // The phone/code search keeps every other "+": what it shows is written
    // back by an update, so a "+" changed on screen would be changed in the file.
    struct Shown { const char* stored; bool phonesearch; const char* shown; };
    const Shown shown[] = {
        {"1+2+NL+x+!+y", true, "1+2\r\nx\r\ny"},
        {"1+2+NL+x+!+y", false, "1+2\r\nx+!+y"},
        {"Gate 1+2+NL+Side+!+door", true, "Gate 1+2\r\nSide\r\ndoor"},
        {"Gate 1+2+NL+Side+!+door", false, "Gate 1+2\r\nSide+!+door"},
    };
    for (const Shown& c : shown)
        EXPECT_EQ(showninfo(c.stored, c.phonesearch), c.shown) << c.stored << " " << c.phonesearch;
    EXPECT_EQ(shortescapeinfo(showninfo("Gate 1+2+NL+Side", true)), "Gate 1+2+NL+Side");

    // A value as its field stores it: the phone a duplicate add reports.
    EXPECT_EQ(storedvalue("5#55"), "555");
    EXPECT_EQ(storedvalue("Ann\r\nLee"), "Ann Lee");
}

TEST_F(CustomerFileTest, RewriteKeepsOtherLinesAndDropsEmptyOnes)
{
    writeData("customers.txt", "\r\n1#A#0#0#i#d#0#0\r\n\r\n2#B#0#0\r\n3#C#0#0#i#d#0#0#extra\r\n\r\n");
    customerrecord v;
    v.Name = "Bee";
    v.TotalSales = "5";
    v.Points = "1";
    v.Info = "new, info:";
    EXPECT_EQ(replacecustomerline("2", v), replaceresult::replaced);
    EXPECT_EQ(readData("customers.txt"), "1#A#0#0#i#d#0#0\r\n2#Bee#5#1#new, info:###\r\n3#C#0#0#i#d#0#0#extra\r\n");

    const QByteArray before = readData("customers.txt");
    EXPECT_EQ(replacecustomerline("4", v), replaceresult::notfound);
    EXPECT_EQ(readData("customers.txt"), before);
}

TEST_F(CustomerFileTest, AnAddAfterAHandEditedLastLineStartsItsOwnLine)
{
    writeData("customers.txt", "1#A#0#0#i#d#0#0");
    customerrecord r;
    r.Phone = "2";
    ASSERT_TRUE(appendcustomerline(r));
    EXPECT_EQ(readData("customers.txt"), "1#A#0#0#i#d#0#0\r\n2#######\r\n");
    bool ok = false;
    EXPECT_EQ(readcustomerfile(&ok), QStringList({"1#A#0#0#i#d#0#0", "2#######", ""}));
    EXPECT_TRUE(ok);
}
