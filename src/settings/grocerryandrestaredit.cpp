#include "settings/grocerryandrestaredit.h"

#include "app/alertbigbox.h"
#include "app/opener.h"
#include "app/resize.h"
#include "core/moduletables.h"
#include "kitchen/frmkichendiplay.h"
#include "kitchen/printerselection.h"
#include "order/entryrules.h"
#include "platform/colors.h"
#include "platform/keyboard.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textrules.h"
#include "platform/windowposition.h"
#include "settings/barcodeprint.h"
#include "settings/checkedbox.h"
#include "settings/colorbox.h"
#include "settings/extraitems.h"
#include "settings/frmpic.h"
#include "settings/legacyimport.h"
#include "settings/settingsfile.h"

#include <algorithm>

namespace {
// The close times offered; "2 00 AM" stands twice, as stored files expect.
const char* const closetimes[] = {
    "", "2 00 AM", "1 00 AM", "2 00 AM", "3 00 AM", "4 00 AM", "5 00 AM", "6 00 AM",
    "7 00 AM", "8 00 AM", "9 00 AM", "10 00 AM", "11 00 AM", "1 00 PM", "2 00 PM",
    "3 00 PM", "4 00 PM", "5 00 PM", "6 00 PM", "7 00 PM", "8 00 PM", "9 00 PM",
    "10 00 PM", "11 00 PM", "12 00 PM"};

const char* const flagcaptions[mod::flag::count] = {
    "Allow minimizing screen",
    "Ask Emp ID aftr 1mn no activity/startup",
    "Ask Password for Void",
    "Allow daily report view but not all reports",
    "Ask password for report && edit sales",
    "Auto print receipt",
    "Print to kichen",
    "Auto print to kichen",
    "Dont allow No Sale button - ask paswrd",
    "Don't show carry-out,dine-in,delivery",
    "Ask for name on ring",
    "Auto print when adding open order",
    "Don't Alow exit - ask password",
    "Ask for user ID after each ring",
};
// Flags that change only through the file.
bool hiddenflag(int i)
{
    return i == mod::flag::autoprintkitchen || i == mod::flag::autoprintopenorder
        || i == mod::flag::askuserid;
}

const char* const businesslabels[12] = {
    "Business Name", "Business address", "City, State, Zip", "Business Phone #",
    "Message",       "Message2",         "Message3",         "Message4",
    "Message5",      "Message6",         "Message7",         "Message8",
};

const char* const text2labels[5] = {
    "Admin password", "Gratuity%", "when it is over the>>", "POS Screen logo image location",
    "Location of data file\\Main POS",
};

// The grid's columns: caption, left and width in twips.
struct Column {
    const char* caption;
    int left, width;
    // A caption that needs more room than its column gets it beside it.
    int captionwidth = 0;
    int captionleft = 0;
};
const Column columns[] = {
    {"Item Name", 1080, 1215}, {"Price", 2280, 615},   {"Tax", 2880, 375},
    {"Weight", 3360, 855},     {"Invntry", 4200, 615}, {"Track?", 4920, 480, 570, 4830},
    {"BarCode/Shortcut #", 5400, 1215}, {"Key", 6600, 495}, {"Discnt%", 7080, 615},
    {"Loction", 7720, 495, 600},
};

constexpr int gridtop = 720;
constexpr int rowheight = 240;
constexpr int keyboardheight = 5160;

void setEntry(QStringList& table, int i, const QString& text)
{
    if (i >= 0 && i < table.size())
        table[i] = settingsfile::cleanField(text);
}

QString withoutSpaces(QString t) { return t.remove(u' '); }

// A shown text longer than its field shows its start, as a list would.
void showfrom(TextBox* t, const QString& text)
{
    t->setText(text);
    t->setCursorPosition(0);
}

const QString resetdone = QStringLiteral(
    "Done! You must Re-open kitchen display and set your position by resizing the form");
const QString resetfailed = QStringLiteral(
    "The kitchen display's position could not be reset: data/kichenposition.txt cannot be "
    "written. The kitchen display keeps its place.");
} // namespace

// ---------------------------------------------------------------- build

