// The stock count-down of a paid ticket and the save of the new counts.
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "order/stockcount.h"
#include "order/stockcountsave.h"
#include "platform/textfile.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>

namespace {

using stockcount::stockchange;

// Builds a ticket row whose text is always "Item"; only the amount, quantity and slot vary, and
// the cases below vary just those.
sales::ticketrow row(const QString& amount, const QString& quantity, const QString& slot)
{
    sales::ticketrow r;
    r.text = "Item";
    r.amount = amount;
    r.quantity = quantity;
    r.menuslot = slot;
    return r;
}

// Builds a table of 40 empty counts, so slots 0 to 39 exist and slot 40 lies outside it. Slot 35
// holds 10, slot 36 holds 1, and the empty count at slot 37 marks a slot whose stock is not kept.
QStringList stocktable()
{
    QStringList stock(40);
    stock[35] = "10";
    stock[36] = "1";
    stock[37] = "";     // not counted
    return stock;
}

TEST(StockCount, WhichRowsCountDown)
{
    // A null "after" means the row must yield no change at all; otherwise it is the expected new
    // count. For example, slot 36 holds 1 and sells 3, so 1 - 3 = -2. The refund row sells 1 from
    // 10, so 10 - 1 = 9, whatever the sign of its amount.
    const struct { const char* amount; const char* quantity; const char* slot; const char* after; } cases[] = {
        {"9.00", "2", "35", "8"},     // Fries: 10 less 2
        {"9.00", "3", "36", "-2"},    // counts may fall below zero
        {"0.00", "2", "35", nullptr}, // an amount of 0 is no sale of stock
        {"0", "2", "35", nullptr},
        {"9.00", "", "35", nullptr},  // no quantity: the tender's own lines
        {"9.00", "2", "", nullptr},   // no slot
        {"9.00", "2", "abc", nullptr},
        {"9.00", "2", "35.5", nullptr},
        {"9.00", "2", "-1", nullptr},
        {"9.00", "2", "40", nullptr}, // outside the table
        {"9.00", "2", "37", nullptr}, // no stock kept for the slot
        {"-4.50", "1", "35", "9"},    // a refunded line still counts
    };
    for (const auto& c : cases) {
        const QList<stockchange> changes =
            stockcount::countdown({row(c.amount, c.quantity, c.slot)}, stocktable());
        // Streaming the row's three fields names the failing case, since the cases share one loop.
        if (!c.after) {
            EXPECT_TRUE(changes.isEmpty()) << c.amount << " " << c.quantity << " " << c.slot;
            continue;
        }
        // ASSERT ends this case before changes[0] is read from a list of the wrong size.
        ASSERT_EQ(changes.size(), 1) << c.slot;
        EXPECT_EQ(changes[0].after, QString::fromLatin1(c.after)) << c.slot;
    }
}

TEST(StockCount, RowsOfOneSlotCountOneAfterTheOther)
{
    // Slot 35 is sold twice: 10 - 2 = 8, then 8 - 3 = 5. The result holds one change for that
    // slot, with "before" from the table (10) and "after" from the last row (5). Slot 36 gives 1 -
    // 1 = 0.
    const QList<stockchange> changes = stockcount::countdown(
        {row("9.00", "2", "35"), row("4.50", "1", "36"), row("13.50", "3", "35")}, stocktable());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].slot, 35);
    EXPECT_EQ(changes[0].before, "10");
    EXPECT_EQ(changes[0].after, "5");
    EXPECT_EQ(changes[1].slot, 36);
    EXPECT_EQ(changes[1].after, "0");
    // Slots 35 and 36 are not extra-item slots, so the items file has no part in this sale.
    EXPECT_FALSE(stockcount::touchesextraitems(changes));
}

