/*
 * Tests the close of a register's day, which moves the records in the sale file into one day file
 * per calendar date, lists each date once and empties the sale file, while held orders stay
 * untouched. `fileTheDay` and `settle` perform the close, `closeDate` and `closeCheck` decide what
 * and when to close, and `failureMessage` and `finishStoppedClose` report on and recover from a
 * close that did not finish. `failStepOnce` makes one step fail so that everything done before it
 * is undone. `stopAfterStepOnce` acts like a power cut after a step, leaving the
 * `dayclosepending.txt` note for the next close or for `finishStoppedClose` to settle.
 */
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "reports/editsales.h"
#include "reports/sampleday.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>

using dayclose::Outcome;
using dayclose::Step;

namespace {

// Each test starts from one sample day in the sale file and a held order for table 7, with the
// clock fixed; the two helpers name the only two states a close may leave behind.
class DayCloseTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // The clock is pinned, but the day file is named from the records themselves, so changing
        // the clock later in a test moves no file name.
        Clock::set(QDateTime(QDate(2015, 11, 14), QTime(10, 30)));
        writeData("mytodaydata.txt", sampleday::text());
        // Held order 7 is an unpaid order; every test checks that closing neither files nor
        // deletes it.
        writeData("opentablefile7.txt", "held order line\r\n");
    }

    // `dataFile` names a path inside the data folder, so these helpers put a folder where a file
    // is expected and so make that file unreadable or unwritable.
    void makeFolder(const QString& name) { ASSERT_TRUE(QDir().mkpath(dataFile(name))); }
    void removeFolder(const QString& name) { ASSERT_TRUE(QDir(dataFile(name)).removeRecursively()); }

    // The sale file, the date list and held order 7 as the setup left them.
    void expectUntouched()
    {
        // After a failed close, the sale file must be byte for byte as set up and no date may have
        // been listed.
        EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
        EXPECT_FALSE(dataExists("data_dates.txt"));
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));
    }

    // What a completed filing of the sample day leaves.
    void expectFiledOnce()
    {
        // The filed text is the whole sale file followed by one extra line break, and the emptied
        // sale file keeps a single line break rather than zero bytes.
        EXPECT_EQ(readData("11-14-2015.txt"), sampleday::text() + "\r\n");
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
        EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
        // An order still held is unpaid: it stays held into the next day.
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));
        // The close must not create a held order file for a table that had none.
        EXPECT_FALSE(dataExists("opentablefile6.txt"));
    }
};

// A clock a day past the records still names the file from the newest record's date; `daytext`
// returns the filed text and `reason` stays empty on success.
TEST_F(DayCloseTest, FilesTheDayUnderItsNewestDateAndEmptiesTheSaleFile)
{
    Clock::set(QDateTime(QDate(2015, 11, 15), QTime(8, 0)));   // the clock plays no part
    const dayclose::Result r = dayclose::fileTheDay();
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.dayname, "11-14-2015");
    EXPECT_EQ(r.daytext, QString::fromLatin1(sampleday::text()));
    EXPECT_TRUE(r.reason.isEmpty());
    expectFiledOnce();
    // Only the listed files and the data folder's lock: no temporary file
    // or close note is left beside them.
    EXPECT_EQ(QDir(dataFile("")).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(dataExists("register.lock"));
}

// Filing into a day file that already exists appends and never rewrites, and the date list keeps
// its earlier lines with the new date added after them.
TEST_F(DayCloseTest, AnExistingDayFileIsAppendedTo)
{
    struct Case {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        // Every byte of the old file survives, whatever the code page leaves undefined.
        {"X\x81\x9d\xe9\r\n", "X\x81\x9d\xe9\r\n" + sampleday::text() + "\r\n"},
        // A refund line written without its line break keeps a line of its own.
        {"X", "X\r\n" + sampleday::text() + "\r\n"},
    };
    for (const Case& c : cases) {
        writeData("mytodaydata.txt", sampleday::text());
        writeData("11-14-2015.txt", c.before);
        writeData("data_dates.txt", "11-13-2015\r\n");
        EXPECT_TRUE(dayclose::fileTheDay().done());
        EXPECT_EQ(readData("11-14-2015.txt"), c.after) << c.before.constData();
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-13-2015\r\n11-14-2015\r\n"));
    }
}

