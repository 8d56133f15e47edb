// The table picker's hold and ring-back, as far as the tender drives them.
#include "adjust/frmtipgiven2.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "tables/frmaddopenbig.h"
#include "support/tenderstub.h"

namespace {

class Picker : public TenderStub {
protected:
    frmaddopenbig& open(const QString& slot)
    {
        frmaddopenbig& p = form<frmaddopenbig>();
        p.show(&screen());
        p.getform = &screen();
        p.Label3->setCaption(slot);
        return p;
    }

    void ticket()
    {
        fries(screen());
        ASSERT_EQ(screen().List1->ListCount(), 1);
    }

    using TenderTest::ticket;
    static QString dayfile() { return textfile::dataPath("mytodaydata.txt"); }
    const QByteArray record = "11/14/2015,11142015103000,Fries:9.00:1::0:0.00:::#Cash:9.00";
};

TEST_F(Picker, FirstHoldRunsTheCashTenderIntoTheSlotFile)
{
    // The whole cash tender runs into the slot's file: the order-type
    // question is in use but "openorder" answers it; nothing is printed
    // although receipt and kitchen copy print by themselves.
    settings([] {
        mod::optionflags[mod::flag::noordertype] = "";
        mod::optionflags[mod::flag::autoprintreceipt] = "1";
        mod::optionflags[mod::flag::autoprintkitchen] = "1";
    });
    ticket();
    const QByteArray day = readData("mytodaydata.txt");
    watchTender();
    open("7").Command5->press();

    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].button, "cmdcash");
    EXPECT_EQ(presses[0].ordertype, "openorder");
    EXPECT_TRUE(presses[0].skipreceiptonce);
    EXPECT_EQ(presses[0].todaydatafile, textfile::dataPath("opentablefile7.txt"));

    const QStringList held = lines("opentablefile7.txt");
    ASSERT_EQ(held.size(), 1);
    const sales::salerecord r = sales::parsesalerecord(held[0]);
    EXPECT_EQ(r.receiptnumber(), u"11142015103000");
    EXPECT_TRUE(r.ticketelements().endsWith(
        u"#!default:0:::0.00:0.00::9:#openorder:0:::0.00:0.00::9:#Cash:9.00"))
        << held[0].toStdString();
    EXPECT_EQ(readData("mytodaydata.txt"), day);
    EXPECT_EQ(pulses(), 1);
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_FALSE(mod::skipreceiptonce);
    EXPECT_EQ(mod::todaydatafile, dayfile());
    EXPECT_EQ(screen().List1->ListCount(), 0) << "Clear/  Start Over";
}

TEST_F(Picker, HoldThatTheTenderDidNotFinishKeepsTheTicket)
{
    // Employees on the ticket: the tender opens its tip dialog and stops
    // without writing anything, the flag still set.
    mainform& s = screen();
    s.Check5->setChecked(true);
    ticket(s, {{"Fries", "9.00", "2", "35"}, {"  !Ann", "0.00", "", ""}, {"  Ann[tip]", "0.00", "", ""}},
           "9.00");
    watchTender();
    open("7").Command5->press();

    EXPECT_EQ(presses.size(), 1u);
    EXPECT_FALSE(mod::skipreceiptonce) << "the next sale must print";
    EXPECT_EQ(mod::todaydatafile, dayfile());
    EXPECT_EQ(screen().lblordertype->Caption(), "");
    EXPECT_FALSE(form<frmtipgiven2>().isLoaded());
    EXPECT_FALSE(frmaddopenbig::holdsorder(7));
    EXPECT_EQ(screen().List1->ListCount(), 3) << "nothing holds the lines but the screen";
}

TEST_F(Picker, AddOnlyHoldsInAFreeValidSlot)
{
    writeData("opentablefile3.txt", record + "\r\n");
    ticket();
    watchTender();
    for (const char* slot : {"3", "", "138", "-1", "2.5", "abc"})
        open(QString::fromLatin1(slot)).Command5->press();
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(readData("opentablefile3.txt"), record + "\r\n");
    EXPECT_EQ(screen().List1->ListCount(), 1);
}