// Each test starts with reset tables and the default settings, with slot 35 "Fries" tracked at 10
// and saved to the settings file. Two extra items, Cola and Chips, are loaded from the items file
// into the two slots after firstextraslot.
class StockSave : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        resetModuleTables();
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
        mod::menuitemname[35] = "Fries";
        mod::menuitemstock[35] = "10";
        mod::menuitemtrackstock[35] = "1";
        ASSERT_TRUE(settingsfile::saveSettingsFile());
        // Fields are split by '~'; the fifth field (index 4) is the stock, 20 for Cola and 5 for
        // Chips, as the later checks read it.
        writeData("itemsdata.txt", "Cola~1.50~~~20~1~111~~~~\r\nChips~2.00~~~5~1~222~~~~\r\n\r\n");
        extraitems::loadExtraItems();
        ASSERT_EQ(mod::itemslotcount(), mod::firstextraslot + 2);
    }

    // Reads the settings file from disk, not the tables. value() gives an empty string when the
    // slot's line is past the end of the file.
    QString itemline(int slot)
    {
        const QStringList lines = textfile::readLines(settingsfile::path());
        return lines.value(settingsfile::firstitemline + slot);
    }

    // True only when the alert box exists, is loaded and says "Saved"; a failed save must leave
    // this false.
    bool saidsaved()
    {
        return formExists<alertbigbox>() && form<alertbigbox>().isLoaded()
            && form<alertbigbox>().Label1->Caption() == "Saved";
    }
};

TEST_F(StockSave, CountsReachTheSettingsFile)
{
    const QByteArray items = readData("itemsdata.txt");
    const auto changes = stockcount::countdown({row("9.00", "2", "35")}, mod::menuitemstock);
    // applycountdown only changes the tables; savecountsandtell is the separate step that writes
    // the files and shows the alert.
    stockcount::applycountdown(changes);
    EXPECT_EQ(mod::menuitemstock[35], "8");
    EXPECT_TRUE(stockcount::savecountsandtell(changes));
    EXPECT_EQ(itemline(35).split('~').value(4), "8");
    EXPECT_TRUE(saidsaved());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(readData("itemsdata.txt"), items) << "no extra item was sold";
}

TEST_F(StockSave, ExtraItemCountsReachTheItemsFile)
{
    // Slot 599 is Cola, the first extra item: 20 - 2 = 18 is written to its line, and the Chips
    // line is left as it was.
    const auto changes = stockcount::countdown({row("3.00", "2", "599")}, mod::menuitemstock);
    ASSERT_TRUE(stockcount::touchesextraitems(changes));
    stockcount::applycountdown(changes);
    EXPECT_TRUE(stockcount::savecountsandtell(changes));
    EXPECT_EQ(readData("itemsdata.txt"),
              "Cola~1.50~~~18~1~111~~~~\r\nChips~2.00~~~5~1~222~~~~\r\n\r\n");
    EXPECT_TRUE(saidsaved());
}

TEST_F(StockSave, FailedSaveSaysSoAndTheSaleGoesOn)
{
    const QByteArray before = readData("allsetting2.txt");
    const auto changes = stockcount::countdown({row("9.00", "2", "35")}, mod::menuitemstock);
    stockcount::applycountdown(changes);
    // Only the next write fails, so the settings file keeps its old bytes while the table keeps
    // the new count of 8.
    textfile::failNextWrite();
    EXPECT_FALSE(stockcount::savecountsandtell(changes));
    EXPECT_EQ(readData("allsetting2.txt"), before);
    EXPECT_FALSE(saidsaved());
    EXPECT_EQ(messages(), QStringList({stockcount::countsnotsavedmessage}));
    EXPECT_EQ(mod::menuitemstock[35], "8") << "the count stays in the tables";
}

// The settings file takes the counts but the items file cannot (a folder
// stands in its place): no "Saved", the message instead.
TEST_F(StockSave, FailedItemsFileIsNotReportedAsSaved)
{
    // Once a folder has the items file's name, that file cannot be written. The settings file is
    // still saved, yet the call as a whole reports failure.
    ASSERT_TRUE(QFile::remove(dataFile("itemsdata.txt")));
    ASSERT_TRUE(QDir().mkpath(dataFile("itemsdata.txt")));
    const auto changes =
        stockcount::countdown({row("9.00", "2", "35"), row("3.00", "2", "599")}, mod::menuitemstock);
    stockcount::applycountdown(changes);
    EXPECT_FALSE(stockcount::savecountsandtell(changes));
    EXPECT_EQ(itemline(35).split('~').value(4), "8") << "the settings file took its count";
    EXPECT_FALSE(saidsaved());
    EXPECT_EQ(messages(), QStringList({stockcount::countsnotsavedmessage}));
}