// After a filing the sale file holds only a line break, which has no date, so the second call
// reports NothingToFile and leaves even a rewritten held order alone.
TEST_F(DayCloseTest, ASecondFilingWithoutNewSalesChangesNothing)
{
    ASSERT_TRUE(dayclose::fileTheDay().done());
    writeData("opentablefile7.txt", "held again\r\n");
    const dayclose::Result r = dayclose::fileTheDay();
    EXPECT_EQ(r.outcome, Outcome::NothingToFile);
    EXPECT_EQ(r.daytext, "\r\n");
    EXPECT_EQ(readData("11-14-2015.txt"), sampleday::text() + "\r\n");
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
    EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held again\r\n"));
}

// Blank text, empty text, a month and day that cannot exist and an empty date field all leave the
// close without a date; nothing is filed, emptied or listed.
TEST_F(DayCloseTest, ADayWithoutASaleDateIsNeitherFiledNorEmptied)
{
    for (const QByteArray& text : {QByteArray("\r\n"), QByteArray("\r\n\r\n\r\n"), QByteArray(),
                                   QByteArray("13/45/2015,1,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n"),
                                   QByteArray(",1,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n")}) {
        writeData("mytodaydata.txt", text);
        const dayclose::Result r = dayclose::fileTheDay();
        EXPECT_EQ(r.outcome, Outcome::NothingToFile) << text.constData();
        EXPECT_EQ(readData("mytodaydata.txt"), text);
        EXPECT_FALSE(dataExists("data_dates.txt"));
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));
    }
}

// `closeDate` reads the date field before the first comma of each line and returns the newest
// valid calendar date as MM-DD-YYYY, zero padded. For example, "1/2/2015" gives "01-02-2015" and
// surrounding spaces are trimmed. Lines whose date is empty, impossible, not a leap year's Feb 29,
// a two-digit year, dash-separated or has a fourth part are skipped. A final line without a line
// break still counts, and when no line has a date the result is empty.
TEST_F(DayCloseTest, TheNewestCalendarDateNamesTheDayFile)
{
    struct Case {
        const char* text;
        const char* date;
    } cases[] = {
        {"11/14/2015,a\r\n", "11-14-2015"},
        {"1/2/2015,a\r\n", "01-02-2015"},
        {"01/02/2015,a", "01-02-2015"},
        {" 11/14/2015 ,a\r\n", "11-14-2015"},
        {"11/13/2015,a\r\n11/14/2015,b\r\n", "11-14-2015"},   // records of two days: the newest
        {"11/14/2015,a\r\n,b\r\n\r\n", "11-14-2015"},         // empty date field: the line before
        {"11/14/2015,a\r\n../../x,1,Junk:1.00\r\n", "11-14-2015"},
        {"11/14/2015,a\r\n0/0/0000,b\r\n", "11-14-2015"},
        {"11/14/2015,a\r\n2/29/2015,b\r\n", "11-14-2015"},
        {"2/29/2016,a\r\n", "02-29-2016"},
        {"11/14/15,a\r\n", ""},
        {"11-14-2015,a\r\n", ""},
        {"11/14/2015/x,a\r\n", ""},
        {"11/14/2015", "11-14-2015"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayclose::closeDate(QString::fromLatin1(c.text)), QString::fromLatin1(c.date))
            << c.text;
}

// A last line whose date field looks like a relative path has no valid date, so it is filed with
// the day under the newest real date; the check on `folder()` proves nothing was written outside
// the data folder.
TEST_F(DayCloseTest, AJunkNewestLineIsFiledWithTheDayInsideTheDataFolder)
{
    const QByteArray text = sampleday::text()
                            + "../../x,1,Junk:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n";
    writeData("mytodaydata.txt", text);
    EXPECT_TRUE(dayclose::fileTheDay().done());
    EXPECT_EQ(readData("11-14-2015.txt"), text + "\r\n");
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"data"});
    EXPECT_FALSE(QFile::exists(QDir(folder()).absoluteFilePath("../x.txt")));
}

// With a folder where the day file goes, the close stops at WriteDayFile, names the path in
// `reason` and changes nothing; once the folder is gone a retry files the day exactly once.
TEST_F(DayCloseTest, AnUnwritableDayFileStopsTheFilingAndARetryFilesOnce)
{
    makeFolder("11-14-2015.txt");
    const dayclose::Result r = dayclose::fileTheDay();
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.failedStep, Step::WriteDayFile);
    EXPECT_TRUE(r.reason.contains("data/11-14-2015.txt")) << r.reason.toStdString();
    expectUntouched();

    removeFolder("11-14-2015.txt");
    EXPECT_TRUE(dayclose::fileTheDay().done());
    expectFiledOnce();
}

