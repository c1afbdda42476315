// The polygon routines on their own: the vertices of polygons and stars, the curved sides' Bezier
// chain, the pieces a schema cuts the sides into, the profiles of a rules text, the lines of the
// vertex styles, and styled sides drawn on a white bitmap.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>

#include <cmath>

#include "render/PolygonDrawing.h"
#include "deck/TDeckResources.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

double DistanceFrom(QPoint centre, QPoint point) { return QLineF(centre, point).length(); }

// A figure of the side count in a 100-pixel circle around (50, 50), 0 degrees putting a vertex
// at the top.
TPolygonFigure Figure(int sides, int firstSide, int lastSide) {
    TPolygonFigure figure;
    figure.Sides = sides;
    figure.Size = 100;
    figure.Centre = QPoint(50, 50);
    figure.OuterAngle = figure.InnerAngle = 270 * M_PI / 180;
    figure.FirstSide = firstSide;
    figure.LastSide = lastSide;
    return figure;
}

TEST(PolygonDrawing, OutlinesAreClosedOnlyWhenEverySideIsDrawn) {
    const struct {
        int Sides, First, Last;
        bool Star;
        std::size_t Points;
        bool Closed;
    } cases[] = {
        {6, 2, 4, false, 4, false},   // sides 2 to 4: vertices 2 to 5
        {6, 4, 2, false, 4, false},   // the same sides given the other way round
        {6, 1, 6, false, 7, true},    // every side: the first vertex again at the end
        {6, 1, 5, false, 6, false},   // one side short of closing
        {5, 1, 5, true, 11, true},    // a star doubles its vertices and is always closed
        {5, 2, 3, true, 11, true},
    };
    for (const auto& entry : cases) {
        TPolygonFigure figure = Figure(entry.Sides, entry.First, entry.Last);
        figure.Star = entry.Star;
        figure.InnerPercent = 40;
        const TPolygonOutline outline = PolygonOutline(figure);
        EXPECT_EQ(outline.Points.size(), entry.Points) << entry.Sides << ' ' << entry.First << ' ' << entry.Last;
        EXPECT_EQ(outline.Closed, entry.Closed) << entry.Sides << ' ' << entry.First << ' ' << entry.Last;
        if (outline.Closed) EXPECT_EQ(outline.Points.front(), outline.Points.back());
    }
}

TEST(PolygonDrawing, WildSideCountsKeepTheirShapeWithinAFewVertices) {
    // A figure of a billion sides is a circle drawn with as many vertices as any card could
    // show; a side range running round it a billion times is an open chain of as many.
    const TPolygonOutline circle = PolygonOutline(Figure(1000000000, 1, 1000000000));
    EXPECT_TRUE(circle.Closed);
    EXPECT_LE(circle.Points.size(), 100000u);
    EXPECT_GT(circle.Points.size(), 1000u);
    const TPolygonOutline chain = PolygonOutline(Figure(5, -2000000000, 2000000000));
    EXPECT_FALSE(chain.Closed);
    EXPECT_LE(chain.Points.size(), 100000u);
}

TEST(PolygonDrawing, VerticesStartAtTheAngleAndTurnClockwiseOnTheCard) {
    // Vertex i of a square lies at i x 90 + 270 degrees, y growing downwards: vertex 1 at the
    // right, 2 at the bottom, 3 at the left and 4 at the top.
    const TPolygonOutline square = PolygonOutline(Figure(4, 1, 4));
    EXPECT_EQ(square.Points, (std::vector<QPoint>{{100, 50}, {50, 100}, {0, 50}, {50, 0}, {100, 50}}));
    // Turned by 45 degrees its sides stand upright: vertex 1 at the bottom right.
    TPolygonFigure turned = Figure(4, 1, 4);
    turned.OuterAngle += M_PI / 4;
    EXPECT_EQ(PolygonOutline(turned).Points.front(), QPoint(85, 85));
}

TEST(PolygonDrawing, AStarsOddVerticesLieOnTheInnerCircleAtTheInnerAngle) {
    TPolygonFigure star = Figure(5, 1, 5);
    star.Star = true;
    star.InnerPercent = 40;
    const TPolygonOutline outline = PolygonOutline(star);
    for (std::size_t index = 0; index + 1 < outline.Points.size(); ++index)
        EXPECT_NEAR(DistanceFrom(star.Centre, outline.Points[index]), index % 2 == 0 ? 20 : 50, 0.8) << index;
    // The last vertex of the ten is the one at the top.
    EXPECT_EQ(outline.Points[9], QPoint(50, 0));
    // An inner angle of its own turns the inner vertices only: 36 degrees on, vertex 1 stands
    // on the ray of vertex 2, at the inner radius.
    star.InnerAngle += 36 * M_PI / 180;
    const TPolygonOutline turned = PolygonOutline(star);
    EXPECT_EQ(turned.Points[1], outline.Points[1]);
    const QPointF onRay = QPointF(star.Centre) + QPointF(outline.Points[1] - star.Centre) * 0.4;
    EXPECT_LE(QLineF(QPointF(turned.Points[0]), onRay).length(), 1.0);
}

