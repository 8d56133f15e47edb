// The extra-item editor opened from the order screen: adding with its
// refusals, search and list, a picked item's edits straight into the
// tables, Update, the keyboard, and what a failed write leaves.
#include "platform/printer.h"
#include "platform/textfile.h"
#include "settings/frmaddremoveitem.h"
#include "support/itemsfixture.h"

namespace {

class ExtraItemEditor : public ItemsTest {
protected:
    // "New/update" in the open find frame.
    frmaddremoveitem& open(OrderScreen& s)
    {
        s.Frame6->setVisible(true);
        s.Frame5->setVisible(true);
        click(s.Command29);
        return form<frmaddremoveitem>();
    }

    static void fill(frmaddremoveitem& e, const QString& name, const QString& price, const QString& barcode)
    {
        retype(e.txtname(0), name);
        retype(e.txtprice(0), price);
        retype(e.txtbarcode(0), barcode);
    }

    static QStringList boxes(frmaddremoveitem& e)
    {
        return {e.txtname(0)->Text(),    e.txtprice(0)->Text(),     e.txttax(0)->Text(),
                e.cbweight(0)->Text(),   e.txtinventory(0)->Text(), e.Check1(0)->isChecked() ? "1" : "0",
                e.txtbarcode(0)->Text(), e.Combo1->Text(),          e.txtkey(0)->Text(),
                e.Text1(0)->Text(),      e.txtpic(0)->Text()};
    }

    // A touch on the check box's square.
    static void tick(QWidget* box)
    {
        const QPointF at(6, box->height() / 2.0);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent m(t, at, box->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &m);
        }
    }

    // Lets the notice close itself.
    static void noticeGone() { Clock::advance(2500); }

    static constexpr const char* refused = "Item/barcode exit Already or you left barcode blank";
};

TEST_F(ExtraItemEditor, NewUpdateOpensItAddsAnItemAndRefusesTakenOrEmptyOnes)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    ASSERT_TRUE(e.isVisible());
    EXPECT_TRUE(ownedBy(e, s));
    EXPECT_EQ(e.getform, &s);
    EXPECT_FALSE(s.Timer8->Enabled());
    EXPECT_FALSE(s.Frame6->isVisible());
    EXPECT_FALSE(s.Frame5->isVisible());
    EXPECT_EQ(e.Command4->Caption(), "Add");
    EXPECT_EQ(e.Combo1->Text(), "Main Shortcuts");
    ASSERT_EQ(mod::menuitemname.value(599), "Gum");
    ASSERT_EQ(mod::menuitemname.value(600), "Mint");

    fill(e, "Tea", "120", "77777");
    click(e.Command4);
    const QByteArray withTea = QByteArray(itemsFile) + "Tea~120~~~~0~77777~Main Shortcuts~~~\r\n";
    EXPECT_EQ(readData("itemsdata.txt"), withTea);
    EXPECT_TRUE(notice("Added"));
    EXPECT_EQ(boxes(e), (QStringList{"", "", "", "", "", "0", "", "Main Shortcuts", "", "", ""}));
    EXPECT_EQ(mod::itemslotcount(), 602);
    EXPECT_EQ(extraitems::formatItemLine(extraitems::itemAt(601)), "Tea~120~~~~0~77777~Main Shortcuts~~~");

    struct Case {
        const char* name;
        const char* barcode;
    };
    const Case refusals[] = {{"Tea", "88888"}, {"Cake", ""}, {"", "99999"}, {"Cola", "55555"}};
    for (const Case& c : refusals) {
        msgbox::clearShown();
        fill(e, c.name, "100", c.barcode);
        click(e.Command4);
        EXPECT_EQ(messages(), QStringList{refused}) << c.name << " / " << c.barcode;
        EXPECT_EQ(readData("itemsdata.txt"), withTea) << c.name;
        EXPECT_EQ(mod::itemslotcount(), 602) << c.name;
    }

    click(e.Command3);
    EXPECT_EQ(e.List1->items(), (QStringList{"Gum", "Mint", "Tea"}));
    EXPECT_EQ(e.List2->items(), (QStringList{"599", "600", "601"}));

    e.Text2->setText("66666");
    click(e.Command6);
    EXPECT_EQ(e.List1->items(), QStringList{"Mint"});
    EXPECT_EQ(e.List2->items(), QStringList{"600"});
    noticeGone();
    e.Text2->setText("nope");
    click(e.Command6);
    EXPECT_TRUE(notice("Item Not Found"));
    EXPECT_EQ(e.List1->items(), QStringList{"Mint"}) << "a miss leaves the list";
}

