// The table picker: slots, holding a ticket, adding to it, ringing it back,
// the tip of a held order and the two printouts.
#include "adjust/frmtipgiven2.h"
#include "app/alertbigbox.h"
#include "customers/frmcustomerlookup.h"
#include "kitchen/frmaccept_don.h"
#include "kitchen/frmkichendiplay.h"
#include "order/keptrecords.h"
#include "order/receiptnumber.h"
#include "order/receiptprint.h"
#include "platform/colors.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/dayclose.h"
#include "support/tenderstub.h"
#include "tables/frmaddopenbig.h"

#include <QDir>
#include <QFile>

namespace {

// The register of the held-order checks: 01/05/2016 09:30, tax 0.08, the
// order-type question in use, ticket counter 4, stock 20 in slot 5 and 12
// in slot 31, printers "Receipt" (current) and "KitchenP".
class Picker : public TenderStub {
protected:
    void SetUp() override
    {
        TenderStub::SetUp();
        Clock::set(QDateTime(QDate(2016, 1, 5), QTime(9, 30)));
        printerCapture->setPrinters({QStringLiteral("Receipt"), QStringLiteral("KitchenP")});
        printerCapture->setWidth(4000);
        // Paper wide enough for every bill line, so a print reads line for
        // line as its box (wrapping is the printer's own test).
        printerCapture->setScaleWidth(65 * 12 * 12);
        settings([] {
            mod::optionflags[mod::flag::noordertype] = "";
            mod::optionflags[mod::flag::printtokitchen] = "1";
            mod::optiontexts[mod::text::kitchenprinter] = "KitchenP";
            mod::taxsettings[mod::tax::main] = "0.08";
            item(5, "Burger", "2.50", "0.08");
            mod::menuitemstock[5] = "20";
            item(31, "Coke", "1.50", "0.08");
            mod::menuitemstock[31] = "12";
        });
        screen().Label33->setCaption("4");
    }

    // "+Open/ Call-in / Online Order" on the order screen.
    frmaddopenbig& open()
    {
        screen().Command103->press();
        return form<frmaddopenbig>();
    }
    // A mode button, then a slot's button.
    frmaddopenbig& pick(CommandButton* mode, int slot)
    {
        frmaddopenbig& p = form<frmaddopenbig>();
        mode->press();
        p.Command1(slot)->press();
        return p;
    }

    void burger() { ticket(screen(), {{"Burger", "7.50", "3", "5", "0.08", "0.00"}}, "8.10"), screen().taxholder = 0.6; }
    void coke() { ticket(screen(), {{"Coke", "1.50", "1", "31", "0.08", "0.00"}}, "1.62"), screen().taxholder = 0.12; }

    static QStringList heldTexts(frmaddopenbig& p, int slot)
    {
        QStringList out;
        for (const sales::TicketLine& l : p.heldOrder(slot).lines)
            out << l.text;
        return out;
    }
    static qint64 color(QWidget* w) { return ctl::backColor(w); }
};

TEST_F(Picker, OpensOnAFreshFolderWithEverySlotEmpty)
{
    frmaddopenbig& p = open();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.getform, &screen());
    EXPECT_FALSE(screen().Timer8->Enabled());
    for (int i = 0; i < heldorder::slotCount; ++i)
        EXPECT_TRUE(p.heldOrder(i).empty()) << i;
    EXPECT_EQ(color(p.Command1(0)), 0x00FF00);
    EXPECT_EQ(color(p.Command1(1)), colors::ButtonFace);
    EXPECT_EQ(p.Label3->Caption(), "0");
    EXPECT_TRUE(ctl::visible(p.Frame3)) << "the overlay until a slot is picked";
    for (CommandButton* b : {p.Command8.get(), p.Command9.get(), p.Command10.get(), p.Command3.get()})
        EXPECT_TRUE(ctl::visible(b));
    EXPECT_EQ(p.Command1(36)->Caption(), " 4");
    EXPECT_EQ(p.Command1(100)->Caption(), "Table 33");

    // A mode button shows its frame only; a slot hides the overlay.
    pick(p.Command9, 37);
    EXPECT_EQ(p.Label6->Caption(), "callin");
    EXPECT_TRUE(ctl::visible(p.Frame2));
    for (Frame* f : {p.Frame1.get(), p.Frame4.get(), p.Frame5.get()})
        EXPECT_FALSE(ctl::visible(f));
    EXPECT_FALSE(ctl::visible(p.Command9));
    EXPECT_FALSE(ctl::visible(p.Frame3));
    EXPECT_EQ(p.Label3->Caption(), "37");
    EXPECT_FALSE(p.Command5->isEnabled()) << "nothing on the screen to hold";
    EXPECT_FALSE(p.Command6->isEnabled());
    EXPECT_FALSE(p.Command7->isEnabled());

    // Open, its close box does nothing; Cancel / Close hides it and
    // brings the screen back with its idle timer still off.
    p.window()->close();
    EXPECT_TRUE(p.isVisible());
    p.Command2->press();
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_FALSE(screen().Timer8->Enabled());
    // Reopened: mode and slot as they were, mode buttons and overlay up.
    open();
    EXPECT_EQ(p.Label6->Caption(), "callin");
    EXPECT_EQ(p.Label3->Caption(), "37");
    EXPECT_TRUE(ctl::visible(p.Frame3));
    EXPECT_TRUE(ctl::visible(p.Command9));
}

TEST_F(Picker, HoldAddRingBackAndPay)
{
    burger();
    frmaddopenbig& p = open();
    pick(p.Command8, 3);
    ASSERT_TRUE(p.Command5->isEnabled());
    p.Command5->press();

    EXPECT_EQ(readData("opentablefile3.txt"),
              "1/5/2016,01052016093000,Burger:7.50:3:20:0.08:0.00:5:7.5:#---------------------------:0:::"
              "0.00:0.00::8.10:#!default:0:::0.00:0.00::8.1:#openorder:0:::0.00:0.00::8.1:#Cash:8.10,"
              "8.10,0.6,0.00,5,,0,,,,,,,,,0,0,4,0,,,,,,,,,,,\r\n");
    EXPECT_EQ(pulses(), 1);
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_EQ(mod::menuitemstock[5], "20") << "counted down when paid, not when parked";
    EXPECT_FALSE(mod::skipreceiptonce);
    EXPECT_EQ(mod::todaydatafile, textfile::dataPath("mytodaydata.txt"));
    EXPECT_EQ(readData("mytodaydata.txt"), "\r\n");
    EXPECT_TRUE(form<alertbigbox>().isVisible());
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Added");
    EXPECT_EQ(screen().ticketLineCount(), 0);
    EXPECT_EQ(heldTexts(p, 3), QStringList({"Burger"}));
    EXPECT_EQ(p.lbltotamountleft->Caption(), "8.10");
    EXPECT_EQ(p.heldOrder(3).tax, "0.60");
    EXPECT_EQ(p.heldOrder(3).ticketNumber, "5");
    EXPECT_EQ(color(p.Command1(3)), 0x00FF00);
    EXPECT_FALSE(p.Command5->isEnabled());
    EXPECT_TRUE(p.Command6->isEnabled());

    // An add at 09:45 appends its own record and takes no payment.
    Clock::set(QDateTime(QDate(2016, 1, 5), QTime(9, 45)));
    screen().Command3->press();
    coke();
    p.Command1(3)->press();
    p.Command5->press();
    EXPECT_TRUE(readData("opentablefile3.txt")
                    .endsWith("\r\n0/0/0000,01052016094500,Coke:1.50:1:12:0.08:0.00:31:#Cash:0,0,0,0.00,"
                              "5,,0,,,,,,,,,0,0,4,0,,,,,,\r\n"));
    EXPECT_EQ(pulses(), 1);
    EXPECT_EQ(p.lbltotamountleft->Caption(), "9.72");
    EXPECT_EQ(p.heldOrder(3).tax, "0.72");
    EXPECT_EQ(rows(p.List1), QStringList({"Burger", "Coke"}));
    EXPECT_EQ(screen().ticketLineCount(), 0);

    // Ready To Pay: the lines come back at their unit prices; the file
    // keeps the order until it is paid.
    const QByteArray heldfile = readData("opentablefile3.txt");
    p.Command1(3)->press();
    p.Command6->press();
    mainform& s = screen();
    ASSERT_EQ(s.ticketLineCount(), 2);
    EXPECT_EQ(row(s, 0).mid(0, 3), QStringList({"Burger", "7.50", "3"}));
    EXPECT_EQ(row(s, 1).mid(0, 3), QStringList({"Coke", "1.50", "1"}));
    EXPECT_EQ(s.lblordertype->Caption(), "Dine-in");
    EXPECT_EQ(s.lblordernumber->Caption(), "01052016094500");
    EXPECT_EQ(s.lbltotamountleft->Caption(), "9.72");
    EXPECT_EQ(readData("opentablefile3.txt"), heldfile);
    EXPECT_TRUE(p.heldOrder(3).empty());
    EXPECT_EQ(color(p.Command1(3)), colors::ButtonFace);
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(s.Enabled());

    s.cmdcash->press();
    const sales::salerecord sale = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(sale.receiptnumber(), u"01052016094500");
    EXPECT_EQ(readData("opentablefile3.txt"), "\r\n");
    EXPECT_EQ(mod::menuitemstock[5], "17");
    EXPECT_EQ(mod::menuitemstock[31], "11");
}

