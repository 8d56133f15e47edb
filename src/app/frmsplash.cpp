/*
 * Start window where one of four order screen layouts is picked. Form_Load does startup
 * housekeeping before any other window touches data: it checks the data folder, removes leftover
 * temporary files and settles an interrupted day close. It then loads the editor and clock windows
 * hidden and warns about unreadable settings, bad tax rates and the printer width. pick adjusts
 * and shows the chosen screen, makes it the log-in window's getform and unloads this window;
 * closing without a pick unloads every form.
 */
#include "app/frmsplash.h"
#include "platform/make.h"
#include "app/services.h"
#include "order/layouts/formsmall.h"
#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"
#include "order/layouts/smallsimple.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "reports/onedayreport.h"
#include "settings/frmaddremoveitem.h"
#include "settings/grocerryandrestaredit.h"
#include "settings/settingsfile.h"
#include "staff/clkinout.h"
#include "staff/frmlogin.h"


void frmsplash::build()
{
    setDesignSize(9600, 7200);
    window()->setWindowTitle(QStringLiteral("Pick Start Options"));
    QWidget* w = window();
    // Each button carries its own click handler, which passes pick the layout and a number that
    // tells the layouts apart; pick tests only 1 and 5.
    struct B { Ctl<CommandButton>& c; const char* caption; int top; Handler click; };
    B buttons[] = {{Command1, "Normal Screen Mode", 240, [this] { pick(form<mainform>(), 1); }},
                   {Command2, "Small Screen/ Cleaner Look", 1200, [this] { pick(form<formsmall>(), 2); }},
                   {Command5, "Super Big/ Simple Mode", 2160, [this] { pick(form<mainbigform>(), 5); }},
                   {Command4, "Small/ Simple/ Tablets Mode", 3120, [this] { pick(form<smallsimple>(), 4); }}};
    // The buttons stack in one column, 960 units apart and 840 high each.
    for (B& b : buttons)
        ctl::make(b.c, w, {240, b.top, 4200, 840}, QString::fromLatin1(b.caption), b.click);

    struct L { Ctl<Label>& c; const char* caption; int top; int height; };
    L labels[] = {
        {Label5, "Shortcut use + or = key for cash button", 240, 480},
        {Label6, "Shortcut use - Minus for credit  button", 840, 480},
        {Label3, "You can always come back here to pick another option, close the main program "
                 "and open the program again.", 1440, 1200},
        {Label8, "TIP: YOU MIGHT NOT BE ABLE TO SEE ALL RECEIPT ON THE SCREEN IF YOUR PRINTER IT "
                 "NOT POS PRINTER OR IT IS NOT SET CORRECTLY BUT WHEN IT PRINTS IT DOES SHOW ALL "
                 "RECEIPT", 2760, 1800}};
    // The labels share a right-hand column at 4680, each with its own top and height.
    for (L& l : labels)
        ctl::make(l.c, w, {4680, l.top, 4680, l.height}, QString::fromLatin1(l.caption));
}

const QString frmsplash::settingsunreadmessage = QStringLiteral(
    "The settings file data/allsetting2.txt could not be read. It was left as it is: the register "
    "starts without its menu and settings, and no settings are saved over it. Mend the file, or "
    "move it away to start with the built-in settings.");

QString frmsplash::badratesmessage(const QStringList& bad)
{
    // The bad rate entries are listed in one sentence, separated by "; ".
    return QStringLiteral("These tax rates in data/allsetting2.txt are not rates: %1. Tickets are "
                          "taxed wrongly until each is corrected in the menu editor as a decimal "
                          "from 0 to below 1 (0.07 for 7 %).")
        .arg(bad.join(QStringLiteral("; ")));
}

QString frmsplash::printerWidthMessage(int widthTwips)
{
    return QStringLiteral("your printer size is ----------------> ") + QString::number(widthTwips)
         + QStringLiteral("\r\nMake sure to install 'Consolas' font if you have windows xp and "
                          "barcode font\r\nProvided in the zip file");
}

void frmsplash::Form_Load()
{
    // A first start in an empty folder writes its default files here.
    textfile::ensureDataFolder();
    // A write a kill or a power cut interrupted left its temporary file;
    // the file it was to replace is whole, so the leftover only goes.
    for (const QString& folder : {textfile::dataFolder(), textfile::programFolder()})
        textfile::removeInterruptedWrites(folder);
    // A day close that a crash stopped is finished or undone before any
    // window reads or writes the day's sales.
    if (const QString left = dayclose::finishStoppedClose(); !left.isEmpty())
        msgbox::MsgBox(left, int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Warning"));

    // Each of these windows is shown and hidden at once, so it is loaded before a layout is picked
    // without staying on screen.
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    editor.show();
    editor.hide();
    form<frmaddremoveitem>().show();
    form<clkinout>().show();
    form<frmaddremoveitem>().hide();
    form<clkinout>().hide();

    // An unreadable settings file is reported alone; tax rates are checked only when the file was
    // read.
    if (settingsfile::leftasitis())
        msgbox::MsgBox(settingsunreadmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
    else if (const QStringList bad = settingsfile::badrates(); !bad.isEmpty())
        msgbox::MsgBox(badratesmessage(bad), int(msgbox::OKOnly) | int(msgbox::Exclamation));
    // The width message appears only when a printer is present.
    if (printer().hasPrinter())
        msgbox::MsgBox(printerWidthMessage(printer().Width()), msgbox::OKOnly);
}

void frmsplash::pick(OrderScreen& screen, int button)
{
    if (button == 5) {
        // The cast holds because only the big-mode button passes 5, and it always passes
        // mainbigform. That screen's fields are widened or moved and Frame7 is shown before the
        // screen appears.
        auto& big = static_cast<mainbigform&>(screen);
        ctl::place(big.Text5, ctl::left(big.Text5), ctl::top(big.Text5), 7165, ctl::height(big.Text5));
        ctl::place(big.Text1, ctl::left(big.Text1), ctl::top(big.Text1), 10785, ctl::height(big.Text1));
        ctl::place(big.txtreceipt, ctl::left(big.txtreceipt), ctl::top(big.txtreceipt), 10800,
                   ctl::height(big.txtreceipt));
        ctl::place(big.List3, 10570, ctl::top(big.List3), ctl::width(big.List3), ctl::height(big.List3));
        ctl::place(big.List1, ctl::left(big.List1), ctl::top(big.List1), 8415, ctl::height(big.List1));
        big.Frame7->setVisible(true);
    }
    screen.show();
    // The log-in window's getform now names the picked screen.
    form<frmLogin>().getform = &screen;
    // Only the normal layout loads the one-day report.
    if (button == 1)
        form<onedayreport>().load();
    // Set before unload, so Form_Unload knows a layout was chosen and keeps the other windows.
    picked_ = true;
    unload();
}

void frmsplash::Form_Unload(int&)
{
    // Closed before a layout was picked: nothing else is on screen, so every
    // window goes and with the last one the register ends, instead of
    // running on with hidden windows.
    if (!picked_)
        unloadallforms();
}
