/*
 * The vendors window, with six pages in one place raised over each other: vendor information,
 * adding vendors, adding expenses, expense reports, editing expenses and the stock note. It keeps
 * the expense and vendor file texts in memory with the files' stamps; refreshlists reads them
 * again only when a stamp differs and picks the same entries again. The reports remember what they
 * show (reportshown, reportof, reportkind, reportstamp), so refreshreport redoes one only when the
 * expense file changed. Note saves pass the text held at load to stocknote::save so a change made
 * meanwhile is caught. The on-screen keyboard and keypad write into keyboardtarget.
 */
#include "vendors/form4big.h"
#include "platform/make.h"

#include "app/opener.h"
#include "app/resize.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "order/receiptprint.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/editsales.h"
#include "reports/stocknote.h"
#include "vendors/expensereports.h"
#include "vendors/vendorfile.h"

#include <QSignalBlocker>

namespace {

const QString crlf = QStringLiteral("\r\n");
constexpr qint64 yellow = 0x00FFFF;
constexpr qint64 lightyellow = 0xC0FFFF;

// The window's own keys; the others are the shared keyboard's.
using keyboard::doneKey;
using keyboard::enterKey;
using keyboard::spaceKey;

void warn(const QString& text)
{
    // An OK button with the exclamation icon.
    msgbox::MsgBox(text, int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

// The box shows plain line breaks; files and printouts take CR LF.
QString boxtext(QWidget* box)
{
    // A one-line box is returned as it is; a text area is turned into CR LF form; any other widget
    // gives empty text.
    if (auto* t = qobject_cast<TextBox*>(box))
        return t->Text();
    if (auto* a = qobject_cast<TextArea*>(box))
        return textrules::withcrlf(a->Text());
    return {};
}

void setboxtext(QWidget* box, const QString& text)
{
    if (auto* t = qobject_cast<TextBox*>(box))
        t->setText(text);
    else if (auto* a = qobject_cast<TextArea*>(box))
        a->setText(text);
}

// Text put in at the caret, replacing a selection.
void insertat(QWidget* box, const QString& text)
{
    if (auto* t = qobject_cast<TextBox*>(box))
        t->insert(text);
    else if (auto* a = qobject_cast<TextArea*>(box))
        a->insertPlainText(text);
}

void caretatend(QWidget* box)
{
    // Used after appending so the next key lands at the end.
    if (auto* t = qobject_cast<TextBox*>(box))
        t->setSelStart(int(t->Text().size()));
    else if (auto* a = qobject_cast<TextArea*>(box))
        a->setSelStart(int(a->Text().size()));
}

// The business lines as the report boxes show them: the settings keep
// their commas as "!.!", and the daily reports show them as commas too.
expenses::Header headerof(Form* getform)
{
    // The header comes from the order screen that opened the window; when that form is something
    // else, or is gone, the header is empty.
    auto* screen = dynamic_cast<OrderScreen*>(getform);
    if (!screen)
        return {};
    return {textrules::showcommas(screen->bussname), textrules::showcommas(screen->bussaddress),
            textrules::showcommas(screen->citystatezipcode)};
}

void fill(ListBox* list, const QStringList& entries)
{
    list->Clear();
    for (const QString& e : entries)
        list->AddItem(e);
}

// The entry picked again after the list was filled anew, without running
// its Click: nothing was picked by the user.
void repick(ListBox* list, const QString& entry)
{
    if (entry.isEmpty())
        return;
    // Blocking signals keeps the list's Click from running, so no report is redone; an entry no
    // longer present leaves the list unpicked.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == entry) {
            list->setCurrentRow(i);
            return;
        }
}

} // namespace

// ---------------------------------------------------------------- build

void Form4big::build()
{
    // Twips; the places below are in the same units.
    setDesignSize(15360, 11520);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Venders/Stock/Expense"));

    // The page buttons, two a row at the top of the left column.
    ctl::make(Command27, w, {120, 120, 1740, 600}, "Venders", [this] { Command27_Click(); });
    ctl::make(Command29, w, {1980, 120, 1740, 600}, "Add Venders", [this] { Command29_Click(); });
    ctl::make(Command28, w, {120, 780, 1740, 600}, "Add Expenses", [this] { Command28_Click(); });
    ctl::make(Command25, w, {1980, 780, 1740, 600}, "Expense By Date", [this] { Command25_Click(); });
    ctl::make(Command30, w, {120, 1440, 1740, 600}, "Expense by vender", [this] { Command30_Click(); });
    ctl::make(Command32, w, {1980, 1440, 1740, 600}, "Edit Expenses", [this] { Command32_Click(); });
    ctl::make(Command15, w, {120, 2100, 1740, 600}, "Stock/Messages", [this] { Command15_Click(); });
    // Close unloads the window, which sends the user back to the opener.
    ctl::make(Command35, w, {13440, 120, 1680, 720}, "Close", [this] { unload(); });

    // The vendor list and, in the same place, the date lists.
    ctl::make(List1, w, {120, 2880, 3600, 6600});
    List1->onClick = [this] { List1_Click(); };
    ctl::make(List2, w, {120, 2880, 3600, 600});
    List2->setVisible(false);
    // Frame4 covers the same area as List1; showpage decides which one is in front.
    ctl::make(Frame4, w, {120, 2880, 3600, 6600});
    ctl::make(lbldaily, Frame4, {60, 120, 1140, 300}, "Daily");
    ctl::make(lblmonthly, Frame4, {1230, 120, 1140, 300}, "Monthly");
    ctl::make(lblyearly, Frame4, {2400, 120, 1140, 300}, "Yearly");
    ctl::make(List5, Frame4, {60, 480, 1140, 6000});
    ctl::make(List6, Frame4, {1230, 480, 1140, 6000});
    ctl::make(List7, Frame4, {2400, 480, 1140, 6000});
    List5->onClick = [this] { datelist_Click(List5); };
    List6->onClick = [this] { datelist_Click(List6); };
    List7->onClick = [this] { datelist_Click(List7); };
    // Hidden here; showpage shows it on most pages.
    ctl::make(Command11, w, {120, 9600, 3600, 720}, "Add to out of stock", [this] { Command11_Click(); });
    Command11->setVisible(false);

    // Six pages in one place.
    const ctl::Area page{3960, 960, 11160, 8640};

    ctl::make(framevenders, w, page, "Vender Info");
    ctl::make(Text5, framevenders, {240, 360, 6600, 6960});
    Text5->setLocked(true);
    ctl::make(Command26, framevenders, {240, 7560, 1500, 720}, "Print",
              [this] { receiptprint::printdocument(Text5->Text()); });

    ctl::make(Frame1, w, page, "Add Vender Info");
    ctl::make(lblvendername, Frame1, {240, 360, 6600, 300}, "Vender/Item Name");
    ctl::make(Text3, Frame1, {240, 660, 6600, 480});
    ctl::make(lblvendorinfo, Frame1, {240, 1320, 6600, 300}, "Venders information");
    ctl::make(Text4, Frame1, {240, 1620, 6600, 4800});
    ctl::make(Command3, Frame1, {240, 6600, 1500, 720}, "Add", [this] { Command3_Click(); });
    Text3->onClick = [this] { Text3_Click(); };
    // A box that gets focus becomes the target of the keypad and keyboard.
    Text3->onGotFocus = [this] { keyboardtarget = Text3.get(); };
    Text4->onClick = [this] { Text4_Click(); };
    Text4->onGotFocus = [this] { keyboardtarget = Text4.get(); };

    ctl::make(Frame2, w, page, "Add Expenese");
    ctl::make(lblexpensefor, Frame2, {240, 360, 4800, 300}, "Add Expense for:");
    ctl::make(Text7, Frame2, {240, 660, 4800, 480});
    // Locked: only picking a vendor in List1 fills it, and Command6 requires it.
    Text7->setLocked(true);
    ctl::make(lblpickdate, Frame2, {240, 1320, 4800, 300}, "Pick Expense date:");
    ctl::make(lblmonth, Frame2, {240, 1680, 1200, 300}, "Month");
    ctl::make(lblday, Frame2, {1560, 1680, 1200, 300}, "Date");
    ctl::make(lblyear, Frame2, {2880, 1680, 1500, 300}, "Year");
    ctl::make(Combo1, Frame2, {240, 1980, 1200, 420});
    ctl::make(Combo2, Frame2, {1560, 1980, 1200, 420});
    ctl::make(Combo3, Frame2, {2880, 1980, 1500, 420});
    // Months 1 to 12 and days 1 to 31 for any month; the years are added at load.
    for (int m = 1; m <= 12; ++m)
        Combo1->AddItem(QString::number(m));
    for (int d = 1; d <= 31; ++d)
        Combo2->AddItem(QString::number(d));
    ctl::make(lblamount, Frame2, {240, 2640, 3000, 300}, "Amount");
    ctl::make(txtprice, Frame2, {240, 2940, 3000, 600});
    // txtprice holds the raw digits typed and Text8, in the same place, shows them as an amount.
    ctl::make(Text8, Frame2, {240, 2940, 3000, 600});
    ctl::setFontSize(Text8, 18);
    txtprice->onChange = [this] { txtprice_Change(); };
    txtprice->onGotFocus = [this] { keyboardtarget = txtprice.get(); };
    Text8->onGotFocus = [this] { Text8_GotFocus(); };
    Text8->onClick = [this] { Text8_Click(); };
    ctl::make(Command6, Frame2, {240, 3900, 2400, 720}, "Add Expense", [this] { Command6_Click(); });
    // A second button that runs the same add as Command6.
    ctl::make(Command8, Frame2, {2760, 3900, 1500, 720}, "Add", [this] { Command6_Click(); });
    // The amount keypad, as a telephone pad.
    const int kx = 5400, ky = 360, kw = 1080, kh = 840;
    // Column and row give the place, so Command57 at column 2, row 2 sits at 5400 + 2×1140 = 7680
    // left and 360 + 2×900 = 2160 top.
    auto key = [&](Ctl<CommandButton>& b, int col, int row, const char* caption, const char* digits) {
        ctl::make(b, Frame2, {kx + col * (kw + 60), ky + row * (kh + 60), kw, kh}, caption,
                  [this, digits] { keypad(QString::fromLatin1(digits)); });
    };
    key(Command46, 0, 0, "1", "1");
    key(Command45, 1, 0, "2", "2");
    key(Command23, 2, 0, "3", "3");
    key(Command24, 0, 1, "4", "4");
    key(Command17, 1, 1, "5", "5");
    key(Command18, 2, 1, "6", "6");
    key(Command19, 0, 2, "7", "7");
    key(Command20, 1, 2, "8", "8");
    key(Command57, 2, 2, "9", "9");
    key(Command21, 0, 3, "0", "0");
    key(Command22, 1, 3, "00", "00");
    // The "0.00" key appends "000".
    key(Command1, 2, 3, "0.00", "000");
    // As wide as three keys and their two 60-twip gaps: 3×1080 + 120 = 3360.
    ctl::make(Command4, Frame2, {kx, ky + 4 * (kh + 60), 3 * kw + 120, kh}, "Clear",
              [this] { Command4_Click(); });

    ctl::make(framemessage, w, page);
    ctl::make(lblmessagetitle, framemessage, {240, 240, 6000, 360}, "Items out of stock/Messages");
    ctl::make(Text2, framemessage, {240, 720, 10680, 6600});
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    ctl::setBackColor(Text2, lightyellow);
    Text2->onClick = [this] { Text2_Click(); };
    ctl::make(Label4, framemessage, {240, 7440, 4200, 360});
    ctl::make(Command2, framemessage, {4680, 7440, 1500, 720}, "Save", [this] { Command2_Click(); });
    ctl::make(Command9, framemessage, {6300, 7440, 1500, 720}, "Empty", [this] { Command9_Click(); });
    ctl::make(Command12, framemessage, {7920, 7440, 1500, 720}, "Print",
              [this] { receiptprint::printdocument(Text2->Text()); });

    ctl::make(Frame3, w, page, "Expense Report");
    ctl::make(lblreportdetailed, Frame3, {240, 360, 5160, 300}, "Expenses report detailed");
    ctl::make(Text6, Frame3, {240, 660, 5160, 6840});
    ctl::make(Command10, Frame3, {240, 7680, 1500, 720}, "Print", [this] {
        // The report is brought up to date first, so the printout counts the file as it is now.
        refreshreport();
        receiptprint::printdocument(Text6->Text());
    });
    ctl::make(lblreportall, Frame3, {5760, 360, 5160, 300}, "All Expenses for selected value");
    ctl::make(Text10, Frame3, {5760, 660, 5160, 6840});
    ctl::make(Command13, Frame3, {5760, 7680, 1500, 720}, "Print", [this] {
        refreshreport();
        receiptprint::printdocument(Text10->Text());
    });
    Text6->setLocked(true);
    Text10->setLocked(true);

    ctl::make(Frame5, w, page, "Edit Expenses");
    ctl::make(List4, Frame5, {240, 360, 10680, 6960});
    ctl::make(Command33, Frame5, {240, 7560, 1500, 720}, "Delete", [this] { Command33_Click(); });

    // The keyboard over the lower middle, hidden until a box asks for it.
    // The shared keys, and this window's own on their bottom row.
    ctl::make(Frame6, w, {3960, 7080, 11160, 4320});
    Frame6->setVisible(false);
    const ctl::Area keys{120, 240, 10920, 3960};
    keyboard::makeKeys(cmdkeyletter, Frame6, keys, true, [this](int i) { cmdkeyletter_Click(i); });
    keyboard::makeWindowKeys(cmdkeyletter, Frame6, keys, [this](int i) { cmdkeyletter_Click(i); });

    // At first the information page is in front and the date lists cover
    // the vendor list.
    framevenders->raise();
    Frame4->raise();
}

// ---------------------------------------------------------------- load

void Form4big::Form_Load()
{
    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());
    // Run again after the move, so the controls fit the full screen.
    resize::resizeform(*this);
    const int year = Clock::today().year();
    // Nine years back to ten ahead; picktoday finds this year in that range.
    for (int y = year - 9; y <= year + 10; ++y)
        Combo3->AddItem(QString::number(y));
    picktoday();
    reloadlists();
    loadnote();
    // The report boxes start empty.
    reportshown = Shown::nothing;
}