// Parking an order takes no payment, so no gratuity: it is charged once,
// on the whole order, when it is rung back and paid.
TEST_F(Picker, AHeldOrderIsChargedItsGratuityWhenPaid)
{
    mod::gratuitypercent = "10";
    mod::optiontexts[mod::text::gratuityover] = "5";
    burger();
    frmaddopenbig& p = open();
    pick(p.Command8, 3);
    p.Command5->press();
    const sales::salerecord held =
        sales::parsesalerecord(QString::fromLatin1(readData("opentablefile3.txt")).trimmed());
    EXPECT_EQ(held.totalwithtax(), u"8.10");
    EXPECT_FALSE(held.ticketelements().contains(u"Gratuity"));
    EXPECT_EQ(p.lbltotamountleft->Caption(), "8.10");

    p.Command1(3)->press();
    p.Command6->press();
    mainform& s = screen();
    ASSERT_EQ(s.lbltotamountleft->Caption(), "8.10");
    s.cmdcash->press();
    const sales::salerecord paid = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(paid.totalwithtax(), u"8.91");
    EXPECT_EQ(paid.ticketelements().count(u"10% Gratuity:0.81:"), 1);
    EXPECT_EQ(paid.payment.text, u"Cash:8.91");
}

TEST_F(Picker, HoldsComeBackAfterARestartFromTheRegistersFiles)
{
    writeData("opentablefile3.txt",
              "1/5/2016,01052016093000,Burger:7.50:3:20:0.08:0.00:5:7.5:#---------------------------:0:::"
              "0.00:0.00::8.10:#!default:0:::0.00:0.00::8.1:#openorder:0:::0.00:0.00::8.1:#Cash:8.10,"
              "8.10,0.6,0.00,5,,,,,,,,,,,0,0,4,0,,,,,,,,,,,\r\n0/0/0000,01052016094500,Coke:1.50:1:12:"
              "0.08:0.00:31:#Cash:0,0,0,0.00,5,,,,,,,,,,,0,0,4,0,,,,,,\r\n");
    writeData("opentablefile4.txt",
              "1/5/2016,4,Soup:10.00:1::0.08#---------------------------:0.00#10% Discount:-1.00:1::0"
              "#---------------------------:0#!default:0#Cash:9.80,9.80,0.8\r\n");
    writeData("opentablefile5.txt", "\r\n0/0/0000,6,Tea:2.00:2::0:0.00:21:#Cash:0,0,0,0.00\r\n");
    writeData("opentablefile6.txt", "\r\n");
    // A kitchen folder elsewhere holding other orders is not read.
    QDir().mkpath(QDir::currentPath() + "/share");
    QFile share(QDir::currentPath() + "/share/opentablefile6.txt");
    ASSERT_TRUE(share.open(QIODevice::WriteOnly));
    share.write("1/5/2016,9,Pie:3.00:1::0:0.00:1:#Cash:3.00,3.00,0\r\n");
    share.close();
    QFile folder(QDir::currentPath() + "/kichen_display.txt");
    ASSERT_TRUE(folder.open(QIODevice::WriteOnly));
    folder.write((QDir::currentPath() + "/share/\r\n").toLatin1());
    folder.close();

    frmaddopenbig& p = open();
    EXPECT_EQ(heldTexts(p, 3), QStringList({"Burger", "Coke"}));
    EXPECT_EQ(p.heldOrder(3).total, "9.72");
    EXPECT_EQ(p.heldOrder(3).tax, "0.72");
    // The numbers of its records: the newest one's, and the first hold's
    // ticket number.
    EXPECT_EQ(p.heldOrder(3).orderNumber, "01052016094500");
    EXPECT_EQ(p.heldOrder(3).ticketNumber, "5");
    EXPECT_EQ(heldTexts(p, 4), QStringList({"Soup", "---------------------------", "10% Discount"}));
    EXPECT_EQ(p.heldOrder(4).total, "9.80");
    EXPECT_EQ(p.heldOrder(4).tax, "0.80");
    EXPECT_EQ(heldTexts(p, 5), QStringList({"Tea"}));
    EXPECT_TRUE(p.heldOrder(6).empty());
    EXPECT_TRUE(p.heldOrder(7).empty());
    for (int slot : {3, 4, 5})
        EXPECT_EQ(color(p.Command1(slot)), 0x0000FF) << slot;

    pick(p.Command10, 4);
    p.Command6->press();
    EXPECT_EQ(screen().lbltotamountleft->Caption(), "9.80");
    EXPECT_EQ(screen().lblordertype->Caption(), "Online-order");
}

TEST_F(Picker, RefusalsLeaveSlotAndScreenAsTheyWere)
{
    frmaddopenbig& p = open();
    // Over a part payment: nothing is held.
    burger();
    screen().stufftowritetofile = "Cash:2.00~";
    pick(p.Command8, 2);
    p.Command5->press();
    EXPECT_EQ(messages(), QStringList({frmaddopenbig::partpaidmessage}));
    EXPECT_TRUE(p.heldOrder(2).empty());
    EXPECT_EQ(screen().ticketLineCount(), 1);
    EXPECT_EQ(pulses(), 0);
    screen().stufftowritetofile.clear();
    p.Command5->press();
    ASSERT_FALSE(p.heldOrder(2).empty());

    // An add whose record cannot be appended.
    const QByteArray held = readData("opentablefile2.txt");
    coke();
    p.Command1(2)->press();
    textfile::failNextWrite();
    p.Command5->press();
    EXPECT_EQ(messages().value(1), frmaddopenbig::notaddedmessage(2));
    EXPECT_TRUE(messages().value(1).contains("data/opentablefile2.txt"));
    EXPECT_EQ(heldTexts(p, 2), QStringList({"Burger"}));
    EXPECT_EQ(screen().ticketLineCount(), 1) << "the ticket stays on the screen";
    EXPECT_EQ(readData("opentablefile2.txt"), held);

    // A first hold on a slot whose file cannot be written (a folder in
    // its place) is refused alone: the ticket stays as it was, and the
    // sales after it are written at once.
    ASSERT_TRUE(QDir(folder()).mkpath("data/opentablefile6.txt"));
    pick(p.Command8, 6);
    p.Command5->press();
    EXPECT_EQ(messages().value(2), frmaddopenbig::notheldmessage(6));
    EXPECT_TRUE(messages().value(2).contains("data/opentablefile6.txt"));
    EXPECT_TRUE(p.heldOrder(6).empty());
    ASSERT_EQ(screen().ticketLineCount(), 1);
    EXPECT_EQ(row(screen(), 0).mid(0, 3), QStringList({"Coke", "1.50", "1"}));
    EXPECT_EQ(screen().lbltotamountleft->Caption(), "1.62");
    EXPECT_TRUE(p.Command5->isEnabled());
    EXPECT_EQ(sales::keptsalerecordcount(), 0);
    p.Command2->press();
    for (int sale = 1; sale <= 3; ++sale) {
        screen().lblordertype->setCaption("Dine-in");
        screen().cmdcash->press();
        EXPECT_EQ(saleLines().size(), sale);
        screen().Command3->press();
        coke();
    }
    EXPECT_EQ(messages().size(), 3);
}

