// BLEED, BUTTON, CONTOUR and BACKGROUND on a 2 x 2 cm card at 254 DPI: 200 x 200 pixels, a
// position of c cm the pixel 100 c. The bitmaps are painted by the test and the executors run on
// them as a card's line runs, after a build has set the deck up.
#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "render/RasterEffectExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb MidGrey = qRgb(128, 128, 128);

class RasterEffectExecutorsTest : public TShapeTestDeck {
protected:
    RasterEffectExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=2,2\nDPI=254");
        RegisterRasterEffectExecutors(Executors);
    }

    // A built blank card, then painted by the test.
    QImage& Card() {
        Build({});
        return Deck.CardState().TargetImage();
    }

    // Every pixel of the rectangle (right and bottom excluded) its own: red its column, green its row.
    static void PaintCoordinates(QImage& card, const QRect& box) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) card.setPixel(x, y, qRgb(x, y, 0));
    }
};

std::string Text(const QString& text) { return text.toStdString(); }

TEST_F(RasterEffectExecutorsTest, BleedRunsTheInnerBoxsEdgePixelsOutToTheOuterBox) {
    // The inner box is 50..149 both ways; each pixel outside it takes the nearest pixel of its edge.
    const struct {
        const char16_t* Parameters;
        QRect Outer;
    } cases[] = {
        {u"1,0.5,0.5,1,1", QRect(0, 0, 200, 200)},
        {u"1,0.5,0.5,1,1,0.2,0.3,1.5,1.6", QRect(20, 30, 150, 160)},
    };
    for (const auto& entry : cases) {
        const QString parameters = QString::fromUtf16(entry.Parameters);
        QImage& card = Card();
        card.fill(White);
        PaintCoordinates(card, QRect(50, 50, 100, 100));
        ASSERT_TRUE(Run(ExecBleed, parameters)) << Text(parameters);
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb expected = entry.Outer.contains(x, y) ? qRgb(std::clamp(x, 50, 149), std::clamp(y, 50, 149), 0) : White;
                wrong += card.pixel(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << Text(parameters);
        const QRect& outer = entry.Outer;
        EXPECT_EQ(LastRecorded(), (std::array<int, 4>{outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1}));
    }
}

TEST_F(RasterEffectExecutorsTest, BleedOfTheWholeCardChangesNothingAndOutsideItsRangeNothingAtAll) {
    for (const char* parameters : {"1,0,0,2,2", "2,0.5,0.5,1,1"}) {
        QImage& card = Card();
        PaintCoordinates(card, QRect(0, 0, 200, 200));
        const QImage before = card.copy();
        Run(ExecBleed, QString::fromLatin1(parameters));
        EXPECT_EQ(card, before) << parameters;
    }
}

// A box 50..149 both ways with bands 10 pixels deep (0.1 cm), rows and columns 0 to 10 from each
// edge, on mid-grey: 30 percent lighter is 128 + 38 = 166, 50 percent 128 + 64 (63.5 rounded
// away from zero) = 192; darker 128 - 64 = 64 and 128 - 38 = 90.
TEST_F(RasterEffectExecutorsTest, ButtonShadesItsFourBandsByTheFlagsOrTheGivenPercentages) {
    const struct {
        const char16_t* Parameters;
        int Top, Left, Right, Bottom;
    } cases[] = {
        {u"1,0.5,0.5,1,1,0.1,O", 166, 192, 64, 90},
        {u"1,0.5,0.5,1,1,0.1,I", 90, 64, 192, 166},
        {u"1,0.5,0.5,1,1,0.1,,40", 179, 179, 179, 179},
        // Nine values after the range: the eighth and ninth are not read, the top serves all.
        {u"1,0.5,0.5,1,1,0.1,,40,-50,50", 179, 179, 179, 179},
        {u"1,0.5,0.5,1,1,0.1,,40,-50,50,-30", 179, 64, 192, 90},
        // O wins over the percentages.
        {u"1,0.5,0.5,1,1,0.1,O,-100", 166, 192, 64, 90},
    };
    for (const auto& entry : cases) {
        const QString parameters = QString::fromUtf16(entry.Parameters);
        QImage& card = Card();
        card.fill(MidGrey);
        ASSERT_TRUE(Run(ExecButton, parameters)) << Text(parameters);
        const struct {
            QPoint Point;
            int Grey;
        } probes[] = {
            {{100, 50}, entry.Top},     {{100, 60}, entry.Top},     {{100, 61}, 128},
            {{50, 100}, entry.Left},    {{60, 100}, entry.Left},    {{61, 100}, 128},
            {{149, 100}, entry.Right},  {{139, 100}, entry.Right},  {{138, 100}, 128},
            {{100, 149}, entry.Bottom}, {{100, 139}, entry.Bottom}, {{100, 138}, 128},
            {{100, 100}, 128},          {{100, 49}, 128},           {{150, 100}, 128},
        };
        for (const auto& probe : probes)
            EXPECT_EQ(card.pixel(probe.Point), qRgb(probe.Grey, probe.Grey, probe.Grey))
                << Text(parameters) << " at " << probe.Point.x() << "," << probe.Point.y();
        EXPECT_EQ(LastRecorded(), (std::array<int, 4>{50, 50, 150, 150}));
    }
}

TEST_F(RasterEffectExecutorsTest, AButtonOfNoDepthDrawsNothingButIsRecorded) {
    QImage& card = Card();
    card.fill(MidGrey);
    const QImage before = card.copy();
    EXPECT_TRUE(Run(ExecButton, "1,0.2,0.3,1,0.5,0,O"));
    EXPECT_EQ(card, before);
    EXPECT_EQ(LastRecorded(), (std::array<int, 4>{20, 30, 120, 80}));
    // Empty positions and sizes repeat the last ones.
    EXPECT_TRUE(Run(ExecButton, "1,,,,,0.1,O"));
    EXPECT_EQ(card.pixel(70, 31), qRgb(166, 166, 166));
}

TEST_F(RasterEffectExecutorsTest, AGradientButtonsBandsFadeToNothingAtTheirInnerEdge) {
    QImage& card = Card();
    card.fill(MidGrey);
    ASSERT_TRUE(Run(ExecButton, "1,0.5,0.5,1,1,0.1,G,40"));
    // 40 percent at the edge, 20 halfway (128 + 25), none at the band's depth.
    EXPECT_EQ(card.pixel(100, 50), qRgb(179, 179, 179));
    EXPECT_EQ(card.pixel(100, 55), qRgb(153, 153, 153));
    EXPECT_EQ(card.pixel(100, 60), MidGrey);
}

// The first rectangle's sides inside the second are hidden; the second shows all four.
TEST_F(RasterEffectExecutorsTest, ContourOutlinesTheDrawnAreasWithLaterOnesHidingEarlierSides) {
    const QImage& card = Build({"RECTANGLE=1,0.2,0.2,1,1,#FFFFFF,#FFFFFF", "RECTANGLE=1,0.8,0.8,1,1,#FFFFFF,#FFFFFF",
                                "CONTOUR=1,0,0,2,2"});
    const std::vector<TRectLTRB>& areas = Deck.CardState().OccupiedRects;
    ASSERT_EQ(areas.size(), 2u);
    const TRectLTRB first = areas[0], second = areas[1];
    const auto darkNear = [&](QPoint point) {
        for (int d = -1; d <= 1; ++d)
            if (qGray(card.pixel(point + QPoint(d, 0))) < 128 || qGray(card.pixel(point + QPoint(0, d))) < 128) return true;
        return false;
    };
    const int middle = (second.Top + first.Bottom) / 2;
    // Sides of the first rectangle outside the second, and all of the second's sides.
    for (const QPoint shown : {QPoint(first.Right, first.Top + 10), QPoint(first.Left + 10, first.Bottom),
                               QPoint(second.Left, middle), QPoint(middle, second.Top),
                               QPoint(second.Right, second.Bottom - 10), QPoint(second.Left + 10, second.Bottom)})
        EXPECT_TRUE(darkNear(shown)) << shown.x() << "," << shown.y();
    // The first rectangle's right and bottom sides inside the second.
    for (const QPoint hidden : {QPoint(first.Right, middle), QPoint(middle, first.Bottom)}) {
        for (int d = -3; d <= 3; ++d) {
            EXPECT_EQ(card.pixel(hidden + QPoint(d, 0)), White) << hidden.x() + d << "," << hidden.y();
            EXPECT_EQ(card.pixel(hidden + QPoint(0, d)), White) << hidden.x() << "," << hidden.y() + d;
        }
    }
    EXPECT_FALSE(LogText().contains(u"not available")) << Text(LogText());
}

TEST_F(RasterEffectExecutorsTest, ContourReadsItsColourWidthAndAreaAndRecordsNothing) {
    const QImage& card = Build({"RECTANGLE=1,0.5,0.5,1,1,#FFFFFF,#FFFFFF", "CONTOUR=1,0,0,1,2,#FF0000,0.05"});
    EXPECT_EQ(Deck.CardState().OccupiedRects.size(), 1u);
    const TRectLTRB area = Deck.CardState().OccupiedRects[0];
    // A 5-pixel red pen on the left side; the right side lies outside CONTOUR's area.
    int red = 0;
    for (int x = area.Left - 4; x <= area.Left + 4; ++x) red += card.pixel(x, 100) == qRgb(255, 0, 0);
    EXPECT_GE(red, 4);
    EXPECT_LE(red, 6);
    for (int x = area.Right - 4; x <= area.Right + 4; ++x) EXPECT_EQ(card.pixel(x, 100), White) << x;
}

// Red and blue at the pixel's distances from the two pieces, each weighing e^(-0.02 d).
QRgb RedAndBlue(double redDistance, double blueDistance) {
    const double redShare = 1 / (1 + std::exp(-0.02 * (blueDistance - redDistance)));
    return qRgb(static_cast<int>(std::nearbyint(255 * redShare)), 0, static_cast<int>(std::nearbyint(255 * (1 - redShare))));
}

// Two coloured pieces of weight 0.02, columns 20..39 and 161..180, rows 90..109, with no windows:
// at column 100 both borders are 61 pixels away.
TEST_F(RasterEffectExecutorsTest, BackgroundMixesTwoColouredFramesHalfAndHalfMidway) {
    QImage& card = Card();
    Deck.StoreFrame("L", "0.2", "0.9", "0.2", "0.2", true, "");
    Deck.StoreFrame("R", "1.61", "0.9", "0.2", "0.2", true, "");
    Deck.FrameTags().SetFrameTag("L", "!#FF0000");
    Deck.FrameTags().SetFrameTag("R", "!#0000FF");
    // One piece alone colours every pixel.
    ASSERT_TRUE(Run(ExecBackground, "1,0,0,2,2,\" l \""));
    EXPECT_EQ(card.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(card.pixel(199, 0), qRgb(255, 0, 0));
    ASSERT_TRUE(Run(ExecBackground, "1,0,0,2,2,?"));
    EXPECT_EQ(card.pixel(100, 100), qRgb(128, 0, 128));
    // Nearer the left piece: 11 pixels from its right side, 111 from the other's left side.
    EXPECT_EQ(card.pixel(50, 100), RedAndBlue(11, 111));
    EXPECT_EQ(card.pixel(150, 100), RedAndBlue(111, 11));
    // Inside a coloured piece the pixel is painted too, measured to the nearest side.
    EXPECT_EQ(card.pixel(25, 100), RedAndBlue(5, 136));
    EXPECT_EQ(LastRecorded(), (std::array<int, 4>{0, 0, 200, 200}));
}

// One window frame over a picture: the outside takes the colour of the frame's side where the way
// to its centre crosses it, the inside keeps the picture.
TEST_F(RasterEffectExecutorsTest, BackgroundLendsAWindowsBorderAndKeepsItsInside) {
    QImage& card = Card();
    PaintCoordinates(card, QRect(0, 0, 200, 200));
    Deck.StoreFrame("W", "0.5", "0.5", "1", "1", true, "");
    ASSERT_TRUE(Run(ExecBackground, "1,0,0,2,2,W"));
    EXPECT_EQ(card.pixel(100, 100), qRgb(100, 100, 0));
    EXPECT_EQ(card.pixel(50, 60), qRgb(50, 60, 0));
    // Straight left of the centre (100, 100) the crossing is on the left side at row 100.
    EXPECT_EQ(card.pixel(10, 100), qRgb(50, 100, 0));
    EXPECT_EQ(card.pixel(100, 190), qRgb(100, 149, 0));
    // On the diagonal from the centre the corner is reached.
    EXPECT_EQ(card.pixel(190, 190), qRgb(149, 149, 0));
}

// Rule O marks the band where the two distances differ by less than the limit, rule N marks
// nothing with two pieces (one pair is odd).
TEST_F(RasterEffectExecutorsTest, BackgroundsBorderRuleShiftsTheColourWherePiecesAreAboutEquallyNear) {
    const struct {
        const char* Flags;
        QRgb AtMiddle;
    } cases[] = {{"O", qRgb(128, 100, 128)}, {"N", qRgb(128, 0, 128)}, {"", qRgb(128, 0, 128)}};
    for (const auto& entry : cases) {
        QImage& card = Card();
        Deck.StoreFrame("L", "0.2", "0.9", "0.2", "0.2", true, "");
        Deck.StoreFrame("R", "1.61", "0.9", "0.2", "0.2", true, "");
        Deck.FrameTags().SetFrameTag("L", "!#FF0000");
        Deck.FrameTags().SetFrameTag("R", "!#0000FF");
        ASSERT_TRUE(Run(ExecBackground, QStringLiteral("1,0,0,2,2,?,%1,0.05,0,100,0").arg(QLatin1String(entry.Flags))));
        EXPECT_EQ(card.pixel(100, 100), entry.AtMiddle) << entry.Flags;
        // Ten pixels off the middle the distances differ by 20.
        EXPECT_EQ(qGreen(card.pixel(110, 100)), 0) << entry.Flags;
    }
}

}  // namespace
}  // namespace tavomir