void Form4big::Form_Resize()
{
    resize::resizeform(*this);
}

void Form4big::picktoday()
{
    const QDate today = Clock::today();
    // The lists start at 1, so a month or day n is at index n - 1.
    Combo1->setListIndex(today.month() - 1);
    Combo2->setListIndex(today.day() - 1);
    // The year is matched as text in Combo3.
    for (int i = 0; i < Combo3->ListCount(); ++i)
        if (Combo3->List(i) == QString::number(today.year()))
            Combo3->setListIndex(i);
}

void Form4big::reloadlists()
{
    // Everything is emptied first, so a failed read leaves empty date lists and an empty
    // expensetext.
    List5->Clear();
    List2->Clear();
    List6->Clear();
    List1->Clear();
    List7->Clear();
    expensetext.clear();
    vendortext.clear();

    const QString expensepath = vendors::expensepath();
    // Taken before the reads: a change landing in between is read next time.
    expensestamp = textfile::stamp(expensepath);
    vendorstamp = textfile::stamp(vendors::venderspath());
    if (textfile::exists(expensepath)) {
        bool ok = true;
        const QString text = textfile::readAll(expensepath, &ok);
        if (ok) {
            expensetext = text;
            const expenses::DateLists lists = expenses::datelists(expensetext);
            fill(List5, lists.days);
            fill(List6, lists.months);
            fill(List7, lists.years);
        }
    } else {
        // A missing file is created and its stamp taken again, so the next refreshlists does not
        // reload only because the file now exists.
        vendors::ensurefile(expensepath);
        expensestamp = textfile::stamp(expensepath);
    }

    if (!textfile::exists(vendors::venderspath())) {
        vendors::ensurefile(vendors::venderspath());
        vendorstamp = textfile::stamp(vendors::venderspath());
    }
    const vendors::VendorList v = vendors::readvendors();
    vendortext = v.vendortext;
    for (const QString& name : v.names) {
        List1->AddItem(name);
        // A "0" per vendor keeps List2's indexes lined up with List1's.
        List2->AddItem(QStringLiteral("0"));
    }
}

