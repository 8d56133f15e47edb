#include "order/receiptnumber.h"

#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QDateTime>
#include <QFile>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace sales {

const QString receiptnumberlist = QStringLiteral("receiptnumbers.txt");

QDate dayofreceiptnumber(QStringView number)
{
    if (number.size() != 14) return {};
    return QDate::fromString(number.first(8).toString(), QStringLiteral("MMddyyyy"));
}

namespace {

// What was read of one shared file at the last look, so the next look reads
// only what was appended since. Appends keep the file (its inode) and grow
// it; a whole-file rewrite (a day close, the sale editor, a table's file)
// renames a new file over it, which is then read again whole.
struct FileLook {
    bool exists = false;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtime = 0;    // nanoseconds
    qint64 offset = 0;   // bytes read: up to the end of the last whole line
    QByteArray last;     // the bytes read just before `offset`: the last whole line
};

FileLook statOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, 0, {}};
}

// The whole lines added to `path` since `look`, and `look` moved past them.
// Nothing when the file is as it was; the whole file when it was replaced.
// A line still being written (no line end yet) is read at the next look.
QString readAdded(const QString& path, FileLook& look)
{
    const FileLook now = statOf(path);
    if (!now.exists) {
        look = {};
        return {};
    }
    if (look.exists && now.inode == look.inode && now.size == look.size && now.mtime == look.mtime)
        return {};
    // Read on from the offset only while the bytes before it are still the
    // ones read there: an inode number can come back for a new file.
    qint64 from = (look.exists && now.inode == look.inode && now.size >= look.offset) ? look.offset : 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};   // the look stays as it was: read again next time
    if (from > 0) {
        if (!f.seek(from - look.last.size()) || f.read(look.last.size()) != look.last)
            from = 0;
    }
    if (!f.seek(from))
        return {};
    QByteArray bytes = f.readAll();
    const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    bytes.truncate(end + 1);
    const QByteArray before = look.last;
    look = now;
    look.offset = from + bytes.size();
    // The last whole line read: it holds its record's number, so another
    // file rarely has the same bytes at the same place.
    const QByteArray read = from > 0 ? before + bytes : bytes;
    qsizetype start = read.size();
    while (start > 0 && (read[start - 1] == '\n' || read[start - 1] == '\r'))
        --start;
    while (start > 0 && read[start - 1] != '\n' && read[start - 1] != '\r')
        --start;
    look.last = read.sliced(start).right(4096);
    // Still growing past what was read: the sizes differ, so the next
    // look reads on from the offset.
    look.size = std::min(now.size, look.offset);
    return textfile::fromAnsi(bytes);
}

// The receipt numbers taken today. A sale's number is the sale's alone; a
// held order's number (its hold and its adds) is still free for the sale
// that pays that order, which keeps it. Numbers once seen stay taken for
// the day, whatever happens to their records later.
struct TakenNumbers {
    QDate day;
    QSet<QString> sold;   // of sales and refunds: the day's sale and day files, kept records, this run's
    QSet<QString> held;   // of held orders: the tables' files, and this run's
    FileLook given;       // data/receiptnumbers.txt: every number given, on any register
    QStringList unlogged; // numbers given here that the list of given numbers could not take yet
    FileLook salefile;
    FileLook dayfile;     // the day's own day file, which a day close of the same day writes
    FileLook kept;        // data/keptrecords.txt, whichever register kept them
    std::array<FileLook, tableslotcount> tables;
};

TakenNumbers& takenNumbers()
{
    static TakenNumbers taken;
    return taken;
}

// Field 1 of each record line of `text` that is a number of the day.
void addNumbers(const QString& text, const QString& prefix, QSet<QString>& into)
{
    textfile::forEachLine(text, [&](QStringView line) {
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) return;
        QStringView number = line.sliced(comma + 1);
        number = number.left(number.indexOf(u',')).trimmed();
        if (number.startsWith(prefix))
            into.insert(number.toString());
    });
}

