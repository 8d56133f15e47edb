/*
 * Tests the settings file module: the built-in default text, loading the file into the module
 * tables, saving them back, keeping separators out of saved values, and appending extra items from
 * itemsdata.txt. The fixture resets every module table before each test, so nothing carries over
 * between tests. Its helpers build a file in the saved layout, join lines with CR LF as ANSI
 * bytes, snapshot every table the file fills so two loads can be compared, and check that a range
 * of item slots is empty. Most tests write a file with writeData, run loadSettingsFile or
 * saveSettingsFile, then read the tables or the bytes back.
 */
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using extraitems::menuitemrecord;

class SettingsFileTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        resetModuleTables();
    }

    // Every line, the last one included, ends in CR LF. Tests that want the final empty line of
    // the saved layout add one more CR LF.
    static QByteArray crlfJoin(const QStringList& lines)
    {
        QByteArray out;
        for (const QString& l : lines) out += textfile::toAnsi(l) + "\r\n";
        return out;
    }

    // A whole file in the saved layout: six settings lines, close time,
    // 592 item lines, the final empty line. Item lines come from items.
    static QStringList fileLines(const QStringList& items = {})
    {
        // Seven settings lines in the order the loader reads them: category names, category
        // colours, tax, business, option texts, option flags and close time.
        QStringList lines = {
            "Cat0^Cat1^" + QString("^").repeated(17),
            QString("^").repeated(19),
            "0.07^^^^^^^^^^^^",
            "Shop^1 Road!.! Town ^City!.! ST 1^555^Msg^^^^^^^^^^",
            "9999^^^^^Pass Printer^",
            "^1^0^^^^1^^^^^^^^",
            "3 00 AM",
        };
        // Slots not given get "~~~~~0~~~~~", the same empty-slot line the default text uses.
        for (int s = 0; s < mod::fileslotcount; ++s)
            lines << (s < items.size() ? items[s] : QStringLiteral("~~~~~0~~~~~"));
        return lines;
    }

    // Every table the settings file fills, for comparing two loads.
    static QList<QStringList> snapshot()
    {
        return {mod::categoryname,   mod::categorycolor,   mod::taxsettings,
                mod::businessinfo,   mod::optiontexts,     mod::optionflags,
                {mod::dayclosetime}, mod::menuitemname,    mod::menuitemprice,
                mod::menuitemtax,    mod::menuitemweight,  mod::menuitemstock,
                mod::menuitemtrackstock, mod::menuitembarcode, mod::menuitemkey,
                mod::menuitemdiscount,   mod::menuitemlocation, mod::menuitemcolor};
    }

    // Both ends are inclusive. ASSERT_TRUE stops the check at the first non-empty field it finds.
    static void expectSlotsEmpty(int from, int to)
    {
        for (int s = from; s <= to; ++s) {
            const menuitemrecord item = extraitems::itemAt(s);
            for (const QString& f : item.field) ASSERT_TRUE(f.isEmpty()) << "slot " << s;
        }
    }
};

// ---- the built-in default text -------------------------------------------

