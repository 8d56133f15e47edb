// A held table being paid, stopped at any point: after the restart the
// table is held (not paid) or paid (in the sale file) and no longer held,
// exactly once; what another register added to the table meanwhile stays.
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Records as the register writes them: a held order's and a sale's 32
// fields, an add-on's 27.
const QString plate =
    QStringLiteral("12/13/2026,12132026113000,Plate:9.00:1::0:0.00:::#---------------------------:0#"
                   "!Ann:0#openorder:0#Cash:9.00,9.00,0,0.00,5") + QString(25, u',');
const QString wine =
    QStringLiteral("0/0/0000,12132026114500,Wine:6.00:1::0:0.00::#Cash:0,0,0,0.00,5") + QString(20, u',');
const QString paid =
    QStringLiteral("12/13/2026,12132026120000,Plate:9.00:1::0:0.00:::#Cash:9.00,9.00,0,0.00,1") + QString(25, u',');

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

TEST_F(TablePayment, ATablePaidOnAnotherRegisterIsNotPaidAgain)
{
    // Both registers rang the table back as it stood; the other adds Wine
    // and then pays first.
    writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
    const QString rungback = textfile::readAll(table());
    ASSERT_TRUE(textfile::appendLine(table(), wine));
    ASSERT_EQ(sales::recordsale(sale(), paid, {{table(), rungback}}), sales::Recorded::Written);
    EXPECT_EQ(textfile::readAll(table()), wine + "\r\n");

    // This register's payment of the same lines: refused, nothing written
    // or kept, Wine still held.
    const QString second = QString(paid).replace("12132026120000", "12132026120100");
    EXPECT_EQ(sales::tablespaidelsewhere({{table(), rungback}}), QStringList({"opentablefile7.txt"}));
    EXPECT_EQ(sales::recordsale(sale(), second, {{table(), rungback}}), sales::Recorded::PaidElsewhere);
    EXPECT_EQ(sales::recordnow(sale(), second, {{table(), rungback}}), sales::Recorded::PaidElsewhere);
    EXPECT_EQ(textfile::readLines(sale()), QStringList({paid}));
    EXPECT_EQ(sales::keptsalerecordcount(), 0);
    EXPECT_EQ(textfile::readAll(table()), wine + "\r\n");
    EXPECT_TRUE(sales::paidelsewheremessage({"opentablefile7.txt"}).contains("data/opentablefile7.txt"));
}

TEST_F(TablePayment, AKeptPaymentIsWrittenOnceAndNeverPaysATableTwice)
{
    // The table's file cannot be rewritten: the payment is kept, and the
    // table counts as paid on this register.
    writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
    const QString rungback = textfile::readAll(table());
    textfile::failNextWrite();
    EXPECT_EQ(sales::recordsale(sale(), paid, {{table(), rungback}}), sales::Recorded::Kept);
    EXPECT_FALSE(sales::keptpaymentof(table(), textfile::readAll(table())).isEmpty());
    EXPECT_TRUE(sales::keptpaymentof(dataFile("opentablefile8.txt"), rungback).isEmpty());

    // Closed and started again: written once, the table emptied once.
    ASSERT_TRUE(sales::savekeptsalerecords());
    sales::clearkeptsalerecords();
    sales::recoverrecords();
    sales::recoverrecords();
    EXPECT_EQ(textfile::readLines(sale()), QStringList({paid}));
    EXPECT_EQ(readData("opentablefile7.txt"), "\r\n");
    EXPECT_FALSE(dataExists("keptrecords.txt"));

    // A kept payment whose table the other register paid before it could
    // be written: not written, put aside and said.
    writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
    textfile::failNextWrite();
    const QString later = QString(paid).replace("12132026120000", "12132026130000");
    EXPECT_EQ(sales::recordsale(sale(), later, {{table(), rungback}}), sales::Recorded::Kept);
    writeData("opentablefile7.txt", (wine + "\r\n").toLatin1());
    EXPECT_TRUE(sales::writekeptsalerecords());
    EXPECT_EQ(textfile::readLines(sale()), QStringList({paid}));
    EXPECT_EQ(textfile::readAll(table()), wine + "\r\n");
    EXPECT_TRUE(readData("recordsaside.txt").contains(later.toLatin1()));
    const QStringList notices = sales::takerecordnotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains("12132026130000") && notices[0].contains("another register"));
}

