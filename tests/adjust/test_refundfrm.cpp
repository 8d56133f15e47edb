// The refund window: amount entry, the receipt search, the day a refund is
// booked into, the refund line and the refund receipt.
#include "adjust/refundfrm.h"
#include "app/alertbigbox.h"
#include "app/resize.h"
#include "core/moduletables.h"
#include "order/receiptnumber.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "reports/onedayreport.h"
#include "support/captionfit.h"
#include "support/orderfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// A Tea sale of 11/10/2015, filed with its day.
const QByteArray teaSale = "11/10/2015,11102015093000,Tea:7.00:1::0:0.00:21:7:#Cash:7.00,7.00,0,0.00,"
                           "2,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";

QStringList crlfLines(const QString& text) { return text.split(QRegularExpression("\r\n|\n")); }

class RefundTest : public ShownScreen<mainform, TenderTest> {
protected:
    void SetUp() override
    {
        ShownScreen<mainform, TenderTest>::SetUp();
        // A fresh run: no receipt number taken by an earlier test.
        sales::forgetreceiptnumbers();
        settings([] { mod::taxsettings[mod::tax::main] = "0.08"; });
        // Paper wide enough for every receipt line, so a print reads line
        // for line as its box (wrapping is the printer's own test).
        printerCapture->setScaleWidth(65 * 12 * 12);
    }

    refundfrm& open()
    {
        screen().Command37->press();
        // The window takes the focus as it comes up (into the receipt box).
        QCoreApplication::processEvents();
        return form<refundfrm>();
    }

    // Keys of the on-screen keyboard by caption ("<" for "<<", "^" for CAP).
    static void keys(refundfrm& r, const QString& typed)
    {
        for (QChar c : typed) {
            int index = -1;
            if (c == u'<')
                index = 38;
            else if (c == u'^')
                index = 27;
            else if (c == u'.')
                index = 39;
            else if (c.isDigit())
                index = 28 + int(QStringLiteral("5376421908").indexOf(c));
            else if (c.toUpper() == u'P')
                index = 25;
            else
                index = c.toUpper().unicode() < u'P' ? c.toUpper().unicode() - u'A'
                                                     : 15 + c.toUpper().unicode() - u'Q';
            r.cmdkeyletter(index)->press();
        }
        QCoreApplication::processEvents();
    }

    // Characters typed on the hardware keyboard into a box that has no
    // typing of its own (the note box's line).
    static void type(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &press);
        }
    }

    // A click on an entry of the day list, as the mouse gives it.
    static void pick(refundfrm& r, const QString& entry)
    {
        const QList<QListWidgetItem*> found = r.List1->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        QWidget* port = r.List1->viewport();
        const QPointF at = r.List1->visualItemRect(found.first()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, port->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(port, &e);
        }
        ASSERT_EQ(r.List1->Text(), entry);
    }

    // A click into a box: it takes the focus.
    static void take(QWidget* w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // An amount typed on the keyboard into the amount entry.
    void amount(refundfrm& r, const QString& digits)
    {
        take(r.txtprice);
        keys(r, digits);
    }

    QString refundLine(const QString& date, const QString& number, const QString& elements,
                       const QString& total, const QString& tax)
    {
        return date + "," + number + "," + elements + "," + total + "," + tax +
               ",0.00,,!default,,,,,,,,,,,,,,,,,,11/14/2015:,,,,,,";
    }

    const PrintJob* lastJob() const
    {
        return printerCapture->jobs().isEmpty() ? nullptr : &printerCapture->jobs().last();
    }
};

TEST_F(RefundTest, ADayListThatCannotBeCreatedIsNamed)
{
    screen();
    msgbox::clearShown();
    textfile::failNextWrite();
    refundfrm& r = open();
    EXPECT_EQ(messages(), QStringList({"data/data_dates.txt could not be created: the data folder "
                                       "cannot be written."}));
    EXPECT_EQ(r.List1->items(), QStringList{"Today"});
    EXPECT_FALSE(dataExists("data_dates.txt"));
}