TEST_F(SettingsFileTest, DefaultTextHasTheFileLayoutAndSampleContent)
{
    const QString& text = settingsfile::defaultsettingstext();
    // The text has 599 lines, each ending in CR LF: seven settings lines, then 592 item slots.
    EXPECT_EQ(text.size(), 10043);
    ASSERT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();   // after the final CR LF
    ASSERT_EQ(lines.size(), 599);
    EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));   // every break is CR LF

    EXPECT_EQ(lines[0],
              "Main Shortcuts^sides^Drink/Small Order^Specials /More^category5^category6^"
              "category7^category8^category9^category10^category11^category12^category13^"
              "category14^category15^category16^category17^test^testdddd^");
    EXPECT_EQ(lines[1], "^192^192^192^^^8438015^^^^^^^^^^^^^");
    EXPECT_EQ(lines[2], "0.104^^^^^^^^^^^^");
    EXPECT_EQ(lines[5], "^0^0^^0^^1^^^0^^^^^");
    EXPECT_EQ(lines[6], "");

    // There are 15 fields because the line ends in a caret. The first six hold text, fields 6 to
    // 13 are empty, and the last one, after the final caret, is not checked.
    const QStringList biz = lines[3].split('^');
    ASSERT_EQ(biz.size(), 15);
    for (int j = 0; j < 6; ++j) EXPECT_FALSE(biz[j].isEmpty()) << j;
    for (int j = 6; j < 14; ++j) EXPECT_TRUE(biz[j].isEmpty()) << j;
    EXPECT_TRUE(biz[1].contains("!.!"));
    EXPECT_TRUE(biz[1].endsWith(' '));
    EXPECT_TRUE(biz[2].contains("!.! "));
    EXPECT_FALSE(lines[3].contains(','));

    const QStringList opts = lines[4].split('^');
    ASSERT_EQ(opts.size(), 7);
    EXPECT_TRUE(QRegularExpression("^[0-9]{4}$").match(opts[0]).hasMatch());
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(opts[j].isEmpty());
    EXPECT_EQ(opts[5], "Kitchen Printer");

    // Slots 0 to 569 have eleven tilde-separated fields. Field 5 is the stock-tracking flag, field
    // 6 the barcode and field 10 the colour, in the field order that
    // FileValuesLandInTheirTablesExactlyAsRead uses.
    int items = 0, barcodes = 0, colours = 0;
    for (int s = 0; s < 570; ++s) {
        const QString& line = lines[7 + s];
        const QStringList f = line.split('~');
        ASSERT_EQ(f.size(), 11) << "slot " << s;
        if (s == 59 || s == 89) {
            EXPECT_EQ(line, "~~~~1~1~~~~~");
            continue;
        }
        if (f[0].isEmpty()) {
            EXPECT_EQ(line, "~~~~~0~~~~~") << "slot " << s;
            continue;
        }
        ++items;
        // There are thirty slots per category: slot 545 gives 545 / 30 = 18, one of the categories
        // allowed to hold named items.
        const int category = s / 30;
        EXPECT_TRUE(category <= 4 || category == 18) << "slot " << s;
        EXPECT_FALSE(f[1].isEmpty());
        EXPECT_EQ(f[5], "0");
        if (!f[6].isEmpty()) {
            ++barcodes;
            EXPECT_TRUE(QRegularExpression("^[0-9]{12}$").match(f[6]).hasMatch());
        }
        if (!f[10].isEmpty()) {
            ++colours;
            EXPECT_TRUE(textrules::toNumber(f[10]).has_value());
        }
    }
    EXPECT_EQ(items, 119);
    EXPECT_EQ(barcodes, 1);
    EXPECT_EQ(colours, 5);
    // The last 22 slots, 570 to 591, are spare lines with no 0 in the stock-tracking field.
    for (int s = 570; s < 592; ++s) EXPECT_EQ(lines[7 + s], "~~~~~~~~~~");
}

// ---- the load ------------------------------------------------------------

TEST_F(SettingsFileTest, StartWithoutFilesCreatesThemAndLoadsTheDefault)
{
    // With no files present, the load writes the default text plus one more CR LF, 10043 + 2 =
    // 10045 bytes. It also creates the three side files, each holding a lone CR LF.
    settingsfile::loadSettingsFile();

    const QByteArray written = readData("allsetting2.txt");
    EXPECT_EQ(written.size(), 10045);
    EXPECT_EQ(written, textfile::toAnsi(settingsfile::defaultsettingstext()) + "\r\n");
    EXPECT_EQ(readData("employee.txt"), "\r\n");
    EXPECT_EQ(readData("kichenposition.txt"), "\r\n");
    EXPECT_EQ(readData("itemsdata.txt"), "\r\n");

    EXPECT_EQ(mod::taxsettings[mod::tax::main], "0.104");
    EXPECT_EQ(mod::optionflags[mod::flag::printtokitchen], "1");
    EXPECT_EQ(mod::optionflags[mod::flag::idlelock], "0");
    EXPECT_EQ(mod::optionflags[mod::flag::minimizepassword], "");
    EXPECT_EQ(mod::categoryname[0], "Main Shortcuts");
    EXPECT_EQ(mod::categoryname[18], "testdddd");
    EXPECT_EQ(mod::categorycolor[6], "8438015");
    EXPECT_EQ(mod::optiontexts[mod::text::kitchenprinter], "Kitchen Printer");
    EXPECT_TRUE(mod::businessinfo[1].contains("!.!"));   // kept as read
    EXPECT_EQ(mod::dayclosetime, "");
    EXPECT_EQ(mod::menuitemname[59], "");
    EXPECT_EQ(mod::menuitemstock[59], "1");
    EXPECT_EQ(mod::menuitemtrackstock[59], "1");
    EXPECT_EQ(mod::menuitemtrackstock[0], "0");
    EXPECT_FALSE(mod::menuitemname[0].isEmpty());
    // The tables hold 599 slots although the file has 592 item lines; slots 592 to 598 stay empty.
    EXPECT_EQ(mod::itemslotcount(), 599);
}