TEST_F(ExtraItemEditor, AnItemNameTheFileCannotStoreIsRefusedAsTyped)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    fill(e, QString::fromUtf8("Caf\xC3\xA9 \xE5\xAF\xBF"), "300", "44444");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(e.txtname(0)->Text(), QString::fromUtf8("Caf\xC3\xA9 "));
    click(e.Command4);
    EXPECT_TRUE(readData("itemsdata.txt").endsWith("\r\nCaf\xE9 ~300~~~~0~44444~Main Shortcuts~~~\r\n"));

    // Read back from the file as a restart reads it.
    extraitems::loadExtraItems();
    EXPECT_EQ(mod::menuitemname.value(601), QString::fromUtf8("Caf\xC3\xA9 "));
}

// A picked item's edits are taken once an editing box has had the focus,
// and reach the tables (what the register rings) only with Update.
TEST_F(ExtraItemEditor, PickedItemIsEditedOnlyAfterAnEditingBoxHadTheFocusAndUpdate)
{
    mainform& s = screen();
    click(s.Command32);   // "Item Look-up" opens the same editor
    frmaddremoveitem& e = form<frmaddremoveitem>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.getform, &s);
    EXPECT_FALSE(s.Timer8->Enabled());
    fill(e, "Tea", "120", "77777");
    click(e.Command4);
    retype(e.txtname(0), "Typed");   // nothing picked: no slot changes
    EXPECT_EQ(mod::menuitemname.mid(599), (QStringList{"Gum", "Mint", "Tea"}));

    click(e.Command3);
    pickRow(e.List1, 1);
    EXPECT_EQ(boxes(e), (QStringList{"Mint", "50", "0", "", "5", "1", "66666", "sides", "", "", "Shelf 2"}));
    EXPECT_FALSE(e.Command4->isEnabled());
    EXPECT_EQ(e.List2->ListIndex(), 1);
    const extraitems::menuitemrecord mint = extraitems::itemAt(600);

    // The stock box lets nothing through by itself.
    focusIn(e.txtinventory(0));
    retype(e.txtinventory(0), "7");
    focusIn(e.txtprice(0));
    retype(e.txtprice(0), "55");
    retype(e.txtinventory(0), "8");
    retype(e.txtname(0), "Mint~Leaf");
    // The weight box is typed into like the others.
    e.cbweight(0)->lineEdit()->selectAll();
    e.cbweight(0)->lineEdit()->insert("lb");
    e.cbweight(0)->lineEdit()->selectAll();
    e.cbweight(0)->lineEdit()->del();
    // A category chosen from the list is written like a typed one.
    e.Combo1->setListIndex(2);
    e.Combo1->setListIndex(1);
    tick(e.Check1(0));
    tick(e.Check1(0));
    EXPECT_EQ(extraitems::itemAt(600).field, mint.field) << "the register rings Mint as stored";

    click(e.Command7);
    EXPECT_EQ(readData("itemsdata.txt"),
              "Gum~99~~~~0~55555~Main Shortcuts~~~\r\nMint-Leaf~55~0~~8~1~66666~sides~~Shelf 2~\r\n"
              "Tea~120~~~~0~77777~Main Shortcuts~~~\r\n\r\n");
    EXPECT_TRUE(notice("Updated"));
    EXPECT_EQ(extraitems::formatItemLine(extraitems::itemAt(600)),
              "Mint-Leaf~55~0~~8~1~66666~sides~~Shelf 2~");
    EXPECT_EQ(boxes(e), (QStringList{"", "", "", "", "", "0", "", "sides", "", "", ""}));
    EXPECT_EQ(e.List1->ListIndex(), -1);
    EXPECT_EQ(e.List2->ListIndex(), -1);
    focusIn(e.txtname(0));
    retype(e.txtname(0), "Later");
    EXPECT_EQ(mod::menuitemname.mid(599), (QStringList{"Gum", "Mint-Leaf", "Tea"}));
    msgbox::clearShown();
    click(e.Command7);
    EXPECT_EQ(messages(), QStringList{"Select from the list to edit and update"});
}