// A hold's and an add's number stand in no file once the table is paid;
// where the list of numbers given cannot take them, the hold and the add
// are refused as a file that refuses their record would refuse them. A
// sale keeps its number in the sale file and goes on.
TEST_F(Picker, AHoldOrAddWhoseNumberCannotBeListedIsRefused)
{
    frmaddopenbig& p = open();
    burger();
    pick(p.Command8, 2);
    p.Command5->press();
    ASSERT_FALSE(p.heldOrder(2).empty());
    const QByteArray held = readData("opentablefile2.txt");

    textfile::refuseWritesTo(dataFile("receiptnumbers.txt"));
    coke();
    p.Command1(2)->press();
    p.Command5->press();
    EXPECT_EQ(messages().value(0), frmaddopenbig::notaddedmessage(QStringLiteral("receiptnumbers.txt")));
    EXPECT_EQ(readData("opentablefile2.txt"), held);
    EXPECT_EQ(screen().ticketLineCount(), 1) << "the ticket stays on the screen";

    pick(p.Command8, 6);
    p.Command5->press();
    EXPECT_EQ(messages().value(1), frmaddopenbig::notheldmessage(QStringLiteral("receiptnumbers.txt")));
    EXPECT_TRUE(p.heldOrder(6).empty());
    EXPECT_FALSE(dataExists("opentablefile6.txt") && readData("opentablefile6.txt").contains("Coke"));
    EXPECT_EQ(screen().ticketLineCount(), 1);

    p.Command2->press();
    screen().lblordertype->setCaption("Dine-in");
    screen().cmdcash->press();
    EXPECT_EQ(saleLines().size(), 1);
    EXPECT_EQ(messages().size(), 2);
}

// Another register on the same folder holds and adds through the same
// files; its records are written here as it would write them.
TEST_F(Picker, TwoRegistersShareTheirTables)
{
    const auto otheradd = [](int slot, const char* text, const char* amount, const char* stamp) {
        ASSERT_TRUE(textfile::appendLine(
            textfile::dataPath(heldorder::slotFileName(slot)),
            QStringLiteral("0/0/0000,%1,%2:%3:1::0:0.00::#Cash:0,0,0,0.00,9")
                .arg(QLatin1String(stamp), QLatin1String(text), QLatin1String(amount))));
    };
    const auto otherhold = [](int slot, const char* text, const char* amount) {
        ASSERT_TRUE(textfile::appendLine(
            textfile::dataPath(heldorder::slotFileName(slot)),
            QStringLiteral("1/5/2016,01052016091000,%1:%2:1::0:0.00:::#---------------------------:0#"
                           "!Bea:0#openorder:0#Cash:%2,%2,0,0.00,9")
                .arg(QLatin1String(text), QLatin1String(amount))));
    };

    // This register holds on slot 5; the other adds to it: selecting the
    // slot shows both, and ringing it back and paying takes both.
    burger();
    frmaddopenbig& p = open();
    pick(p.Command8, 5);
    p.Command5->press();
    otheradd(5, "Wine", "6.00", "01052016094000");
    p.Command1(5)->press();
    EXPECT_EQ(rows(p.List1), QStringList({"Burger", "Wine"}));
    EXPECT_EQ(p.lbltotamountleft->Caption(), "14.10");
    p.Command6->press();
    mainform& s = screen();
    EXPECT_EQ(s.ticketLineCount(), 2);
    s.cmdcash->press();
    const QString record = saleLines().value(0);
    EXPECT_TRUE(record.contains("Burger:7.50:3:") && record.contains("Wine:6.00:1:")) << record.toStdString();
    EXPECT_EQ(sales::parsesalerecord(record).receiptnumber().toString(), "01052016094000")
        << "the newest record's number, whichever register pays";
    EXPECT_EQ(readData("opentablefile5.txt"), "\r\n");
    s.Command3->press();

    // The other register holds on slot 7 while the picker is open: the
    // slot shows it, and a hold here adds to it instead of starting a
    // second order.
    open();
    p.Command1(7)->press();
    EXPECT_TRUE(p.heldOrder(7).empty());
    otherhold(7, "Plate", "9.00");
    p.Command1(7)->press();
    EXPECT_EQ(rows(p.List1), QStringList({"Plate"}));
    coke();
    p.Command1(7)->press();
    p.Command5->press();
    const QStringList file = lines("opentablefile7.txt");
    ASSERT_EQ(file.size(), 2);
    EXPECT_TRUE(file[1].startsWith("0/0/0000,")) << "an add, not a second first hold";
    EXPECT_EQ(file[1].section(u',', 6, 6), "9") << "the table's ticket number, given by the other register";
    EXPECT_EQ(rows(p.List1), QStringList({"Plate", "Coke"}));

    // Rung back here; the other register adds before it is paid: the
    // payment takes what was rung back, the later add stays held.
    p.Command6->press();
    EXPECT_EQ(lines("opentablefile7.txt"), file) << "held until paid";
    otheradd(7, "Cake", "4.00", "01052016095000");
    s.lblordertype->setCaption("Dine-in");
    s.cmdcash->press();
    EXPECT_TRUE(saleLines().value(1).contains("Plate:9.00:1:"));
    EXPECT_FALSE(saleLines().value(1).contains("Cake"));
    const QStringList left = lines("opentablefile7.txt");
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].contains("Cake:4.00:1:"));
    s.Command3->press();
    open();
    p.Command1(7)->press();
    EXPECT_EQ(rows(p.List1), QStringList({"Cake"}));

    // Rung back and cleared unpaid: the table is still held.
    p.Command6->press();
    s.Command3->press();
    open().Command1(7)->press();
    EXPECT_EQ(rows(p.List1), QStringList({"Cake"}));
}

// A table held and added to, its boxes marked done in the kitchen, then
// added to and paid by a register with nothing of it in memory (this one
// restarted, or the other one): the add carries the table's ticket number,
// the sale keeps the number it keeps without a restart, one of the
// table's own, and the kitchen does not get the table back as a new order.
TEST_F(Picker, AHeldTableKeepsItsNumbersThroughARestartAndOnTheOtherRegister)
{
    const auto salad = [this] {
        ticket(screen(), {{"Salad", "5.00", "1", "", "0.08", "0.00"}}, "5.40");
        screen().taxholder = 0.4;
    };
    const auto at = [](int hour, int minute) {
        Clock::set(QDateTime(QDate(2016, 1, 5), QTime(hour, minute)));
    };
    const auto boxes = [] {
        QList<QStringList> out;
        for (int i = 0; i < kitchen::boxCount; ++i)
            out << form<frmkichendiplay>().List1(i)->items();
        return out;
    };
    // A second on the clock: the display reads the files again.
    const auto kitchentick = [] { Clock::advance(1000); };
    const auto done = [&](const QString& number) {
        kitchentick();
        frmkichendiplay& k = form<frmkichendiplay>();
        for (int i = 0; i < kitchen::boxCount; ++i) {
            if (k.List1(i)->items().value(0) == number) {
                k.List1(i)->setListIndex(0);
                form<frmaccept_don>().Command2->press();
                return;
            }
        }
        ADD_FAILURE() << "no box shows " << number.toStdString();
    };
    struct Seen {
        QStringList records;   // each record's order and ticket numbers
        QString paid;
    };
    QList<Seen> seen;
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "nothing in memory" : "one session");
        writeData("mytodaydata.txt", "\r\n");
        writeData("opentablefile3.txt", "\r\n");
        sales::forgetreceiptnumbers();
        QFile::remove(dataFile("receiptnumbers.txt"));   // a fresh day
        screen().Label33->setCaption("4");
        form<frmkichendiplay>().show();
        mainform& s = screen();
        at(9, 30);
        burger();
        frmaddopenbig& p = open();
        pick(p.Command8, 3);
        // Table 3 selected by the register that goes on with it.
        const auto takeup = [&] {
            if (!restart) {
                p.Command1(3)->press();
                return;
            }
            p.Command2->press();
            EXPECT_TRUE(p.unload());
            sales::forgetreceiptnumbers();
            open();
            pick(p.Command8, 3);
        };
        p.Command5->press();
        done("01052016093000");
        at(9, 45);
        coke();
        p.Command1(3)->press();
        p.Command5->press();
        done("01052016094500");
        const heldorder::HeldOrder held = p.heldOrder(3);
        EXPECT_EQ(held.orderNumber, "01052016094500");
        EXPECT_EQ(held.ticketNumber, "5");

        // Taken up with nothing in memory, the table has the numbers this
        // register held it under.
        at(10, 0);
        salad();
        takeup();
        EXPECT_EQ(p.heldOrder(3).orderNumber, held.orderNumber);
        EXPECT_EQ(p.heldOrder(3).ticketNumber, held.ticketNumber);
        p.Command5->press();
        const QStringList file = lines("opentablefile3.txt");
        ASSERT_EQ(file.size(), 3);
        kitchentick();
        const QList<QStringList> shown = boxes();
        EXPECT_TRUE(shown.contains(QStringList({"01052016100000", "Ticket# 5", "Salad"})))
            << "the cook sees whose Salad it is";
        done("01052016100000");

        takeup();
        p.Command6->press();
        EXPECT_EQ(s.lblordernumber->Caption(), "01052016100000");
        s.cmdcash->press();
        const QString paid = sales::parsesalerecord(saleLines().value(0)).receiptnumber().toString();
        QStringList numbers, records;
        for (const QString& line : file) {
            numbers << line.section(u',', 1, 1);
            records << numbers.last() + u' ' + line.section(u',', 6, 6);
        }
        EXPECT_TRUE(numbers.contains(paid)) << paid.toStdString();
        EXPECT_EQ(readData("opentablefile3.txt"), "\r\n");
        // The food made is not shown again as a new order.
        kitchentick();
        for (const QStringList& box : boxes())
            EXPECT_TRUE(box.isEmpty()) << box.join(u'|').toStdString();
        seen.append({records, paid});

        s.Command3->press();
        // The kitchen's done list goes with its window.
        form<frmkichendiplay>().Command1->press();
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].records, seen[0].records);
    EXPECT_EQ(seen[1].paid, seen[0].paid);
}

