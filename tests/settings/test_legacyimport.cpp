// The older settings file taken over once into the settings file.
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "settings/legacyimport.h"
#include "settings/settingsfile.h"
#include "settings/legacyfile.h"
#include "support/rulesfixture.h"

#include <QFile>

namespace {

// Each test starts from the parsed built-in default text, so the tables hold known values, and
// keeps copies of the default item names and prices that expectSlots compares against when a slot
// should be left alone.
class LegacyImport : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
        // Copied right after the parse and before any import, so they hold the default text's
        // names and prices rather than anything a test changes.
        defaultnames = mod::menuitemname;
        defaultprices = mod::menuitemprice;
    }
    // Writes the bytes as given, with no text conversion, straight into folder(). If the open
    // fails, ASSERT_TRUE returns from this helper with a fatal failure and nothing is written.
    void writeProgramFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(folder() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool programFileExists(const QString& name) const
    {
        return QFile::exists(folder() + u'/' + name);
    }
    // Decodes the bytes with textfile::fromAnsi first, so tests can pass the old file's raw bytes
    // while the import works on text.
    void apply(const QByteArray& text) { legacyimport::applylegacytext(textfile::fromAnsi(text)); }

    QStringList defaultnames, defaultprices;
};

// slot, name, price ("=" keeps the default's; a name "=" keeps both)
struct SlotCase {
    int slot;
    const char* name;
    const char* price;
};

// Checks both tables at each listed slot. A name of "=" forces the price to be kept too. So {17,
// "=", ""} expects slot 17's default name and default price, and its "" price is never compared.
// {4, "Plain", "="} expects the name Plain with the default price.
void expectSlots(const std::initializer_list<SlotCase>& cases, const QStringList& defnames,
                 const QStringList& defprices)
{
    for (const SlotCase& c : cases) {
        const bool keepname = QLatin1String(c.name) == QLatin1String("=");
        const bool keepprice = keepname || QLatin1String(c.price) == QLatin1String("=");
        EXPECT_EQ(mod::menuitemname[c.slot],
                  keepname ? defnames[c.slot] : QString::fromLatin1(c.name))
            << "slot " << c.slot;
        EXPECT_EQ(mod::menuitemprice[c.slot],
                  keepprice ? defprices[c.slot] : QString::fromLatin1(c.price))
            << "slot " << c.slot;
    }
}

// Going by the expectations, the item labelled I<k> lands at slot k-2 in the first group (I2 at 0,
// I18 at 16), k+10 in the second (I20 at 30, I48 at 58), k in the third and k-10 in the fourth
// (I100 at 90, I138 at 128). The slot after each group's last item keeps its default.
TEST_F(LegacyImport, FourGroupsCategoriesTaxAndBusiness)
{
    const QStringList defaulttax2 = {mod::taxentry(1), mod::taxentry(2)};
    apply(legacysettings());
    EXPECT_EQ(mod::taxentry(mod::tax::main), QStringLiteral("0.07"));
    EXPECT_EQ(QStringList({mod::taxentry(1), mod::taxentry(2)}), defaulttax2);
    EXPECT_EQ(mod::categoryname.mid(0, 4),
              QStringList({"Main Shortcuts", "sides", "Dinner", "Lunch"}));
    EXPECT_EQ(mod::categorycolor.mid(1, 3), QStringList({"192", "192", "192"}));
    EXPECT_EQ(mod::businessinfo.mid(0, 4),
              QStringList({"Biz", "1 Main St", "Town ST 1", "555-0100"}));
    expectSlots({{0, "I2", "2"},
                 {3, "Fish-Chips", "5"},   // the file's separators never reach it
                 {16, "I18", "18"},
                 {17, "=", ""},
                 {30, "I20", "20"},
                 {58, "I48", "48"},
                 {59, "=", ""},
                 {60, "I60", "60"},
                 {88, "I88", "88"},
                 {89, "=", ""},
                 {90, "I100", "100"},
                 {128, "I138", "138"},
                 {129, "=", ""}},
                defaultnames, defaultprices);
    // No other item field is touched.
    settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
    // Re-parsing the defaults first means this copy holds the default barcodes, not whatever the
    // first import left, so the second import is compared against the default text.
    const QStringList defaultbarcodes = mod::menuitembarcode;
    apply(legacysettings());
    EXPECT_EQ(mod::menuitembarcode, defaultbarcodes);
}

TEST_F(LegacyImport, GapsEndTheMiddleGroupsOnly)
{
    // The callback gets each line number k of the generated file with its text and returns the
    // text to use; an empty QString makes the line a gap. Per the expectations, a gap is skipped
    // in the first and last groups but ends the second and third. A name without a price goes on
    // in the first group but ends the third after its name is stored.
    apply(legacysettings([](int k, const QString& line) {
        switch (k) {
        case 25: return QString();                     // ends slots 30.. after 34
        case 65: return QStringLiteral("NoPrice");     // name stored, then slots 60.. end
        case 4: return QString();                      // skipped, slot 2 keeps its own
        case 6: return QStringLiteral("Plain");        // name only, the group goes on
        case 110: return QString();                    // skipped, the group goes on
        }
        return line;
    }));
    // Slot 58 keeps its default because the second group stopped at slot 34, and slot 101 shows
    // the fourth group going on past the gap at slot 100.
    expectSlots({{2, "=", ""},
                 {4, "Plain", "="},
                 {5, "I7", "7"},
                 {34, "I24", "24"},
                 {35, "=", ""},
                 {58, "=", ""},
                 {64, "I64", "64"},
                 {65, "NoPrice", "="},
                 {66, "=", ""},
                 {100, "=", ""},
                 {101, "I111", "111"}},
                defaultnames, defaultprices);
}