TEST_F(SettingsFileTest, ExistingSideFilesAreLeftAlone)
{
    writeData("employee.txt", "1001#Ann#Days#1\r\n");
    writeData("kichenposition.txt", "9000#6000#0#0");
    settingsfile::loadSettingsFile();
    EXPECT_EQ(readData("employee.txt"), "1001#Ann#Days#1\r\n");
    EXPECT_EQ(readData("kichenposition.txt"), "9000#6000#0#0");
}

TEST_F(SettingsFileTest, WithoutDataFolderTheDefaultIsUsedAndNothingWritten)
{
    // Without the data folder the load writes nothing: the tables still get the default text and
    // the folder is not created.
    ASSERT_TRUE(QDir(folder()).rmdir("data"));
    settingsfile::loadSettingsFile();
    EXPECT_FALSE(QDir(folder()).exists("data"));
    EXPECT_EQ(mod::taxsettings[mod::tax::main], "0.104");
    EXPECT_EQ(mod::categoryname[0], "Main Shortcuts");
}

TEST_F(SettingsFileTest, ExistingEmptyFileGivesEmptySettingsAndMenu)
{
    // An existing empty file is kept and read as it is: every table value is empty, and the slot
    // count is still 599.
    writeData("allsetting2.txt", "");
    settingsfile::loadSettingsFile();
    EXPECT_EQ(readData("allsetting2.txt"), "");
    for (const QStringList& t : snapshot())
        for (const QString& v : t) ASSERT_TRUE(v.isEmpty());
    EXPECT_EQ(mod::itemslotcount(), 599);
}

TEST_F(SettingsFileTest, FileValuesLandInTheirTablesExactlyAsRead)
{
    QStringList items;
    // Eleven fields in file order: name, price, tax, weight, stock, stock tracking, barcode, key,
    // discount, location, colour.
    items << "Tea~2.5~0~lb~12~1~4006~Hot~10~Shelf 3~255";
    writeData("allsetting2.txt", crlfJoin(fileLines(items)) + "\r\n");
    settingsfile::loadSettingsFile();

    EXPECT_EQ(mod::categoryname[1], "Cat1");
    EXPECT_EQ(mod::taxsettings[mod::tax::main], "0.07");
    EXPECT_EQ(mod::businessinfo[1], "1 Road!.! Town ");
    EXPECT_EQ(mod::optiontexts[mod::text::password], "9999");
    EXPECT_EQ(mod::optionflags[mod::flag::idlelock], "1");
    EXPECT_EQ(mod::dayclosetime, "3 00 AM");
    const menuitemrecord tea = extraitems::itemAt(0);
    const QStringList want = {"Tea", "2.5", "0", "lb", "12", "1", "4006", "Hot", "10", "Shelf 3", "255"};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(tea.field[k], want[k]) << "field " << k;
}

