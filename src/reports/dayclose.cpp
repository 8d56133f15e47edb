#include "reports/dayclose.h"

#include "order/salerecord.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QCryptographicHash>
#include <QStringView>

#include <limits>

namespace dayclose {

namespace {

const QString emptyLine = QStringLiteral("\r\n");

Step armedFailure = Step::None;
Step armedStop = Step::None;

QString saleFileName() { return QStringLiteral("mytodaydata.txt"); }
QString datesFileName() { return QStringLiteral("data_dates.txt"); }
QString journalName() { return QStringLiteral("dayclosepending.txt"); }

// How a file name reads in a status text: relative to the program folder.
QString shown(const QString& name) { return QStringLiteral("data/") + name; }

// Replaces a data file whole (atomic), honouring the test hook.
bool writeData(Step step, const QString& name, const QString& text)
{
    if (armedFailure == step) {
        armedFailure = Step::None;
        textfile::failNextWrite();
    }
    return textfile::replaceAll(textfile::dataPath(name), text);
}

// The test hook that plays a power cut right after a step.
bool stopsAfter(Step step)
{
    if (armedStop != step) return false;
    armedStop = Step::None;
    return true;
}

// A file as it was before the filing: false when it is there but cannot
// be read (a folder in its place).
bool readOld(const QString& name, bool& existed, QString& text)
{
    const QString path = textfile::dataPath(name);
    existed = textfile::exists(path);
    text.clear();
    if (!existed) return true;
    bool ok = false;
    text = textfile::readAll(path, &ok);
    return ok;
}

// The date of a day file's name "mm-dd-yyyy" (the ".txt" left off);
// invalid when it is none.
QDate dayOfName(const QString& name)
{
    const QDate d = textrules::parseShortDate(QString(name).replace(u'-', u'/'));
    return d.isValid() && name == textrules::dateDashed(d) ? d : QDate();
}

// "mm-dd-yyyy.txt" of a calendar date.
bool isDayFileName(const QString& name)
{
    return name.endsWith(QStringLiteral(".txt")) && dayOfName(name.chopped(4)).isValid();
}

QString fingerprint(QStringView text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(textfile::toAnsi(text.toString()), QCryptographicHash::Sha1)
            .toHex());
}

// What the filing adds to one file: `text` goes in at character (= byte)
// `at`, the old end of the file. Every file the filing adds to is listed
// in the close's note before the first of them is written, so a close
// that stopped half-way can take exactly its own text out again.
struct Insert {
    QString name;
    bool existed = false;
    qsizetype at = 0;
    QString text;
    QString old;   // the file's text before (not noted)
};

// The close's note, data/dayclosepending.txt: the length and fingerprint of
// the sale file's text being filed, the day after which records stay in the
// sale file ("keep mm-dd-yyyy", when the closing register's date is known),
// one line per insert, and last how far
// the filing got: "step adding" while it writes the day files and the date
// list, "step filed" once every one of them holds its text. It exists only
// while a filing runs; one left behind means a filing stopped there.
QString noteText(const QString& daytext, const QDate& keepAfter, const QList<Insert>& inserts,
                 bool filed)
{
    QString note = QStringLiteral("sale ") + QString::number(daytext.size()) + u' '
                   + fingerprint(daytext) + emptyLine;
    if (keepAfter.isValid())
        note += QStringLiteral("keep ") + textrules::dateDashed(keepAfter) + emptyLine;
    for (const Insert& in : inserts)
        note += QStringLiteral("file ") + QString::number(in.existed ? 1 : 0) + u' '
                + QString::number(in.at) + u' ' + QString::number(in.text.size()) + u' '
                + fingerprint(in.text) + u' ' + in.name + emptyLine;
    note += (filed ? QStringLiteral("step filed") : QStringLiteral("step adding")) + emptyLine;
    return note;
}

struct NoteEntry {
    QString name;
    bool existed = false;
    qsizetype at = 0;
    qsizetype size = 0;
    QString print;
};

struct Note {
    qsizetype saleSize = 0;
    QString salePrint;
    QList<NoteEntry> entries;
    QDate keepAfter;   // invalid: the sale file is emptied
    // Whether every file held its text; nothing for a note written before
    // notes said how far the filing got.
    std::optional<bool> filed;
};

// Whether `size` characters at `at` can lie in a file: neither negative,
// and their end a number the arithmetic on it can hold. A note damaged to
// hold offsets near the largest number is no note of a filing.
bool inFileRange(qint64 at, qint64 size)
{
    return at >= 0 && size >= 0 && size <= std::numeric_limits<qsizetype>::max() - at;
}

// The note's lines; nothing when a line does not read as the note writes it.
std::optional<Note> readNote(const QString& text)
{
    Note note;
    bool good = true;
    bool first = true;
    textfile::forEachLine(text, [&](QStringView line) {
        if (line.isEmpty()) return false;
        const QList<QStringView> f = line.split(u' ');
        bool ok1 = false, ok2 = false, ok3 = false;
        if (note.filed) {
            good = false;   // nothing follows the step
        } else if (first) {
            first = false;
            note.saleSize = f.size() == 3 && f[0] == u"sale" ? f[1].toLongLong(&ok1) : 0;
            note.salePrint = f.value(2).toString();
            good = ok1 && inFileRange(note.saleSize, 0);
        } else if (f.size() == 2 && f[0] == u"keep" && note.entries.isEmpty()
                   && !note.keepAfter.isValid()) {
            note.keepAfter = dayOfName(f[1].toString());
            good = note.keepAfter.isValid();
        } else if (f.size() == 2 && f[0] == u"step") {
            good = f[1] == u"adding" || f[1] == u"filed";
            note.filed = f[1] == u"filed";
        } else {
            NoteEntry e;
            good = f.size() == 6 && f[0] == u"file";
            if (good) {
                e.existed = f[1] == u"1";
                e.at = f[2].toLongLong(&ok1);
                e.size = f[3].toLongLong(&ok2);
                e.print = f[4].toString();
                e.name = f[5].toString();
                // Only a day file or the date list: the name came from a file.
                ok3 = e.name == datesFileName() || isDayFileName(e.name);
                good = ok1 && ok2 && ok3 && inFileRange(e.at, e.size);
            }
            note.entries.append(e);
        }
        return !good;
    });
    if (!good || first) return std::nullopt;
    return note;
}

QList<NoteEntry> entriesOf(const QList<Insert>& inserts)
{
    QList<NoteEntry> entries;
    for (const Insert& in : inserts)
        entries.append({in.name, in.existed, in.at, in.text.size(), fingerprint(in.text)});
    return entries;
}

// Takes each noted insert out of its file again where it stands, last file
// first. Empty when done; otherwise the file that could not be rewritten.
QString takeBack(const QList<NoteEntry>& entries)
{
    for (qsizetype k = entries.size() - 1; k >= 0; --k) {
        const NoteEntry& e = entries[k];
        bool existed = false;
        QString text;
        if (!readOld(e.name, existed, text))
            return e.name;
        if (!existed || text.size() < e.at + e.size ||
            fingerprint(QStringView(text).mid(e.at, e.size)) != e.print)
            continue;   // never written
        const QString before = text.left(e.at) + text.mid(e.at + e.size);
        const QString path = textfile::dataPath(e.name);
        if (!(!e.existed && before.isEmpty() ? textfile::remove(path) : textfile::replaceAll(path, before)))
            return e.name;
    }
    return QString();
}

// The sale date of one line, invalid when it has none.
QDate dateOfLine(QStringView line)
{
    const qsizetype comma = line.indexOf(u',');
    return textrules::parseShortDate((comma < 0 ? line : line.left(comma)).trimmed().toString());
}

// A day's text parted into what a close files and what it keeps in the
// sale file: the records dated after `keepAfter`, rung on a register whose
// clock has already passed this one's day. A damaged line without a date
// goes with the dated line before it (lines before the first dated line
// with that one); empty lines are filed. With nothing to keep the whole
// text is filed as it stands and `kept` is one empty line, the emptied
// sale file; otherwise `kept` is an empty line and the kept lines, each
// ended by CR LF, and `filed` the other lines, each ended by CR LF.
struct Parted {
    QString filed;
    QString kept;
};

Parted splitLater(const QString& daytext, const QDate& keepAfter)
{
    if (!keepAfter.isValid()) return {daytext, emptyLine};
    QList<QStringView> lines;
    QList<int> later;   // 1 kept, 0 filed, -1 undecided (no date)
    textfile::forEachLine(daytext, [&](QStringView line) {
        lines.append(line);
        const QDate d = line.isEmpty() ? QDate() : dateOfLine(line);
        later.append(d.isValid() ? int(d > keepAfter) : -1);
    });
    int first = -1;
    for (int v : std::as_const(later))
        if (v >= 0) {
            first = v;
            break;
        }
    if (!later.contains(1)) return {daytext, emptyLine};

    Parted p;
    p.kept = emptyLine;
    int current = first;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (later[k] >= 0) current = later[k];
        if (lines[k].isEmpty()) {
            if (k + 1 < lines.size()) p.filed += emptyLine;   // the part after the last line end is none
            continue;
        }
        QString& to = current == 1 ? p.kept : p.filed;
        to += lines[k];
        to += emptyLine;
    }
    return p;
}

