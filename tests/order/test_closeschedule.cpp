// The order screens close the day by themselves: at the set minute of the
// clock or at the first change of date, every layout alike.
#include "order/layouts/formsmall.h"
#include "order/layouts/mainbigform.h"
#include "order/layouts/smallsimple.h"
#include "reports/dayclose.h"
#include "support/reportwindowfixture.h"

namespace {

const QByteArray burger =
    "11/14/2015,11142015093005,Burger:5.00:1::0.07:0.00:3:5:#Cash:5.35,5.35,0.35,0.00,1,,,,,,,,,,,"
    "0,0,0,0,,,,,,,,,,,";

template <class T>
class CloseSchedule : public ReportWindowTest {
protected:
    // A fresh register at `start` with the close mode, the sale file and a
    // screen of this layout, loaded then.
    T& start(const QString& mode, const QDateTime& at, const QByteArray& salefile)
    {
        forms::resetAll();
        resetModuleTables();
        resize::resetlayouts();
        QDir(dataFile(QString())).removeRecursively();
        QDir().mkpath(dataFile(QString()));
        writeSettings(mode);
        writeData("mytodaydata.txt", salefile);
        Clock::set(at);
        T& s = form<T>();
        s.load();
        // The display mirror plays no part here; some layouts tick it every millisecond.
        s.Timer1->setEnabled(false);
        s.Label33->setCaption("3");
        s.Label41->setCaption("1");
        return s;
    }

    void advanceTo(const QDateTime& t) { Clock::advance(Clock::now().msecsTo(t)); }

