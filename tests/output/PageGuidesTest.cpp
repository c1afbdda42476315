// The cut guides on the pages: full lines, marks in the margins, crosses with and without filled
// gaps, parallel lines coloured in turn, pages and page halves without guides, and guides that
// follow the columns of a mirrored page.
#include <gtest/gtest.h>

#include "DeckPagesFixture.h"

namespace tavomir {
namespace {

// A tenth of a millimetre per pixel.
constexpr int Fine = 254;
int Pixel(double cm) { return TDeckPagesFixture::Px(cm, Fine); }

constexpr QRgb Grey = 0xFF808080;

// Grey cards, so that guides and paper stand apart from them. Guides of the fixture's layout:
// vertical at 1 (L), 7 (R), 7.5 (L), 13.5 (R), 14 (L) and 20 cm (R); horizontal at 1 (T), 10 (B),
// 10.5 (T), 19.5 (B), 20 (T) and 29 cm (B).
class PageGuidesTest : public TDeckPagesFixture {
protected:
    void SetUp() override {
        BuildCards(QStringLiteral("#808080"));
        Deck.Border().BorderGuideThickness = 0.05;
    }
    QImage Page(int page) { return RenderDeckPage(Deck, page, Fine); }

    struct TProbe {
        const char* Place;
        double X;
        double Y;
        QRgb Color;
    };
    void ExpectProbes(const QImage& page, const std::vector<TProbe>& probes) {
        ASSERT_FALSE(page.isNull());
        for (const TProbe& probe : probes) {
            const QRgb pixel = page.pixel(Pixel(probe.X), Pixel(probe.Y));
            EXPECT_TRUE(IsColor(pixel, probe.Color)) << probe.Place << ": " << std::hex << pixel;
        }
    }
};

TEST_F(PageGuidesTest, EachKindDrawsItsLinesMarksOrCrosses) {
    const struct {
        int Kind;
        QRgb InLeftMargin, InColumnGapAtTopEdge, AlongRightEdgeMidCard, AtTopCornerBelowMargin;
    } cases[] = {
        {1, PageBlack, PageBlack, PageBlack, PageBlack},  // SOLID: lines across the page
        {4, PageBlack, PageWhite, Grey, PageWhite},       // MARK: only in the margins
        {7, PageBlack, PageBlack, Grey, PageBlack},       // CROSS: marks and crosses at the corners
        {10, PageBlack, PageBlack, Grey, PageBlack},      // LINE: marks and short lines
    };
    Deck.Border().BorderMarkSize = QStringLiteral("0.5");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Kind);
        Deck.Border().BorderGuideType = static_cast<std::uint8_t>(test.Kind);
        ExpectProbes(Page(1), {
                                  {"left margin on the top edge's guide", 0.5, 1, test.InLeftMargin},
                                  {"column gap on the top edge's guide", 7.4, 1, test.InColumnGapAtTopEdge},
                                  {"on a right edge's guide at mid-card", 6.99, 5.5, test.AlongRightEdgeMidCard},
                                  {"on a right edge's guide just below the corner", 7.01, 1.3,
                                   test.AtTopCornerBelowMargin},
                                  {"the card away from the guides", 4, 5.5, Grey},
                              });
    }
}

// Marks of two extra guides 0.1 cm apart: five lines, coloured red, green, blue and again.
TEST_F(PageGuidesTest, ExtraGuidesAreParallelLinesColouredInTurn) {
    Deck.Border().BorderGuideType = 4;
    Deck.Border().BorderGuideCount = 2;
    Deck.Border().BorderGuideThickness = 0.1;
    Deck.Border().BorderGuideColors = QStringLiteral("#FF0000#00FF00#0000FF");
    ExpectProbes(Page(1), {
                              {"line -2", 0.5, 0.8, PageRed},
                              {"line -1", 0.5, 0.9, 0xFF00FF00},
                              {"line 0", 0.5, 1.0, 0xFF0000FF},
                              {"line 1", 0.5, 1.1, PageRed},
                              {"line 2", 0.5, 1.2, 0xFF00FF00},
                              {"beyond the lines", 0.5, 1.35, PageWhite},
                          });
}

// GAP guides in the middle of the gaps (7.25 cm across, 10.25 cm down): with the fill switch the
// arms of a cross span exactly the gap, without it they reach the cross length each way.
TEST_F(PageGuidesTest, FilledGapsTakeCrossArmsAcrossTheGap) {
    Deck.Gaps().GapGuideType = 7;
    Deck.Gaps().GapLineHorizontal = true;
    Deck.Gaps().GapLineVertical = true;
    Deck.Gaps().GapCrossSize = QStringLiteral("0.5");
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill);
        Deck.Gaps().GapFill = fill;
        ExpectProbes(Page(1), {
                                  {"arm in the gap", 7.1, 10.25, PageBlack},
                                  {"arm reaching past the column gap", 6.9, 10.25, fill ? PageWhite : PageBlack},
                                  {"mark at the top", 7.25, 0.5, PageBlack},
                              });
    }
}

TEST_F(PageGuidesTest, PageFlagsKeepGuidesOffPagesAndHalves) {
    Deck.Border().BorderGuideType = 4;
    Deck.Page().PageNoGuidesEven = true;
    ExpectProbes(Page(1), {{"odd page keeps its marks", 0.5, 1, PageBlack}});
    ExpectProbes(Page(2), {{"even page has none", 0.5, 1, PageWhite}});
    Deck.Page().PageNoGuidesEven = false;

    Deck.Page().PageGuideHalf = 3;  // L: the left half is free of guides
    ExpectProbes(Page(1), {
                              {"left mark dropped", 0.5, 1, PageWhite},
                              {"right mark kept", 20.5, 1, PageBlack},
                              {"top mark of a left column dropped", 1, 0.5, PageWhite},
                              {"top mark of a right column kept", 20, 0.5, PageBlack},
                          });
    Deck.Page().PageGuideHalf = 1;  // T: the top half is free of guides
    ExpectProbes(Page(1), {
                              {"top edge's marks dropped", 0.5, 1, PageWhite},
                              {"bottom edge's marks kept", 0.5, 29, PageBlack},
                              {"top marks dropped", 1, 0.5, PageWhite},
                              {"bottom marks kept", 1, 29.5, PageBlack},
                          });
}

// Left margin 3 cm, right 1 cm, mirrored: the even page's columns and guides start 2 cm further
// left, and its left and right marks take each other's widths.
TEST_F(PageGuidesTest, MirroredPagesMoveTheGuidesWithTheColumns) {
    Deck.Border().BorderGuideType = 4;
    Deck.Margins().MarginLeft = 3;
    Deck.Gaps().GapX = 0;
    Deck.Page().PageMirrorMargins = true;
    ExpectProbes(Page(1), {
                              {"odd page: first column's top mark", 3, 0.5, PageBlack},
                              {"odd page: first card", 4, 5.5, Grey},
                              {"odd page: left mark as wide as the left margin", 2.5, 1, PageBlack},
                          });
    ExpectProbes(Page(2), {
                              {"even page: first column's top mark", 1, 0.5, PageBlack},
                              {"even page: first card", 2, 5.5, Grey},
                              {"even page: nothing where the odd page's column started", 3, 0.5, PageWhite},
                              {"even page: right mark as wide as the left margin", 18.5, 1, PageBlack},
                          });
}

}  // namespace
}  // namespace tavomir