// Finishes what a filing that stopped half-way left (a power cut, a kill,
// a failed step), from its note alone: stopped before every file held its
// text, each file gets its inserted text taken out again, so the next
// filing files every sale once; stopped after, the sale file is emptied
// (nothing has written it since: every writer runs this first). Empty when
// all is put right; otherwise the file that could not be.
QString finishEarlierFiling()
{
    const datalock::Hold lock;
    const QString notePath = textfile::dataPath(journalName());
    if (!textfile::exists(notePath)) return QString();
    bool ok = false;
    const QString noteText = textfile::readAll(notePath, &ok);
    if (!ok) return journalName();
    const std::optional<Note> note = readNote(noteText);
    if (note) {
        bool filed = note->filed.value_or(false);
        if (!note->filed) {
            // A note from before notes said how far the filing got: the
            // filing was complete once the sale file no longer started
            // with the text it filed.
            bool existed = false;
            QString sale;
            if (!readOld(saleFileName(), existed, sale))
                return saleFileName();
            filed = !(sale.size() >= note->saleSize &&
                      fingerprint(QStringView(sale).left(note->saleSize)) == note->salePrint);
            if (filed)
                return textfile::remove(notePath) ? QString() : journalName();
        }
        if (filed) {
            // The records the close keeps are still in the sale file
            // (nothing has written it since), or are all it holds.
            QString kept = emptyLine;
            if (note->keepAfter.isValid()) {
                bool existed = false;
                QString sale;
                if (!readOld(saleFileName(), existed, sale))
                    return saleFileName();
                kept = splitLater(sale, note->keepAfter).kept;
            }
            if (!textfile::replaceAll(textfile::dataPath(saleFileName()), kept))
                return saleFileName();
        } else if (const QString left = takeBack(note->entries); !left.isEmpty()) {
            return left;
        }
    }
    // A note that does not read as one is none of the filing's.
    if (!textfile::remove(notePath)) return journalName();
    return QString();
}