    static QStringList counters(OrderScreen& s)
    {
        return {s.Label33->Caption(), s.Label42->Caption(), s.Label41->Caption(), s.Label52->Caption()};
    }
};

using Layouts = ::testing::Types<mainform, formsmall, mainbigform, smallsimple>;
TYPED_TEST_SUITE(CloseSchedule, Layouts);

const QDateTime beforeTwo(QDate(2015, 11, 15), QTime(1, 59));
const QDateTime afterTwo(QDate(2015, 11, 15), QTime(2, 0, 3));
const QDateTime beforeMidnight(QDate(2015, 11, 14), QTime(23, 59));
const QDateTime afterMidnight(QDate(2015, 11, 15), QTime(0, 0, 3));

// A close mode and the clock's run from before its close to after it.
struct Schedule {
    const char* mode;
    QDateTime from, to;
};
// The set minute and the first change of date.
const Schedule bothSchedules[] = {
    {"2 00 AM", beforeTwo, afterTwo},
    {"0", beforeMidnight, afterMidnight},
};

TYPED_TEST(CloseSchedule, AtTheSetMinuteTheDayIsFiledOnce)
{
    OrderScreen& s = this->start("2 00 AM", beforeTwo, burger + "\r\n");
    this->advanceTo(afterTwo);
    EXPECT_EQ(this->counters(s), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(this->readData("11-14-2015.txt"), burger + "\r\n\r\n");
    EXPECT_EQ(this->readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
    EXPECT_EQ(this->readData("mytodaydata.txt"), QByteArray("\r\n"));
    EXPECT_FALSE(s.Timer4->Enabled());
    EXPECT_TRUE(s.Timer5->Enabled());
    EXPECT_FALSE(form<onedayreport>().isLoaded());

    this->advanceTo(QDateTime(QDate(2015, 11, 15), QTime(2, 1, 30)));
    EXPECT_EQ(this->readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
    EXPECT_TRUE(s.Timer4->Enabled());
    EXPECT_FALSE(s.Timer5->Enabled());
}

TYPED_TEST(CloseSchedule, AtTheFirstChangeOfDateTheDayIsFiled)
{
    for (const QByteArray& salefile : {burger + "\r\n", QByteArray("\r\n")}) {
        SCOPED_TRACE(salefile.size());
        OrderScreen& s = this->start("0", beforeMidnight, salefile);
        this->advanceTo(afterMidnight);
        EXPECT_EQ(this->counters(s), QStringList({"0", "0", "0", "0"}))
            << "reset also when there is nothing to file";
        EXPECT_FALSE(form<onedayreport>().isLoaded());
        const bool sales = salefile.size() > 2;
        EXPECT_EQ(this->readData("11-14-2015.txt"), sales ? burger + "\r\n\r\n" : QByteArray());
        EXPECT_EQ(this->readData("mytodaydata.txt"), QByteArray("\r\n"));
        EXPECT_EQ(s.Timer4->Enabled(), !sales);
        EXPECT_EQ(s.Timer5->Enabled(), sales);

        // The screen works in the new day now: the checks that follow close
        // nothing more.
        s.Label33->setCaption("2");
        this->advanceTo(afterMidnight.addSecs(90));
        EXPECT_TRUE(s.Timer4->Enabled());
        EXPECT_EQ(s.Label33->Caption(), "2");
    }
}

TYPED_TEST(CloseSchedule, TheOtherRegistersSalesOfALaterDayStayForTheirDay)
{
    // The other register's clock stands days ahead: its sale of 11/17 was
    // rung before this register's last sale of 11/14.
    const QByteArray ahead =
        "11/17/2015,11172015090000,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n";
    for (const Schedule& c : bothSchedules) {
        SCOPED_TRACE(c.mode);
        this->start(c.mode, c.from, "\r\n" + ahead + burger + "\r\n");
        this->advanceTo(c.to);
        EXPECT_EQ(this->readData("11-14-2015.txt"), "\r\n" + burger + "\r\n\r\n");
        EXPECT_EQ(this->readData("mytodaydata.txt"), "\r\n" + ahead);
        EXPECT_EQ(this->readData("data_dates.txt"), QByteArray("11-14-2015\r\n"));
        EXPECT_FALSE(this->dataExists("11-17-2015.txt"));
    }
}

TYPED_TEST(CloseSchedule, AScheduledCloseThatCannotWriteSaysSoAndKeepsTheSales)
{
    // Both schedules; the data folder refuses the close's first write.
    for (const Schedule& c : bothSchedules) {
        SCOPED_TRACE(c.mode);
        this->start(c.mode, c.from, burger + "\r\n");
        const size_t before = msgbox::shown().size();
        dayclose::failStepOnce(dayclose::Step::WriteJournal);
        this->advanceTo(c.to);
        ASSERT_EQ(msgbox::shown().size(), before + 1);
        const QString text = msgbox::shown().back().text;
        EXPECT_TRUE(text.contains("The day was not closed. The sales are safe")) << text.toStdString();
        EXPECT_EQ(this->readData("mytodaydata.txt"), burger + "\r\n");
        EXPECT_FALSE(this->dataExists("data_dates.txt"));
        EXPECT_FALSE(this->dataExists("11-14-2015.txt"));

        // Told once: the checks that follow in the minute and after ask nothing.
        this->advanceTo(c.to.addSecs(90));
        EXPECT_EQ(msgbox::shown().size(), before + 1);
    }
}

TYPED_TEST(CloseSchedule, NoCloseByHandOnlyOrAtATimeTheClockNeverShows)
{
    const Schedule cases[] = {
        {"manual", beforeTwo, afterTwo},
        {"02 00 AM", beforeTwo, afterTwo},
        {"manual", beforeMidnight, afterMidnight},
    };
    for (const Schedule& c : cases) {
        SCOPED_TRACE(c.mode);
        OrderScreen& s = this->start(c.mode, c.from, burger + "\r\n");
        this->advanceTo(c.to);
        EXPECT_EQ(this->counters(s), QStringList({"3", "0", "1", "0"}));
        EXPECT_EQ(this->readData("mytodaydata.txt"), burger + "\r\n");
        EXPECT_FALSE(this->dataExists("data_dates.txt"));
        EXPECT_TRUE(s.Timer4->Enabled());
    }
}

} // namespace
