// The settings editor's buttons, its colour picker and its help.
#include "kitchen/frmkichendiplay.h"
#include "kitchen/printerselection.h"
#include "settings/colorbox.h"
#include "settings/editorfixture.h"
#include "settings/frmpic.h"

#include <QWindow>

namespace {

using EditorButtons = EditorTest;

// True only when f's native window exists and is transient for owner's native window, so a form
// that was never shown counts as not owned.
bool ownedBy(Form& f, Form& owner)
{
    QWindow* h = f.window()->windowHandle();
    return h && h->transientParent() == owner.window()->windowHandle();
}

TEST_F(EditorButtons, PanelsSwitchAndMultiTaxToggles)
{
    grocerryandrestaredit& ed = editor();
    EXPECT_TRUE(ctl::visible(ed.Frame1));
    EXPECT_FALSE(ctl::visible(ed.Frame2));
    click(ed.Command4);
    EXPECT_TRUE(ctl::visible(ed.Frame2));
    EXPECT_FALSE(ctl::visible(ed.Frame1));
    click(ed.Command5);
    EXPECT_FALSE(ctl::visible(ed.Frame2));
    EXPECT_TRUE(ctl::visible(ed.Frame1));

    // The starting mode is read, not assumed, so two clicks test the toggle both ways whatever the
    // settings file set. For example, if Frame3 starts hidden, one click shows it with caption
    // "Multi Tax" and a second hides it again with "Sngl Tax".
    const bool multi = ctl::visible(ed.Frame3);
    click(ed.Command9);
    EXPECT_EQ(ctl::visible(ed.Frame3), !multi);
    EXPECT_EQ(ed.Command9->Caption(), multi ? QStringLiteral("Multi Tax") : QStringLiteral("Sngl Tax"));
    click(ed.Command9);
    EXPECT_EQ(ctl::visible(ed.Frame3), multi);
    EXPECT_EQ(ed.Command9->Caption(), multi ? QStringLiteral("Sngl Tax") : QStringLiteral("Multi Tax"));
    EXPECT_EQ(ed.Command9->toolTip(),
              QStringLiteral("This allows to have more than one tax displayed in receipt"));
}

TEST_F(EditorButtons, HiddenOptionsKeepTheirFileValues)
{
    grocerryandrestaredit& ed = editor();
    // Flags 7, 11 and 13 have no visible box. Their values stay as the file loaded them because
    // nothing on screen can change them.
    for (int i = 0; i < mod::flag::count; ++i) {
        const bool hidden = i == 7 || i == 11 || i == 13;
        EXPECT_EQ(ctl::visible(ed.Check7(i)), !hidden) << i;
    }
    EXPECT_EQ(ed.Check7(4)->Caption(), QStringLiteral("Ask password for report && edit sales"));
    click(ed.Command4);
    // After the panel switch, the box at index 2 sets the voidpassword flag, and a tick stores it
    // as the text "1".
    click(ed.Check7(2));
    EXPECT_EQ(mod::optionflags[mod::flag::voidpassword], QStringLiteral("1"));
}

TEST_F(EditorButtons, ResetForgetsTheKitchenDisplaysPlace)
{
    // A '#'-separated position record and a loaded display make both results of the reset
    // observable: the file shrinks to a bare line end and the display unloads.
    writeData("kichenposition.txt", "15000#9000#0#0\r\n");
    frmkichendiplay& display = form<frmkichendiplay>();
    display.load();
    grocerryandrestaredit& ed = editor();
    click(ed.Command4);
    click(ed.Command7);
    EXPECT_EQ(readData("kichenposition.txt"), QByteArray("\r\n"));
    EXPECT_FALSE(display.isLoaded());
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Done! You must Re-open kitchen display and set your "
                                         "position by resizing the form")});
}

TEST_F(EditorButtons, ResetThatCannotWriteSaysSoAndLeavesTheDisplay)
{
    writeData("kichenposition.txt", "15000#9000#0#0\r\n");
    frmkichendiplay& display = form<frmkichendiplay>();
    display.load();
    grocerryandrestaredit& ed = editor();
    click(ed.Command4);
    // The failed write must leave the record untouched and the display loaded, and the single
    // message must not be the "Done!" one.
    textfile::failNextWrite();
    click(ed.Command7);
    EXPECT_EQ(readData("kichenposition.txt"), QByteArray("15000#9000#0#0\r\n"));
    EXPECT_TRUE(display.isLoaded());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_FALSE(messages()[0].startsWith(QLatin1String("Done!")));
}

TEST_F(EditorButtons, HelpShowsItsTextsAndCloses)
{
    grocerryandrestaredit& ed = editor();
    // Command8 loads frmpic as the help form, and its Command1 unloads it entirely rather than
    // just hiding it.
    click(ed.Command8);
    frmpic& help = form<frmpic>();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.Caption(), QStringLiteral("Help"));
    EXPECT_EQ(help.Label1->Caption(),
              QStringLiteral("To Change the font when printing the receipt for each item you can "
                             "use these keywords at the begining of the itemname."));
    EXPECT_EQ(help.Label2->Caption(),
              QStringLiteral("Example to make Itemname1 into italic you enter space and -- or  ++"));
    EXPECT_EQ(QStringList({help.Text1->Text(), help.Text2->Text(), help.Text3->Text()}),
              QStringList({" ++", " --", "   itemname"}));
    click(help.Command1);
    EXPECT_FALSE(help.isLoaded());
}

