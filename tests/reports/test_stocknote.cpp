#include "reports/stocknote.h"
#include "support/rulesfixture.h"

#include <QDir>

namespace {

class StockNoteTest : public RulesTest {};

TEST_F(StockNoteTest, AMissingNoteIsCreatedEmpty)
{
    const stocknote::Loaded l = stocknote::load();
    EXPECT_FALSE(l.found);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("\r\n"));
}

TEST_F(StockNoteTest, TheNoteReadsWholeAndEachSaveAddsALineEnd)
{
    writeData("outofstock.txt", "No milk\r\nCall Bo\x80\r\n");
    stocknote::Loaded l = stocknote::load();
    EXPECT_TRUE(l.found);
    EXPECT_EQ(l.text, QString("No milk\r\nCall Bo") + QChar(0x20AC) + "\r\n");
    ASSERT_TRUE(stocknote::save(l.text));
    EXPECT_EQ(readData("outofstock.txt"), QByteArray("No milk\r\nCall Bo\x80\r\n\r\n"));
}

TEST_F(StockNoteTest, AnUnreadableNoteIsReported)
{
    ASSERT_TRUE(QDir().mkpath(dataFile("outofstock.txt")));
    const stocknote::Loaded l = stocknote::load();
    EXPECT_FALSE(l.ok);
    EXPECT_TRUE(l.text.isEmpty());
    EXPECT_FALSE(l.error.isEmpty());
    EXPECT_FALSE(stocknote::save("x"));
}

} // namespace