void Form4big::refreshlists()
{
    // Neither file changed since the last read: the lists stay as they are.
    if (textfile::stamp(vendors::expensepath()) == expensestamp &&
        textfile::stamp(vendors::venderspath()) == vendorstamp)
        return;
    // Picks are kept by text, not index, because a reload can move the entries.
    ListBox* lists[] = {List1, List5, List6, List7};
    QStringList picked;
    for (ListBox* l : lists)
        picked << (l->ListIndex() >= 0 ? l->List(l->ListIndex()) : QString());
    reloadlists();
    for (int k = 0; k < 4; ++k)
        repick(lists[k], picked[k]);
}

void Form4big::Form_Unload(int&)
{
    opener::backtoopener(getform);
}

// ---------------------------------------------------------------- pages

void Form4big::showpage(Frame* page, bool datelists, std::optional<bool> addtostock)
{
    refreshlists();
    page->raise();
    // With the date lists wanted, Frame4 goes in front; otherwise it goes under List1. Without a
    // value for addtostock, Command11 keeps its visibility.
    if (datelists)
        Frame4->raise();
    else
        Frame4->stackUnder(List1);
    if (addtostock)
        Command11->setVisible(*addtostock);
}

void Form4big::Command27_Click() { showpage(framevenders, false, true); }
void Form4big::Command29_Click() { showpage(Frame1, false, std::nullopt); }