// A picked item's barcode may not become one another item holds, a menu
// item or an extra item: Update names both and writes nothing, and the
// item stays picked for another barcode.
TEST_F(ExtraItemEditor, UpdateRefusesABarcodeAnotherItemHolds)
{
    mainform& s = screen();
    mod::menuitembarcode[540] = "50002";   // Soup
    frmaddremoveitem& e = open(s);
    click(e.Command3);
    pickRow(e.List1, 1);   // Mint 66666
    focusIn(e.txtbarcode(0));
    struct Case {
        const char* barcode;
        const char* holder;   // null: updated
    };
    const Case cases[] = {{"55555", "Gum"}, {"50002", "Soup"}, {"66667", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barcode);
        msgbox::clearShown();
        noticeGone();
        retype(e.txtbarcode(0), c.barcode);
        click(e.Command7);
        if (c.holder) {
            EXPECT_EQ(messages(),
                      QStringList{QStringLiteral("Mint and %1 both have the barcode %2, and a scan "
                                                 "can ring only one item. Give one of them another "
                                                 "barcode. Nothing was saved.")
                                      .arg(c.holder, c.barcode)});
            EXPECT_EQ(readData("itemsdata.txt"), itemsFile);
            EXPECT_FALSE(notice("Updated"));
            EXPECT_EQ(e.List1->ListIndex(), 1);
            EXPECT_EQ(e.txtbarcode(0)->Text(), c.barcode);
        } else {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_TRUE(notice("Updated"));
            EXPECT_EQ(readData("itemsdata.txt"), "Gum~99~~~~0~55555~Main Shortcuts~~~\r\n"
                                                 "Mint~50~0~~5~1~66667~sides~~Shelf 2~\r\n\r\n");
        }
    }
}

// An edit that was refused, or never updated, does not act: the register
// goes on ringing both items as stored, while the boxes keep the edit for
// correction.
TEST_F(ExtraItemEditor, ARefusedOrAbandonedEditRingsNothingNew)
{
    mainform& s = screen();
    auto scanned = [&](const char* code) {
        s.clearmeall();
        s.txtprice->typeText(QString::fromLatin1(code));
        s.txtprice->typeKey(13);
        Clock::advance(250);
        return s.ticketLines().isEmpty() ? QString() : s.ticketLine(0).text;
    };
    enum class Ending { refusedUpdate, closed, closeBox };
    for (Ending ending : {Ending::refusedUpdate, Ending::closed, Ending::closeBox}) {
        SCOPED_TRACE(int(ending));
        frmaddremoveitem& e = open(s);
        click(e.Command3);
        pickRow(e.List1, 1);   // Mint 66666
        focusIn(e.txtbarcode(0));
        retype(e.txtbarcode(0), "55555");   // Gum's
        focusIn(e.txttax(0));
        retype(e.txttax(0), "0.05");
        if (ending == Ending::refusedUpdate) {
            msgbox::clearShown();
            click(e.Command7);
            EXPECT_EQ(messages().size(), 1);
            EXPECT_EQ(e.txtbarcode(0)->Text(), "55555") << "kept for correction";
            click(e.Command2);
        } else if (ending == Ending::closed) {
            click(e.Command2);
        } else {
            e.window()->close();
        }
        EXPECT_FALSE(e.isLoaded());
        msgbox::clearShown();
        EXPECT_EQ(scanned("55555"), "Gum");
        EXPECT_EQ(scanned("66666"), "Mint");
        EXPECT_EQ(mod::menuitemtax[600], "0");
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(readData("itemsdata.txt"), itemsFile);
    }
}