void grocerryandrestaredit::build()
{
    setDesignSize(15360, 11520);
    window()->setWindowTitle(QStringLiteral("Edit menu and Setting"));
    QWidget* w = window();

    ctl::make(lblhelpcategory, w, {0, 0, 15240, 240},
              "Click on category to start editing the catgory and it is menu's. double click the "
              "text box to change the color of the menus.");
    ctl::make(lblactivecatgory, w, {0, 480, 500, 240}, "0");
    lblactivecatgory->setVisible(false);
    ctl::make(lblactivename, w, {0, 480, 1000, 240});

    buildgrid(w);
    buildsettings(w);
    buildkeyboard(w);
}

void grocerryandrestaredit::buildgrid(QWidget* w)
{
    for (int k = 0; k < int(std::size(columns)); ++k)
        ctl::make(lblcolumn, k, w,
                  {columns[k].captionleft ? columns[k].captionleft : columns[k].left, 240,
                   std::max(columns[k].width, columns[k].captionwidth), 480},
                  columns[k].caption);
    // The captions sit on the grid, a long one in two lines.
    for (int k = 0; k < int(std::size(columns)); ++k)
        lblcolumn(k)->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    for (int c = 0; c < mod::categorycount; ++c) {
        TextBox* t = ctl::make(txtcategory, c, w, {0, gridtop + 360 * c, 1060, 330});
        t->onChange = [this, t, c] {
            if (!filling_)
                setEntry(mod::categoryname, c, t->Text());
        };
        t->onClick = [this, c] { txtcategory_Click(c); };
        t->onDblClick = [this, c] { txtcategory_DblClick(c); };
        TextBox* colour = ctl::make(txtcatcolor, c, w, {0, gridtop + 360 * c, 1060, 330});
        colour->setVisible(false);
        colour->onChange = [this, colour, c] {
            if (filling_)
                return;
            setEntry(mod::categorycolor, c, colour->Text());
            const QColor col = colors::fromText(colour->Text());
            if (col.isValid())
                ctl::setBackColor(txtcategory(c), colors::toWin(col));
        };
    }

    // One text column: its field writes the table entry of the row's slot.
    auto textcolumn = [&](CtlArray<TextBox>& arr, int column, QStringList& table, int r) {
        const Column& col = columns[column];
        TextBox* t = ctl::make(arr, r, w, {col.left, gridtop + rowheight * r, col.width, rowheight});
        t->onChange = [this, t, r, &table] {
            if (!filling_)
                setEntry(table, activeslot() + r, t->Text());
        };
        t->onClick = [this, t, r] {
            openkeyboard(t, r >= 17 ? KeyboardAt::top : KeyboardAt::bottom);
        };
        return t;
    };
    for (int r = 0; r < gridrows; ++r) {
        TextBox* name = textcolumn(txtname, 0, mod::menuitemname, r);
        name->onClick = [this, name, r] {
            lblactivename->setCaption(QString::number(activeslot() + r));
            openkeyboard(name, r >= 17 ? KeyboardAt::top : KeyboardAt::bottom);
        };
        name->onDblClick = [this, r] { txtname_DblClick(r); };
        TextBox* price = textcolumn(txtprice, 1, mod::menuitemprice, r);
        ctl::setBackColor(price, 8454016);
        price->onChange = [this, price, r] { txtprice_Change(price, activeslot() + r); };
        price->onGotFocus = [price] { checkedbox::begin(price); };
        TextBox* tax = textcolumn(txttax, 2, mod::menuitemtax, r);
        ctl::setBackColor(tax, 65535);
        tax->onChange = [this, tax, r] { txttax_Change(tax, activeslot() + r); };
        tax->onGotFocus = [tax] { checkedbox::begin(tax); };

        ComboBox* weight = ctl::make(cbweight, r, w,
                                     {columns[3].left, gridtop + rowheight * r, columns[3].width,
                                      rowheight});
        weight->setEditable(true);
        ctl::setBackColor(weight, 16777152);
        weight->onChange = [this, weight, r] {
            if (!filling_)
                setEntry(mod::menuitemweight, activeslot() + r, weight->Text());
        };

        TextBox* stock = textcolumn(txtinventory, 4, mod::menuitemstock, r);
        stock->onChange = [this, stock, r] {
            if (filling_)
                return;
            // A stock count never holds a blank: the tender reads it as a number.
            const QString clean = withoutSpaces(stock->Text());
            if (clean != stock->Text()) {
                stock->setText(clean);
                return;   // the change of the cleaned text stores it
            }
            setEntry(mod::menuitemstock, activeslot() + r, clean);
        };

        ctl::make(Check1, r, w,
                                    {columns[5].left, gridtop + rowheight * r, 300, rowheight}, "",
                                    [this, r] {
                                        if (!filling_)
                                            setEntry(mod::menuitemtrackstock, activeslot() + r,
                                                     Check1(r)->Value() ? QStringLiteral("1")
                                                                        : QStringLiteral("0"));
                                    });

        TextBox* barcode = textcolumn(txtbarcode, 6, mod::menuitembarcode, r);
        barcode->onClick = [this, barcode, r] {
            barcoderow = r;
            Command6->setEnabled(true);
            openkeyboard(barcode, r >= 17 ? KeyboardAt::top : KeyboardAt::bottom);
        };
        textcolumn(txtkey, 7, mod::menuitemkey, r);
        textcolumn(Text1, 8, mod::menuitemdiscount, r);
        textcolumn(txtpic, 9, mod::menuitemlocation, r);

        TextBox* colour = ctl::make(txtcolor, r, w,
                                    {columns[0].left, gridtop + rowheight * r, columns[0].width,
                                     rowheight});
        colour->setVisible(false);
        colour->onChange = [this, colour, r] {
            if (!filling_)
                setEntry(mod::menuitemcolor, activeslot() + r, colour->Text());
        };
    }
}