void Form4big::Command28_Click()
{
    showpage(Frame2, false, true);
    // The keyboard is hidden on the expense page.
    Frame6->setVisible(false);
}

void Form4big::Command25_Click()
{
    // The date lists are in front and Command11 is hidden.
    showpage(Frame3, true, false);
    refreshreport();
}

void Form4big::Command30_Click()
{
    showpage(Frame3, false, true);
    refreshreport();
}

void Form4big::Command15_Click()
{
    refreshnote();
    showpage(framemessage, false, true);
}

void Form4big::Command32_Click()
{
    List4->Clear();
    showpage(Frame5, false, true);
    // Read from the file, not from expensetext; walking backwards lists the last line written
    // first.
    const QString text = textfile::readAll(vendors::expensepath());
    textfile::forEachLineBackwards(text, [&](QStringView line) {
        if (!line.isEmpty())
            List4->AddItem(line.toString());
    });
    if (List4->ListCount() > 0)
        List4->setListIndex(List4->ListCount() - 1);
}

// ---------------------------------------------------------------- vendors

void Form4big::Command3_Click()
{
    // The normalised information goes back into the box before the record is built from it.
    Text4->setText(vendors::joininfo(Text4->Text()));
    const QString name = vendors::vendorname(Text3->Text());
    // A name that gives nothing adds nothing.
    if (name.isEmpty())
        return;
    const QString record = vendors::vendorline(name, Text4->Text());
    switch (vendors::addvendor(name, record)) {
    case vendors::Added::duplicate:
        // Perhaps added on the other register since the list was read:
        // listed now.
        refreshlists();
        msgbox::MsgBox(QStringLiteral("This item already exist"));
        return;
    case vendors::Added::failed:
        warn(QStringLiteral("The vendor was not saved."));
        return;
    case vendors::Added::added:
        break;
    }
    refreshlists();
    // The boxes are emptied only after a successful add.
    Text3->setText(QString());
    Text4->setText(QString());
}

