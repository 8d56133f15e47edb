// The settings editor's grid: a category's 30 slots, typing on the
// on-screen keyboard, where the keyboard goes, and the saved lines.
#include "app/alertbigbox.h"
#include "platform/screen.h"
#include "settings/editorfixture.h"

#include <vector>

namespace {
// A control's rectangle on its window.
QRect onWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
}   // namespace

namespace {

using EditorGrid = EditorTest;

TEST_F(EditorGrid, LoadShowsCategoryZeroWithTheKeyboardInCapitals)
{
    grocerryandrestaredit& ed = editor();
    EXPECT_EQ(ed.Caption(), QStringLiteral("Edit menu and Setting"));
    EXPECT_EQ(ed.lblactivecatgory->Caption(), QStringLiteral("0"));
    EXPECT_TRUE(ed.txtcategory(0)->hasFrame());
    EXPECT_FALSE(ed.txtcategory(1)->hasFrame());
    EXPECT_EQ(ed.txtname(0)->Text(), mod::menuitemname[0]);
    EXPECT_TRUE(ctl::visible(ed.Frame6));
    EXPECT_EQ(ed.keyboardtarget, ed.txtcategory(0));
    EXPECT_EQ(ed.cmdkeyletter(0)->Caption(), QStringLiteral("A"));
    EXPECT_EQ(ed.cmdkeyletter(25)->Caption(), QStringLiteral("p"));
    EXPECT_FALSE(ed.Command6->isEnabled());
    EXPECT_EQ(ed.Width(), 1024 * 15);
    EXPECT_EQ(ed.Height(), 768 * 15);
}

TEST_F(EditorGrid, CategoryShowsItsSlotsAndCleansTrackAndStock)
{
    grocerryandrestaredit& ed = editor();
    click(ed.txtcategory(5));
    EXPECT_EQ(ed.lblactivecatgory->Caption(), QStringLiteral("150"));
    for (int c = 0; c < mod::categorycount; ++c)
        EXPECT_EQ(ed.txtcategory(c)->hasFrame(), c == 5) << c;
    EXPECT_EQ(ed.txtname(3)->Text(), QStringLiteral("Tea"));
    EXPECT_EQ(ed.txtprice(3)->Text(), QStringLiteral("150"));
    EXPECT_EQ(ed.txttax(3)->Text(), QStringLiteral("0"));
    EXPECT_EQ(ed.txtinventory(3)->Text(), QStringLiteral("5"));
    EXPECT_EQ(ed.Check1(3)->Value(), 0);
    EXPECT_EQ(mod::menuitemstock[153], QStringLiteral("5"));
    EXPECT_EQ(mod::menuitemtrackstock[153], QStringLiteral("0"));
    EXPECT_EQ(ed.keyboardtarget, ed.txtcategory(5));
    EXPECT_EQ(ctl::backColor(ed.txtname(3)), 0xFFFFFF) << "no colour: white";
}

TEST_F(EditorGrid, NameFieldShowsTheItemColourAndWhiteForNone)
{
    mod::menuitemcolor.clear();   // filled again by the load
    grocerryandrestaredit& ed = editor();
    mod::menuitemcolor[150] = QStringLiteral("255");
    mod::menuitemcolor[151] = QStringLiteral("red");   // no number
    click(ed.txtcategory(4));
    ctl::setBackColor(ed.txtname(1), 255);            // the last category's colour
    click(ed.txtcategory(5));
    EXPECT_EQ(ctl::backColor(ed.txtname(0)), 255);
    EXPECT_EQ(ctl::backColor(ed.txtname(1)), 0xFFFFFF);
    EXPECT_EQ(ed.txtcolor(0)->Text(), QStringLiteral("255"));
}

// The keyboard goes to the foot for the upper fields and to the top for
// the lower ones, and never over the field it types into: on the design
// screen and on a tablet's 800 x 600 alike.
TEST_F(EditorGrid, KeyboardGoesWhereItLeavesTheFieldInSight)
{
    for (const QSize px : {QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(px.width());
        screen::setSize(px.width() * 15, px.height() * 15);
        if (formExists<grocerryandrestaredit>())
            form<grocerryandrestaredit>().unload();
        grocerryandrestaredit& ed = editor();
        click(ed.txtcategory(5));
        const int bottom = ed.ScaleHeight() - ctl::height(ed.Frame6);
        ed.Command5->press();
        std::vector<QWidget*> fields;
        for (int r = 0; r < grocerryandrestaredit::gridrows; ++r)
            fields.insert(fields.end(),
                          {ed.txtname(r), ed.txtprice(r), ed.txttax(r), ed.txtbarcode(r), ed.txtpic(r)});
        for (int j = 0; j < 12; ++j)
            fields.push_back(ed.txtbusinfo(j));
        for (int j = 0; j < 3; ++j)
            fields.push_back(ed.txtmaintax(j));
        auto inSight = [&](QWidget* field) {
            click(ed.cmdkeyletter(grocerryandrestaredit::doneKey));
            click(field);
            EXPECT_TRUE(ctl::visible(ed.Frame6)) << field->objectName().toStdString();
            EXPECT_EQ(ed.keyboardtarget, field);
            EXPECT_FALSE(onWindow(ed.Frame6).intersects(onWindow(field)))
                << field->objectName().toStdString();
        };
        for (QWidget* f : fields)
            inSight(f);
        ed.Command4->press();
        for (int j = 0; j < 6; ++j)
            inSight(ed.Text2(j));

        // Where both ends leave the field in sight, the usual one.
        click(ed.txtname(3));
        EXPECT_EQ(ctl::top(ed.Frame6), bottom);
        click(ed.txtname(29));
        EXPECT_EQ(ctl::top(ed.Frame6), 0);
        click(ed.txtname(3));
        EXPECT_EQ(ed.lblactivename->Caption(), QStringLiteral("153"));
        ed.cmdkeyletter(grocerryandrestaredit::doneKey)->press();
        EXPECT_FALSE(ctl::visible(ed.Frame6));
    }
}

TEST_F(EditorGrid, TypingOnTheKeysWritesTheSlotAtOnce)
{
    grocerryandrestaredit& ed = editor();
    click(ed.txtcategory(5));
    struct Case {
        const char* what;
        QWidget* field;
        std::initializer_list<int> keys;
        const char* text;
        const QStringList* table;
        int slot;
    };
    const Case cases[] = {
        {"price", ed.txtprice(4), {34, 33, 28}, "125", &mod::menuitemprice, 154},
        {"stock without blanks", ed.txtinventory(4), {34, 41, 33}, "12", &mod::menuitemstock, 154},
        {"CAP then letters", ed.txtname(4), {27, 25, 8, 4}, "Pie", &mod::menuitemname, 154},
        {"<<", ed.txtname(4), {38}, "Pi", &mod::menuitemname, 154},
        {"Enter types nothing", ed.txtname(4), {40}, "Pi", &mod::menuitemname, 154},
        {"Space", ed.txtkey(1), {4, 41, 5}, "e f", &mod::menuitemkey, 151},
        {"tax", ed.txttax(2), {36, 39, 28}, "0.5", &mod::menuitemtax, 152},
        {"discount", ed.Text1(0), {34, 36}, "10", &mod::menuitemdiscount, 150},
        {"location", ed.txtpic(1), {27, 1, 0}, "Ba", &mod::menuitemlocation, 151},
    };
    QWidget* clicked = nullptr;
    for (const Case& c : cases) {
        // Each field is clicked once; the next keys go on where typing stopped.
        if (c.field != clicked)
            click(c.field);
        clicked = c.field;
        keys(ed, c.keys);
        EXPECT_EQ(qobject_cast<QLineEdit*>(c.field)->text(), QString::fromLatin1(c.text)) << c.what;
        EXPECT_EQ((*c.table)[c.slot], QString::fromLatin1(c.text)) << c.what;
    }
    EXPECT_EQ(ed.cmdkeyletter(0)->Caption(), QStringLiteral("a")) << "lower case after a key";
}

TEST_F(EditorGrid, CloseTimeIsPickedOrTyped)
{
    grocerryandrestaredit& ed = editor();
    click(ed.Command4);
    ed.comboboxtime->setListIndex(3);
    EXPECT_EQ(mod::dayclosetime, QStringLiteral("2 00 AM"));
    ed.comboboxtime->lineEdit()->setText(QStringLiteral("4~30 AM"));
    EXPECT_EQ(mod::dayclosetime, QStringLiteral("4-30 AM"));
}

TEST_F(EditorGrid, SeparatorsNeverReachTheFileAndSaveWritesTheRows)
{
    const QStringList before = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
    grocerryandrestaredit& ed = editor();
    click(ed.txtcategory(5));
    ed.txtname(5)->setText(QStringLiteral("Fish~Chips"));
    EXPECT_EQ(mod::menuitemname[155], QStringLiteral("Fish-Chips"));
    ed.txtbarcode(5)->setText(QStringLiteral("12\r\n34"));
    EXPECT_EQ(mod::menuitembarcode[155], QStringLiteral("12 34"));
    click(ed.Check1(5));
    EXPECT_EQ(mod::menuitemtrackstock[155], QStringLiteral("1"));
    ed.cbweight(6)->setText(QStringLiteral("lb^oz"));
    EXPECT_EQ(mod::menuitemweight[156], QStringLiteral("lb-oz"));

    ed.Command1->press();
    EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QStringLiteral("Saved"));
    const QStringList after = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
    ASSERT_EQ(after.size(), before.size() + 1) << "a saved file ends with one more line end";
    EXPECT_EQ(after[160], QStringLiteral("Tea~150~0~~5~0~~~~~"));
    EXPECT_EQ(after[162], QStringLiteral("Fish-Chips~~~~~1~12 34~~~~"));
    EXPECT_EQ(after[163], QStringLiteral("~~~lb-oz~~0~~~~~"));
    // Category 5's other rows gained a track "0"; nothing else changed.
    for (int i = 0; i < before.size(); ++i) {
        if (i >= 157 && i < 187)
            continue;
        EXPECT_EQ(after[i], before[i]) << "line " << i;
    }
}

// A price is kept only in a form the order screen rings: cents as digits
// or a point with at most two decimals. Anything else stays in the field as
// typed, the slot keeps the price it had, and one message says why.
TEST_F(EditorGrid, PricesAreStoredOnlyInAFormTheMenuRings)
{
    grocerryandrestaredit& ed = editor();
    click(ed.txtcategory(5));
    TextBox* tea = ed.txtprice(3);   // slot 153, "150"
    click(tea);
    ASSERT_EQ(tea->Text(), QStringLiteral("150"));
    const QString said = QStringLiteral("\"%1\" is not a price. Type the price in cents (725 for "
                                        "7.25) or with its point and at most two decimals (7.25). "
                                        "The price stays 150.");
    for (const char* refused : {"-5", "1e5", "3.999", "abc", "+5", "4.5.0", " 450", "1234567890123456"}) {
        SCOPED_TRACE(refused);
        msgbox::clearShown();
        // As the keyboard puts text in place of a selection.
        tea->setText(QString::fromLatin1(refused));
        EXPECT_EQ(tea->Text(), QString::fromLatin1(refused));
        EXPECT_EQ(mod::menuitemprice[153], QStringLiteral("150"));
        EXPECT_EQ(messages(), QStringList{said.arg(QString::fromLatin1(refused))});
        tea->setText(QStringLiteral("150"));
    }
    msgbox::clearShown();
    for (const char* stored : {"0", "450", "4.50", ""}) {
        tea->setText(QString::fromLatin1(stored));
        EXPECT_EQ(mod::menuitemprice[153], QString::fromLatin1(stored));
    }
    EXPECT_TRUE(messages().isEmpty());

    // Key by key: the keys after a refused one never splice into the price.
    tea->setText(QStringLiteral("150"));
    click(tea);
    tea->selectAll();
    tea->typeText(QStringLiteral("-7e2"));
    EXPECT_EQ(tea->Text(), QStringLiteral("-7e2"));
    EXPECT_EQ(mod::menuitemprice[153], QStringLiteral("150"));
    EXPECT_EQ(messages(), QStringList{said.arg(QStringLiteral("-"))});
    msgbox::clearShown();
    ed.Command1->press();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("These boxes hold what cannot be kept: the price of Tea \"-7e2\". "
                                         "Correct each, or close the editor to keep what is stored. Nothing "
                                         "was saved.")});
    EXPECT_TRUE(ed.isVisible());
    msgbox::clearShown();
    tea->selectAll();
    keys(ed, {32, 39, 28, 36});   // 4 . 5 0
    EXPECT_EQ(tea->Text(), QStringLiteral("4.50"));
    EXPECT_EQ(mod::menuitemprice[153], QStringLiteral("4.50"));
    keys(ed, {36, 0});   // 0, A
    EXPECT_EQ(tea->Text(), QStringLiteral("4.500a"));
    EXPECT_EQ(mod::menuitemprice[153], QStringLiteral("150")) << "the price the edit started from";
    EXPECT_EQ(messages(), QStringList{said.arg(QStringLiteral("4.500"))}) << "said once for the run";
    keys(ed, {38, 38});
    QCoreApplication::processEvents();
    EXPECT_EQ(tea->Text(), QStringLiteral("4.50"));
    EXPECT_EQ(mod::menuitemprice[153], QStringLiteral("4.50"));
    msgbox::clearShown();
    tea->selectAll();
    tea->typeText(QStringLiteral("72"));
    EXPECT_EQ(mod::menuitemprice[153], QStringLiteral("72"));
    EXPECT_TRUE(messages().isEmpty());

    // A bad price a file brought in shows as it is, without a word, and
    // "<<" takes it apart until it is a price.
    msgbox::clearShown();
    mod::menuitemprice[154] = QStringLiteral("1e5");
    click(ed.txtcategory(5));
    EXPECT_EQ(ed.txtprice(4)->Text(), QStringLiteral("1e5"));
    click(ed.txtprice(4));
    ed.txtprice(4)->setCursorPosition(3);   // the caret after the text
    keys(ed, {38});
    EXPECT_EQ(mod::menuitemprice[154], QStringLiteral("1e5")) << "taken once it is a price";
    keys(ed, {38});
    EXPECT_EQ(mod::menuitemprice[154], QStringLiteral("1"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();

    ed.Command1->press();
    const QStringList saved = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
    EXPECT_TRUE(saved[160].startsWith(QStringLiteral("Tea~72~"))) << saved[160].toStdString();
    EXPECT_TRUE(saved[161].startsWith(QStringLiteral("~1~"))) << saved[161].toStdString();
}

TEST_F(EditorGrid, BarcodeRowPrintsItsCodeOnce)
{
    grocerryandrestaredit& ed = editor();
    click(ed.txtcategory(5));
    EXPECT_FALSE(ed.Command6->isEnabled());
    click(ed.txtbarcode(2));
    EXPECT_TRUE(ed.Command6->isEnabled());
    click(ed.Command6);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter barcode in the barcode box")});
    EXPECT_TRUE(printerCapture->jobs().isEmpty());
    EXPECT_TRUE(ed.Command6->isEnabled()) << "still waiting for a code";

    keys(ed, {34, 33, 29, 32, 28});
    EXPECT_EQ(ed.txtbarcode(2)->Text(), QStringLiteral("12345"));
    click(ed.Command6);
    ASSERT_EQ(printerCapture->jobs().size(), 1);
    EXPECT_EQ(printerCapture->jobs()[0].lines(), QStringList{QStringLiteral("*12345*")});
    EXPECT_FALSE(ed.Command6->isEnabled());

    printerCapture->setNoPrinter();
    click(ed.txtbarcode(2));
    click(ed.Command6);
    EXPECT_EQ(messages().size(), 1) << "no printer: nothing said";
    EXPECT_FALSE(ed.Command6->isEnabled());
}

// A tax rate is kept only as a plain decimal from 0 to below 1, in the
// grid's tax column and in the main, Add2, Add3 and Multi Tax rate fields.
// Typed over the selected rate, key by key, anything else stays in the
// field as typed (no key dropped, so none splices into the rate), the
// entry keeps the rate it had, one message says why, and Save waits.
TEST_F(EditorGrid, TaxRatesAreStoredOnlyAsPlainDecimalsBelowOne)
{
    QStringList lines = textfile::splitLines(settingsfile::defaultsettingstext());
    lines[2] = QStringLiteral("0.0625^0.05^0.03^HST, prov^0.04^Levy^0.02^^0.01^^^^");
    lines[160] = QStringLiteral("Tea~150~0.06~~ 5~~~~~~");
    writeData(QStringLiteral("allsetting2.txt"), textfile::toAnsi(lines.join(QStringLiteral("\r\n"))));
    const QByteArray file = readData("allsetting2.txt");
    grocerryandrestaredit& ed = editor();
    click(ed.txtcategory(5));
    struct Field {
        TextBox* box;
        QStringList& table;
        int index;
        const char* named;
    };
    const Field fields[] = {
        {ed.txttax(3), mod::menuitemtax, 153, "the tax of Tea"},
        {ed.txtmaintax(0), mod::taxsettings, 0, "Main Tax"},
        {ed.txtmaintax(1), mod::taxsettings, 1, "Add2 Tax"},
        {ed.txtmaintax(2), mod::taxsettings, 2, "Add3 Tax"},
        {ed.txtmaintax(4), mod::taxsettings, 4, "HST, prov"},
        {ed.txtmaintax(6), mod::taxsettings, 6, "Levy"},
        {ed.txtmaintax(8), mod::taxsettings, 8, "Extra tax 3"},
    };
    struct Case {
        const char* typed;
        const char* refusedat;   // the text the message names
    };
    const Case refused[] = {{"0,07", "0,"}, {"1e-2", "1"},  {"7", "7"},   {"1", "1"},
                            {"-0.05", "-"}, {"007", "007"}, {"1.5", "1"}, {"0.07%", "0.07%"}};
    for (const Field& f : fields) {
        const QString kept = f.table[f.index];
        SCOPED_TRACE(f.box->objectName().toStdString() + " " + kept.toStdString());
        for (const Case& c : refused) {
            SCOPED_TRACE(c.typed);
            msgbox::clearShown();
            click(f.box);
            f.box->selectAll();
            f.box->typeText(QString::fromLatin1(c.typed));
            EXPECT_EQ(f.box->Text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(f.table[f.index], kept);
            EXPECT_EQ(messages(),
                      QStringList{QStringLiteral("\"%1\" is not a tax rate. Type the rate as a decimal "
                                                 "from 0 to below 1 (0.07 for 7 %). The rate stays %2.")
                                      .arg(QString::fromLatin1(c.refusedat), kept)});
            msgbox::clearShown();
            ed.Command1->press();
            EXPECT_EQ(
                messages(),
                QStringList{QStringLiteral("These boxes hold what cannot be kept: %1 \"%2\". Correct "
                                           "each, or close the editor to keep what is stored. Nothing was "
                                           "saved.")
                                .arg(QString::fromLatin1(f.named), QString::fromLatin1(c.typed))});
            EXPECT_TRUE(readData("allsetting2.txt") == file);
            f.box->selectAll();
            f.box->typeText(kept);
        }
        msgbox::clearShown();
        for (const char* stored : {"0", "0.07", "", ".5", "0.0825"}) {
            f.box->selectAll();
            if (*stored)
                f.box->typeText(QString::fromLatin1(stored));
            else
                f.box->typeKey(8);
            EXPECT_EQ(f.table[f.index], QString::fromLatin1(stored));
        }
        EXPECT_TRUE(messages().isEmpty());
    }
    // The tax names beside the rates take any text.
    ed.txtmaintax(3)->setText(QStringLiteral("HST, prov"));
    EXPECT_EQ(mod::taxsettings[3], QStringLiteral("HST, prov"));

    // On the on-screen keyboard the same.
    TextBox* levy = ed.txtmaintax(6);
    click(levy);
    levy->selectAll();
    keys(ed, {36, 39, 36, 34, 28});   // 0 . 0 1 5
    EXPECT_EQ(mod::taxsettings[6], QStringLiteral("0.015"));
    keys(ed, {0});   // A
    EXPECT_EQ(levy->Text(), QStringLiteral("0.015a"));
    EXPECT_EQ(mod::taxsettings[6], QStringLiteral("0.0825")) << "the rate the edit started from";
    EXPECT_EQ(messages().size(), 1);
    keys(ed, {38});
    QCoreApplication::processEvents();
    EXPECT_EQ(levy->Text(), QStringLiteral("0.015"));
    EXPECT_EQ(mod::taxsettings[6], QStringLiteral("0.015"));

    msgbox::clearShown();
    ed.Command1->press();
    EXPECT_TRUE(messages().isEmpty());
    const QStringList saved = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
    // The main tax is the extra rates' sum, as the save's tax rule makes it.
    EXPECT_EQ(saved[2], QStringLiteral("0.18^0.0825^0.0825^HST, prov^0.0825^Levy^0.015^^0.0825^^^^"));
    EXPECT_TRUE(saved[160].startsWith(QStringLiteral("Tea~150~0.0825~"))) << saved[160].toStdString();
}

// Extra rates that each are a rate may add up to no rate: the main tax the
// save would make of them is refused, and nothing is saved.
TEST_F(EditorGrid, SaveRefusesExtraRatesThatAddUpToOneOrMore)
{
    const QByteArray file = readData("allsetting2.txt");
    grocerryandrestaredit& ed = editor();
    ed.txtmaintax(4)->setText(QStringLiteral("0.6"));
    ed.txtmaintax(6)->setText(QStringLiteral("0.4"));
    ed.Command1->press();
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "The extra tax rates add up to 1, and a tax rate is below 1 (0.07 for "
                              "7 %). Correct them. Nothing was saved.")});
    EXPECT_TRUE(readData("allsetting2.txt") == file);
    EXPECT_EQ(mod::taxsettings[0], QStringLiteral("0.104"));
    msgbox::clearShown();
    ed.txtmaintax(6)->setText(QStringLiteral("0.39"));
    ed.Command1->press();
    EXPECT_TRUE(messages().isEmpty());
    const QStringList saved = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
    EXPECT_TRUE(saved[2].startsWith(QStringLiteral("0.99^"))) << saved[2].toStdString();
}