TEST_F(RefundTest, CashAndCardRefundsOfTenDollarsIntoToday)
{
    for (const QString kind : {"Cash", "Credit"}) {
        SCOPED_TRACE(kind.toStdString());
        writeData("mytodaydata.txt", "\r\n");
        sales::forgetreceiptnumbers();
        QFile::remove(dataFile("receiptnumbers.txt"));   // a fresh day
        printerCapture->clearJobs();
        mainform& s = screen();
        refundfrm& r = open();
        EXPECT_EQ(r.getform, &s);
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(r.window()->windowHandle()->transientParent(), s.window()->windowHandle());
        EXPECT_EQ(r.List1->items(), QStringList{"Today"});
        EXPECT_EQ(r.List1->ListIndex(), 0);
        EXPECT_TRUE(dataExists("data_dates.txt"));
        EXPECT_EQ(readData("data_dates.txt"), "");
        EXPECT_FALSE(ctl::visible(r.Text2));

        amount(r, "1000");
        EXPECT_EQ(r.Text1->Text(), "10.00");
        r.Command10->press();   // Defect
        EXPECT_EQ(r.txtreason->Text(), "Defect");
        (kind == "Cash" ? r.Command37 : r.Command2)->press();

        EXPECT_EQ(readData("mytodaydata.txt"),
                  "\r\n" +
                      refundLine("11/14/2015", "11142015103000", "Defect:-10.00#" + kind + ":-10.8", "-10.8",
                                 "-0.80")
                          .toLatin1() +
                      "\r\n");
        const QStringList receipt = {"Cafe",
                                     "1 Main St",
                                     "Town",
                                     "",
                                     "10:30:00 11/14/2015",
                                     "",
                                     "Refund for Date: Today",
                                     "Refund Reason: Defect",
                                     "Refunded Amount: 10.00",
                                     "Refund Note: ",
                                     "Refunded Tax: 0.80",
                                     "Refunded Type: " + kind,
                                     "Total Refunded: 10.80",
                                     "",
                                     "Please keep any documentation",
                                     "along with this receipt."};
        EXPECT_EQ(crlfLines(r.Text2->Text()), receipt);
        ASSERT_NE(lastJob(), nullptr);
        EXPECT_EQ(lastJob()->lines(), receipt);
        EXPECT_EQ(lastJob()->items.first().font.name, "Consolas");
        EXPECT_EQ(lastJob()->items.first().font.size, 12);
        for (QWidget* c :
             {(QWidget*)r.Text2, (QWidget*)r.Command16, (QWidget*)r.Command25, (QWidget*)r.Command26})
            EXPECT_TRUE(ctl::visible(c));
        // No key shows between the receipt's buttons.
        EXPECT_FALSE(ctl::visible(r.Frame5));
        EXPECT_EQ(r.Text1->Text(), "");
        EXPECT_EQ(r.txtprice->Text(), "");
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(pulses(), 0);   // the drawer stays shut
        // The refund's cashier and note go no further.
        EXPECT_EQ(mod::recordtail[7 - 6], "");
        EXPECT_EQ(mod::recordtail[25 - 6], "");
        r.Command26->press();
        EXPECT_FALSE(r.isLoaded());
    }
}

TEST_F(RefundTest, ReasonShowsAsItReadsBackNoteEscapedTheLineAfterASale)
{
    mainform& s = screen();
    typePrice(s, "450");
    s.txtprice->typeKey(13);
    s.cmdcash->press();
    ASSERT_EQ(saleLines().size(), 1);
    Clock::set(QDateTime(QDate(2015, 11, 14), QTime(10, 35, 0)));

    refundfrm& r = open();
    take(r.txtreason);
    r.txtreason->typeText("A,B#C:D~E");
    type(r.Combo1->lineEdit(), "x,y#z");
    amount(r, "500");
    r.Command2->press();
    // The window and its receipt show the reason as the line reads back
    // (commas as points); the line stores it escaped.
    EXPECT_EQ(r.txtreason->Text(), "A.B#C:D~E");
    EXPECT_EQ(r.Combo1->Text(), "x.y*z");
    const QString line = saleLines().last();
    EXPECT_EQ(line,
              "11/14/2015,11142015103500,A.B!*!C|D~E:-5.00#Credit:-5.4,-5.4,-0.40,0.00,1,!default,,,,,,,"
              ",,,0,0,0,0,,,,,11/14/2015:x.y*z,,,,,,");
    const QStringList receipt = crlfLines(r.Text2->Text());
    EXPECT_EQ(receipt[7], "Refund Reason: A.B#C:D~E");
    ASSERT_NE(lastJob(), nullptr);
    EXPECT_EQ(lastJob()->lines()[7], "Refund Reason: A.B#C:D~E");

    // "Refund More" keeps the reason shown, and it is stored the same again.
    r.Command25->press();
    amount(r, "100");
    r.Command37->press();
    EXPECT_EQ(r.txtreason->Text(), "A.B#C:D~E");
    EXPECT_TRUE(saleLines().last().contains(",A.B!*!C|D~E:-1.00#Cash:"));
    EXPECT_EQ(receipt[10], "Refunded Tax: 0.40");
    EXPECT_EQ(receipt[12], "Total Refunded: 5.40");
    const sales::salerecord rec = sales::parsesalerecord(line);
    EXPECT_EQ(rec.elements.size(), 1);
    EXPECT_TRUE(rec.partpayments.isEmpty());
}