// The tax box takes a rate only as a plain decimal from 0 to below 1: a
// text typed that is none stays in the box as typed with a message, and
// Add and Update refuse it; a picked item keeps its stored rate.
TEST_F(ExtraItemEditor, TaxRatesAreCheckedOnAddAndOnAPickedItem)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    struct Case {
        const char* typed;
        const char* at;   // the text when the box first refused it
    };
    const Case refusals[] = {{"-0.5", "-"}, {"0,06", "0,"}, {"abc", "a"},  {"1e-2", "1"},
                             {"7", "7"},    {"1", "1"},     {"007", "007"}};
    const auto notarate = [](const char* t, const char* kept) {
        QString m = QStringLiteral("\"%1\" is not a tax rate. Type the rate as a decimal from 0 to "
                                   "below 1 (0.07 for 7 %).")
                        .arg(QString::fromLatin1(t));
        if (kept)
            m += QStringLiteral(" The rate stays %1.").arg(QString::fromLatin1(kept));
        return m;
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.typed);
        msgbox::clearShown();
        fill(e, "Tea", "120", "77777");
        retype(e.txttax(0), "");
        retype(e.txttax(0), c.typed);
        EXPECT_EQ(e.txttax(0)->Text(), c.typed);
        click(e.Command4);
        EXPECT_EQ(messages(), (QStringList{notarate(c.at, "empty"), notarate(c.typed, nullptr)}));
        EXPECT_EQ(readData("itemsdata.txt"), itemsFile);
        EXPECT_EQ(mod::itemslotcount(), 601);
    }
    msgbox::clearShown();
    retype(e.txttax(0), "0.0825");
    click(e.Command4);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(readData("itemsdata.txt").endsWith("\r\nTea~120~0.0825~~~0~77777~Main Shortcuts~~~\r\n"));
    const QByteArray added = readData("itemsdata.txt");

    click(e.Command3);
    pickRow(e.List1, 1);   // Mint, tax "0"
    focusIn(e.txttax(0));
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.typed);
        msgbox::clearShown();
        retype(e.txttax(0), c.typed);
        EXPECT_EQ(e.txttax(0)->Text(), c.typed);
        EXPECT_EQ(messages(), QStringList{notarate(c.at, "0")});
        msgbox::clearShown();
        click(e.Command7);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("\"%1\" cannot be kept in Tax. Correct it "
                                                         "first. Nothing was updated.")
                                              .arg(QString::fromLatin1(c.typed))});
        EXPECT_EQ(mod::menuitemtax[600], "0");
        EXPECT_EQ(readData("itemsdata.txt"), added);
        retype(e.txttax(0), "0");
    }
    msgbox::clearShown();
    retype(e.txttax(0), "0.07");
    click(e.Command7);
    EXPECT_EQ(mod::menuitemtax[600], "0.07");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(readData("itemsdata.txt").contains("\r\nMint~50~0.07~"));
}