// Every number given is listed in data/receiptnumbers.txt, one line each,
// "sale,<number>" or "held,<number>", before its record is written. The
// records alone do not keep a number taken: a paid table's file is
// emptied, and with it the numbers of its hold and its adds, and a refund
// filed into a past day stands in a day file no register looks at. A
// clock that stands behind such a number (set back, an hour repeated in
// autumn, a register running behind the other) would reach it again.
QString givenLine(NumberUse use, const QString& number)
{
    return (use == NumberUse::sale ? QStringLiteral("sale,") : QStringLiteral("held,")) + number;
}

// One line of the list; none when it is no line the list writes.
struct GivenLine {
    bool sale = false;
    QStringView number;
    QDate day;
};

std::optional<GivenLine> readGiven(QStringView line)
{
    const qsizetype comma = line.indexOf(u',');
    if (comma < 0) return std::nullopt;
    const QStringView kind = line.first(comma);
    GivenLine g{kind == u"sale", line.sliced(comma + 1), dayofreceiptnumber(line.sliced(comma + 1))};
    if (!g.day.isValid() || (kind != u"sale" && kind != u"held")) return std::nullopt;
    return g;
}

// The days whose lines the list keeps: yesterday's on (the other
// register's clock may still stand there), and the last three days to
// appear in it, whatever the clock says: a register whose clock runs days
// ahead must not drop the numbers of the day the others are still giving.
struct KeptDays {
    QDate from;
    QList<QDate> recent;
    bool keeps(const std::optional<GivenLine>& g) const
    {
        return g && (g->day >= from || recent.contains(g->day));
    }
};

KeptDays keptDays(const QStringList& lines, const QDate& day)
{
    KeptDays k{day.addDays(-1), {}};
    for (qsizetype i = lines.size() - 1; i >= 0 && k.recent.size() < 3; --i)
        if (const std::optional<GivenLine> g = readGiven(lines[i]); g && !k.recent.contains(g->day))
            k.recent.append(g->day);
    return k;
}

// The numbers of `day` listed in `lines`, into `taken`; true when they
// hold a line the list need not keep (`keep`: the list's days to keep,
// when `lines` is the whole list).
bool addGiven(const QStringList& lines, const QDate& day, TakenNumbers& taken,
              const std::optional<KeptDays>& keep = std::nullopt)
{
    bool stale = false;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const std::optional<GivenLine> g = readGiven(line);
        stale = stale || (keep && !keep->keeps(g));
        if (g && g->day == day)
            (g->sale ? taken.sold : taken.held).insert(g->number.toString());
    }
    return stale;
}

// Drops from the list, as `lines` read it whole, the lines it need not
// keep: once a day, at the day's first number, so it stays a few days
// long.
void trimGiven(TakenNumbers& taken, const QStringList& lines, const KeptDays& keep)
{
    const textfile::WritesBeside beside;
    QStringList keepLines;
    for (const QString& line : lines)
        if (keep.keeps(readGiven(line)))
            keepLines.append(line);
    const QString path = textfile::dataPath(receiptnumberlist);
    if (textfile::replaceLines(path, keepLines))
        readAdded(path, taken.given);   // only moves the look past the new file
}

// Lists the numbers given here that the list has not taken yet; those it
// cannot take stay in memory, taken for this run, and go at the next try.
// True when the list holds every number given here.
bool logGiven(TakenNumbers& taken)
{
    const textfile::WritesBeside beside;
    const QString path = textfile::dataPath(receiptnumberlist);
    while (!taken.unlogged.isEmpty() && textfile::appendLine(path, taken.unlogged.front()))
        taken.unlogged.removeFirst();
    return taken.unlogged.isEmpty();
}