// A day close stopped half-way (a kill) that cannot be put right yet
// leaves the day's sales between the sale file and the day file: a refund
// written then would be filed twice or lost, so it waits, with a word.
TEST_F(RefundTest, ARefundWaitsForAStoppedDayCloseToBePutRight)
{
    const QByteArray sale = "11/13/2015,11132015093000,Tea:7.00:1::0:0.00:21:7:#Cash:7.00,7.00,0,0.00,"
                            "2,,,,,,,,,,,0,0,0,0,,,,,,,,,,,\r\n";
    writeData("mytodaydata.txt", "\r\n" + sale);
    dayclose::stopAfterStepOnce(dayclose::Step::WriteDayFile);
    dayclose::fileTheDay();
    // The day file written so far cannot be read back (a folder in its place).
    ASSERT_TRUE(QFile::remove(dataFile("11-13-2015.txt")));
    ASSERT_TRUE(QDir().mkpath(dataFile("11-13-2015.txt")));

    refundfrm& r = open();
    msgbox::clearShown();
    amount(r, "100");
    r.Command10->press();   // Defect
    r.Command37->press();   // Cash
    EXPECT_EQ(messages(), QStringList{"This refund was not recorded: its sale file is missing or could not "
                                      "be written."});
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n" + sale);
    EXPECT_TRUE(printerCapture->jobs().isEmpty());

    // Once the close can be put right (undone here), the refund is taken.
    ASSERT_TRUE(QDir(dataFile("11-13-2015.txt")).removeRecursively());
    msgbox::clearShown();
    r.Command37->press();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_FALSE(dataExists("dayclosepending.txt"));
    EXPECT_FALSE(dataExists("11-13-2015.txt"));
    const QStringList lines = textfile::splitLines(QString::fromLatin1(readData("mytodaydata.txt")));
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_EQ(lines[1] + "\r\n", QString::fromLatin1(sale));
    // Under a number of its own: the refused try took the first second.
    EXPECT_TRUE(lines[2].startsWith("11/14/2015,11142015103001,Defect:-1.00#Cash:-1.08,"))
        << lines[2].toStdString();
}

TEST_F(RefundTest, TheDailyReportReadsTheRefundBack)
{
    refundfrm& r = open();
    amount(r, "1000");
    r.Command10->press();   // Defect
    r.Command37->press();
    r.Command26->press();
    ASSERT_EQ(saleLines().size(), 1);

    // The shared reader: one line, no part payment, a refund.
    const sales::salerecord rec = sales::parsesalerecord(saleLines().first());
    EXPECT_TRUE(rec.isrefund());
    EXPECT_TRUE(rec.partpayments.isEmpty());
    ASSERT_EQ(rec.elements.size(), 1);
    EXPECT_EQ(rec.elements[0].itemname, u"Defect");
    EXPECT_EQ(rec.elements[0].lineamount, u"-10.00");
    EXPECT_TRUE(rec.payment.iscash());
    EXPECT_DOUBLE_EQ(rec.cashpaid(), -10.8);
    EXPECT_EQ(rec.taxtotal(), u"-0.80");

    // The daily report as "Report" opens it: the refund's date is today's,
    // so nothing is filed.
    mod::askpasswordflag = "0";
    const QByteArray day = readData("mytodaydata.txt");
    screen().Command1->press();
    onedayreport& report = form<onedayreport>();
    ASSERT_TRUE(report.isVisible());
    EXPECT_EQ(readData("mytodaydata.txt"), day);
    EXPECT_FALSE(dataExists("11-14-2015.txt"));
    EXPECT_EQ(readData("data_dates.txt"), "");

    const QStringList summary = report.txtreport1->Text().split(u'\n');
    for (const char* shown :
         {"Tot Refnds:\t-10.80", "Gross Sale:\t-10", "Total Tax:\t-0.80", "Total W/Tax:\t-10.80"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(shown))) << shown;
    const QStringList detailed = report.Text1->Text().split(u'\n');
    for (const char* shown : {"Defect               1[-10.00]", "Cash Sale:\t-10.80", "Taxable:  \t-10.00"})
        EXPECT_TRUE(detailed.contains(QString::fromLatin1(shown))) << shown;
    for (const QString& row : detailed)
        EXPECT_FALSE(row.startsWith("Strt Inv")) << row.toStdString();
}

// Two extra taxes that make up the main rate: a sale of 36.67 and a
// refund of 7.77 leave split lines that add up to the day's tax.
TEST_F(RefundTest, TheDaysSplitTaxesAddUpWithARefund)
{
    settings([] {
        mod::taxsettings[mod::tax::main] = "0.075";
        mod::taxsettings[mod::tax::extraname(0)] = "HST, prov";
        mod::taxsettings[mod::tax::extrarate(0)] = "0.06";
        mod::taxsettings[mod::tax::extraname(1)] = "Levy, city";
        mod::taxsettings[mod::tax::extrarate(1)] = "0.015";
    });
    mainform& s = screen();
    typePrice(s, "3667");
    s.txtprice->typeKey(13);
    s.cmdcash->press();
    refundfrm& r = open();
    amount(r, "777");
    r.Command2->press();
    r.Command26->press();
    ASSERT_EQ(saleLines().size(), 2);
    const sales::salerecord refund = sales::parsesalerecord(saleLines().last());
    EXPECT_EQ(refund.taxtotal(), u"-0.58");
    EXPECT_EQ(refund.extrataxname(1), u"HST. prov");
    EXPECT_EQ(refund.extrataxamount(1), u"-0.46");
    EXPECT_EQ(refund.extrataxname(2), u"Levy. city");
    EXPECT_EQ(refund.extrataxamount(2), u"-0.12");

    mod::askpasswordflag = "0";
    screen().Command1->press();
    const QStringList summary = form<onedayreport>().txtreport1->Text().split(u'\n');
    for (const char* shown : {"HST, prov\t1.74", "Levy, city\t0.43", "Total Tax:\t2.17"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(shown))) << shown;
}