TEST(PolygonDrawing, CurvedSidesRunFromMiddleToMiddleWithHandlesBeyondTheVertices) {
    const TPolygonOutline square = PolygonOutline(Figure(4, 1, 4));
    const QPoint centre(50, 50);
    // No reach: both handles of each side sit on its vertex.
    const std::vector<QPoint> plain = CurvedSideChain(square, centre, {});
    ASSERT_EQ(plain.size(), 13u);
    EXPECT_EQ(plain[0], QPoint(75, 75));  // the middle of the side from vertex 1 to vertex 2
    EXPECT_EQ(plain[1], QPoint(50, 100));
    EXPECT_EQ(plain[2], QPoint(50, 100));
    EXPECT_EQ(plain[3], QPoint(25, 75));
    EXPECT_EQ(plain.back(), plain.front());
    // Tangents reach on along the sides, radials out from the centre.
    const std::vector<QPoint> reaching = CurvedSideChain(square, centre, {0.5, 0.25, 1, 0});
    EXPECT_EQ(reaching[1], QPoint(0, 200));  // (50, 100) + 0.5 x (-50, 50) = (25, 125), then + 1 x (-25, 75)
    EXPECT_EQ(reaching[2], QPoint(62, 112));  // (50, 100) + 0.25 x (50, 50), rounded halves to even
    // Two sides or fewer have no curve.
    EXPECT_TRUE(CurvedSideChain(PolygonOutline(Figure(2, 1, 2)), centre, {}).empty());
}

TEST(PolygonDrawing, ASchemaCutsEachSideIntoEqualPieces) {
    const TPolygonOutline square = PolygonOutline(Figure(4, 1, 4));
    const auto pieces = [&](const char* schema) { return SchemaPieces(square, QString::fromLatin1(schema)); };
    // "1-0": sides 1 and 3 drawn, 2 and 4 blank.
    const std::vector<TSidePiece> alternate = pieces("1-0");
    ASSERT_EQ(alternate.size(), 2u);
    EXPECT_EQ(alternate[0].From, square.Points[0]);
    EXPECT_EQ(alternate[0].To, square.Points[1]);
    EXPECT_EQ(alternate[1].From, square.Points[2]);
    EXPECT_EQ(alternate[1].To, square.Points[3]);
    // "10": the first half of every side.
    const std::vector<TSidePiece> halves = pieces("10");
    ASSERT_EQ(halves.size(), 4u);
    EXPECT_EQ(halves[0].From, QPoint(100, 50));
    EXPECT_EQ(halves[0].To, QPoint(75, 75));
    EXPECT_EQ(halves[3].From, QPoint(50, 0));
    EXPECT_EQ(halves[3].To, QPoint(75, 25));
    // Thirds keep their characters, the ends rounded: "0A2" on every side.
    const std::vector<TSidePiece> thirds = pieces("0A2");
    ASSERT_EQ(thirds.size(), 8u);
    EXPECT_EQ(thirds[0].Style, u'A');
    EXPECT_EQ(thirds[0].From, QPoint(83, 67));
    EXPECT_EQ(thirds[0].To, QPoint(67, 83));
    EXPECT_EQ(thirds[1].Style, u'2');
    EXPECT_EQ(thirds[1].To, QPoint(50, 100));
}

TEST(PolygonDrawing, RulesGiveTheProfileOfTheirDigit) {
    const struct {
        const char* Rules;
        char Digit;
        bool Found;
        std::vector<int> Distances;
        std::vector<double> Places;
        bool Curved;
    } cases[] = {
        {"2=0|30|0", '2', true, {0, 30, 0}, {0, 50, 100}, false},
        {"2=0|30|0%0|40|100*", '2', true, {0, 30, 0}, {0, 40, 100}, true},
        {"3=1&2=5|6&2=7", '2', true, {7}, {0}, false},  // the last entry of the digit
        {"2=x|-5%10|abc", '2', true, {100, -5}, {10, 0}, false},  // unreadable: 100 away, or at 0
        {"2=*0|10|20|30", '2', true, {0, 10, 20, 30}, {0, 100.0 / 3, 200.0 / 3, 100}, true},
        {"2=0|30|0", '3', false, {}, {}, false},
        {"", '2', false, {}, {}, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Rules);
        const std::optional<TSideProfile> profile = ProfileOfDigit(QString::fromLatin1(entry.Rules), QChar(entry.Digit));
        ASSERT_EQ(profile.has_value(), entry.Found);
        if (!profile) continue;
        EXPECT_EQ(profile->Distances, entry.Distances);
        ASSERT_EQ(profile->Places.size(), entry.Places.size());
        for (std::size_t index = 0; index < entry.Places.size(); ++index)
            EXPECT_DOUBLE_EQ(profile->Places[index], entry.Places[index]) << index;
        EXPECT_EQ(profile->Curved, entry.Curved);
    }
}

