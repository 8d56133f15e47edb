#include "staff/employeefile.h"

#include "core/moduletables.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace employeefile {

QString path() { return textfile::dataPath(QStringLiteral("employee.txt")); }

QString cleanField(const QString& text)
{
    return textrules::fieldsafe(text, u"#", u"-", u" ");
}

employeerecord parseEmployeeLine(QStringView line)
{
    employeerecord e;
    int k = 0;
    for (QStringView field : line.tokenize(u'#')) {
        switch (k++) {
        case 0: e.id = field.toString(); break;
        case 1: e.name = field.toString(); break;
        case 2: e.about = field.toString(); break;
        case 3: e.status = field.toString(); break;
        }
        if (k == 4) break;
    }
    return e;
}

QString employeeLine(const employeerecord& e)
{
    return cleanField(e.id) + u'#' + cleanField(e.name) + u'#' +
           cleanField(e.about) + u'#' + cleanField(e.status);
}

namespace {

// The file the tables were last loaded from and its stamp as it was read;
// no stamp when the read failed, so the next look tries again. None while
// the tables come from a text.
struct LoadedFrom {
    QString file;
    std::optional<textfile::Stamp> stamp;
};
std::optional<LoadedFrom> loadedFrom;

void fillTables(const QString& text)
{
    QStringList ids, names, abouts, statuses;
    textfile::forEachLine(text, [&](QStringView line) {
        if (line.isEmpty()) return;
        if (ids.isEmpty()) {
            // Entry 0 is an empty employee, so the first real one is 1.
            ids.append(QString());
            names.append(QString());
            abouts.append(QString());
            statuses.append(QString());
        }
        const employeerecord e = parseEmployeeLine(line);
        ids.append(e.id);
        names.append(e.name);
        abouts.append(e.about);
        statuses.append(e.status);
    });
    mod::employeeid = ids;
    mod::employeename = names;
    mod::employeeabout = abouts;
    mod::employeeclockedin = statuses;
}

}   // namespace

void loadEmployeeText(const QString& text)
{
    fillTables(text);
    loadedFrom.reset();
}

void loadEmployees()
{
    const QString file = path();
    // Stamped before reading: a change made while it is read shows at the
    // next look.
    const textfile::Stamp before = textfile::stamp(file);
    bool ok = true;
    const QString text = before.exists ? textfile::readAll(file, &ok) : QString();
    // A file that cannot be read for a moment leaves the employees as last
    // read from it; the next look tries again.
    if (ok || !loadedFrom || loadedFrom->file != file)
        fillTables(text);
    loadedFrom = LoadedFrom{file, ok ? std::optional(before) : std::nullopt};
}

void refresh()
{
    // Only the file the tables came from: tables built from a text, or in
    // another program folder, stay as they are.
    if (!loadedFrom || loadedFrom->file != path())
        return;
    if (loadedFrom->stamp && *loadedFrom->stamp == textfile::stamp(loadedFrom->file))
        return;
    // Read while no other register is part-way through changing it.
    const datalock::Hold lock;
    loadEmployees();
}

std::vector<employeerecord> readEmployeeFile()
{
    std::vector<employeerecord> out;
    for (const QString& line : textfile::readLines(path()))
        if (!line.isEmpty())
            out.push_back(parseEmployeeLine(line));
    return out;
}

