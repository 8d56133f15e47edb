#pragma once
// Module-level state of the register: the settings tables, the item tables,
// the employee tables and the few values that the windows hand each other.
// Everything lives for the whole run; windows read and write it by name,
// e.g. mod::menuitemname[slot] or mod::flagon(mod::flag::idlelock).
#include <QString>
#include <QStringList>

namespace mod {

// Menu layout: 19 categories of 30 slots each (category c owns slots
// c*30 .. c*30+29, so slots 0..569); the settings file carries slots
// 0..591; slots 592..598 exist in memory only; extra items follow from 599.
constexpr int categorycount = 19;
constexpr int slotspercategory = 30;
constexpr int fileslotcount = 592;
constexpr int menuslotcount = 599;
constexpr int firstextraslot = menuslotcount;

// Settings tables (filled by the settings load, written by the editor).
extern QStringList categoryname;    // 0..18
extern QStringList categorycolor;   // 0..18, decimal colour numbers, empty = own colour
extern QStringList taxsettings;     // indexed by tax:: below
extern QStringList businessinfo;    // 0..13: name, address, city line, phone, 8 messages, 2 kept
extern QStringList optiontexts;     // indexed by text:: below
extern QStringList optionflags;     // indexed by flag:: below; "1" on, "0" or empty off
                                    // (kept as read)
extern QString dayclosetime;

// Entries of taxsettings; rates are fractions (6 % is 0.06).
namespace tax {
enum : int {
    main = 0,   // rate of every item without a rate of its own
    add2 = 1,   // the Add2 button's rate
    add3 = 2,   // the Add3 button's rate
    // 3..8: name and rate of the three extra taxes; 9..11 kept as read
    count = 12
};
constexpr int extracount = 3;
constexpr int extraname(int k) { return 3 + 2 * k; }   // k = 0..2
constexpr int extrarate(int k) { return 4 + 2 * k; }
} // namespace tax

// Entries of optiontexts.
namespace text {
enum : int {
    password = 0,         // the admin password
    gratuity = 1,         // gratuity percent
    gratuityover = 2,     // ticket amount above which the gratuity is added
    logo = 3,             // order-screen logo; non-empty also prints it
    datalocation = 4,     // stored and written back only
    kitchenprinter = 5,   // device name of the kitchen printer
    count = 6
};
} // namespace text

// Entries of optionflags, shown by the settings editor as Check7(i).
namespace flag {
enum : int {
    minimizepassword = 0,     // "--" asks for the admin password
    idlelock = 1,             // lock at start and after a minute idle
    voidpassword = 2,         // "Void" asks for the admin password
    dailyreportonly = 3,
    reportpassword = 4,       // reports and sale editing ask for it
    autoprintreceipt = 5,
    printtokitchen = 6,
    autoprintkitchen = 7,
    nosalepassword = 8,
    noordertype = 9,          // no carry-out / dine-in / delivery question
    askname = 10,
    autoprintopenorder = 11,
    exitpassword = 12,        // "X" asks for the admin password
    askuserid = 13,
    count = 14
};
} // namespace flag

// An entry as read ("" when the table is short) and whether a flag is on.
inline QString taxentry(int i) { return taxsettings.value(i); }
inline QString optiontext(int i) { return optiontexts.value(i); }
inline QString flagtext(int i) { return optionflags.value(i); }
inline bool flagon(int i) { return optionflags.value(i) == QLatin1String("1"); }

// Item tables: one entry per menu slot, all eleven always of equal length.
extern QStringList menuitemname;
extern QStringList menuitemprice;
extern QStringList menuitemtax;
extern QStringList menuitemweight;
extern QStringList menuitemstock;
extern QStringList menuitemtrackstock;
extern QStringList menuitembarcode;
extern QStringList menuitemkey;
extern QStringList menuitemdiscount;
extern QStringList menuitemlocation;
extern QStringList menuitemcolor;

// Recreates the eleven item tables with the 599 empty menu slots 0..598.
void resetmenuslots();
// Number of slots in the item tables (the highest slot + 1).
inline qsizetype itemslotcount() { return menuitemname.size(); }

// Employee tables: empty when there are no employees; otherwise entry 0 is
// empty and the employees follow from 1 in file order.
extern QStringList employeeid;
extern QStringList employeename;
extern QStringList employeeabout;
extern QStringList employeeclockedin;

// Values handed between windows.
extern double currenttaxrate;      // rate of the next ticket line (0.07 for 7 %)
extern double currentitemindex;    // menu slot of the item being rung
extern QString todaydatafile;      // file the next sale record is appended to
// Fields 6..26 of the next refund or held-order add-on line:
// recordtail[field - 6], 21 entries.
extern QStringList recordtail;
constexpr int recordtailfirstfield = 6;
constexpr int recordtailcount = 21;

// Copies of settings made by the order screen's load.
extern QString adminpassword;
extern QString askpasswordflag;
extern QString dailyreportonlyflag;
extern QString gratuitypercent;
extern QString gratuitythreshold;
extern QString noordertypeflag;
extern QString kitchenprintflag;
extern QString kitchenprintername;
extern QString autokitchenprintflag;

extern QString tippaymode;          // "cashitis" or "carditis"
extern bool tipsettled;
extern bool skipreceiptonce;
extern bool settingssavedflag;
extern bool legacyimporttried;     // the old settings file was taken over this run
extern QString keyboardcaller;      // window that opened the A-Z keyboard
extern QString savedbackcolor;      // colour number of the label being pressed

} // namespace mod

// Puts every module value back to its state at program start.
void resetModuleTables();