void Form4big::List1_Click()
{
    const int i = List1->ListIndex();
    if (i < 0)
        return;
    // The name is taken before refreshlists, which may reload the list.
    const QString V = List1->List(i);
    refreshlists();
    Text5->setText(expenses::vendorinfo(vendortext, V));
    Text7->setText(V);
    // Text8 passes the focus on to txtprice, so the keypad types the amount.
    keyboard::focusTarget(Text8);
    // Stays yellow until the window is loaded again.
    ctl::setBackColor(Text8, yellow);
    vendorexpensereport(V);
}

void Form4big::vendorexpensereport(const QString& V)
{
    QString thanks;
    // The thank-you line comes from the order screen, with its commas shown.
    if (auto* screen = getformAs<OrderScreen>())
        thanks = textrules::showcommas(screen->thankyoumsg);
    const expenses::VendorReport r = expenses::vendorreport(expensetext, V, headerof(getform), thanks);
    Text10->setText(r.text10);
    Text6->setText(r.text6);
    reportshown = Shown::vendor;
    reportof = V;
    // The stamp of the text the report was built from, checked by refreshreport.
    reportstamp = expensestamp;
}

void Form4big::refreshreport()
{
    refreshlists();
    // When nothing is shown or the file has not changed since the report was built, the report
    // stays.
    if (reportshown == Shown::nothing || reportstamp == expensestamp)
        return;
    if (reportshown == Shown::vendor)
        vendorexpensereport(reportof);
    else
        showdatereport(reportkind, reportof);
}

