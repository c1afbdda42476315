// The card state is a value: fresh values per card, a carried part that the next card starts from,
// copies that do not share, and passes that work on a state of their own.
#include <gtest/gtest.h>

#include "deck/CardDrawnAreas.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/TRunContext.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {
namespace {

// Values as a card's lines might leave them.
TCardValues DrawnOn(TCardValues values) {
    values.Font.FontColor = QStringLiteral("#FF0000");
    values.Origin.OriginX = 1.5;
    values.Limits.LimitOn = true;
    values.TransformQuad.X0 = 10;
    values.LayerTarget = TARGET_CANVAS_LAYER;
    values.OccupiedRects.push_back({1, 2, 3, 4});
    values.GradientBands.push_back({QStringLiteral("#FF0000@45"), TObjBand({1, 2}, 1, 45, 0)});
    values.DashPattern = {4, 2};
    values.FontSmoothing = false;
    return values;
}

TEST(CardStateTest, AFreshStateTakesTheRunsSettingsAndTheCardDefaults) {
    TRunSettings settings;
    settings.BaseRangeOn = false;
    const TCardValues fresh = FreshCardState(settings);
    EXPECT_EQ(fresh.BaseRangeMode, 0);
    settings.BaseRangeOn = true;
    EXPECT_EQ(FreshCardState(settings).BaseRangeMode, 1);
    EXPECT_EQ(fresh.AutoRangeEndExpr, u"0");
    EXPECT_EQ(fresh.ImageOutput.Depth, 3);
    EXPECT_EQ(fresh.LayerTarget, TARGET_CARD_LAYER);
    EXPECT_EQ(fresh.TransformQuad, TQuadCorners{});
    EXPECT_TRUE(fresh.OccupiedRects.empty());
    EXPECT_TRUE(fresh.FontSmoothing);
}

TEST(CardStateTest, StartingOneStateAfreshLeavesAnotherAsItWas) {
    const TCardValues fresh = FreshCardState(TRunSettings{});
    TCardState first;
    static_cast<TCardValues&>(first) = DrawnOn(fresh);
    const TCardState second = first;
    static_cast<TCardValues&>(first) = fresh;
    EXPECT_EQ(first.Font.FontColor, u"#000000");
    EXPECT_EQ(first.Origin.OriginX, 0);
    EXPECT_TRUE(first.OccupiedRects.empty());
    EXPECT_TRUE(first.GradientBands.empty());
    EXPECT_EQ(second.Font.FontColor, u"#FF0000");
    EXPECT_EQ(second.Origin.OriginX, 1.5);
    EXPECT_TRUE(second.Limits.LimitOn);
    EXPECT_EQ(second.TransformQuad.X0, 10);
    EXPECT_EQ(second.OccupiedRects.size(), 1u);
    EXPECT_EQ(second.GradientBands.size(), 1u);
    EXPECT_EQ(second.DashPattern, (std::vector<std::uint32_t>{4, 2}));
    EXPECT_FALSE(second.FontSmoothing);
}

// A card pass draws with a state of its own: fresh values, and the carried part of the state it
// comes from (the deck's own in a build on one thread). What the pass changes stays in the pass's
// state while it runs and goes back to that state whole when it ends: a second pass starts from
// fresh values of its own but from the carried part the first one left.
TEST(CardStateTest, EachPassWorksOnAStateOfItsOwnAndHandsItBackWhenItEnds) {
    TDeck deck;
    deck.CardState().Origin.OriginY = 9;
    deck.CardState().Carried.Labels.Set(QStringLiteral("[BEFORE]"), QStringLiteral("deck"));
    const TCardValues fresh = FreshCardState(deck.Run().Settings);
    {
        TCardPassState pass(deck.CardState(), fresh);
        TCardState& state = pass.State();
        EXPECT_NE(&state, &deck.CardState());
        EXPECT_EQ(state.Origin.OriginY, 0);
        EXPECT_EQ(state.Carried.Labels.ValueOf(QStringLiteral("BEFORE")), u"deck");
        AddOccupiedRect(state, {0, 0, 5, 5});
        state.Origin.OriginY = 2;
        state.Carried.Labels.Set(QStringLiteral("[SEEN]"), QStringLiteral("first"));
        state.Carried.Run.Counters.Counters[0].Value = 7;
        EXPECT_TRUE(deck.CardState().OccupiedRects.empty());
        EXPECT_EQ(deck.CardState().Origin.OriginY, 9);
    }
    EXPECT_EQ(deck.CardState().OccupiedRects.size(), 1u);
    EXPECT_EQ(deck.CardState().Origin.OriginY, 2);
    {
        TCardPassState next(deck.CardState(), fresh);
        EXPECT_TRUE(next.State().OccupiedRects.empty());
        EXPECT_EQ(next.State().Origin.OriginY, 0);
        EXPECT_EQ(next.State().Carried.Labels.ValueOf(QStringLiteral("SEEN")), u"first");
        EXPECT_EQ(next.State().Carried.Run.Counters.Counters[0].Value, 7);
    }
}

// The work bitmaps go from the deck to the pass and back whole: what the pass drew is what the
// next pass finds, and no copy of the bitmap is left behind to make the next pass copy it.
TEST(CardStateTest, TheWorkBitmapsGoBackToTheDeckUnshared) {
    TDeck deck;
    deck.CardState().Work.Recreate(QSize(4, 4), QSize(8, 8), QImage::Format_RGB32);
    {
        TCardPassState pass(deck.CardState(), FreshCardState(deck.Run().Settings));
        pass.State().TargetImage().fill(Qt::red);
    }
    const QImage& card = deck.CardState().Work.Bitmap(TARGET_CARD);
    EXPECT_EQ(card.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(card.isDetached());
    EXPECT_EQ(deck.CardState().Work.Bitmap(TARGET_CANVAS).size(), QSize(8, 8));
}

// A card worker starts from a copy of the carried part: the random colour digits of the copy draw
// from the copy's own generator, so neither the copy nor the state it came from moves the other's
// draws, and both draw what the same seed gives.
TEST(CardStateTest, ACopiedCarriedPartDrawsFromItsOwnGenerator) {
    const QString random = QStringLiteral("#HHHHHH");
    TCarriedState carried;
    carried.Run.Random.Seed(42);
    carried.Colors.ParseColor(QStringLiteral("#102030"));
    TCarriedState copy = carried;
    EXPECT_EQ(ColorToHex(copy.Colors.ParseColor(QStringLiteral("#LLLLLL"))), "#102030");
    const TColor fromCopy = copy.Colors.ParseColor(random);
    EXPECT_EQ(carried.Colors.ParseColor(random), fromCopy);
    TCarriedState moved = std::move(copy);
    TCarriedState assigned;
    assigned = moved;
    EXPECT_EQ(moved.Colors.ParseColor(random), assigned.Colors.ParseColor(random));
}

}  // namespace
}  // namespace tavomir