void grocerryandrestaredit::buildsettings(QWidget* w)
{
    // Taxes under the grid.
    const char* const taxlabels[3] = {"Main Tax", "Add2 Tax", "Add3 Tax"};
    for (int j = 0; j < 3; ++j) {
        ctl::make(lblmaintax, j, w, {1080 + 1680 * j, 8040, 900, 300}, taxlabels[j]);
        ctl::make(txtmaintax, j, w, {1980 + 1680 * j, 8040, 720, 300});
    }
    ctl::make(Command9, w, {6240, 7980, 1440, 420}, "Multi Tax", [this] { Command9_Click(); });
    Command9->setToolTip(QStringLiteral("This allows to have more than one tax displayed in receipt"));
    ctl::make(lblhelptax, w, {0, 8460, 7680, 420},
              "Main Tax is used for every item whose Tax box is empty (0 = no tax). Add2 and Add3 "
              "Tax are the rates of the order screen's Add2 and Add3 buttons.");

    ctl::make(Frame3, w, {0, 8940, 7680, 1320}, "Multi Tax (Canada and others)");
    ctl::make(lbltaxname, Frame3, {120, 240, 1200, 270}, "Tax Name");
    ctl::make(lbltaxrate, Frame3, {1380, 240, 600, 270}, "Tax %");
    for (int k = 0; k < mod::tax::extracount; ++k) {
        ctl::make(txtmaintax, mod::tax::extraname(k), Frame3, {120 + 2520 * k, 540, 1200, 300});
        ctl::make(txtmaintax, mod::tax::extrarate(k), Frame3, {1380 + 2520 * k, 540, 600, 300});
    }
    ctl::make(lbltaxhint, Frame3, {120, 900, 3000, 300}, "eg 6% = 0.06");
    // Entries 9..11 are kept as read; nobody edits them.
    for (int j = 9; j < mod::tax::count; ++j) {
        ctl::make(txtmaintax, j, Frame3, {120, 540, 600, 300});
        txtmaintax(j)->setVisible(false);
    }
    for (int j = 0; j < mod::tax::count; ++j) {
        TextBox* t = txtmaintax(j);
        t->onChange = [this, t, j] {
            if (settingsfile::taxrateentry(j))
                storechecked(t, mod::taxsettings, j, checkedbox::Rule::rate);
            else if (!filling_)
                setEntry(mod::taxsettings, j, t->Text());
        };
        t->onGotFocus = [t] { checkedbox::begin(t); };
        t->onClick = [this, t, j] { openkeyboard(t, j >= 9 ? KeyboardAt::top : KeyboardAt::bottom); };
    }

    ctl::make(lblhelpprice, w, {0, 10380, 7680, 1020},
              "Price: type it with its point (7.25); a price without a point is read as cents. "
              "Weight: leave it empty unless the item is sold by weight. Invntry and Track?: tick "
              "Track? to show the stock on the item's button and count it down with every sale.");

    // The two panels on the right share one place.
    const ctl::Area panel{8400, 720, 6840, 7500};
    ctl::make(Frame1, w, panel, "Edit Business Info and Receipt messages");
    for (int j = 0; j < 12; ++j) {
        const int top = j < 4 ? 300 + 420 * j : 2700 + 420 * (j - 4);
        ctl::make(lblbusinfo, j, Frame1, {120, top, 2160, 390}, businesslabels[j]);
        TextBox* t = ctl::make(txtbusinfo, j, Frame1, {2400, top, 4320, 300});
        t->onChange = [this, t, j] {
            if (filling_)
                return;
            setEntry(mod::businessinfo, j, t->Text());
            if (t->Text().contains(QLatin1String("!.!")))
                t->setText(textrules::showcommas(t->Text()));
        };
        t->onClick = [this, t, j] { openkeyboard(t, j >= 5 ? KeyboardAt::top : KeyboardAt::bottom); };
    }
    ctl::make(lblreceiptmessages, Frame1, {120, 2040, 6600, 600},
              "Receipt Bottom Messages: you can use this part to Thank customer and show some deals "
              "and promotions");

    ctl::make(Frame2, w, panel);
    Frame2->setVisible(false);
    for (int j = 0; j < mod::text::count; ++j) {
        const int top = j < 4 ? 300 + 420 * j : (j == 4 ? 2280 : 2760);
        if (j < 5)
            ctl::make(lbltext2, j, Frame2, {120, top, 2400, 390}, text2labels[j]);
        TextBox* t = ctl::make(Text2, j, Frame2,
                               j < 5 ? ctl::Area{2640, top, 4080, 300} : ctl::Area{120, top, 5160, 300});
        t->onChange = [this, t, j] {
            // The password is kept as typed or not at all: the separator
            // rule for names would save another password than the one typed.
            if (j == mod::text::password)
                storechecked(t, mod::optiontexts, j, checkedbox::Rule::password);
            else if (!filling_)
                setEntry(mod::optiontexts, j, t->Text());
        };
        t->onGotFocus = [t] { checkedbox::begin(t); };
        t->onClick = [this, t, j] { openkeyboard(t, j == 4 ? KeyboardAt::top : KeyboardAt::bottom); };
    }
    ctl::make(lbladditionalpos, Frame2, {120, 1980, 6600, 300}, "Use this device as additional POS ");
    ctl::make(Command3, Frame2, {5400, 2700, 1320, 420}, "Set", [this] { Command3_Click(); });

    int row = 0;
    for (int i = 0; i < mod::flag::count; ++i) {
        CheckBox* c = ctl::make(Check7, i, Frame2, {120, 3240 + 300 * row, 6600, 300},
                                flagcaptions[i]);
        c->onClick = [this, c, i] {
            if (!filling_ && i < mod::optionflags.size())
                mod::optionflags[i] = c->Value() ? QStringLiteral("1") : QStringLiteral("0");
        };
        if (hiddenflag(i))
            c->setVisible(false);
        else
            ++row;
    }
    ctl::make(lblclosetime, Frame2, {120, 6540, 6600, 420},
              "Close Time: Please choose only Close time if you are open after  Midnight, otherwise "
              "please leave blank so it can close it for you daily.");
    ctl::make(comboboxtime, Frame2, {120, 7020, 2400, 330});
    auto closeTimeChanged = [this] {
        if (!filling_)
            mod::dayclosetime = settingsfile::cleanField(comboboxtime->Text());
    };
    comboboxtime->onChange = closeTimeChanged;
    comboboxtime->onClick = closeTimeChanged;
    ctl::make(Command7, Frame2, {2760, 6990, 3960, 420}, "Reset Kitchen Display Postion",
              [this] { Command7_Click(); });

    // Buttons under the panels.
    ctl::make(Command5, w, {8400, 8340, 3300, 600}, "Edit Business info && receipt messages",
              [this] { Command5_Click(); });
    ctl::make(Command4, w, {11820, 8340, 3420, 600},
              "Configration, printer, receipt, kitchen display", [this] { Command4_Click(); });
    ctl::make(Command6, w, {8400, 9060, 1800, 480}, "Print Barcode", [this] { Command6_Click(); });
    Command6->setEnabled(false);
    ctl::make(lblhelpbarcode, w, {10320, 9120, 4920, 420}, "First click barcode box you want to print");
    ctl::make(Command8, w, {8400, 9660, 1800, 480}, "Help", [this] { Command8_Click(); });
    ctl::make(Command1, w, {11280, 10440, 1800, 720}, "Save", [this] { Command1_Click(); });
    ctl::make(Command2, w, {13320, 10440, 1800, 720}, "Close", [this] { Command2_Click(); });
}

