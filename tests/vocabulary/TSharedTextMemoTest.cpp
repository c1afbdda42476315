// The memo of values made from long texts: threads that ask for the same text share one value,
// an equal text finds it too, the texts used lately stay when others come and go, and short texts
// are not kept; the end of a build empties every memo there is.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>
#include <vector>

#include "vocabulary/TSharedTextMemo.h"

namespace tavomir {
namespace {

QString LongText(int seed) { return QString(1000, QChar(u'a' + seed)); }

TEST(TSharedTextMemoTest, ThreadsAskingForOneTextShareTheValueMadeForIt) {
    TSharedTextMemo<QStringList> memo(8);
    const QString text = LongText(0);
    std::atomic<int> made = 0;
    const auto split = [&](const QString& whole) {
        ++made;
        return QStringList{whole.left(10), whole.mid(10)};
    };
    const QStringList first = memo.Find(text, split);
    std::vector<QStringList> found(8);
    std::vector<std::thread> threads;
    for (QStringList& value : found) threads.emplace_back([&] { value = memo.Find(text, split); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(made, 1);
    for (const QStringList& value : found) {
        ASSERT_EQ(value.size(), 2);
        EXPECT_TRUE(value[1].isSharedWith(first[1]));
    }
}

TEST(TSharedTextMemoTest, AnEqualTextThatIsNotSharedFindsTheValueToo) {
    TSharedTextMemo<int> memo(4);
    int made = 0;
    const auto count = [&](const QString& text) { return ++made, int(text.size()); };
    memo.Find(LongText(1), count);
    QString equal = LongText(1);
    equal.detach();
    EXPECT_EQ(memo.Find(equal, count), 1000);
    EXPECT_EQ(made, 1);
}

TEST(TSharedTextMemoTest, TheTextUsedLeastLatelyMakesRoomAndTheOthersStay) {
    TSharedTextMemo<int> memo(2);
    int made = 0;
    const auto count = [&](const QString&) { return ++made; };
    const QString column = LongText(0), first = LongText(1), second = LongText(2);
    memo.Find(column, count);
    memo.Find(first, count);
    memo.Find(column, count);  // the column is asked for on every card
    memo.Find(second, count);  // drops the first card's text, not the column
    EXPECT_EQ(made, 3);
    memo.Find(column, count);
    EXPECT_EQ(made, 3);
    memo.Find(first, count);
    EXPECT_EQ(made, 4);
    // A short text, a card's own value, is made each time and keeps no place.
    memo.Find(QStringLiteral("short"), count);
    memo.Find(QStringLiteral("short"), count);
    EXPECT_EQ(made, 6);
    memo.Find(first, count);
    EXPECT_EQ(made, 6);
}

TEST(TSharedTextMemoTest, ClearingAllMemosMakesEachValueAgainAndForgetsMemosGone) {
    int made = 0;
    const auto count = [&](const QString&) { return ++made; };
    TSharedTextMemo<int> kept(4);
    {
        TSharedTextMemo<int> gone(4);
        gone.Find(LongText(3), count);
    }
    kept.Find(LongText(0), count);
    ClearSharedTextMemos();  // the memo gone is not asked to clear
    kept.Find(LongText(0), count);
    EXPECT_EQ(made, 3);
    kept.Find(LongText(0), count);
    EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace tavomir
