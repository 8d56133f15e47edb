#include "order/keptrecords.h"

#include "order/receiptnumber.h"
#include "order/salerecord.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace sales {

namespace {

QString listed(const QStringList& records)
{
    QString text;
    for (const QString& r : records)
        text += QStringLiteral("\n  ") + r;
    return text;
}

} // namespace

QString unwrittensalesquestion(const QStringList& records)
{
    const qsizetype count = records.size();
    return (count == 1 ? QStringLiteral("1 sale is") : QString::number(count) + QStringLiteral(" sales are"))
         + QStringLiteral(" not written: the sale file still cannot be written, and "
                          "data/keptrecords.txt cannot keep them either:")
         + listed(records)
         + QStringLiteral("\nClosing the register now loses them. Close anyway?");
}

QString keptforstartmessage(const QStringList& records)
{
    return QStringLiteral("These records could not be written:") + listed(records)
         + QStringLiteral("\nThey are kept in data/keptrecords.txt and written at the next start.");
}

namespace {

struct KeptLine {
    QString path;
    QString line;
    QList<settledtext> settles;
    bool tried = false;   // a write was tried: its line may stand in the file
    bool saved = false;   // data/keptrecords.txt holds it, so a stop does not lose it
    QString refused;      // the file that refused it last
};

KeptLine keptLine(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    KeptLine k;
    k.path = path;
    k.line = line;
    k.settles = settles;
    return k;
}

QList<KeptLine>& keptLines()
{
    static QList<KeptLine> kept;
    return kept;
}

} // namespace

QStringList keptrecordnumbers()
{
    QStringList numbers;
    for (const KeptLine& k : std::as_const(keptLines()))
        numbers.append(k.line.section(u',', 1, 1).trimmed());
    return numbers;
}

