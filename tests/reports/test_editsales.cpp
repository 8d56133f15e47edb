// The sale editor: the days it offers, the sales it lists with their marks,
// the day's totals, and deleting one sale from today's or a closed day's file.
#include "app/resize.h"
#include "core/moduletables.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/dayclose.h"
#include "reports/editsales.h"
#include "reports/frmeditsales.h"
#include "support/fixture.h"

#include <QDir>
#include <QProcess>

namespace {

// A cash sale, a card sale, a sale paid 5.00 in cash then 7.00 by card, and
// a cash refund, all of 11/10/2015.
const QByteArray line1 = "11/10/2015,11102015090000,Pie:12.50:1::0:0.00:20:12.5:#Cash:12.50,12.50,0,"
                         "0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
const QByteArray line2 = "11/10/2015,11102015093000,Tea:7.00:2::0:0.00:21:7:#Credit:7.00,7.00,0,0.00,"
                         "2,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
const QByteArray line3 = "11/10/2015,11102015100000,Cash:5.00~Plate:12.00:1::0:0.00:40:12:#Credit:7.00,"
                         "12.00,0,0.00,3,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
const QByteArray line4 = "11/10/2015,11102015110000,Refund Pie:-2.00#Cash:-2.00,-2.00,0,0.00,3,!default,"
                         ",,,,,,,,,0,0,0,0,,,,,11/10/2015 note,";

const QString cash = "[$$$$$Cash$$$$$]";
const QString credit = "[++++Credit++++]";

QByteArray linesOf(std::initializer_list<QByteArray> lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

class EditSalesTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        Clock::set(QDateTime(QDate(2015, 11, 14), QTime(10, 30)));
        writeData("data_dates.txt", "11-10-2015\r\n");
        writeData("11-10-2015.txt", linesOf({line1, line2, line3, line4}) + "\r\n");
    }

    frmeditsales& editor()
    {
        frmeditsales& e = form<frmeditsales>();
        e.show();
        return e;
    }

    frmeditsales& pickClosedDay()
    {
        frmeditsales& e = editor();
        e.List1->setListIndex(1);
        return e;
    }

    // Selects the entry of a sale line and deletes it.
    static void deleteSale(frmeditsales& e, const QByteArray& line)
    {
        for (int i = 0; i < e.List2->ListCount(); ++i)
            if (e.List2->List(i).mid(16) == QString::fromLatin1(line))
                e.List2->setListIndex(i);
        ASSERT_GE(e.List2->ListIndex(), 0);
        e.Command16->press();
    }

    static QString selected(frmeditsales& e)
    {
        return e.List2->ListIndex() < 0 ? QString() : e.List2->List(e.List2->ListIndex()).mid(16);
    }
};

TEST_F(EditSalesTest, ListsAClosedDayNewestFirstWithItsTotals)
{
    frmeditsales& e = editor();
    EXPECT_EQ(e.Caption(), "Edit Sales");
    EXPECT_EQ(e.List1->items(), QStringList({"Today", "11-10-2015"}));
    EXPECT_EQ(e.List1->ListIndex(), 0);

    e.List1->setListIndex(1);
    EXPECT_EQ(e.List2->items(),
              QStringList({cash + line4, cash + line3, credit + line2, cash + line1}));
    EXPECT_EQ(e.Text1->Text(), "Cash Sale: | 15.50 | Card Sale: | 14.00 | Total:  | 29.50");
    EXPECT_EQ(e.List2->ListIndex(), -1);
}

