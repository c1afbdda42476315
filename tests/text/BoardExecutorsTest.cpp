// HEXGRID built through the build driver on a 6 x 9 cm card at 254 DPI, 100 pixels a centimetre.
// A side of 1 cm makes boxes of 200 pixels, 150 apart, the first row starting 13.4 pixels above
// the area: over 6 x 2 cm three hexagons fit, centred at (100, 87), (250, 173) and (400, 87), with
// flat tops at rows 0, 86 and 0 and corners 100 pixels left and right of their centres.
#include <gtest/gtest.h>

#include <QRect>

#include "render/BuildTestDeck.h"
#include "TextTestFonts.h"
#include "render/ColorExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "platform/SystemSettings.h"
#include "text/BoardExecutors.h"
#include "text/FontExecutors.h"
#include "text/TextExecutors.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);

class BoardExecutorsTest : public TBuildTestDeck {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    BoardExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        RegisterColorExecutors(Executors);
        RegisterPenExecutors(Executors);
        RegisterTextExecutors(Executors);
        RegisterBoardExecutors(Executors);
    }
    ~BoardExecutorsTest() override { SetFontSmoothing(true); }
};

int CountOf(const QImage& card, const QRect& area, QRgb color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += card.pixel(x, y) == color;
    return count;
}

const QPoint Centres[] = {{100, 87}, {250, 173}, {400, 87}};

TEST_F(BoardExecutorsTest, AHexGridLaysFlatToppedHexagonsWithTheirCentreDots) {
    const QImage& card = Build({u"HEXGRID=\"1\", 0, 0, 6, 2, 1, D, #FF0000"_qs});
    for (const QPoint centre : Centres) {
        EXPECT_EQ(card.pixel(centre), Red) << "dot " << centre.x();
        EXPECT_EQ(CountOf(card, QRect(centre - QPoint(3, 3), QSize(7, 7)), Red), CountOf(card, QRect(centre - QPoint(1, 1), QSize(3, 3)), Red))
            << "dot " << centre.x();
        EXPECT_TRUE(card.pixel(centre - QPoint(0, 87)) == Red || card.pixel(centre - QPoint(0, 86)) == Red) << "top " << centre.x();
        EXPECT_EQ(card.pixel(centre - QPoint(0, 40)), White) << "inside " << centre.x();
        EXPECT_EQ(card.pixel(centre + QPoint(0, 40)), White) << "inside " << centre.x();
        EXPECT_EQ(card.pixel(centre - QPoint(100, 0)), Red) << "left corner " << centre.x();
        EXPECT_EQ(card.pixel(centre + QPoint(100, 0)), Red) << "right corner " << centre.x();
    }
    // The tops of the first and third touch the area's top; the second is lowered between them.
    EXPECT_EQ(card.pixel(100, 0), Red);
    EXPECT_EQ(card.pixel(250, 0), White);
    EXPECT_EQ(card.pixel(250, 86), Red);
    // No fourth cell to the right and no second row.
    EXPECT_EQ(CountOf(card, QRect(502, 0, 98, 300), Red), 0);
    EXPECT_EQ(CountOf(card, QRect(0, 262, 600, 100), Red), 0);
    const TRectLTRB recorded = Deck.CardState().OccupiedRects.back();
    EXPECT_EQ((std::array{recorded.Left, recorded.Top, recorded.Right, recorded.Bottom}), (std::array{0, 0, 600, 200}));
}

TEST_F(BoardExecutorsTest, TheInnerColourFillsAndFlagXLeavesTheOutlinesOut) {
    const struct {
        const char16_t* Line;
        QRgb Inside;
        QRgb Top;
        QRgb Dot;
    } cases[] = {
        {u"HEXGRID=1, 0, 0, 6, 2, 1, , #FF0000, #FFFF00", Yellow, Red, Yellow},
        {u"HEXGRID=1, 0, 0, 6, 2, 1, d, #FF0000, empty", White, Red, Red},
        {u"HEXGRID=1, 0, 0, 6, 2, 1, D, #FF0000, ", White, Red, Red},
        {u"HEXGRID=1, 0, 0, 6, 2, 1, XD, #FF0000", White, White, Red},
        {u"HEXGRID=1, 0, 0, 6, 2, 1, X, , #FFFF00, 0.05", Yellow, Yellow, Yellow},
    };
    for (const auto& entry : cases) {
        const QString line = QString::fromUtf16(entry.Line);
        const QImage& card = Build({line});
        EXPECT_EQ(card.pixel(100, 40), entry.Inside) << line.toStdString();
        EXPECT_EQ(card.pixel(100, 0), entry.Top) << line.toStdString();
        EXPECT_EQ(card.pixel(Centres[1]), entry.Dot) << line.toStdString();
    }
}

