#include "reports/dayclose.h"

#include "order/salerecord.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QStringView>

namespace dayclose {

namespace {

const QString emptyLine = QStringLiteral("\r\n");

Step armedFailure = Step::None;

QString saleFileName() { return QStringLiteral("mytodaydata.txt"); }
QString datesFileName() { return QStringLiteral("data_dates.txt"); }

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

// A file's content before the filing touched it, to put it back.
struct Saved {
    QString name;
    bool existed = false;
    QString text;
};

// False when the file is there but cannot be read (a folder in its place).
bool save(const QString& name, Saved& out)
{
    out.name = name;
    const QString path = textfile::dataPath(name);
    out.existed = textfile::exists(path);
    if (!out.existed) {
        out.text.clear();
        return true;
    }
    bool ok = false;
    out.text = textfile::readAll(path, &ok);
    return ok;
}

// Puts a saved file back: its old bytes, or no file when it had none.
bool restore(const Saved& s)
{
    const QString path = textfile::dataPath(s.name);
    if (s.existed) return textfile::replaceAll(path, s.text);
    return textfile::remove(path);
}

// Old text followed by the new lines; a missing final line break in the old
// text is supplied first, so the seam never merges two lines.
QString appended(const QString& old, const QString& added)
{
    return textfile::withLastLineEnded(old) + added;
}

Result failure(Result r, Step step, const QString& reason)
{
    r.outcome = Outcome::Failed;
    r.failedStep = step;
    r.reason = reason;
    return r;
}

// Undoes the writes already made, newest first; the text says what could
// not be put back.
QString undo(std::initializer_list<const Saved*> written)
{
    QString problems;
    for (const Saved* s : written) {
        if (!restore(*s))
            problems += QStringLiteral(" ") + shown(s->name)
                        + QStringLiteral(" could not be put back either.");
    }
    return problems;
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

CloseCheck closeCheck(const QString& closemode, const QString& daytext, const QString& today,
                      bool screenattached, const QString& clocklabel)
{
    const std::optional<QString> newest = newestSaleDate(daytext);
    if (!newest) return CloseCheck::Nothing;
    if (closemode.isEmpty() || closemode == u"0")
        return *newest == today ? CloseCheck::ReloadOnly : CloseCheck::FileAtDateChange;
    if (screenattached && clocklabel == closemode) return CloseCheck::FileAtClockTime;
    return CloseCheck::Nothing;
}

Result fileTheDay()
{
    Result r;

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

    // The date that names the day file.
    r.dayname = closeDate(r.daytext);
    if (r.dayname.isEmpty()) {
        r.outcome = Outcome::NothingToFile;
        return r;
    }
    const QString dayFile = r.dayname + QStringLiteral(".txt");

    // The day file, the date list and the emptied sale file go together.
    Saved day, dates;
    if (!save(dayFile, day))
        return failure(r, Step::WriteDayFile,
                       QStringLiteral("Day not closed: ") + shown(dayFile)
                           + QStringLiteral(" could not be read."));
    if (!writeData(Step::WriteDayFile, dayFile, appended(day.text, r.daytext + emptyLine)))
        return failure(r, Step::WriteDayFile,
                       QStringLiteral("Day not closed: ") + shown(dayFile)
                           + QStringLiteral(" could not be written."));

    if (!save(datesFileName(), dates)
        || !writeData(Step::ListDate, datesFileName(),
                      appended(dates.text, r.dayname + emptyLine))) {
        const QString more = undo({&day});
        return failure(r, Step::ListDate,
                       QStringLiteral("Day not closed: ") + shown(datesFileName())
                           + QStringLiteral(" could not be written.") + more);
    }

    // An atomic replace: on failure the sale file still holds every sale.
    if (!writeData(Step::EmptySaleFile, saleFileName(), emptyLine)) {
        const QString more = undo({&dates, &day});
        return failure(r, Step::EmptySaleFile,
                       QStringLiteral("Day not closed: ") + shown(saleFileName())
                           + QStringLiteral(" could not be emptied.") + more);
    }

    // The held-order files are left alone: an order still held is unpaid,
    // no sale of the day just filed, and stays held into the next one.
    r.outcome = Outcome::Done;
    return r;
}

Result settle()
{
    const QString salePath = textfile::dataPath(saleFileName());
    if (!textfile::exists(salePath)) {
        Result r;
        textfile::ensureDataFolder();
        if (!writeData(Step::CreateSaleFile, saleFileName(), emptyLine))
            return failure(r, Step::CreateSaleFile,
                           shown(saleFileName()) + QStringLiteral(" could not be created."));
        r.outcome = Outcome::SaleFileCreated;
        return r;
    }
    return fileTheDay();
}

void failStepOnce(Step step) { armedFailure = step; }

} // namespace dayclose