// When listing the date fails, the day file already written is taken back: it is removed if it did
// not exist before, or restored to its earlier bytes. The sale file and held order stay as they
// were.
TEST_F(DayCloseTest, AFailedDateListPutsTheDayFileBack)
{
    for (const QByteArray& dayBefore : {QByteArray(), QByteArray("X\r\n")}) {
        writeData("mytodaydata.txt", sampleday::text());
        QFile::remove(dataFile("11-14-2015.txt"));
        if (!dayBefore.isEmpty()) writeData("11-14-2015.txt", dayBefore);
        makeFolder("data_dates.txt");

        const dayclose::Result r = dayclose::fileTheDay();
        EXPECT_EQ(r.outcome, Outcome::Failed);
        EXPECT_EQ(r.failedStep, Step::ListDate);
        EXPECT_TRUE(r.reason.contains("data/data_dates.txt")) << r.reason.toStdString();
        EXPECT_EQ(dataExists("11-14-2015.txt"), !dayBefore.isEmpty());
        EXPECT_EQ(readData("11-14-2015.txt"), dayBefore);
        EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
        EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));
        removeFolder("data_dates.txt");
    }
}

// A failure at the last step still undoes the two earlier writes: the new day file disappears and
// the date list loses only the date just added, so the next close can file the day once.
TEST_F(DayCloseTest, AFailedEmptyingOfTheSaleFileUndoesTheDayFileAndTheDateList)
{
    writeData("data_dates.txt", "11-13-2015\r\n");
    dayclose::failStepOnce(Step::EmptySaleFile);
    const dayclose::Result r = dayclose::fileTheDay();
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.failedStep, Step::EmptySaleFile);
    EXPECT_FALSE(dataExists("11-14-2015.txt"));
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-13-2015\r\n"));
    EXPECT_EQ(readData("mytodaydata.txt"), sampleday::text());
    EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));

    EXPECT_TRUE(dayclose::fileTheDay().done());
    EXPECT_EQ(readData("11-14-2015.txt"), sampleday::text() + "\r\n");
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-13-2015\r\n11-14-2015\r\n"));
}

// `settle` reports a sale file that cannot be read as a ReadSaleFile failure and lists no date.
TEST_F(DayCloseTest, AnUnreadableSaleFileFilesNothing)
{
    QFile::remove(dataFile("mytodaydata.txt"));
    makeFolder("mytodaydata.txt");
    const dayclose::Result r = dayclose::settle();
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.failedStep, Step::ReadSaleFile);
    EXPECT_FALSE(dataExists("data_dates.txt"));
    EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));
}

// With no sale file, `settle` only creates one holding a line break; the file listing proves no
// day file, date list or note appeared. Settling again after sales are written files normally.
TEST_F(DayCloseTest, SettleCreatesAMissingSaleFileAndWritesNothingElse)
{
    QFile::remove(dataFile("mytodaydata.txt"));
    const dayclose::Result r = dayclose::settle();
    EXPECT_EQ(r.outcome, Outcome::SaleFileCreated);
    EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
    EXPECT_FALSE(dataExists("data_dates.txt"));
    EXPECT_EQ(readData("opentablefile7.txt"), QByteArray("held order line\r\n"));
    EXPECT_EQ(QDir(dataFile("")).entryList(QDir::Files),
              (QStringList{"mytodaydata.txt", "opentablefile7.txt", "register.lock"}));

    writeData("mytodaydata.txt", sampleday::text());
    EXPECT_TRUE(dayclose::settle().done());
    expectFiledOnce();
}

} // namespace