// A kept record is in data/keptrecords.txt from the moment it is kept, so a
// crash loses none; another register sees it there, and whichever starts
// or records next writes it, once.
TEST_F(TablePayment, AKeptRecordSurvivesACrashAndIsSeenByTheOtherRegister)
{
    const QString plain = QString(paid).replace("12132026120000", "12132026115500");
    textfile::failNextWrite();
    EXPECT_EQ(sales::recordsale(sale(), plain), sales::Recorded::Kept);
    EXPECT_TRUE(sales::salenotrecordedmessage(sale(), plain).contains("data/mytodaydata.txt"));
    // The table's file refuses the payment (the sale file's kept line, tried
    // first, takes the one failure; the payment waits behind it).
    writeData("opentablefile7.txt", (plate + "\r\n").toLatin1());
    const QString rungback = textfile::readAll(table());
    textfile::failNextWrite();
    EXPECT_EQ(sales::recordsale(sale(), paid, {{table(), rungback}}), sales::Recorded::Kept);
    const QStringList kept = textfile::readLines(dataFile("keptrecords.txt"));
    ASSERT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept[0].endsWith(plain) && kept[1].endsWith(paid));

    // Killed. The other register, while the files still refuse: both stay
    // kept, and the table is not offered for payment there.
    sales::clearkeptsalerecords();
    textfile::failNextWrite();
    sales::recoverrecords();
    EXPECT_TRUE(textfile::readLines(sale()).isEmpty());
    EXPECT_FALSE(sales::keptpaymentof(table(), textfile::readAll(table())).isEmpty());
    EXPECT_EQ(textfile::readLines(dataFile("keptrecords.txt")), kept);

    // That register killed too; the next start writes the payment once and
    // empties the table once.
    sales::clearkeptsalerecords();
    sales::recoverrecords();
    sales::clearkeptsalerecords();
    sales::recoverrecords();
    EXPECT_EQ(textfile::readLines(sale()), QStringList({plain, paid}));
    EXPECT_EQ(readData("opentablefile7.txt"), "\r\n");
    EXPECT_FALSE(dataExists("keptrecords.txt"));
    EXPECT_TRUE(sales::takerecordnotices().isEmpty());

    // Where data/keptrecords.txt cannot be written either, the message says
    // the sale is not kept.
    ASSERT_TRUE(QDir(folder()).mkpath("data/keptrecords.txt"));
    const QString lost = QString(paid).replace("12132026120000", "12132026121000");
    textfile::failNextWrite();
    EXPECT_EQ(sales::recordsale(sale(), lost), sales::Recorded::Kept);
    EXPECT_TRUE(sales::salenotrecordedmessage(sale(), lost).contains("NOT kept"));
}