TEST_F(RefundTest, TheReceiptShowsTheBusinessLinesWithTheirCommas)
{
    // The settings keep a comma of these lines as "!.!".
    settings([] {
        mod::taxsettings[mod::tax::main] = "0.08";
        mod::businessinfo[0] = "Cafe!.! Inc";
        mod::businessinfo[1] = "1 Main St!.! Suite 2";
    });
    refundfrm& r = open();
    amount(r, "100");
    r.Command37->press();
    const QStringList receipt = crlfLines(r.Text2->Text());
    EXPECT_EQ(receipt.mid(0, 3), QStringList({"Cafe, Inc", "1 Main St, Suite 2", "Town"}));
    ASSERT_NE(lastJob(), nullptr);
    EXPECT_EQ(lastJob()->lines().mid(0, 3), receipt.mid(0, 3));
}

TEST_F(RefundTest, AFoundReceiptsDayTakesTheRefundsUntilAnotherSearch)
{
    writeData("data_dates.txt", "11-10-2015\r\n11-10-2015\r\n../x\r\n");
    writeData("11-10-2015.txt", teaSale + "\r\n\r\n");
    refundfrm& r = open();
    EXPECT_EQ(r.List1->items(), QStringList({"Today", "11-10-2015", "11-10-2015"}));

    take(r.Text3);
    keys(r, "11102015093000");
    EXPECT_EQ(r.Text3->Text(), "11102015093000");
    r.Command28->press();
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Found: Please continue");
    EXPECT_FALSE(r.Text3->isEnabled());
    EXPECT_EQ(r.Command28->Caption(), "Found");
    EXPECT_FALSE(r.Command28->isEnabled());

    amount(r, "500");
    r.Command12->press();   // Wrong order
    r.Command2->press();
    EXPECT_EQ(lines("11-10-2015.txt").last(),
              refundLine("11/10/2015", "11102015093000", "Wrong order:-5.00#Credit:-5.4", "-5.4", "-0.40"));
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n");
    // The receipt names the day the refund went into, not the list's "Today".
    EXPECT_EQ(crlfLines(r.Text2->Text())[6], "Refund for Date: 11-10-2015");

    // "Refund More" ends the receipt and its day: the next refund goes
    // into the day the list shows.
    r.Command25->press();
    EXPECT_FALSE(ctl::visible(r.Text2));
    EXPECT_TRUE(ctl::visible(r.Frame5));
    EXPECT_EQ(r.Text3->Text(), "");
    EXPECT_TRUE(r.Text3->isEnabled());
    EXPECT_TRUE(r.Command28->isEnabled());
    EXPECT_EQ(r.Command28->Caption(), "Found");
    amount(r, "500");
    r.Command37->press();
    EXPECT_EQ(lines("11-10-2015.txt").size(), 2);
    EXPECT_EQ(saleLines().size(), 1);
    EXPECT_EQ(sales::parsesalerecord(saleLines().last()).receiptnumber(), u"11142015103000");
    EXPECT_EQ(crlfLines(r.Text2->Text())[6], "Refund for Date: Today");

    // A number the day does not hold keeps the day, and the receipt says so.
    r.Command25->press();
    r.Text3->typeText("11102015093001");
    r.Command28->press();
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Not Found");
    EXPECT_TRUE(r.Text3->isEnabled());
    amount(r, "100");
    r.Command37->press();
    EXPECT_EQ(lines("11-10-2015.txt").size(), 3);
    EXPECT_EQ(crlfLines(r.Text2->Text())[6], "Refund for Date: 11-10-2015");
    EXPECT_EQ(saleLines().size(), 1);
}