TEST(PolygonDrawing, ProfilesPointAwayFromTheCentreWhenPositive) {
    // A side along the top of the figure, the centre below it, walked either way.
    const TSideProfile tent{{0, 30, 0}, {0, 50, 100}, false};
    const TSideProfile dent{{0, -30, 0}, {0, 50, 100}, false};
    const QPoint left(0, 0), right(100, 0), centre(50, 50);
    EXPECT_EQ(ProfilePoints(tent, left, right, centre), (std::vector<QPoint>{{0, 0}, {50, -30}, {100, 0}}));
    EXPECT_EQ(ProfilePoints(tent, right, left, centre), (std::vector<QPoint>{{100, 0}, {50, -30}, {0, 0}}));
    EXPECT_EQ(ProfilePoints(dent, left, right, centre), (std::vector<QPoint>{{0, 0}, {50, 30}, {100, 0}}));
    // More distances than places: the places repeat.
    const TSideProfile repeated{{0, 10, 20}, {25, 75}, false};
    EXPECT_EQ(ProfilePoints(repeated, left, right, centre), (std::vector<QPoint>{{25, 0}, {75, -10}, {25, -20}}));
}

TEST(PolygonDrawing, VertexStyleLinesSplitEachPieceDownToTheirDepth) {
    const TDeckResources resources;
    const TVertexStyles& styles = resources.VertexStyles();
    TProgramRandom random(7);
    const struct {
        int Style;  // 0 for "A", 51 for "z"
        QPoint To;
        std::size_t Points;
    } cases[] = {
        {0, {400, 0}, 257},   // "A": four bends of four pieces, 256 lines
        {13, {400, 0}, 257},  // "N": bent the other way
        {51, {400, 0}, 17},   // "z": a random line of 16 lines
        {51, {0, 0}, 17},     // a random line of no length still splits
        {0, {0, 0}, 2},       // a fractal stops at pieces shorter than a pixel
    };
    for (const auto& entry : cases) {
        const std::vector<TSteppedPoint> points = VertexStylePoints(styles[std::size_t(entry.Style)], {0, 0}, entry.To, random);
        EXPECT_EQ(points.size(), entry.Points) << entry.Style;
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front().Point, QPoint(0, 0)) << entry.Style;
        EXPECT_EQ(points.back().Point, entry.To) << entry.Style;
    }
    // A short piece makes fewer lines than the full depth would.
    EXPECT_LT(VertexStylePoints(styles[0], {0, 0}, {6, 0}, random).size(), 257u);
    TVertexStyle unknown = styles[0];
    unknown.Kind = 2;
    EXPECT_TRUE(VertexStylePoints(unknown, {0, 0}, {100, 0}, random).empty());
    // "A" (turn 1) and "N" (turn 2) bend their first quarter to opposite sides of the line.
    const auto firstBend = [&](int style) { return VertexStylePoints(styles[std::size_t(style)], {0, 0}, {400, 0}, random)[64].Point; };
    EXPECT_EQ(firstBend(0).x(), 100);
    EXPECT_EQ(firstBend(0).y(), -firstBend(13).y());
    EXPECT_NE(firstBend(0).y(), 0);
}

TEST(PolygonDrawing, ColourStepsAreKeptWithEveryPointButTheLast) {
    TVertexStyle stepping{1, 2, 30.0, 1, 5};
    TProgramRandom random(1);
    const std::vector<TSteppedPoint> points = VertexStylePoints(stepping, {0, 0}, {100, 0}, random);
    ASSERT_EQ(points.size(), 17u);
    for (std::size_t index = 0; index + 1 < points.size(); ++index) EXPECT_EQ(points[index].ColorStep, 5) << index;
    EXPECT_EQ(points.back().ColorStep, 0);
}

TEST(PolygonDrawing, RandomLinesRepeatWithTheSeed) {
    const TDeckResources resources;
    const TVertexStyle& rough = resources.VertexStyles()[51];
    const auto line = [&](std::uint32_t seed) {
        TProgramRandom random(seed);
        std::vector<QPoint> points;
        for (const TSteppedPoint& point : VertexStylePoints(rough, {0, 0}, {300, 0}, random)) points.push_back(point.Point);
        return points;
    };
    EXPECT_EQ(line(11), line(11));
    EXPECT_NE(line(11), line(12));
}