// The whole old file is three lines. Going by the expectations, the third line fills slot 0 and
// the second sets category 3, while the tax, category 2, the other slots and the business lines
// keep what the defaults gave.
TEST_F(LegacyImport, ShortFileTakesWhatItHas)
{
    const QStringList business = mod::businessinfo;
    const QString tax = mod::taxentry(mod::tax::main);
    const QString category2 = mod::categoryname[2];
    apply("Tax\r\nSoups:1\r\nBun:3");
    EXPECT_EQ(mod::taxentry(mod::tax::main), tax) << "a tax line without a rate";
    EXPECT_EQ(mod::categoryname.mid(0, 4),
              QStringList({"Main Shortcuts", "sides", category2, "Soups"}));
    expectSlots({{0, "Bun", "3"}, {1, "=", ""}, {30, "=", ""}}, defaultnames, defaultprices);
    EXPECT_EQ(mod::businessinfo, business) << "no line 140: the business stays";
}

TEST_F(LegacyImport, TakenOverOnceThenBothOldFilesAreGone)
{
    // The old files sit in folder(), while the new settings file at settingsfile::path() is reset
    // to the default text before the load, so the import starts from known content.
    writeProgramFile("allsetting.txt", legacysettings());
    writeProgramFile("tax.txt", "0.07\r\n");
    ASSERT_TRUE(textfile::replaceAll(settingsfile::path(), settingsfile::defaultsettingstext()));
    settingsfile::loadSettingsFile();

    const legacyimport::Result r = legacyimport::importonce();
    EXPECT_EQ(r.outcome, legacyimport::Outcome::imported);
    EXPECT_TRUE(r.undeleted.isEmpty());
    EXPECT_FALSE(programFileExists("allsetting.txt"));
    EXPECT_FALSE(programFileExists("tax.txt"));
    const QStringList lines = textfile::readLines(settingsfile::path());
    EXPECT_TRUE(lines.value(0).startsWith(QLatin1String("Main Shortcuts^sides^Dinner^Lunch^")));
    EXPECT_TRUE(lines.value(135).startsWith(QLatin1String("I138~138~")));

    // A file put back later in the same run is left for the next start.
    writeProgramFile("allsetting.txt", legacysettings());
    // A second call in the same run returns none and leaves the newly written old file on disk.
    EXPECT_EQ(legacyimport::importonce().outcome, legacyimport::Outcome::none);
    EXPECT_TRUE(programFileExists("allsetting.txt"));
}

TEST_F(LegacyImport, MissingTaxFileIsNoFailure)
{
    writeProgramFile("allsetting.txt", legacysettings());
    settingsfile::loadSettingsFile();
    const legacyimport::Result r = legacyimport::importonce();
    EXPECT_EQ(r.outcome, legacyimport::Outcome::imported);
    EXPECT_TRUE(r.undeleted.isEmpty());
}

TEST_F(LegacyImport, NoOldFileNothingHappens)
{
    settingsfile::loadSettingsFile();
    // Raw bytes are compared, so any rewrite of the settings file would show here even if it held
    // the same values.
    const QByteArray before = readData("allsetting2.txt");
    EXPECT_EQ(legacyimport::importonce().outcome, legacyimport::Outcome::none);
    EXPECT_EQ(readData("allsetting2.txt"), before);
}

TEST_F(LegacyImport, FailedSaveKeepsTheOldFiles)
{
    writeProgramFile("allsetting.txt", legacysettings());
    writeProgramFile("tax.txt", "0.07\r\n");
    settingsfile::loadSettingsFile();
    const QByteArray before = readData("allsetting2.txt");
    textfile::failNextWrite();
    EXPECT_EQ(legacyimport::importonce().outcome, legacyimport::Outcome::notsaved);
    EXPECT_EQ(readData("allsetting2.txt"), before);
    EXPECT_TRUE(programFileExists("allsetting.txt"));
    EXPECT_TRUE(programFileExists("tax.txt"));
    EXPECT_EQ(legacyimport::importonce().outcome, legacyimport::Outcome::none)
        << "not again in this run";
}

TEST_F(LegacyImport, FailedDeletionIsNamed)
{
    writeProgramFile("allsetting.txt", legacysettings());
    writeProgramFile("tax.txt", "0.07\r\n");
    settingsfile::loadSettingsFile();
    // Only one removal fails, and it hits allsetting.txt: its path comes back in undeleted, yet
    // tax.txt is still removed.
    textfile::failNextRemove();
    const legacyimport::Result r = legacyimport::importonce();
    EXPECT_EQ(r.outcome, legacyimport::Outcome::imported);
    EXPECT_EQ(r.undeleted, QStringList{legacyimport::path()});
    EXPECT_TRUE(programFileExists("allsetting.txt"));
    EXPECT_FALSE(programFileExists("tax.txt")) << "the tax file still goes";
}

} // namespace
