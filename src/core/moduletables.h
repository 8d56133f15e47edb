#pragma once
// Module-level state of the register: the settings tables, the item tables,
// the employee tables and the few values that the windows hand each other.
// Everything lives for the whole run; windows read and write it by name,
// e.g. mod::menuitemname[slot] or mod::taxsettings[0].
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
extern QStringList taxsettings;     // 0..11: 0 main tax, 1 Add2, 2 Add3, 3/5/7 names and
                                    // 4/6/8 rates of the extra taxes, 9..11 kept as read
extern QStringList businessinfo;    // 0..13: name, address, city line, phone, 8 messages, 2 kept
extern QStringList optiontexts;     // 0..5: password, gratuity %, gratuity threshold,
                                    // logo path, data location, kitchen printer
extern QStringList optionflags;     // 0..13: "1" on, "0" or empty off (kept as read)
extern QString dayclosetime;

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
extern QString keyboardcaller;      // window that opened the A-Z keyboard
extern QString savedbackcolor;      // colour number of the label being pressed

} // namespace mod

// Puts every module value back to its state at program start.
void resetModuleTables();