TEST(PolygonDrawing, GaussianNumbersHaveMeanZeroAndDeviationOne) {
    TProgramRandom random(3);
    constexpr int Count = 20000;
    double sum = 0, squares = 0;
    for (int draw = 0; draw < Count; ++draw) {
        const double value = GaussianRandom(random);
        sum += value;
        squares += value * value;
    }
    const double mean = sum / Count;
    EXPECT_NEAR(mean, 0, 0.05);
    EXPECT_NEAR(std::sqrt(squares / Count - mean * mean), 1, 0.05);
}

// Styled sides on a white 200 x 200 bitmap with a black one-pixel pen.
class StyledSidesTest : public ::testing::Test {
protected:
    QImage Draw(const TPolygonFigure& figure, const QString& schema, const QString& rules) {
        QImage bitmap(200, 200, QImage::Format_RGB32);
        bitmap.fill(White);
        QPainter painter(&bitmap);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::black);
        DrawPolygonCore(painter, figure, {schema, rules, Resources.VertexStyles(), Random});
        return bitmap;
    }

    // A square with upright sides from (50, 50) to (150, 150).
    static TPolygonFigure UprightSquare() {
        TPolygonFigure figure;
        figure.Sides = 4;
        figure.LastSide = 4;
        figure.Size = 142;
        figure.Centre = QPoint(100, 100);
        figure.OuterAngle = (45 + 270) * M_PI / 180;
        return figure;
    }

    const TDeckResources Resources;
    TProgramRandom Random{5};
};

TEST_F(StyledSidesTest, PlainFiguresAreFilledAndStyledOnesAreNot) {
    const TPolygonFigure square = UprightSquare();
    EXPECT_EQ(Draw(square, {}, {}).pixel(100, 100), Black);
    EXPECT_EQ(Draw(square, u"1"_qs, {}).pixel(100, 100), White);
    EXPECT_EQ(Draw(square, u"1"_qs, {}).pixel(100, 50), Black);
    TPolygonFigure curved = square;
    curved.Curved = true;
    const QImage round = Draw(curved, {}, {});
    EXPECT_EQ(round.pixel(100, 100), White);
    EXPECT_EQ(round.pixel(150, 100), Black);  // the curve passes through the middles of the sides
    EXPECT_EQ(round.pixel(150, 150), White);  // and cuts the corners
}

TEST_F(StyledSidesTest, ATentRulePointsOutOrInByItsSign) {
    const struct {
        const char* Rules;
        int TipY;  // the tip above the top side's middle, 30 % of the side (100 pixels) off it
    } cases[] = {{"2=0|30|0", 20}, {"2=0|-30|0", 80}};
    for (const auto& entry : cases) {
        const QImage drawn = Draw(UprightSquare(), u"2"_qs, QString::fromLatin1(entry.Rules));
        EXPECT_EQ(drawn.pixel(100, entry.TipY), Black) << entry.Rules;
        EXPECT_EQ(drawn.pixel(100, 50), White) << entry.Rules;  // the side itself is not drawn
        EXPECT_EQ(drawn.pixel(75, (50 + entry.TipY) / 2), Black) << entry.Rules;  // half way up the tent
    }
}

TEST_F(StyledSidesTest, ColourStepsRaiseThePenColourLineByLine) {
    // One level of a fractal without bend: four straight lines of 40 pixels, the red byte of the
    // pen 32 higher on each; the pen is black again afterwards.
    TVertexStyles styles = Resources.VertexStyles();
    styles[0] = TVertexStyle{1, 1, 0.0, 1, 0x20};
    QImage bitmap(200, 40, QImage::Format_RGB32);
    bitmap.fill(White);
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::black, 1));
    DrawStyledPiece(painter, {{0, 10}, {160, 10}, u'A'}, {80, 100}, {QString(), QString(), styles, Random});
    for (int line = 0; line < 4; ++line) EXPECT_EQ(bitmap.pixel(20 + 40 * line, 10), qRgb(32 * (line + 1), 0, 0)) << line;
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
}

TEST_F(StyledSidesTest, OpenFiguresAreChainsOfTheirSides) {
    TPolygonFigure threeSides = UprightSquare();
    threeSides.FirstSide = 1;
    threeSides.LastSide = 3;
    const QImage drawn = Draw(threeSides, {}, {});
    EXPECT_EQ(drawn.pixel(100, 100), White);
    const int drawnSides = int(drawn.pixel(150, 100) == Black) + int(drawn.pixel(100, 150) == Black) +
                           int(drawn.pixel(50, 100) == Black) + int(drawn.pixel(100, 50) == Black);
    EXPECT_EQ(drawnSides, 3);
}

}  // namespace
}  // namespace tavomir