// Two registers on one folder ring one table back; the other pays first.
// This register's payment is refused whichever way the amount is taken,
// its ticket stays to be cleared, and what was added to the table meanwhile
// stays held.
TEST_F(Picker, ATablePaidOnAnotherRegisterIsNotPaidTwice)
{
    const QString held =
        QStringLiteral("1/5/2016,01052016091000,Borscht:63.20:8::0:0.00:::#Cannoli:37.20:8::0:0.00:::#"
                       "---------------------------:0#!Bea:0#openorder:0#Cash:100.40,100.40,0,0.00,9");
    const QString wine = QStringLiteral("0/0/0000,01052016092000,Wine:6.00:1::0:0.00::#Cash:0,0,0,0.00,9");
    const QString othersale = QStringLiteral(
        "1/5/2016,01052016091000,Borscht:63.20:8::0:0.00:::#Cannoli:37.20:8::0:0.00:::#Cash:100.40,"
        "100.40,0,0.00,9");
    enum class Pay { cashbutton, typedamount };
    for (Pay how : {Pay::cashbutton, Pay::typedamount}) {
        const std::string named = how == Pay::cashbutton ? "Cash" : "amount and Enter";
        writeData("mytodaydata.txt", "\r\n");
        writeData("opentablefile3.txt", (held + "\r\n").toLatin1());
        const QString path = textfile::dataPath("opentablefile3.txt");
        frmaddopenbig& p = open();
        pick(p.Command8, 3);
        p.Command6->press();
        mainform& s = screen();
        ASSERT_EQ(s.ticketLineCount(), 2) << named;

        // The other register rang back the same lines; a Wine is added to
        // the table; then the other pays what it rang back.
        ASSERT_TRUE(textfile::appendLine(path, wine));
        ASSERT_EQ(
            sales::recordsale(textfile::dataPath("mytodaydata.txt"), othersale, {{path, held + "\r\n"}}),
            sales::Recorded::Written);

        const int before = int(messages().size());
        if (how == Pay::cashbutton) {
            s.cmdcash->press();
        } else {
            s.txtamounttend->typeText("10040");
            s.txtamounttend->typeKey(13);
        }
        EXPECT_EQ(saleLines(), QStringList({othersale})) << named;
        EXPECT_EQ(lines("opentablefile3.txt"), QStringList({wine})) << named;
        ASSERT_EQ(messages().size(), before + 1) << named;
        EXPECT_EQ(messages().last(), sales::paidelsewheremessage({"opentablefile3.txt"})) << named;
        EXPECT_NE(s.Label4->Caption(), "Change") << named;
        EXPECT_GE(s.ticketLineCount(), 2) << named;
        EXPECT_EQ(s.ticketLine(0).text, "Borscht") << named;

        // Cleared, the table shows only what is still held.
        s.Command3->press();
        open().Command1(3)->press();
        EXPECT_EQ(rows(p.List1), QStringList({"Wine"})) << named;
        p.Command2->press();
        s.Command3->press();
    }
}

// The table's file cannot be rewritten: the payment is kept, the table is
// not offered for a second payment, and the next start writes it once and
// empties the table once.
TEST_F(Picker, ATableWhosePaymentIsKeptIsNotPaidAgain)
{
    burger();
    frmaddopenbig& p = open();
    pick(p.Command8, 3);
    p.Command5->press();
    p.Command1(3)->press();
    p.Command6->press();
    mainform& s = screen();
    // The amount typed and Enter: the table's file cannot be rewritten
    // (made unwritable) until it is put right.
    s.txtamounttend->typeText("810");
    textfile::refuseWritesTo(dataFile("opentablefile3.txt"));
    s.txtamounttend->typeKey(13);
    EXPECT_EQ(s.Label4->Caption(), "Change");
    EXPECT_TRUE(messages().last().contains("data/opentablefile3.txt could not be written") &&
                messages().last().contains("kept in data/keptrecords.txt"))
        << messages().last().toStdString();
    s.Command3->press();

    open();
    p.Command1(3)->press();
    const int before = int(messages().size());
    p.Command6->press();
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().last().contains("opentablefile3.txt")) << messages().last().toStdString();
    EXPECT_EQ(s.ticketLineCount(), 0) << "nothing rung back";

    // The register is killed before it closes; on the other register (no
    // memory of the payment) the table is not offered for payment either.
    sales::clearkeptsalerecords();
    p.Command6->press();
    ASSERT_EQ(messages().size(), before + 2);
    EXPECT_TRUE(messages().last().contains("opentablefile3.txt") && messages().last().contains("kept"))
        << messages().last().toStdString();
    EXPECT_EQ(s.ticketLineCount(), 0) << "nothing rung back";
    p.Command2->press();
    textfile::refuseWritesTo(QString());

    // The next start writes it once and empties the table once.
    sales::clearkeptsalerecords();
    sales::recoverrecords();
    EXPECT_EQ(saleLines().size(), 1);
    EXPECT_TRUE(saleLines().value(0).contains("Burger:7.50:3:"));
    EXPECT_EQ(readData("opentablefile3.txt"), "\r\n");
}

// A sale and a table's add (or first hold) in the same second, then the
// table paid: every record of the day has a number of its own.
TEST_F(Picker, EveryRecordOfTheDayHasItsOwnNumber)
{
    mainform& s = screen();
    frmaddopenbig& p = open();
    const auto hold = [&](int slot) {
        burger();
        open();
        pick(p.Command8, slot);
        p.Command5->press();
        p.Command2->press();
    };
    const auto pay = [&](int slot) {
        open().Command1(slot)->press();
        p.Command6->press();
        s.cmdcash->press();
        s.Command3->press();
    };
    p.Command2->press();
    hold(2);
    // The clock stands still: every step falls in the same second.
    for (int round = 0; round < 3; ++round) {
        coke();
        s.lblordertype->setCaption("Dine-in");
        s.cmdcash->press();
        s.Command3->press();
        // An add to table 2 and a first hold on table 6, right after the sale.
        coke();
        open().Command1(2)->press();
        p.Command5->press();
        p.Command2->press();
        hold(6);
        pay(2);
        hold(2);
        pay(6);
    }
    QStringList numbers;
    for (const QString& file : {QStringLiteral("mytodaydata.txt"), QStringLiteral("opentablefile2.txt"),
                                QStringLiteral("opentablefile6.txt")})
        for (const QString& line : lines(file))
            if (!line.isEmpty())
                numbers << line.section(u',', 1, 1);
    ASSERT_EQ(numbers.size(), 3 * 3 + 1);
    for (const QString& n : numbers)
        EXPECT_EQ(numbers.count(n), 1) << n.toStdString();
    // Each table was paid with the number of its last hold or add.
    EXPECT_TRUE(saleLines().value(1).contains("Burger:7.50:3:") &&
                saleLines().value(1).contains("Coke:1.50:1:"));
}

