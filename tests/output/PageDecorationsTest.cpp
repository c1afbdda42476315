// What pages carry besides cards and guides: page shapes by their flags and page ranges, page
// texts, coloured page edges under or over the guides, and page breaks where PAGEBREAK values
// change.
#include <gtest/gtest.h>

#include "DeckPagesFixture.h"

namespace tavomir {
namespace {

int Px(double cm) { return TDeckPagesFixture::Px(cm); }

constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00FF00;

// The twelve red cards of the fixture: page 1 is full, page 2 holds one row.
class PageDecorationsTest : public TDeckPagesFixture {
protected:
    void SetUp() override { BuildCards(); }
    QImage Page(int page) { return RenderDeckPage(Deck, page, Dpi); }
    QRgb PixelAt(int page, double x, double y) { return Page(page).pixel(Px(x), Px(y)); }

    // A blue box from 2 to 5 cm across and 12 to 15 cm down: over a card on page 1, on bare paper
    // on page 2.
    void AddShape(const QString& flags, const QString& pageRange = {}) {
        TObjShape shape;
        shape.X = 2;
        shape.Y = 12;
        shape.Width = 3;
        shape.Height = 3;
        shape.Color = 0xFF0000;  // blue: red is the lowest byte
        shape.PageRange = pageRange;
        Deck.OutputTables().AddPageShape(flags, shape);
    }
};

TEST_F(PageDecorationsTest, ShapesDrawByTheirFlagsOnTheirPages) {
    const struct {
        const char* Flags;
        const char* PageRange;
        QRgb InsideOnPage1;
        QRgb InsideOnPage2;
    } cases[] = {
        {"A", "", Blue, Blue},
        {"A2M", "", Blue, Blue},         // the fill style comes too late for the rectangle
        {"M2A", "", PageRed, PageWhite},  // an empty rectangle
        {"FA", "", Blue, PageWhite},      // first page only
        {"QA", "", PageRed, Blue},        // last page only
        {"EA", "", Blue, PageWhite},      // not on even pages
        {"OA", "", PageRed, Blue},        // not on odd pages
        {"A", "2", PageRed, Blue},        // the page range
        {"I", "", Blue, Blue},            // a filled ellipse
        {"TBLR", "", PageRed, PageWhite}, // four sides, nothing inside
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Flags);
        Deck.OutputTables().ClearPageShapes();
        AddShape(QString::fromLatin1(test.Flags), QString::fromLatin1(test.PageRange));
        EXPECT_TRUE(IsColor(PixelAt(1, 3.5, 13.5), test.InsideOnPage1)) << std::hex << PixelAt(1, 3.5, 13.5);
        EXPECT_TRUE(IsColor(PixelAt(2, 3.5, 13.5), test.InsideOnPage2)) << std::hex << PixelAt(2, 3.5, 13.5);
    }
}

// Along the top side of an empty rectangle: a solid pen covers it, a dotted one about half of it.
TEST_F(PageDecorationsTest, PenDigitsSetTheStyleOfLaterLines) {
    for (const auto& [flags, dotted] : {std::pair{"M1A", false}, std::pair{"M2A", true}}) {
        SCOPED_TRACE(flags);
        Deck.OutputTables().ClearPageShapes();
        AddShape(QString::fromLatin1(flags));
        const QImage page = Page(2);
        int blue = 0;
        const int y = Px(12);
        for (int x = Px(2.2); x < Px(4.8); ++x) blue += IsColor(page.pixel(x, y), Blue, 100) ? 1 : 0;
        const double share = double(blue) / (Px(4.8) - Px(2.2));
        if (dotted) EXPECT_LT(share, 0.8);
        else EXPECT_GT(share, 0.95);
        EXPECT_GT(share, 0.2);
    }
}

TEST_F(PageDecorationsTest, PageTextsShowOnTheirPagesInTheirBoxes) {
    TObjText text;
    text.X = 2;
    text.Y = 22;
    text.Width = 10;
    text.Height = 4;
    text.Color = 0xFF0000;
    text.FontName = QStringLiteral("DejaVu Sans");
    text.FontSize = 40;
    Deck.OutputTables().AddPageText(QStringLiteral("Page text"), QStringLiteral("E"), text);
    const auto bluePixels = [](const QImage& page, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) count += IsColor(page.pixel(x, y), Blue, 100) ? 1 : 0;
        return count;
    };
    const QRect box(Px(2), Px(22), Px(10), Px(4));
    const QRect below(Px(2), Px(26.5), Px(10), Px(2));
    EXPECT_EQ(bluePixels(Page(2), box), 0);  // E: not on even pages
    const QImage odd = Page(1);
    EXPECT_GT(bluePixels(odd, box), 100);
    EXPECT_EQ(bluePixels(odd, below), 0);
}