TEST_F(SettingsFileTest, ShortLinesKeepSettingsAndEmptyItemFields)
{
    // A first load fills every flag, the second file's line 5 stops early.
    settingsfile::parseSettingsText("^^^^^\r\n255^65280^\r\n^\r\n^\r\n^\r\n1^1^1^1^1^1^1^1^1^1^1^1^1^1^\r\n");
    // Settings lines set only the fields they have and leave the rest as the first parse left
    // them. An item line, by contrast, empties every field it lacks: slot 1 gets Only and 2 and
    // nothing else. The last line has no CR LF and is still read.
    settingsfile::parseSettingsText(
        "A^B^\r\n\r\n\r\n\r\n\r\n^1^x\r\n\r\nName~1.5~~~3~1~9~Key~5~Loc~0~extra~more\r\nOnly~2");

    EXPECT_EQ(mod::categoryname[0], "A");
    EXPECT_EQ(mod::categorycolor[0], "255");   // an empty line has no fields
    EXPECT_EQ(mod::optionflags[mod::flag::minimizepassword], "");
    EXPECT_EQ(mod::optionflags[mod::flag::idlelock], "1");
    EXPECT_EQ(mod::optionflags[mod::flag::voidpassword], "x");     // not a number, stored as read
    EXPECT_EQ(mod::optionflags[mod::flag::dailyreportonly], "1");     // no field: as before
    EXPECT_EQ(mod::optionflags[mod::flag::askuserid], "1");
    EXPECT_EQ(mod::menuitemcolor[0], "0");   // fields after the eleventh ignored
    EXPECT_EQ(mod::menuitemname[1], "Only");
    EXPECT_EQ(mod::menuitemprice[1], "2");
    EXPECT_EQ(mod::menuitemtax[1], "");
    EXPECT_EQ(mod::menuitemcolor[1], "");
    EXPECT_EQ(mod::itemslotcount(), 599);
}

TEST_F(SettingsFileTest, ItemLinesFillSlotsByLineAndStopAfterLine598)
{
    // 300 lines: slots 0..292.
    QStringList lines = fileLines();
    lines = lines.mid(0, 300);
    for (int i = 7; i < 300; ++i) lines[i] = QString("Item%1~1").arg(i - 7);
    writeData("allsetting2.txt", crlfJoin(lines));
    settingsfile::loadSettingsFile();
    EXPECT_EQ(mod::menuitemname[0], "Item0");
    EXPECT_EQ(mod::menuitemname[292], "Item292");
    expectSlotsEmpty(293, 598);
    EXPECT_EQ(mod::itemslotcount(), 599);

    // 650 lines: slot 591 from line 598, later lines are not items.
    lines = fileLines();
    for (int i = 7; i < 599; ++i) lines[i] = QString("Item%1~1").arg(i - 7);
    for (int i = 599; i < 650; ++i) lines << QString("Late%1~1").arg(i);
    writeData("allsetting2.txt", crlfJoin(lines));
    settingsfile::loadSettingsFile();
    EXPECT_EQ(mod::menuitemname[591], "Item591");
    expectSlotsEmpty(592, 598);
    EXPECT_EQ(mod::itemslotcount(), 599);
}

TEST_F(SettingsFileTest, BareLineFeedsEndLinesToo)
{
    // A file saved by another editor with LF line ends reads as its lines.
    writeData("allsetting2.txt", "A^B^\nC^\n0.07^^\n");
    settingsfile::loadSettingsFile();
    EXPECT_EQ(mod::categoryname[0], "A");
    EXPECT_EQ(mod::categoryname[1], "B");
    EXPECT_EQ(mod::categorycolor[0], "C");
    EXPECT_EQ(mod::taxsettings[mod::tax::main], "0.07");
}

TEST_F(SettingsFileTest, HugeFileLoadsWithoutTrouble)
{
    QByteArray big = crlfJoin(fileLines());
    // Fifty lines of 200000 characters past the last item line must leave the slot count and the
    // settings lines as they were.
    const QByteArray longLine = QByteArray(200000, 'x') + "~1\r\n";
    for (int i = 0; i < 50; ++i) big += longLine;
    writeData("allsetting2.txt", big);
    settingsfile::loadSettingsFile();
    EXPECT_EQ(mod::itemslotcount(), 599);
    EXPECT_EQ(mod::categoryname[0], "Cat0");
}

