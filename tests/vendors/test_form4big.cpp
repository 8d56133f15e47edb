// The vendors and expenses window as the manager uses it: opening and
// closing, vendors, expenses by touch, the reports, deleting, the note, and
// the keypad and keyboard.
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "order/layouts/mainbigform.h"
#include "staff/frmlogin.h"
#include "support/reportwindowfixture.h"
#include "vendors/form4big.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Lines as the report boxes show them (plain line breaks), each ended.
QString shown(const QStringList& l) { return l.join("\n") + "\n"; }

class Vendors : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        Clock::set(QDateTime(QDate(2016, 3, 7), QTime(14, 5, 9)));
        mod::askpasswordflag = "0";
        loadScreen(true);
        screen().Timer8->setEnabled(true);
    }

    mainform& screen() { return form<mainform>(); }
    Form4big& big() { return form<Form4big>(); }

    // Opened by the order screen's "Expenses/Venders".
    Form4big& open()
    {
        screen().Command93->press();
        QCoreApplication::processEvents();
        return big();
    }

    static void mouse(QWidget* w, bool down)
    {
        QMouseEvent e(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(3, 3),
                      w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void click(QWidget* w)
    {
        mouse(w, true);
        mouse(w, false);
    }
    // A box taking the focus as the window system reports it.
    static void focusIn(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    // A multi-line box takes its mouse on its viewport.
    static void click(TextArea* a) { click(a->viewport()); }

    // A row of a list picked by the user.
    static void pick(ListBox* list, const QString& entry)
    {
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        list->setListIndex(list->row(found.first()));
    }
    // The same with the mouse, on the row as it is drawn.
    static void clickRow(ListBox* list, const QString& entry)
    {
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        const QPointF at = list->visualItemRect(found.first()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &e);
        }
    }

    // Whether a is in front of b among the window's controls.
    static bool inFront(QWidget* a, QWidget* b)
    {
        const QObjectList& order = a->parentWidget()->children();
        return order.indexOf(a) > order.indexOf(b);
    }

    // Amount keys pressed on the keypad.
    void keys(const QString& digits)
    {
        Form4big& b = big();
        CommandButton* pad[] = {b.Command21, b.Command46, b.Command45, b.Command23, b.Command24,
                                b.Command17, b.Command18, b.Command19, b.Command20, b.Command57};
        for (QChar c : digits)
            pad[c.digitValue()]->press();
    }

    // Two vendors added through the add page.
    void addVendor(const QString& name, const QString& info)
    {
        Form4big& b = big();
        b.Command29->press();
        click(b.Text3);
        b.Text3->typeText(name);
        click(b.Text4);
        b.Text4->insertPlainText(info);
        b.Command3->press();
    }

    // An expense entered by touch for the picked date.
    void addExpense(const QString& vendor, const QString& month, const QString& day,
                    const QString& digits)
    {
        Form4big& b = big();
        b.Command28->press();
        pick(b.List1, vendor);
        if (!month.isEmpty())
            b.Combo1->setListIndex(b.Combo1->findText(month));
        if (!day.isEmpty())
            b.Combo2->setListIndex(b.Combo2->findText(day));
        keys(digits);
        b.Command6->press();
    }

    // The fixture of the checks: two vendors and three expenses.
    void threeExpenses()
    {
        addVendor("Fresh produce", "Deliveries on Monday\nPay on delivery");
        addVendor("MilkCo", "");
        addExpense("Fresh produce", "", "", "1250");
        Clock::set(QDateTime(QDate(2016, 3, 7), QTime(14, 6, 0)));
        addExpense("Fresh produce", "", "", "725");
        Clock::set(QDateTime(QDate(2016, 3, 7), QTime(14, 7, 0)));
        addExpense("MilkCo", "2", "29", "1000");
    }
};

const QByteArray line1250 = "3/7/2016#03072016140509#Fresh produce#12.50";
const QByteArray line725 = "3/7/2016#03072016140600#Fresh produce#7.25";
const QByteArray line1000 = "2/29/2016#03072016140700#MilkCo#10.00";

TEST_F(Vendors, OpensFullScreenOnceAndGivesTheScreenBack)
{
    Form4big& b = open();
    EXPECT_FALSE(screen().Timer8->Enabled());
    EXPECT_EQ(b.getform, &screen());
    EXPECT_EQ(b.Width(), ::screen::width());
    EXPECT_EQ(b.Height(), ::screen::height());
    for (const char* file : {"venders.txt", "expense.txt", "outofstock.txt"})
        EXPECT_EQ(readData(file), QByteArray("\r\n")) << file;
    EXPECT_EQ(b.Combo1->Text(), "3");
    EXPECT_EQ(b.Combo2->Text(), "7");
    EXPECT_EQ(b.Combo3->Text(), "2016");
    ASSERT_EQ(b.Combo3->ListCount(), 20);
    EXPECT_EQ(b.Combo3->List(0), "2007");
    EXPECT_EQ(b.Combo3->List(19), "2026");
    for (Frame* page : {b.Frame1.get(), b.Frame2.get(), b.framemessage.get(), b.Frame3.get(), b.Frame5.get()})
        EXPECT_TRUE(inFront(b.framevenders, page)) << page->objectName().toStdString();
    EXPECT_TRUE(inFront(b.Frame4, b.List1));
    EXPECT_FALSE(ctl::visible(b.Frame6));

    // Shown again it is not loaded again: typed text stays.
    b.Text2->setText("typed");
    open();
    EXPECT_EQ(b.Text2->Text(), "typed");

    b.Command35->press();
    EXPECT_FALSE(b.isLoaded());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_TRUE(screen().Timer8->Enabled());

    // A hidden screen stays hidden.
    open();
    screen().hide();
    big().Command35->press();
    EXPECT_FALSE(screen().isVisible());
    EXPECT_FALSE(screen().Timer8->Enabled());
}

TEST_F(Vendors, BehindTheAdminPasswordAndFromTheShortcutFrame)
{
    EXPECT_EQ(screen().Command93->Caption(), "Expenses/Venders");
    mod::askpasswordflag = "1";
    screen().Command93->press();
    EXPECT_FALSE(screen().Timer8->Enabled());
    EXPECT_FALSE(big().isLoaded());
    frmLogin& login = form<frmLogin>();
    ASSERT_TRUE(login.isVisible());
    EXPECT_EQ(login.lbltrueorfalse->Caption(), "expenses");
    login.Text3->typeText("123");
    login.Command3->press();
    EXPECT_TRUE(big().isVisible());
    EXPECT_EQ(big().getform, &screen());
    big().Command35->press();

    // The big screen's "Expense" presses its covered "Expenses/ Venders".
    mod::askpasswordflag = "0";
    mainbigform& other = form<mainbigform>();
    other.show();
    other.Frame7->setVisible(true);
    EXPECT_EQ(other.Command93->Caption(), "Expenses/ Venders");
    other.Command38->press();
    EXPECT_TRUE(big().isVisible());
    EXPECT_EQ(big().getform, &other);
    EXPECT_FALSE(other.Timer8->Enabled());
}

TEST_F(Vendors, PageButtonsBringTheirPageAndTheDateListsForward)
{
    Form4big& b = open();
    struct Case {
        CommandButton* button;
        Frame* page;
        bool datelists;
        bool addtostock;
    };
    const Case cases[] = {
        {b.Command25, b.Frame3, true, false},    {b.Command27, b.framevenders, false, true},
        {b.Command25, b.Frame3, true, false},    {b.Command29, b.Frame1, false, false},   // unchanged
        {b.Command28, b.Frame2, false, true},    {b.Command30, b.Frame3, false, true},
        {b.Command32, b.Frame5, false, true},    {b.Command15, b.framemessage, false, true},
    };
    for (const Case& c : cases) {
        c.button->press();
        const std::string name = c.button->objectName().toStdString();
        for (Frame* other : {b.framevenders.get(), b.Frame1.get(), b.Frame2.get(), b.framemessage.get(),
                             b.Frame3.get(), b.Frame5.get()})
            if (other != c.page) {
                EXPECT_TRUE(inFront(c.page, other)) << name;
            }
        EXPECT_EQ(inFront(b.Frame4, b.List1), c.datelists) << name;
        EXPECT_EQ(ctl::visible(b.Command11), c.addtostock) << name;
    }

    // "Add Expenses" hides the keyboard.
    click(b.Text2);
    EXPECT_TRUE(ctl::visible(b.Frame6));
    b.Command28->press();
    EXPECT_FALSE(ctl::visible(b.Frame6));
}

TEST_F(Vendors, VendorsAreAddedOnceWithTheirInformation)
{
    Form4big& b = open();
    addVendor("Fresh produce", "Deliveries on Monday\nPay on delivery");
    EXPECT_EQ(readData("venders.txt"), "\r\nFresh produce#Deliveries on Monday#Pay on delivery\r\n");
    EXPECT_EQ(b.Text3->Text(), "");
    EXPECT_EQ(b.Text4->Text(), "");
    EXPECT_EQ(b.List1->items(), QStringList({"Fresh produce"}));
    EXPECT_EQ(b.List2->items(), QStringList({"0"}));

    addVendor("Fresh produce", "Deliveries on Monday\nPay on delivery");
    EXPECT_EQ(messages(), QStringList({"This item already exist"}));
    EXPECT_EQ(readData("venders.txt"), "\r\nFresh produce#Deliveries on Monday#Pay on delivery\r\n");
    EXPECT_EQ(b.Text4->Text(), "Deliveries on Monday#Pay on delivery");
    EXPECT_EQ(b.Text3->Text(), "Fresh produce");

    addVendor("Milk#Co", "");
    EXPECT_TRUE(readData("venders.txt").endsWith("\r\nMilkCo#\r\n"));
    EXPECT_EQ(b.List2->items(), QStringList({"0", "0"}));

    // A file that cannot be written: said so, nothing listed.
    textfile::failNextWrite();
    addVendor("Eggs", "");
    EXPECT_EQ(messages().last(), "The vendor was not saved.");
    EXPECT_EQ(b.List1->items(), QStringList({"Fresh produce", "MilkCo"}));
    EXPECT_EQ(b.Text3->Text(), "Eggs");

    // An empty name only joins the information.
    click(b.Text3);
    click(b.Text4);
    b.Text4->insertPlainText("a\nb");
    b.Command3->press();
    EXPECT_EQ(b.Text4->Text(), "a#b");
    EXPECT_EQ(b.List1->ListCount(), 2);

    pick(b.List1, "Fresh produce");
    EXPECT_EQ(b.Text5->Text(), shown({"Vender/Item Name", "Fresh produce", "Vender/Item Detail",
                                      "Deliveries on Monday", "Pay on delivery"}));
    EXPECT_EQ(b.Text7->Text(), "Fresh produce");
    EXPECT_EQ(ctl::backColor(b.Text8), 0x00FFFF);
    EXPECT_EQ(b.keyboardtarget, b.txtprice.get());

    // Both vendors of this opening show their information.
    pick(b.List1, "MilkCo");
    EXPECT_EQ(b.Text5->Text(), shown({"Vender/Item Name", "MilkCo", "Vender/Item Detail", ""}));
}

TEST_F(Vendors, NamesTheFilesCannotStoreAreRefusedAsTypedAndMullerComesBackWhole)
{
    Form4big& b = open();
    addVendor(QString::fromUtf8("\xE5\xAF\xBF\xE5\x8F\xB8 Bar"), "");
    ASSERT_EQ(messages().size(), 2) << "each refused key says so";
    EXPECT_TRUE(messages()[0].startsWith(QString::fromUtf8("The register's files cannot store \"\xE5\xAF\xBF\"")));
    addVendor(QString::fromUtf8("M\xC3\xBCller"), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(readData("venders.txt"), "\r\n Bar#\r\nM\xFCller#Caf\xE9\r\n");
    EXPECT_FALSE(readData("venders.txt").contains('?'));

    b.Command35->press();   // closed and opened again: read from the file
    Form4big& again = open();
    EXPECT_EQ(again.List1->items(), QStringList({" Bar", QString::fromUtf8("M\xC3\xBCller")}));
}

TEST_F(Vendors, ExpensesByTouchAndTheirReportsByDate)
{
    Form4big& b = open();
    addVendor("Fresh produce", "Deliveries on Monday\nPay on delivery");
    addVendor("MilkCo", "");
    b.Command28->press();
    pick(b.List1, "Fresh produce");
    keys("1250");
    EXPECT_EQ(b.Text8->Text(), "12.50");
    b.Command6->press();
    EXPECT_EQ(readData("expense.txt"), "\r\n" + line1250 + "\r\n");
    EXPECT_EQ(b.Text7->Text(), "");
    EXPECT_EQ(b.Text8->Text(), "");
    EXPECT_EQ(b.txtprice->Text(), "");

    Clock::set(QDateTime(QDate(2016, 3, 7), QTime(14, 6, 0)));
    pick(b.List1, "Fresh produce");
    keys("725");
    b.Command8->press();   // "Add" does the same
    Clock::set(QDateTime(QDate(2016, 3, 7), QTime(14, 7, 0)));
    addExpense("MilkCo", "2", "29", "1000");
    EXPECT_EQ(readData("expense.txt"), "\r\n" + line1250 + "\r\n" + line725 + "\r\n" + line1000 + "\r\n");
    EXPECT_EQ(b.Combo1->Text(), "3");   // today again
    EXPECT_EQ(b.Combo2->Text(), "7");
    EXPECT_EQ(b.Combo3->ListCount(), 20);
    EXPECT_EQ(b.List5->items(), QStringList({"3/7/2016", "2/29/2016"}));
    EXPECT_EQ(b.List6->items(), QStringList({"03/2016", "02/2016"}));
    EXPECT_EQ(b.List7->items(), QStringList({"2016"}));

    b.Command25->press();
    pick(b.List1, "MilkCo");   // a vendor report first: the date report empties Text10
    pick(b.List5, "3/7/2016");
    EXPECT_EQ(b.Text6->Text(),
              shown({"Cafe", "1 Main St", "Town", "", "Expense: \t3/7/2016", "",
                     "Expense for: \tFresh produce", "Total Expense: \t19.75", "",
                     "Expense for: \tMilkCo", "Total Expense: \t0", "", "Total Expense: \t19.75"}));
    EXPECT_EQ(b.Text10->Text(), "");
    EXPECT_EQ(b.List2->items(), QStringList({"19.75", "0"}));
    pick(b.List7, "2016");
    EXPECT_EQ(b.List2->items(), QStringList({"19.75", "10"}));
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t29.75\n"));
    pick(b.List6, "02/2016");
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t10.00\n"));
}

TEST_F(Vendors, ExpenseButtonsRefuseWhatWouldNotCount)
{
    Form4big& b = open();
    addVendor("MilkCo", "");
    b.Command28->press();
    struct Case {
        const char* vendor;
        const char* typed;   // into txtprice as on a hardware keyboard
        const char* message;
        bool failwrite;
    };
    const Case cases[] = {
        {"MilkCo", "", "Please add expense amount", false},
        {"", "500", "Please select vender name from the listbox.", false},
        {"MilkCo", "5a", "Please add expense amount", false},
        {"MilkCo", "500", "The expense was not saved.", true},
    };
    for (const Case& c : cases) {
        msgbox::clearShown();
        b.Text7->setText(c.vendor);
        b.txtprice->setText(QString());
        b.txtprice->typeText(c.typed);
        if (c.failwrite)
            textfile::failNextWrite();
        b.Command6->press();
        EXPECT_EQ(messages(), QStringList({c.message})) << c.typed;
        EXPECT_EQ(readData("expense.txt"), "\r\n") << c.typed;
        EXPECT_EQ(b.Text7->Text(), c.vendor);   // boxes kept
    }
    EXPECT_EQ(b.Text8->Text(), "5.00");
}

TEST_F(Vendors, VendorReportAndItsPrint)
{
    Form4big& b = open();
    threeExpenses();
    pick(b.List1, "MilkCo");
    EXPECT_EQ(b.Text10->Text(), shown({"Expense: \tMilkCo", "", "Date: \t2/29/2016", "Amount: \t10.00",
                                       "", "Total: \t10.00"}));
    EXPECT_EQ(b.Text6->Text(), shown({"Cafe", "1 Main St", "Town", "", "Expense for: \tMilkCo",
                                      "Total Expense: \t10.00", "", "Thanks"}));

    struct Case {
        int width;
        double size;
    } cases[] = {{3291, 8}, {3292, 12}, {12000, 12}};
    for (const Case& c : cases) {
        printerCapture->setWidth(c.width);
        printerCapture->clearJobs();
        b.Command13->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1) << c.width;
        for (const PrintItem& item : printerCapture->jobs()[0].items) {
            EXPECT_EQ(item.font.name, "Consolas");
            EXPECT_DOUBLE_EQ(item.font.size, c.size) << c.width;
        }
        EXPECT_EQ(printerCapture->jobs()[0].lines().mid(0, 6),
                  QStringList({"Expense:        MilkCo", "", "Date:   2/29/2016", "Amount:         10.00",
                               "", "Total:  10.00"}));
    }

    // Each print button prints its own box.
    const std::pair<CommandButton*, TextArea*> buttons[] = {
        {b.Command10, b.Text6}, {b.Command26, b.Text5}, {b.Command12, b.Text2}};
    b.Text2->setText("No eggs");
    for (const auto& [button, box] : buttons) {
        printerCapture->clearJobs();
        button->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(printerCapture->jobs()[0].lines().first(), box->Text().split(u'\n').first());
    }

    printerCapture->setNoPrinter();
    printerCapture->clearJobs();
    b.Command13->press();
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

// The settings keep a comma of the business texts as "!.!"; every report
// box shows it, and prints it, as the comma the manager typed.
TEST_F(Vendors, ReportsShowTheBusinessTextsWithTheirCommas)
{
    mainform& s = screen();
    // As the screen's load reads them from the settings file.
    s.bussname = "Cafe!.! Deli #2";
    s.bussaddress = "418 Lantern Row!.! Suite 2";
    s.citystatezipcode = "Sampletown!.! ST 00000";
    s.thankyoumsg = "Thanks!.! come again";
    Form4big& b = open();
    threeExpenses();
    const QString head = "Cafe, Deli #2\n418 Lantern Row, Suite 2\nSampletown, ST 00000\n\n";
    const std::pair<ListBox*, const char*> picks[] = {
        {b.List5, "3/7/2016"}, {b.List6, "03/2016"}, {b.List7, "2016"}, {b.List1, "MilkCo"}};
    for (const auto& [list, entry] : picks) {
        SCOPED_TRACE(entry);
        pick(list, entry);
        EXPECT_TRUE(b.Text6->Text().startsWith(head)) << b.Text6->Text().toStdString();
        EXPECT_FALSE(b.Text6->Text().contains("!.!"));
        printerCapture->clearJobs();
        b.Command10->press();
        ASSERT_EQ(printerCapture->jobs().size(), 1);
        EXPECT_EQ(printerCapture->jobs()[0].lines().mid(0, 3),
                  QStringList({"Cafe, Deli #2", "418 Lantern Row, Suite 2", "Sampletown, ST 00000"}));
    }
    EXPECT_TRUE(b.Text6->Text().endsWith("\nThanks, come again\n"));
}

TEST_F(Vendors, DeleteRewritesTheFileAndTheReportsCountIt)
{
    Form4big& b = open();
    threeExpenses();
    b.Command32->press();
    EXPECT_EQ(b.List4->items(), QStringList({line1000, line725, line1250}));
    EXPECT_EQ(b.List4->ListIndex(), 2);

    pick(b.List4, line725);
    b.Command33->press();
    EXPECT_EQ(readData("expense.txt"), line1250 + "\r\n" + line1000 + "\r\n\r\n");
    EXPECT_EQ(b.List4->items(), QStringList({line1000, line1250}));
    EXPECT_EQ(b.List4->ListIndex(), 1);
    EXPECT_EQ(b.List5->items(), QStringList({"3/7/2016", "2/29/2016"}));
    pick(b.List5, "3/7/2016");
    EXPECT_TRUE(b.Text6->Text().contains("Expense for: \tFresh produce\nTotal Expense: \t12.5\n"));
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t12.50\n"));

    // Nothing selected: the last entry is selected, nothing written.
    const QByteArray before = readData("expense.txt");
    b.List4->setListIndex(-1);
    b.Command33->press();
    EXPECT_EQ(b.List4->ListIndex(), 1);
    EXPECT_EQ(readData("expense.txt"), before);

    // A rewrite that fails: said so, file and list as they were.
    textfile::failNextWrite();
    pick(b.List4, line1000);
    b.Command33->press();
    EXPECT_EQ(messages().last(), "The expense was not deleted.");
    EXPECT_EQ(readData("expense.txt"), before);
    EXPECT_EQ(b.List4->ListCount(), 2);
}

TEST_F(Vendors, TheNoteIsSavedEmptiedAndAddedTo)
{
    Form4big& b = open();
    addVendor("Fresh produce", "Deliveries on Monday\nPay on delivery");
    addVendor("MilkCo", "");
    b.Command15->press();
    b.Text2->setText("Eggs");
    b.Command2->press();
    EXPECT_EQ(readData("outofstock.txt"), "Eggs\r\n");
    EXPECT_EQ(b.Label4->Caption(), "Saved");

    b.Command11->press();
    EXPECT_EQ(messages(), QStringList({"Select item from list to add to out of stock/Message"}));
    b.Command27->press();
    pick(b.List1, "Fresh produce");
    b.Command11->press();
    EXPECT_EQ(b.Text2->Text(), "Fresh produce\nEggs");
    EXPECT_EQ(readData("outofstock.txt"), "Fresh produce\r\nEggs\r\n");
    EXPECT_TRUE(inFront(b.framemessage, b.framevenders));

    b.Command9->press();
    EXPECT_EQ(b.Text2->Text(), "");
    EXPECT_EQ(b.Label4->Caption(), "Emptied but not saved");
    EXPECT_EQ(readData("outofstock.txt"), "Fresh produce\r\nEggs\r\n");

    // An added expense keeps the unsaved note.
    b.Text2->setText("Milk");
    addExpense("MilkCo", "", "", "100");
    EXPECT_EQ(b.Text2->Text(), "Milk");

    // A failing save: said so, no "Saved".
    b.Label4->setCaption("");
    textfile::failNextWrite();
    b.Command2->press();
    EXPECT_EQ(messages().last(), "The note was not saved.");
    EXPECT_EQ(b.Label4->Caption(), "");
    pick(b.List1, "MilkCo");
    textfile::failNextWrite();
    b.Command11->press();
    EXPECT_EQ(messages().last(), "The note was not saved.");
    EXPECT_EQ(b.Text2->Text(), "Milk");

    // Reopened and saved unchanged: one more line end.
    b.Command2->press();
    b.Command35->press();
    open().Command2->press();
    EXPECT_EQ(readData("outofstock.txt"), "Milk\r\n\r\n");
}

// Another register shares the note: what it saved is shown and kept, and a
// save typed over an older copy is refused with the note as it is now.
TEST_F(Vendors, TheOtherRegistersNoteIsShownKeptAndNeverSavedOver)
{
    Form4big& b = open();
    addVendor("MilkCo", "");
    b.Command15->press();
    b.Command9->press();
    click(b.Text2);
    b.Text2->typeText("Eggs");
    b.Command2->press();
    ASSERT_EQ(readData("outofstock.txt"), "Eggs\r\n");

    // Nothing typed since: the note page shows the other register's save.
    writeData("outofstock.txt", "Call Bo\r\nEggs\r\n");
    b.Command27->press();
    b.Command15->press();
    EXPECT_EQ(b.Text2->Text(), "Call Bo\nEggs\n");
    EXPECT_EQ(b.Label4->Caption(), "");

    // "Add to out of stock" puts the name before the note as it stands.
    writeData("outofstock.txt", "Call Bo\r\nEggs\r\nNo tea\r\n");
    b.Command27->press();
    pick(b.List1, "MilkCo");
    b.Command11->press();
    EXPECT_EQ(readData("outofstock.txt"), "MilkCo\r\nCall Bo\r\nEggs\r\nNo tea\r\n\r\n");
    EXPECT_EQ(b.Text2->Text(), "MilkCo\nCall Bo\nEggs\nNo tea\n");
    EXPECT_EQ(b.Label4->Caption(), "Saved");
    EXPECT_TRUE(messages().isEmpty());

    // Typed here while the other register saved: either save is refused,
    // the file stays and the box shows it.
    const QString changed = "The note was changed on another register or window meanwhile. It is shown "
                            "again as it is now; nothing was saved.";
    const std::pair<CommandButton*, QByteArray> saves[] = {{b.Command2, "Ice\r\n"},
                                                           {b.Command11, "Ice\r\nNo cups\r\n"}};
    for (const auto& [save, other] : saves) {
        SCOPED_TRACE(save->objectName().toStdString());
        msgbox::clearShown();
        b.Command9->press();
        click(b.Text2);
        b.Text2->typeText("Soap");
        writeData("outofstock.txt", other);
        save->press();
        EXPECT_EQ(messages(), QStringList({changed}));
        EXPECT_EQ(readData("outofstock.txt"), other);
        EXPECT_EQ(b.Text2->Text(), QString::fromLatin1(other).replace("\r\n", "\n"));
        EXPECT_EQ(b.Label4->Caption(), "");
        EXPECT_TRUE(inFront(b.framemessage, b.framevenders));
    }

    // Typed again over the note now shown, it is saved.
    msgbox::clearShown();
    b.Command9->press();
    click(b.Text2);
    b.Text2->typeText("Soap");
    b.Command2->press();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(readData("outofstock.txt"), "Soap\r\n");
    EXPECT_EQ(b.Label4->Caption(), "Saved");
}

// Another register adds vendors and expenses while the window is open:
// the lists, the reports and the duplicate check go by the files as they
// are now.
TEST_F(Vendors, TheOtherRegistersVendorsAndExpensesCount)
{
    Form4big& b = open();
    addVendor("Fresh produce", "");
    addExpense("Fresh produce", "", "", "1250");

    // Added on the other register while the name is being typed here.
    b.Command29->press();
    writeData("venders.txt", readData("venders.txt") + "MilkCo#Daily at 7\r\n");
    click(b.Text3);
    b.Text3->typeText("MilkCo");
    b.Command3->press();
    EXPECT_EQ(messages(), QStringList({"This item already exist"}));
    EXPECT_EQ(readData("venders.txt"), "\r\nFresh produce#\r\nMilkCo#Daily at 7\r\n");
    EXPECT_EQ(b.List1->items(), QStringList({"Fresh produce", "MilkCo"}));
    EXPECT_EQ(b.List2->items(), QStringList({"0", "0"}));

    // Its expense is listed and counted.
    writeData("expense.txt", readData("expense.txt") + "2/1/2016#03072016130000#MilkCo#4.00\r\n");
    b.Command25->press();
    EXPECT_EQ(b.List5->items(), QStringList({"3/7/2016", "2/1/2016"}));
    EXPECT_EQ(b.List6->items(), QStringList({"03/2016", "02/2016"}));
    pick(b.List7, "2016");
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t16.50\n")) << b.Text6->Text().toStdString();

    // One more while the lists are shown: the next pick counts it, and the
    // lists keep the entries picked.
    writeData("expense.txt", readData("expense.txt") + "3/7/2016#03072016131500#MilkCo#0.50\r\n");
    clickRow(b.List6, "03/2016");
    EXPECT_EQ(b.List6->ListIndex(), 0);
    EXPECT_EQ(b.List7->ListIndex(), 0);
    EXPECT_EQ(b.List2->items(), QStringList({"12.5", "0.5"}));
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t13.00\n")) << b.Text6->Text().toStdString();

    // The other register's vendor shows its information and takes an
    // expense here.
    b.Command27->press();
    pick(b.List1, "MilkCo");
    EXPECT_EQ(b.Text5->Text(), shown({"Vender/Item Name", "MilkCo", "Vender/Item Detail", "Daily at 7"}));
    EXPECT_EQ(b.List1->ListIndex(), 1);
    b.Command28->press();
    EXPECT_EQ(b.List1->ListIndex(), 1) << "the vendor stays picked";
    keys("300");
    b.Command6->press();
    EXPECT_TRUE(readData("expense.txt").endsWith("#MilkCo#0.50\r\n3/7/2016#03072016140509#MilkCo#3.00\r\n"));
}

// A report shown when the other register adds an expense: its page
// button and its prints show the expense file as it stands, without
// picking another entry and back.
TEST_F(Vendors, TheReportShownCountsTheOtherRegistersExpenseWhenAskedFor)
{
    Form4big& b = open();
    threeExpenses();
    const auto theirs = [this](const char* amount) {
        writeData("expense.txt",
                  readData("expense.txt") + "3/7/2016#03072016150000#MilkCo#" + amount + "\r\n");
    };
    const auto printed = [this](CommandButton* print) {
        printerCapture->clearJobs();
        print->press();
        return printerCapture->jobs().value(0).lines().join("\n");
    };

    b.Command30->press();
    clickRow(b.List1, "MilkCo");
    ASSERT_TRUE(b.Text10->Text().endsWith("\nTotal: \t10.00\n"));
    theirs("4.00");
    b.Command30->press();
    clickRow(b.List1, "MilkCo");   // already picked: no click
    EXPECT_TRUE(b.Text10->Text().endsWith("\nTotal: \t14.00\n")) << b.Text10->Text().toStdString();
    EXPECT_TRUE(b.Text6->Text().contains("Total Expense: \t14.00\n")) << b.Text6->Text().toStdString();

    theirs("1.00");
    EXPECT_TRUE(printed(b.Command13).contains("\nTotal:  15.00"));
    theirs("2.00");
    EXPECT_TRUE(printed(b.Command10).contains("Total Expense:  17.00"));
    EXPECT_TRUE(b.Text10->Text().endsWith("\nTotal: \t17.00\n"));

    // A date report the same way; and an expense deleted here counts too.
    b.Command25->press();
    pick(b.List5, "3/7/2016");
    ASSERT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t26.75\n"));
    theirs("3.00");
    b.Command25->press();
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t29.75\n")) << b.Text6->Text().toStdString();
    b.Command32->press();
    // A day the other register opens while the list to delete from is shown.
    writeData("expense.txt", readData("expense.txt") + "3/9/2016#03092016090000#MilkCo#1.25\r\n");
    pick(b.List4, QString::fromLatin1(line725));
    b.Command33->press();
    b.Command25->press();
    EXPECT_TRUE(b.List5->items().contains("3/9/2016"));
    EXPECT_TRUE(b.Text6->Text().endsWith("\nTotal Expense: \t22.50\n")) << b.Text6->Text().toStdString();
    theirs("0.50");
    EXPECT_TRUE(printed(b.Command10).contains("\nTotal Expense:  23.00"));
}

TEST_F(Vendors, KeypadAndAmountDisplay)
{
    Form4big& b = open();
    b.Command28->press();
    // No target yet: the keys do nothing.
    keys("5");
    EXPECT_EQ(b.txtprice->Text(), "");
    focusIn(b.Text8);
    EXPECT_EQ(b.keyboardtarget, b.txtprice.get());

    struct Case {
        QList<CommandButton*> pressed;
        const char* amount;
    };
    const Case cases[] = {
        {{b.Command17, b.Command1}, "50.00"},
        {{b.Command1}, "0.00"},
        {{b.Command22}, ""},
        {{b.Command21}, ""},
        {{b.Command21, b.Command17}, "0.05"},
        {{b.Command46, b.Command22}, "1.00"},
    };
    for (const Case& c : cases) {
        b.Command4->press();
        EXPECT_EQ(b.txtprice->Text(), "");
        EXPECT_EQ(b.Text8->Text(), "");
        for (CommandButton* key : c.pressed)
            key->press();
        EXPECT_EQ(b.Text8->Text(), c.amount) << c.amount;
    }

    // A "." typed on a hardware keyboard doubles the point until clicked.
    b.Command4->press();
    b.txtprice->typeText("5.00");
    EXPECT_EQ(b.Text8->Text(), "5..00");
    click(b.Text8);
    EXPECT_EQ(b.Text8->Text(), "5.00");
    // Added unclicked, it is stored mended.
    addVendor("MilkCo", "");
    b.Command28->press();
    pick(b.List1, "MilkCo");
    b.Command4->press();
    b.txtprice->typeText("5.00");
    b.Command6->press();
    EXPECT_TRUE(readData("expense.txt").endsWith("#MilkCo#5.00\r\n"));

    // The keypad writes where the focus was last: the name box.
    click(b.Text3);
    b.Command46->press();
    EXPECT_EQ(b.Text3->Text(), "1");
}

TEST_F(Vendors, KeyboardTypesIntoTheNameInformationAndNote)
{
    Form4big& b = open();
    // Keys pressed by the caption the user reads.
    auto keys = [&](std::initializer_list<const char*> captions) {
        for (const char* c : captions) {
            CommandButton* hit = nullptr;
            for (int i : b.cmdkeyletter.indexes())
                if (b.cmdkeyletter(i)->Caption().compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                    hit = b.cmdkeyletter(i);
            ASSERT_NE(hit, nullptr) << c;
            hit->press();
            QCoreApplication::processEvents();
        }
    };
    EXPECT_EQ(b.cmdkeyletter(0)->Caption(), "A");   // capitals at first
    EXPECT_EQ(b.cmdkeyletter(25)->Caption(), "p");

    b.Command29->press();
    b.Text3->setText("Old");
    click(b.Text3);
    EXPECT_EQ(b.Text3->Text(), "");
    EXPECT_TRUE(ctl::visible(b.Frame6));
    keys({"A", "B"});
    EXPECT_EQ(b.Text3->Text(), "Ab");
    keys({"CAP", "C"});
    EXPECT_EQ(b.Text3->Text(), "AbC");
    keys({"Space", "."});
    EXPECT_EQ(b.Text3->Text(), "AbC .");
    keys({"<<"});
    EXPECT_EQ(b.Text3->Text(), "AbC ");
    keys({"Enter"});   // no line break in a name
    EXPECT_EQ(b.Text3->Text(), "AbC ");

    b.Text4->setText("Old");
    click(b.Text4);
    EXPECT_EQ(b.Text4->Text(), "");
    keys({"CAP", "X"});
    b.Text4->setSelStart(0);
    keys({"Enter"});
    EXPECT_EQ(textrules::withcrlf(b.Text4->Text()), "X\r\n");

    keys({"Done"});
    EXPECT_FALSE(ctl::visible(b.Frame6));
    b.Text2->setText("note");
    click(b.Text2);
    EXPECT_EQ(b.Text2->Text(), "note");
    EXPECT_EQ(b.keyboardtarget, b.Text2.get());
    EXPECT_TRUE(ctl::visible(b.Frame6));
    b.Text2->setSelStart(4);
    keys({"CAP", "S"});
    EXPECT_EQ(b.Text2->Text(), "noteS");
}

} // namespace