// A kept-records line that no register wrote (here one naming a file
// outside the data folder) stops nothing: the screen starts, says which
// file held it, and keeps it aside; nothing is written outside data/.
TEST_F(Picker, ADamagedKeptRecordsLineIsNamedAtStart)
{
    // Closed, and started again on the damaged file.
    ASSERT_TRUE(form<mainform>().unload());
    writeData("keptrecords.txt", "../stray.txt\t0\t1/5/2016,01052016091000,Tea:1.00:1::0:0.00:::#"
                                 "Cash:1.00,1.00,0,0.00,1\r\n");
    screen();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains("data/keptrecords.txt")) << messages().last().toStdString();
    EXPECT_FALSE(QFile::exists(folder() + "/stray.txt"));
    EXPECT_TRUE(readData("recordsaside.txt").contains("../stray.txt"));
    EXPECT_FALSE(readData("mytodaydata.txt").contains("Tea"));
}

TEST_F(Picker, ReadyToPaySetsTheOrderTypeByMode)
{
    const struct {
        int mode;
        const char* type;
    } cases[] = {{0, "Dine-in"}, {1, "Call-in"}, {2, "Online-order"}, {3, "Carry-out"}};
    for (const auto& c : cases) {
        frmaddopenbig& p = open();
        CommandButton* modes[] = {p.Command8, p.Command9, p.Command10, p.Command3};
        modes[c.mode]->press();
        p.heldOrder(40).lines = {{"Tea", "1.50", "1", "", "0", "0.00"}};
        p.Command1(40)->press();
        screen().lblordertype->setCaption("Carry-out");
        p.Command6->press();
        EXPECT_EQ(screen().lblordertype->Caption(), QString::fromLatin1(c.type)) << c.mode;
        screen().Command3->press();
    }
}

TEST_F(Picker, HeldTipIsAskedAtReadyToPayAndRungBackSettled)
{
    mainform& s = screen();
    s.Check5->setChecked(true);
    ticket(s,
           {{"Pasta", "20.00", "1", "", "0.07", "0.00"}, {"  !Ann", "0.00", "", "", "0", "0.00"},
            {"  Ann[tip]", "0.00", "", "", "0", "0.00"}, {"Steak", "30.00", "1", "", "0.07", "0.00"},
            {"  !Bob", "0.00", "", "", "0", "0.00"}, {"  Bob[tip]", "0.00", "", "", "0", "0.00"}},
           "53.50");
    s.taxholder = 3.5;
    frmaddopenbig& p = open();
    pick(p.Command8, 2);
    p.Command5->press();
    EXPECT_TRUE(QString::fromLatin1(readData("opentablefile2.txt")).contains("Ann[tip]"));
    EXPECT_FALSE(form<frmtipgiven2>().isLoaded());
    EXPECT_FALSE(mod::tipsettled);

    p.Command6->press();
    frmtipgiven& tip = form<frmtipgiven>();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(s.ticketLineCount(), 0) << "only the tip dialog opens";
    EXPECT_TRUE(p.isVisible());
    for (int k : {1, 0, 0, 0})
        tip.cmdkeyletter(k)->press();
    tip.cmdkeyletter_loan->press();

    EXPECT_TRUE(p.heldOrder(2).empty()) << "rung back";
    ASSERT_EQ(s.ticketLineCount(), 6);
    EXPECT_EQ(s.ticketLine(2).amount, "4.00");
    EXPECT_EQ(s.ticketLine(5).amount, "6.00");
    EXPECT_TRUE(s.Check5->isChecked());
    EXPECT_FALSE(mod::tipsettled);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "63.50");

    s.cmdcash->press();
    EXPECT_FALSE(form<frmtipgiven2>().isVisible());
    EXPECT_EQ(sales::parsesalerecord(saleLines().value(0)).totalwithtax(), u"63.50");
    EXPECT_EQ(readData("opentablefile2.txt"), "\r\n");
}

// Two employees, a discount and a customer on one held order: rung back
// and paid, a restart in between changes nothing of the sale. The customer
// earns the points once, when the order is paid.
TEST_F(Picker, AHeldOrderPaysAfterARestartAsItWouldHaveWithout)
{
    const QByteArray ann = "555-1#Ann Lee#100#10#VIP#1/1/2016#1#0.10\r\n";
    struct Paid {
        QString elements, total, tax;
        QStringList receipt;
    };
    QList<Paid> paid;
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "no restart");
        writeData("mytodaydata.txt", "\r\n");
        writeData("customers.txt", ann);
        mainform& s = screen();
        s.Check5->setChecked(true);
        ticket(s,
               {{"Pasta", "20.00", "1", "", "0.07", "0.00"}, {"  !Ann", "0.00", "", "", "0", "0.00"},
                {"  Ann[tip]", "0.00", "", "", "0", "0.00"}, {"Steak", "30.00", "1", "", "0.07", "0.00"},
                {"  !Bob", "0.00", "", "", "0", "0.00"}, {"  Bob[tip]", "0.00", "", "", "0", "0.00"}},
               "53.50");
        s.taxholder = 3.5;
        s.txtdicountholder->setText("5.00");
        s.txtcustphone_left->setText("555-1");
        s.txtcustname_left->setText("Ann Lee");
        s.txtcustpoint_left->setText("10");
        s.txtpointperdollar_left->setText("1");
        frmaddopenbig& p = open();
        pick(p.Command8, 2);
        p.Command5->press();
        ASSERT_FALSE(p.heldOrder(2).empty());
        EXPECT_EQ(readData("customers.txt"), ann) << "holding earns nothing";
        EXPECT_TRUE(s.txtcustphone_left->Text().isEmpty());
        EXPECT_EQ(p.heldOrder(2).customer.phone, "555-1");

        if (restart) {
            const heldorder::HeldOrder before = p.heldOrder(2);
            p.Command2->press();
            ASSERT_TRUE(p.unload());
            open();
            const heldorder::HeldOrder& after = p.heldOrder(2);
            ASSERT_EQ(after.lines.size(), before.lines.size());
            for (qsizetype i = 0; i < before.lines.size(); ++i) {
                EXPECT_EQ(after.lines[i].text, before.lines[i].text) << i;
                EXPECT_EQ(after.lines[i].amount, before.lines[i].amount) << i;
            }
            EXPECT_EQ(after.discount, before.discount);
            EXPECT_EQ(after.total, before.total);
            EXPECT_EQ(after.tax, before.tax);
            EXPECT_EQ(after.customer.phone, "555-1");
        }

        // Ready To Pay asks the tip: 10.00, split by what each employee sold.
        pick(p.Command8, 2);
        p.Command6->press();
        frmtipgiven& tip = form<frmtipgiven>();
        ASSERT_TRUE(tip.isVisible());
        for (int k : {1, 0, 0, 0})
            tip.cmdkeyletter(k)->press();
        tip.cmdkeyletter_loan->press();
        ASSERT_EQ(s.ticketLineCount(), 6);
        EXPECT_EQ(s.ticketLine(2).amount, "4.00");
        EXPECT_EQ(s.ticketLine(5).amount, "6.00");
        EXPECT_EQ(s.txtcustphone_left->Text(), "555-1");
        EXPECT_EQ(s.txtcustpoint_left->Text(), "10");
        EXPECT_EQ(s.txtdicountholder->Text(), "5.00");

        s.cmdcash->press();
        const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
        paid.append({r.ticketelements().toString(), r.totalwithtax().toString(),
                     r.taxtotal().toString(), s.txtreceipt->Text().split(u'\n')});
        EXPECT_EQ(r.totalwithtax(), u"63.50");
        EXPECT_TRUE(paid.last().receipt.contains(pad("Discount:", "5.00")));
        // The whole paid ticket earns the points, once.
        EXPECT_EQ(readData("customers.txt"), "555-1#Ann Lee#163.5#73.50#VIP#1/1/2016#1#0.10\r\n");
        s.Command3->press();
    }
    ASSERT_EQ(paid.size(), 2);
    EXPECT_EQ(paid[1].elements, paid[0].elements);
    EXPECT_EQ(paid[1].total, paid[0].total);
    EXPECT_EQ(paid[1].tax, paid[0].tax);
}