// Wherever a refund goes, after whatever the cashier did with the receipt
// box and the day list, the line is in the day its receipt names.
TEST_F(RefundTest, ARefundIsBookedIntoTheDayItsReceiptNames)
{
    writeData("data_dates.txt", "11-10-2015\r\n11-12-2015\r\n");
    writeData("11-10-2015.txt", teaSale + "\r\n");
    writeData("11-12-2015.txt", "\r\n");
    // After finding the Tea receipt and refunding 1.00 against it.
    using Step = std::function<void(RefundTest&, refundfrm&)>;
    const Step more = [](RefundTest&, refundfrm& r) { r.Command25->press(); };
    const Step pickToday = [](RefundTest&, refundfrm& r) { pick(r, "Today"); };
    const Step pickOther = [](RefundTest&, refundfrm& r) { pick(r, "11-12-2015"); };
    const Step clearBox = [](RefundTest&, refundfrm& r) {
        r.Command25->press();
        r.Text3->typeText("11102015093001");   // not in that day: the day stays
        r.Command28->press();
        take(r.Text3);
        r.Command4->press();   // Clear
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QString file, named;
    } cases[] = {
        {"nothing: the found receipt's day", {}, "11-10-2015.txt", "11-10-2015"},
        {"Refund More", {more}, "mytodaydata.txt", "Today"},
        {"Refund More, then Today picked", {more, pickToday}, "mytodaydata.txt", "Today"},
        {"Refund More, then another day picked", {more, pickOther}, "11-12-2015.txt", "11-12-2015"},
        {"another day picked with the receipt found", {pickOther}, "11-12-2015.txt", "11-12-2015"},
        {"Today picked again with the receipt found", {pickToday}, "mytodaydata.txt", "Today"},
        {"a searched number cleared from its box", {clearBox}, "mytodaydata.txt", "Today"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeData("mytodaydata.txt", "\r\n");
        writeData("11-10-2015.txt", teaSale + "\r\n");
        writeData("11-12-2015.txt", "\r\n");
        refundfrm& r = open();
        r.Text3->typeText("11102015093000");
        r.Command28->press();
        ASSERT_FALSE(r.Text3->isEnabled());
        amount(r, "100");
        r.Command37->press();
        ASSERT_EQ(lines("11-10-2015.txt").size(), 2);

        for (const Step& step : c.steps)
            step(*this, r);
        r.Command4->press();
        amount(r, "200");
        r.Command2->press();
        const QStringList receipt = crlfLines(r.Text2->Text());
        EXPECT_EQ(receipt[6], "Refund for Date: " + c.named);
        EXPECT_EQ(receipt[8], "Refunded Amount: 2.00");
        // The 2.00 refund and nothing else in the file the receipt names.
        const QStringList booked = lines(c.file);
        ASSERT_FALSE(booked.isEmpty());
        EXPECT_TRUE(booked.last().contains("-2.00#Credit")) << booked.last().toStdString();
        const int refunds2 = int(std::count_if(booked.begin(), booked.end(),
                                               [](const QString& l) { return l.contains("-2.00#"); }));
        EXPECT_EQ(refunds2, 1);
        for (const QString other : {"mytodaydata.txt", "11-10-2015.txt", "11-12-2015.txt"}) {
            if (other != c.file) {
                EXPECT_FALSE(readData(other).contains("-2.00#")) << other.toStdString();
            }
        }
        // The field 0 date is the day's own.
        const QString date = sales::parsesalerecord(booked.last()).saledate().toString();
        EXPECT_EQ(date, c.named == "Today" ? "11/14/2015" : QString(c.named).replace('-', '/'));
        r.Command26->press();
    }
}

// A refund given without a receipt takes a number no other record of the
// register's day holds: not a sale's of the same second, not another
// refund's, whichever file it goes into.
TEST_F(RefundTest, ARefundWithoutAReceiptHasANumberOfItsOwn)
{
    writeData("data_dates.txt", "11-10-2015\r\n");
    writeData("11-10-2015.txt", teaSale + "\r\n");
    mainform& s = screen();
    const auto sell = [&] {
        typePrice(s, "450");
        s.txtprice->typeKey(13);
        s.cmdcash->press();
    };
    sell();
    refundfrm& r = open();
    for (const char* day : {"Today", "11-10-2015", "Today"}) {
        r.Command25->press();
        pick(r, day);
        amount(r, "100");
        r.Command37->press();
    }
    r.Command26->press();
    sell();
    QStringList numbers;
    for (const char* file : {"mytodaydata.txt", "11-10-2015.txt"})
        for (const QString& line : lines(file))
            if (!line.isEmpty())
                numbers << sales::parsesalerecord(line).receiptnumber().toString();
    ASSERT_EQ(numbers.size(), 6);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 6) << numbers.join(' ').toStdString();
    // All of them of today, the clock never moved.
    for (const QString& n : numbers.mid(0, 4))
        EXPECT_TRUE(n.startsWith("1114201510300")) << n.toStdString();

    // Numbers taken in an earlier run are in today's file: a new run
    // keeps off them too.
    sales::forgetreceiptnumbers();
    refundfrm& again = open();
    amount(again, "100");
    again.Command37->press();
    const QStringList today = lines("mytodaydata.txt");
    const QString last = sales::parsesalerecord(today.last()).receiptnumber().toString();
    for (const QString& line : today.mid(0, today.size() - 1))
        EXPECT_FALSE(line.contains(',' + last + ',')) << line.toStdString();
}

// A receipt whose number another sale of its day holds too (older files):
// the refund stays within the smaller of them, whichever is newer.
TEST_F(RefundTest, AReceiptSharingItsNumberCountsOnlyOneSale)
{
    const QByteArray cash = "11/10/2015,11102015093000,Cash1:2.15:1::0:0.00:21:2.15:#Cash:2.15,2.15,0,0.00,"
                            "2,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
    const QByteArray table = "11/10/2015,11102015093000,Borscht:7.90:8::0:0.00:21:63.2:#Cash:100.40,100.40,0,"
                             "0.00,3,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
    writeData("data_dates.txt", "11-10-2015\r\n");
    settings([] { mod::taxsettings[mod::tax::main] = "0.07"; });
    for (const QByteArray& file : {cash + "\r\n" + table + "\r\n", table + "\r\n" + cash + "\r\n"}) {
        writeData("11-10-2015.txt", file);
        msgbox::clearShown();
        refundfrm& r = open();
        take(r.Text3);
        keys(r, "11102015093000");
        r.Command28->press();
        ASSERT_FALSE(r.Text3->isEnabled());
        amount(r, "300");   // 3.21 with tax
        r.Command37->press();
        EXPECT_EQ(messages(), QStringList{"Receipt 11102015093000 has 2.15 left to refund, tax included "
                                          "(at most 2.01 before tax). Its number stands on 2 sales; the "
                                          "smallest counts. This refund was not recorded."});
        EXPECT_EQ(lines("11-10-2015.txt").size(), 2);
        r.Command4->press();
        amount(r, "201");   // 2.15
        r.Command37->press();
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(lines("11-10-2015.txt").size(), 3);
        r.Command26->press();
    }
}