namespace {

// The index in `lines` of the line of the employee at table index e (see
// writestatus), or -1.
qsizetype lineOfEmployee(const QStringList& lines, qsizetype e)
{
    if (e <= 0 || e >= mod::employeeid.size())
        return -1;
    const QString& id = mod::employeeid[e];
    const QString name = mod::employeename.value(e);
    qsizetype k = 0, first = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        ++k;
        const employeerecord r = parseEmployeeLine(lines[i]);
        if (r.id != id || r.name != name)
            continue;
        if (k == e)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

// Rewrites the file with the employee's line changed by edit (which may
// remove it), every other line as read. Under the lock, so a line another
// register adds or changes meanwhile is never written over.
template <class Edit>
bool rewriteEmployeeLine(qsizetype e, Edit edit)
{
    const datalock::Hold lock;
    const QString file = path();
    bool ok = false;
    const QString text = textfile::exists(file) ? textfile::readAll(file, &ok) : QString();
    if (!ok)
        return false;
    QStringList lines = textfile::splitLines(text);
    const qsizetype i = lineOfEmployee(lines, e);
    if (i < 0)
        return false;
    edit(lines, i);
    return textfile::replaceAll(file, lines.join(QStringLiteral("\r\n")));
}

} // namespace

bool writestatus(qsizetype e, const QString& status)
{
    const bool written = rewriteEmployeeLine(e, [&](QStringList& lines, qsizetype i) {
        QStringList fields = lines[i].split(u'#');
        while (fields.size() < 4)
            fields.append(QString());
        fields[3] = cleanField(status);
        lines[i] = fields.join(u'#');
    });
    if (written)
        mod::employeeclockedin[e] = status;
    return written;
}

bool removeemployee(qsizetype e)
{
    return rewriteEmployeeLine(e, [](QStringList& lines, qsizetype i) { lines.removeAt(i); });
}

bool appendEmployee(const employeerecord& e)
{
    const datalock::Hold lock;
    return textfile::appendLine(path(), employeeLine(e));
}

qsizetype findEmployee(const QString& id)
{
    refresh();
    return mod::employeeid.indexOf(id);
}

qsizetype findEmployee(const QString& id, const QString& name)
{
    refresh();
    for (qsizetype e = 0; e < mod::employeeid.size(); ++e)
        if (mod::employeeid[e] == id && mod::employeename.value(e) == name)
            return e;
    return -1;
}

bool clockedin(const QString& status) { return status != QLatin1String("0"); }

namespace {

bool isForbiddenChar(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127 || QStringView(u"\\/:*?\"<>|").contains(c);
}

// Stems of the data folder's own files, and the patterns of its numbered
// and dated ones.
bool isDataFileStem(const QString& stem)
{
    static const char* const own[] = {
        "employee", "curcashier", "loggedperson", "mytodaydata", "data_dates", "allsetting2",
        "itemsdata", "customers", "customerdisplay", "venders", "expense", "outofstock",
        "kichenposition", "kichen_display", "dayclosepending", "keptrecords", "tablespending",
        "recordsaside", "receiptnumbers"};
    for (const char* o : own)
        if (stem.compare(QLatin1String(o), Qt::CaseInsensitive) == 0)
            return true;
    static const QRegularExpression numbered(QStringLiteral("^opentablefile[0-9]+$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dated(QStringLiteral("^[0-9]{2}-[0-9]{2}-[0-9]{4}$"));
    return numbered.match(stem).hasMatch() || dated.match(stem).hasMatch();
}

} // namespace

QString employeetimefile(const QString& name)
{
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), isForbiddenChar))
        return QString();
    for (QChar end : {name.front(), name.back()})
        if (end == u'.' || end == u' ')
            return QString();
    if (isDataFileStem(name))
        return QString();
    return textfile::dataPath(name + QStringLiteral(".txt"));
}

namespace {

// Whether a punch file holds anything but blank lines; one that cannot be
// read counts as holding punches, so it is moved rather than emptied.
bool holdspunches(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return false;
    bool ok = false;
    const QString text = textfile::readAll(file, &ok);
    if (!ok)
        return true;
    bool found = false;
    textfile::forEachLine(text, [&](QStringView line) {
        found = !line.trimmed().isEmpty();
        return found;
    });
    return found;
}

}   // namespace

bool keepformerhistory(const QString& name, const QDate& today, QString* aside)
{
    const QString file = employeetimefile(name);
    const datalock::Hold lock;
    if (file.isEmpty() || !holdspunches(file))
        return true;
    // Digits only: a name like a closed day's (mm-dd-yyyy) would pass for one.
    const QString stem = name + u'#' + today.toString(QStringLiteral("yyyyMMdd"));
    QString target = textfile::dataPath(stem + QStringLiteral(".txt"));
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = textfile::dataPath(stem + u'#' + QString::number(n) + QStringLiteral(".txt"));
    if (aside)
        *aside = target;
    return QFile::rename(file, target);
}

QStringList formerhistories()
{
    static const QRegularExpression kept(QStringLiteral("^.+#[0-9]{8}(#[0-9]+)?\\.txt$"));
    QStringList stems;
    for (const QString& f : QDir(textfile::dataFolder()).entryList(QDir::Files, QDir::Name))
        if (kept.match(f).hasMatch())
            stems.append(f.chopped(4));
    return stems;
}

addoutcome addemployee(const employeerecord& e, const QDate& today)
{
    const datalock::Hold lock;
    addoutcome out;
    for (const employeerecord& r : readEmployeeFile()) {
        if (r.name == e.name) {
            out.result = added::namexists;
            return out;
        }
        if (r.id == e.id) {
            out.result = added::idexists;
            return out;
        }
    }
    if (!keepformerhistory(e.name, today, &out.aside))
        out.result = added::historynotmoved;
    else if (!appendEmployee(e))
        out.result = added::notwritten;
    else if (!textfile::replaceAll(employeetimefile(e.name), QStringLiteral("\r\n")))
        out.result = added::punchfilenotwritten;
    return out;
}

QString addrefusal(const QString& id, const QString& name, const QString& about)
{
    for (const QString* f : {&id, &name, &about})
        if (f->contains(u'#') || f->contains(u'\r') || f->contains(u'\n'))
            return QStringLiteral("The ID, the name and the About text cannot hold \"#\" or a "
                                  "line break.");
    if (employeetimefile(name).isEmpty())
        return QStringLiteral("This name cannot be used: it cannot name the employee's time "
                              "file. Use letters, digits and blanks.");
    return QString();
}

QString punchline(const QString& id, const QString& name, bool clockin, const QDateTime& now)
{
    return cleanField(id) + u'#' + cleanField(name) + u'#'
           + (clockin ? QStringLiteral("Logged-in") : QStringLiteral("Logged-out")) + u'#'
           + textrules::dateTimeSlashed(now);
}

} // namespace employeefile