// ---------------------------------------------------------------- expenses

void Form4big::Command6_Click()
{
    // Checked in order: an empty amount, then no vendor picked, then an amount that does not read.
    if (Text8->Text().isEmpty()) {
        msgbox::MsgBox(QStringLiteral("Please add expense amount"));
        return;
    }
    if (Text7->Text().isEmpty()) {
        msgbox::MsgBox(QStringLiteral("Please select vender name from the listbox."));
        return;
    }
    // A text that reads as no number would count nowhere.
    const auto amount = vendors::expenseamount(Text8->Text());
    if (!amount) {
        msgbox::MsgBox(QStringLiteral("Please add expense amount"));
        return;
    }
    // The date is the combos' text as picked, so a day such as 2/31 can be stored.
    const QString line = vendors::expenseline(Combo1->Text(), Combo2->Text(), Combo3->Text(),
                                              Clock::now(), Text7->Text(), *amount);
    if (!vendors::appendrecord(vendors::expensepath(), line)) {
        warn(QStringLiteral("The expense was not saved."));
        return;
    }
    Text7->setText(QString());
    Text8->setText(QString());
    txtprice->setText(QString());
    Text10->setText(QString());
    Text6->setText(QString());
    // The reports were emptied, so refreshreport has nothing to redo.
    reportshown = Shown::nothing;
    // The lists take the new entry; the note keeps what is typed in it.
    reloadlists();
    // The date combos go back to today.
    picktoday();
}

void Form4big::datelist_Click(ListBox* list)
{
    const int i = list->ListIndex();
    if (i < 0)
        return;
    // The list clicked gives the period kind.
    const expenses::Kind kind = list == List5.get()   ? expenses::Kind::day
                                : list == List6.get() ? expenses::Kind::month
                                                      : expenses::Kind::year;
    const QString entry = list->List(i);
    // The report counts the expenses the file holds now.
    refreshlists();
    showdatereport(kind, entry);
}