// ---- the save ------------------------------------------------------------

TEST_F(SettingsFileTest, LoadThenSaveWritesTheSameBytesAndTables)
{
    // The first load writes the file from the default text. Saving the unchanged tables must give
    // the same bytes, and reloading must give the same tables.
    settingsfile::loadSettingsFile();
    const QByteArray created = readData("allsetting2.txt");
    const QList<QStringList> before = snapshot();

    ASSERT_TRUE(settingsfile::saveSettingsFile());
    EXPECT_EQ(readData("allsetting2.txt"), created);

    resetModuleTables();
    settingsfile::loadSettingsFile();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SettingsFileTest, SavedFileKeepsSpareSlotsAndEveryByte)
{
    // Slots 570..591 and bytes outside ASCII come back as they were.
    QStringList items;
    for (int s = 0; s < mod::fileslotcount; ++s) items << "~~~~~0~~~~~";
    items[0] = QString::fromLatin1("Caf\xe9 au lait~3~~~~0~~~~~");
    // Slot 575 is one of the spare slots, and the save writes its line back as read rather than as
    // an empty slot.
    items[575] = "Spare~1~~~~~~~~~";
    items[591] = "Last~2~~~~~~~~~";
    QByteArray bytes = crlfJoin(fileLines(items)) + "\r\n";
    // Bytes outside ASCII in a settings line must also come back unchanged through the ANSI round
    // trip.
    bytes.replace("Cat1", "Cat\x80\x9f");
    writeData("allsetting2.txt", bytes);
    settingsfile::loadSettingsFile();
    ASSERT_TRUE(settingsfile::saveSettingsFile());
    EXPECT_EQ(readData("allsetting2.txt"), bytes);
}

TEST_F(SettingsFileTest, EditedBusinessInfoIsSavedWithRealCommas)
{
    settingsfile::loadSettingsFile();
    mod::businessinfo[0] = "Corner Shop, Inc";
    ASSERT_TRUE(settingsfile::saveSettingsFile());
    const QString line3 = textfile::readLines(settingsfile::path())[3];
    EXPECT_TRUE(line3.startsWith("Corner Shop, Inc^"));
    // The comma is written as typed. The two !.! counted are the ones the default's business
    // fields 1 and 2 already held.
    EXPECT_EQ(line3.count("!.!"), 2);
}

TEST_F(SettingsFileTest, ExtraTaxRuleSetsMainTaxFromTheExtraRates)
{
    struct Case {
        const char* rate1;
        const char* rate2;
        const char* rate3;
        const char* main;   // main tax after the save
    };
    // Worked case: 0.05 + 0.07 = 0.12 becomes the main tax, and 0.5 + 0.3 + 0.25 = 1.05 leaves the
    // default 0.104. An empty first rate leaves the default too.
    const Case cases[] = {
        {"0.05", "0.07", "", "0.12"},    {"0.05", "0.07", "0.01", "0.13"},
        {"0.05", "", "0.01", "0.104"},                                   // rate 2 empty: untouched
        {"", "0.07", "", "0.104"},       {"0.05x", "abc", "", "0.05"},   // leading numbers, 0 when none
        {"0.6", "0.4", "", "0.104"},                                     // a sum of 1 or more is no main tax
        {"0.5", "0.3", "0.25", "0.104"},
    };
    for (const Case& c : cases) {
        resetModuleTables();
        // Removing the file and resetting the tables makes each case start from the default text,
        // so 0.104 stays the main tax unless the rule replaces it.
        QFile::remove(settingsfile::path());   // start from the default text
        settingsfile::loadSettingsFile();
        mod::taxsettings[mod::tax::extraname(0)] = "City";
        mod::taxsettings[mod::tax::extrarate(0)] = c.rate1;
        mod::taxsettings[mod::tax::extrarate(1)] = c.rate2;
        mod::taxsettings[mod::tax::extrarate(2)] = c.rate3;
        ASSERT_TRUE(settingsfile::saveSettingsFile());
        EXPECT_EQ(mod::taxsettings[mod::tax::main], c.main) << c.rate1 << " " << c.rate2 << " " << c.rate3;
        // The saved tax line must begin with the same main tax as the table.
        EXPECT_TRUE(textfile::readLines(settingsfile::path())[2].startsWith(QString(c.main) + "^"));
    }
}

