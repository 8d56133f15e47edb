#pragma once
// The settings and menu file data/allsetting2.txt: six "^"-terminated
// settings lines, the close time, then one item line per menu slot 0..591.
// Lines end with CR LF; a saved file ends with one more CR LF.
#include <QString>

#include <optional>

namespace settingsfile {

constexpr int closetimeline = 6;
constexpr int firstitemline = 7;
constexpr int lastreadline = 598;   // later lines are ignored

QString path();   // data/allsetting2.txt

// The built-in settings and sample menu written when the file is missing:
// 599 lines, each ending with CR LF.
const QString& defaultsettingstext();

// Fills the tables from the file's text. The item tables are recreated
// with the 599 empty menu slots first; a settings entry whose field is
// missing keeps its value, an item field missing from its line stays
// empty. Every value is stored exactly as read. Returns the number of
// lines taken.
int parseSettingsText(const QString& text);

// The file text built from the tables (never from any window): the six
// settings lines, the close time, slots 0..591, and one more CR LF.
QString buildSettingsText();

// When the rates of extra taxes 1 and 2 are both filled in, the main tax
// the save's tax rule makes: the sum of the three extra rates, as plain
// number text. Nothing when the rule does not apply.
std::optional<QString> extraTaxRuleRate();
// Sets the main tax to that sum when the rule applies and the sum is a
// rate (entryrules::taxratevalid). True when it was set.
bool applyExtraTaxRule();

// Whether an entry of the tax settings holds a rate (the main, Add2 and
// Add3 taxes and the three extra taxes' rates) rather than a name.
bool taxrateentry(int entry);

// A rate entry of the tax settings as the editor names it: "Main Tax",
// "Add2 Tax", "Add3 Tax", or an extra tax by its name ("Extra tax 2"
// without one).
QString ratename(int entry);

// The rates of the tax settings that are no rate (entryrules::taxratevalid),
// each named as the editor shows it with its text: Main Tax "-0.5",
// Levy, city "abc" (an extra tax by its name, or "Extra tax 2" without
// one). Empty when every rate reads right.
QStringList badrates();

// The whole settings load: creates data/allsetting2.txt from the default
// text when it is missing (the default is used even when it cannot be
// written), creates data/employee.txt and data/kichenposition.txt holding
// one empty line when they are missing, fills the tables from the text and
// then appends the extra items behind slot 598 (extraitems::loadExtraItems).
void loadSettingsFile();

// The save: applies the extra-tax rule, then replaces data/allsetting2.txt
// atomically with buildSettingsText(). False when the file was not written
// (the old file is then untouched).
bool saveSettingsFile();
// Both saves refuse (false, nothing written) after a load that found the
// file but could not read it, or found text in it but not even its seven
// settings lines (lines it could not tell apart), so tables the load could
// not fill never replace the real ones.
// True after such a load: the file is left as it is, and the start says so.
bool leftasitis();

// Writes data/allsetting2.txt from the tables exactly as they stand, like
// the save but without its tax rule, atomically. For callers in the middle
// of other work (the tender after a stock count-down): no window is
// unloaded or reloaded and no flag is set. False when the file was not
// written (the old file is then untouched).
bool saveTablesOnly();

// Keeps a value typed into a settings or item field from breaking the
// file: "^" and "~" become "-", and each line break (CR LF, CR or LF)
// becomes one space. Every editor passes typed text through it before it
// goes into a table, and the writers pass every value through it again.
QString cleanField(const QString& text);

} // namespace settingsfile
