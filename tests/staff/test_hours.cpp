// The hours report worked out from a punch file.
#include "platform/textrules.h"
#include "staff/hours.h"

#include <gtest/gtest.h>

namespace {

// The rule and the total that end every hours text.
QString tail(const char* total)
{
    // The rule is 34 hyphens with no line break before it, so every report line before it must
    // already end in CRLF. A report with no shifts is this tail alone, for example tail("0:0").
    return QString(34, u'-') + QStringLiteral("\r\nAll-Total\t") + QLatin1String(total)
           + QStringLiteral("\r\n");
}

// Puts CRLF after every given line, including the last, so the result can be joined directly to
// tail() or to another lines() result.
QString lines(std::initializer_list<const char*> ls)
{
    QString t;
    for (const char* l : ls)
        t += QString::fromLatin1(l) + QStringLiteral("\r\n");
    return t;
}

// Builds one punch line per pair for employee 1001 Ann, in the form id#name#event#date time, each
// ending in CRLF. The lines keep the order given, so cases can write punches out of time order on
// purpose.
QString punches(std::initializer_list<std::pair<const char*, const char*>> ps)
{
    QString t;
    for (auto [event, time] : ps)
        t += QStringLiteral("1001#Ann#") + event + u'#' + time + QStringLiteral("\r\n");
    return t;
}

// The file opens with a blank line and ends with a line that has no # fields. Neither adds a date.
// Every event counts, including Break, so 01/04 appears second: it is first seen on the third
// punch, after 01/05 and before 01/06.
TEST(Hours, DatesOnceEachInTheOrderFirstSeen)
{
    const QString file = QStringLiteral("\r\n") + punches({{"Logged-in", "01/05/2016 09:00 AM"},
                                                           {"Logged-out", "01/05/2016 01:30 PM"},
                                                           {"Break", "01/04/2016 10:00 AM"},
                                                           {"Logged-in", "01/06/2016 09:00 AM"}})
                         + QStringLiteral("no fields\r\n");
    EXPECT_EQ(hours::punchdates(file), QStringList({"01/05/2016", "01/04/2016", "01/06/2016"}));
    // A file that holds only a blank line yields no dates at all.
    EXPECT_TRUE(hours::punchdates(QStringLiteral("\r\n")).isEmpty());
}

TEST(Hours, HoursAndMinutes)
{
    // Minutes are not zero-padded: 485 is 8 h 5 min, shown as "8:5". A negative count carries its
    // sign on both parts: -90 gives -1 and -30, the same as truncating division and remainder by
    // 60.
    const std::pair<int, const char*> cases[] = {
        {510, "8:30"}, {485, "8:5"}, {90, "1:30"}, {0, "0:0"}, {59, "0:59"}, {-90, "-1:-30"}};
    for (auto [m, text] : cases)
        EXPECT_EQ(hours::hoursminutes(m), QLatin1String(text)) << m;
}

TEST(Hours, PairsTotalsAndMissingClockOuts)
{
    // Two closed pairs on 01/05 (09:00 to 13:30 is 270 min, 4:30; 14:00 to 17:45 is 225 min, 3:45;
    // 495 min in all, 8:15), then a clock-in on 01/06 that is never closed.
    const QString twoDays = punches({{"Logged-in", "01/05/2016 09:00 AM"},
                                     {"Logged-out", "01/05/2016 01:30 PM"},
                                     {"Logged-in", "01/05/2016 02:00 PM"},
                                     {"Logged-out", "01/05/2016 05:45 PM"},
                                     {"Logged-in", "01/06/2016 09:00 AM"}});
    // what labels a failing case; dates are the dates picked for the report; text is the whole
    // expected report, tail included.
    struct Case {
        const char* what;
        QString file;
        QStringList dates;
        QString text;
    };
    // Clock-in numbers run on across all picked dates. An open clock-in gets "Did not clock-out"
    // and no Total-hour line, and a zero-minute pair prints no Total-hour line either. 22:00 to
    // 06:30 is 120 + 390 = 510 min, 8:30. A pair with an unreadable clock-in adds nothing. Other
    // events and punches on dates that were not picked do not appear.
    const Case cases[] = {
        {"one open clock-in", twoDays, {"01/06/2016"},
         lines({"Clock-in#1\t01/06/2016 09:00 AM", "Clock-out#1\tDid not clock-out"}) + tail("0:0")},
        {"two pairs", twoDays, {"01/05/2016"},
         lines({"Clock-in#1\t01/05/2016 09:00 AM", "Clock-out#1\t01/05/2016 01:30 PM",
                "Total-hour\t4:30", "Clock-in#2\t01/05/2016 02:00 PM",
                "Clock-out#2\t01/05/2016 05:45 PM", "Total-hour\t3:45"})
             + tail("8:15")},
        {"both dates: the open pair adds nothing", twoDays, {"01/05/2016", "01/06/2016"},
         lines({"Clock-in#1\t01/05/2016 09:00 AM", "Clock-out#1\t01/05/2016 01:30 PM",
                "Total-hour\t4:30", "Clock-in#2\t01/05/2016 02:00 PM",
                "Clock-out#2\t01/05/2016 05:45 PM", "Total-hour\t3:45",
                "Clock-in#3\t01/06/2016 09:00 AM", "Clock-out#3\tDid not clock-out"})
             + tail("8:15")},
        {"same minute: no pair total",
         punches({{"Logged-in", "01/05/2016 09:00 AM"}, {"Logged-out", "01/05/2016 09:00 AM"}}),
         {"01/05/2016"},
         lines({"Clock-in#1\t01/05/2016 09:00 AM", "Clock-out#1\t01/05/2016 09:00 AM"}) + tail("0:0")},
        {"across midnight, dates selected together",
         punches({{"Logged-in", "01/05/2016 10:00 PM"}, {"Logged-out", "01/06/2016 06:30 AM"}}),
         {"01/05/2016", "01/06/2016"},
         lines({"Clock-in#1\t01/05/2016 10:00 PM", "Clock-out#1\t01/06/2016 06:30 AM",
                "Total-hour\t8:30"})
             + tail("8:30")},
        {"three ins, one out",
         punches({{"Logged-in", "01/05/2016 08:00 AM"}, {"Logged-out", "01/05/2016 12:00 PM"},
                  {"Logged-in", "01/05/2016 12:30 PM"}, {"Logged-in", "01/05/2016 01:00 PM"}}),
         {"01/05/2016"},
         lines({"Clock-in#1\t01/05/2016 08:00 AM", "Clock-out#1\t01/05/2016 12:00 PM",
                "Total-hour\t4:0", "Clock-in#2\t01/05/2016 12:30 PM",
                "Clock-out#2\tDid not clock-out", "Clock-in#3\t01/05/2016 01:00 PM",
                "Clock-out#3\tDid not clock-out"})
             + tail("4:0")},
        {"an unreadable time counts nothing",
         punches({{"Logged-in", "01/05/2016 nine"}, {"Logged-out", "01/05/2016 05:00 PM"}}),
         {"01/05/2016"},
         lines({"Clock-in#1\t01/05/2016 nine", "Clock-out#1\t01/05/2016 05:00 PM",
                "Clock-out#1\tDid not clock-out"})
             + tail("0:0")},
        {"other events and other dates are left out",
         punches({{"Break", "01/05/2016 10:00 AM"}, {"Logged-out", "01/04/2016 10:00 AM"}}),
         {"01/05/2016"}, tail("0:0")},
        {"empty file", QStringLiteral("\r\n"), {}, tail("0:0")},
    };
    // The case label is streamed into the failure message so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(hours::buildhourstext(c.file, c.dates), c.text) << c.what;
}

// A shift belongs to the date of its clock-in and is counted whole with
// the clock-out that ends it, wherever the picked dates begin and end.
// Shifts: a day shift and a night shift on 01/30, a night shift over the
// month end, a day shift on 02/01, a night shift over the year end and
// one left open.
TEST(Hours, EveryShiftCountedWholeOnTheDateItBegan)
{
    // Minutes per shift: a 360; b 80 + 375 = 455; c 130 + 320 = 450, where the Break at 01:00 does
    // not split it; d 240; e 5 + 10 = 15; f open. For example, a + b + c = 1265 min, which prints
    // as "21:5".
    const QString file = punches({{"Logged-in", "01/30/2025 10:00 AM"},
                                  {"Logged-out", "01/30/2025 04:00 PM"},
                                  {"Logged-in", "01/30/2025 10:40 PM"},
                                  {"Logged-out", "01/31/2025 06:15 AM"},
                                  {"Logged-in", "01/31/2025 09:50 PM"},
                                  {"Break", "02/01/2025 01:00 AM"},
                                  {"Logged-out", "02/01/2025 05:20 AM"},
                                  {"Logged-in", "02/01/2025 02:00 PM"},
                                  {"Logged-out", "02/01/2025 06:00 PM"},
                                  {"Logged-in", "12/31/2025 11:55 PM"},
                                  {"Logged-out", "01/01/2026 12:10 AM"},
                                  {"Logged-in", "01/01/2026 11:00 PM"}});
    // A shift's lines in the text: clock-in, then clock-out and total.
    struct shown {
        // Clock-in time, written after the Clock-in#n tab.
        const char* in;
        // Clock-out time plus the shift's Total-hour line, without the final CRLF that the lambda
        // adds. An open shift has only "Did not clock-out", so no total line follows it.
        const char* out;
    };
    const shown a{"01/30/2025 10:00 AM", "01/30/2025 04:00 PM\r\nTotal-hour\t6:0"};
    const shown b{"01/30/2025 10:40 PM", "01/31/2025 06:15 AM\r\nTotal-hour\t7:35"};
    const shown c{"01/31/2025 09:50 PM", "02/01/2025 05:20 AM\r\nTotal-hour\t7:30"};
    const shown d{"02/01/2025 02:00 PM", "02/01/2025 06:00 PM\r\nTotal-hour\t4:0"};
    const shown e{"12/31/2025 11:55 PM", "01/01/2026 12:10 AM\r\nTotal-hour\t0:15"};
    const shown f{"01/01/2026 11:00 PM", "Did not clock-out"};
    // Numbers shifts from 1 in the order listed, because each report starts its own numbering
    // whatever the shifts' place in the file.
    const auto text = [](std::initializer_list<shown> shifts, const char* total) {
        QString t;
        int k = 0;
        for (const shown& s : shifts) {
            const QString n = QString::number(++k);
            t += QStringLiteral("Clock-in#") + n + u'\t' + QLatin1String(s.in) + QStringLiteral("\r\n");
            t += QStringLiteral("Clock-out#") + n + u'\t' + QLatin1String(s.out) + QStringLiteral("\r\n");
        }
        return t + tail(total);
    };
    struct Case {
        QStringList dates;
        QString text;
    };
    // Each picked date lists only shifts whose clock-in falls on it. 01/31 alone shows c, not b,
    // which ended on 01/31, and 02/01 alone shows d, not c's clock-out. The last case picks every
    // date from punchdates(file), so all six shifts appear: 1505 + 15 = 1520 min, 25:20.
    const Case cases[] = {
        {{"01/30/2025", "01/31/2025"}, text({a, b, c}, "21:5")},
        {{"01/31/2025", "02/01/2025"}, text({c, d}, "11:30")},
        {{"01/31/2025"}, text({c}, "7:30")},
        {{"02/01/2025"}, text({d}, "4:0")},
        {{"01/30/2025"}, text({a, b}, "13:35")},
        {{"01/30/2025", "02/01/2025"}, text({a, b, d}, "17:35")},
        {{"01/30/2025", "01/31/2025", "02/01/2025"}, text({a, b, c, d}, "25:5")},
        {{"01/01/2026"}, text({f}, "0:0")},
        {{"12/31/2025", "01/01/2026"}, text({e, f}, "0:15")},
        {hours::punchdates(file), text({a, b, c, d, e, f}, "25:20")},
    };
    // The picked dates are joined into the failure message to identify the case.
    for (const Case& k : cases)
        EXPECT_EQ(hours::buildhourstext(file, k.dates), k.text) << k.dates.join(u' ').toStdString();
}

// Lines that never make a shift of the picked date, and a pair that runs
// backwards, count nothing and never below zero.
TEST(Hours, NoShiftCountsBelowZero)
{
    struct Case {
        const char* what;
        QString file;
        QString text;
    };
    // The cases in order: the 06:00 clock-out belongs to the 03/01 shift, so 03/02 shows only the
    // open 22:00 clock-in. A leading clock-out with no clock-in before it is dropped. A clock-out
    // earlier in time than the clock-in before it is not shown, and the clock-in stays open with
    // no negative total. Of two clock-ins, the 09:00 one stays open and the 13:00 one pairs for
    // 150 min.
    const Case cases[] = {
        {"a clock-out ending a shift begun the day before stands apart from the day's clock-in",
         punches({{"Logged-in", "03/01/2025 10:00 PM"},
                  {"Logged-out", "03/02/2025 06:00 AM"},
                  {"Logged-in", "03/02/2025 10:00 PM"}}),
         lines({"Clock-in#1\t03/02/2025 10:00 PM", "Clock-out#1\tDid not clock-out"}) + tail("0:0")},
        {"a clock-out with no clock-in before it",
         punches({{"Logged-out", "03/02/2025 06:00 AM"},
                  {"Logged-in", "03/02/2025 09:00 AM"},
                  {"Logged-out", "03/02/2025 11:00 AM"}}),
         lines({"Clock-in#1\t03/02/2025 09:00 AM", "Clock-out#1\t03/02/2025 11:00 AM", "Total-hour\t2:0"}) +
             tail("2:0")},
        {"a clock-out written after a clock-in but earlier in time ends nothing",
         punches({{"Logged-in", "03/02/2025 09:00 PM"}, {"Logged-out", "03/02/2025 05:00 AM"}}),
         lines({"Clock-in#1\t03/02/2025 09:00 PM", "Clock-out#1\tDid not clock-out"}) + tail("0:0")},
        {"two clock-ins: the clock-out ends the later one",
         punches({{"Logged-in", "03/02/2025 09:00 AM"},
                  {"Logged-in", "03/02/2025 01:00 PM"},
                  {"Logged-out", "03/02/2025 03:30 PM"}}),
         lines({"Clock-in#1\t03/02/2025 09:00 AM", "Clock-out#1\tDid not clock-out",
                "Clock-in#2\t03/02/2025 01:00 PM", "Clock-out#2\t03/02/2025 03:30 PM", "Total-hour\t2:30"}) +
             tail("2:30")},
    };
    // Every case here picks only 03/02/2025.
    for (const Case& c : cases)
        EXPECT_EQ(hours::buildhourstext(c.file, {QStringLiteral("03/02/2025")}), c.text) << c.what;
}

// The hours text of shifts given as clock-in, clock-out and pair total.
struct row {
    const char* in;
    const char* out;
    const char* total;
};
// Like the text lambda above, but every row gets a Total-hour line. It is used only where each
// shift is closed with a nonzero total; cases with open shifts build their text with lines()
// instead.
QString report(std::initializer_list<row> rows, const char* total)
{
    QString t;
    int k = 0;
    for (const row& r : rows) {
        const QString n = QString::number(++k);
        t += QStringLiteral("Clock-in#") + n + u'\t' + QLatin1String(r.in) + QStringLiteral("\r\n");
        t += QStringLiteral("Clock-out#") + n + u'\t' + QLatin1String(r.out) + QStringLiteral("\r\n");
        t += QStringLiteral("Total-hour\t") + QLatin1String(r.total) + QStringLiteral("\r\n");
    }
    return t + tail(total);
}

// A shift typed in while another is running lands after that shift's
// clock-in in the file, and the punch clock appends the clock-out at the
// end: each clock-in is ended by the first clock-out after it in time,
// and the shifts are listed in the order they began.
TEST(Hours, AClockInIsEndedByTheFirstClockOutAfterItInTime)
{
    struct Case {
        const char* what;
        QString file;
        QStringList dates;
        QString text;
    };
    // Shifts are listed by clock-in time, not file order. The first case gives 07:00 to 11:30 (270
    // min) and 16:30 to 23:10 (400 min), 670 min or 11:10 in all. A clock-out at the very minute a
    // later shift begins still ends the earlier one (570 + 400 = 970 min, 16:10). A clock-in
    // followed in time by another clock-in before any clock-out stays open. An unreadable time
    // keeps its file place after the 14:00 clock-in and leaves that shift open.
    const Case cases[] = {
        {"a morning added while clocked in for the evening",
         punches({{"Logged-in", "03/04/2026 04:30 PM"},
                  {"Logged-in", "03/04/2026 07:00 AM"},
                  {"Logged-out", "03/04/2026 11:30 AM"},
                  {"Logged-out", "03/04/2026 11:10 PM"}}),
         {"03/04/2026"},
         report({{"03/04/2026 07:00 AM", "03/04/2026 11:30 AM", "4:30"},
                 {"03/04/2026 04:30 PM", "03/04/2026 11:10 PM", "6:40"}},
                "11:10")},
        {"a shift added on the date a running night shift began",
         punches({{"Logged-in", "02/01/2026 11:55 PM"},
                  {"Logged-in", "02/01/2026 04:00 PM"},
                  {"Logged-out", "02/01/2026 06:00 PM"},
                  {"Logged-out", "02/02/2026 07:40 AM"}}),
         {"02/01/2026"},
         report({{"02/01/2026 04:00 PM", "02/01/2026 06:00 PM", "2:0"},
                 {"02/01/2026 11:55 PM", "02/02/2026 07:40 AM", "7:45"}},
                "9:45")},
        {"the night shift's clock-out date lists none of them",
         punches({{"Logged-in", "02/01/2026 11:55 PM"},
                  {"Logged-in", "02/01/2026 04:00 PM"},
                  {"Logged-out", "02/01/2026 06:00 PM"},
                  {"Logged-out", "02/02/2026 07:40 AM"}}),
         {"02/02/2026"},
         tail("0:0")},
        {"shifts added before and between, a night shift over the month end",
         punches({{"Logged-in", "01/31/2026 06:00 AM"},
                  {"Logged-out", "01/31/2026 10:00 AM"},
                  {"Logged-in", "01/31/2026 10:00 PM"},
                  {"Logged-in", "01/31/2026 12:00 PM"},
                  {"Logged-out", "01/31/2026 04:00 PM"},
                  {"Logged-in", "01/31/2026 02:00 AM"},
                  {"Logged-out", "01/31/2026 04:00 AM"},
                  {"Logged-out", "02/01/2026 06:30 AM"}}),
         {"01/31/2026", "02/01/2026"},
         report({{"01/31/2026 02:00 AM", "01/31/2026 04:00 AM", "2:0"},
                 {"01/31/2026 06:00 AM", "01/31/2026 10:00 AM", "4:0"},
                 {"01/31/2026 12:00 PM", "01/31/2026 04:00 PM", "4:0"},
                 {"01/31/2026 10:00 PM", "02/01/2026 06:30 AM", "8:30"}},
                "18:30")},
        {"over the year end, a shift added on each date",
         punches({{"Logged-in", "12/31/2026 09:00 PM"},
                  {"Logged-in", "12/31/2026 08:00 AM"},
                  {"Logged-out", "12/31/2026 12:00 PM"},
                  {"Logged-out", "01/01/2027 05:15 AM"},
                  {"Logged-in", "01/01/2027 02:00 PM"},
                  {"Logged-in", "01/01/2027 06:00 AM"},
                  {"Logged-out", "01/01/2027 10:00 AM"},
                  {"Logged-out", "01/01/2027 10:00 PM"}}),
         {"12/31/2026", "01/01/2027"},
         report({{"12/31/2026 08:00 AM", "12/31/2026 12:00 PM", "4:0"},
                 {"12/31/2026 09:00 PM", "01/01/2027 05:15 AM", "8:15"},
                 {"01/01/2027 06:00 AM", "01/01/2027 10:00 AM", "4:0"},
                 {"01/01/2027 02:00 PM", "01/01/2027 10:00 PM", "8:0"}},
                "24:15")},
        {"an added shift ends the minute the running one began",
         punches({{"Logged-in", "03/04/2026 04:30 PM"},
                  {"Logged-in", "03/04/2026 07:00 AM"},
                  {"Logged-out", "03/04/2026 04:30 PM"},
                  {"Logged-out", "03/04/2026 11:10 PM"}}),
         {"03/04/2026"},
         report({{"03/04/2026 07:00 AM", "03/04/2026 04:30 PM", "9:30"},
                 {"03/04/2026 04:30 PM", "03/04/2026 11:10 PM", "6:40"}},
                "16:10")},
        {"an added shift begins the minute an earlier one ended",
         punches({{"Logged-in", "03/04/2026 11:30 AM"},
                  {"Logged-out", "03/04/2026 02:00 PM"},
                  {"Logged-in", "03/04/2026 07:00 AM"},
                  {"Logged-out", "03/04/2026 11:30 AM"}}),
         {"03/04/2026"},
         report({{"03/04/2026 07:00 AM", "03/04/2026 11:30 AM", "4:30"},
                 {"03/04/2026 11:30 AM", "03/04/2026 02:00 PM", "2:30"}},
                "7:0")},
        {"a clock-in that another follows in time stays open",
         punches({{"Logged-in", "03/04/2026 01:00 PM"},
                  {"Logged-out", "03/04/2026 03:30 PM"},
                  {"Logged-in", "03/04/2026 09:00 AM"}}),
         {"03/04/2026"},
         lines({"Clock-in#1\t03/04/2026 09:00 AM", "Clock-out#1\tDid not clock-out",
                "Clock-in#2\t03/04/2026 01:00 PM", "Clock-out#2\t03/04/2026 03:30 PM", "Total-hour\t2:30"}) +
             tail("2:30")},
        {"a time that cannot be read stays after the line before it",
         punches({{"Logged-in", "03/04/2026 02:00 PM"},
                  {"Logged-out", "03/04/2026 5 pm"},
                  {"Logged-in", "03/04/2026 09:00 AM"},
                  {"Logged-out", "03/04/2026 12:00 PM"}}),
         {"03/04/2026"},
         lines({"Clock-in#1\t03/04/2026 09:00 AM", "Clock-out#1\t03/04/2026 12:00 PM", "Total-hour\t3:0",
                "Clock-in#2\t03/04/2026 02:00 PM", "Clock-out#2\t03/04/2026 5 pm",
                "Clock-out#2\tDid not clock-out"}) +
             tail("3:0")},
    };
    // After the report checks, shiftsof must give the first case's shifts in the same time order
    // as its report.
    for (const Case& c : cases)
        EXPECT_EQ(hours::buildhourstext(c.file, c.dates), c.text) << c.what;

    // The edit frame shows the shifts in the same order.
    EXPECT_EQ(hours::shiftsof(cases[0].file, QStringLiteral("03/04/2026")),
              (QList<hours::shift>{{"03/04/2026 07:00 AM", "03/04/2026 11:30 AM"},
                                   {"03/04/2026 04:30 PM", "03/04/2026 11:10 PM"}}));
}

// An edit is refused, with the row it stops at, when a shift would end
// before it begins, would not read back as the shift typed, or would
// begin after the shift the employee is still clocked in for.
TEST(Hours, AnEditThatWouldNotReadBackAsTypedIsRefused)
{
    // A closed morning shift, then a 16:30 clock-in with no clock-out yet.
    const QString file = punches({{"Logged-in", "03/04/2026 07:00 AM"},
                                  {"Logged-out", "03/04/2026 11:30 AM"},
                                  {"Logged-in", "03/04/2026 04:30 PM"}});
    const QString date = QStringLiteral("03/04/2026");
    const hours::shift morning{"03/04/2026 07:00 AM", "03/04/2026 11:30 AM"};
    // An empty out marks a shift that is still open.
    const hours::shift running{"03/04/2026 04:30 PM", ""};
    // ASSERT stops the test here if the starting shifts differ, since every case edits this list.
    ASSERT_EQ(hours::shiftsof(file, date), (QList<hours::shift>{morning, running}));
    using why = hours::editrefusal;
    // refused is nullopt when the edit must be saved. row is the index in edited that must be
    // named, and -1 where no row is checked.
    struct Case {
        const char* what;
        QList<hours::shift> edited;
        std::optional<why::reason> refused;
        qsizetype row;
    };
    // "3/4/2026 6:45 am" is read although typed loosely, and being before 07:00 it is backwards.
    // When two rows overlap, the row named is the one typed into: row 2 when the morning is
    // untouched, row 0 when the morning was stretched. Any shift or clock-in after the open 16:30
    // shift is refused as running, but allowed once that shift has a clock-out. Shifts that only
    // touch at a minute do not overlap, and a zero-minute shift is not backwards.
    const Case cases[] = {
        {"a clock-out moved before its clock-in",
         {{morning.in, "3/4/2026 6:45 am"}, running},
         why::backwards,
         0},
        {"a new shift that ends before it begins",
         {morning, running, {"03/04/2026 02:00 PM", "03/04/2026 01:00 PM"}},
         why::backwards,
         2},
        {"a new shift over the morning",
         {morning, running, {"03/04/2026 10:00 AM", "03/04/2026 01:00 PM"}},
         why::overlaps,
         2},
        {"the morning stretched over a new shift",
         {{morning.in, "03/04/2026 03:00 PM"}, running, {"03/04/2026 12:00 PM", "03/04/2026 01:00 PM"}},
         why::overlaps,
         0},
        {"a new shift after the running one",
         {morning, running, {"03/04/2026 05:00 PM", "03/04/2026 06:00 PM"}},
         why::running,
         -1},
        {"a new clock-in after the running one",
         {morning, running, {"03/04/2026 05:00 PM", ""}},
         why::running,
         -1},
        {"a new shift before the running one",
         {morning, running, {"03/04/2026 12:00 PM", "03/04/2026 02:00 PM"}},
         std::nullopt,
         -1},
        {"a new shift back to back between the two",
         {morning, running, {"03/04/2026 11:30 AM", "03/04/2026 04:30 PM"}},
         std::nullopt,
         -1},
        {"a shift after the running one once that one has its clock-out",
         {morning, {running.in, "03/04/2026 05:00 PM"}, {"03/04/2026 06:00 PM", "03/04/2026 08:00 PM"}},
         std::nullopt,
         -1},
        {"a clock-in and clock-out in one minute",
         {morning, running, {"03/04/2026 01:00 PM", "03/04/2026 01:00 PM"}},
         std::nullopt,
         -1},
    };
    // On an unexpected refusal, its reason is printed with the case label.
    for (const Case& c : cases) {
        hours::editrefusal refusal;
        const std::optional<QString> edited = hours::editshifts(file, date, c.edited, &refusal);
        if (!c.refused) {
            ASSERT_TRUE(edited.has_value()) << c.what << " " << refusal.why;
            continue;
        }
        EXPECT_FALSE(edited.has_value()) << c.what;
        EXPECT_EQ(refusal.why, *c.refused) << c.what;
        // A running refusal is checked by the open shift's clock-in time, not by row.
        if (*c.refused == why::running)
            EXPECT_EQ(refusal.time, running.in) << c.what;
        else
            EXPECT_EQ(refusal.row, c.row) << c.what;
    }
}

// A shift the frame does not show (on another date, or beyond its six
// rows) is refused over just the same, and the row named is the one typed
// into, never a row the manager left alone.
TEST(Hours, AnEditOverAShiftOutOfSightIsRefusedNamingTheRowTyped)
{
    // Six half-hour shifts on odd morning hours, then a seventh at 13:00 to 13:30, which row 5 is
    // later stretched over.
    QList<hours::shift> shown;
    for (const char* h : {"01", "03", "05", "07", "09", "11"})
        shown.append(hours::shift{QStringLiteral("04/01/2026 %1:00 AM").arg(h), QStringLiteral("04/01/2026 %1:30 AM").arg(h)});
    shown.append(hours::shift{"04/01/2026 01:00 PM", "04/01/2026 01:30 PM"});
    // A 03/31 shift of 08:30 to 12:45 (255 min, 4:15) comes first, then each 04/01 shift as an
    // in/out pair.
    QString file = punches({{"Logged-in", "03/31/2026 08:30 AM"}, {"Logged-out", "03/31/2026 12:45 PM"}});
    for (const hours::shift& s : shown)
        file += QStringLiteral("1001#Ann#Logged-in#%1\r\n1001#Ann#Logged-out#%2\r\n").arg(s.in, s.out);
    const QString date = QStringLiteral("04/01/2026");
    ASSERT_EQ(hours::shiftsof(file, date), shown);
    // Copies the shown list with one row replaced, so each case changes exactly one row.
    const auto with = [&](qsizetype row, const char* in, const char* out) {
        QList<hours::shift> e = shown;
        e[row] = {in, out};
        return e;
    };
    // Row 0 moved to 03/31 09:00 to 10:00 lies inside the other date's shift. Row 2 moved to 07:10
    // to 07:20 lies inside row 3, yet row 2, the one typed into, is named. Moving row 0 within its
    // own old 01:00 to 01:30 span does not clash with itself, so it is saved.
    const struct {
        const char* what;
        QList<hours::shift> edited;
        qsizetype refusedrow;   // -1: saved
    } cases[] = {
        {"a row moved inside the day before's shift", with(0, "03/31/2026 09:00 AM", "03/31/2026 10:00 AM"), 0},
        {"a row stretched over the hidden seventh", with(5, "04/01/2026 11:00 AM", "04/01/2026 01:10 PM"), 5},
        {"a row moved inside the next, untouched one", with(2, "04/01/2026 07:10 AM", "04/01/2026 07:20 AM"), 2},
        {"a row moved within its own hour", with(0, "04/01/2026 01:05 AM", "04/01/2026 01:25 AM"), -1},
    };
    for (const auto& c : cases) {
        hours::editrefusal refusal;
        const std::optional<QString> edited = hours::editshifts(file, date, c.edited, &refusal);
        if (c.refusedrow < 0) {
            ASSERT_TRUE(edited.has_value()) << c.what;
            // The saved file must still total 4:15 for 03/31, showing the edit on 04/01 left that
            // shift's lines alone.
            EXPECT_TRUE(hours::buildhourstext(*edited, {"03/31/2026"}).endsWith(tail("4:15"))) << c.what;
            continue;
        }
        EXPECT_FALSE(edited.has_value()) << c.what;
        EXPECT_EQ(refusal.why, hours::editrefusal::overlaps) << c.what;
        EXPECT_EQ(refusal.row, c.refusedrow) << c.what;
    }
}

// A forgotten clock-out added, a time corrected, a punch removed: only
// the edited shifts' lines change, and the file keeps its own form.
TEST(Hours, EditedTimesGoBackIntoTheShiftsLines)
{
    // A clock-in on the night before, a day with a Break between punches, and a lone clock-out on
    // the next day surround the edited date's lines.
    const QString night = QStringLiteral("1001#Ann#Logged-in#01/04/2016 10:00 PM\r\n");
    const QString day = punches({{"Logged-in", "01/05/2016 09:00 AM"},
                                 {"Break", "01/05/2016 11:00 AM"},
                                 {"Logged-in", "01/05/2016 01:00 PM"},
                                 {"Logged-out", "01/05/2016 05:00 PM"}});
    const QString next = QStringLiteral("1001#Ann#Logged-out#01/06/2016 06:00 AM\r\n");
    const QString file = night + day + next;
    // The 9:00 clock-in was left open; the 01/06 clock-out follows a
    // closed shift and stands alone.
    ASSERT_EQ(
        hours::shiftsof(file, QStringLiteral("01/05/2016")),
        (QList<hours::shift>{{"01/05/2016 09:00 AM", ""}, {"01/05/2016 01:00 PM", "01/05/2016 05:00 PM"}}));
    // day holds only the 01/05 lines; the check at the loop joins night and next around it, so any
    // change outside the date fails.
    struct Case {
        const char* what;
        QList<hours::shift> edited;
        QString day;   // the date's lines afterwards
    };
    // A loosely typed time is rewritten in the file's own form, "1/5/2016 6:15 pm" becoming
    // "01/05/2016 06:15 PM", in the line it replaces. A forgotten clock-out goes right after its
    // clock-in, before the Break. A 24-hour "19:00" is written as 07:00 PM after the date's last
    // line. An empty shift deletes its clock-in line and keeps the Break.
    const Case cases[] = {
        {"unchanged", {{"01/05/2016 09:00 AM", ""}, {"01/05/2016 01:00 PM", "01/05/2016 05:00 PM"}}, day},
        {"a clock-out corrected, typed loosely",
         {{"01/05/2016 09:00 AM", ""}, {"01/05/2016 01:00 PM", "1/5/2016 6:15 pm"}},
         punches({{"Logged-in", "01/05/2016 09:00 AM"},
                  {"Break", "01/05/2016 11:00 AM"},
                  {"Logged-in", "01/05/2016 01:00 PM"},
                  {"Logged-out", "01/05/2016 06:15 PM"}})},
        {"a forgotten clock-out added right after its clock-in",
         {{"01/05/2016 09:00 AM", "01/05/2016 12:00 PM"}, {"01/05/2016 01:00 PM", "01/05/2016 05:00 PM"}},
         punches({{"Logged-in", "01/05/2016 09:00 AM"},
                  {"Logged-out", "01/05/2016 12:00 PM"},
                  {"Break", "01/05/2016 11:00 AM"},
                  {"Logged-in", "01/05/2016 01:00 PM"},
                  {"Logged-out", "01/05/2016 05:00 PM"}})},
        {"a new shift after the date's last line",
         {{"01/05/2016 09:00 AM", ""},
          {"01/05/2016 01:00 PM", "01/05/2016 05:00 PM"},
          {"01/05/2016 19:00", "01/05/2016 19:30"}},
         day + punches({{"Logged-in", "01/05/2016 07:00 PM"}, {"Logged-out", "01/05/2016 07:30 PM"}})},
        {"a clock-in removed",
         {{"", ""}, {"01/05/2016 01:00 PM", "01/05/2016 05:00 PM"}},
         punches({{"Break", "01/05/2016 11:00 AM"},
                  {"Logged-in", "01/05/2016 01:00 PM"},
                  {"Logged-out", "01/05/2016 05:00 PM"}})},
    };
    // The refusal's reason and row are printed if any of these edits is refused.
    for (const Case& c : cases) {
        hours::editrefusal bad;
        const std::optional<QString> edited =
            hours::editshifts(file, QStringLiteral("01/05/2016"), c.edited, &bad);
        ASSERT_TRUE(edited.has_value()) << c.what << " " << bad.why << " " << bad.row;
        EXPECT_EQ(*edited, night + c.day + next) << c.what;
    }
    // The forgotten clock-out pairs with the open clock-in.
    const std::optional<QString> fixed =
        hours::editshifts(file, QStringLiteral("01/05/2016"), cases[2].edited, nullptr);
    // With a nullptr refusal, the edit still runs. The added clock-out pairs 09:00 to 12:00
    // (3:00), and with 13:00 to 17:00 (4:00) the day totals 7:0.
    ASSERT_TRUE(fixed.has_value());
    EXPECT_TRUE(hours::buildhourstext(*fixed, {QStringLiteral("01/05/2016")}).endsWith(tail("7:0")));

    // An hour of 25, a month of 13 and a time with no date are each refused as unreadable. The
    // refusal keeps the text exactly as typed.
    for (const char* wrong : {"01/05/2016 25:00", "13/05/2016 09:00 AM", "9 AM"}) {
        hours::editrefusal bad;
        EXPECT_FALSE(hours::editshifts(file, QStringLiteral("01/05/2016"),
                                       {{QString::fromLatin1(wrong), "01/05/2016 05:00 PM"}}, &bad)
                         .has_value())
            << wrong;
        EXPECT_EQ(bad.why, hours::editrefusal::unreadable);
        EXPECT_EQ(bad.time, QLatin1String(wrong));
    }
}

// A night shift is one shift from either of its dates: its clock-out is
// shown from the clock-in's date and is replaced where it stands, and a
// missing line is added to the shift it belongs to, never a second one.
TEST(Hours, ANightShiftIsEditedInPlaceFromEitherDate)
{
    // A night shift from 12/31 22:00 to 01/01 06:00, followed by a day shift on 01/01.
    const QString in = QStringLiteral("2002#Omar#Logged-in#12/31/2026 10:00 PM\r\n");
    const QString out = QStringLiteral("2002#Omar#Logged-out#01/01/2027 06:00 AM\r\n");
    const QString later = QStringLiteral("2002#Omar#Logged-in#01/01/2027 02:00 PM\r\n"
                                         "2002#Omar#Logged-out#01/01/2027 10:00 PM\r\n");
    // The replacement clock-out line that several cases expect in place of out.
    const QString newout = QStringLiteral("2002#Omar#Logged-out#01/01/2027 07:15 AM\r\n");
    const hours::shift night{"12/31/2026 10:00 PM", "01/01/2027 06:00 AM"};
    const hours::shift day{"01/01/2027 02:00 PM", "01/01/2027 10:00 PM"};
    // shown is what shiftsof must give for date before editing; after is the whole file expected
    // once edited.
    struct Case {
        const char* what;
        QString file;
        const char* date;
        QList<hours::shift> shown, edited;
        QString after;
    };
    // From 01/01 the night shift is listed with the day shift, and editing its clock-out replaces
    // the out line where it stands. A lost clock-in typed from 01/01 is put back before out. An
    // added 12/31 shift is written after out, the night shift's end, not before it.
    const Case cases[] = {
        {"from the clock-in's date",
         in + out + later,
         "12/31/2026",
         {night},
         {{night.in, "1/1/2027 7:15 am"}},
         in + newout + later},
        {"from the clock-out's date",
         in + out + later,
         "01/01/2027",
         {night, day},
         {{night.in, "01/01/2027 07:15 AM"}, day},
         in + newout + later},
        {"a forgotten clock-out, from the clock-in's date",
         in + later,
         "12/31/2026",
         {{night.in, ""}},
         {{night.in, "01/01/2027 07:15 AM"}},
         in + newout + later},
        {"a lost clock-in, from the clock-out's date",
         out + later,
         "01/01/2027",
         {{"", night.out}, day},
         {{"12/31/2026 10:00 PM", night.out}, day},
         in + out + later},
        {"the clock-out taken away, from the clock-in's date",
         in + out + later,
         "12/31/2026",
         {night},
         {{night.in, ""}},
         in + later},
        {"a shift added on the clock-in's date goes after the night shift's end",
         in + out + later,
         "12/31/2026",
         {night},
         {night, {"12/31/2026 09:00 AM", "12/31/2026 01:00 PM"}},
         in + out +
             QStringLiteral("2002#Omar#Logged-in#12/31/2026 09:00 AM\r\n"
                            "2002#Omar#Logged-out#12/31/2026 01:00 PM\r\n") +
             later},
    };
    for (const Case& c : cases) {
        const QString date = QString::fromLatin1(c.date);
        EXPECT_EQ(hours::shiftsof(c.file, date), c.shown) << c.what;
        const std::optional<QString> edited = hours::editshifts(c.file, date, c.edited, nullptr);
        ASSERT_TRUE(edited.has_value()) << c.what;
        EXPECT_EQ(*edited, c.after) << c.what;
    }
    // Edited from both dates in turn, the shift keeps one clock-out.
    const QString first =
        *hours::editshifts(in + out + later, "12/31/2026", {{night.in, "01/01/2027 07:15 AM"}}, nullptr);
    // The second edit is made from the clock-out's date on the result of the first, so both dates
    // act on the same shift.
    const QString second =
        *hours::editshifts(first, "01/01/2027", {{night.in, "01/01/2027 06:30 AM"}, day}, nullptr);
    // Only the latest clock-out remains, replacing the 07:15 line rather than adding a second one.
    EXPECT_EQ(second, in + QStringLiteral("2002#Omar#Logged-out#01/01/2027 06:30 AM\r\n") + later);
    // 22:00 to 06:30 is 510 min and 14:00 to 22:00 is 480 min, 990 min or 16:30 in all.
    EXPECT_TRUE(hours::buildhourstext(second, {"12/31/2026", "01/01/2027"}).endsWith(tail("16:30")));
}

TEST(Hours, DeletingADateTakesOnlyItsLines)
{
    // Punches dated 01/05 are mixed with other dates and wrapped by a blank line and a line with
    // no fields.
    const QString file = QStringLiteral("\r\n") +
                         punches({{"Logged-in", "01/05/2016 09:00 AM"},
                                  {"Logged-in", "01/06/2016 09:00 AM"},
                                  {"Break", "01/05/2016 11:00 AM"},
                                  {"Logged-out", "01/05/2016 05:00 PM"},
                                  {"Logged-out", "01/15/2016 05:00 PM"}}) +
                         QStringLiteral("a note\r\n");
    // Every 01/05 line goes, the Break included. Lines of other dates, the blank line and the note
    // stay in their order.
    EXPECT_EQ(hours::withoutdate(file, QStringLiteral("01/05/2016")),
              QStringLiteral("\r\n") +
                  punches({{"Logged-in", "01/06/2016 09:00 AM"}, {"Logged-out", "01/15/2016 05:00 PM"}}) +
                  QStringLiteral("a note\r\n"));
}

TEST(Hours, CashierTimeIsTheGeneralDateAndTime)
{
    // Month, day and hour are not padded; minutes and seconds are. Hour 0 shows as 12 AM and hour
    // 12 as 12 PM.
    EXPECT_EQ(textrules::generalDateTime(QDateTime(QDate(2016, 1, 5), QTime(9, 7))),
              "1/5/2016 9:07:00 AM");
    EXPECT_EQ(textrules::generalDateTime(QDateTime(QDate(2016, 12, 25), QTime(0, 5, 9))),
              "12/25/2016 12:05:09 AM");
    EXPECT_EQ(textrules::generalDateTime(QDateTime(QDate(2016, 12, 25), QTime(12, 0))),
              "12/25/2016 12:00:00 PM");
}

} // namespace
