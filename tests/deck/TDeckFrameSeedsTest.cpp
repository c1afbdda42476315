// Frames as VORONOI seeds and BACKGROUND mosaic pieces, coloured and weighted by their tags.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/CardFrames.h"

namespace tavomir {
namespace {

// 254 DPI: 100 pixels to the centimetre. Frames 2 cm square along a row.
class TDeckFrameSeedsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Deck.ResetDeckSettings();
        Deck.Geometry().Dpi = 254;
        Deck.UpdatePixelSizes();
        for (const auto& [name, x] : {std::pair{"F1", "1"}, {"F2", "3"}, {"F3", "5"}, {"F4", "7"}})
            Deck.StoreFrame(name, x, "1", "2", "2", true, "row");
    }

    TDeck Deck;
};

TEST_F(TDeckFrameSeedsTest, SeedsSitAtTheCentresWithTheirTagsColours) {
    Deck.FrameTags().SetFrameTag("F1", "#FF0000%50");
    Deck.FrameTags().SetFrameTag("F2", "#00FF00#0000FF");
    Deck.FrameTags().SetFrameTag("F3", "#0000FF%x");
    Deck.Run().Random.Seed(3);
    const TKeyedList<TVoroSeed> seeds = MakeVoronoiSeeds(Deck.Geometry(), Deck.CardState(), "F*");
    ASSERT_EQ(seeds.Count(), 4);
    EXPECT_EQ(seeds.Key(3), "4");
    const TVoroSeed& red = *seeds.Object(0);
    EXPECT_EQ(red.Point, QPointF(200, 200));
    EXPECT_DOUBLE_EQ(red.Weight, 0.5);
    EXPECT_EQ(red.Red, 255);
    EXPECT_EQ(red.ColorCount, 1);
    const TVoroSeed& listed = *seeds.Object(1);
    EXPECT_EQ(listed.Point, QPointF(400, 200));
    EXPECT_EQ(listed.Green, 255);
    EXPECT_EQ(listed.ColorCount, 2);
    EXPECT_DOUBLE_EQ(seeds.Object(2)->Weight, 1);  // a weight that is no integer
    EXPECT_EQ(seeds.Object(2)->Blue, 255);
    EXPECT_DOUBLE_EQ(seeds.Object(3)->Weight, 1);  // untagged: a random colour
    // ORIGIN moves the seed with its frame, not by half as much again.
    Deck.CardState().Origin.OriginX = 1;
    EXPECT_EQ(MakeVoronoiSeeds(Deck.Geometry(), Deck.CardState(), "F1").Object(0)->Point, QPointF(300, 200));
}

TEST_F(TDeckFrameSeedsTest, MosaicPiecesFromTags) {
    Deck.FrameTags().SetFrameTag("F2", "@$50");
    Deck.FrameTags().SetFrameTag("F3", "!");
    Deck.FrameTags().SetFrameTag("F4", "!@#FF0000%10$30#00FF00@");
    const TKeyedList<TObjRect> pieces = BuildMosaicPieces(Deck.Geometry(), Deck.CardState(), "F*");
    ASSERT_EQ(pieces.Count(), 4);
    const TObjRect& plain = *pieces.Object(0);
    EXPECT_EQ(pieces.Key(0), "1");
    EXPECT_EQ((std::vector<int>{plain.Left, plain.Top, plain.Right, plain.Bottom}), (std::vector<int>{100, 100, 299, 299}));
    EXPECT_DOUBLE_EQ(plain.Weight, 0.02);
    EXPECT_EQ(plain.Color, 0xFFFFFFu);
    EXPECT_EQ(plain.Shape, 0);
    EXPECT_EQ(pieces.Key(1), "2");
    EXPECT_EQ(pieces.Object(1)->Shape, 1);
    EXPECT_DOUBLE_EQ(pieces.Object(1)->Weight, 0.5);
    // The hidden third frame gives nothing; the fourth only its two coloured pieces, the first
    // grown by a tenth of the frame's 199-pixel width and height on every side.
    EXPECT_EQ(pieces.Key(2), "4");
    const TObjRect& red = *pieces.Object(2);
    EXPECT_EQ(red.Inner, 1);
    EXPECT_EQ((std::vector<int>{red.Left, red.Top, red.Right, red.Bottom}), (std::vector<int>{680, 80, 919, 319}));
    EXPECT_DOUBLE_EQ(red.Weight, 0.3);
    EXPECT_EQ(red.Shape, 0);
    EXPECT_EQ(red.Color, 0x0000FFu);
    const TObjRect& green = *pieces.Object(3);
    EXPECT_EQ((std::vector<int>{green.Left, green.Top, green.Right, green.Bottom}), (std::vector<int>{700, 100, 899, 299}));
    EXPECT_EQ(green.Shape, 1);
    EXPECT_DOUBLE_EQ(green.Weight, 0.02);
    EXPECT_EQ(green.Color, 0x00FF00u);
}

// Left, top, right and bottom of a piece, whether it is a coloured one, its shape and weight.
struct TPieceShape {
    std::vector<int> Edges;
    int Inner;
    int Shape;
    double Weight;
};

TEST_F(TDeckFrameSeedsTest, MosaicPieceTagsEdgeCases) {
    // Frame F1 covers pixels 100..299 both ways.
    const struct {
        const char* Tag;
        std::vector<TPieceShape> Pieces;
    } cases[] = {
        {"", {{{100, 100, 299, 299}, 0, 0, 0.02}}},
        {"$7", {{{100, 100, 299, 299}, 0, 0, 0.07}}},
        {"@", {{{100, 100, 299, 299}, 0, 1, 0.02}}},
        {"!", {}},
        // A weight with colours listed belongs to the colour, not to the window.
        {"#FF0000$40", {{{100, 100, 299, 299}, 0, 0, 0.02}, {{100, 100, 299, 299}, 1, 0, 0.4}}},
        {"!#FF0000%25", {{{50, 50, 349, 349}, 1, 0, 0.02}}},
        {"!#FF0000%x$5@", {{{100, 100, 299, 299}, 1, 1, 0.05}}},
        {"!#FF0000%-10", {{{120, 120, 279, 279}, 1, 0, 0.02}}},
        {"!@#00FF00#0000FF%1", {{{100, 100, 299, 299}, 1, 0, 0.02}, {{98, 98, 301, 301}, 1, 0, 0.02}}},
    };
    for (const auto& entry : cases) {
        Deck.FrameTags().SetFrameTag("F1", entry.Tag);
        const TKeyedList<TObjRect> pieces = BuildMosaicPieces(Deck.Geometry(), Deck.CardState(), "F1");
        ASSERT_EQ(pieces.Count(), static_cast<int>(entry.Pieces.size())) << entry.Tag;
        for (int index = 0; index < pieces.Count(); ++index) {
            const TObjRect& piece = *pieces.Object(index);
            const TPieceShape& expected = entry.Pieces[static_cast<std::size_t>(index)];
            EXPECT_EQ((std::vector<int>{piece.Left, piece.Top, piece.Right, piece.Bottom}), expected.Edges) << entry.Tag;
            EXPECT_EQ(piece.Inner, expected.Inner) << entry.Tag;
            EXPECT_EQ(piece.Shape, expected.Shape) << entry.Tag;
            EXPECT_DOUBLE_EQ(piece.Weight, expected.Weight) << entry.Tag;
        }
    }
}

}  // namespace
}  // namespace tavomir
