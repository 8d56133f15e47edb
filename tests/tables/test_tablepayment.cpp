// A held table being paid, stopped at any point: after the restart the
// table is held (not paid) or paid (in the sale file) and no longer held,
// exactly once; what another register added to the table meanwhile stays.
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

const QString plate =
    QStringLiteral("12/13/2026,12132026113000,Plate:9.00:1::0:0.00:::#---------------------------:0#"
                   "!Ann:0#openorder:0#Cash:9.00,9.00,0,0.00,5");
const QString wine = QStringLiteral("0/0/0000,12132026114500,Wine:6.00:1::0:0.00::#Cash:0,0,0,0.00,5");
const QString paid =
    QStringLiteral("12/13/2026,12132026120000,Plate:9.00:1::0:0.00:::#Cash:9.00,9.00,0,0.00,1");

class TablePayment : public RulesTest {
protected:
    QString table() const { return dataFile("opentablefile7.txt"); }
    QString sale() const { return dataFile("mytodaydata.txt"); }

    // Held or paid, never neither and never both; Wine, added by another
    // register after the ring-back, is held in every case.
    void expectOnce(const char* how)
    {
        const QString held = textfile::readAll(table());
        const bool stillheld = held.contains(plate);
        const int inSale = int(textfile::readLines(sale()).count(paid));
        EXPECT_NE(stillheld, inSale == 1) << how;
        EXPECT_LE(inSale, 1) << how;
        EXPECT_TRUE(held.contains(wine)) << how;
        EXPECT_FALSE(dataExists("tablespending.txt")) << how;
    }
};

TEST_F(TablePayment, AStopAfterAnyStepLeavesTheTableHeldOrPaidOnce)
{
    using sales::RecordStep;
    for (RecordStep step :
         {RecordStep::WriteNote, RecordStep::AppendRecord, RecordStep::SettleTables, RecordStep::None}) {
        writeData("mytodaydata.txt", "\r\n");
        writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
        const QString rungback = textfile::readAll(table());
        // Another register adds to the table while it is on this one's
        // screen.
        ASSERT_TRUE(textfile::appendLine(table(), wine));

        sales::stopAfterRecordStepOnce(step);
        sales::appendsalerecord(sale(), paid, {{table(), rungback}});
        // The restart: nothing of the last run's memory.
        sales::clearkeptsalerecords();
        sales::recoverrecords();
        expectOnce("stopped");
        if (step == RecordStep::None) {
            EXPECT_EQ(textfile::readAll(table()), wine + "\r\n");
        }
    }
}

TEST_F(TablePayment, ATableFileThatCannotBeWrittenHoldsBackOnlyItsOwnPayment)
{
    // A folder in the way of the table file's rewrite: its payment waits,
    // the table stays held, and the sales after it go to the sale file.
    writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
    const QString rungback = textfile::readAll(table());
    ASSERT_TRUE(QFile::remove(table()));
    ASSERT_TRUE(QDir(folder()).mkpath("data/opentablefile7.txt"));
    EXPECT_FALSE(sales::appendsalerecord(sale(), paid, {{table(), rungback}}));
    EXPECT_TRUE(sales::appendsalerecord(sale(), "T1"));
    EXPECT_TRUE(sales::appendsalerecord(sale(), "T2"));
    EXPECT_EQ(textfile::readLines(sale()), QStringList({"T1", "T2"}));
    ASSERT_EQ(sales::keptsalerecordnames().size(), 1);
    EXPECT_TRUE(sales::keptsalerecordnames()[0].contains("data/opentablefile7.txt"));

    // Writable again: paid once, and the table no longer held.
    ASSERT_TRUE(QDir(folder()).rmdir("data/opentablefile7.txt"));
    writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
    EXPECT_TRUE(sales::writekeptsalerecords());
    EXPECT_EQ(textfile::readLines(sale()).count(paid), 1);
    EXPECT_EQ(readData("opentablefile7.txt"), "\r\n");
}

TEST_F(TablePayment, AKilledRegisterLeavesTheTableHeldOrPaidOnce)
{
    for (int step = 0; step <= int(sales::RecordStep::SettleTables); ++step) {
        writeData("mytodaydata.txt", "\r\n");
        writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
        QProcess killed;
        killed.start(QStringLiteral(REGISTER_HELPER), {folder(), "pay-table", QString::number(step), "7"});
        ASSERT_TRUE(killed.waitForFinished(60000));
        ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << step;
        ASSERT_TRUE(textfile::appendLine(table(), wine));

        sales::recoverrecords();
        expectOnce(std::to_string(step).c_str());
        // Finished once: a second start changes nothing.
        const QString after = textfile::readAll(table());
        sales::recoverrecords();
        EXPECT_EQ(textfile::readAll(table()), after) << step;
    }
}

} // namespace
