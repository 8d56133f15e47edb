// Today's figures kept between runs: whatever way the day's file changed
// since the last run, they are those of reading it whole.
#include "reports/dailyreport.h"
#include "reports/dayfigures.h"
#include "platform/textfile.h"
#include "reports/sampleday.h"
#include "support/rulesfixture.h"

namespace {

using reports::Aggregate;

// Everything the window shows from the figures.
QStringList shown(const Aggregate& day, const QStringList& boxes)
{
    // The two report texts are built at width 30, the same width the receipt boxes get in
    // fromScratch and kept, so each side of a comparison is one list: summary text first, then the
    // detailed text, then every receipt box in order.
    dailyreport::ReportInputs in;
    in.width = 30;
    return QStringList{dailyreport::summary(day, in).txtreport1, dailyreport::detailed(day, in).Text1}
           + boxes;
}

// The reference figures: the aggregate and the receipt boxes are both worked out from the whole
// text at once, keeping at most the newest `newest` boxes.
QStringList fromScratch(const QString& text, int newest)
{
    dailyreport::ReportInputs in;
    in.width = 30;
    return shown(Aggregate::of(text), dailyreport::receiptBoxes(text, in, newest));
}

// What the kept figures show: their day and the boxes made from the lines they kept as newest. No
// count is passed here, so matching fromScratch(text, 40) needs the figures built with 40 to hold
// no more boxes than that.
QStringList kept(const reports::DayFigures& f)
{
    dailyreport::ReportInputs in;
    in.width = 30;
    return shown(f.day(), dailyreport::receiptBoxes(f.newest(), in));
}

QString sale(int n)
{
    // The number is padded to four digits with zeros and used wherever %1 stands. For example,
    // sale(7) holds "Tea 0007" priced 0007.00 and paid 0007.00 in cash, so each sale differs in
    // its id, its name and its amount.
    return QStringLiteral("11/14/2015,1114201510%1,Tea %1:%1.00:1::0:0.00:1:%1:#Cash:%1.00,%1.00,0,"
                          "0.00,%1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,")
        .arg(n, 4, 10, QChar(u'0'));
}

// The sales from `from` to `to`, both included, each followed by `end`. sales(49, 50, "\n") gives
// two lines ending in bare line feeds.
QString sales(int from, int to, const QString& end = QStringLiteral("\r\n"))
{
    QString t;
    for (int n = from; n <= to; ++n) t += sale(n) + end;
    return t;
}

TEST(DayFigures, EachRunShowsTheFileAsIfReadWhole)
{
    const QString cash = QString::fromLatin1(sampleday::cashSale);
    const QString part = QString::fromLatin1(sampleday::partPaidSale);
    const QString refund = QString::fromLatin1(sampleday::refund);
    struct Step { const char* what; QString text; };
    // Each step is the whole file as it stands at that run, not what was added. The steps cover an
    // append, a line cut mid-way then finished, a line end missing before a glued sale, a middle
    // line removed, a line changed in place, the day emptied to one line end, and more sales than
    // the 40 boxes kept.
    const Step steps[] = {
        {"no file yet", ""},
        {"one sale", cash + "\r\n"},
        {"the same text again", cash + "\r\n"},
        {"half of a sale's line", cash + "\r\n" + part.left(40)},
        {"the rest of it", cash + "\r\n" + part},
        {"its line end and a refund", cash + "\r\n" + part + "\r\n" + refund + "\r\n"},
        {"a sale glued onto a last line", cash + "\r\n" + part + "\r\n" + refund + cash + "\r\n"},
        {"a line taken out by the sale editor", cash + "\r\n" + refund + "\r\n"},
        {"a line changed in place", part + "\r\n" + refund + "\r\n"},
        {"the day closed", "\r\n"},
        {"45 sales, 40 boxes", sales(1, 45)},
        {"3 more", sales(1, 48)},
        {"bare line feeds", sales(1, 48) + sales(49, 50, "\n")},
        {"more after them", sales(1, 48) + sales(49, 52, "\n")},
    };
    // One object lives across every step, so each update starts from what the step before left
    // behind.
    reports::DayFigures figures(40);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        figures.update(s.text);
        // After every change the kept figures must equal those read from scratch; SCOPED_TRACE
        // names the step that differs.
        EXPECT_EQ(kept(figures), fromScratch(s.text, 40));
    }
}

using DayFileReader = RulesTest;

// The reader gives what a plain read gives, however the file changed.
TEST_F(DayFileReader, EachReadGivesTheFileAsItIsNow)
{
    const QByteArray day = sampleday::text();
    QByteArray edited = day;
    edited[edited.indexOf("Burger")] = 'b';   // same size, changed in place
    QByteArray big;
    for (int n = 0; n < 8000; ++n) big += sale(n).toLatin1() + "\r\n";   // over a 1 MB piece
    QByteArray bigedited = big;
    bigedited[bigedited.size() - 10] = '9';
    struct Step { const char* what; QByteArray file; bool exists; };
    const Step steps[] = {
        {"no file", "", false},
        {"the day", day, true},
        {"the same again", day, true},
        {"a byte changed in place", edited, true},
        {"a sale more", edited + day.left(day.indexOf("\r\n") + 2), true},
        {"emptied", "", true},
        {"a big day", big, true},
        {"the big day again", big, true},
        {"its last piece changed", bigedited, true},
        {"\"\\x80\" and other high bytes", "\x80\xe9\xff\r\n", true},
    };
    reports::DayFileReader reader;
    const QString path = dataFile("mytodaydata.txt");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.exists)
            writeData("mytodaydata.txt", s.file);
        bool ok = false;
        EXPECT_EQ(reader.read(path, &ok), s.exists ? textfile::readAll(path) : QString());
        EXPECT_EQ(ok, s.exists);
    }
}

} // namespace