// The refund receipt prints the tax the line records, to the cent.
TEST_F(RefundTest, TheReceiptsTaxIsTheRecordedTax)
{
    settings([] { mod::taxsettings[mod::tax::main] = "0.0875"; });
    refundfrm& r = open();
    for (const auto& [typed, tax, total] :
         {std::tuple{"1000", "0.88", "10.88"}, {"500", "0.44", "5.44"}, {"1", "0.00", "0.01"}}) {
        SCOPED_TRACE(typed);
        r.Command25->press();
        amount(r, typed);
        r.Command37->press();
        EXPECT_EQ(sales::parsesalerecord(saleLines().last()).taxtotal(), u'-' + QString(tax));
        const QStringList receipt = crlfLines(r.Text2->Text());
        EXPECT_EQ(receipt[10], QString("Refunded Tax: ") + tax);
        EXPECT_EQ(receipt[12], QString("Total Refunded: ") + total);
        ASSERT_NE(lastJob(), nullptr);
        EXPECT_EQ(lastJob()->lines(), receipt);
    }
}

// A refund against a found receipt takes at most what the receipt has
// left: its total less the refunds already recorded against it, in its
// day file and in today's sale file. Other refunds are not limited.
TEST_F(RefundTest, ARefundAgainstAReceiptStaysWithinIt)
{
    writeData("data_dates.txt", "11-10-2015\r\n");
    writeData("11-10-2015.txt", teaSale + "\r\n");   // 7.00
    refundfrm& r = open();
    const auto find = [&] {
        r.Command25->press();   // Refund More, when the receipt shows
        r.Text3->typeText("11102015093000");
        r.Command28->press();
        ASSERT_FALSE(r.Text3->isEnabled());
    };
    find();

    // 10.00 and 6.49 come to more than 7.00 with their tax: refused, kept.
    for (const char* typed : {"1000", "649"}) {
        SCOPED_TRACE(typed);
        msgbox::clearShown();
        r.Command4->press();
        amount(r, typed);
        r.Command37->press();
        EXPECT_EQ(messages(), QStringList{"Receipt 11102015093000 has 7.00 left to refund, tax included "
                                          "(at most 6.48 before tax). This refund was not recorded."});
        EXPECT_EQ(lines("11-10-2015.txt").size(), 1);
        EXPECT_TRUE(printerCapture->jobs().isEmpty());
        EXPECT_FALSE(ctl::visible(r.Text2));
        EXPECT_EQ(mod::recordtail[7 - 6], "");
    }

    // A refund of 1.00 (1.08) recorded against it in today's file before,
    // then 3.00 (3.24) and 2.48 (2.68): together 7.00, all taken.
    writeData("mytodaydata.txt",
              "\r\n" +
                  refundLine("11/14/2015", "11102015093000", "Defect:-1.00#Cash:-1.08", "-1.08", "-0.08")
                      .toLatin1() +
                  "\r\n");
    msgbox::clearShown();
    r.Command4->press();
    amount(r, "300");
    r.Command37->press();
    find();
    msgbox::clearShown();
    amount(r, "249");   // 2.69
    r.Command2->press();
    EXPECT_EQ(messages(), QStringList{"Receipt 11102015093000 has 2.68 left to refund, tax included "
                                      "(at most 2.48 before tax). This refund was not recorded."});
    r.Command4->press();
    amount(r, "248");
    r.Command2->press();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(lines("11-10-2015.txt").size(), 3);
    EXPECT_EQ(printerCapture->jobs().size(), 2);

    // Nothing more against it, whatever day it is booked into.
    find();
    msgbox::clearShown();
    amount(r, "1");
    r.Command37->press();
    EXPECT_EQ(messages(), QStringList{"Receipt 11102015093000 has 0.00 left to refund, tax included. "
                                      "This refund was not recorded."});
    EXPECT_EQ(lines("11-10-2015.txt").size(), 3);

    // A refund not against the receipt stays as it was: any amount.
    r.Command1->press();
    refundfrm& again = open();
    again.List1->setListIndex(1);
    amount(again, "50000");
    again.Command37->press();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(lines("11-10-2015.txt").size(), 4);
    EXPECT_EQ(lines("11-10-2015.txt").last().section(',', 3, 3), "-540");
}