// Lines of the kept records or of the table-payment note that no register
// wrote: the register starts, writes nothing outside data/, and keeps them
// aside, named.
TEST_F(TablePayment, DamagedSideFilesAreKeptAsideAndNamed)
{
    const QString b64 = QString::fromLatin1(QByteArray("x\r\n").toBase64());
    const QString good = QStringLiteral("mytodaydata.txt\t0\t") + paid;
    const QString stray = folder() + QStringLiteral("/stray.txt");
    const QString outside = QDir(folder()).absoluteFilePath(QStringLiteral("../stray-absolute.txt"));
    const QStringList damaged = {
        QStringLiteral("mytodaydata.txt\t1073741824\t") + paid,
        QStringLiteral("mytodaydata.txt\t2147483647\topentablefile1.txt\t") + b64 + u'\t' + paid,
        QStringLiteral("mytodaydata.txt\t-1\t") + paid,
        QStringLiteral("mytodaydata.txt\t1x\topentablefile1.txt\t") + b64 + u'\t' + paid,
        QStringLiteral("mytodaydata.txt\t139\t") + paid,
        QStringLiteral("../stray.txt\t0\t") + paid,
        outside + QStringLiteral("\t0\t") + paid,
        QStringLiteral("mytodaydata.txt\t1\t../stray.txt\t") + b64 + u'\t' + paid,
        QStringLiteral("mytodaydata.txt\t1\topentablefile138.txt\t") + b64 + u'\t' + paid,
        QStringLiteral("mytodaydata.txt\t1\topentablefile1.txt\tnot*base64\t") + paid,
        QStringLiteral("allsetting2.txt\t0\t") + paid,
        QStringLiteral("13-45-2026.txt\t0\t") + paid,
        QStringLiteral("mytodaydata.txt\t0\t"),
        // Lines whose file and count read but whose record is none the
        // register writes.
        QStringLiteral("mytodaydata.txt\t0\tthis is no record at all"),
        QStringLiteral("mytodaydata.txt\t0\t,,,"),
        QStringLiteral("mytodaydata.txt\t0\t") + QString(100000, u'x'),
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).insert(30, QChar(0)),
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).replace("12132026120000", "12132026250000"),
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).replace("12/13/2026", "13/13/2026"),
        QStringLiteral("mytodaydata.txt\t0\t") + paid.section(u',', 0, 30),
        // Dated otherwise than its number: it would file a day never rung.
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).replace("12/13/2026", "1/1/9999"),
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).replace("12/13/2026", "12/12/2026"),
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).replace("12132026120000", "01012027120000"),
        // Undated: an add-on's date, for a table's file alone.
        QStringLiteral("mytodaydata.txt\t0\t") + QString(paid).replace("12/13/2026", "0/0/0000"),
        QStringLiteral("mytodaydata.txt\t0\t") + wine,
        QStringLiteral("opentablefile7.txt\t0\t") + QString(paid).replace("12/13/2026", "0/0/0000"),
        // A day file, of a day never rung, is no file a kept record goes to.
        QStringLiteral("12-01-2026.txt\t0\t") + paid,
    };
    for (const QString& file : {QStringLiteral("keptrecords.txt"), QStringLiteral("tablespending.txt")}) {
        for (const QString& bad : damaged) {
            sales::clearkeptsalerecords();
            QFile::remove(dataFile("recordsaside.txt"));
            writeData("mytodaydata.txt", "");
            writeData(file, (bad + "\r\n" + good + "\r\n").toLatin1());
            sales::recoverrecords();
            const std::string how = (file + ": " + bad.left(50)).toStdString();

            EXPECT_FALSE(QFile::exists(stray)) << how;
            EXPECT_FALSE(dataExists("12-01-2026.txt")) << how;
            EXPECT_FALSE(readData("mytodaydata.txt").contains("9999")) << how;
            EXPECT_FALSE(QFile::exists(outside)) << how;
            EXPECT_FALSE(readData("mytodaydata.txt").contains("Plate") && file == "tablespending.txt") << how;
            if (file == "keptrecords.txt") {
                EXPECT_EQ(textfile::readLines(sale()), QStringList({paid})) << how;
            }
            EXPECT_FALSE(dataExists(file)) << how;
            EXPECT_EQ(textfile::readLines(dataFile("recordsaside.txt")), QStringList({bad})) << how;
            const QStringList notices = sales::takerecordnotices();
            ASSERT_EQ(notices.size(), 1) << how;
            EXPECT_TRUE(notices[0].contains("data/" + file) && notices[0].contains("data/recordsaside.txt"))
                << how;
        }
    }

    // Where the aside file cannot be written, the lines stay where they
    // are, and that is said.
    sales::clearkeptsalerecords();
    QFile::remove(dataFile("recordsaside.txt"));
    ASSERT_TRUE(QDir(folder()).mkpath("data/recordsaside.txt"));
    writeData("keptrecords.txt", (damaged[0] + "\r\n").toLatin1());
    sales::recoverrecords();
    EXPECT_EQ(textfile::readLines(dataFile("keptrecords.txt")), QStringList({damaged[0]}));
    EXPECT_TRUE(sales::takerecordnotices().value(0).contains("stays in data/keptrecords.txt"));
}

} // namespace
