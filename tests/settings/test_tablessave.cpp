// Writing the settings and extra-item files from the tables in the middle
// of other work (the tender's stock save).
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "settings/extraitems.h"
#include "settings/grocerryandrestaredit.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

namespace {

class TablesSave : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        resetModuleTables();
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
    }
};

TEST_F(TablesSave, SettingsAsTheTablesStandWithoutTheTaxRule)
{
    mod::taxsettings[mod::tax::main] = "0.07";
    mod::taxsettings[mod::tax::extrarate(0)] = "0.05";   // the editor's save would make the main tax 0.06
    mod::taxsettings[mod::tax::extrarate(1)] = "0.01";
    mod::menuitemstock[35] = "8";
    ASSERT_TRUE(settingsfile::saveTablesOnly());
    EXPECT_EQ(readData("allsetting2.txt"), textfile::toAnsi(settingsfile::buildSettingsText()));
    EXPECT_EQ(mod::taxsettings[mod::tax::main], "0.07");
    EXPECT_TRUE(readData("allsetting2.txt").endsWith("\r\n\r\n"));
    EXPECT_FALSE(mod::settingssavedflag);
    EXPECT_FALSE(formExists<grocerryandrestaredit>());
}

TEST_F(TablesSave, FailedWritesLeaveTheOldFiles)
{
    writeData("allsetting2.txt", "old settings\r\n");
    writeData("itemsdata.txt", "old items\r\n");
    extraitems::appendItem({});
    textfile::failNextWrite();
    EXPECT_FALSE(settingsfile::saveTablesOnly());
    textfile::failNextWrite();
    EXPECT_FALSE(extraitems::rewriteItemsFile());
    EXPECT_EQ(readData("allsetting2.txt"), "old settings\r\n");
    EXPECT_EQ(readData("itemsdata.txt"), "old items\r\n");
}

TEST_F(TablesSave, ItemsFileRoundTrip)
{
    writeData("itemsdata.txt", "\r\nCola~1.50~0~~20~1~111~Drinks~~~\r\nChips~2~~~5\r\n");
    extraitems::loadExtraItems();
    ASSERT_EQ(mod::itemslotcount(), mod::firstextraslot + 2);
    mod::menuitemstock[mod::firstextraslot] = "18";
    ASSERT_TRUE(extraitems::rewriteItemsFile());
    EXPECT_EQ(readData("itemsdata.txt"),
              "Cola~1.50~0~~18~1~111~Drinks~~~\r\nChips~2~~~5~~~~~~\r\n\r\n");

    const QList<QStringList> before = {mod::menuitemname, mod::menuitemstock};
    settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
    extraitems::loadExtraItems();
    EXPECT_EQ((QList<QStringList>{mod::menuitemname, mod::menuitemstock}), before);
}

} // namespace

namespace {

TEST_F(TablesSave, AFileThatCouldNotBeReadIsNeverOverwritten)
{
    // A folder in the file's place exists but cannot be read.
    QDir(folder()).mkpath(QStringLiteral("data/allsetting2.txt"));
    settingsfile::loadSettingsFile();
    EXPECT_TRUE(mod::menuitemname.value(0).isEmpty());
    QDir(folder()).rmdir(QStringLiteral("data/allsetting2.txt"));

    EXPECT_FALSE(settingsfile::saveSettingsFile());
    EXPECT_FALSE(settingsfile::saveTablesOnly());
    EXPECT_FALSE(dataExists(QStringLiteral("allsetting2.txt")));

    settingsfile::loadSettingsFile();   // readable again (created afresh)
    EXPECT_TRUE(settingsfile::saveSettingsFile());
}

} // namespace

namespace {

// A file whose text the load could not split into its lines fills none of
// the tables; neither save may write those empty tables over it.
TEST_F(TablesSave, AFileTheLoadCouldNotSplitIsNeverOverwritten)
{
    const QByteArray sample = textfile::toAnsi(settingsfile::defaultsettingstext());
    const QByteArray runTogether = QByteArray(sample).replace("\r\n", "");
    struct Case { const char* what; QByteArray file; bool saves; };
    const Case cases[] = {
        {"line ends lost", runTogether, false},
        {"the sample file", sample, true},
        {"an empty file", "", true},
        {"line ends only", "\r\n\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData("allsetting2.txt", c.file);
        settingsfile::loadSettingsFile();
        EXPECT_EQ(settingsfile::saveTablesOnly(), c.saves);
        EXPECT_EQ(settingsfile::saveSettingsFile(), c.saves);
        if (!c.saves) {
            EXPECT_EQ(readData("allsetting2.txt"), c.file);
        }
    }

    // The editor's Save says so and keeps the file.
    writeData("allsetting2.txt", runTogether);
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    editor.show();
    editor.Command1->press();
    EXPECT_TRUE(messages().join("|").contains("could not be saved"));
    EXPECT_EQ(readData("allsetting2.txt"), runTogether);
    EXPECT_TRUE(editor.isVisible());
}

} // namespace

namespace {

// A settings file saved by another editor with other line ends loads its
// whole menu, and the stock-count save writes every item back.
TEST_F(TablesSave, AStockCountSaveKeepsEveryItemWhateverTheLineEnds)
{
    const QByteArray sample = textfile::toAnsi(settingsfile::defaultsettingstext());
    settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
    const QStringList names = mod::menuitemname;
    const QStringList tax = mod::taxsettings;
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        writeData("allsetting2.txt", QByteArray(sample).replace("\r\n", end));
        settingsfile::loadSettingsFile();
        EXPECT_EQ(mod::menuitemname.mid(0, 592), names.mid(0, 592));

        mod::menuitemstock[1] = "5";
        ASSERT_TRUE(settingsfile::saveTablesOnly());
        resetModuleTables();
        settingsfile::loadSettingsFile();
        EXPECT_EQ(mod::menuitemname.mid(0, 592), names.mid(0, 592));
        EXPECT_EQ(mod::taxsettings, tax);
        EXPECT_EQ(mod::menuitemstock[1], "5");
        EXPECT_TRUE(readData("allsetting2.txt").startsWith(sample.left(sample.indexOf("\r\n") + 2)));
    }
}

} // namespace