// The sale date of one line as a day file's date, empty when it has none.
QString dayOfLine(QStringView line)
{
    const QDate d = dateOfLine(line);
    return d.isValid() ? textrules::dateDashed(d) : QString();
}

// What one day file takes.
struct DayBlock {
    QString dayname;
    QString text;
};

// The day's text sorted into day files by the sale date of each line, in
// the order the dates first appear. A line without a date (an empty line,
// a damaged line) stays with the line before it (lines before the first
// dated line with that one). Each block is its lines, each ended by CR LF,
// and one more CR LF; a text of one date is filed as it stands, followed by
// CR LF.
QList<DayBlock> dayBlocks(const QString& daytext, const QString& closedate)
{
    QList<QStringView> lines;
    QStringList days;
    QString first;
    bool oneDay = true;
    textfile::forEachLine(daytext, [&](QStringView line) {
        lines.append(line);
        days.append(dayOfLine(line));
        if (first.isEmpty()) first = days.last();
        oneDay = oneDay && (days.last().isEmpty() || days.last() == closedate);
    });
    if (oneDay) return {{closedate, daytext + emptyLine}};

    // The part after the last line end is no line of its own.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    QList<DayBlock> blocks;
    QString day = first;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (!days[k].isEmpty()) day = days[k];
        qsizetype b = 0;
        while (b < blocks.size() && blocks[b].dayname != day) ++b;
        if (b == blocks.size()) blocks.append({day, QString()});
        blocks[b].text += lines[k];
        blocks[b].text += emptyLine;
    }
    for (DayBlock& blk : blocks) blk.text += emptyLine;
    return blocks;
}

