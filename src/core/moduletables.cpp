/*
 * Defines the register's module-wide tables and values and puts them back to their starting state.
 * A static object built before main runs resetModuleTables, so the fixed-size tables already hold
 * empty entries before any settings load. The same function serves every later reset. The eleven
 * item tables are always recreated together, which keeps their lengths equal.
 */
#include "core/moduletables.h"

namespace mod {

QStringList categoryname;
QStringList categorycolor;
QStringList taxsettings;
QStringList businessinfo;
QStringList optiontexts;
QStringList optionflags;
QString dayclosetime;

QStringList menuitemname;
QStringList menuitemprice;
QStringList menuitemtax;
QStringList menuitemweight;
QStringList menuitemstock;
QStringList menuitemtrackstock;
QStringList menuitembarcode;
QStringList menuitemkey;
QStringList menuitemdiscount;
QStringList menuitemlocation;
QStringList menuitemcolor;

QStringList employeeid;
QStringList employeename;
QStringList employeeabout;
QStringList employeeclockedin;

double currenttaxrate = 0;
double currentitemindex = 0;
QString todaydatafile;
QStringList recordtail;

QString adminpassword;
QString askpasswordflag;
QString dailyreportonlyflag;
QString gratuitypercent;
QString gratuitythreshold;
QString noordertypeflag;
QString kitchenprintflag;
QString kitchenprintername;
QString autokitchenprintflag;

QString tippaymode;
bool tipsettled = false;
bool skipreceiptonce = false;
bool settingssavedflag = false;
bool legacyimporttried = false;
QString keyboardcaller;
QString savedbackcolor;

void resetmenuslots()
{
    // Each of the eleven item tables gets 599 empty entries, so any extra items appended behind
    // slot 598 are dropped.
    for (QStringList* t : {&menuitemname, &menuitemprice, &menuitemtax, &menuitemweight,
                           &menuitemstock, &menuitemtrackstock, &menuitembarcode, &menuitemkey,
                           &menuitemdiscount, &menuitemlocation, &menuitemcolor})
        *t = QStringList(menuslotcount);
}

namespace {

// Fixed-size tables start with every entry present and empty, so a reader
// indexing them before the first settings load finds empty text.
struct StartState {
    StartState() { resetModuleTables(); }
} startState;

} // namespace

} // namespace mod

void resetModuleTables()
{
    using namespace mod;
    categoryname = QStringList(categorycount);
    categorycolor = QStringList(categorycount);
    taxsettings = QStringList(tax::count);
    businessinfo = QStringList(14);
    optiontexts = QStringList(text::count);
    optionflags = QStringList(flag::count);
    dayclosetime.clear();

    // The menu slots exist from the start; the extra items are appended
    // behind them once the settings have been loaded.
    resetmenuslots();

    // The employee tables start with no entries at all; the empty entry 0 appears only once
    // employees are loaded.
    employeeid.clear();
    employeename.clear();
    employeeabout.clear();
    employeeclockedin.clear();

    currenttaxrate = 0;
    currentitemindex = 0;
    todaydatafile.clear();
    // Twenty-one empty entries, one for each of fields 6..26 of the next refund or held-order
    // line.
    recordtail = QStringList(recordtailcount);

    adminpassword.clear();
    askpasswordflag.clear();
    dailyreportonlyflag.clear();
    gratuitypercent.clear();
    gratuitythreshold.clear();
    noordertypeflag.clear();
    kitchenprintflag.clear();
    kitchenprintername.clear();
    autokitchenprintflag.clear();

    tippaymode.clear();
    // The one-run flags go back to false, so after a reset no tip counts as settled, no receipt is
    // skipped and no legacy import counts as tried.
    tipsettled = false;
    skipreceiptonce = false;
    settingssavedflag = false;
    legacyimporttried = false;
    keyboardcaller.clear();
    savedbackcolor.clear();
}