void grocerryandrestaredit::buildkeyboard(QWidget* w)
{
    ctl::make(Frame6, w, {1080, 11520 - keyboardheight, 10080, keyboardheight});
    Frame6->setVisible(false);
    const ctl::Area keys{120, 300, 9840, 4680};
    keyboard::makeKeys(cmdkeyletter, Frame6, keys, true, [this](int i) { cmdkeyletter_Click(i); });
    // The window's own keys on the bottom row, beside "0" and "<<".
    keyboard::makeWindowKeys(cmdkeyletter, Frame6, keys, [this](int i) { cmdkeyletter_Click(i); });
}

// ---------------------------------------------------------------- load

void grocerryandrestaredit::Form_Load()
{
    filling_ = true;
    comboboxtime->Clear();
    for (const char* t : closetimes)
        comboboxtime->AddItem(QString::fromLatin1(t));
    filling_ = false;

    resize::scaleform(*this);
    Move(0, 0, screen::width(), screen::height());

    settingsfile::loadSettingsFile();
    showTables();
    importlegacy();
    txtcategory_Click(0);

    const bool multitax = !mod::taxentry(mod::tax::extraname(0)).isEmpty()
                         && !mod::taxentry(mod::tax::extrarate(0)).isEmpty();
    Frame3->setVisible(multitax);
    Command9->setCaption(multitax ? QStringLiteral("Sngl Tax") : QStringLiteral("Multi Tax"));
}