void Form4big::showdatereport(expenses::Kind kind, const QString& entry)
{
    Text10->setText(QString());
    const expenses::DateReport r =
        expenses::datereport(expensetext, List1->items(), kind, entry, headerof(getform));
    // Totals go into List2 only up to the shorter of the two counts.
    for (int k = 0; k < List2->ListCount() && k < r.vendortotals.size(); ++k)
        List2->setList(k, r.vendortotals[k]);
    Text6->setText(r.text);
    reportshown = Shown::date;
    reportof = entry;
    reportkind = kind;
    reportstamp = expensestamp;
}

void Form4big::Command33_Click()
{
    const int i = List4->ListIndex();
    if (i < 0) {
        // With nothing picked, the first press only picks the last entry and deletes nothing.
        if (List4->ListCount() > 0)
            List4->setListIndex(List4->ListCount() - 1);
        return;
    }
    const QString path = vendors::expensepath();
    // The line is found by its text; when it is already gone from the file it still leaves the
    // list.
    switch (editsales::deleteline(path, List4->List(i))) {
    case editsales::Deleted::Yes:
    case editsales::Deleted::NoSuchLine:
        List4->RemoveItem(i);
        // The lists and reports count the file as it now is, with what the
        // other register wrote since they were read.
        refreshlists();
        break;
    case editsales::Deleted::Failed:
        warn(QStringLiteral("The expense was not deleted."));
        break;
    }
    // The last entry is picked again, ready for the next delete.
    if (List4->ListCount() > 0)
        List4->setListIndex(List4->ListCount() - 1);
}

// ---------------------------------------------------------------- the note

void Form4big::loadnote()
{
    Text2->setText(QString());
    const stocknote::Loaded note = stocknote::load();
    // The text is shown only when the note was found and read; the held text and stamp are kept
    // either way.
    shownote(note.found && note.ok ? note.text : QString(), note.held, note.stamp);
}

void Form4big::shownote(const QString& text, const QString& held, const textfile::Stamp& stamp)
{
    Text2->setText(text);
    // The baseline, in CR LF form, that refreshnote compares the box against.
    noteshown = textrules::withcrlf(Text2->Text());
    noteheld = held;
    notestamp = stamp;
}

void Form4big::refreshnote()
{
    // The file has not changed since it was loaded or saved.
    if (textfile::stamp(stocknote::path()) == notestamp)
        return;
    // What is typed and not saved stays: its save says whether the note
    // changed meanwhile.
    if (textrules::withcrlf(Text2->Text()) != noteshown)
        return;
    loadnote();
    Label4->setCaption(QString());
}

void Form4big::notechanged(const QString& held, const textfile::Stamp& stamp)
{
    warn(stocknote::changedmessage());
    // The box now shows the file's current note, which becomes the new baseline.
    shownote(held, held, stamp);
    Label4->setCaption(QString());
}

void Form4big::Command2_Click()
{
    const QString text = textrules::withcrlf(Text2->Text());
    // noteheld lets the save tell whether the file changed since it was loaded.
    const stocknote::Saved saved = stocknote::save(text, noteheld);
    switch (saved.outcome) {
    case stocknote::Outcome::failed:
        warn(QStringLiteral("The note was not saved."));
        return;
    case stocknote::Outcome::changed:
        notechanged(saved.held, saved.stamp);
        return;
    case stocknote::Outcome::saved:
        break;
    }
    // The saved text becomes the baseline for refreshnote.
    noteshown = text;
    noteheld = saved.held;
    notestamp = saved.stamp;
    Label4->setCaption(QStringLiteral("Saved"));
}

void Form4big::Command9_Click()
{
    Text2->setText(QString());
    // Only the box is emptied; the file keeps the note until Save.
    Label4->setCaption(QStringLiteral("Emptied but not saved"));
}

