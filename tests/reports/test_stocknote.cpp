/*
 * Checks the out-of-stock note store. load creates a missing note as a single line end, reads an
 * existing one whole, and reports a read failure. save writes only when the file still matches the
 * text the caller last held. Each load and each save returns the text it now holds as the new
 * baseline, which the caller passes to the next save. A save over a file that was changed, emptied
 * or removed is refused and returns the file's current content instead.
 */
#include "platform/textfile.h"
#include "reports/stocknote.h"
#include "support/rulesfixture.h"

#include <QDir>
#include <QFile>

namespace {

class StockNoteTest : public RulesTest {};

TEST_F(StockNoteTest, AMissingNoteIsCreatedEmpty)
{
    const stocknote::Loaded l = stocknote::load();
    EXPECT_FALSE(l.found);
    EXPECT_TRUE(l.ok);
    // The created file holds one CRLF, and that CRLF is also the baseline returned.
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("\r\n"));
    EXPECT_EQ(l.held, "\r\n");
}

TEST_F(StockNoteTest, TheNoteReadsWholeAndEachSaveAddsALineEnd)
{
    writeData("outofstock.txt", "No milk\r\nCall Bo\x80\r\n");
    stocknote::Loaded l = stocknote::load();
    EXPECT_TRUE(l.found);
    // The byte 0x80 must read as U+20AC, and the save must write it back as the same byte.
    EXPECT_EQ(l.text, QString("No milk\r\nCall Bo") + QChar(0x20AC) + "\r\n");
    // Saving the text unchanged still appends a line end.
    ASSERT_EQ(stocknote::save(l.text, l.held).outcome, stocknote::Outcome::saved);
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("No milk\r\nCall Bo\x80\r\n\r\n"));
}

// A save is measured against the note as the window last read or wrote
// it: a line another register saved since is never written over.
TEST_F(StockNoteTest, ASaveOverANoteChangedSinceItWasReadIsRefused)
{
    struct Case {
        const char* what;
        QByteArray file;   // the note file at the save; empty: missing
        QString held;      // what the window read or wrote last
        stocknote::Outcome outcome;
        QByteArray after;
    };
    const Case cases[] = {
        {"unchanged", "No milk\r\n", "No milk\r\n", stocknote::Outcome::saved, "Eggs\r\n"},
        {"a line saved elsewhere", "Call Bo\r\nNo milk\r\n", "No milk\r\n", stocknote::Outcome::changed,
         "Call Bo\r\nNo milk\r\n"},
        {"emptied elsewhere", "\r\n", "No milk\r\n", stocknote::Outcome::changed, "\r\n"},
        {"same size, other text", "No mlik\r\n", "No milk\r\n", stocknote::Outcome::changed, "No mlik\r\n"},
        {"removed elsewhere", "", "No milk\r\n", stocknote::Outcome::changed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dataFile("outofstock.txt"));
        // An empty file field means the note is missing at the save.
        if (!c.file.isEmpty())
            writeData("outofstock.txt", c.file);
        const stocknote::Saved s = stocknote::save("Eggs", c.held);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(readData("outofstock.txt"), c.after);
        // The returned baseline is always the file as it now stands, whether the save wrote it or
        // was refused.
        EXPECT_EQ(s.held, QString::fromLatin1(c.after));
        // The stamp returned matches the file's current stamp.
        EXPECT_EQ(s.stamp, textfile::stamp(dataFile("outofstock.txt")));
    }

    // A write that fails is no save.
    writeData("outofstock.txt", "No milk\r\n");
    textfile::failNextWrite();
    EXPECT_EQ(stocknote::save("Eggs", "No milk\r\n").outcome, stocknote::Outcome::failed);
    EXPECT_EQ(readData("outofstock.txt"), "No milk\r\n");
}

TEST_F(StockNoteTest, AnUnreadableNoteIsReported)
{
    // A directory at the note's path makes reading fail: load reports ok false with an error, and
    // a save from its baseline fails.
    ASSERT_TRUE(QDir().mkpath(dataFile("outofstock.txt")));
    const stocknote::Loaded l = stocknote::load();
    EXPECT_FALSE(l.ok);
    EXPECT_TRUE(l.text.isEmpty());
    EXPECT_FALSE(l.error.isEmpty());
    EXPECT_EQ(stocknote::save("x", l.held).outcome, stocknote::Outcome::failed);
}

} // namespace
