/*
 * Keeps the note file in the data folder: load() reads it, or creates it holding one empty line,
 * and save() replaces it only while it still holds what the caller last saw. Both return the
 * file's whole text as held, with its stamp. The caller passes held back to save(), which compares
 * it with the file under the data lock, so the check and the write count as one step.
 */
#include "reports/stocknote.h"

#include "platform/datalock.h"

namespace stocknote {

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

QString path() { return textfile::dataPath(QStringLiteral("outofstock.txt")); }

Loaded load()
{
    Loaded l;
    const QString p = path();
    if (!textfile::exists(p)) {
        // Created under the lock: a note the other register saves first is kept.
        const datalock::Hold lock;
        // Checked again with the lock held: if the file appeared in between, this branch is left
        // and the file is read below like any found one.
        if (!textfile::exists(p)) {
            textfile::ensureDataFolder();
            l.ok = textfile::replaceAll(p, crlf);
            if (!l.ok)
                l.error = QStringLiteral("data/outofstock.txt could not be created.");
            l.held = l.ok ? crlf : QString();
            l.stamp = textfile::stamp(p);
            return l;
        }
    }
    l.found = true;
    l.stamp = textfile::stamp(p);
    l.text = textfile::readAll(p, &l.ok);
    if (!l.ok)
        l.error = QStringLiteral("data/outofstock.txt could not be read.");
    l.held = l.text;
    return l;
}

Saved save(const QString& text, const QString& held)
{
    Saved s;
    const QString p = path();
    const datalock::Hold lock;
    bool ok = true;
    // A missing file counts as empty text, so a save goes ahead only when held is empty, as after
    // a load whose create failed.
    const QString now = textfile::exists(p) ? textfile::readAll(p, &ok) : QString();
    if (!ok)
        return s;
    if (now != held) {
        s.outcome = Outcome::changed;
        s.held = now;
        s.stamp = textfile::stamp(p);
        return s;
    }
    textfile::ensureDataFolder();
    if (!textfile::replaceAll(p, text + crlf))
        return s;
    s.outcome = Outcome::saved;
    s.held = text + crlf;
    s.stamp = textfile::stamp(p);
    return s;
}

QString changedmessage()
{
    return QStringLiteral("The note was changed on another register or window meanwhile. It is shown "
                          "again as it is now; nothing was saved.");
}

} // namespace stocknote
