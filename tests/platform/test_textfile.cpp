#include "platform/textfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Names in a folder, for checking that no temporary file is left behind.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
};

// Runs a test in its own temporary folder as the working directory.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : old_(QDir::currentPath())
    {
        ok_ = QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(old_); }
    bool ok() const { return ok_; }

private:
    QString old_;
    bool ok_ = false;
};

} // namespace

TEST_F(TextFileTest, FoldersFollowTheWorkingDirectory)
{
    const QString before = QDir::currentPath();
    {
        WorkingFolder wf(dir.path());
        ASSERT_TRUE(wf.ok());
        const QString cwd = QDir::currentPath();
        EXPECT_EQ(textfile::programFolder(), cwd);
        EXPECT_EQ(textfile::dataFolder(), cwd + "/data");
        EXPECT_EQ(textfile::dataPath("mytodaydata.txt"), cwd + "/data/mytodaydata.txt");
        EXPECT_FALSE(QDir(cwd + "/data").exists());
        EXPECT_TRUE(textfile::ensureDataFolder());
        EXPECT_TRUE(QDir(cwd + "/data").exists());
        EXPECT_TRUE(textfile::ensureDataFolder());   // again: still fine
        EXPECT_TRUE(textfile::appendLine(textfile::dataPath("x.txt"), "one"));
        EXPECT_EQ(bytesOf(dir.filePath("data/x.txt")), "one\r\n");
    }
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(TextFileTest, AnsiTableMatchesWindows1252)
{
    EXPECT_EQ(textfile::fromAnsi("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(textfile::fromAnsi("\x85"), QString(QChar(0x2026)));
    EXPECT_EQ(textfile::fromAnsi("\x92"), QString(QChar(0x2019)));
    EXPECT_EQ(textfile::fromAnsi("\x9F"), QString(QChar(0x0178)));
    EXPECT_EQ(textfile::fromAnsi("\xE9"), QString(QChar(0x00E9)));
    for (char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_EQ(textfile::fromAnsi(QByteArray(1, b)), QString(QChar(uchar(b))));
    // A byte of the 0x80..0x9F block is found wherever it stands in a
    // longer text; bytes just outside the block decode as Latin-1.
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const QString euro(QChar(0x20AC));
    const Case cases[] = {
        {"Soup:4.50#\x80" "5", "Soup:4.50#" + euro + "5"},
        {"Tea 2.00\x80", "Tea 2.00" + euro},
        {"1234567\x9F" "abcdefgh", "1234567" + QString(QChar(0x0178)) + "abcdefgh"},
        {"abcdefgh\x7F\xA0\xFF\x60\xC0" "xyz", "abcdefgh" + QString(QChar(0x7F)) + QChar(0xA0)
                                                  + QChar(0xFF) + "`" + QChar(0xC0) + "xyz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::fromAnsi(c.bytes), c.text) << c.bytes.toStdString();
    EXPECT_EQ(textfile::toAnsi(QString(QChar(0x20AC)) + "5"), "\x80" "5");
    EXPECT_EQ(textfile::toAnsi(QString::fromUtf8("caf\xC3\xA9")), "caf\xE9");
    // Not in the code page: one '?' each, also for a character outside the BMP.
    EXPECT_EQ(textfile::toAnsi(QString::fromUtf8("a\xE2\x82\xBD" "b")), "a?b");   // rouble sign
    EXPECT_EQ(textfile::toAnsi(QString::fromUtf8("\xF0\x9F\x98\x80")), "?");     // emoji
    EXPECT_EQ(textfile::toAnsi(QString(QChar(0x0080))), "?");
}

TEST_F(TextFileTest, UnstorableNamesTheCharactersTheFilesCannotKeep)
{
    const struct {
        const char* utf8;
        const char* unstorable;
    } cases[] = {
        {"M\xC3\xBCller", ""},
        {"Caf\xC3\xA9 \xE2\x82\xAC 5? \xC5\x93", ""},   // é, the euro sign, ?, œ
        {"\xE5\xAF\xBF\xE5\x8F\xB8 Bar", "\xE5\xAF\xBF\xE5\x8F\xB8"},
        {"Caf\xC3\xA9 \xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF", "\xE5\xAF\xBF\xE5\x8F\xB8"},
        {"a\xE2\x82\xBD" "b", "\xE2\x82\xBD"},                   // rouble sign
        {"\xF0\x9F\x98\x80x\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},   // an emoji, once
        {"\xC2\x80", "\xC2\x80"},                                  // U+0080: 0x80 is the euro
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(textfile::unstorable(text), QString::fromUtf8(c.unstorable)) << c.utf8;
        // What is storable comes back from the file as it was.
        if (textfile::unstorable(text).isEmpty()) {
            EXPECT_EQ(textfile::fromAnsi(textfile::toAnsi(text)), text) << c.utf8;
        }
    }
}

TEST_F(TextFileTest, AllByteValuesRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const QString p = path("bytes.txt");
    writeBytes(p, all);

    bool ok = false;
    const QString text = textfile::readAll(p, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(textfile::toAnsi(text), all);

    const QString q = path("copy.txt");
    ASSERT_TRUE(textfile::replaceAll(q, text));
    EXPECT_EQ(bytesOf(q), all);
}

TEST_F(TextFileTest, ReadIntoReusesTheTextButNotWhatSharesIt)
{
    const QByteArray longer = QByteArray(70000, 'a') + "\xE9\r\n";
    writeBytes(path("long.txt"), longer);
    writeBytes(path("short.txt"), "Tea\x80\r\n");

    QString text;
    ASSERT_TRUE(textfile::readInto(path("long.txt"), text));
    EXPECT_EQ(text, QString(70000, u'a') + QChar(0xE9) + "\r\n");
    const QString kept = text;   // shares the room: must not change
    ASSERT_TRUE(textfile::readInto(path("short.txt"), text));
    EXPECT_EQ(text, "Tea" + QString(QChar(0x20AC)) + "\r\n");
    EXPECT_EQ(kept.size(), 70003);
    ASSERT_TRUE(textfile::readInto(path("long.txt"), text));
    ASSERT_TRUE(textfile::readInto(path("short.txt"), text));   // no leftovers of the longer one
    EXPECT_EQ(text.size(), 6);

    // A folder or a missing file cannot be read: false, and nothing is left.
    ASSERT_TRUE(QDir().mkpath(path("folder.txt")));
    EXPECT_FALSE(textfile::readInto(path("folder.txt"), text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(textfile::readInto(path("none.txt"), text));
}

TEST_F(TextFileTest, ReadMissingFile)
{
    bool ok = true;
    EXPECT_EQ(textfile::readAll(path("none.txt"), &ok), "");
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_TRUE(textfile::readLines(path("none.txt"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(textfile::exists(path("none.txt")));
}

TEST_F(TextFileTest, ReadLinesCases)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a", {"a"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR: two line ends
        {"\r", {""}},
        {"x,1,2\r\n#y\r\n", {"x,1,2", "#y"}},
        {"\x80\r\n", {QString(QChar(0x20AC))}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString p = path(QString("lines%1.txt").arg(n++));
        writeBytes(p, c.bytes);
        bool ok = false;
        EXPECT_EQ(textfile::readLines(p, &ok), c.lines) << c.bytes.toStdString();
        EXPECT_TRUE(ok);
    }
}

TEST_F(TextFileTest, EveryLineEndReadsAlikeAndCrLfTextSplitsBackByteForByte)
{
    // One content written with each kind of line end, and mixed.
    const QStringList content = {"ring,1", "", "#tax^0.08", "last"};
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"CR LF", "ring,1\r\n\r\n#tax^0.08\r\nlast\r\n"},
        {"LF", "ring,1\n\n#tax^0.08\nlast\n"},
        {"CR", "ring,1\r\r#tax^0.08\rlast\r"},
        {"mixed", "ring,1\n\r\n#tax^0.08\rlast"},
    };
    int n = 0;
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        const QString p = path(QString("ends%1.txt").arg(n++));
        writeBytes(p, f.bytes);
        EXPECT_EQ(textfile::readLines(p), content);

        // The parts of the whole text, forwards and backwards.
        const QString text = textfile::readAll(p);
        QStringList parts = textfile::splitLines(text);
        QStringList backwards;
        textfile::forEachLineBackwards(text, [&](QStringView l) { backwards.prepend(l.toString()); });
        EXPECT_EQ(backwards, parts);
        if (parts.last().isEmpty()) parts.removeLast();
        EXPECT_EQ(parts, content);
    }

    // A CR LF text's parts joined with CR LF give the same bytes back, empty
    // last line included.
    for (const char* text : {"", "a", "a\r\n", "a\r\n\r\n", "\r\nb\r\nc"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textfile::splitLines(QString::fromLatin1(text)).join("\r\n"), QString::fromLatin1(text));
    }

    // Stopping early, from either end.
    QStringList seen;
    textfile::forEachLine(u"a\nb\nc", [&](QStringView l) { seen << l.toString(); return l == u"b"; });
    textfile::forEachLineBackwards(u"a\nb\nc", [&](QStringView l) { seen << l.toString(); return l == u"b"; });
    EXPECT_EQ(seen, QStringList({"a", "b", "c", "b"}));
}

TEST_F(TextFileTest, AppendEndsAnUnendedLastLineFirst)
{
    const struct {
        QByteArray before, after;
    } cases[] = {
        {"", "new\r\n"},
        {"1,12.00", "1,12.00\r\nnew\r\n"},
        {"a\r\nb", "a\r\nb\r\nnew\r\n"},
        {"a\r\n", "a\r\nnew\r\n"},
        {"a\n", "a\nnew\r\n"},
        {"a\r", "a\rnew\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        const QString p = path(QString("append%1.txt").arg(n++));
        writeBytes(p, c.before);
        ASSERT_TRUE(textfile::appendLine(p, "new"));
        EXPECT_EQ(bytesOf(p), c.after);
        EXPECT_EQ(textfile::readLines(p).last(), "new");
    }
    EXPECT_EQ(textfile::withLastLineEnded("a"), "a\r\n");
    EXPECT_EQ(textfile::withLastLineEnded("a\r"), "a\r");
    EXPECT_EQ(textfile::withLastLineEnded(""), "");
}

// The timing of this read is measured in bench/, never asserted here.
TEST_F(TextFileTest, ReadLinesSplitsABigFileWhole)
{
    QByteArray big;
    const QByteArray line = "1,Coffee large,2.50,1,12/5/2026,02:05 PM,#\r\n";
    const int count = 200000;   // about 9 MB
    big.reserve(line.size() * count);
    for (int i = 0; i < count; ++i) big += line;
    const QString p = path("big.txt");
    writeBytes(p, big);
    const QStringList lines = textfile::readLines(p);
    ASSERT_EQ(lines.size(), count);
    EXPECT_EQ(lines.front(), "1,Coffee large,2.50,1,12/5/2026,02:05 PM,#");
    EXPECT_EQ(lines.back(), lines.front());
}

TEST_F(TextFileTest, AppendLineCreatesAndAppends)
{
    const QString p = path("log.txt");
    EXPECT_FALSE(textfile::exists(p));
    EXPECT_TRUE(textfile::appendLine(p, "first"));
    EXPECT_TRUE(textfile::exists(p));
    EXPECT_TRUE(textfile::appendLine(p, ""));
    EXPECT_TRUE(textfile::appendLine(p, QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")));
    EXPECT_EQ(bytesOf(p), "first\r\n\r\ncaf\xE9 \x80\r\n");
    EXPECT_EQ(textfile::readLines(p),
              QStringList({"first", "", QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")}));
}

TEST_F(TextFileTest, AppendLineReportsFailure)
{
    EXPECT_FALSE(textfile::appendLine(path("no/such/folder/log.txt"), "x"));
    EXPECT_FALSE(textfile::appendLine(dir.path(), "x"));   // a folder, not a file
    EXPECT_FALSE(textfile::appendLine("", "x"));

    const QString p = path("log.txt");
    ASSERT_TRUE(textfile::appendLine(p, "kept"));
    textfile::failNextWrite();
    EXPECT_FALSE(textfile::appendLine(p, "lost"));
    EXPECT_EQ(bytesOf(p), "kept\r\n");
    // The hook clears after one failure.
    EXPECT_TRUE(textfile::appendLine(p, "next"));
    EXPECT_EQ(bytesOf(p), "kept\r\nnext\r\n");

    // Also for a file that does not exist yet: it is not created.
    textfile::failNextWrite();
    EXPECT_FALSE(textfile::appendLine(path("new.txt"), "x"));
    EXPECT_FALSE(textfile::exists(path("new.txt")));
}

TEST_F(TextFileTest, ReplaceAllWritesExactly)
{
    const QString p = path("menu.txt");
    ASSERT_TRUE(textfile::appendLine(p, "old line that is longer than the new text"));
    EXPECT_TRUE(textfile::replaceAll(p, "new"));
    EXPECT_EQ(bytesOf(p), "new");   // no line end added
    EXPECT_TRUE(textfile::replaceAll(p, ""));
    EXPECT_TRUE(textfile::exists(p));
    EXPECT_EQ(bytesOf(p), "");
    EXPECT_TRUE(textfile::replaceAll(path("fresh.txt"), "a\r\nb"));
    EXPECT_EQ(bytesOf(path("fresh.txt")), "a\r\nb");
    EXPECT_EQ(entries(dir.path()), QStringList({"fresh.txt", "menu.txt"}));
}

TEST_F(TextFileTest, ReplaceLinesEndsEveryLine)
{
    const QString p = path("list.txt");
    EXPECT_TRUE(textfile::replaceLines(p, {"a", "", "b"}));
    EXPECT_EQ(bytesOf(p), "a\r\n\r\nb\r\n");
    EXPECT_EQ(textfile::readLines(p), QStringList({"a", "", "b"}));
    EXPECT_TRUE(textfile::replaceLines(p, {}));
    EXPECT_EQ(bytesOf(p), "");
    EXPECT_TRUE(textfile::readLines(p).isEmpty());
}

TEST_F(TextFileTest, FailedReplaceLeavesOldFileIntact)
{
    const QString p = path("stock.txt");
    ASSERT_TRUE(textfile::replaceLines(p, {"old 1", "old 2"}));
    const QByteArray before = bytesOf(p);

    textfile::failNextWrite();
    EXPECT_FALSE(textfile::replaceAll(p, "new"));
    EXPECT_EQ(bytesOf(p), before);
    textfile::failNextWrite();
    EXPECT_FALSE(textfile::replaceLines(p, {"new"}));
    EXPECT_EQ(bytesOf(p), before);
    EXPECT_EQ(entries(dir.path()), QStringList({"stock.txt"}));   // no temporary left

    // Only one write failed each time.
    EXPECT_TRUE(textfile::replaceAll(p, "new"));
    EXPECT_EQ(bytesOf(p), "new");

    // A missing folder fails too, and creates nothing.
    textfile::failNextWrite();
    EXPECT_FALSE(textfile::replaceAll(path("new.txt"), "x"));
    EXPECT_FALSE(textfile::exists(path("new.txt")));
    EXPECT_TRUE(textfile::replaceAll(path("new.txt"), "x"));   // cleared
    EXPECT_FALSE(textfile::replaceAll(path("no/such/folder/x.txt"), "x"));
}

TEST_F(TextFileTest, ReplaceFailingAtRenameRemovesTheTemporary)
{
    // The target is a folder with something in it: the rename fails after
    // the temporary file was written, and the temporary must go.
    ASSERT_TRUE(QDir(dir.path()).mkpath("busy/inner"));
    EXPECT_FALSE(textfile::replaceAll(path("busy"), "x"));
    EXPECT_EQ(entries(dir.path()), QStringList({"busy"}));
    EXPECT_TRUE(QDir(path("busy/inner")).exists());
}

TEST_F(TextFileTest, ReplaceKeepsPermissions)
{
    const QString p = path("perm.txt");
    ASSERT_TRUE(textfile::replaceAll(p, "a"));
    ASSERT_TRUE(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(textfile::replaceAll(p, "b"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(TextFileTest, Remove)
{
    const QString p = path("gone.txt");
    ASSERT_TRUE(textfile::appendLine(p, "x"));
    EXPECT_TRUE(textfile::remove(p));
    EXPECT_FALSE(textfile::exists(p));
    EXPECT_TRUE(textfile::remove(p));   // already gone: nothing failed
    EXPECT_FALSE(textfile::remove(""));
}

namespace {

// The number of a process that has ended: a register killed mid-write.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}   // namespace

// A register killed inside a whole-file write leaves its temporary file;
// the next start takes it away and nothing else: not a write still going
// on, not a file that merely looks alike, not the file it was to replace.
TEST_F(TextFileTest, TheLeftoverOfAnInterruptedWriteGoesAtTheNextStart)
{
    const QString dead = QString::number(endedProcess());
    const QString alive = QString::number(qint64(::getpid()));
    writeBytes(path("opentablefile3.txt"), "held\r\n");
    const QStringList left = {"opentablefile3.txt.tmp" + dead + "-8", "mytodaydata.txt.tmp" + dead + "-0"};
    const QStringList kept = {"opentablefile3.txt",          "notes.tmp.txt",  "sale.txt.tmp" + dead,
                              "sale.txt.tmp" + dead + "-1x", "sale.txt.tmp-1",
                              "sale.txt.tmp" + alive + "-3",     // a live writer of this machine
                              "locked.txt.tmp" + dead + "-4"};   // a write in progress elsewhere
    for (const QString& name : left + kept.mid(1))
        writeBytes(path(name), "part of a wri");
    // The other register's write holds its temporary file locked.
    const int writing = ::open(QFile::encodeName(path(kept.last())).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    ASSERT_EQ(::fcntl(writing, F_OFD_SETLK, &fl), 0);

    QStringList removed = textfile::removeInterruptedWrites(dir.path());
    removed.sort();
    QStringList expected = left;
    expected.sort();
    EXPECT_EQ(removed, expected);
    QStringList after = kept;
    after.sort();
    EXPECT_EQ(entries(dir.path()), after);
    EXPECT_EQ(bytesOf(path("opentablefile3.txt")), "held\r\n");

    // Once that write is over, and after a safe age for a live number,
    // what is still there goes.
    ::close(writing);
    const QStringList removedLater = textfile::removeInterruptedWrites(dir.path(), 0);
    EXPECT_TRUE(removedLater.contains(kept.last()));
    EXPECT_TRUE(removedLater.contains(kept[5]));
    EXPECT_EQ(removedLater.size(), 2);
}

// Another register starting while this one rewrites a file never breaks
// the write: every replace succeeds and the file ends as last written.
TEST_F(TextFileTest, AStartBesideAWriteInProgressLeavesTheWriteWhole)
{
    const QString target = path("opentablefile2.txt");
    std::atomic<bool> done{false};
    int failed = 0;
    std::thread writer([&] {
        for (int k = 0; k < 400; ++k)
            if (!textfile::replaceAll(target, QStringLiteral("write %1\r\n").arg(k)))
                ++failed;
        done = true;
    });
    int sweeps = 0;
    while (!done || sweeps == 0) {
        // Age 0: only the lock tells a write in progress from a leftover.
        textfile::removeInterruptedWrites(dir.path(), 0);
        ++sweeps;
    }
    writer.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(bytesOf(target), "write 399\r\n");
    EXPECT_EQ(entries(dir.path()), QStringList({"opentablefile2.txt"}));
}

// A stamp tells every way another register changes a file (an append, a
// rewrite of the same size, a delete) and stays equal while nothing does.
TEST_F(TextFileTest, StampChangesWithEveryWriteAndOnlyThen)
{
    const QString file = path("employee.txt");
    const textfile::Stamp missing = textfile::stamp(file);
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(textfile::stamp(file), missing);

    ASSERT_TRUE(textfile::replaceAll(file, QStringLiteral("1#Mara##0\r\n")));
    const textfile::Stamp written = textfile::stamp(file);
    EXPECT_TRUE(written.exists);
    EXPECT_NE(written, missing);
    EXPECT_EQ(textfile::stamp(file), written);
    (void)textfile::readAll(file);
    EXPECT_EQ(textfile::stamp(file), written);   // reading changes nothing

    // Same size, same second: the rewrite is still seen.
    ASSERT_TRUE(textfile::replaceAll(file, QStringLiteral("1#Mara##1\r\n")));
    const textfile::Stamp rewritten = textfile::stamp(file);
    EXPECT_NE(rewritten, written);

    ASSERT_TRUE(textfile::appendLine(file, QStringLiteral("2#Eli##0")));
    EXPECT_NE(textfile::stamp(file), rewritten);

    ASSERT_TRUE(textfile::remove(file));
    EXPECT_EQ(textfile::stamp(file), missing);
}