// Another register writes the items file between the pick of Mint and
// "Update": the update writes only this register's edit, on the file as it
// stands, and is refused when the other register changed Mint itself.
TEST_F(ExtraItemEditor, UpdateChangesOnlyItsOwnEditOnTheFileAsItStands)
{
    const QString gum = "Gum~99~~~~0~55555~Main Shortcuts~~~";
    const QString mint = "Mint~50~0~~5~1~66666~sides~~Shelf 2~";
    const QString cruller = "Cruller~285~~~20~1~81003~~~~";
    auto changed = [](const char* fields) {
        return QStringLiteral("Mint was changed on another register meanwhile: %1. It is shown again "
                              "as the items file holds it now; nothing was saved.")
            .arg(QLatin1String(fields));
    };
    struct Case {
        const char* what;
        QStringList theirs;                        // the file the other register leaves
        QString after;                             // the file after Update
        QString message = {};                      // empty: "Updated"
        QString shownname = {}, shownprice = {};   // the boxes after a refusal
    };
    const Case cases[] = {
        {"an item added",
         {gum, mint, cruller},
         gum + "\r\nMint Leaf~50~0~~5~1~66666~sides~~Shelf 2~\r\n" + cruller + "\r\n\r\n"},
        {"another item's price changed",
         {"Gum~120~~~~0~55555~Main Shortcuts~~~", mint},
         "Gum~120~~~~0~55555~Main Shortcuts~~~\r\nMint Leaf~50~0~~5~1~66666~sides~~Shelf 2~\r\n\r\n"},
        {"Mint's count lowered by a sale",
         {gum, "Mint~50~0~~3~1~66666~sides~~Shelf 2~"},
         gum + "\r\nMint Leaf~50~0~~3~1~66666~sides~~Shelf 2~\r\n\r\n"},
        {"Mint's price changed",
         {gum, "Mint~75~0~~5~1~66666~sides~~Shelf 2~"},
         QString(),
         changed("price"),
         "Mint",
         "75"},
        {"Mint renamed",
         {gum, "Spearmint~50~0~~5~1~66666~sides~~Shelf 2~"},
         QString(),
         changed("name"),
         "Spearmint",
         "50"},
        {"Mint removed",
         {gum},
         QString(),
         "Mint is no longer in the items file: another register removed it. Nothing was saved.",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::resetAll();
        resetModuleTables();
        msgbox::clearShown();
        writeData("itemsdata.txt", itemsFile);
        frmaddremoveitem& e = open(screen());
        click(e.Command3);
        pickRow(e.List1, 1);
        focusIn(e.txtname(0));
        retype(e.txtname(0), "Mint Leaf");

        const QString items = dataFile("itemsdata.txt");
        ASSERT_TRUE(textfile::replaceLines(items, c.theirs));
        const QByteArray theirs = readData("itemsdata.txt");
        click(e.Command7);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
            EXPECT_TRUE(notice("Updated"));
            EXPECT_EQ(QString::fromLatin1(readData("itemsdata.txt")), c.after);
            EXPECT_EQ(mod::menuitemname.value(600), "Mint Leaf");
            continue;
        }
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_FALSE(notice("Updated"));
        EXPECT_EQ(readData("itemsdata.txt"), theirs);
        EXPECT_EQ(e.txtname(0)->Text(), c.shownname);
        EXPECT_EQ(e.txtprice(0)->Text(), c.shownprice);
        EXPECT_EQ(mod::menuitemname.value(600), c.shownname) << "the register rings the file's item";
        if (c.shownname.isEmpty()) {
            EXPECT_EQ(e.List1->items(), QStringList{"Gum"});
            EXPECT_EQ(e.List1->ListIndex(), -1);
            // Gum goes too: picked from the list it stays out of the boxes.
            ASSERT_TRUE(textfile::replaceAll(items, "\r\n"));
            msgbox::clearShown();
            pickRow(e.List1, 0);
            EXPECT_EQ(messages(),
                      QStringList{"Gum is no longer in the items file: another register removed it."});
            EXPECT_TRUE(e.List1->items().isEmpty());
            EXPECT_EQ(e.txtname(0)->Text(), "");
            continue;
        }
        // Still picked, shown as the file holds it: the edit made again is saved.
        EXPECT_EQ(e.List1->ListIndex(), 1);
        EXPECT_EQ(e.List1->List(1), c.shownname);
        focusIn(e.txtname(0));
        retype(e.txtname(0), "Mint Leaf");
        msgbox::clearShown();
        click(e.Command7);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(QString::fromLatin1(readData("itemsdata.txt")),
                  gum + "\r\nMint Leaf~" + c.shownprice + "~0~~5~1~66666~sides~~Shelf 2~\r\n\r\n");
    }
}