// A rate the file brought in that is no rate shows as it is and can be
// mended, but Save names it and writes nothing while it stands: the save
// adds the extra rates up into the main tax.
TEST_F(EditorGrid, SaveRefusesARateTheFileHeldThatIsNoRate)
{
    QStringList lines = textfile::splitLines(settingsfile::defaultsettingstext());
    lines[2] = QStringLiteral("0.075^^^HST, prov^0.06^Levy, city^-0.015^^abc^^^^");
    const QByteArray file = textfile::toAnsi(lines.join(QStringLiteral("\r\n")));
    writeData(QStringLiteral("allsetting2.txt"), file);
    grocerryandrestaredit& ed = editor();
    EXPECT_EQ(ed.txtmaintax(6)->Text(), QStringLiteral("-0.015"));
    EXPECT_EQ(ed.txtmaintax(8)->Text(), QStringLiteral("abc"));

    ed.Command1->press();
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "These tax rates are not rates: Levy, city \"-0.015\"; Extra tax 3 "
                              "\"abc\". Type each as a decimal from 0 to below 1 (0.07 for 7 %). Nothing "
                              "was saved.")});
    EXPECT_TRUE(readData("allsetting2.txt") == file);
    EXPECT_TRUE(ed.isVisible());

    // Taken apart with "<<" and typed again.
    msgbox::clearShown();
    click(ed.txtmaintax(6));
    ed.txtmaintax(6)->setCursorPosition(1);
    keys(ed, {38});
    EXPECT_EQ(mod::taxsettings[6], QStringLiteral("0.015"));
    ed.txtmaintax(8)->setText(QString());
    EXPECT_TRUE(messages().isEmpty());
    ed.Command1->press();
    const QStringList saved = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
    EXPECT_EQ(saved[2], QStringLiteral("0.075^^^HST, prov^0.06^Levy, city^0.015^^^^^^"));
}