namespace {

// `closeCheck` takes the close mode, the sale file text, the register's date, a flag and the clock
// label. Modes "0" and "" file once the newest record's date is before today, only reload while it
// equals or passes today, and do nothing for text without dates. "manual" never closes. A clock
// label mode files only when the flag is set and the clock matches exactly; a minute late or the
// flag unset gives Nothing.
TEST(CloseCheck, ByModeNewestRecordAndClockLabel)
{
    using dayclose::CloseCheck;
    // The newest date by calendar counts, not the last line's, so a late record of the day before
    // does not make today look over.
    const QString day = QString::fromLatin1(sampleday::text());   // newest record 11/14/2015
    const QString late = QStringLiteral("11/13/2015,11132015235900,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n");
    const QString next = QStringLiteral("11/15/2015,11152015000100,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n");
    struct Case {
        const char* mode;
        QString daytext;
        const char* today;
        bool attached;
        const char* clock;
        CloseCheck expected;
    } cases[] = {
        {"0", day, "11/15/2015", true, "8 00 AM", CloseCheck::FileAtDateChange},
        {"", day, "11/15/2015", false, "", CloseCheck::FileAtDateChange},
        {"0", day, "11/14/2015", true, "8 00 AM", CloseCheck::ReloadOnly},
        {"", day + "\r\n\r\n", "11/14/2015", false, "", CloseCheck::ReloadOnly},
        {"0", "\r\n\r\n", "11/15/2015", true, "", CloseCheck::Nothing},
        {"0", day + ",x\r\n", "11/14/2015", true, "", CloseCheck::FileAtDateChange},
        // a record of the day before written after today's (kept, or a
        // clock behind): today is not closed at noon; tomorrow both are
        {"0", day + late, "11/14/2015", true, "", CloseCheck::ReloadOnly},
        {"", day + late, "11/15/2015", false, "", CloseCheck::FileAtDateChange},
        {"0", late, "11/14/2015", true, "", CloseCheck::FileAtDateChange},
        // a record of a later day (the other register past midnight, or
        // days ahead) closes nothing until this register reaches its day
        {"0", day, "11/13/2015", true, "11 58 PM", CloseCheck::ReloadOnly},
        {"", day, "11/11/2015", false, "", CloseCheck::ReloadOnly},
        {"0", day + ",x\r\n", "11/13/2015", true, "", CloseCheck::ReloadOnly},
        {"0", day + next + "garbled\r\n", "11/14/2015", true, "", CloseCheck::ReloadOnly},
        {"manual", day, "11/15/2015", true, "8 00 AM", CloseCheck::Nothing},
        {"manual", day, "11/15/2015", false, "", CloseCheck::Nothing},
        {"5 00 PM", day, "11/14/2015", true, "5 00 PM", CloseCheck::FileAtClockTime},
        {"5 00 PM", day, "11/14/2015", true, "5 01 PM", CloseCheck::Nothing},
        {"5 00 PM", day, "11/15/2015", false, "5 00 PM", CloseCheck::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayclose::closeCheck(c.mode, c.daytext, c.today, c.attached, c.clock), c.expected)
            << c.mode << " / " << c.today << " / " << c.attached;
}

} // namespace

namespace {

// Sales of two days in one sale file: a close that failed on the first
// day, then a sale rung on the next.
const QByteArray dayOne = "12/4/2026,12042026100000,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n"
                          "12/4/2026,12042026100001,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n";
// The sale file built from these opens with a blank line, and the expected day file for the first
// day keeps that leading break.
const QByteArray dayTwo = "12/5/2026,12052026090000,Pie:2.00:1::0:0.00:::#Cash:2.00\r\n";

// A sale file spanning two days, as a failed close followed by a new sale would leave, so one
// close must split it into two day files.
class DayCloseDatesTest : public DayCloseTest {
protected:
    void SetUp() override
    {
        DayCloseTest::SetUp();
        writeData("mytodaydata.txt", "\r\n" + dayOne + dayTwo);
    }

    // Every sale once, each under the day it was rung; each date listed once.
    void expectEachSaleOnce(const QByteArray& datesBefore = QByteArray())
    {
        // A leftover `dayclosepending.txt` would mean the close still counts itself as unfinished.
        EXPECT_EQ(readData("12-04-2026.txt"), "\r\n" + dayOne + "\r\n");
        EXPECT_EQ(readData("12-05-2026.txt"), dayTwo + "\r\n");
        EXPECT_EQ(readData("data_dates.txt"), datesBefore + "12-04-2026\r\n12-05-2026\r\n");
        EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
        EXPECT_FALSE(dataExists("dayclosepending.txt"));
    }
};

// `dayname` is the newest day, while `daynames` lists every day filed, oldest first, matching the
// order the dates are listed in.
TEST_F(DayCloseDatesTest, EachSaleIsFiledUnderTheDayItWasRung)
{
    const dayclose::Result r = dayclose::fileTheDay();
    ASSERT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.dayname, "12-05-2026");
    EXPECT_EQ(r.daynames, (QStringList{"12-04-2026", "12-05-2026"}));
    expectEachSaleOnce();
}

// With today's date and the second argument set, the close checks the sale file again after taking
// the lock. A record dated today or later found then means the day is not yet over, so nothing is
// filed or listed.
TEST_F(DayCloseDatesTest, TheCloseAtADateChangeLooksAgainUnderTheLock)
{
    // The register looked at the sale file (newest record of 12/4) on
    // 12/5; before it took the lock the other register rang 12/5's first
    // sale, or one of 12/6 on a clock ahead: the day is not filed.
    for (const QByteArray& sale :
         {dayTwo, QByteArray("12/6/2026,12062026000100,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n")}) {
        writeData("mytodaydata.txt", "\r\n" + dayOne + sale);
        const dayclose::Result r = dayclose::fileTheDay(QStringLiteral("12/5/2026"), true);
        EXPECT_EQ(r.outcome, Outcome::NothingToFile);
        EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + dayOne + sale);
        EXPECT_FALSE(dataExists("12-04-2026.txt"));
        EXPECT_FALSE(dataExists("data_dates.txt"));
    }
    // Still only the day before: filed.
    writeData("mytodaydata.txt", "\r\n" + dayOne);
    EXPECT_TRUE(dayclose::fileTheDay(QStringLiteral("12/5/2026"), true).done());
    EXPECT_EQ(readData("12-04-2026.txt"), "\r\n" + dayOne + "\r\n");
}