// Two registers on one items file, this one started first: the item the
// other register adds is scanned and sold here, its own count goes down,
// and an update here keeps every line of the file.
TEST_F(ExtraItemEditor, AnItemAddedOnTheOtherRegisterIsSoldAndKeptHere)
{
    mainform& s = screen();
    mod::noordertypeflag = QStringLiteral("1");   // no order-type question
    const QString items = dataFile("itemsdata.txt");
    ASSERT_TRUE(textfile::appendLine(items, "Cruller~285~~~20~1~81003~Main Shortcuts~~~"));

    // This register adds its own item; the other's barcode is taken.
    frmaddremoveitem& e = open(s);
    fill(e, "Cruller twist", "300", "81003");
    click(e.Command4);
    EXPECT_EQ(messages(), QStringList{refused});
    fill(e, "Bannock", "150", "81004");
    retype(e.txtinventory(0), "30");
    tick(e.Check1(0));
    click(e.Command4);
    EXPECT_TRUE(notice("Added"));
    click(e.Command2);

    auto scan = [&](const char* code) {
        s.txtprice->typeText(QString::fromLatin1(code));
        s.txtprice->typeKey(13);
        Clock::advance(250);
    };
    scan("81003");
    scan("81004");
    EXPECT_EQ(s.List1->items(), (QStringList{"Cruller", "Bannock"}));
    msgbox::clearShown();
    s.cmdcash->press();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(QString::fromLatin1(readData("itemsdata.txt")),
              QString::fromLatin1(itemsFile) + "Cruller~285~~~19~1~81003~Main Shortcuts~~~\r\n"
                                               "Bannock~150~~~29~1~81004~Main Shortcuts~~~\r\n");

    // The other register sells a Cruller; this one updates Gum's price.
    ASSERT_TRUE(textfile::replaceAll(
        items, QString::fromLatin1(readData("itemsdata.txt")).replace("~19~1~81003", "~18~1~81003")));
    open(s);
    click(e.Command3);
    EXPECT_EQ(e.List1->items(), (QStringList{"Gum", "Mint", "Cruller", "Bannock"}));
    pickRow(e.List1, 0);
    focusIn(e.txtprice(0));
    retype(e.txtprice(0), "120");
    click(e.Command7);
    EXPECT_TRUE(notice("Updated"));
    EXPECT_EQ(QString::fromLatin1(readData("itemsdata.txt")),
              "Gum~120~~~~0~55555~Main Shortcuts~~~\r\n"
              "Mint~50~0~~5~1~66666~sides~~Shelf 2~\r\n"
              "Cruller~285~~~18~1~81003~Main Shortcuts~~~\r\n"
              "Bannock~150~~~29~1~81004~Main Shortcuts~~~\r\n\r\n");
}

TEST_F(ExtraItemEditor, FailedWritesKeepFilePickAndBoxesAndSayNoDone)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    click(e.Command3);
    pickRow(e.List1, 0);
    focusIn(e.txtname(0));
    retype(e.txtname(0), "Gummy");
    noticeGone();
    msgbox::clearShown();
    textfile::failNextWrite();
    click(e.Command7);
    EXPECT_EQ(readData("itemsdata.txt"), itemsFile);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_NE(messages().value(0), "Select from the list to edit and update");
    EXPECT_FALSE(notice("Updated"));
    EXPECT_EQ(e.List1->ListIndex(), 0);
    EXPECT_EQ(e.txtname(0)->Text(), "Gummy");
    // Still picked: a second try saves it.
    click(e.Command7);
    EXPECT_TRUE(readData("itemsdata.txt").startsWith("Gummy~99~"));

    // Add after a fresh open: the item is sold this run, the boxes stay for
    // another try, and nothing says it was added.
    click(e.Command2);
    open(s);
    noticeGone();
    msgbox::clearShown();
    const QByteArray before = readData("itemsdata.txt");
    fill(e, "Cake", "300", "88888");
    textfile::failNextWrite();
    click(e.Command4);
    EXPECT_EQ(readData("itemsdata.txt"), before);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_NE(messages().value(0), refused);
    EXPECT_FALSE(notice("Added"));
    EXPECT_EQ(e.txtname(0)->Text(), "Cake");
    EXPECT_EQ(mod::menuitemname.value(601), "Cake");
}

