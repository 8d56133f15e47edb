#include "platform/charscan.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <vector>

namespace {

// Positions as a std::vector: two empty QLists compare through a null
// pointer handed to memcmp, which the sanitizer build reports.
std::vector<qsizetype> positionsOf(QStringView text, QStringView chars)
{
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (chars.contains(text[i])) at.push_back(i);
    return at;
}

} // namespace

// The search goes sixteen characters at a time and the rest one by one:
// every length around those blocks, with the characters sought at every
// place, alone, side by side, first and last, is found as a plain walk
// finds it.
TEST(CharScan, FindsEveryPlaceAcrossTheBlocks)
{
    for (int n = 0; n <= 50; ++n) {
        for (int p = -1; p < n; ++p) {
            for (const char16_t c : {u',', u':'}) {
                QString text(n, u'a');
                if (p >= 0) text[p] = c;
                if (p >= 1) text[p - 1] = u'#';                // a neighbour of the other kind
                if (n > 0 && p != n - 1) text[n - 1] = u'\r';  // one sought by neither
                std::vector<qsizetype> seen;
                charscan::forEachOf<u'#', u':'>(text, [&](qsizetype i) { seen.push_back(i); });
                EXPECT_EQ(seen, positionsOf(text, u"#:")) << n << " " << p;
                seen.clear();
                charscan::forEachOf<u','>(text, [&](qsizetype i) { seen.push_back(i); });
                EXPECT_EQ(seen, positionsOf(text, u",")) << n << " " << p;
                for (qsizetype from = 0; from <= n; ++from) {
                    const std::vector<qsizetype> all = positionsOf(QStringView(text).sliced(from), u"\r:");
                    EXPECT_EQ((charscan::find<u'\r', u':'>(text, from)), all.empty() ? n : from + all.front())
                        << n << " " << p << " " << from;
                }
            }
        }
    }
}

// Characters that share a byte with a sought one are not it.
TEST(CharScan, WholeCharactersOnly)
{
    const QString text = QString(20, QChar(0x2C00)) + QChar(0x012C) + QChar(u',');
    QList<qsizetype> seen;
    charscan::forEachOf<u','>(text, [&](qsizetype i) { seen.push_back(i); });
    EXPECT_EQ(seen, QList<qsizetype>{21});
    EXPECT_EQ(charscan::find<u','>(text, 0), 21);
}