TEST_F(RefundTest, NumbersThatNameNoFileFallBackToTheList)
{
    writeData("data_dates.txt", "11-10-2015\r\n");
    writeData("11-10-2015.txt", teaSale + "\r\n");
    refundfrm& r = open();
    r.Text3->typeText("1234567890");
    r.Command28->press();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(r.Text3->Text(), "1234567890");

    take(r.Text3);
    r.Command4->press();   // Clear
    r.Text3->typeText("12345678901");
    r.Command28->press();
    EXPECT_EQ(messages(), QStringList{"Either Not Valid Receiept or Not Found In the Data"});
    EXPECT_EQ(r.Text3->Text(), "");
    EXPECT_TRUE(r.receiptday.isEmpty());
    amount(r, "100");
    r.Command37->press();
    EXPECT_EQ(saleLines().size(), 1);

    r.Command28->press();
    EXPECT_EQ(messages().last(), "Enter Receipt Number to find receipt");

    r.Command25->press();
    r.List1->setListIndex(1);
    amount(r, "100");
    r.Command37->press();
    EXPECT_EQ(sales::parsesalerecord(lines("11-10-2015.txt").last()).saledate(), u"11/10/2015");
}

TEST_F(RefundTest, ARefundNotWrittenSaysSoAndKeepsItsAmount)
{
    writeData("data_dates.txt", "11-11-2015\r\n");
    const QString message = "This refund was not recorded: its sale file is missing or could not be written.";
    refundfrm& r = open();
    r.List1->setListIndex(1);
    amount(r, "1000");
    r.Command37->press();
    EXPECT_EQ(messages(), QStringList{message});
    EXPECT_FALSE(dataExists("11-11-2015.txt"));
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_EQ(r.Text1->Text(), "10.00");
    EXPECT_FALSE(ctl::visible(r.Text2));

    // Today's file refusing the write.
    r.List1->setListIndex(0);
    textfile::failNextWrite();
    r.Command37->press();
    EXPECT_EQ(messages(), QStringList({message, message}));
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n");
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_EQ(r.Text1->Text(), "10.00");

    // Into a past day while the list of numbers given refuses the number:
    // no other file would keep it taken today.
    writeData("11-11-2015.txt", "\r\n");
    textfile::refuseWritesTo(dataFile("receiptnumbers.txt"));
    r.List1->setListIndex(1);
    r.Command37->press();
    EXPECT_EQ(messages().value(2),
              "This refund was not recorded: data/receiptnumbers.txt could not be written.");
    EXPECT_EQ(readData("11-11-2015.txt"), "\r\n");
    EXPECT_EQ(r.Text1->Text(), "10.00");
    // Into today it goes on: the sale file keeps its number.
    r.List1->setListIndex(0);
    r.Command37->press();
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(sales::parsesalerecord(saleLines().value(0)).field(3), u"-10.8");
    textfile::refuseWritesTo(QString());

    // The next sale carries neither the refund's cashier nor its note.
    r.Command1->press();
    mainform& s = screen();
    typePrice(s, "450");
    s.txtprice->typeKey(13);
    s.cmdcash->press();
    const sales::salerecord sale = sales::parsesalerecord(saleLines().last());
    EXPECT_EQ(sale.field(7), u"");
    EXPECT_EQ(sale.field(25), u"");
}

TEST_F(RefundTest, OnlyAPlainAmountIsRefunded)
{
    refundfrm& r = open();
    for (const QString typed : {"ab", "-500", ""}) {
        SCOPED_TRACE(typed.toStdString());
        msgbox::clearShown();
        r.txtprice->setText(QString());
        r.txtprice->typeText(typed);
        r.Command37->press();
        EXPECT_EQ(messages(), QStringList{"Please enter refund value"});
        EXPECT_EQ(readData("mytodaydata.txt"), "\r\n");
    }
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
}

TEST_F(RefundTest, ReceiptSizeFollowsThePageWidthAndTheReprintIsSmall)
{
    for (const auto& [width, size] : {std::pair{3291, 8}, {3292, 12}, {12000, 12}}) {
        SCOPED_TRACE(width);
        printerCapture->setWidth(width);
        printerCapture->clearJobs();
        refundfrm& r = open();
        amount(r, "100");
        r.Command37->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(lastJob()->items.first().font.size, size);
        r.Command16->press();   // Print
        ASSERT_EQ(printerCapture->jobs().size(), 2);
        EXPECT_EQ(lastJob()->items.first().font.size, 8);
        EXPECT_EQ(lastJob()->lines(), printerCapture->jobs().first().lines());
        r.Command1->press();
    }
    // No printer: recorded all the same, without a word.
    printerCapture->setNoPrinter();
    refundfrm& r = open();
    amount(r, "100");
    r.Command37->press();
    DoEvents();   // where a refused print would be said
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    EXPECT_EQ(saleLines().size(), 4);
}

