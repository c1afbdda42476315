// The bounds of the last drawn text and object as expression values and sequence labels, and labels
// grown into sequences.
#include <gtest/gtest.h>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

// A card of 2.54 cm at 300 DPI, measured in cm: exactly 300 pixels across.
void MakeCmCard(TDeck& deck) {
    deck.ResetDeckSettings();
    deck.Geometry().CardWidth = 2.54;
    deck.Geometry().CardHeight = 2.54;
    // The pixel size is derived from the centimetre fields, so this call has to follow both
    // assignments.
    deck.UpdatePixelSizes();
}

TEST(TDeckBounds, TextBoundsBecomeThousandthsAndSequenceItems) {
    TDeck deck;
    MakeCmCard(deck);
    // The rectangle is left, top, right, bottom in pixels. Pixel 118 lies at 118 * 2.54 / 300 =
    // 0.99907 cm, which the counter holds as the whole number 999, while the label further down
    // keeps the unrounded value.
    deck.SetLastTextRect({118, 30, 236, 60});
    deck.StoreTextLimits();
    EXPECT_EQ(deck.Run().Counters.TextLeft, 999);
    EXPECT_EQ(deck.Run().Counters.TextRight, 1998);
    EXPECT_EQ(deck.Run().Counters.TextTop, 254);
    EXPECT_EQ(deck.Run().Counters.TextBottom, 508);
    deck.CardState().Limits.TextLimitSeqLeft = QStringLiteral("LEFTS");
    // Only LimitSeqLeft has a name, so one label is made. The name was given without brackets and
    // the label gets them.
    deck.AppendTextLimitSeqs();
    EXPECT_EQ(deck.Labels(), (TLabelList{{"[LEFTS]", "0.999066666666667"}})) << "only the named edge collects";
}

TEST(TDeckBounds, ObjectBoundsGoToTheirOwnValuesAndSequences) {
    TDeck deck;
    MakeCmCard(deck);
    deck.SetLastObjectRect({0, 150, 300, 300});
    deck.StoreObjectLimits();
    EXPECT_EQ(deck.Run().Counters.ObjectLeft, 0);
    EXPECT_EQ(deck.Run().Counters.ObjectTop, 1270);
    EXPECT_EQ(deck.Run().Counters.ObjectRight, 2540);
    EXPECT_EQ(deck.Run().Counters.ObjectBottom, 2540);
    // The text counters stay at 0, since storing object bounds must not touch them.
    EXPECT_EQ(deck.Run().Counters.TextLeft, 0);
    EXPECT_FALSE(deck.HasAllLimitSeqs());
    // This name already has its brackets and must not get a second pair, while the bare names gain
    // theirs. Labels are added in the order left, right, top, bottom.
    deck.CardState().Limits.LimitSeqLeft = QStringLiteral("[PL]");
    deck.CardState().Limits.LimitSeqRight = QStringLiteral("PR");
    deck.CardState().Limits.LimitSeqTop = QStringLiteral("PT");
    deck.CardState().Limits.LimitSeqBottom = QStringLiteral("PB");
    EXPECT_TRUE(deck.HasAllLimitSeqs());
    deck.AppendObjectLimitSeqs();
    EXPECT_EQ(deck.Labels(), (TLabelList{{"[PL]", "0"}, {"[PR]", "2.54"}, {"[PT]", "1.27"}, {"[PB]", "2.54"}}));
}

TEST(TDeckBounds, AppendLabelValueGrowsASequence) {
    TDeck deck;
    deck.AppendLabelValue(QStringLiteral("[W]"), QStringLiteral("1"));
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[W]")), QStringLiteral("1"));
    // Label names match without regard to letter case, so [w] extends [W] to 1|2 and makes no
    // second label.
    deck.AppendLabelValue(QStringLiteral("[w]"), QStringLiteral("2"));
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[W]")), QStringLiteral("1|2"));
    deck.AddLabel(QStringLiteral("[EMPTY]"), QString());
    // An empty value counts as no item: the result is 5, not |5.
    deck.AppendLabelValue(QStringLiteral("[EMPTY]"), QStringLiteral("5"));
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[EMPTY]")), QStringLiteral("5")) << "a value replaces an empty one";
    EXPECT_EQ(deck.Labels().size(), 2);
}

}  // namespace
}  // namespace tavomir