TEST_F(DayCloseDatesTest, RecordsOfADayAfterTheClosingRegistersOwnStayInTheSaleFile)
{
    // This register's date is `today`; the other register, past midnight
    // or days ahead, rang the 12/5 sale. Its day is not over.
    const QByteArray one = dayOne.left(dayOne.indexOf('\n') + 1);
    const QByteArray two = dayOne.mid(one.size());
    const QByteArray damaged = "garbled\r\n";
    struct Case {
        QByteArray salefile;
        const char* today;
        // Each case gives what `settle` with that date should file and keep. Records dated after
        // the register's date stay in the sale file in their order behind its leading line break.
        // A line without a date travels with the record before it, and a register whose date is
        // before every record files nothing.
        QByteArray filed;   // 12-04-2026.txt, none when empty
        QByteArray kept;    // the sale file after
    } cases[] = {
        {"\r\n" + dayOne + dayTwo, "12/4/2026", "\r\n" + dayOne + "\r\n", "\r\n" + dayTwo},
        // a damaged line goes with the record before it
        {"\r\n" + one + dayTwo + damaged + two, "12/4/2026", "\r\n" + one + two + "\r\n",
         "\r\n" + dayTwo + damaged},
        {"\r\n" + one + damaged + dayTwo + two, "12/4/2026",
         "\r\n" + one + damaged + two + "\r\n", "\r\n" + dayTwo},
        // a register days behind files nothing of days after its own
        {"\r\n" + dayOne + dayTwo, "12/1/2026", "", "\r\n" + dayOne + dayTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salefile.toStdString() + " / " + c.today);
        for (const char* name : {"12-04-2026.txt", "12-05-2026.txt", "data_dates.txt"})
            QFile::remove(dataFile(name));
        writeData("mytodaydata.txt", c.salefile);
        const dayclose::Result r = dayclose::settle(QString::fromLatin1(c.today));
        EXPECT_EQ(r.outcome, c.filed.isEmpty() ? Outcome::NothingToFile : Outcome::Done);
        EXPECT_EQ(readData("mytodaydata.txt"), c.kept);
        EXPECT_EQ(readData("12-04-2026.txt"), c.filed);
        EXPECT_EQ(readData("data_dates.txt"), c.filed.isEmpty() ? QByteArray() : "12-04-2026\r\n");
        EXPECT_FALSE(dataExists("12-05-2026.txt"));
    }

    // Its own day reached, the register files them.
    writeData("mytodaydata.txt", "\r\n" + dayTwo);
    // When the register's own date reaches the kept day, that day is filed and the sale file
    // empties.
    ASSERT_TRUE(dayclose::settle(QStringLiteral("12/5/2026")).done());
    EXPECT_EQ(readData("12-05-2026.txt"), "\r\n" + dayTwo + "\r\n");
    EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
}

