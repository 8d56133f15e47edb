#include "settings/legacyimport.h"

#include "core/moduletables.h"
#include "platform/textfile.h"
#include "settings/settingsfile.h"

#include <algorithm>

namespace legacyimport {

namespace {

// The last item line read; line 139 is not used and 140 is the business.
constexpr int itemlinesend = 139;
constexpr int businessline = 140;

// A line's pieces; an empty line has none at all.
QStringList pieces(const QString& line)
{
    return line.isEmpty() ? QStringList() : line.split(u':');
}

void setentry(QStringList& table, qsizetype i, const QString& value)
{
    if (i >= 0 && i < table.size())
        table[i] = settingsfile::cleanField(value);
}

// Name and price of the slot; false when a piece was missing (the name is
// stored when it is there).
bool setitem(int slot, const QStringList& p)
{
    if (p.size() < 1)
        return false;
    setentry(mod::menuitemname, slot, p[0]);
    if (p.size() < 2)
        return false;
    setentry(mod::menuitemprice, slot, p[1]);
    return true;
}

// Lines first..last (inclusive) into slots from `slot` on; with stopOnGap
// the first line missing a piece ends the group.
void importgroup(const QStringList& lines, int first, int last, int slot, bool stopOnGap)
{
    // A short file imports the lines it has.
    const qsizetype end = std::min<qsizetype>({last + 1, itemlinesend, lines.size()});
    for (qsizetype k = first; k < end; ++k, ++slot) {
        if (!setitem(slot, pieces(lines[k])) && stopOnGap)
            return;
    }
}

} // namespace

QString path() { return textfile::programFolder() + QStringLiteral("/allsetting.txt"); }
QString taxpath() { return textfile::programFolder() + QStringLiteral("/tax.txt"); }

void applylegacytext(const QString& text)
{
    const QStringList lines = textfile::splitLines(text);

    if (lines.size() > businessline) {
        const QStringList p = pieces(lines[businessline]);
        for (int j = 0; j < 4 && j < p.size(); ++j)
            setentry(mod::businessinfo, j, p[j]);
    }

    if (lines.size() > 0) {
        const QStringList p = pieces(lines[0]);
        if (p.size() > 1)
            setentry(mod::taxsettings, mod::tax::main, p[1]);
    }
    if (lines.size() > 1) {
        const QStringList p = pieces(lines[1]);
        if (!p.isEmpty())
            setentry(mod::categoryname, 1, p[0]);
    }
    setentry(mod::categorycolor, 1, QStringLiteral("192"));
    importgroup(lines, 2, 18, 0, false);
    if (lines.size() > 19) {
        const QStringList p = pieces(lines[19]);
        if (!p.isEmpty())
            setentry(mod::categoryname, 2, p[0]);
        setentry(mod::categorycolor, 2, QStringLiteral("192"));
        setentry(mod::categorycolor, 3, QStringLiteral("192"));
    }

    importgroup(lines, 20, 48, 30, true);
    importgroup(lines, 60, 88, 60, true);
    importgroup(lines, 100, 138, 90, false);

    // The old file's first category becomes category 3; 0 and 1 take the
    // names the menu's first two pages carry.
    setentry(mod::categoryname, 0, QStringLiteral("Main Shortcuts"));
    setentry(mod::categoryname, 3, mod::categoryname.value(1));
    setentry(mod::categoryname, 1, QStringLiteral("sides"));
}

Result importonce()
{
    Result r;
    if (mod::legacyimporttried || !textfile::exists(path()))
        return r;
    // Once a run: a failed save or deletion must not bring the old values
    // back over edits made since.
    mod::legacyimporttried = true;

    bool ok = false;
    const QString text = textfile::readAll(path(), &ok);
    if (!ok) {
        r.outcome = Outcome::notread;
        return r;
    }
    applylegacytext(text);
    if (!settingsfile::saveTablesOnly()) {
        r.outcome = Outcome::notsaved;
        return r;
    }
    r.outcome = Outcome::imported;
    // The old settings first: while it stays, the next run imports again.
    for (const QString& old : {path(), taxpath()})
        if (!textfile::remove(old))
            r.undeleted << old;
    return r;
}

} // namespace legacyimport
