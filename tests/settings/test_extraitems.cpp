// The extra items' rules: which new item is refused, how one is appended
// to data/itemsdata.txt, and which slot a search finds.
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"
#include "support/rulesfixture.h"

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

}   // namespace