Result failure(Result r, Step step, const QString& reason)
{
    r.outcome = Outcome::Failed;
    r.failedStep = step;
    r.reason = reason;
    return r;
}

// A failed step takes back what the filing wrote, and the note goes; the
// text says what could not be put back (the next filing tries again).
QString undo(const QList<Insert>& inserts)
{
    QString left = takeBack(entriesOf(inserts));
    if (left.isEmpty() && !textfile::remove(textfile::dataPath(journalName())))
        left = journalName();
    if (left.isEmpty()) return QString();
    return QStringLiteral(" ") + shown(left)
           + QStringLiteral(" could not be put back yet; the next close puts it right.");
}

// Calls f(line) for the non-empty lines of a text from the last to the
// first (the lines sales::forEachSaleRecord walks, in reverse), until f
// returns true.
template <class F>
void newestFirst(const QString& daytext, F&& f)
{
    textfile::forEachLineBackwards(daytext, [&](QStringView line) {
        return !line.isEmpty() && f(line);
    });
}

} // namespace

QString closeDate(const QString& daytext)
{
    QString date;
    newestFirst(daytext, [&](QStringView line) {
        const sales::salerecord r = sales::parsesalerecord(daytext, line);
        const QDate d = textrules::parseShortDate(r.saledate().toString());
        if (d.isValid()) date = textrules::dateDashed(d);
        return d.isValid();
    });
    return date;
}

std::optional<QString> newestSaleDate(const QString& daytext)
{
    std::optional<QString> date;
    newestFirst(daytext, [&](QStringView line) {
        date = sales::parsesalerecord(daytext, line).saledate().trimmed().toString();
        return true;
    });
    return date;
}

namespace {

// Whether a line of the day's text is a sale of `today`, newest first.
bool holdsSaleOf(const QString& daytext, const QString& today)
{
    bool found = false;
    newestFirst(daytext, [&](QStringView line) {
        found = sales::parsesalerecord(daytext, line).saledate().trimmed() == today;
        return found;
    });
    return found;
}

// Whether the newest record is of an earlier day than today while today's
// sales stand before it: a record written late (kept while its file
// refused it and written at the next start, or rung on a register whose
// clock stands behind). Today has begun; filing now would close it at
// noon.
bool writtenLate(const QString& newest, const QString& daytext, const QString& today)
{
    const QDate n = textrules::parseShortDate(newest);
    const QDate t = textrules::parseShortDate(today);
    return n.isValid() && t.isValid() && n < t && holdsSaleOf(daytext, today);
}

// Whether the newest dated record is of a day after today (a damaged line
// after it does not hide it): rung on the other register, whose clock has
// passed midnight before this one's. This register's day has not ended;
// filing now would take its own sales of today, and the other's first
// sales of the new day, out of the reports. The day is filed once this
// register's own date reaches it.
bool ofLaterDay(const QString& daytext, const QString& today)
{
    const QDate n = dayOfName(closeDate(daytext));
    const QDate t = textrules::parseShortDate(today);
    return n.isValid() && t.isValid() && n > t;
}

} // namespace