TEST_F(DayCloseDatesTest, AStoppedFilingKeepsTheLaterDaysRecordsOnce)
{
    // Each stop point is tried in turn; the day filed is the register's date, so the later day's
    // record must survive in the sale file only once whatever the stop.
    for (Step step :
         {Step::WriteJournal, Step::WriteDayFile, Step::ListDate, Step::MarkFiled, Step::EmptySaleFile}) {
        SCOPED_TRACE(int(step));
        for (const char* name : {"12-04-2026.txt", "12-05-2026.txt", "data_dates.txt"})
            QFile::remove(dataFile(name));
        writeData("mytodaydata.txt", "\r\n" + dayOne + dayTwo);

        dayclose::stopAfterStepOnce(step);
        EXPECT_EQ(dayclose::fileTheDay(QStringLiteral("12/4/2026")).failedStep, step);
        // The register starts again and puts it right first.
        EXPECT_EQ(dayclose::finishStoppedClose(), QString());
        const bool finished = step == Step::MarkFiled || step == Step::EmptySaleFile;
        if (!finished) {
            ASSERT_TRUE(dayclose::fileTheDay(QStringLiteral("12/4/2026")).done());
        }
        EXPECT_EQ(readData("12-04-2026.txt"), "\r\n" + dayOne + "\r\n");
        EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + dayTwo);
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("12-04-2026\r\n"));
        EXPECT_FALSE(dataExists("12-05-2026.txt"));
        EXPECT_FALSE(dataExists("dayclosepending.txt"));
    }
}

// A date already in the list is not added again, and a list without a final line break gets one
// before the new date. New text for a day file that already ends in a line break is appended with
// no separator added.
TEST_F(DayCloseDatesTest, ADateAlreadyListedIsNotListedAgain)
{
    // Closed before (the first close of the day, or the other register's).
    writeData("data_dates.txt", "12-03-2026\r\n12-04-2026");
    writeData("12-04-2026.txt", "12/4/2026,12042026080000,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n\r\n");
    ASSERT_TRUE(dayclose::fileTheDay().done());
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("12-03-2026\r\n12-04-2026\r\n12-05-2026\r\n"));
    EXPECT_EQ(readData("12-04-2026.txt"),
              "12/4/2026,12042026080000,Tea:1.00:1::0:0.00:::#Cash:1.00\r\n\r\n\r\n" + dayOne
                  + "\r\n");

    // More sales of a listed day, closed again: the date still stands once.
    writeData("mytodaydata.txt", "\r\n" + dayTwo);
    ASSERT_TRUE(dayclose::fileTheDay().done());
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("12-03-2026\r\n12-04-2026\r\n12-05-2026\r\n"));
    EXPECT_EQ(readData("12-05-2026.txt"), dayTwo + "\r\n\r\n" + dayTwo + "\r\n");
}

// The first close must leave its note; the second call finds it and either completes the stopped
// filing, reporting NothingToFile, or undoes it and files afresh, with each sale landing once
// either way.
TEST_F(DayCloseDatesTest, AFilingStoppedAtAnyStepIsFiledOnceByTheNext)
{
    // A stop right after a step is a power cut there: every write before
    // it is on the disk, nothing after it is.
    for (Step step :
         {Step::WriteJournal, Step::WriteDayFile, Step::ListDate, Step::MarkFiled, Step::EmptySaleFile}) {
        SCOPED_TRACE(int(step));
        for (const char* name : {"12-04-2026.txt", "12-05-2026.txt", "data_dates.txt"})
            QFile::remove(dataFile(name));
        writeData("data_dates.txt", "12-01-2026\r\n");
        writeData("mytodaydata.txt", "\r\n" + dayOne + dayTwo);

        dayclose::stopAfterStepOnce(step);
        const dayclose::Result stopped = dayclose::fileTheDay();
        EXPECT_EQ(stopped.failedStep, step);
        EXPECT_TRUE(dataExists("dayclosepending.txt"));

        // The register starts again; the next close finds the note.
        const dayclose::Result r = dayclose::fileTheDay();
        const bool finished = step == Step::MarkFiled || step == Step::EmptySaleFile;
        EXPECT_EQ(r.outcome, finished ? Outcome::NothingToFile : Outcome::Done);
        expectEachSaleOnce("12-01-2026\r\n");
    }
}

// A sale the other register appends after the stop is part of the sale file when the filing is
// redone, so it lands in the second day's file behind the first sale of that day.
TEST_F(DayCloseDatesTest, ASaleAppendedAfterAStoppedFilingIsFiledWithTheRest)
{
    // The other register rings on while this one is down.
    const QByteArray later = "12/5/2026,12052026090500,Pie:2.00:1::0:0.00:::#Cash:2.00\r\n";
    dayclose::stopAfterStepOnce(Step::WriteDayFile);
    dayclose::fileTheDay();
    // `chopped(2)` drops the record's line break, because the expected file shows `appendLine`
    // adding one.
    ASSERT_TRUE(textfile::appendLine(dataFile("mytodaydata.txt"), QString::fromLatin1(later.chopped(2))));

    ASSERT_TRUE(dayclose::fileTheDay().done());
    EXPECT_EQ(readData("12-04-2026.txt"), "\r\n" + dayOne + "\r\n");
    EXPECT_EQ(readData("12-05-2026.txt"), dayTwo + later + "\r\n");
    EXPECT_EQ(readData("data_dates.txt"), QByteArray("12-04-2026\r\n12-05-2026\r\n"));
    EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
}