TEST_F(BoardExecutorsTest, LabelsStandInTheLowerHalfOfEachCellInTheCardFont) {
    // The lower half of the first cell, a quarter of its width in from each side.
    const QRect labelBox(50, 87, 100, 100);
    EXPECT_EQ(CountOf(Build({u"HEXGRID=1, 0, 0, 6, 2, 1, , #FF0000"_qs}), labelBox, Black), 0);
    for (const QString& flags : {u"N"_qs, u"C.N"_qs}) {
        const QImage& card = Build({u"FONT=DejaVu Sans, 16, , #000000"_qs, u"HEXGRID=1, 0, 0, 6, 2, 1, "_qs + flags + u", #FF0000"_qs});
        QRect ink;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (card.pixel(x, y) != White && card.pixel(x, y) != Red) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isNull()) << flags.toStdString();
        EXPECT_TRUE(labelBox.contains(ink)) << flags.toStdString();
        EXPECT_NEAR(ink.center().x(), 100, 3) << flags.toStdString();
    }
}

// The labels take the text colour of the last FONT line, not black.
TEST_F(BoardExecutorsTest, LabelsAreDrawnInTheFontsColour) {
    const QRgb Blue = qRgb(0, 0, 255);
    const QRect labelBox(50, 87, 100, 100);
    const QImage& card = Build({u"FONT=DejaVu Sans, 16, B, #0000FF"_qs, u"HEXGRID=1, 0, 0, 6, 2, 1, N, #FF0000"_qs});
    EXPECT_GT(CountOf(card, labelBox, Blue), 20);
    EXPECT_EQ(CountOf(card, labelBox, Black), 0);
}

TEST_F(BoardExecutorsTest, GradientsReplaceThePlaceholderColours) {
    const QImage& card = Build({u"HEXGRID=1, 0, 0, 6, 2, 1, D, #FF0000#0000FF@0, #00FF00#FFFF00@90"_qs});
    EXPECT_EQ(CountOf(card, QRect(0, 0, 600, 300), qRgb(255, 255, 254)), 0);
    EXPECT_EQ(CountOf(card, QRect(0, 0, 600, 300), qRgb(255, 255, 253)), 0);
    // Blue at the left turning red at the right; the insides green and yellow, not white.
    EXPECT_GT(qBlue(card.pixel(0, 87)), qRed(card.pixel(0, 87)));
    EXPECT_GT(qRed(card.pixel(500, 87)), qBlue(card.pixel(500, 87)));
    EXPECT_NE(card.pixel(100, 40), White);
    EXPECT_GT(qGreen(card.pixel(100, 40)), 200);
}

TEST_F(BoardExecutorsTest, ASmallAreaGetsOneHexagonAndASideOfNoPixelNone) {
    const QImage& card = Build({u"HEXGRID=1, 1, 1, 0.2, 0.2, 1, D, #FF0000"_qs});
    EXPECT_EQ(card.pixel(200, 100), Red) << "the flat top at the area's top";
    EXPECT_EQ(card.pixel(200, 187), Red) << "the dot";
    Build({}, 1);
    for (const QString& side : {u"0"_qs, u"0.004"_qs, u"-1"_qs}) {
        EXPECT_TRUE(Run(ExecHexGrid, u"1, 1, 1, 2, 2, "_qs + side + u", D, #FF0000"_qs)) << side.toStdString();
        EXPECT_EQ(CountOf(Deck.CardState().TargetImage(), QRect(0, 0, 600, 600), Red), 0) << side.toStdString();
    }
    EXPECT_FALSE(Run(ExecHexGrid, u"2, 1, 1, 2, 2, 1, D, #FF0000"_qs));
}

}  // namespace
}  // namespace tavomir