TEST_F(EditorButtons, PickerPaintsCategoriesAndRowsAndIsRetargeted)
{
    grocerryandrestaredit& ed = editor();
    const qint64 before = ctl::backColor(ed.txtcategory(4));
    // Double-clicking a category opens the picker owned by the editor, with lblfrom set to "cats".
    // Opening it leaves the colour as it was, and only a swatch click paints.
    dblclick(ed.txtcategory(4));
    colorbox& picker = form<colorbox>();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.Caption(), QStringLiteral("Pick Color"));
    EXPECT_TRUE(ownedBy(picker, ed));
    EXPECT_EQ(picker.lblfrom->Caption(), QStringLiteral("cats"));
    EXPECT_EQ(ctl::backColor(ed.txtcategory(4)), before) << "opening paints nothing";

    click(picker.Option1(28));
    // Swatch 28 writes the same number to the box's back colour and, as text, to the category's
    // colour entry.
    EXPECT_EQ(ctl::backColor(ed.txtcategory(4)), 192);
    EXPECT_EQ(mod::categorycolor[4], QStringLiteral("192"));

    // Selecting category 2 and double-clicking a name box retargets the open picker without
    // reopening it. Category 2 starts at slot 60 (30 slots each, as category 5 starts at 150), so
    // row 4 is slot 64, and lblfrom becomes empty for an item.
    click(ed.txtcategory(2));
    dblclick(ed.txtname(4));
    EXPECT_EQ(picker.lblfrom->Caption(), QString());
    click(picker.Option1(17));
    EXPECT_EQ(ctl::backColor(ed.txtname(4)), 49152);
    EXPECT_EQ(ed.txtcolor(4)->Text(), QStringLiteral("49152"));
    EXPECT_EQ(mod::menuitemcolor[64], QStringLiteral("49152"));
    // A repeated click on the same swatch still stores, so the picker does not skip a colour equal
    // to the last one.
    click(picker.Option1(17));
    EXPECT_EQ(mod::menuitemcolor[64], QStringLiteral("49152")) << "a second click acts again";

    // Command2 unloads the picker but undoes nothing, because each swatch click has already stored
    // its colour.
    click(picker.Command2);
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(mod::categorycolor[4], QStringLiteral("192")) << "Cancel keeps the colour";
    EXPECT_EQ(mod::menuitemcolor[64], QStringLiteral("49152"));

    click(ed.Command1);
    const QStringList lines = textfile::readLines(settingsfile::path());
    EXPECT_EQ(lines.value(1), QStringLiteral("^192^192^192^192^^8438015^^^^^^^^^^^^^"));
    EXPECT_TRUE(lines.value(71).endsWith(QLatin1String("~49152")));
}

TEST_F(EditorButtons, SystemColourSwatchesStoreTheirNumbers)
{
    grocerryandrestaredit& ed = editor();
    // Each swatch maps to a fixed stored number, and different swatches, here 0 and 20, can store
    // the same one.
    const struct { int swatch; const char* stored; } cases[] = {
        {0, "-2147483635"}, {20, "-2147483635"}, {22, "-2147483633"}, {24, "16777215"},
    };
    dblclick(ed.txtcategory(6));
    for (const auto& c : cases) {
        click(form<colorbox>().Option1(c.swatch));
        EXPECT_EQ(mod::categorycolor[6], QString::fromLatin1(c.stored)) << c.swatch;
    }
    // Command1 closes the picker and keeps the last colour stored, while the editor stays open.
    click(form<colorbox>().Command1);
    EXPECT_FALSE(form<colorbox>().isLoaded());
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(mod::categorycolor[6], QStringLiteral("16777215")) << "Done keeps the colour";
}

TEST_F(EditorButtons, SetChoosesTheKitchenPrinterOverTheEditor)
{
    // Two printers are listed so that list index 1 picks "Kitchen" rather than the receipt
    // printer.
    printerCapture->setPrinters({QStringLiteral("Receipt Printer"), QStringLiteral("Kitchen")});
    grocerryandrestaredit& ed = editor();
    click(ed.Command4);
    click(ed.Command3);
    printerselection& chooser = form<printerselection>();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_TRUE(ownedBy(chooser, ed));
    // getform points the chooser back at the editor, so its Command1 writes the chosen name into
    // Text2(5) and the kitchenprinter option.
    EXPECT_EQ(chooser.getform, &ed);
    chooser.Combo1->setListIndex(1);
    click(chooser.Command1);
    EXPECT_EQ(ed.Text2(5)->Text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(mod::optiontext(mod::text::kitchenprinter), QStringLiteral("Kitchen"));
}

TEST_F(EditorButtons, EditorsUnloadTakesThePickerAndChooserAlong)
{
    grocerryandrestaredit& ed = editor();
    dblclick(ed.txtcategory(1));
    click(ed.Command4);
    click(ed.Command3);
    ASSERT_TRUE(form<colorbox>().isLoaded());
    ASSERT_TRUE(form<printerselection>().isLoaded());
    // Command2 unloads the editor, and the open picker and printer chooser unload with it.
    click(ed.Command2);
    EXPECT_FALSE(ed.isLoaded());
    EXPECT_FALSE(form<colorbox>().isLoaded());
    EXPECT_FALSE(form<printerselection>().isLoaded());
}

} // namespace