// The note alone decides: a stop after ListDate is undone and the sale file left as replaced,
// while a stop after MarkFiled is finished even though the sale file was rewritten in between.
TEST_F(DayCloseDatesTest, AStoppedFilingIsDecidedByItsNoteNotByTheSaleFile)
{
    // Stopped once every file held its text: finished, whatever the sale
    // file holds; stopped before: undone, whatever the sale file holds.
    const QByteArray other = "12/5/2026,12052026093000,Cake:3.00:1::0:0.00:::#Cash:3.00\r\n";
    for (Step step : {Step::ListDate, Step::MarkFiled})
        for (const QByteArray& salefile : {"\r\n" + dayOne + dayTwo, "\r\n" + other, QByteArray("\r\n")}) {
            SCOPED_TRACE(QString("step %1, %2").arg(int(step)).arg(salefile.size()).toStdString());
            for (const char* name : {"12-04-2026.txt", "12-05-2026.txt", "data_dates.txt"})
                QFile::remove(dataFile(name));
            writeData("mytodaydata.txt", "\r\n" + dayOne + dayTwo);
            dayclose::stopAfterStepOnce(step);
            dayclose::fileTheDay();
            writeData("mytodaydata.txt", salefile);

            EXPECT_EQ(dayclose::finishStoppedClose(), QString());
            EXPECT_FALSE(dataExists("dayclosepending.txt"));
            if (step == Step::MarkFiled) {
                EXPECT_EQ(readData("12-04-2026.txt"), "\r\n" + dayOne + "\r\n");
                EXPECT_EQ(readData("12-05-2026.txt"), dayTwo + "\r\n");
                EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
            } else {
                EXPECT_FALSE(dataExists("12-04-2026.txt"));
                EXPECT_FALSE(dataExists("12-05-2026.txt"));
                EXPECT_FALSE(dataExists("data_dates.txt"));
                EXPECT_EQ(readData("mytodaydata.txt"), salefile);
            }
        }
}

// Cutting the note at its "step " line makes an older note format. The close then counts as
// complete only if the sale file no longer starts with the filed text, which is true after
// EmptySaleFile and false after ListDate.
TEST_F(DayCloseDatesTest, ANoteFromBeforeNotesSaidHowFarTheFilingGotReadsAsBefore)
{
    // Such a note has no step line: the filing was complete once the sale
    // file no longer started with the text it filed.
    for (Step step : {Step::ListDate, Step::EmptySaleFile}) {
        SCOPED_TRACE(int(step));
        for (const char* name : {"12-04-2026.txt", "12-05-2026.txt", "data_dates.txt"})
            QFile::remove(dataFile(name));
        writeData("mytodaydata.txt", "\r\n" + dayOne + dayTwo);
        dayclose::stopAfterStepOnce(step);
        dayclose::fileTheDay();
        QByteArray note = readData("dayclosepending.txt");
        ASSERT_TRUE(note.contains("step "));
        note.truncate(note.indexOf("step "));
        writeData("dayclosepending.txt", note);

        ASSERT_TRUE(dayclose::finishStoppedClose().isEmpty());
        ASSERT_FALSE(dataExists("dayclosepending.txt"));
        if (step == Step::ListDate) {
            EXPECT_TRUE(dayclose::fileTheDay().done());
        }
        expectEachSaleOnce();
    }
}

