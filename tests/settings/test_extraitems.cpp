// The extra items' rules: which new item is refused, how one is appended
// to data/itemsdata.txt, and which slot a search finds.
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>

namespace {

using extraitems::AppendResult;
using extraitems::menuitemrecord;

// The default menu (slot 0 "Coffee" ...) with two extra items behind it:
// 599 "Gum" 55555 and 600 "Mint-Leaf" 66666.
class ExtraItemsTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        resetModuleTables();
        writeData("itemsdata.txt",
                  "Gum~99~~~~0~55555~Main Shortcuts~~~\r\n\r\nMint-Leaf~50~0~~5~1~66666~sides~~Shelf 2~\r\n");
        settingsfile::loadSettingsFile();
        mod::menuitemname[12] = QStringLiteral("Soup");
        mod::menuitembarcode[12] = QStringLiteral("12121");
    }

    static menuitemrecord record(const QString& line) { return extraitems::parseItemLine(line); }
};

TEST_F(ExtraItemsTest, NewItemIsRefusedWhenEmptyOrTakenAnywhere)
{
    ASSERT_EQ(mod::itemslotcount(), 601);
    struct Case {
        const char* name;
        const char* barcode;
        bool refused;
    };
    const Case cases[] = {
        {"Tea", "77777", false},      {"Tea", "", true},     // no barcode
        {"", "77777", true},                                 // no name
        {"Gum", "77777", true},                              // an extra item's name
        {"Tea", "66666", true},                              // an extra item's barcode
        {"Soup", "77777", true},                             // a menu slot's name
        {"Tea", "12121", true},                              // a menu slot's barcode
        {"gum", "77777", false},                             // case counts
        {"Gum ", "77777", false},                            // and so does a blank
        {"Mint~Leaf", "77777", true},                        // stored as "Mint-Leaf"
        {"Tea", "6666^6", false},     {"Tea", "~", false},   // stored as "-", which nothing holds
    };
    for (const Case& c : cases)
        EXPECT_EQ(extraitems::refusesNewItem(QString::fromUtf8(c.name), QString::fromUtf8(c.barcode)),
                  c.refused)
            << c.name << " / " << c.barcode;
}

TEST_F(ExtraItemsTest, AppendedLineIsCleanedEndedAndAfterAnUnendedLastLine)
{
    writeData("itemsdata.txt", "\r\n");
    EXPECT_EQ(extraitems::appendToFile(record("Gumdrop~99~~~~0~55555~Main Shortcuts~~~")),
              AppendResult::appended);
    EXPECT_EQ(readData("itemsdata.txt"), "\r\nGumdrop~99~~~~0~55555~Main Shortcuts~~~\r\n");

    menuitemrecord typed = record("Tea~1~~~~0~7~Main~~~");
    typed.field[extraitems::fName] = QStringLiteral("Tea^Pot\r\nBig");
    writeData("itemsdata.txt", "Gum~99~~~~0~1~~~~");
    EXPECT_EQ(extraitems::appendToFile(typed), AppendResult::appended);
    EXPECT_EQ(readData("itemsdata.txt"), "Gum~99~~~~0~1~~~~\r\nTea-Pot Big~1~~~~0~7~Main~~~\r\n");
}

TEST_F(ExtraItemsTest, AppendToAMissingOrUnwritableFileWritesNothing)
{
    textfile::remove(dataFile("itemsdata.txt"));
    EXPECT_EQ(extraitems::appendToFile(record("Tea~1")), AppendResult::nofile);
    EXPECT_FALSE(dataExists("itemsdata.txt"));

    writeData("itemsdata.txt", "Gum~99~~~~0~1~~~~\r\n");
    textfile::failNextWrite();
    EXPECT_EQ(extraitems::appendToFile(record("Tea~1")), AppendResult::failed);
    EXPECT_EQ(readData("itemsdata.txt"), "Gum~99~~~~0~1~~~~\r\n");
}