// The tip typed at the tender, after a restart, is split over the employees
// of the held order as it would have been without one.
TEST_F(Picker, AfterARestartTheTenderStillSplitsTheTip)
{
    mainform& s = screen();
    ticket(s,
           {{"Pasta", "20.00", "1", "", "0.07", "0.00"}, {"  !Ann", "0.00", "", "", "0", "0.00"},
            {"  Ann[tip]", "0.00", "", "", "0", "0.00"}, {"Steak", "30.00", "1", "", "0.07", "0.00"},
            {"  !Bob", "0.00", "", "", "0", "0.00"}, {"  Bob[tip]", "0.00", "", "", "0", "0.00"}},
           "53.50");
    s.taxholder = 3.5;
    frmaddopenbig& p = open();
    pick(p.Command8, 2);
    p.Command5->press();
    p.Command2->press();
    ASSERT_TRUE(p.unload());

    open();
    pick(p.Command8, 2);
    p.Command6->press();   // "Select employee on each add" is off: no tip asked here
    ASSERT_EQ(s.ticketLineCount(), 6);
    s.Check5->setChecked(true);
    s.cmdcash->press();
    frmtipgiven2& tip = form<frmtipgiven2>();
    ASSERT_TRUE(tip.isVisible());
    for (int digit : {1, 0, 0, 0})
        tip.cmdkeyletter(digit)->press();
    tip.cmdkeyletter_loan->press();

    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    const QString elements = r.ticketelements().toString();
    EXPECT_TRUE(elements.contains("Ann[tip]:4.00:")) << elements.toStdString();
    EXPECT_TRUE(elements.contains("Bob[tip]:6.00:")) << elements.toStdString();
    EXPECT_EQ(textrules::leadingNumber(r.totalwithtax().toString()), 63.5);
}

// Lines added to a table after the first hold earn points too: the
// customer is credited once, for the whole paid table.
TEST_F(Picker, TheCustomerEarnsOnceForTheWholeTableWhenItIsPaid)
{
    const QByteArray ann = "555-1#Ann#100#10#VIP#1/1/2016#1#0.10\r\n";
    writeData("customers.txt", ann);
    mainform& s = screen();
    const auto attach = [&s] {
        s.txtcustphone_left->setText("555-1");
        s.txtcustname_left->setText("Ann");
        s.txtcustpoint_left->setText("10");
        s.txtpointperdollar_left->setText("1");
    };
    burger();
    attach();
    frmaddopenbig& p = open();
    pick(p.Command8, 3);
    p.Command5->press();
    coke();
    p.Command1(3)->press();
    p.Command5->press();
    EXPECT_EQ(readData("customers.txt"), ann);
    EXPECT_FALSE(form<alertbigbox>().Label1->Caption() == "Updated");

    p.Command1(3)->press();
    p.Command6->press();
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann");
    s.cmdcash->press();
    EXPECT_EQ(sales::parsesalerecord(saleLines().value(0)).totalwithtax(), u"9.72");
    EXPECT_EQ(readData("customers.txt"), "555-1#Ann#109.72#19.72#VIP#1/1/2016#1#0.10\r\n");
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), "Updated");
}

// Points used on a held ticket leave the customer's line at the hold: they
// cannot be used again on another ticket while the order waits, and the
// points the customer earns meanwhile are still there when it is paid.
TEST_F(Picker, PointsUsedOnAHeldTicketAreSpentAtTheHoldAndOnlyOnce)
{
    writeData("customers.txt", "555-1#Ann#100#10#VIP#1/1/2016#1#0.10\r\n");
    mainform& s = screen();
    const auto attach = [&s](const char* points) {
        s.txtcustphone_left->setText("555-1");
        s.txtcustname_left->setText("Ann");
        s.txtcustinfo_left->setText("VIP");
        s.txtjoindate_left->setText("1/1/2016");
        s.txtcustomertotpurchase->setText("100");
        s.txtcustpoint_left->setText(points);
        s.txtpointperdollar_left->setText("1");
        s.txtcashvalue_left->setText("0.10");
        s.lblcashearn->setCaption("1.00");
    };
    burger();
    attach("10");
    s.cmdusemypoint->press();
    ASSERT_EQ(s.ticketLineCount(), 2);

    // The customer's file cannot be written: nothing is held.
    frmaddopenbig& p = open();
    pick(p.Command8, 2);
    textfile::failNextWrite();
    p.Command5->press();
    EXPECT_EQ(messages(), QStringList({frmaddopenbig::pointsnotspentmessage}));
    EXPECT_TRUE(p.heldOrder(2).empty());
    EXPECT_EQ(s.ticketLineCount(), 2) << "the ticket stays on the screen";
    EXPECT_EQ(readData("customers.txt"), "555-1#Ann#100#10#VIP#1/1/2016#1#0.10\r\n");

    p.Command5->press();
    ASSERT_FALSE(p.heldOrder(2).empty());
    EXPECT_EQ(readData("customers.txt"), "555-1#Ann#100#0#VIP#1/1/2016#1#0.10\r\n")
        << "the points are spent at the hold";

    // Meanwhile Ann pays another ticket and earns 8.10 points on it.
    burger();
    attach("0");
    s.lblordertype->setCaption("Carry-out");
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"), "555-1#Ann#108.1#8.10#VIP#1/1/2016#1#0.10\r\n");
    s.Command3->press();

    pick(p.Command8, 2);
    p.Command6->press();
    EXPECT_EQ(s.txtcustpoint_left->Text(), "8.10") << "the points earned since are kept";
    s.cmdusemypoint->press();
    EXPECT_EQ(s.ticketLineCount(), 2) << "the points are not used twice";
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"), "555-1#Ann#108.1#8.10#VIP#1/1/2016#1#0.10\r\n")
        << "a ticket paid with points earns none";
}

// A table open at midnight is no sale of the day being closed: it stays
// held through the close and pays the next day.
TEST_F(Picker, ATableOpenAtTheDayCloseIsHeldTheNextDay)
{
    Clock::set(QDateTime(QDate(2016, 1, 5), QTime(19, 0)));
    mainform& s = screen();
    coke();
    s.lblordertype->setCaption("Carry-out");
    s.cmdcash->press();
    ASSERT_EQ(saleLines().size(), 1);
    s.Command3->press();

    Clock::set(QDateTime(QDate(2016, 1, 5), QTime(20, 0)));
    burger();
    frmaddopenbig& p = open();
    pick(p.Command8, 3);
    p.Command5->press();
    const QByteArray held = readData("opentablefile3.txt");
    ASSERT_FALSE(p.heldOrder(3).empty());

    // The register restarts at 00:30 and closes the day.
    p.Command2->press();
    ASSERT_TRUE(p.unload());
    Clock::set(QDateTime(QDate(2016, 1, 6), QTime(0, 30)));
    ASSERT_TRUE(dayclose::settle().done());
    EXPECT_EQ(lines("01-05-2016.txt").size(), 1) << "the day's sale is filed";
    EXPECT_EQ(readData("opentablefile3.txt"), held);

    open();
    EXPECT_EQ(heldTexts(p, 3), QStringList({"Burger"}));
    pick(p.Command8, 3);
    p.Command6->press();
    s.cmdcash->press();
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(r.saledate(), u"1/6/2016");
    EXPECT_EQ(r.totalwithtax(), u"8.10");
}

TEST_F(Picker, PrintsTheBillAndTheKitchenCopy)
{
    frmaddopenbig& p = open();
    heldorder::HeldOrder& o = p.heldOrder(12);
    o.lines = {{"Coke", "1.50", "1", "31", "0.08", "0.00"}, {"Burger", "7.50", "3", "5", "0.08", "0.00"}};
    o.tax = "0.72";
    o.total = "9.72";
    o.orderNumber = "01052016093000";
    pick(p.Command8, 12);

    p.Command7->press();
    EXPECT_EQ(pulses(), 1);
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const PrintJob bill = printerCapture->jobs()[0];
    const QString b = " ";
    EXPECT_EQ(bill.lines(),
              QStringList({"", "Cafe", "1 Main St", "Town", "555-0100", "/1/5/2016/09:30 AM",
                           "**Open Order Table12**", "Ticket # 01052016093000", "", "",
                           "Coke" + b.repeated(22) + "1.50", "Burger",
                           "    2.5 [X] 3" + b.repeated(13) + "7.50", "Tax:" + b.repeated(22) + "0.72",
                           "Total:" + b.repeated(20) + "9.72", "", "**NOT FINAL**", "Thanks", "", "",
                           "", "", "", "", ""}));
    for (const PrintItem& i : bill.items) {
        EXPECT_EQ(i.font.name, "Consolas");
        EXPECT_EQ(i.font.size, 12);
        EXPECT_FALSE(i.font.bold);
    }
    EXPECT_GT(bill.items[1].x, 0) << "the header is centred";

    printerCapture->clearJobs();
    p.Command11->press();
    EXPECT_EQ(pulses(), 2);
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const PrintJob kitchen = printerCapture->jobs()[0];
    EXPECT_EQ(kitchen.deviceName, "KitchenP");
    EXPECT_EQ(kitchen.lines(), QStringList({"1/5/2016/09:30 AM", "**Open Order Table12**",
                                            "Ticket # 01052016093000", "", "", "Coke", "Burger",
                                            "    2.5 [X] 3"}));
    EXPECT_TRUE(kitchen.items.last().font.bold);
    EXPECT_EQ(printer().DeviceName(), "Receipt");

    // Selected lines only, without their quantity lines.
    printerCapture->clearJobs();
    p.List1->item(1)->setSelected(true);
    p.Command11->press();
    EXPECT_EQ(printerCapture->jobs().value(0).lines().mid(4), QStringList({"", "Burger"}));

    // The kitchen option off: the drawer opens, the message, nothing else.
    printerCapture->clearJobs();
    mod::kitchenprintflag = "0";
    p.Command11->press();
    EXPECT_EQ(pulses(), 4);
    EXPECT_EQ(messages(), QStringList({receiptprint::kitchenoffmessage}));
    EXPECT_TRUE(printerCapture->jobs().isEmpty());

    // No printer: no pulse, no document.
    printerCapture->setNoPrinter();
    p.Command7->press();
    p.Command11->press();
    EXPECT_EQ(pulses(), 4);
}