CloseCheck closeCheck(const QString& closemode, const QString& daytext, const QString& today,
                      bool screenattached, const QString& clocklabel)
{
    const std::optional<QString> newest = newestSaleDate(daytext);
    if (!newest) return CloseCheck::Nothing;
    if (closemode.isEmpty() || closemode == u"0")
        return *newest == today || ofLaterDay(daytext, today) || writtenLate(*newest, daytext, today)
                   ? CloseCheck::ReloadOnly
                   : CloseCheck::FileAtDateChange;
    if (screenattached && clocklabel == closemode) return CloseCheck::FileAtClockTime;
    return CloseCheck::Nothing;
}

Result fileTheDay(const QString& today, bool atDateChange)
{
    Result r;
    // No other register appends a sale between the read and the emptying.
    const datalock::Hold lock;

    if (const QString left = finishEarlierFiling(); !left.isEmpty())
        return failure(r, Step::FinishEarlierClose,
                       QStringLiteral("Day not closed: an earlier close stopped half-way and ")
                           + shown(left) + QStringLiteral(" could not be put right."));

    // Read the day's sale file.
    const QString salePath = textfile::dataPath(saleFileName());
    if (textfile::exists(salePath)) {
        bool ok = false;
        r.daytext = textfile::readAll(salePath, &ok);
        if (!ok) {
            r.daytext.clear();
            return failure(r, Step::ReadSaleFile,
                           QStringLiteral("Day not closed: ") + shown(saleFileName())
                               + QStringLiteral(" could not be read."));
        }
    }

    // The first look was made without the lock; what the sale file holds
    // now decides.
    const bool stillDue = !atDateChange
                          || closeCheck(QString(), r.daytext, today, false, QString())
                                 == CloseCheck::FileAtDateChange;

    // Records of a day after this register's today stay for the day they
    // were rung in: the other register's day is not over.
    const QDate keepAfter = textrules::parseShortDate(today);
    const Parted parted = splitLater(r.daytext, keepAfter);

    // The date of the newest sale filed; none: nothing to file.
    r.dayname = stillDue ? closeDate(parted.filed) : QString();
    if (r.dayname.isEmpty()) {
        r.outcome = Outcome::NothingToFile;
        return r;
    }

    // Each sale goes to the day file of the day it was rung.
    QList<Insert> inserts;
    for (const DayBlock& b : dayBlocks(parted.filed, r.dayname)) {
        Insert in;
        in.name = b.dayname + QStringLiteral(".txt");
        if (!readOld(in.name, in.existed, in.old))
            return failure(r, Step::WriteDayFile,
                           QStringLiteral("Day not closed: ") + shown(in.name)
                               + QStringLiteral(" could not be read."));
        in.at = in.old.size();
        in.text = textfile::withLastLineEnded(in.old).mid(in.at) + b.text;
        inserts.append(in);
        r.daynames.append(b.dayname);
    }

    // A date already listed (closed before, or by another register) is
    // not listed again.
    Insert dates;
    dates.name = datesFileName();
    if (!readOld(dates.name, dates.existed, dates.old))
        return failure(r, Step::ListDate,
                       QStringLiteral("Day not closed: ") + shown(dates.name)
                           + QStringLiteral(" could not be read."));
    QStringList known;
    textfile::forEachLine(dates.old, [&](QStringView l) { known.append(l.trimmed().toString()); });
    QString newDates;
    for (const QString& day : std::as_const(r.daynames))
        if (!known.contains(day)) {
            newDates += day + emptyLine;
            known.append(day);
        }
    if (!newDates.isEmpty()) {
        dates.at = dates.old.size();
        dates.text = textfile::withLastLineEnded(dates.old).mid(dates.at) + newDates;
        inserts.append(dates);
    }

    // The note first: from here on a stop at any step is put right later.
    if (!writeData(Step::WriteJournal, journalName(), noteText(r.daytext, keepAfter, inserts, false)))
        return failure(r, Step::WriteJournal,
                       QStringLiteral("Day not closed: the data folder could not be written (")
                           + shown(journalName()) + QStringLiteral(")."));
    if (stopsAfter(Step::WriteJournal)) return failure(r, Step::WriteJournal, QString());

    for (const Insert& in : std::as_const(inserts)) {
        const Step step = in.name == datesFileName() ? Step::ListDate : Step::WriteDayFile;
        if (!writeData(step, in.name, in.old + in.text)) {
            const QString more = undo(inserts);
            return failure(r, step,
                           QStringLiteral("Day not closed: ") + shown(in.name)
                               + QStringLiteral(" could not be written.") + more);
        }
        if (stopsAfter(step)) return failure(r, step, QString());
    }

    // From here a stop is finished, not undone: the sale file is emptied.
    if (!writeData(Step::MarkFiled, journalName(), noteText(r.daytext, keepAfter, inserts, true))) {
        const QString more = undo(inserts);
        return failure(r, Step::MarkFiled,
                       QStringLiteral("Day not closed: the data folder could not be written (") +
                           shown(journalName()) + QStringLiteral(").") + more);
    }
    if (stopsAfter(Step::MarkFiled))
        return failure(r, Step::MarkFiled, QString());

    // The filing is done once the sale file is emptied (an atomic replace:
    // on failure it still holds every sale, so the note says "adding" again
    // before the day files are taken back).
    if (!writeData(Step::EmptySaleFile, saleFileName(), parted.kept)) {
        QString more;
        if (textfile::replaceAll(textfile::dataPath(journalName()), noteText(r.daytext, keepAfter, inserts, false)))
            more = undo(inserts);
        else
            more = QStringLiteral(" ") + shown(journalName()) +
                   QStringLiteral(" could not be written; the next close puts it right.");
        return failure(r, Step::EmptySaleFile,
                       QStringLiteral("Day not closed: ") + shown(saleFileName())
                           + QStringLiteral(" could not be emptied.") + more);
    }
    if (stopsAfter(Step::EmptySaleFile)) return failure(r, Step::EmptySaleFile, QString());
    // A note left here is cleared by the next filing, which empties the
    // sale file once more (nothing has written it since).
    textfile::remove(textfile::dataPath(journalName()));

    // The held-order files are left alone: an order still held is unpaid,
    // no sale of the day just filed, and stays held into the next one.
    r.outcome = Outcome::Done;
    return r;
}

