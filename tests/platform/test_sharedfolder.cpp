// Two registers on one data folder: each a process of its own (the helper
// program runs the register's rules), meeting only through the files and
// the data folder's lock.
#include "core/moduletables.h"
#include "order/keptrecords.h"
#include "order/receiptnumber.h"
#include "order/salerecord.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "reports/editsales.h"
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

TEST_F(SharedFolder, TwoRegistersInOneSecondNeverShareAReceiptNumber)
{
    // Both clocks stopped at the same second; each register rings sales and
    // adds to a table while a third process closes the day (same day) again
    // and again.
    QProcess* one = start({"number", "40", "12132026120000", "7"});
    QProcess* two = start({"number", "40", "12132026120000", "8"});
    QProcess* closer = start({"close", "6"});
    finish(one);
    finish(two);
    finish(closer);
    QMap<QString, int> seen = whereFiled();
    for (const QString& table : {QStringLiteral("opentablefile7.txt"), QStringLiteral("opentablefile8.txt")})
        for (const QString& line : textfile::readLines(dataFile(table)))
            if (!line.isEmpty()) ++seen[line.section(u',', 1, 1)];
    EXPECT_EQ(seen.size(), 160);
    for (auto it = seen.begin(); it != seen.end(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();

    // Both tables paid, which empties their files; a register started
    // afresh with its clock a second behind takes none of the numbers.
    for (const char* table : {"opentablefile7.txt", "opentablefile8.txt"})
        writeData(table, "\r\n");
    sales::forgetreceiptnumbers();
    const QDateTime now(QDate(2026, 12, 13), QTime(11, 59, 59));
    for (int k = 0; k < 5; ++k) {
        const QString number = sales::choosereceiptnumber(true, QString(), now).number;
        EXPECT_FALSE(seen.contains(number)) << number.toStdString();
        seen[number] = 1;
    }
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
    for (Step step :
         {Step::WriteJournal, Step::WriteDayFile, Step::ListDate, Step::MarkFiled, Step::EmptySaleFile}) {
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

TEST_F(SharedFolder, AStoppedCloseIsPutRightBeforeAnEditARefundOrASale)
{
    using dayclose::Step;
    // Three sales of 11/2; the close is killed after one of its steps, the
    // register starts again the same day and, before the next close, the
    // sale editor deletes the 13.00 sale, or a refund is given, or a sale
    // is rung.
    const QString s12 = "11/2/2026,11022026090000,Soup:12.00:1::0:0.00:::#Cash:12.00,12.00,0,0.00,1";
    const QString s13 = "11/2/2026,11022026091000,Fish:13.00:1::0:0.00:::#Cash:13.00,13.00,0,0.00,2";
    const QString s14 = "11/2/2026,11022026092000,Pie:14.00:1::0:0.00:::#Credit:14.00,14.00,0,0.00,3";
    const QString refund = "11/2/2026,11022026100000,Refund Soup:-2.00#Cash:-2.00,-2.00,0,0.00,4";
    const QString later = "11/2/2026,11022026110000,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,5";
    const QString sale = dataFile("mytodaydata.txt");
    const QString day = dataFile("11-02-2026.txt");
    enum Action { Delete, Refund, Sale };
    for (const char* mode : {"settle", "file"})
        for (Step step :
             {Step::WriteJournal, Step::WriteDayFile, Step::ListDate, Step::MarkFiled, Step::EmptySaleFile})
            for (Action action : {Delete, Refund, Sale}) {
                SCOPED_TRACE(QString("%1 after step %2, action %3")
                                 .arg(mode)
                                 .arg(int(step))
                                 .arg(action)
                                 .toStdString());
                QDir(dataFile(QString())).removeRecursively();
                QDir().mkpath(dataFile(QString()));
                writeData("mytodaydata.txt", (s12 + "\r\n" + s13 + "\r\n" + s14 + "\r\n").toLatin1());
                QProcess* p = start({"die-after", QString::number(int(step)), mode});
                ASSERT_TRUE(p->waitForFinished(120000));
                ASSERT_EQ(p->exitStatus(), QProcess::CrashExit);

                QMap<QString, int> expected{{"11022026090000", 1}, {"11022026092000", 1}};
                switch (action) {
                case Delete: {
                    // The editor shows "Today", or the closed day when the
                    // close had got that far, and deletes the sale there.
                    QString where;
                    {
                        const datalock::Hold lock;
                        where = textfile::readLines(sale).contains(s13) ? sale : day;
                    }
                    EXPECT_EQ(editsales::deleteline(where, s13), editsales::Deleted::Yes);
                    break;
                }
                case Refund:
                    EXPECT_EQ(editsales::appendline(sale, refund), editsales::Appended::Yes);
                    expected["11022026091000"] = 1;
                    expected["11022026100000"] = 1;
                    break;
                case Sale:
                    EXPECT_TRUE(sales::appendsalerecord(sale, later));
                    expected["11022026091000"] = 1;
                    expected["11022026110000"] = 1;
                    break;
                }

                // The next close.
                EXPECT_FALSE(dayclose::settle().failed());
                EXPECT_EQ(whereFiled(), expected);
                EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
                EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-02-2026\r\n"));
                EXPECT_FALSE(dataExists("dayclosepending.txt"));
            }
}

TEST_F(SharedFolder, SalesOnOneRegisterSurviveTheOtherDeletingAndRefunding)
{
    // 100 old sales; A rings 150 while B deletes the old ones one by one in
    // the sale editor and gives 20 refunds.
    QByteArray old;
    for (int k = 0; k < 100; ++k)
        old += "12/5/2026,OLD" + QByteArray::number(k) + ",Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n";
    writeData("mytodaydata.txt", old);
    QProcess* a = start({"ring", "150", "12/5/2026", "1205202611"});
    QProcess* b = start({"edit", "100", "20", "OLD"});
    finish(a);
    finish(b);

    const QMap<QString, int> seen = whereFiled();
    QMap<QString, int> expected;
    for (int k = 0; k < 150; ++k)
        expected[QStringLiteral("1205202611%1").arg(k, 4, 10, QLatin1Char('0'))] = 1;
    for (int k = 0; k < 20; ++k)
        expected[QStringLiteral("R%1").arg(k, 4, 10, QLatin1Char('0'))] = 1;
    EXPECT_EQ(seen, expected);
}

TEST_F(SharedFolder, CustomersAddedOnBothRegistersAreAllKept)
{
    // Each register adds customers and, between them, rewrites one shared
    // customer's line.
    writeData("customers.txt", "5550000#Shared#0#0##12/5/2026#1#0.01\r\n");
    QProcess* a = start({"customers", "40", "A"});
    QProcess* b = start({"customers", "40", "B"});
    finish(a);
    finish(b);

    QMap<QString, int> seen;
    for (const QString& line : textfile::readLines(dataFile("customers.txt")))
        if (!line.isEmpty())
            ++seen[line.section(u'#', 0, 0)];
    QMap<QString, int> expected{{"5550000", 1}};
    for (int k = 0; k < 40; ++k) {
        expected["A" + QString::number(k)] = 1;
        expected["B" + QString::number(k)] = 1;
    }
    EXPECT_EQ(seen, expected);
}

} // namespace