// "Print / kithn" finds the kitchen printer whatever case its name is
// typed in, and says nothing. While it is not installed, the copy prints
// on the receipt printer and the cashier is told so, in the words of the
// order screen's kitchen copy. The receipt printer stays current.
TEST_F(Picker, AKitchenCopyGoesToTheKitchenOrSaysWhereItWent)
{
    const struct {
        const char* what;
        const char* kitchenname;
        bool installed;
        const char* printedon;
        QString said;
    } cases[] = {
        {"named in another case", "kitchenp", true, "KitchenP", ""},
        {"not installed", "KitchenP", false, "Receipt",
         "Not printed on the printer \"KitchenP\": Kitchen copy (printed on \"Receipt\" instead).\n"
         "Reason: the printer is not installed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mod::optiontexts[mod::text::kitchenprinter] = c.kitchenname;
        mod::kitchenprintername = c.kitchenname;
        if (!c.installed)
            printerCapture->removePrinter("KitchenP");
        printerCapture->clearJobs();
        frmaddopenbig& p = open();
        p.heldOrder(12).lines = {{"Coke", "1.50", "1", "31", "0.08", "0.00"}};
        pick(p.Command8, 12);
        msgbox::clearShown();
        p.Command11->press();
        DoEvents();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(printerCapture->jobs()[0].deviceName, c.printedon);
        EXPECT_TRUE(printerCapture->jobs()[0].lines().contains("Coke"));
        if (c.said.isEmpty())
            EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
        else {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].startsWith(c.said)) << qPrintable(messages()[0]);
        }
        EXPECT_EQ(printer().DeviceName(), "Receipt");
        p.Command2->press();   // Cancel / Close
    }
}

// With no printer installed, "Print" and "Print / kithn" print nothing,
// open no drawer and say nothing.
TEST_F(Picker, WithoutAPrinterTheBillAndTheKitchenCopyAreSkippedUnsaid)
{
    frmaddopenbig& p = open();
    p.heldOrder(12).lines = {{"Coke", "1.50", "1", "31", "0.08", "0.00"}};
    pick(p.Command8, 12);
    printerCapture->setNoPrinter();
    for (CommandButton* button : {p.Command7.get(), p.Command11.get()}) {
        SCOPED_TRACE(qPrintable(button->objectName()));
        msgbox::clearShown();
        button->press();
        DoEvents();
        EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    }
    EXPECT_EQ(pulses(), 0);
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
}

// The settings keep the business texts' commas and "#" as marks; the bill
// shows them as the receipt's header does.
TEST_F(Picker, TheBillPrintsTheBusinessTextsAsTyped)
{
    mainform& s = screen();
    s.bussname = "Chez Long!.! The Place";
    s.bussaddress = "12 Elm St!.! Suite 4";
    s.citystatezipcode = "Town!*!2";
    s.phonenumber = "555!.!0100";
    s.thankyoumsg = "Thanks!.! come back";
    s.thankyoumsg8 = "Table!*!!.!bill";
    frmaddopenbig& p = open();
    p.heldOrder(12).lines = {{"Coke", "1.50", "1", "31", "0.08", "0.00"}};
    pick(p.Command8, 12);
    p.Command7->press();
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    const QStringList printed = printerCapture->jobs()[0].lines();
    EXPECT_EQ(printed.mid(1, 4),
              QStringList({"Chez Long, The Place", "12 Elm St, Suite 4", "Town#2", "555,0100"}));
    EXPECT_TRUE(printed.contains("Thanks, come back"));
    EXPECT_EQ(printed.last(), "Table#,bill");
    for (const QString& l : printed)
        EXPECT_FALSE(l.contains("!.!") || l.contains("!*!")) << l.toStdString();
}

// Lines added to a table are charged as the ticket rings them: the window,
// its bill and the ring-back agree to the cent, before and after a restart.
TEST_F(Picker, AddedLinesTotalAsTheTicketRingsThem)
{
    item(32, "Soda", "0.50", "0.07");
    mainform& s = screen();
    s.cmdsideorder(1)->press();   // Coke 1.50 at 0.08: 1.62, tax 0.12
    frmaddopenbig& p = open();
    pick(p.Command8, 3);
    p.Command5->press();
    for (int k = 0; k < 3; ++k)
        s.cmdsideorder(2)->press();   // each 0.50 at 0.07: 0.54, tax 0.04
    p.Command1(3)->press();
    p.Command5->press();

    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "no restart");
        if (restart) {
            p.Command2->press();
            ASSERT_TRUE(p.unload());
            open();
        }
        pick(p.Command8, 3);
        EXPECT_EQ(p.lbltotamountleft->Caption(), "3.24");
        printerCapture->clearJobs();
        p.Command7->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        const QStringList bill = printerCapture->jobs()[0].lines();
        EXPECT_TRUE(bill.contains(pad("Tax:", "0.24"))) << bill.join('|').toStdString();
        EXPECT_TRUE(bill.contains(pad("Total:", "3.24"))) << bill.join('|').toStdString();
    }
    p.Command6->press();
    EXPECT_EQ(s.lbltotamountleft->Caption(), "3.24");
    EXPECT_EQ(textrules::format00(s.taxholder), "0.24");
    s.cmdcash->press();
    const sales::salerecord paid = sales::parsesalerecord(saleLines().value(0));
    EXPECT_EQ(paid.totalwithtax(), u"3.24");
    EXPECT_EQ(textrules::format00(textrules::leadingNumber(paid.taxtotal().toString())), "0.24");
}

// Rung back, a held table's lines are the lines that were rung: a line
// taken back, lines with a percent off and a fractional quantity charge
// what they did, and "+" and "-" on them then give what they give on the
// fresh ticket.
TEST_F(Picker, RungBackLinesAreTheLinesThatWereRung)
{
    item(32, "Pasta", "12.95", "0.13");
    mainform& s = screen();
    const auto ring = [&s] {
        const struct {
            const char* quantity;
            const char* percent;
            int button;
        } rings[] = {{"-2", "0", 1}, {"3", "15", 2}, {"-1", "10", 2}, {"0.5", "0", 2}, {"2", "12.5", 1}};
        for (const auto& r : rings) {
            s.txtdiscount->setText(r.percent);
            s.txtqnt->setText(r.quantity);
            s.cmdsideorder(r.button)->press();
        }
        s.txtdiscount->setText("0");
    };
    struct Seen {
        QStringList lines;
        QString total, tax, discounts;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&s] {
        Seen v;
        for (const sales::TicketLine& l : s.ticketLines())
            v.lines << l.text + " " + l.quantity + " " + l.amount + " off " + l.discount;
        v.total = s.lbltotamountleft->Caption();
        v.tax = textrules::format00(s.taxholder);
        v.discounts = s.txtdicountholder->Text();
        return v;
    };
    // Each line one more, then each line one less (from its first row on).
    const auto keys = [&s, &seen] {
        QList<Seen> after;
        for (CommandButton* key : {s.Command111.get(), s.Command110.get()})
            for (int r = 0; r < s.ticketLineCount(); ++r) {
                s.selectTicketLine(r);
                key->press();
                after << seen();
            }
        return after;
    };

    ring();
    const Seen fresh = seen();
    ASSERT_EQ(fresh.lines.size(), 5);
    EXPECT_EQ(fresh.lines[0], "Coke -2 -3.00 off 0.00");
    const QList<Seen> freshKeys = keys();
    s.Command3->press();

    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "no restart");
        ring();
        frmaddopenbig& p = open();
        pick(p.Command8, 4);
        p.Command5->press();
        ASSERT_FALSE(p.heldOrder(4).empty());
        if (restart) {
            p.Command2->press();
            ASSERT_TRUE(p.unload());
            open();
        }
        pick(p.Command8, 4);
        p.Command6->press();
        const Seen back = seen();
        EXPECT_EQ(back.lines, fresh.lines);
        EXPECT_EQ(back.total, fresh.total);
        EXPECT_EQ(back.tax, fresh.tax);
        EXPECT_EQ(back.discounts, fresh.discounts);
        const QList<Seen> backKeys = keys();
        ASSERT_EQ(backKeys.size(), freshKeys.size());
        for (qsizetype k = 0; k < backKeys.size(); ++k) {
            EXPECT_EQ(backKeys[k].lines, freshKeys[k].lines) << k;
            EXPECT_EQ(backKeys[k].total, freshKeys[k].total) << k;
            EXPECT_EQ(backKeys[k].tax, freshKeys[k].tax) << k;
        }
        s.cmdcash->press();
        const sales::salerecord paid = sales::parsesalerecord(saleLines().value(0));
        EXPECT_EQ(paid.totalwithtax().toString(), freshKeys.last().total);
        s.Command3->press();
        writeData("mytodaydata.txt", "\r\n");
    }
}