// While a stopped close cannot be undone, every write to the sale file is refused: a new sale is
// kept aside instead, and the edit calls fail. Then `finishStoppedClose` returns a message naming
// the file and a further close fails.
TEST_F(DayCloseDatesTest, AStoppedFilingThatCannotBePutRightHoldsBackSalesAndEdits)
{
    const QString sale = dataFile("mytodaydata.txt");
    const QString later = "12/5/2026,12052026090500,Pie:2.00:1::0:0.00:::#Cash:2.00";
    dayclose::stopAfterStepOnce(Step::WriteDayFile);
    dayclose::fileTheDay();
    // The day file written so far cannot be read back (a folder in its place).
    QFile::remove(dataFile("12-04-2026.txt"));
    makeFolder("12-04-2026.txt");

    EXPECT_FALSE(sales::appendsalerecord(sale, later));
    EXPECT_EQ(sales::keptsalerecordcount(), 1);
    EXPECT_EQ(editsales::deleteline(sale, QString::fromLatin1(dayTwo.chopped(2))),
              editsales::Deleted::Failed);
    EXPECT_EQ(editsales::appendline(sale, later), editsales::Appended::Failed);
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + dayOne + dayTwo);
    const QString told = dayclose::finishStoppedClose();
    EXPECT_TRUE(told.contains("data/12-04-2026.txt could not be put right")) << told.toStdString();
    EXPECT_TRUE(dayclose::fileTheDay().failed());

    // Once it can be, the kept sale is written, and the close files it once.
    removeFolder("12-04-2026.txt");
    // The kept sale is written to the sale file first, so the close that follows files it with its
    // day.
    EXPECT_TRUE(sales::writekeptsalerecords());
    ASSERT_TRUE(dayclose::fileTheDay().done());
    EXPECT_EQ(readData("12-04-2026.txt"), "\r\n" + dayOne + "\r\n");
    EXPECT_EQ(readData("12-05-2026.txt"), dayTwo + later.toLatin1() + "\r\n\r\n");
    EXPECT_FALSE(dataExists("dayclosepending.txt"));
}

// A failure at ListDate takes back both day files and the note. `failureMessage` names the file
// that failed and says the sales are safe, and a default `Result` gives no message.
TEST_F(DayCloseDatesTest, TheFailureMessageSaysTheDayWasNotClosedAndTheSalesAreSafe)
{
    dayclose::failStepOnce(Step::ListDate);
    const dayclose::Result r = dayclose::fileTheDay();
    ASSERT_TRUE(r.failed());
    // Both day files are taken back.
    EXPECT_FALSE(dataExists("12-04-2026.txt"));
    EXPECT_FALSE(dataExists("12-05-2026.txt"));
    EXPECT_FALSE(dataExists("dayclosepending.txt"));
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + dayOne + dayTwo);
    const QString message = dayclose::failureMessage(r);
    EXPECT_TRUE(message.contains("data/data_dates.txt could not be written")) << message.toStdString();
    EXPECT_TRUE(message.contains("The day was not closed. The sales are safe")) << message.toStdString();
    EXPECT_TRUE(dayclose::failureMessage(dayclose::Result{}).isEmpty());
}

} // namespace

// The note's second line starts with "file " and carries the place and length at fields 2 and 3.
// Each case replaces them with a negative value, a value past the largest number, or a pair whose
// sum passes it. The note must then be dropped without cutting anything from the day file or sale
// file.
TEST_F(DayCloseDatesTest, ANoteWithOffsetsNoFileCanHoldIsNoNoteOfAFiling)
{
    // A damaged note: the place or length of an insert near the largest
    // number, or past it. Nothing is taken out of the files on its word.
    const struct {
        const char* at;
        const char* size;
    } cases[] = {
        {"9223372036854775807", "1"},
        {"1", "9223372036854775807"},
        {"9223372036854775806", "9223372036854775806"},
        {"4611686018427387904", "4611686018427387904"},
        {"9223372036854775808", "1"},
        {"-1", "5"},
        {"0", "-9223372036854775807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " " + c.size);
        for (const char* name : {"12-04-2026.txt", "12-05-2026.txt", "data_dates.txt"})
            QFile::remove(dataFile(name));
        writeData("mytodaydata.txt", "\r\n" + dayOne + dayTwo);
        dayclose::stopAfterStepOnce(Step::ListDate);
        dayclose::fileTheDay();
        const QByteArray dayFile = readData("12-04-2026.txt");
        QList<QByteArray> lines = readData("dayclosepending.txt").split('\n');
        ASSERT_TRUE(lines[1].startsWith("file "));
        QList<QByteArray> f = lines[1].split(' ');
        f[2] = c.at;
        f[3] = c.size;
        lines[1] = f.join(' ');
        writeData("dayclosepending.txt", lines.join('\n'));

        EXPECT_EQ(dayclose::finishStoppedClose(), QString());
        EXPECT_FALSE(dataExists("dayclosepending.txt"));
        EXPECT_EQ(readData("12-04-2026.txt"), dayFile);
        EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + dayOne + dayTwo);
    }
}