TEST_F(ExtraItemEditor, KeyboardTypesIntoTheTouchedBoxAndDonePressesItsButton)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    EXPECT_FALSE(e.Frame5->isVisible());

    // Letters: the first after CAP in capitals, then small ones.
    focusIn(e.txtname(0));
    EXPECT_TRUE(e.Frame5->isVisible());
    for (int key : {27, 18, 4, 0, 38})   // CAP, T, E, A, <<
        click(e.cmdkeyletter(key));
    DoEvents();
    EXPECT_EQ(e.txtname(0)->Text(), "Te");
    click(e.cmdkeyletter(26));   // Done: presses the do-nothing button
    EXPECT_FALSE(e.Frame5->isVisible());
    EXPECT_EQ(e.txtname(0)->focusPolicy(), Qt::ClickFocus);

    // From the search box "Done" searches.
    focusIn(e.Text2);
    EXPECT_TRUE(e.Frame5->isVisible());
    for (int key : {28, 28, 28, 28, 28})   // "5" five times
        click(e.cmdkeyletter(key));
    click(e.cmdkeyletter(26));
    EXPECT_EQ(e.List1->items(), QStringList{"Gum"});
    EXPECT_FALSE(e.Frame5->isVisible());

    // The price box takes the "." key; its "Done" searches too.
    focusIn(e.txtprice(0));
    click(e.cmdkeyletter(34));   // "1"
    click(e.cmdkeyletter(39));   // "."
    click(e.cmdkeyletter(29));   // "3"
    EXPECT_EQ(e.txtprice(0)->Text(), "1.3");
}

TEST_F(ExtraItemEditor, PrintBarcodePrintsTheBarcodeBoxOrSaysWhyNot)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    msgbox::clearShown();
    click(e.Command1);
    EXPECT_EQ(messages(), QStringList{"Enter barcode in the barcode box"});
    EXPECT_TRUE(printerCapture->jobs().isEmpty());

    // A picked item's barcode.
    click(e.Command3);
    pickRow(e.List1, 1);
    msgbox::clearShown();
    click(e.Command1);
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].items.value(0).text, "*66666*");

    printerCapture->setNoPrinter();
    click(e.Command1);
    DoEvents();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_TRUE(e.Command1->isEnabled());
}

TEST_F(ExtraItemEditor, CloseShowsTheScreenEvenHiddenTheCloseBoxOnlyAShownOne)
{
    mainform& s = screen();
    frmaddremoveitem& e = open(s);
    s.hide();
    e.window()->close();
    EXPECT_FALSE(e.isLoaded());
    EXPECT_FALSE(s.isVisible()) << "a hidden screen stays hidden";

    s.show();
    open(s);
    s.hide();
    click(form<frmaddremoveitem>().Command2);
    EXPECT_FALSE(form<frmaddremoveitem>().isLoaded());
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.Timer8->Enabled());
    EXPECT_EQ(s.window()->focusWidget(), s.txtprice.get());

    // A new opening starts afresh: Add again, nothing picked.
    frmaddremoveitem& again = open(s);
    EXPECT_TRUE(again.Command4->isEnabled());
    EXPECT_EQ(again.List1->ListCount(), 0);
    EXPECT_EQ(mod::itemslotcount(), 601) << "the load appends nothing twice";
}

}   // namespace

namespace {

// A count typed over Mint's while the other register's sale lowered it:
// the count this register saw is no longer the file's, so the update is
// refused and the file keeps the sale.
TEST_F(ExtraItemEditor, ACountTypedOverOneTheOtherRegisterLoweredIsRefused)
{
    frmaddremoveitem& e = open(screen());
    click(e.Command3);
    pickRow(e.List1, 1);
    ASSERT_EQ(e.txtinventory(0)->Text(), "5");
    focusIn(e.txtname(0));
    focusIn(e.txtinventory(0));
    retype(e.txtinventory(0), "40");

    const QString lowered = "Gum~99~~~~0~55555~Main Shortcuts~~~\r\nMint~50~0~~3~1~66666~sides~~Shelf 2~\r\n";
    ASSERT_TRUE(textfile::replaceAll(dataFile("itemsdata.txt"), lowered));
    msgbox::clearShown();
    click(e.Command7);
    EXPECT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
    EXPECT_FALSE(notice("Updated"));
    EXPECT_EQ(QString::fromLatin1(readData("itemsdata.txt")), lowered);
    EXPECT_EQ(e.txtinventory(0)->Text(), "3");
}

}   // namespace