// A stored rate of 1 or more is no rate: the start names it with the
// others, by the name the editor gives it.
TEST_F(SettingsFileTest, BadRatesNameEveryRateThatIsNoneOfOneOrMore)
{
    QStringList lines = textfile::splitLines(settingsfile::defaultsettingstext());
    // Fields 0, 2, 6 and 8 hold 1, 7, 1.5 and -0.1 and are named in that order; 0.07, 0.99 and the
    // empty fields are not. The lines are joined without a final CR LF.
    lines[2] = "1^0.07^7^City^0.99^^1.5^^-0.1^^^^";
    textfile::replaceAll(settingsfile::path(), lines.join("\r\n"));
    settingsfile::loadSettingsFile();
    EXPECT_EQ(settingsfile::badrates(), (QStringList{"Main Tax \"1\"", "Add3 Tax \"7\"",
                                                     "Extra tax 2 \"1.5\"", "Extra tax 3 \"-0.1\""}));
}

TEST_F(SettingsFileTest, FailedSaveReportsFailureAndKeepsTheOldFile)
{
    settingsfile::loadSettingsFile();
    const QByteArray before = readData("allsetting2.txt");
    mod::categoryname[0] = "Changed";
    textfile::failNextWrite();
    // failNextWrite makes this save fail: it returns false, and the file keeps the bytes the load
    // wrote.
    EXPECT_FALSE(settingsfile::saveSettingsFile());
    EXPECT_EQ(readData("allsetting2.txt"), before);
}

// ---- keeping separators out of stored values -----------------------------

