#include "platform/textfile.h"

#include "platform/charscan.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textfile {

namespace {

std::atomic<bool> failNext{false};
std::atomic<bool> failNextRemoval{false};
std::atomic<int> writingBeside{0};

QString& refusingFile()
{
    static QString path;
    return path;
}

// True once when a test asked the next write to fail, and for every write
// of the file a test made refuse.
bool takeFailure(const QString& path)
{
    return (writingBeside.load() == 0 && failNext.exchange(false)) ||
           (!refusingFile().isEmpty() && refusingFile() == path);
}

// Windows-1252 bytes 0x80..0x9F. The five bytes Windows leaves undefined map
// to the C1 control of the same number, so every byte survives.
constexpr char16_t high80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? high80[b - 0x80] : char16_t(b);
}

// Whether any byte lies in 0x80..0x9F, eight bytes at a time: such a byte
// is the one whose top three bits read 100.
bool hasByte80to9F(const unsigned char* p, qsizetype n)
{
    constexpr quint64 ones = 0x0101010101010101ULL, tops = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        const quint64 t = (w & 0xE0E0E0E0E0E0E0E0ULL) ^ tops;   // 0 where a byte matches
        if ((t - ones) & ~t & tops) return true;
    }
    for (; i < n; ++i)
        if ((unsigned char)(p[i] - 0x80u) < 0x20u) return true;
    return false;
}

// The byte of one character, '?' when the code page has none.
char encodeChar(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    for (int k = 0; k < 32; ++k)
        if (high80[k] == u) return char(0x80 + k);
    return '?';
}

} // namespace

QString unstorable(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'?' || encodeChar(c.unicode()) != '?')
            continue;
        // A character beyond the first 65536 takes two units; it is one.
        const qsizetype n = (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QStringView one = text.sliced(i, n);
        if (!out.contains(one))
            out += one;
        i += n - 1;
    }
    return out;
}

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// A whole-file write goes to "<file>.tmp<pid>-<serial>" first.
constexpr char temporaryMark[] = ".tmp";

bool writeAllFd(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t w = ::write(fd, data, size_t(size));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (w == 0) return false;
        data += w;
        size -= w;
    }
    return true;
}

// Best effort: makes a rename in the folder durable.
void syncFolderOf(const QByteArray& file)
{
    QByteArray folder = file;
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash < 0) folder = ".";
    else if (slash == 0) folder = "/";
    else folder.truncate(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A lock on the open file itself (not the process), which another open of
// the same file, in this process or another, sees: a write lock for the
// writer, a read lock (which a write lock excludes) for the one who looks.
bool lockOpenFile(int fd, bool wait, short type = F_WRLCK)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// Opens the temporary file of a whole-file write, locked for as long as it
// is open: while it is locked, no start removes it as left behind. A start
// that took it in the moment between the open and the lock has unlinked
// it; then the write goes to a fresh one. -1 when none can be opened.
int openTemporary(QByteArray& temp)
{
    static std::atomic<int> serial{0};
    const QByteArray stem = temp;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = stem + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(serial.fetch_add(1));
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
        // A folder without lock support still takes the write, unlocked.
        const bool locked = lockOpenFile(fd, true);
        struct stat st {};
        if (!locked || (::fstat(fd, &st) == 0 && st.st_nlink > 0))
            return fd;
        ::close(fd);
    }
    return -1;
}

bool replaceBytes(const QString& path, const QByteArray& bytes)
{
    if (takeFailure(path)) return false;
    const QByteArray target = nativePath(path);
    if (target.isEmpty()) return false;
    QByteArray temp = target + temporaryMark;

    mode_t mode = 0666;
    struct stat st;
    const bool hadOld = ::stat(target.constData(), &st) == 0;
    if (hadOld) mode = st.st_mode & 07777;

    const int fd = openTemporary(temp);
    if (fd < 0) return false;
    bool ok = writeAllFd(fd, bytes.constData(), bytes.size());
    if (ok && hadOld) ::fchmod(fd, mode);   // keeps the old file's permissions
    ok = ok && ::fsync(fd) == 0;
    // Renamed while still open and locked, so the start of another register
    // never takes it for the leftover of an interrupted write.
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        ::close(fd);
        return false;
    }
    ::close(fd);   // the bytes are synced: nothing is left to fail
    syncFolderOf(target);
    return true;
}

} // namespace

QString programFolder() { return QDir::currentPath(); }

QString dataFolder() { return programFolder() + QStringLiteral("/data"); }

QString dataPath(const QString& name) { return dataFolder() + u'/' + name; }

bool ensureDataFolder() { return QDir().mkpath(dataFolder()); }

qsizetype detail::nextLineEnd(QStringView text, qsizetype from)
{
    return charscan::find<u'\r', u'\n'>(text, from);
}

bool exists(const QString& path) { return !path.isEmpty() && QFile::exists(path); }

Stamp stamp(const QString& path)
{
    Stamp s;
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

namespace {

// Decodes n bytes into dst, which has room for n characters.
void decodeInto(const unsigned char* src, qsizetype n, char16_t* dst)
{
    // The code page is Latin-1 but for bytes 0x80..0x9F, which few files
    // hold: those go byte by byte, the rest is widened sixteen at a time.
    if (hasByte80to9F(src, n)) {
        for (qsizetype i = 0; i < n; ++i) dst[i] = decodeByte(src[i]);
        return;
    }
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(b, zero));
    }
#endif
    for (; i < n; ++i) dst[i] = src[i];
}

} // namespace