// Brings the day's taken numbers up to what the shared files hold now:
// another register's records appended since the last look, the day file a
// day close has just written, records kept on any register, the tables'
// files. Each file is read only as far as it changed.
TakenNumbers& takenOn(const QDate& day)
{
    TakenNumbers& t = takenNumbers();
    if (t.day != day) {
        QStringList unlogged = std::move(t.unlogged);
        t = TakenNumbers{};
        t.day = day;
        t.unlogged = std::move(unlogged);
        // Numbers the list has not taken yet are known only here.
        addGiven(t.unlogged, day, t);
        for (const QString& number : keptrecordnumbers())
            t.sold.insert(number);
        // The whole list is read once a day; trimmed when it holds more.
        const QStringList whole = textfile::splitLines(readAdded(textfile::dataPath(receiptnumberlist), t.given));
        const KeptDays keep = keptDays(whole, day);
        if (addGiven(whole, day, t, keep))
            trimGiven(t, whole, keep);
    }
    addGiven(textfile::splitLines(readAdded(textfile::dataPath(receiptnumberlist), t.given)), day, t);
    const QString prefix = day.toString(QStringLiteral("MMddyyyy"));
    addNumbers(readAdded(textfile::dataPath(QStringLiteral("mytodaydata.txt")), t.salefile), prefix, t.sold);
    addNumbers(readAdded(textfile::dataPath(day.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(".txt")),
                         t.dayfile),
               prefix, t.sold);
    addNumbers(keptrecordlines(readAdded(textfile::dataPath(QStringLiteral("keptrecords.txt")), t.kept)),
               prefix, t.sold);
    // The kitchen shows the tables' orders beside the day's sales, by
    // their numbers.
    for (int slot = 0; slot < tableslotcount; ++slot)
        addNumbers(readAdded(textfile::dataPath(tablefilename(slot)), t.tables[size_t(slot)]), prefix, t.held);
    return t;
}

// A held order's number of the day it is paid.
bool isNumberOf(const QString& number, const QDate& day) { return dayofreceiptnumber(number) == day; }

// The first second from now on that no record of the day has taken (at
// the end of the day, the last free second before now).
QString freeNumber(const TakenNumbers& taken, const QDateTime& now)
{
    QString number;
    QDateTime t = now;
    for (int step : {1, -1}) {
        if (step == -1)
            t = now.addSecs(-1);
        for (; t.date() == now.date(); t = t.addSecs(step)) {
            number = textrules::receiptNumber(t);
            if (!taken.sold.contains(number) && !taken.held.contains(number))
                return number;
        }
    }
    return number;
}

} // namespace

receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now)
{
    return choosereceiptnumber(fileexists, ordernumberlabel, now, NumberUse::sale);
}

receiptnumberchoice choosereceiptnumber(bool fileexists, const QString& ordernumberlabel,
                                        const QDateTime& now, NumberUse use)
{
    receiptnumberchoice c;
    // The caller holds the lock on to its record's append, so no other
    // register takes the same second in between.
    const datalock::Hold lock;
    TakenNumbers& taken = takenOn(now.date());
    QSet<QString>& mine = use == NumberUse::sale ? taken.sold : taken.held;
    // A held order's number, unless a sale has it already.
    if ((fileexists || use == NumberUse::heldorder) && isNumberOf(ordernumberlabel, now.date()) &&
        !taken.sold.contains(ordernumberlabel)) {
        c.number = ordernumberlabel;
    } else {
        c.number = freeNumber(taken, now);
        c.setlabel = fileexists || use == NumberUse::heldorder;
    }
    // Listed before its record is written: a stop in between leaves a
    // number given to nothing, never a record whose number is free.
    if (!mine.contains(c.number)) {
        mine.insert(c.number);
        taken.unlogged.append(givenLine(use, c.number));
    }
    c.listed = logGiven(taken);
    return c;
}

void forgetreceiptnumbers()
{
    takenNumbers() = TakenNumbers{};
}

} // namespace sales