TEST_F(RefundTest, AmountEntryKeyboardAndClear)
{
    refundfrm& r = open();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"5", "0.05"},  {"50", "0.50"},    {"0", ""},
                 {"05", "0.05"}, {"1250", "12.50"}, {"12.50", "12.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        r.Command4->press();
        amount(r, c.typed);
        EXPECT_EQ(r.Text1->Text(), c.shown);
    }
    // "<<" takes the last digit back.
    r.Command4->press();
    amount(r, "1250<");
    EXPECT_EQ(r.txtprice->Text(), "125");
    EXPECT_EQ(r.Text1->Text(), "1.25");

    // Clear empties the target and the amount shown, not the digits typed.
    take(r.txtreason);
    keys(r, "ab");
    EXPECT_EQ(r.txtreason->Text(), "ab");
    r.Command4->press();
    EXPECT_EQ(r.txtreason->Text(), "");
    EXPECT_EQ(r.Text1->Text(), "");
    EXPECT_EQ(r.txtprice->Text(), "125");

    // CAP gives one capital; the note box takes keys once it has the focus.
    take(r.Combo1->lineEdit());
    keys(r, "n^nn");
    EXPECT_EQ(r.Combo1->Text(), "nNn");
    // Clicking the amount shown makes the entry the target.
    take(r.Text1);
    keys(r, "3");
    EXPECT_EQ(r.txtprice->Text(), "1253");
    EXPECT_EQ(r.Text1->Text(), "12.53");
    EXPECT_EQ(r.Combo1->Text(), "nNn");
}

TEST_F(RefundTest, EveryCloseGivesTheScreenBackWithItsIdleLockOn)
{
    mainform& s = screen();
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        s.Timer8->setEnabled(false);
        refundfrm& r = open();
        // Opening leaves the lock alone.
        EXPECT_FALSE(s.Timer8->Enabled());
        CommandButton* close[] = {r.Command1, r.Command26, r.Command27};
        if (close[which] == r.Command26) {   // the receipt group's, after a refund
            amount(r, "100");
            r.Command37->press();
            ASSERT_TRUE(ctl::visible(r.Command26));
        }
        close[which]->press();
        EXPECT_FALSE(r.isLoaded());
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(s.Timer8->Enabled());
    }
}

// On a tablet's 800 x 600 screen the window lies whole on the screen, its
// captions whole, and a refund into a picked day is booked by the mouse;
// on a larger screen it keeps its own size.
TEST_F(RefundTest, TheWindowLiesWholeOnTheScreen)
{
    writeData("data_dates.txt", "11-10-2015\r\n");
    writeData("11-10-2015.txt", teaSale + "\r\n");
    for (const QSize px : {QSize(800, 600), QSize(1024, 768)}) {
        SCOPED_TRACE(px.width());
        resize::resetlayouts();
        screen::setSize(px.width() * 15, px.height() * 15);
        refundfrm& r = open();
        QWidget* win = r.window();
        const QRect onScreen(win->pos(), win->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), px).contains(onScreen))
            << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x" << onScreen.height();
        if (px.width() > 880) {
            EXPECT_EQ(win->size(), QSize(880, 600));
        }
        for (const bool receiptShown : {false, true}) {
            for (QWidget* c : win->findChildren<QWidget*>()) {
                if (c->objectName().isEmpty() || !c->isVisibleTo(win))
                    continue;
                EXPECT_TRUE(win->rect().contains(QRect(c->mapTo(win, QPoint(0, 0)), c->size())))
                    << c->objectName().toStdString();
            }
            EXPECT_EQ(captionfit::cutCaptions(win), QStringList());
            if (!receiptShown) {
                pick(r, "11-10-2015");
                amount(r, "100");
                r.Command37->press();
                ASSERT_TRUE(ctl::visible(r.Text2));
            }
        }
        EXPECT_EQ(crlfLines(r.Text2->Text())[6], "Refund for Date: 11-10-2015");
        r.Command26->press();
    }
    EXPECT_EQ(lines("11-10-2015.txt").size(), 3);
}

// "Return / Excng" ("Refund" on the three other layouts) opens the window
// for its own screen; the shortcut frame's "Refund" presses it.
template <class T> class RefundButtons : public ShownScreen<T, TenderTest> {
};
TYPED_TEST_SUITE(RefundButtons, Layouts);

TYPED_TEST(RefundButtons, ReturnOrRefundOpensTheWindowOnThisScreen)
{
    OrderScreen& s = this->screen();
    const QString caption = std::is_same_v<TypeParam, mainform> ? "Return / Excng" : "Refund";
    EXPECT_EQ(s.Command37->Caption(), caption);
    const QString discounts = std::is_same_v<TypeParam, formsmall> ? "Dscnts" : "Discounts";
    EXPECT_EQ(s.Command117->Caption(), discounts);
    s.Timer8->setEnabled(false);
    s.Command37->press();
    refundfrm& r = form<refundfrm>();
    EXPECT_EQ(r.getform, &s);
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.window()->windowHandle()->transientParent(), s.window()->windowHandle());
    EXPECT_TRUE(s.Enabled());
    EXPECT_FALSE(s.Timer8->Enabled());   // the idle lock is left as it is
    r.Command1->press();
    ASSERT_FALSE(r.isLoaded());

    // The shortcut frame's button presses it, where the layout has one.
    if (!s.has("Frame7"))
        return;
    s.Frame7->setVisible(true);
    EXPECT_EQ(s.Command35->Caption(), "Refund");
    s.Command35->press();
    EXPECT_TRUE(form<refundfrm>().isVisible());
    EXPECT_EQ(form<refundfrm>().getform, &s);
}

}   // namespace
