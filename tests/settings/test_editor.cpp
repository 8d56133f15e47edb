// The settings editor window: its load fills the fields, the fields write
// through to the tables, and Save writes the file back.
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "settings/grocerryandrestaredit.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

#include "platform/textfile.h"

namespace {

using Editor = RegisterTest;

// Loading the defaults and saving them again must write the same bytes.
TEST_F(Editor, LoadThenSaveOfTheDefaultsWritesTheSameBytes)
{
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.load();
    const QByteArray first = readData(QStringLiteral("allsetting2.txt"));
    // The size pins the default file, so the comparison after the save is against known content.
    ASSERT_EQ(first.size(), 10045);
    // The business lines keep "!.!" in the table while the field shows a comma.
    EXPECT_FALSE(ed.txtbusinfo(1)->Text().contains(QLatin1String("!.!")));
    // Command1 saves, shows "Saved" and unloads the editor.
    ed.Command1->press();
    EXPECT_EQ(readData(QStringLiteral("allsetting2.txt")), first);
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QStringLiteral("Saved"));
    EXPECT_FALSE(ed.isLoaded());
}

TEST_F(Editor, FieldsWriteThroughWithoutBreakingTheFile)
{
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    // The comma is kept and '^' becomes '-'; below, the line break in the category becomes a
    // space, and Check7(2) sets the void-password flag to "1".
    ed.txtbusinfo(0)->setText(QStringLiteral("Corner, Cafe^2"));
    ed.txtcategory(3)->setText(QStringLiteral("Drinks\r\nCold"));
    ed.Check7(2)->setValue(1);
    EXPECT_EQ(mod::businessinfo[0], QStringLiteral("Corner, Cafe-2"));
    EXPECT_EQ(mod::categoryname[3], QStringLiteral("Drinks Cold"));
    EXPECT_EQ(mod::optionflags[mod::flag::voidpassword], QStringLiteral("1"));
    ed.Command1->press();

    // A fresh load reads back what was typed, on the same lines.
    resetModuleTables();
    form<grocerryandrestaredit>().load();
    EXPECT_EQ(mod::businessinfo[0], QStringLiteral("Corner, Cafe-2"));
    EXPECT_EQ(mod::categoryname[3], QStringLiteral("Drinks Cold"));
    // Category 0 keeps its default, so the edit wrote only its own line.
    EXPECT_EQ(mod::categoryname[0], QStringLiteral("Main Shortcuts"));
    EXPECT_EQ(mod::optionflags[mod::flag::voidpassword], QStringLiteral("1"));
}

TEST_F(Editor, TypedTextTheFileCannotStoreIsRefusedAndMullerIsKept)
{
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.load();
    ed.txtcategory(3)->selectAll();
    // Typed as "Müller " followed by two characters outside Latin-1: two messages, and the field
    // and table keep only the text before them.
    ed.txtcategory(3)->typeText(QString::fromUtf8("M\xC3\xBCller \xE5\xAF\xBF\xE5\x8F\xB8"));
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(ed.txtcategory(3)->Text(), QString::fromUtf8("M\xC3\xBCller "));
    EXPECT_EQ(mod::categoryname[3], QString::fromUtf8("M\xC3\xBCller "));
    ed.Command1->press();
    // No '?' in the file: "ü" is stored as itself, not replaced.
    EXPECT_FALSE(readData(QStringLiteral("allsetting2.txt")).contains('?'));

    resetModuleTables();
    form<grocerryandrestaredit>().load();
    EXPECT_EQ(mod::categoryname[3], QString::fromUtf8("M\xC3\xBCller "));
}

TEST_F(Editor, ExtraTaxRuleShowsInTheFieldAndTheFile)
{
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.txtmaintax(4)->setText(QStringLiteral("0.05"));
    ed.txtmaintax(6)->setText(QStringLiteral("0.07"));
    ed.txtmaintax(8)->setText(QString());
    ed.Command1->press();
    EXPECT_EQ(mod::taxsettings[mod::tax::main], QStringLiteral("0.12"));
    const QStringList lines = textfile::readLines(settingsfile::path());
    EXPECT_TRUE(lines.value(2).startsWith(QLatin1String("0.12^")));
}

TEST_F(Editor, FailedSaveSaysSoAndKeepsTheOldFileAndTheEdits)
{
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.load();
    const QByteArray before = readData(QStringLiteral("allsetting2.txt"));
    ed.txtcategory(1)->setText(QStringLiteral("Soups"));
    // The save's write is made to fail: the old file stays, no "Saved" box appears, and the editor
    // keeps the edit.
    textfile::failNextWrite();
    ed.Command1->press();
    EXPECT_EQ(readData(QStringLiteral("allsetting2.txt")), before);
    EXPECT_FALSE(form<alertbigbox>().isLoaded()) << "no \"Saved\" after a failed write";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(ed.isLoaded());
    EXPECT_EQ(mod::categoryname[1], QStringLiteral("Soups"));
}

} // namespace
