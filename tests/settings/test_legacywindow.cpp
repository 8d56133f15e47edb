// The settings load takes an older settings file over once.
#include "app/alertbigbox.h"
#include "settings/editorfixture.h"
#include "settings/legacyfile.h"
#include "settings/legacyimport.h"

#include <QFile>

namespace {

// Drives the settings editor form, whose load runs the settings load and with it the one-time
// import of the old files; messages() collects what the load reports.
class LegacyWindow : public RegisterTest {
protected:
    void putOldFiles()
    {
        // ASSERT_TRUE inside the loop returns from this helper, so a failed open leaves the later
        // file unwritten.
        for (const auto& [name, bytes] :
             {std::pair<QString, QByteArray>{"allsetting.txt", legacysettings()},
              std::pair<QString, QByteArray>{"tax.txt", "0.07\r\n"}}) {
            QFile f(folder() + u'/' + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
    }
    bool exists(const char* name) const { return QFile::exists(folder() + u'/' + QLatin1String(name)); }
    // The default settings file and the load's other files, already there.
    void putDefaultFiles()
    {
        // The side files get a lone CR LF, the content the settings load writes when it creates
        // them.
        writeData("allsetting2.txt", textfile::toAnsi(settingsfile::defaultsettingstext()));
        writeData("employee.txt", "\r\n");
        writeData("kichenposition.txt", "\r\n");
        writeData("itemsdata.txt", "\r\n");
    }
    // Checks isLoaded before reading the label, so an alert box that was never shown does not
    // count as Saved.
    bool saidSaved() { return form<alertbigbox>().isLoaded() && form<alertbigbox>().Label1->Caption() == "Saved"; }
};

TEST_F(LegacyWindow, FreshFolderTakesTheOldSettingsOverOnce)
{
    putOldFiles();
    // No allsetting2.txt exists here, so the load starts from a fresh folder. The one extra item
    // checks that extras are still appended after the import.
    writeData("itemsdata.txt", "Gum~99~~~~0~55555~Main Shortcuts~~~\r\n");
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.load();
    EXPECT_TRUE(saidSaved());
    EXPECT_TRUE(mod::settingssavedflag);
    EXPECT_FALSE(exists("allsetting.txt"));
    EXPECT_FALSE(exists("tax.txt"));
    EXPECT_TRUE(messages().isEmpty());

    EXPECT_EQ(ed.txtmaintax(0)->Text(), QStringLiteral("0.07"));
    EXPECT_EQ(QStringList({ed.txtcategory(0)->Text(), ed.txtcategory(1)->Text(),
                           ed.txtcategory(2)->Text(), ed.txtcategory(3)->Text()}),
              QStringList({"Main Shortcuts", "sides", "Dinner", "Lunch"}));
    EXPECT_EQ(ed.txtbusinfo(0)->Text(), QStringLiteral("Biz"));
    EXPECT_EQ(ed.txtbusinfo(3)->Text(), QStringLiteral("555-0100"));
    EXPECT_EQ(ed.txtname(3)->Text(), QStringLiteral("Fish-Chips"));
    EXPECT_EQ(ed.txtprice(3)->Text(), QStringLiteral("5"));
    // The 599 table slots plus the single extra give 600.
    EXPECT_EQ(mod::menuitemname.value(599), QStringLiteral("Gum")) << "extras behind slot 598";
    EXPECT_EQ(mod::menuitemname.size(), 600);

    const QStringList lines = textfile::readLines(settingsfile::path());
    EXPECT_TRUE(lines.value(0).startsWith(QLatin1String("Main Shortcuts^sides^Dinner^Lunch^")));
    EXPECT_TRUE(lines.value(135).startsWith(QLatin1String("I138~138~")));
}

TEST_F(LegacyWindow, SaveThatFailsKeepsTheOldFilesAndTheSettings)
{
    putDefaultFiles();
    putOldFiles();
    const QByteArray before = readData("allsetting2.txt");
    textfile::failNextWrite();
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.load();
    EXPECT_FALSE(saidSaved());
    EXPECT_TRUE(exists("allsetting.txt"));
    EXPECT_TRUE(exists("tax.txt"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QLatin1String("allsetting.txt")));
    EXPECT_EQ(readData("allsetting2.txt"), before);
    // The save failed, so the form and the tables show the unchanged settings file, not the old
    // file's categories.
    EXPECT_NE(ed.txtcategory(3)->Text(), QStringLiteral("Lunch")) << "the fields show the file";
    EXPECT_NE(mod::categoryname[3], QStringLiteral("Lunch"));

    // Closing and reopening the form runs the load again. The message count staying at one shows
    // the import is not tried twice in a run.
    ed.unload();
    ed.load();
    EXPECT_EQ(messages().size(), 1) << "not tried again in this run";
    EXPECT_TRUE(exists("allsetting.txt"));
    EXPECT_NE(mod::categoryname[3], QStringLiteral("Lunch"));
}

TEST_F(LegacyWindow, OldFileThatStaysIsNamedAndNotTakenAgain)
{
    putDefaultFiles();
    putOldFiles();
    // One removal fails, so the old settings file stays. The save still succeeded, so the form
    // reports Saved and names the file that remains.
    textfile::failNextRemove();
    grocerryandrestaredit& ed = form<grocerryandrestaredit>();
    ed.load();
    EXPECT_TRUE(saidSaved());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(legacyimport::path()));
    EXPECT_TRUE(exists("allsetting.txt"));

    // An edit saved through Command1 must survive the next load, which would not hold if the
    // remaining old file were imported again.
    ed.txtcategory(1)->setText(QStringLiteral("Drinks"));
    ed.Command1->press();
    EXPECT_FALSE(ed.isLoaded());
    ed.load();
    EXPECT_EQ(ed.txtcategory(1)->Text(), QStringLiteral("Drinks"));
    EXPECT_EQ(mod::categoryname[1], QStringLiteral("Drinks"));
}

} // namespace