// A customer found in the look-up and put on the ticket, by "Add to Order"
// or by "Add only Name/# to Receipt", on a held table.
class HeldTableCustomer : public Picker {
protected:
    void attach(const QString& phone, bool nameonly)
    {
        screen().Command119->press();
        frmcustomerlookup& l = form<frmcustomerlookup>();
        l.txtcustphone_left->setText(phone);
        l.Command3->press();
        (nameonly ? l.Command5 : l.Command1)->press();
    }
    frmaddopenbig& restart()
    {
        frmaddopenbig& p = form<frmaddopenbig>();
        p.Command2->press();
        EXPECT_TRUE(p.unload());
        return open();
    }
};

// Attached by name only, the customer is on the receipt only: rung back
// after a restart it is still name-only, and the payment writes nothing to
// the customer file.
TEST_F(HeldTableCustomer, ANameOnlyCustomerStaysNameOnlyThroughARestart)
{
    const QByteArray customers = "555-1#Ann Lee#100#10#VIP#1/1/2016#1#0.10\r\n";
    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "restart" : "no restart");
        writeData("customers.txt", customers);
        writeData("mytodaydata.txt", "\r\n");
        mainform& s = screen();
        s.cmdsideorder(1)->press();
        attach("555-1", true);
        ASSERT_EQ(s.txtcustname_left->Text(), "Ann Lee");
        frmaddopenbig& p = open();
        pick(p.Command8, 2);
        p.Command5->press();
        ASSERT_FALSE(p.heldOrder(2).empty());
        s.cmdsideorder(1)->press();
        p.Command1(2)->press();
        p.Command5->press();
        if (again)
            restart();

        pick(p.Command8, 2);
        p.Command6->press();
        EXPECT_TRUE(ctl::visible(s.lblactivecutomer));
        EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Ann Lee");
        EXPECT_FALSE(ctl::visible(s.cmdusemypoint));
        EXPECT_FALSE(ctl::visible(s.lblcashearn));
        EXPECT_EQ(s.txtcustinfo_left->Text(), "");
        s.cmdcash->press();
        EXPECT_EQ(readData("customers.txt"), customers);
        EXPECT_TRUE(s.txtreceipt->Text().split(u'\n').contains(pad("New Points:", "13.24")))
            << s.txtreceipt->Text().toStdString();
        s.Command3->press();
    }
}

// A customer whose phone and name hold commas comes back from the table's
// file exactly: the paid table's points and purchases land on its line,
// once, and the customer's own info stays as it is.
TEST_F(HeldTableCustomer, ACustomerWithCommasEarnsOnceAfterARestart)
{
    writeData("customers.txt", "555,1234#Smith, J#100#10#Hill, 2#1/1/2016#1#0.10\r\n"
                               "555.1234#Smith. J#5#5#x#1/1/2016#1#0.10\r\n");
    mainform& s = screen();
    s.cmdsideorder(1)->press();
    attach("555,1234", false);
    ASSERT_EQ(s.txtcustname_left->Text(), "Smith, J");
    frmaddopenbig& p = open();
    pick(p.Command8, 4);
    p.Command5->press();
    s.cmdsideorder(1)->press();
    attach("555,1234", false);
    p.Command1(4)->press();
    p.Command5->press();
    restart();

    pick(p.Command8, 4);
    p.Command6->press();
    EXPECT_EQ(s.txtcustphone_left->Text(), "555,1234");
    EXPECT_EQ(s.lblactivecutomer->Caption(), "This order is for:Smith, J");
    s.cmdcash->press();
    EXPECT_EQ(readData("customers.txt"), "555,1234#Smith, J#103.24#13.24#Hill, 2#1/1/2016#1#0.10\r\n"
                                         "555.1234#Smith. J#5#5#x#1/1/2016#1#0.10\r\n");
}

// Names holding "|", ":", "#" and "!.!" read back as the ticket showed them:
// held, restarted, rung back and paid, on the ticket, the receipt and in the
// sale record (commas aside, which the lists show as points).
TEST_F(Picker, NamesReadBackAsTypedThroughAHoldAndARestart)
{
    const QStringList names = {"p|q", "#.#!:!.!", "a|b:c", "x!*!y +NL+ z", "Fish, chips"};
    for (int k = 0; k < names.size(); ++k)
        item(40 + k, names[k], "1.00", "0");
    mainform& s = screen();
    for (int k = 0; k < names.size(); ++k)
        s.cmdsideorder(10 + k)->press();
    frmaddopenbig& p = open();
    pick(p.Command8, 6);
    p.Command5->press();
    p.Command2->press();
    ASSERT_TRUE(p.unload());
    open();
    pick(p.Command8, 6);
    QStringList shown = names;
    shown.last() = "Fish. chips";
    EXPECT_EQ(rows(p.List1), shown);
    p.Command6->press();
    ASSERT_EQ(s.ticketLineCount(), names.size());
    for (int k = 0; k < names.size(); ++k)
        EXPECT_EQ(s.ticketLine(k).text, shown[k]);
    s.cmdcash->press();
    const QStringList body = s.txtreceipt->Text().split(u'\n');
    for (const QString& n : shown)
        EXPECT_TRUE(body.contains(pad(n, "1.00"))) << n.toStdString() << "\n"
                                                   << s.txtreceipt->Text().toStdString();
    const sales::salerecord r = sales::parsesalerecord(saleLines().value(0));
    for (int k = 0; k < names.size(); ++k)
        EXPECT_EQ(r.elements.value(k).shownname(), shown[k]);
}

} // namespace

namespace {


// The overlay covers no slot button of the frame beside it, and once a slot
// is picked the hint and the action buttons lie clear of one another.
TEST_F(Picker, NothingCoversTheSlotsOrTheButtons)
{
    frmaddopenbig& p = open();
    const std::pair<CommandButton*, Frame*> modes[] = {
        {p.Command8, p.Frame1}, {p.Command9, p.Frame2}, {p.Command10, p.Frame4}, {p.Command3, p.Frame5}};
    for (const auto& [mode, frame] : modes) {
        p.showmodebuttons();
        mode->press();
        ASSERT_TRUE(ctl::visible(p.Frame3));
        EXPECT_TRUE(ctl::visible(frame));
        for (int i = 0; i < heldorder::buttonCount; ++i) {
            CommandButton* b = p.Command1(i);
            if (b->parentWidget() != frame)
                continue;
            EXPECT_FALSE(onWindow(p.Frame3).intersects(onWindow(b))) << i;
            EXPECT_TRUE(frame->rect().contains(b->geometry())) << i;
        }
    }
    p.Command1(7)->press();
    const std::vector<QWidget*> parts = {p.Label4, p.Command5, p.Command6, p.Command7,
                                         p.Command11, p.Command2, p.List1, p.List3};
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(onWindow(parts[i]).intersects(onWindow(parts[j])))
                << parts[i]->objectName().toStdString() << " and " << parts[j]->objectName().toStdString();
}

} // namespace