// The old settings file, once: the tables are written without unloading
// anything, then the fields show what a fresh load of that file shows.
void grocerryandrestaredit::importlegacy()
{
    const legacyimport::Result r = legacyimport::importonce();
    switch (r.outcome) {
    case legacyimport::Outcome::none:
        return;
    case legacyimport::Outcome::notread:
        msgbox::MsgBox(QStringLiteral("The old settings file allsetting.txt could not be read. "
                                      "Nothing was taken from it."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    case legacyimport::Outcome::notsaved:
        // The settings stay as the file has them; a later Save must not
        // write half an import the user never saw confirmed.
        settingsfile::loadSettingsFile();
        showTables();
        msgbox::MsgBox(QStringLiteral("The old settings file allsetting.txt could not be taken "
                                      "over: the settings could not be saved. It is kept and "
                                      "will be taken over at the next start."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    case legacyimport::Outcome::imported:
        break;
    }
    alertbigbox::notify(QStringLiteral("Saved"));
    mod::settingssavedflag = true;
    settingsfile::loadSettingsFile();
    showTables();
    for (const QString& file : r.undeleted)
        msgbox::MsgBox(QStringLiteral("The old settings were taken over, but %1 could not be "
                                      "deleted. Please delete it, or it is taken over again at the "
                                      "next start.")
                           .arg(file),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

// Shows the tables in the fields without writing back: the tables keep the
// file's text as read ("!.!" in the business lines, flags that are no number).
void grocerryandrestaredit::showTables()
{
    filling_ = true;
    for (int j = 0; j < mod::categorycount; ++j) {
        showfrom(txtcategory(j), mod::categoryname.value(j));
        txtcatcolor(j)->setText(mod::categorycolor.value(j));
        const QColor col = colors::fromText(mod::categorycolor.value(j));
        if (col.isValid())
            ctl::setBackColor(txtcategory(j), colors::toWin(col));
    }
    for (int j = 0; j < mod::tax::count; ++j) {
        txtmaintax(j)->setText(mod::taxentry(j));
        checkedbox::filled(txtmaintax(j));
    }
    for (int j = 0; j < 12; ++j)
        showfrom(txtbusinfo(j), textrules::showcommas(mod::businessinfo.value(j)));
    for (int j = 0; j < mod::text::count; ++j) {
        showfrom(Text2(j), mod::optiontext(j));
        checkedbox::filled(Text2(j));
    }
    for (int j = 0; j < mod::flag::count; ++j) {
        bool ok = false;
        const int v = mod::flagtext(j).trimmed().toInt(&ok);
        if (ok)
            Check7(j)->setValue(v != 0);
    }
    comboboxtime->setText(mod::dayclosetime);
    filling_ = false;
}

// Below its design size (a tablet's 800 x 600) the texts shrink with the
// controls, as on the order screen, so that no caption or help text is cut.
void grocerryandrestaredit::Form_Resize() { resize::scaleform(*this); }

int grocerryandrestaredit::activeslot()
{
    bool ok = false;
    const int s = lblactivecatgory->Caption().toInt(&ok);
    if (!ok || s < 0 || s % mod::slotspercategory != 0
        || s >= mod::categorycount * mod::slotspercategory)
        return 0;
    return s;
}

// ---------------------------------------------------------------- grid

// A price is stored only in a form the order screen rings right; any other
// text stays in the field as typed, the price keeps its value, and Save
// waits until the field is corrected. A bad price that a file brought in
// is shown as it is, so that it can be mended.
void grocerryandrestaredit::txtprice_Change(TextBox* field, int slot)
{
    storechecked(field, mod::menuitemprice, slot, checkedbox::Rule::price);
}

// A tax rate the same way: a rate that is no plain decimal below 1 would
// tax every ring of the item (or every ticket) wrongly.
void grocerryandrestaredit::txttax_Change(TextBox* field, int slot)
{
    storechecked(field, mod::menuitemtax, slot, checkedbox::Rule::rate);
}

void grocerryandrestaredit::storechecked(TextBox* field, QStringList& table, int index, checkedbox::Rule rule)
{
    if (filling_ || index < 0 || index >= table.size())
        return;
    // Showing a category puts each slot's own value in the field: nothing
    // is typed, and a bad value a file brought in is shown to be mended.
    if (field->Text() == table[index]) {
        checkedbox::filled(field);
        return;
    }
    if (const std::optional<QString> value = checkedbox::changed(field, rule))
        setEntry(table, index, *value);
}

QStringList grocerryandrestaredit::refusedboxes()
{
    QStringList refused;
    auto item = [](int slot) {
        const QString name = mod::menuitemname.value(slot);
        return name.isEmpty() ? QStringLiteral("slot %1").arg(slot) : name;
    };
    for (int j = 0; j < mod::tax::count; ++j)
        if (checkedbox::refused(txtmaintax(j)))
            refused << QStringLiteral("%1 \"%2\"").arg(settingsfile::ratename(j), txtmaintax(j)->Text());
    for (int r = 0; r < gridrows; ++r) {
        if (checkedbox::refused(txtprice(r)))
            refused
                << QStringLiteral("the price of %1 \"%2\"").arg(item(activeslot() + r), txtprice(r)->Text());
        if (checkedbox::refused(txttax(r)))
            refused << QStringLiteral("the tax of %1 \"%2\"").arg(item(activeslot() + r), txttax(r)->Text());
    }
    // The password is not shown on a message anyone may read.
    if (checkedbox::refused(Text2(mod::text::password)))
        refused << QStringLiteral("the Admin password");
    return refused;
}

void grocerryandrestaredit::txtcategory_Click(int c)
{
    if (c < 0 || c >= mod::categorycount)
        return;
    for (int j = 0; j < mod::categorycount; ++j)
        txtcategory(j)->setFrame(j == c);
    lblactivecatgory->setCaption(QString::number(c * mod::slotspercategory));
    const int first = c * mod::slotspercategory;
    for (int r = 0; r < gridrows; ++r) {
        const int s = first + r;
        if (s >= mod::menuitemname.size())
            break;
        if (mod::menuitemtrackstock[s].isEmpty())
            mod::menuitemtrackstock[s] = QStringLiteral("0");
        showfrom(txtname(r), mod::menuitemname[s]);
        const QColor col = colors::fromText(mod::menuitemcolor[s]);
        // A colour that is no number shows white, not the last category's.
        ctl::setBackColor(txtname(r), col.isValid() ? colors::toWin(col) : 0xFFFFFF);
        txtcolor(r)->setText(mod::menuitemcolor[s]);
        txtprice(r)->setText(mod::menuitemprice[s]);
        checkedbox::filled(txtprice(r));
        txttax(r)->setText(mod::menuitemtax[s]);
        checkedbox::filled(txttax(r));
        cbweight(r)->setText(mod::menuitemweight[s]);
        txtinventory(r)->setText(withoutSpaces(mod::menuitemstock[s]));
        Text1(r)->setText(mod::menuitemdiscount[s]);
        txtkey(r)->setText(mod::menuitemkey[s]);
        showfrom(txtbarcode(r), mod::menuitembarcode[s]);
        showfrom(txtpic(r), mod::menuitemlocation[s]);
        Check1(r)->setValue(mod::menuitemtrackstock[s].trimmed().toInt() != 0 ? 1 : 0);
    }
    keyboardtarget = txtcategory(c);
    Frame6->setVisible(true);
    Frame6->raise();
}

void grocerryandrestaredit::txtcategory_DblClick(int c) { opencolorbox(c, true); }

void grocerryandrestaredit::txtname_DblClick(int r) { opencolorbox(r, false); }

// Also retargets a picker that is open already.
void grocerryandrestaredit::opencolorbox(int index, bool category)
{
    colorbox& picker = form<colorbox>();
    picker.getform = this;
    picker.indexfromedit = index;
    picker.lblfrom->setCaption(category ? QStringLiteral("cats") : QString());
    picker.show(this);
}

// ---------------------------------------------------------------- keyboard

void grocerryandrestaredit::openkeyboard(QWidget* field, KeyboardAt at)
{
    if (auto* box = qobject_cast<TextBox*>(field))
        checkedbox::begin(box);
    keyboardtarget = field;
    Frame6->setVisible(true);
    const int bottom = std::max(0, ScaleHeight() - ctl::height(Frame6));
    // The keyboard goes where the field stays in sight: at its usual place
    // for the field, or at the other end when that would cover the field
    // (scaled to a smaller screen, the rows lie closer to the keys).
    const QRect shown(field->mapTo(window(), QPoint(0, 0)), field->size());
    auto covers = [&](int top) {
        const QRect keys(twips::toPx(ctl::left(Frame6)), twips::toPx(top), Frame6->width(), Frame6->height());
        return keys.intersects(shown);
    };
    int top = at == KeyboardAt::top ? 0 : bottom;
    if (covers(top) && !covers(top == 0 ? bottom : 0))
        top = top == 0 ? bottom : 0;
    ctl::place(Frame6, ctl::left(Frame6), top, ctl::width(Frame6), ctl::height(Frame6));
    Frame6->raise();
}

void grocerryandrestaredit::cmdkeyletter_Click(int k)
{
    QWidget* target = keyboardtarget;
    if (k == doneKey) {
        Frame6->setVisible(false);
        return;
    }
    // Every field is one line: a line break would only become a blank.
    if (k == enterKey || !target)
        return;
    if (k == spaceKey) {
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->insert(QStringLiteral(" "));
        else if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
            combo->lineEdit()->insert(QStringLiteral(" "));
        return;
    }
    keyboard::press(cmdkeyletter, k, target);
}

// ---------------------------------------------------------------- buttons

void grocerryandrestaredit::Command1_Click()
{
    // A box still holding what was refused would be saved as its old value
    // while it shows another: the user corrects it first.
    if (const QStringList refused = refusedboxes(); !refused.isEmpty()) {
        msgbox::MsgBox(QStringLiteral("These boxes hold what cannot be kept: %1. Correct each, or "
                                      "close the editor to keep what is stored. Nothing was saved.")
                           .arg(refused.join(QStringLiteral("; "))),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Save"));
        return;
    }
    // The save's tax rule adds the extra rates up: a rate that is no rate
    // would make the main tax wrong for every ticket.
    if (const QStringList bad = settingsfile::badrates(); !bad.isEmpty()) {
        msgbox::MsgBox(QStringLiteral("These tax rates are not rates: %1. Type each as a decimal "
                                      "from 0 to below 1 (0.07 for 7 %). Nothing was saved.")
                           .arg(bad.join(QStringLiteral("; "))),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Save"));
        return;
    }
    // A scan rings the item its barcode names; two menu items, or a menu
    // item and an extra item, must not share one.
    if (const auto shared = extraitems::sharedbarcode(0, mod::firstextraslot)) {
        msgbox::MsgBox(extraitems::barcodetaken(*shared), int(msgbox::OKOnly) | int(msgbox::Exclamation),
                       QStringLiteral("Save"));
        return;
    }
    // Nor may the extra taxes add up to a main tax that is no rate.
    if (const auto sum = settingsfile::extraTaxRuleRate(); sum && !entryrules::taxratevalid(*sum)) {
        msgbox::MsgBox(QStringLiteral("The extra tax rates add up to %1, and a tax rate is below 1 "
                                      "(0.07 for 7 %). Correct them. Nothing was saved.")
                           .arg(*sum),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Save"));
        return;
    }
    if (settingsfile::applyExtraTaxRule())
        txtmaintax(mod::tax::main)->setText(mod::taxentry(mod::tax::main));
    if (!settingsfile::saveSettingsFile()) {
        // The old file is untouched; the editor stays open with the edits.
        msgbox::MsgBox(QStringLiteral("The settings could not be saved. Nothing was changed on "
                                      "disk; please try again."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Save"));
        return;
    }
    alertbigbox::notify(QStringLiteral("Saved"));
    QPointer<Form> opener = getform;
    unload();
    mod::settingssavedflag = true;
    if (opener)
        opener->Form_Load();
}

void grocerryandrestaredit::Command2_Click()
{
    QPointer<Form> opener = getform;
    if (!unload())
        return;
    // The opener comes back even when it was hidden behind the editor.
    if (opener) {
        opener->show();
        opener::idleon(opener);
    }
}

void grocerryandrestaredit::Command3_Click()
{
    printerselection& chooser = form<printerselection>();
    chooser.getform = this;
    chooser.show(this);
}

void grocerryandrestaredit::Command4_Click()
{
    Frame2->setVisible(true);
    Frame1->setVisible(false);
}

void grocerryandrestaredit::Command5_Click()
{
    Frame2->setVisible(false);
    Frame1->setVisible(true);
}

void grocerryandrestaredit::Command6_Click()
{
    TextBox* code = txtbarcode(barcoderow);
    if (!code)
        return;
    if (barcodeprint::printbarcode(code->Text()) != barcodeprint::Result::empty)
        Command6->setEnabled(false);
}

void grocerryandrestaredit::Command7_Click()
{
    if (!windowposition::forget(frmkichendiplay::positionfile())) {
        msgbox::MsgBox(resetfailed, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    frmkichendiplay& display = form<frmkichendiplay>();
    if (display.isLoaded())
        display.unload();
    msgbox::MsgBox(resetdone);
}

// The help stays open on its own until it is closed.
void grocerryandrestaredit::Command8_Click() { form<frmpic>().show(); }

void grocerryandrestaredit::Command9_Click()
{
    const bool show = !ctl::visible(Frame3);
    Frame3->setVisible(show);
    Command9->setCaption(show ? QStringLiteral("Sngl Tax") : QStringLiteral("Multi Tax"));
}

void grocerryandrestaredit::Form_Unload(int&)
{
    // The picker and the chooser fill this window's fields; they go with them.
    for (Form* owned : {static_cast<Form*>(&form<colorbox>()),
                        static_cast<Form*>(&form<printerselection>())})
        if (owned->isLoaded())
            owned->unload();
    opener::backtoopener(getform);
}