TEST_F(SettingsFileTest, CleanFieldKeepsSeparatorsAndBreaksOut)
{
    // A caret or tilde becomes a dash, and each CR, LF or CR LF pair becomes one space. So two CR
    // LF pairs give two spaces, and a lone LF and a lone CR each give one.
    const std::pair<QString, QString> cases[] = {
        {"plain text 7.50", "plain text 7.50"},
        {"a^b", "a-b"},
        {"~approx", "-approx"},
        {"line1\r\nline2", "line1 line2"},
        {"a\nb\rc", "a b c"},
        {"\r\n\r\n", "  "},
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(settingsfile::cleanField(in), want) << in.toStdString();
}

TEST_F(SettingsFileTest, SeparatorsInTablesCannotShiftTheFile)
{
    // Every separator written into the tables is replaced at the save. So the neighbouring values
    // (category 1, slot 6, slot 5's stock-tracking field, slot 59's stock) read back unchanged
    // after the reload.
    settingsfile::loadSettingsFile();
    mod::categoryname[0] = "Hot^Cold";
    mod::businessinfo[4] = "Thanks\r\nBye";
    mod::dayclosetime = "2 00 AM\r\n";
    mod::menuitemname[5] = "Fish~Chips";
    mod::menuitemprice[5] = "4\r\n.50";
    const QString cat1 = mod::categoryname[1];
    const QString slot6 = mod::menuitemname[6];
    ASSERT_TRUE(settingsfile::saveSettingsFile());

    resetModuleTables();
    settingsfile::loadSettingsFile();
    EXPECT_EQ(mod::categoryname[0], "Hot-Cold");
    EXPECT_EQ(mod::categoryname[1], cat1);
    EXPECT_EQ(mod::businessinfo[4], "Thanks Bye");
    EXPECT_EQ(mod::dayclosetime, "2 00 AM ");
    EXPECT_EQ(mod::menuitemname[5], "Fish-Chips");
    EXPECT_EQ(mod::menuitemprice[5], "4 .50");
    EXPECT_EQ(mod::menuitemtrackstock[5], "0");
    EXPECT_EQ(mod::menuitemname[6], slot6);
    EXPECT_EQ(mod::menuitemstock[59], "1");
}

// ---- extra items ---------------------------------------------------------

TEST_F(SettingsFileTest, ItemLineParseAndFormat)
{
    // parseItemLine keeps the first eleven fields. formatItemLine writes exactly eleven, with ten
    // tildes, pads missing ones with empty text, and replaces separators and line breaks as
    // cleanField does.
    const menuitemrecord full = extraitems::parseItemLine(u"A~1~2~3~4~1~6~7~8~9~10~11~12");
    EXPECT_EQ(full.field[10], "10");
    EXPECT_EQ(extraitems::formatItemLine(full), "A~1~2~3~4~1~6~7~8~9~10");

    const menuitemrecord shortLine = extraitems::parseItemLine(u"Name~2.00");
    EXPECT_EQ(shortLine.field[1], "2.00");
    EXPECT_EQ(shortLine.field[2], "");
    EXPECT_EQ(extraitems::formatItemLine(shortLine), "Name~2.00~~~~~~~~~");

    menuitemrecord typed;
    typed.field[extraitems::fName] = "Soup~of\r\nday";
    EXPECT_EQ(extraitems::formatItemLine(typed), "Soup-of day~~~~~~~~~~");
}

TEST_F(SettingsFileTest, ExtraItemsFollowSlot598AfterEveryLoad)
{
    // The blank lines in itemsdata.txt give no slots. Two lines of text yield slots 599 and 600,
    // so 601 in all, and the short second line leaves its other fields empty.
    writeData("itemsdata.txt", "Extra A~1.00~~~5~1~111~Drinks~~~\r\n\r\n\r\nExtra B~2\r\n\r\n");
    settingsfile::loadSettingsFile();
    ASSERT_EQ(mod::itemslotcount(), 601);
    EXPECT_EQ(mod::menuitemname[599], "Extra A");
    EXPECT_EQ(mod::menuitemkey[599], "Drinks");
    EXPECT_EQ(mod::menuitemname[600], "Extra B");
    EXPECT_EQ(mod::menuitemprice[600], "2");
    EXPECT_EQ(mod::menuitemcolor[600], "");
    EXPECT_EQ(mod::menuitemcolor.size(), 601);

    // The extra-item window's own load runs the loader again: nothing doubles.
    extraitems::loadExtraItems();
    EXPECT_EQ(mod::itemslotcount(), 601);

    // A save writes the menu slots only; the reload puts the extras back at 599.
    mod::menuitemname[0] = "Renamed";
    ASSERT_TRUE(settingsfile::saveSettingsFile());
    EXPECT_FALSE(readData("allsetting2.txt").contains("Extra A"));
    settingsfile::loadSettingsFile();
    EXPECT_EQ(mod::menuitemname[0], "Renamed");
    ASSERT_EQ(mod::itemslotcount(), 601);
    EXPECT_EQ(mod::menuitemname[599], "Extra A");
    EXPECT_EQ(mod::menuitemname[600], "Extra B");
}

TEST_F(SettingsFileTest, ExtraItemLoaderCreatesAMissingFileAndAppendsNothing)
{
    extraitems::loadExtraItems();
    EXPECT_EQ(readData("itemsdata.txt"), "\r\n");
    EXPECT_EQ(mod::itemslotcount(), 599);

    // Tables that do not end at slot 598 are never appended to.
    writeData("itemsdata.txt", "Extra~1\r\n");
    // With every item table cleared, the tables no longer end at slot 598, so the loader appends
    // nothing and the count stays 0.
    for (QStringList* t : {&mod::menuitemname, &mod::menuitemprice, &mod::menuitemtax,
                           &mod::menuitemweight, &mod::menuitemstock, &mod::menuitemtrackstock,
                           &mod::menuitembarcode, &mod::menuitemkey, &mod::menuitemdiscount,
                           &mod::menuitemlocation, &mod::menuitemcolor})
        t->clear();
    extraitems::loadExtraItems();
    EXPECT_EQ(mod::itemslotcount(), 0);
}

} // namespace
