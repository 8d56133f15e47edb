#pragma once
// The register's plain text files: single-byte Windows-1252 text with CR LF
// line ends, read whole; changed by appending one line or by replacing the
// whole file atomically. Writers end lines with CR LF; readers take CR LF,
// a lone LF and a lone CR alike as a line end, so a file edited elsewhere
// reads the same.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <type_traits>

namespace textfile {

// The program folder is the working directory; data files live in its
// data/ folder. dataPath("mytodaydata.txt") -> "<cwd>/data/mytodaydata.txt".
QString programFolder();
QString dataFolder();
QString dataPath(const QString& name);
bool ensureDataFolder();

bool exists(const QString& path);

// What a file was like when it was last read: another register's append
// changes its size, and a whole-file rewrite (a new file renamed over the
// old) its identity and times, so a reader can tell a file changed by
// anyone since it last looked without reading it again. A missing file has
// a stamp of its own; two stamps of one unchanged file are equal.
struct Stamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = -1;
    qint64 changedNs = -1;
    bool operator==(const Stamp&) const = default;
};
Stamp stamp(const QString& path);

// The whole file as text (Windows-1252 decoded), or empty when missing.
QString readAll(const QString& path, bool* ok = nullptr);
// The same into `text`, whose room is kept when nothing else shares it, so
// a reader going through many files allocates once; false (text empty)
// when the file cannot be read.
bool readInto(const QString& path, QString& text);
// The file's lines (see splitLines). A final line end gives no extra empty
// element; an empty file gives an empty list.
QStringList readLines(const QString& path, bool* ok = nullptr);

namespace detail {
// Calls f(part); true when f returns true (asks to stop).
template <class F>
bool callPart(F& f, QStringView part)
{
    if constexpr (std::is_same_v<std::invoke_result_t<F&, QStringView>, bool>)
        return f(part);
    else {
        f(part);
        return false;
    }
}
inline bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }
// Index of the first CR or LF of text at or after from; text.size() when none.
qsizetype nextLineEnd(QStringView text, qsizetype from);
}

// The one line reader of the register. Calls f(QStringView part) for the
// parts of a text between line ends (CR LF, LF or CR), in order, as a split
// at every line end gives them: n line ends give n + 1 parts, so a text
// ending in a line end gives an empty last part. f may return true to stop.
template <class F>
void forEachLine(QStringView text, F&& f)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = detail::nextLineEnd(text, 0); i < n; i = detail::nextLineEnd(text, i + 1)) {
        if (detail::callPart(f, text.sliced(start, i - start)))
            return;
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    detail::callPart(f, text.sliced(start));
}

// The same parts from the last to the first.
template <class F>
void forEachLineBackwards(QStringView text, F&& f)
{
    qsizetype end = text.size();
    for (;;) {
        qsizetype i = end - 1;
        while (i >= 0 && !detail::isLineEnd(text[i]))
            --i;
        if (detail::callPart(f, text.sliced(i + 1, end - i - 1)) || i < 0)
            return;
        end = (text[i] == u'\n' && i > 0 && text[i - 1] == u'\r') ? i - 1 : i;
    }
}

// A text split at every line end (see forEachLine): "" gives {""}, and a
// text ending in a line end gives an empty last element, so joining the
// parts with CR LF writes a CR LF file back byte for byte.
QStringList splitLines(QStringView text);

// The text with its last line ended: CR LF is added when the text is not
// empty and does not already end in a line end.
QString withLastLineEnded(const QString& text);

// Appends text + CR LF in one write and syncs it to disk before returning;
// an unended last line in the file is ended first, so the new line never
// runs on from it. Creates the file when missing. False when anything failed.
bool appendLine(const QString& path, const QString& line);

// Replaces the whole file with text exactly as given (no line end added):
// written aside in the same folder, flushed, synced and renamed over the
// old file. On failure the old file is untouched and false is returned.
bool replaceAll(const QString& path, const QString& text);
// Lines joined with CR LF, each line followed by CR LF.
bool replaceLines(const QString& path, const QStringList& lines);

bool remove(const QString& path);

// Removes from `folder` the temporary files that whole-file writes
// interrupted by a kill or a power cut left ("<file>.tmp<pid>-<serial>";
// the file itself was never touched by them) and returns their names. A
// write still going on, by this register or another one sharing the
// folder, keeps its file locked and is never disturbed; so is any file of
// a process still running here, unless it is older than `safeAgeSeconds`.
QStringList removeInterruptedWrites(const QString& folder, qint64 safeAgeSeconds = 3600);

// The characters of text that the files cannot store (they would be
// written as "?"), each once, in the order met; empty when every character
// can be stored ("Müller", "Café" and "€" can). Text a user types goes
// through this check before it can reach a file.
QString unstorable(QStringView text);

// Windows-1252 conversion; every byte value survives a round trip.
QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);

// Test hook: the next append or replace fails without touching the file.
void failNextWrite();
// While one lives, the next write that failNextWrite fails is the first one
// after it: the bookkeeping written beside a record (the list of receipt
// numbers given) is not the write a test means to fail.
class WritesBeside {
public:
    WritesBeside();
    ~WritesBeside();
    WritesBeside(const WritesBeside&) = delete;
    WritesBeside& operator=(const WritesBeside&) = delete;
};
// Test hook: every append or replace of `path` fails, as on a file made
// unwritable, until called with an empty path.
void refuseWritesTo(const QString& path);
// Test hook: the next remove fails and leaves the file.
void failNextRemove();

} // namespace textfile