QString finishStoppedClose()
{
    const QString left = finishEarlierFiling();
    if (left.isEmpty())
        return QString();
    return QStringLiteral("An earlier day close stopped half-way and ") + shown(left) +
           QStringLiteral(" could not be put right. No sale, edit or refund is written until "
                          "it can be; the next close tries again.");
}

void finishStoppedClosesFirst()
{
    datalock::setFirstWork([] { return finishEarlierFiling().isEmpty(); });
}

Result settle(const QString& today)
{
    const QString salePath = textfile::dataPath(saleFileName());
    {
        const datalock::Hold lock;   // no sale appended while it is created
        if (!textfile::exists(salePath)) {
            Result r;
            textfile::ensureDataFolder();
            if (!writeData(Step::CreateSaleFile, saleFileName(), emptyLine))
                return failure(r, Step::CreateSaleFile,
                               shown(saleFileName()) + QStringLiteral(" could not be created."));
            r.outcome = Outcome::SaleFileCreated;
            return r;
        }
    }
    return fileTheDay(today);
}

QString failureMessage(const Result& r)
{
    if (!r.failed()) return QString();
    if (r.failedStep == Step::CreateSaleFile) return r.reason;
    return r.reason
           + QStringLiteral("\nThe day was not closed. The sales are safe: they stay in "
                            "data/mytodaydata.txt, and the next close files them.");
}

void failStepOnce(Step step) { armedFailure = step; }

void stopAfterStepOnce(Step step) { armedStop = step; }

} // namespace dayclose
