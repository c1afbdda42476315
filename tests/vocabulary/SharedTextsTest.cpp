// A tail shares its text's characters, outlives the text, changes without changing it, and is
// never taken for the text itself, by a memo of long texts either.
#include <gtest/gtest.h>

#include <QString>

#include <memory>

#include "vocabulary/SharedTexts.h"
#include "vocabulary/TSharedTextMemo.h"

namespace tavomir {
namespace {

TEST(SharedTextsTest, ATailSharesItsTextsCharactersAndIsNeverTakenForIt) {
    auto line = std::make_unique<QString>(QStringLiteral("HTMLTEXT=") + QString(600, u'x') + QStringLiteral("|end"));
    QString tail = SharedTail(*line, 9);
    EXPECT_EQ(tail, QString(600, u'x') + QStringLiteral("|end"));
    EXPECT_EQ(tail.constData(), line->constData() + 9) << "shared, not copied";
    EXPECT_EQ(tail.utf16()[tail.size()], 0) << "still terminated";
    EXPECT_FALSE(IsSameSharedText(tail, *line));
    EXPECT_TRUE(IsSameSharedText(tail, QString(tail)));

    TSharedTextMemo<qsizetype> memo(4);
    const auto size = [](const QString& text) { return text.size(); };
    EXPECT_EQ(memo.Find(*line, size), 613);
    EXPECT_EQ(memo.Find(tail, size), 604);

    line.reset();
    tail.append(u'!');
    EXPECT_TRUE(tail.endsWith(u"|end!"));
    EXPECT_EQ(SharedTail(tail, 0), tail);
    EXPECT_TRUE(SharedTail(tail, tail.size()).isEmpty());
}

}  // namespace
}  // namespace tavomir