TEST_F(ExtraItemsTest, SearchFindsTheFirstExtraSlotByExactBarcodeOrName)
{
    extraitems::appendItem(record("Gum~1~~~~0~88888~~~~"));   // slot 601, a second "Gum"
    struct Case {
        const char* text;
        qsizetype slot;
    };
    const Case cases[] = {
        {"55555", 599}, {"Gum", 599},      {"66666", 600}, {"Mint-Leaf", 600},
        {"88888", 601}, {"mint-leaf", -1}, {"Mint", -1},   {"Soup", -1},   // menu slots are not searched
        {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extraitems::findExtraItem(QString::fromUtf8(c.text)), c.slot) << c.text;
}

// The other register adds, changes, renames and removes items in the
// shared file; this register's slots keep their numbers and take what the
// file says, found by name and barcode wherever the line stands.
TEST_F(ExtraItemsTest, FollowingTheFileKeepsEachItemAtItsSlot)
{
    const char* gum = "Gum~99~~~~0~55555~Main Shortcuts~~~";
    const char* mint = "Mint-Leaf~50~0~~5~1~66666~sides~~Shelf 2~";
    struct Case {
        const char* what;
        QStringList file;    // the non-empty lines the other register leaves
        QStringList names;   // slots 599 up after following it
        QStringList barcodes;
        QStringList prices;
    };
    const Case cases[] = {
        {"an item appended",
         {gum, mint, "Muffin~285~~~20~1~81003~~~~"},
         {"Gum", "Mint-Leaf", "Muffin"},
         {"55555", "66666", "81003"},
         {"99", "50", "285"}},
        {"a price changed",
         {gum, "Mint-Leaf~75~0~~5~1~66666~sides~~Shelf 2~"},
         {"Gum", "Mint-Leaf"},
         {"55555", "66666"},
         {"99", "75"}},
        {"lines in another order, one added between",
         {mint, "Muffin~285~~~20~1~81003~~~~", gum},
         {"Gum", "Mint-Leaf", "Muffin"},
         {"55555", "66666", "81003"},
         {"99", "50", "285"}},
        {"renamed",
         {"Gum Ball~99~~~~0~55555~~~~", mint},
         {"Gum Ball", "Mint-Leaf"},
         {"55555", "66666"},
         {"99", "50"}},
        {"given another barcode",
         {gum, "Mint-Leaf~50~0~~5~1~66667~sides~~Shelf 2~"},
         {"Gum", "Mint-Leaf"},
         {"55555", "66667"},
         {"99", "50"}},
        {"removed: its slot holds nothing",
         {mint, "Muffin~285~~~20~1~81003~~~~"},
         {"", "Mint-Leaf", "Muffin"},
         {"", "66666", "81003"},
         {"", "50", "285"}},
        {"a second line of one name and barcode",
         {gum, mint, "Gum~120~~~~0~55555~~~~"},
         {"Gum", "Mint-Leaf", "Gum"},
         {"55555", "66666", "55555"},
         {"99", "50", "120"}},
        {"two items of one name without a barcode",
         {gum, mint, "Tea~100~~~~0~~~~~", "Tea~150~~~~0~~~~~"},
         {"Gum", "Mint-Leaf", "Tea", "Tea"},
         {"55555", "66666", "", ""},
         {"99", "50", "100", "150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetModuleTables();
        writeData("itemsdata.txt", QByteArray(gum) + "\r\n\r\n" + mint + "\r\n");
        settingsfile::loadSettingsFile();
        ASSERT_EQ(mod::itemslotcount(), 601);
        // Written whole and renamed into place, as the other register writes it.
        ASSERT_TRUE(textfile::replaceLines(dataFile("itemsdata.txt"), c.file));
        EXPECT_TRUE(extraitems::followfile());
        EXPECT_EQ(mod::menuitemname.mid(599), c.names);
        EXPECT_EQ(mod::menuitembarcode.mid(599), c.barcodes);
        EXPECT_EQ(mod::menuitemprice.mid(599), c.prices);
        EXPECT_EQ(mod::menuitemstock.size(), mod::itemslotcount());
        EXPECT_EQ(extraitems::removed(599), c.names[0].isEmpty());
        // Read again with nothing changed, it stays.
        EXPECT_TRUE(extraitems::followfile());
        EXPECT_EQ(mod::menuitemname.mid(599), c.names);
    }

    // Of two items of one name without a barcode, the k-th line is the k-th
    // slot: the second one's new price is its own.
    ASSERT_TRUE(textfile::replaceLines(dataFile("itemsdata.txt"),
                                       {gum, mint, "Tea~100~~~~0~~~~~", "Tea~175~~~~0~~~~~"}));
    extraitems::followfile();
    EXPECT_EQ(mod::menuitemname.mid(601), (QStringList{"Tea", "Tea"}));
    EXPECT_EQ(mod::menuitemprice.mid(601), (QStringList{"100", "175"}));
}

// A file that cannot be read, or is gone, leaves the tables as they were.
TEST_F(ExtraItemsTest, AnUnreadableOrMissingFileChangesNoItem)
{
    const QStringList names = mod::menuitemname.mid(599);
    ASSERT_EQ(names, (QStringList{"Gum", "Mint-Leaf"}));
    ASSERT_TRUE(QFile::remove(dataFile("itemsdata.txt")));
    EXPECT_TRUE(extraitems::followfile());
    EXPECT_EQ(mod::menuitemname.mid(599), names);

    ASSERT_TRUE(QDir().mkpath(dataFile("itemsdata.txt")));
    EXPECT_FALSE(extraitems::followfile());
    EXPECT_FALSE(extraitems::readforchange().has_value());
    EXPECT_EQ(mod::menuitemname.mid(599), names);
    EXPECT_FALSE(extraitems::removed(599));
}

}   // namespace

namespace {

// An item kept without a barcode (an older file) that the other register
// gives one is still found by its name: it keeps its slot, and nothing
// rung at that slot is lost.
TEST_F(ExtraItemsTest, AnItemWithoutBarcodeGivenOneKeepsItsSlot)
{
    const char* gum = "Gum~99~~~~0~55555~Main Shortcuts~~~";
    const char* mint = "Mint-Leaf~50~0~~5~1~66666~sides~~Shelf 2~";
    ASSERT_TRUE(textfile::replaceLines(dataFile("itemsdata.txt"), {gum, mint, "Tea~100~~~9~1~~~~~"}));
    ASSERT_TRUE(extraitems::followfile());
    ASSERT_EQ(mod::itemslotcount(), 602);
    ASSERT_EQ(mod::menuitemname.value(601), "Tea");

    ASSERT_TRUE(textfile::replaceLines(dataFile("itemsdata.txt"), {gum, mint, "Tea~100~~~9~1~777~~~~"}));
    ASSERT_TRUE(extraitems::followfile());
    EXPECT_EQ(mod::itemslotcount(), 602);
    EXPECT_FALSE(extraitems::removed(601));
    EXPECT_EQ(mod::menuitemname.value(601), "Tea");
    EXPECT_EQ(mod::menuitembarcode.value(601), "777");
}

}   // namespace