namespace {

// What the record steps have to tell the cashier, until a window says it.
QStringList& notices()
{
    static QStringList pending;
    return pending;
}

RecordStep armedStop = RecordStep::None;

bool stopsAfter(RecordStep step)
{
    if (armedStop != step) return false;
    armedStop = RecordStep::None;
    return true;
}

QString noteName() { return QStringLiteral("tablespending.txt"); }
QString keptName() { return QStringLiteral("keptrecords.txt"); }
// Where lines of those two files go that cannot be written as records:
// kept for a person to look at, never written into a sale file.
QString asideName() { return QStringLiteral("recordsaside.txt"); }

QString nameInData(const QString& path) { return QFileInfo(path).fileName(); }

bool isTableFile(const QString& name)
{
    static const QRegularExpression table(QStringLiteral("^opentablefile(0|[1-9][0-9]{0,2})\\.txt$"));
    const QRegularExpressionMatch m = table.match(name);
    return m.hasMatch() && m.captured(1).toInt() < tableslotcount;
}

// The files a kept or noted record goes to: the sale file or a table's
// file (a sale, a hold, an add). Refunds are written at once or not at all.
bool isRecordFile(const QString& name)
{
    return name == QLatin1String("mytodaydata.txt") || isTableFile(name);
}

// Whether a line reads as a record this register writes: a sale or a held
// order's record (32 fields), an add-on (27, for a table's file only),
// one line of printable text, its date "M/d/yyyy" (an add-on's "0/0/0000")
// and its number "mmddyyyyhhmmss" a real date and time of that date.
// Anything else, written into a sale file, would be read by every report
// as a sale.
bool readsAsRecord(QStringView line, const QString& file)
{
    if (std::any_of(line.begin(), line.end(), [](QChar c) {
            return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f;
        }))
        return false;
    const qsizetype fields = line.count(u',') + 1;
    if (fields != 27 && fields != 32)
        return false;
    const qsizetype first = line.indexOf(u',');
    const qsizetype second = line.indexOf(u',', first + 1);
    const QString date = line.first(first).toString();
    const QString number = line.sliced(first + 1, second - first - 1).toString();
    static const QRegularExpression dateform(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch d = dateform.match(date);
    if (!d.hasMatch())
        return false;
    if (number.size() != 14 ||
        !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) ||
        !QDateTime::fromString(number, QStringLiteral("MMddyyyyHHmmss")).isValid())
        return false;
    // An add-on is undated and goes to its table only: in the sale file
    // the day close would take it for a sale of another day.
    if (date == QLatin1String("0/0/0000"))
        return fields == addonfieldcount && isTableFile(file);
    // A sale's or a hold's number is taken on the day its record is
    // written; a record dated otherwise would file a day never rung.
    return QDate(d.captured(3).toInt(), d.captured(1).toInt(), d.captured(2).toInt()) ==
           dayofreceiptnumber(number);
}

// One kept record as one line of a note: its file, the tables it settles
// (file and text, the text in base64 so its line ends stay whole), then
// the record, which may hold tabs of its own.
QString entryText(const KeptLine& k)
{
    QStringList parts{nameInData(k.path), QString::number(k.settles.size())};
    for (const settledtext& t : k.settles)
        parts << nameInData(t.path) << QString::fromLatin1(textfile::toAnsi(t.text).toBase64());
    parts << k.line;
    return parts.join(u'\t');
}

// A line as entryText writes it, or nothing: a count that is no small
// number, a file that is none of the register's (another folder, another
// kind of file), a text that is no base64, or a record that does not read
// as one.
std::optional<KeptLine> entryOf(const QString& text)
{
    const QStringList parts = text.split(u'\t');
    if (parts.size() < 3 || !isRecordFile(parts[0]))
        return std::nullopt;
    const QString& count = parts[1];
    if (count.isEmpty() || count.size() > 3 ||
        !std::all_of(count.begin(), count.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const qsizetype n = count.toInt();
    if (n > tableslotcount || parts.size() < 3 + 2 * n)
        return std::nullopt;
    KeptLine k = keptLine(textfile::dataPath(parts[0]), QString(), {});
    k.tried = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& table = parts[2 + 2 * i];
        const QByteArray::FromBase64Result held = QByteArray::fromBase64Encoding(
            parts[3 + 2 * i].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!isTableFile(table) || !held)
            return std::nullopt;
        k.settles.append({textfile::dataPath(table), textfile::fromAnsi(*held)});
    }
    k.line = parts.mid(2 + 2 * n).join(u'\t');
    if (!readsAsRecord(k.line, parts[0])) return std::nullopt;
    return k;
}

} // namespace

QString keptrecordlines(const QString& entries)
{
    QString records;
    textfile::forEachLine(entries, [&](QStringView line) {
        if (const std::optional<KeptLine> k = entryOf(line.toString())) {
            records += k->line;
            records += QStringLiteral("\r\n");
        }
    });
    return records;
}

namespace {

bool holdsLine(const QString& path, const QString& line)
{
    return textfile::exists(path) && textfile::readLines(path).contains(line);
}

// Adds lines to the aside file, synced; false when one could not be.
bool putAside(const QStringList& lines)
{
    const QString aside = textfile::dataPath(asideName());
    for (const QString& line : lines)
        if (!holdsLine(aside, line) && !textfile::appendLine(aside, line))
            return false;
    return true;
}

// Lines of a note that do not read as records: put aside and said, or,
// when the aside file cannot take them, left where they are and said.
bool asideUnreadable(const QString& file, const QStringList& lines)
{
    if (lines.isEmpty())
        return true;
    const bool aside = putAside(lines);
    const QString count = lines.size() == 1
                              ? QStringLiteral("1 line that does not")
                              : QString::number(lines.size()) + QStringLiteral(" lines that do not");
    notices().append(aside ? QStringLiteral("data/%1 held %2 read as a record of this register. Nothing of "
                                            "it was written; it is kept in data/%3.")
                                 .arg(file, count, asideName())
                           : QStringLiteral("data/%1 holds %2 read as a record of this register. Nothing of "
                                            "it was written; data/%3 could not be written, so it stays in "
                                            "data/%1.")
                                 .arg(file, count, asideName()));
    return aside;
}

QString recordName(const KeptLine& k)
{
    QString text = QStringLiteral("sale %1 for data/%2").arg(k.line.section(u',', 1, 1), nameInData(k.path));
    for (const settledtext& t : k.settles)
        text += QStringLiteral(", paying the table of data/") + nameInData(t.path);
    return text;
}

// A kept record whose table another register paid meanwhile: not
// written (the table would be paid twice), kept aside and said.
bool asidePaidElsewhere(const KeptLine& k)
{
    const bool aside = putAside({entryText(k)});
    notices().append(
        QStringLiteral("The %1 was not written: the table was paid on another register meanwhile. ")
            .arg(recordName(k)) +
        (aside ? QStringLiteral("The record is kept in data/%1.").arg(asideName())
               : QStringLiteral("It stays kept: data/%1 could not be written.").arg(asideName())));
    return aside;
}

// Whether the record stands in its file already, or in the day file a day
// close has moved it to since.
bool written(const KeptLine& k)
{
    if (holdsLine(k.path, k.line)) return true;
    const QString day = dayclose::closeDate(k.line);
    return !day.isEmpty() && holdsLine(textfile::dataPath(day + QStringLiteral(".txt")), k.line);
}

// The tables whose files no longer begin with the text rung back: paid
// (on another register) since.
QStringList notHeld(const QList<settledtext>& settles)
{
    QStringList gone;
    for (const settledtext& t : settles)
        if (!t.text.isEmpty() && !textfile::readAll(t.path).startsWith(t.text))
            gone.append(nameInData(t.path));
    return gone;
}

// Takes each settled table's text off the head of its file; a file that
// no longer begins with it was settled already.
bool settle(const QList<settledtext>& settles)
{
    bool ok = true;
    for (const settledtext& t : settles) {
        const QString now = textfile::readAll(t.path);
        if (t.text.isEmpty() || !now.startsWith(t.text)) continue;
        // A file left with nothing holds one empty line, as an emptied
        // table's file always has.
        const QString rest = now.mid(t.text.size());
        ok = textfile::replaceAll(t.path, rest.isEmpty() ? QStringLiteral("\r\n") : rest) && ok;
    }
    return ok;
}

enum class Wrote { Yes, No, Stopped, Elsewhere };

// One record, under the data folder's lock. With tables to settle the
// step is noted first: a stop half-way is finished by the next step or
// start (record written: its tables are settled; not written: they stay
// held). A record paying a table whose file no longer holds what was rung
// back is not written: the table was paid meanwhile.
// On failure, `failed` names the file that failed.
Wrote writeOne(const KeptLine& k, bool mayBeWritten, QString& failed)
{
    failed = k.path;
    if (k.settles.isEmpty()) {
        if (mayBeWritten && written(k)) return Wrote::Yes;
        return textfile::appendLine(k.path, k.line) ? Wrote::Yes : Wrote::No;
    }
    // A table file that cannot be rewritten would stay held with its
    // order paid: the record waits instead.
    for (const settledtext& t : k.settles) {
        if (textfile::exists(t.path) && !textfile::replaceAll(t.path, textfile::readAll(t.path))) {
            failed = t.path;
            return Wrote::No;
        }
    }
    const QString note = textfile::dataPath(noteName());
    // A step noted before and not finished yet keeps its note: this one
    // waits rather than write over it.
    if (textfile::exists(note)) {
        failed = note;
        return Wrote::No;
    }
    const bool already = mayBeWritten && written(k);
    if (!already && !notHeld(k.settles).isEmpty())
        return Wrote::Elsewhere;
    if (!textfile::replaceAll(note, entryText(k) + QStringLiteral("\r\n"))) {
        failed = note;
        return Wrote::No;
    }
    if (stopsAfter(RecordStep::WriteNote)) return Wrote::Stopped;
    if (!already && !textfile::appendLine(k.path, k.line)) {
        textfile::remove(note);
        return Wrote::No;
    }
    if (stopsAfter(RecordStep::AppendRecord)) return Wrote::Stopped;
    // A table file that fails now keeps the note: the next step finishes it.
    if (!settle(k.settles)) return Wrote::Yes;
    if (stopsAfter(RecordStep::SettleTables)) return Wrote::Stopped;
    textfile::remove(note);
    return Wrote::Yes;
}

// Under the lock: what a stopped step left noted. Lines that do not read
// as one are put aside; the note goes once every step it holds is done.
void finishNote()
{
    const QString note = textfile::dataPath(noteName());
    if (!textfile::exists(note)) return;
    QStringList unreadable;
    bool done = true;
    for (const QString& text : textfile::readLines(note)) {
        if (text.isEmpty()) continue;
        const std::optional<KeptLine> k = entryOf(text);
        if (!k)
            unreadable.append(text);
        else if (written(*k) && !settle(k->settles))
            done = false;
    }
    if (!asideUnreadable(noteName(), unreadable) || !done)
        return;
    textfile::remove(note);
}

// Whether a file the record needs has failed in this pass: its records
// wait in order, the others' go on.
bool waits(const KeptLine& k, const QSet<QString>& failed)
{
    if (failed.contains(k.path)) return true;
    for (const settledtext& t : k.settles)
        if (failed.contains(t.path)) return true;
    return false;
}

bool keptHas(const QString& path, const QString& line);

// Under the lock: takes in the records of data/keptrecords.txt that this
// run does not hold yet (kept by another register, or by a run that
// stopped), after its own. A line that does not read as one is put aside;
// `stay` gets those the aside file could not take, which stay in the file.
// The file's lines as read; nothing when the file is there but cannot be
// read: it must then not be written over.
std::optional<QStringList> takeInKeptFile(QStringList& stay)
{
    const QString path = textfile::dataPath(keptName());
    bool ok = true;
    const QStringList lines = textfile::exists(path) ? textfile::readLines(path, &ok) : QStringList();
    if (!ok) return std::nullopt;
    // The file is what every register goes by: a record this run saved
    // there that is gone from it was written (or put aside) by another
    // register since, and is not written again from memory.
    const QSet<QString> there(lines.begin(), lines.end());
    QList<KeptLine>& kept = keptLines();
    kept.removeIf([&](const KeptLine& k) { return k.saved && !there.contains(entryText(k)); });
    QSet<QString> mine;
    for (const KeptLine& k : std::as_const(kept))
        mine.insert(entryText(k));
    QStringList unreadable;
    for (const QString& text : lines) {
        if (text.isEmpty() || mine.contains(text)) continue;
        std::optional<KeptLine> k = entryOf(text);
        if (!k) {
            unreadable.append(text);
        } else if (!keptHas(k->path, k->line)) {
            k->saved = true;
            keptLines().append(*k);
        }
    }
    if (!asideUnreadable(keptName(), unreadable))
        stay = unreadable;
    return lines;
}

// Under the lock: data/keptrecords.txt made to hold exactly the records
// still kept (and `stay`), so a stop at any moment loses none of them and
// the other register sees them; removed when none is left. A record
// written since by any register is no longer in it. `there`: the lines the
// file held when taken in, under the same lock.
void saveKeptFile(const QStringList& stay, const QStringList& there)
{
    QList<KeptLine>& kept = keptLines();
    QStringList lines = stay;
    for (const KeptLine& k : std::as_const(kept))
        lines.append(entryText(k));
    const QString path = textfile::dataPath(keptName());
    bool saved = false;
    if (lines == there)
        saved = true;
    else if (lines.isEmpty())
        saved = textfile::remove(path);
    else
        saved = textfile::replaceLines(path, lines);
    if (saved)
        for (KeptLine& k : kept)
            k.saved = true;
}

// Writes the kept records in order, this run's and those data/keptrecords.txt
// holds, and leaves that file holding the ones still kept. A record not
// tried before whose table was paid meanwhile is dropped into `refused`
// (its sale is refused on the screen); one tried before, which a screen
// showed as kept, is put aside.
bool writeKept(QList<KeptLine>* refused = nullptr)
{
    QList<KeptLine>& kept = keptLines();
    if (kept.isEmpty() && !textfile::exists(textfile::dataPath(keptName()))) {
        // Nothing kept anywhere; only a step a stop cut short may wait.
        if (textfile::exists(textfile::dataPath(noteName()))) {
            const datalock::Hold lock;
            finishNote();
        }
        return true;
    }
    const datalock::Hold lock;
    if (lock.ready())
        finishNote();
    QStringList stay;
    // A file that cannot be read is read again at the next step, and not
    // written over meanwhile; this run's records are still written.
    const std::optional<QStringList> there = takeInKeptFile(stay);
    // A day close that stopped half-way and cannot be put right yet could
    // empty the file over these lines: they stay kept.
    if (lock.ready()) {
        QSet<QString> failed;
        QList<KeptLine> left;
        for (KeptLine& k : kept) {
            if (!waits(k, failed)) {
                QString failedfile;
                const bool tried = k.tried;
                const Wrote w = writeOne(k, tried, failedfile);
                k.tried = true;
                if (w == Wrote::Yes) continue;
                if (w == Wrote::Elsewhere) {
                    if (!tried && refused)
                        refused->append(k);
                    else if (!asidePaidElsewhere(k))
                        left.append(k);
                    continue;
                }
                if (w == Wrote::Stopped) return false;
                k.refused = failedfile;
                failed.insert(failedfile);
            }
            left.append(k);
        }
        kept = left;
    }
    if (there)
        saveKeptFile(stay, *there);
    return kept.isEmpty();
}

bool keptHas(const QString& path, const QString& line)
{
    for (const KeptLine& k : std::as_const(keptLines()))
        if (k.path == path && k.line == line) return true;
    return false;
}

} // namespace

Recorded recordsale(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    keptLines().append(keptLine(path, line, settles));
    QList<KeptLine> refused;
    writeKept(&refused);
    for (const KeptLine& k : std::as_const(refused))
        if (k.path == path && k.line == line)
            return Recorded::PaidElsewhere;
    return keptHas(path, line) ? Recorded::Kept : Recorded::Written;
}

QString salenotrecordedmessage(const QString& path, const QString& line)
{
    const KeptLine* found = nullptr;
    for (const KeptLine& k : std::as_const(keptLines()))
        if (k.path == path && k.line == line) found = &k;
    const QString refused =
        QStringLiteral("data/") + nameInData(found && !found->refused.isEmpty() ? found->refused : path);
    if (!found || found->saved)
        return QStringLiteral("This sale was not recorded: %1 could not be written.\n"
                              "The sale is kept in data/%2 and will be written with the next sale "
                              "(or at the next start).")
            .arg(refused, keptName());
    return QStringLiteral("This sale was not recorded: %1 could not be written, and data/%2 could "
                          "not keep it either.\n"
                          "The sale is NOT kept: it is only in this register's memory and is lost "
                          "if the register stops. It is written with the next sale once the files "
                          "can be written; keep the register open until then.")
        .arg(refused, keptName());
}

bool appendsalerecord(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    return recordsale(path, line, settles) == Recorded::Written;
}

Recorded recordnow(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    const datalock::Hold lock;
    finishNote();
    QString failed;
    switch (writeOne(keptLine(path, line, settles), false, failed)) {
    case Wrote::Yes:
        return Recorded::Written;
    case Wrote::Elsewhere:
        return Recorded::PaidElsewhere;
    default:
        return Recorded::NotWritten;
    }
}

bool writerecordnow(const QString& path, const QString& line, const QList<settledtext>& settles)
{
    return recordnow(path, line, settles) == Recorded::Written;
}

QStringList tablespaidelsewhere(const QList<settledtext>& settles)
{
    const datalock::Hold lock;
    finishNote();
    return notHeld(settles);
}

QString paidelsewheremessage(const QStringList& tablefiles)
{
    QStringList named;
    for (const QString& f : tablefiles)
        named.append(QStringLiteral("data/") + f);
    return QStringLiteral("This table was paid on another register: %1 no longer holds the order "
                          "rung back. Nothing was recorded; the ticket stays on the screen to be "
                          "cleared.")
        .arg(named.join(QStringLiteral(", ")));
}

QString keptpaymentof(const QString& path, const QString& filetext)
{
    for (const KeptLine& k : std::as_const(keptLines()))
        for (const settledtext& t : k.settles)
            if (t.path == path && !t.text.isEmpty() && filetext.startsWith(t.text))
                return recordName(k);
    return {};
}

QString keptpaymentmessage(const QString& kept)
{
    return QStringLiteral("This table is paid: the %1 is kept and not written yet. It is written, "
                          "and the table emptied, as soon as the files can be written (at the "
                          "latest at the next start).")
        .arg(kept);
}

QStringList takerecordnotices() { return std::exchange(notices(), {}); }

bool writekeptsalerecords() { return writeKept(); }

qsizetype keptsalerecordcount()
{
    return keptLines().size();
}

QStringList keptsalerecordnames()
{
    QStringList names;
    for (const KeptLine& k : std::as_const(keptLines()))
        names.append(recordName(k));
    return names;
}

bool savekeptsalerecords()
{
    QList<KeptLine>& kept = keptLines();
    if (kept.isEmpty()) return true;
    const datalock::Hold lock;
    QStringList stay;
    const std::optional<QStringList> there = takeInKeptFile(stay);
    if (!there) return false;
    saveKeptFile(stay, *there);
    if (!std::all_of(kept.begin(), kept.end(), [](const KeptLine& k) { return k.saved; }))
        return false;
    kept.clear();
    return true;
}

void recoverrecords()
{
    writeKept();
}

void clearkeptsalerecords()
{
    keptLines().clear();
    notices().clear();
    armedStop = RecordStep::None;
}

void stopAfterRecordStepOnce(RecordStep step) { armedStop = step; }

} // namespace sales