TEST_F(EditSalesTest, DeleteRewritesTheFileAndSelectsTheNextSaleOfTheSameMark)
{
    struct Case {
        QByteArray deleted;
        QByteArray file;
        QString totals;
        QString selected;
    } cases[] = {
        {line2, linesOf({line1, line3, line4}) + "\r\n",
         "Cash Sale: | 15.50 | Card Sale: | 7.00 | Total:  | 22.50", ""},
        {line1, linesOf({line2, line3, line4}) + "\r\n",
         "Cash Sale: | 3.00 | Card Sale: | 14.00 | Total:  | 17.00", QString::fromLatin1(line3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted.left(30).constData());
        writeData("11-10-2015.txt", linesOf({line1, line2, line3, line4}) + "\r\n");
        form<frmeditsales>().unload();
        frmeditsales& e = pickClosedDay();
        deleteSale(e, c.deleted);
        EXPECT_EQ(readData("11-10-2015.txt"), c.file);
        EXPECT_EQ(e.Text1->Text(), c.totals);
        EXPECT_EQ(selected(e), c.selected);
        EXPECT_EQ(e.List2->ListCount(), 3);
    }
}

TEST_F(EditSalesTest, OnlyDatesAreOfferedAsDays)
{
    writeData("data_dates.txt", "../x\r\n\r\n11-10-2015\r\n13-45-2015\r\n1-5-2016\r\n");
    frmeditsales& e = editor();
    EXPECT_EQ(e.List1->items(), QStringList({"Today", "11-10-2015", "01-05-2016"}));
    EXPECT_FALSE(QFile::exists(folder() + "/x.txt"));
    EXPECT_FALSE(dataExists("../x.txt"));

    // A listed day without a file shows nothing and leaves an empty file.
    e.List1->setListIndex(2);
    EXPECT_EQ(e.List2->ListCount(), 0);
    EXPECT_EQ(e.Text1->Text(), "Cash Sale: | 0.00 | Card Sale: | 0.00 | Total:  | 0.00");
    EXPECT_TRUE(dataExists("01-05-2016.txt"));
}

TEST_F(EditSalesTest, TodaysFileIsReadAgainAtEachDelete)
{
    writeData("mytodaydata.txt", linesOf({line1, line2}));
    frmeditsales& e = editor();
    EXPECT_EQ(e.List2->items(), QStringList({credit + line2, cash + line1}));
    EXPECT_EQ(e.Text1->Text(), "Cash Sale: | 0.00 | Card Sale: | 0.00 | Total:  | 0.00")
        << "sales of another day are listed but not counted";

    // A sale recorded while the list is shown survives a Delete.
    writeData("mytodaydata.txt", linesOf({line1, line2, line3}));
    deleteSale(e, line1);
    EXPECT_EQ(readData("mytodaydata.txt"), linesOf({line2, line3}) + "\r\n");

    // A file the day close emptied while the list was shown stays empty.
    writeData("mytodaydata.txt", "\r\n");
    deleteSale(e, line2);
    EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
    EXPECT_EQ(e.List2->ListCount(), 0);
}

TEST_F(EditSalesTest, NamesShowAsTheTicketShowedThemAndADeleteTakesTheChosenLine)
{
    const auto saleOf = [](const QString& stored, int k) {
        return "11/14/2015,1114201509000" + QString::number(k) + "," + stored +
               ":2.00:1::0:0.00:::#Cash:2.00,2.00,0,0.00," + QString::number(k);
    };
    const struct {
        QString typed;
        QString shown;
    } names[] = {{"A#B", "A#B"},
                 {"x:y", "x:y"},
                 {"#.#!:!.!", "#.#!:!.!"},
                 {"Fish, chips", "Fish. chips"},
                 {"!.!Bang", "!.!Bang"}};
    QString file;
    QStringList expected;
    for (int k = 0; k < int(std::size(names)); ++k) {
        file += saleOf(textrules::storedName(names[k].typed), k) + "\r\n";
        expected.prepend(cash + saleOf(names[k].shown, k));
    }
    // "p:q" in the usual form and in the marked form: two stored lines the
    // list shows alike.
    const QString usual = saleOf("p|q", 7);
    const QString marked = saleOf(QString(QChar(textrules::namemark)) + "p!|q", 7);
    file += marked + "\r\n" + usual + "\r\n";
    expected.prepend(cash + saleOf("p:q", 7));
    expected.prepend(cash + saleOf("p:q", 7));
    writeData("mytodaydata.txt", file.toUtf8());

    frmeditsales& e = editor();
    EXPECT_EQ(e.List2->items(), expected);
    for (const QString& entry : e.List2->items())
        EXPECT_FALSE(entry.contains(QChar(textrules::namemark))) << entry.toStdString();

    // The older of the two goes; the file keeps the other as stored.
    e.List2->setListIndex(1);
    e.Command16->press();
    EXPECT_EQ(e.List2->ListCount(), int(std::size(names)) + 1);
    QString rest;
    for (int k = 0; k < int(std::size(names)); ++k)
        rest += saleOf(textrules::storedName(names[k].typed), k) + "\r\n";
    EXPECT_EQ(QString::fromUtf8(readData("mytodaydata.txt")), rest + usual + "\r\n\r\n");
}

TEST_F(EditSalesTest, AfterAStoppedCloseADeleteIsFiledByTheNextCloseOnce)
{
    // Three sales of the day; the close stops after a step, the editor
    // deletes the 13.00 sale where it shows it, and the next close runs.
    const QByteArray s12 = "11/14/2015,11142015090000,Soup:12.00:1::0:0.00:::#Cash:12.00,12.00,0,0.00,1";
    const QByteArray s13 = "11/14/2015,11142015091000,Fish:13.00:1::0:0.00:::#Cash:13.00,13.00,0,0.00,2";
    const QByteArray s14 = "11/14/2015,11142015092000,Pie:14.00:1::0:0.00:::#Credit:14.00,14.00,0,0.00,3";
    for (dayclose::Step step : {dayclose::Step::WriteDayFile, dayclose::Step::MarkFiled}) {
        SCOPED_TRACE(int(step));
        writeData("data_dates.txt", "11-10-2015\r\n");
        QFile::remove(dataFile("11-14-2015.txt"));
        writeData("mytodaydata.txt", linesOf({s12, s13, s14}));
        dayclose::stopAfterStepOnce(step);
        dayclose::settle();
        form<frmeditsales>().unload();

        frmeditsales& e = editor();
        if (e.List2->ListCount() == 0)
            e.List1->setListIndex(e.List1->ListCount() - 1);   // the day just closed
        EXPECT_EQ(e.List2->ListCount(), 3);
        deleteSale(e, s13);
        EXPECT_EQ(e.List2->ListCount(), 2);

        EXPECT_FALSE(dayclose::settle().failed());
        const QByteArray day = readData("11-14-2015.txt");
        EXPECT_EQ(day.count(s12), 1);
        EXPECT_EQ(day.count(s13), 0);
        EXPECT_EQ(day.count(s14), 1);
        EXPECT_EQ(readData("data_dates.txt"), QByteArray("11-10-2015\r\n11-14-2015\r\n"));
        EXPECT_EQ(readData("mytodaydata.txt"), QByteArray("\r\n"));
    }
}

// A delete that cannot be written (a full disk, or a day close stopped
// half-way that cannot be put right yet) says so; the sale stays listed.
TEST_F(EditSalesTest, ADeleteThatCannotBeWrittenSaysSo)
{
    frmeditsales& e = pickClosedDay();
    msgbox::clearShown();
    textfile::failNextWrite();
    deleteSale(e, line2);
    EXPECT_EQ(messages(), QStringList{"The sale was not deleted: data/11-10-2015.txt could not be changed."});
    EXPECT_EQ(readData("11-10-2015.txt"), linesOf({line1, line2, line3, line4}) + "\r\n");
    EXPECT_EQ(e.List2->ListCount(), 4);
}

// Two registers on one data folder: this one shows today's sales in the
// editor while the other one closes the day or deletes the sale. The
// delete then says where the sale is, never looks done, and the window
// shows the days and sales as the files are now.
TEST_F(EditSalesTest, ADeleteAfterTheOtherRegistersChangeSaysWhereTheSaleIs)
{
    const QByteArray gyoza = "11/14/2015,T0000,Gyoza:27.65:1::0:0.00:::#Cash:27.65,27.65,0,0.00,1";
    const QByteArray soup = "11/14/2015,11142015091000,Soup:6.00:1::0:0.00:::#Credit:6.00,6.00,0,0.00,2";
    const struct {
        const char* what;
        QStringList other;   // the other register's run
        QString message;
        QByteArray today, closed;   // mytodaydata.txt and 11-14-2015.txt afterwards
        QStringList days, listed;
    } cases[] = {
        {"closed the day",
         {"close", "1"},
         "The sale was not deleted: data/mytodaydata.txt no longer holds it. It is now in "
         "data/11-14-2015.txt, where a day close filed it: pick 11-14-2015 in the day list to "
         "delete it there.",
         "\r\n",
         linesOf({soup, gyoza}) + "\r\n",
         {"Today", "11-10-2015", "11-14-2015"},
         {}},
        {"deleted the sale",
         {"edit", "1", "0", "T"},
         "The sale was not deleted: data/mytodaydata.txt no longer holds it. No sale file or day "
         "file holds it now: it was deleted on another register. The list shows the files as they "
         "are now.",
         linesOf({soup}) + "\r\n",
         QByteArray(),
         {"Today", "11-10-2015"},
         {credit + QString::fromLatin1(soup)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form<frmeditsales>().unload();
        QFile::remove(dataFile("11-14-2015.txt"));
        writeData("data_dates.txt", "11-10-2015\r\n");
        writeData("mytodaydata.txt", linesOf({soup, gyoza}));
        frmeditsales& e = editor();
        ASSERT_EQ(e.List2->ListCount(), 2);
        e.List2->setListIndex(0);   // Gyoza, the newest

        QProcess other;
        other.start(QStringLiteral(REGISTER_HELPER), QStringList{folder()} + c.other);
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0);

        msgbox::clearShown();
        e.Command16->press();
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(readData("mytodaydata.txt"), c.today);
        EXPECT_EQ(readData("11-14-2015.txt"), c.closed);
        EXPECT_EQ(e.List1->items(), c.days);
        EXPECT_EQ(e.List1->ListIndex(), 0);
        EXPECT_EQ(e.List2->items(), c.listed);

        if (c.closed.isEmpty())
            continue;
        // Where the message points, the sale is deleted.
        e.List1->setListIndex(2);
        msgbox::clearShown();
        deleteSale(e, gyoza);
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(readData("11-14-2015.txt"), linesOf({soup}) + "\r\n");
    }
}

TEST_F(EditSalesTest, CloseUnloadsAndTheNextOpeningStartsAfresh)
{
    frmeditsales& e = pickClosedDay();
    e.Command25->press();
    EXPECT_FALSE(e.isLoaded());
    editor();
    EXPECT_EQ(e.List1->ListIndex(), 0);
    EXPECT_TRUE(e.deletedmark.isEmpty());
}

TEST(EditSalesRules, MarksTotalsAndDeletion)
{
    // The mark looks at the whole line: a card sale of an item named with
    // "Cash" is marked cash, but counts as card.
    const QString cardSale = "11/10/2015,1,Cashew:8.00:1::0:0.00:::#Credit:8.00,8.00,0,0.00,1";
    EXPECT_EQ(editsales::markof(cardSale), editsales::cashmark);
    EXPECT_EQ(editsales::markof("11/10/2015,1,Tea:1.00#Credit:1.00"), editsales::creditmark);
    EXPECT_EQ(editsales::markof("11/10/2015,1,Tea:1.00#Card:1.00"), QString());
    const auto t = editsales::totals(cardSale + "\r\n", "1/1/2000", QDate(2015, 11, 10));
    EXPECT_EQ(editsales::totalsline(t), "Cash Sale: | 0.00 | Card Sale: | 8.00 | Total:  | 8.00");
    // Today's lines count whatever day is picked; other days only when picked.
    const QString mixed = "11/14/2015,1,Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1\r\n"
                          "11/9/2015,2,Tea:2.00:1::0:0.00:::#Cash:2.00,2.00,0,0.00,1\r\n"
                          "11/10/2015,3,Tea:4.00:1::0:0.00:::#Cash:abc,4.00,0,0.00,1\r\n";
    EXPECT_DOUBLE_EQ(editsales::totals(mixed, "11/14/2015", QDate(2015, 11, 9)).cash, 3.0);
    EXPECT_DOUBLE_EQ(editsales::totals(mixed, "11/14/2015", QDate()).cash, 1.0);
    EXPECT_DOUBLE_EQ(editsales::totals(mixed, "11/14/2015", QDate(2015, 11, 10)).cash, 1.0)
        << "an amount that is no number adds nothing";
}

class EditSalesFiles : public RegisterTest {};

TEST_F(EditSalesFiles, DeletingOneOfTwoIdenticalLinesKeepsTheOther)
{
    writeData("d.txt", "A\r\n\r\nB\r\nA\r\nC\r\n");
    const QString path = dataFile("d.txt");
    EXPECT_EQ(editsales::deleteline(path, "A"), editsales::Deleted::Yes);
    EXPECT_EQ(readData("d.txt"), QByteArray("A\r\nB\r\nC\r\n\r\n"));
    EXPECT_EQ(editsales::deleteline(path, "Z"), editsales::Deleted::NoSuchLine);
    EXPECT_EQ(readData("d.txt"), QByteArray("A\r\nB\r\nC\r\n\r\n"));
    EXPECT_EQ(editsales::deleteline(dataFile("missing.txt"), "A"), editsales::Deleted::NoSuchLine);
    EXPECT_FALSE(dataExists("missing.txt"));
}

} // namespace