void Form4big::Command11_Click()
{
    const int i = List1->ListIndex();
    if (i < 0) {
        msgbox::MsgBox(QStringLiteral("Select item from list to add to out of stock/Message"));
        return;
    }
    // The name goes in front of the note as the file holds it now.
    refreshnote();
    // The vendor's name, then CR LF, then the note as it is now.
    const QString note = List1->List(i) + crlf + textrules::withcrlf(Text2->Text());
    const stocknote::Saved saved = stocknote::save(note, noteheld);
    switch (saved.outcome) {
    case stocknote::Outcome::failed:
        warn(QStringLiteral("The note was not saved."));
        return;
    case stocknote::Outcome::changed:
        notechanged(saved.held, saved.stamp);
        // The note page is shown again, with the note the file now holds.
        Command15_Click();
        return;
    case stocknote::Outcome::saved:
        break;
    }
    shownote(note, saved.held, saved.stamp);
    Label4->setCaption(QStringLiteral("Saved"));
    Command15_Click();
}

// ---------------------------------------------------------------- keyboard and keypad

void Form4big::showkeyboard(QWidget* box)
{
    Frame6->setVisible(true);
    // Raised so the keyboard lies over the page below it.
    Frame6->raise();
    keyboard::focusTarget(box);
}

void Form4big::Text3_Click()
{
    // Clicking the box empties it before the keyboard opens.
    Text3->setText(QString());
    showkeyboard(Text3);
}

void Form4big::Text4_Click()
{
    Text4->setText(QString());
    showkeyboard(Text4);
}

void Form4big::Text2_Click()
{
    // Text2 has no focus handler, so its click sets the target itself.
    keyboardtarget = Text2.get();
    showkeyboard(Text2);
}

void Form4big::Text8_GotFocus() { keyboard::focusTarget(txtprice); }

void Form4big::Text8_Click()
{
    QString t = Text8->Text();
    // Runs of dots collapse to one: "1...5" becomes "1.5".
    while (t.contains(QLatin1String("..")))
        t.replace(QLatin1String(".."), QLatin1String("."));
    Text8->setText(t);
}

void Form4big::txtprice_Change()
{
    const QString t = txtprice->Text();
    // An empty box or a lone "0" clears both boxes, so the amount never starts with a zero.
    if (t.isEmpty() || t == QLatin1String("0")) {
        txtprice->setText(QString());
        Text8->setText(QString());
        return;
    }
    Text8->setText(entryrules::impliedDecimals(t));
}

void Form4big::keypad(const QString& digits)
{
    QWidget* target = keyboardtarget;
    if (!target)
        return;
    const QString t = boxtext(target);
    // "00" is ignored on an empty box; the other keys are not checked.
    if (digits == QLatin1String("00") && t.isEmpty())
        return;
    setboxtext(target, t + digits);
    keyboard::focusTarget(target);
    caretatend(target);
}

void Form4big::Command4_Click()
{
    // Clear empties whatever box the keys last targeted.
    if (keyboardtarget)
        setboxtext(keyboardtarget, QString());
}

void Form4big::cmdkeyletter_Click(int index)
{
    QWidget* target = keyboardtarget;
    if (index == doneKey) {
        Frame6->setVisible(false);
        // On closing, the box takes focus again only when clicked.
        if (target)
            target->setFocusPolicy(Qt::ClickFocus);
        return;
    }
    if (!target)
        return;
    if (index == spaceKey) {
        insertat(target, QStringLiteral(" "));
    } else if (index == enterKey) {
        // A line break would split a one-line field's record.
        if (auto* a = qobject_cast<TextArea*>(target)) {
            // Only a text area takes a line break; in a one-line box Enter does nothing.
            a->setText(a->Text() + QStringLiteral("\n"));
            caretatend(a);
        }
    } else {
        // Every other key goes to the shared keyboard's handling for the target.
        keyboard::press(cmdkeyletter, index, target);
    }
}