// A top edge of 1 cm: the guides' top marks lie under it with PAGE flag U and over it without.
TEST_F(PageDecorationsTest, PageEdgesLieUnderTheGuidesUnlessAskedOver) {
    Deck.Border().BorderGuideType = 4;
    Deck.Border().BorderGuideThickness = 0.1;
    Deck.Page().PageEdgeColored = true;
    Deck.Page().PageEdgeColors = QStringLiteral("#00FF00");
    Deck.Page().PageEdgeTop = 1;
    Deck.Page().PageEdgeLeft = 0.5;
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over);
        Deck.Page().PageEdgesOverGuides = over;
        EXPECT_TRUE(IsColor(PixelAt(1, 1, 0.5), over ? Green : PageBlack)) << std::hex << PixelAt(1, 1, 0.5);
        EXPECT_TRUE(IsColor(PixelAt(1, 10, 0.5), Green));
        EXPECT_TRUE(IsColor(PixelAt(1, 0.25, 15), Green));
        EXPECT_TRUE(IsColor(PixelAt(1, 20.75, 15), PageWhite));
    }
    // Mirrored margins move the left edge to the right on even pages.
    Deck.Page().PageMirrorMargins = true;
    EXPECT_TRUE(IsColor(PixelAt(2, 20.75, 15), Green));
    EXPECT_TRUE(IsColor(PixelAt(2, 0.25, 15), PageWhite));
}

// A light build stores cards without their border: the pages draw it, except on the cards whose
// place in the store the no-border range names.
TEST_F(PageDecorationsTest, ALightBuildLeavesTheCardBorderToThePages) {
    Deck.Run().Settings.LightBuild = true;
    Deck.Border().BorderColor = 0xFF0000;
    Deck.Border().BorderThickness = QStringLiteral("0.1");
    Deck.Cards().NoBorderRange = QStringLiteral("2");
    const struct {
        int Type;
        QRgb Edge1, Middle1, Edge2, CornerMark1, MidEdgeMark1;
    } cases[] = {
        {0, Blue, PageRed, PageRed, Blue, Blue},
        {2, Blue, PageRed, PageRed, Blue, PageRed},
        {3, PageRed, PageRed, PageRed, PageRed, PageRed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Type);
        Deck.Border().BorderType = static_cast<std::uint8_t>(test.Type);
        const QImage page = Page(1);
        const auto at = [&](double x, double y) { return page.pixel(Px(x), Px(y)); };
        EXPECT_TRUE(IsColor(at(1.05, 1.2), test.Edge1)) << std::hex << at(1.05, 1.2);
        EXPECT_TRUE(IsColor(at(4, 5.5), test.Middle1));
        EXPECT_TRUE(IsColor(at(7.55, 1.2), test.Edge2)) << "no border on the second card";
        EXPECT_TRUE(IsColor(at(1.3, 1.05), test.CornerMark1));
        EXPECT_TRUE(IsColor(at(1.05, 5.5), test.MidEdgeMark1)) << std::hex << at(1.05, 5.5);
    }
}

// PAGEBREAK values A, A, B repeat over the cards: a page starts wherever the value changes.
TEST_F(PageDecorationsTest, PageBreaksStartAPageWhereTheValueChanges) {
    Deck.Cards().PageBreakRange = QStringLiteral("A|A|B");
    TDeckPages pages(Deck);
    std::vector<std::vector<int>> cards;
    for (int page = 1; page <= pages.PageCount(); ++page) {
        cards.emplace_back();
        for (const TPlacedCard& card : pages.CardsOf(page)) cards.back().push_back(card.CardNumber);
    }
    EXPECT_EQ(cards, (std::vector<std::vector<int>>{{1, 2}, {3}, {4, 5}, {6}, {7, 8}, {9}, {10, 11}, {12}}));
    EXPECT_EQ(pages.CardsOf(3).back().Column, 1);
}

}  // namespace
}  // namespace tavomir