TEST_F(StockSave, TheSaveLowersOnlyTheSoldCountsOfTheFileOnDisk)
{
    // Meanwhile the other register sold 3 Fries, counted slot 40 and
    // renamed slot 12; its extra item Chips sold 1.
    QStringList lines = textfile::splitLines(QString::fromLatin1(readData("allsetting2.txt")));
    // Rewrites one '~' field of a slot's line in the local copy. It is used both to fake the other
    // register's edits and, later, to build the expected file.
    auto setfield = [&](int slot, int field, const QString& value) {
        QStringList f = lines[settingsfile::firstitemline + slot].split(u'~');
        f[field] = value;
        lines[settingsfile::firstitemline + slot] = f.join(u'~');
    };
    setfield(35, extraitems::fStock, "7");
    setfield(40, extraitems::fStock, "5");
    setfield(12, extraitems::fName, "Stew");
    // The lines are joined with "\r\n" so the written file keeps the line ending that the reads
    // split on.
    const QString theirs = lines.join("\r\n");
    writeData("allsetting2.txt", theirs.toLatin1());
    writeData("itemsdata.txt", "Cola~1.50~~~20~1~111~~~~\r\nChips~2.00~~~4~1~222~~~~\r\n\r\n");

    // This register sells 2 Fries and 2 Chips from its own tables.
    const QString name12 = mod::menuitemname[12];
    const auto changes =
        stockcount::countdown({row("9.00", "2", "35"), row("4.00", "2", "600")}, mod::menuitemstock);
    stockcount::applycountdown(changes);
    EXPECT_EQ(mod::menuitemstock[35], "8");
    EXPECT_TRUE(stockcount::savecountsandtell(changes));

    // The only field the save changes on disk: 7 - 2 = 5. Slot 40's count and slot 12's name stay
    // as the other register left them.
    setfield(35, extraitems::fStock, "5");
    EXPECT_EQ(QString::fromLatin1(readData("allsetting2.txt")), lines.join("\r\n"));
    EXPECT_EQ(readData("itemsdata.txt"),
              "Cola~1.50~~~20~1~111~~~~\r\nChips~2.00~~~2~1~222~~~~\r\n\r\n");
    // The tables take the counts on disk, not the other register's edits.
    EXPECT_EQ(mod::menuitemstock[35], "5");
    EXPECT_EQ(mod::menuitemstock[40], "5");
    EXPECT_EQ(mod::menuitemstock[600], "2");
    EXPECT_EQ(mod::menuitemname[12], name12);
    EXPECT_TRUE(saidsaved());
}

// The other register removed Cola and put its Muffin first: this
// register's sale lowers each item's own line, found by name and barcode,
// and counts nothing for the item that is gone.
TEST_F(StockSave, ExtraItemsAreCountedOnTheirOwnLineWhereverItStands)
{
    // The file now holds Muffin, then Chips at 4. Chips' sale of 2 lowers its own line to 2; the
    // sale of 1 at slot 599 changes no line, and Muffin keeps 20.
    ASSERT_TRUE(textfile::replaceAll(dataFile("itemsdata.txt"),
                                     "Muffin~2.85~~~20~1~81003~~~~\r\nChips~2.00~~~4~1~222~~~~\r\n"));
    const auto changes =
        stockcount::countdown({row("4.00", "2", "600"), row("1.50", "1", "599")}, mod::menuitemstock);
    stockcount::applycountdown(changes);
    EXPECT_TRUE(stockcount::savecountsandtell(changes));
    EXPECT_EQ(readData("itemsdata.txt"), "Muffin~2.85~~~20~1~81003~~~~\r\nChips~2.00~~~2~1~222~~~~\r\n");
    // After the save the tables hold an empty slot 599, Chips at 600 and Muffin at 601.
    EXPECT_EQ(mod::menuitemname.mid(599), (QStringList{"", "Chips", "Muffin"}));
    EXPECT_EQ(mod::menuitemstock.mid(599), (QStringList{"", "2", "20"}));
    EXPECT_TRUE(saidsaved());
}

TEST_F(StockSave, NothingCountedNothingSaved)
{
    const QByteArray before = readData("allsetting2.txt");
    // A changed count in the tables shows that an empty change list writes nothing: the file keeps
    // its old bytes.
    mod::menuitemstock[35] = "7";   // an edit that only a save would write
    // An empty list returns true and loads no alert box.
    EXPECT_TRUE(stockcount::savecountsandtell({}));
    EXPECT_EQ(readData("allsetting2.txt"), before);
    EXPECT_FALSE(formExists<alertbigbox>() && form<alertbigbox>().isLoaded());
}

} // namespace