QString fromAnsi(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(),
               reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QByteArray toAnsi(const QString& text)
{
    const qsizetype n = text.size();
    QByteArray out;
    out.reserve(n);
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            ++i;   // one character outside the code page: one '?'
            out += '?';
            continue;
        }
        out += encodeChar(u);
    }
    return out;
}

bool readInto(const QString& path, QString& text)
{
    QFile f(path);   // named before text is emptied: path may be text itself
    const bool named = !path.isEmpty();
    text.resize(0);   // keeps the room when unshared
    if (!named || !f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    // The bytes land in a buffer kept per thread (given back after an
    // unusually big file); a file that grows while it is read is read to
    // its end.
    thread_local QByteArray bytes;
    struct GiveBack {
        ~GiveBack()
        {
            if (bytes.size() > (qsizetype(8) << 20)) bytes = QByteArray();
        }
    } giveBack;
    qsizetype n = 0;
    bytes.resize(std::max<qint64>(f.size(), 0) + 1);
    for (;;) {
        const qint64 got = f.read(bytes.data() + n, bytes.size() - n);
        if (got < 0 || f.error() != QFileDevice::NoError) return false;
        if (got == 0) break;
        n += got;
        if (n == bytes.size()) bytes.resize(n * 2);
    }
    text.resize(n);
    decodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()), n,
               reinterpret_cast<char16_t*>(text.data()));
    return true;
}

QString readAll(const QString& path, bool* ok)
{
    QString text;
    const bool read = readInto(path, text);
    if (ok) *ok = read;
    return text;
}

QStringList splitLines(QStringView text)
{
    QStringList parts;
    forEachLine(text, [&](QStringView part) { parts.append(part.toString()); });
    return parts;
}

QStringList readLines(const QString& path, bool* ok)
{
    QStringList lines = splitLines(readAll(path, ok));
    if (lines.last().isEmpty())
        lines.removeLast();   // the final line end, or an empty file
    return lines;
}

QString withLastLineEnded(const QString& text)
{
    if (text.isEmpty() || detail::isLineEnd(text.back()))
        return text;
    return text + QLatin1String("\r\n");
}

bool appendLine(const QString& path, const QString& line)
{
    if (takeFailure(path)) return false;
    const QByteArray target = nativePath(path);
    if (target.isEmpty()) return false;
    QByteArray bytes = toAnsi(line);
    bytes += "\r\n";
    // Opened without O_CREAT first, to know whether the file is new: a new
    // file's folder entry is synced too, so the first line of a day survives.
    bool created = false;
    int fd = ::open(target.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(target.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0) return false;
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    // A last line left without its line end (a crash mid-line, an edit by
    // hand) is ended first, in the same write.
    if (sized && before.st_size > 0) {
        char last = 0;
        if (::pread(fd, &last, 1, before.st_size - 1) == 1 && last != '\n' && last != '\r')
            bytes.prepend("\r\n");
    }
    // One write() so the line lands whole; a short write (only on a full
    // disk) continues and then fails on its own.
    bool ok = writeAllFd(fd, bytes.constData(), bytes.size());
    ok = ok && ::fdatasync(fd) == 0;
    // A failed append takes its part line back out: the caller keeps the
    // line and writes it again later, and it must not stand there twice.
    if (!ok && sized && ::ftruncate(fd, before.st_size) == 0)
        ::fdatasync(fd);
    ok = (::close(fd) == 0) && ok;
    if (ok && created) syncFolderOf(target);
    return ok;
}

bool replaceAll(const QString& path, const QString& text)
{
    return replaceBytes(path, toAnsi(text));
}

bool replaceLines(const QString& path, const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& l : lines) size += l.size() + 2;
    text.reserve(size);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return replaceBytes(path, toAnsi(text));
}

QStringList removeInterruptedWrites(const QString& folder, qint64 safeAgeSeconds)
{
    static const QRegularExpression name(QStringLiteral("^.+\\.tmp(\\d{1,10})-\\d{1,10}$"));
    QStringList removed;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch m = name.match(file.fileName());
        if (!m.hasMatch())
            continue;
        // A writer still running on this machine may be about to rename
        // it; only an old file of a live process number (a number used
        // again since) is taken as left behind.
        const qint64 pid = m.captured(1).toLongLong();
        const bool writerAlive = pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
                                 (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
        const qint64 age = file.lastModified().secsTo(QDateTime::currentDateTime());
        if (writerAlive && age < safeAgeSeconds)
            continue;
        const QByteArray path = nativePath(file.absoluteFilePath());
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A write in progress holds the lock, on this machine or another
        // one sharing the folder: its file stays.
        struct stat st {};
        if (lockOpenFile(fd, false, F_RDLCK) && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            ::unlink(path.constData()) == 0)
            removed.append(file.fileName());
        ::close(fd);
    }
    return removed;
}

bool remove(const QString& path)
{
    if (path.isEmpty() || failNextRemoval.exchange(false)) return false;
    const QByteArray target = nativePath(path);
    if (::unlink(target.constData()) == 0) return true;
    return errno == ENOENT;   // already gone
}

void failNextWrite() { failNext.store(true); }
WritesBeside::WritesBeside() { ++writingBeside; }
WritesBeside::~WritesBeside() { --writingBeside; }
void refuseWritesTo(const QString& path) { refusingFile() = path; }
void failNextRemove() { failNextRemoval.store(true); }

} // namespace textfile