// A barcode names one item: Save refuses a barcode that another menu item
// or an extra item holds, and names both; the file stays as it was.
TEST_F(EditorGrid, SaveRefusesABarcodeAnotherItemHolds)
{
    writeData(QStringLiteral("itemsdata.txt"), "Salt~0.89~~~~0~50009~~~~\r\n");
    const QByteArray before = readData("allsetting2.txt");
    grocerryandrestaredit& ed = editor();
    ed.txtname(1)->setText(QStringLiteral("Apples"));
    ed.txtbarcode(1)->setText(QStringLiteral("50002"));
    click(ed.txtcategory(5));
    ed.txtname(4)->setText(QStringLiteral("Dup scan"));
    ed.txtprice(4)->setText(QStringLiteral("1.00"));

    struct Case {
        const char* barcode;
        const char* message;   // null: saved
    };
    const Case cases[] = {
        {"50002", "Apples and Dup scan both have the barcode 50002, and a scan can ring only one "
                  "item. Give one of them another barcode. Nothing was saved."},
        {"50009", "Dup scan and Salt both have the barcode 50009, and a scan can ring only one "
                  "item. Give one of them another barcode. Nothing was saved."},
        {"5000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barcode);
        msgbox::clearShown();
        ed.txtbarcode(4)->setText(QString::fromLatin1(c.barcode));
        ed.Command1->press();
        if (c.message) {
            EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(readData("allsetting2.txt") == before);
            EXPECT_TRUE(ed.isVisible());
        } else {
            EXPECT_TRUE(messages().isEmpty());
            const QStringList saved = textfile::splitLines(textfile::fromAnsi(readData("allsetting2.txt")));
            EXPECT_TRUE(saved[8].startsWith(QStringLiteral("Apples~"))) << saved[8].toStdString();
            EXPECT_EQ(saved[161], QStringLiteral("Dup scan~1.00~~~~0~5000~~~~"));
        }
    }
}

} // namespace
