// The card state is a value: a fresh one per card, copies that do not share, and the deck's view
// of it that follows the pass in hand.
#include <gtest/gtest.h>

#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/TRunContext.h"

namespace tavomir {
namespace {

// A state as a card's lines might leave it.
TCardState DrawnOn(TCardState state) {
    state.Font.FontColor = QStringLiteral("#FF0000");
    state.Origin.OriginX = 1.5;
    state.Limits.LimitOn = true;
    state.TransformQuad.X0 = 10;
    state.LayerTarget = TARGET_CANVAS_LAYER;
    state.OccupiedRects.push_back({1, 2, 3, 4});
    state.GradientBands.push_back({QStringLiteral("#FF0000@45"), TObjBand({1, 2}, 1, 45, 0)});
    state.DashPattern = {4, 2};
    return state;
}

TEST(CardStateTest, AFreshStateTakesTheRunsSettingsAndTheCardDefaults) {
    TRunSettings settings;
    settings.BaseRangeOn = false;
    const TCardState fresh = FreshCardState(settings);
    EXPECT_EQ(fresh.BaseRangeMode, 0);
    settings.BaseRangeOn = true;
    EXPECT_EQ(FreshCardState(settings).BaseRangeMode, 1);
    EXPECT_EQ(fresh.AutoRangeEndExpr, u"0");
    EXPECT_EQ(fresh.ImageOutput.Depth, 3);
    EXPECT_EQ(fresh.LayerTarget, TARGET_CARD_LAYER);
    EXPECT_EQ(fresh.TransformQuad, TQuadCorners{});
    EXPECT_TRUE(fresh.OccupiedRects.empty());
}

TEST(CardStateTest, StartingOneStateAfreshLeavesAnotherAsItWas) {
    const TCardState fresh = FreshCardState(TRunSettings{});
    TCardState first = DrawnOn(fresh);
    const TCardState second = first;
    first = fresh;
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
}

// While a pass is in hand the deck's methods work on the pass's state; afterwards the deck keeps
// what the pass left, and a second pass starts from its own fresh state.
TEST(CardStateTest, TheDecksStateFollowsThePassInHand) {
    TDeck deck;
    const TCardState fresh = FreshCardState(deck.Run().Settings);
    TCardState pass = fresh;
    {
        const TCardStateScope scope(deck, pass);
        deck.AddOccupiedRect({0, 0, 5, 5});
        deck.CardState().Origin.OriginY = 2;
        EXPECT_EQ(&deck.CardState(), &pass);
    }
    EXPECT_NE(&deck.CardState(), &pass);
    EXPECT_EQ(pass.OccupiedRects.size(), 1u);
    EXPECT_EQ(deck.CardState().OccupiedRects.size(), 1u);
    EXPECT_EQ(deck.CardState().Origin.OriginY, 2);
    TCardState next = fresh;
    {
        const TCardStateScope scope(deck, next);
        EXPECT_TRUE(deck.CardState().OccupiedRects.empty());
        EXPECT_EQ(deck.CardState().Origin.OriginY, 0);
    }
    EXPECT_EQ(pass.Origin.OriginY, 2);
}

// The work bitmaps go from the deck to the pass and back whole: what the pass drew is what the
// next pass finds, and no copy of the bitmap is left behind to make the next drawing copy it.
TEST(CardStateTest, TheWorkBitmapsGoBackToTheDeckUnshared) {
    TDeck deck;
    deck.CardState().Work.Recreate(QSize(4, 4), QSize(8, 8), QImage::Format_RGB32);
    TCardState pass = FreshCardState(deck.Run().Settings);
    pass.Work = std::move(deck.CardState().Work);
    {
        const TCardStateScope scope(deck, pass);
        deck.CardState().TargetImage().fill(Qt::red);
    }
    const QImage& card = deck.CardState().Work.Bitmap(TARGET_CARD);
    EXPECT_EQ(card.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(card.isDetached());
    EXPECT_EQ(deck.CardState().Work.Bitmap(TARGET_CANVAS).size(), QSize(8, 8));
}

}  // namespace
}  // namespace tavomir
