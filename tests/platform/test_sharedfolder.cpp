// Two registers on one data folder: each a process of its own (the helper
// program runs the register's rules), meeting only through the files and
// the data folder's lock.
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "settings/settingsfile.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QMap>
#include <QProcess>

namespace {

class SharedFolder : public RulesTest {
protected:
    // Starts the other register on this program folder.
    QProcess* start(const QStringList& args)
    {
        auto* p = new QProcess;
        processes_.emplace_back(p);
        p->start(QStringLiteral(REGISTER_HELPER), QStringList{folder()} + args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    static void finish(QProcess* p, int code = 0)
    {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), code) << p->readAllStandardError().toStdString();
    }

    // How often each receipt number stands in the day files and the sale file.
    QMap<QString, int> whereFiled()
    {
        QMap<QString, int> seen;
        const QStringList files = QDir(dataFile(QString())).entryList({"*-*-*.txt", "mytodaydata.txt"});
        for (const QString& f : files)
            for (const QString& line : textfile::readLines(dataFile(f)))
                if (!line.isEmpty()) ++seen[line.section(u',', 1, 1)];
        return seen;
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(SharedFolder, ACloseOnOneRegisterLosesNoSaleTheOtherRings)
{
    // One rings 300 sales while the other closes the day 8 times.
    QProcess* ringer = start({"ring", "300", "12/5/2026", "1205202610"});
    QProcess* closer = start({"close", "8"});
    finish(ringer);
    finish(closer);
    const QMap<QString, int> seen = whereFiled();
    EXPECT_EQ(seen.size(), 300);
    for (auto it = seen.begin(); it != seen.end(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    // Closed several times: the date stands once.
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("12-05-2026\r\n"));
    EXPECT_FALSE(dataExists("dayclosepending.txt"));
}

TEST_F(SharedFolder, BothRegistersCountTheSameItemDown)
{
    settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
    mod::menuitemname[35] = "Fries";
    mod::menuitemstock[35] = "100";
    ASSERT_TRUE(settingsfile::saveSettingsFile());

    QProcess* one = start({"sell", "20", "35"});
    QProcess* two = start({"sell", "20", "35"});
    finish(one);
    finish(two);
    const QStringList lines = textfile::readLines(settingsfile::path());
    EXPECT_EQ(lines.value(settingsfile::firstitemline + 35).split(u'~').value(4), "60");
}

TEST_F(SharedFolder, ARegisterKilledInsideTheCloseLeavesEachSaleFiledOnce)
{
    using dayclose::Step;
    const QByteArray day = "12/4/2026,12042026100000,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n"
                           "12/5/2026,12052026100000,Pie:2.00:1::0:0.00:::#Cash:2.00\r\n";
    for (Step step : {Step::WriteJournal, Step::WriteDayFile, Step::ListDate, Step::EmptySaleFile}) {
        SCOPED_TRACE(int(step));
        QDir(dataFile(QString())).removeRecursively();
        QDir().mkpath(dataFile(QString()));
        writeData("mytodaydata.txt", day);
        QProcess* p = start({"die-after", QString::number(int(step))});
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);

        // The next start closes again.
        dayclose::fileTheDay();
        const QMap<QString, int> seen = whereFiled();
        EXPECT_EQ(seen, (QMap<QString, int>{{"12042026100000", 1}, {"12052026100000", 1}}));
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("12-04-2026\r\n12-05-2026\r\n"));
        EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
    }
}

} // namespace