TEST_F(Picker, ReadyToPayRingsTheHeldLinesBack)
{
    const QString tail = QString(",").repeated(27);
    writeData("opentablefile3.txt",
              "\r\n11/14/2015,11142015103000,Fries:9.00:2:8:0:0.00:35:9:#Soup!*!1:4.50:1::0:0.50:12:13.5:"
              "#---------------------------:0:::0.00:0.00::13.50:#!default:0:::0.00:0.00::13.50:"
              "#openorder:0:::0.00:0.00::13.50:#Cash:13.50,13.50,0,0.00,1" + tail.toLatin1() + "\r\n"
              "0/0/0000,11142015104500,Tea:1.50:1::0:0.00:40:#Cash:0,0,0,0.00,1"
              + QByteArray(",").repeated(20) + "\r\n");
    frmaddopenbig& p = open("3");
    p.Label6->setCaption("callin");
    p.Command6->press();

    mainform& s = screen();
    EXPECT_EQ(rows(s.List1), QStringList({"Fries", "Soup#1", "Tea"}));
    QList<double> amounts;
    for (const QString& a : rows(s.List3))
        amounts << textrules::leadingNumber(a);
    EXPECT_EQ(amounts, QList<double>({9, 4.5, 1.5})) << "unit price times quantity";
    EXPECT_EQ(rows(s.lstqt), QStringList({"2", "1", "1"}));
    EXPECT_EQ(rows(s.lstkeepQT), QStringList({"35", "12", "40"}));
    EXPECT_EQ(s.lblordernumber->Caption(), "11142015103000");
    EXPECT_EQ(s.lblordertype->Caption(), "Call-in");
    EXPECT_EQ(textrules::leadingNumber(s.txtdicountholder->Text()), 0.5);
    EXPECT_EQ(readData("opentablefile3.txt"), "\r\n");
    EXPECT_FALSE(p.isVisible());
}

TEST_F(Picker, ReadyToPayThatCannotEmptyTheSlotSaysSo)
{
    const QByteArray held = "11/14/2015,1,Tea:1.50:1::0:0.00:40:1.5:#Cash:1.50\r\n";
    writeData("opentablefile5.txt", held);
    frmaddopenbig& p = open("5");
    textfile::failNextWrite();
    p.Command6->press();
    EXPECT_EQ(rows(screen().List1), QStringList({"Tea"}));
    EXPECT_EQ(readData("opentablefile5.txt"), held);
    EXPECT_EQ(messages(), QStringList({frmaddopenbig::notemptiedmessage}));
}

TEST_F(Picker, ReadyToPayOrderTypeByMode)
{
    const struct { const char* mode; const char* type; } cases[] = {
        {"opentable", "Dine-in"}, {"online", "Online-order"}, {"Dine-in", "Carry-out"},
    };
    for (const auto& c : cases) {
        screen().Command3_Click();
        screen().lblordertype->setCaption("Carry-out");
        writeData("opentablefile5.txt", "11/14/2015,1,Tea:1.50:1::0:0.00:40:1.5:#Cash:1.50\r\n");
        frmaddopenbig& p = open("5");
        p.Label6->setCaption(QString::fromLatin1(c.mode));
        p.Command6->press();
        EXPECT_EQ(screen().lblordertype->Caption(), QString::fromLatin1(c.type)) << c.mode;
    }
}

TEST_F(Picker, ReadyToPayOnAnEmptySlotChangesNothing)
{
    writeData("opentablefile4.txt", "\r\n");
    screen().lblordernumber->setCaption("keep");
    frmaddopenbig& p = open("4");
    p.Command6->press();
    EXPECT_EQ(screen().lblordernumber->Caption(), "keep");
    EXPECT_EQ(screen().List1->ListCount(), 0);
    EXPECT_TRUE(p.isVisible());
}

} // namespace
