// STAR, POLYGON, POLY and PIE built through the build driver on a 6 x 9 cm card at 300 DPI. A
// position of c cm is the pixel round(c x 709 / 6) across and round(c x 1063 / 9) down, which
// for the whole centimetres used here is round(c / 2.54 x 300) both ways; expected pixels come
// from the figures' geometry and are picked clear of the edges the rasteriser rounds.
#include <gtest/gtest.h>

#include <cmath>

#include "render/PolygonExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

int Px(double cm) { return static_cast<int>(std::nearbyint(cm / 2.54 * 300)); }

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Yellow = qRgb(255, 255, 0);

// The box of the figures below: 1 cm in from the top-left corner, 2 cm square, so the figure's
// centre is at (236, 236) and its outer radius 118 pixels.
const int Centre = Px(2);
const int Radius = Px(1);

// The pixel at the angle in degrees (0 at the top, clockwise on the card) and the distance from
// the centre.
QPoint AtAngle(double degrees, double distance) {
    const double radians = (degrees - 90) * M_PI / 180;
    return QPoint(Centre + int(std::lround(distance * std::cos(radians))),
                  Centre + int(std::lround(distance * std::sin(radians))));
}

class PolygonExecutorsTest : public TShapeTestDeck {
protected:
    QRgb PixelAt(const QImage& card, QPoint point) const { return card.pixel(point); }
};

TEST_F(PolygonExecutorsTest, TheYellowStarHasFivePointsAndAnInnerCircleHalfAsLarge) {
    // No fill parameter: the brush takes the border's colour.
    const QImage& card = Build({u"STAR=\"1\", 1, 1, 2, 2, 5, 0, 50, #FFFF00"_qs});
    for (const double point : {0.0, 72.0, 144.0, 216.0, 288.0}) {
        EXPECT_EQ(PixelAt(card, AtAngle(point, Radius - 8)), Yellow) << point;  // near each tip
        EXPECT_EQ(PixelAt(card, AtAngle(point + 36, Radius / 2.0 - 6)), Yellow) << point;  // inside a notch
        EXPECT_EQ(PixelAt(card, AtAngle(point + 36, Radius / 2.0 + 12)), White) << point;  // between two tips
    }
    EXPECT_EQ(card.pixel(Centre, Centre), Yellow);
    EXPECT_EQ(card.pixel(Centre, Centre - Radius - 2), White);
    EXPECT_EQ(LastRecorded(), (std::array{Px(1), Px(1), Px(3), Px(3)}));
}

TEST_F(PolygonExecutorsTest, StarAnglesAndPointCounts) {
    // An inner angle turns the notches and leaves the tips; given as the angle it changes nothing.
    const QImage plain = Build({u"STAR=\"1\", 1, 1, 2, 2, 5, 0, 50, #FFFF00, #FFFF00, 0.01"_qs});
    const QImage same = Build({u"STAR=\"1\", 1, 1, 2, 2, 5, 0, 50, #FFFF00, #FFFF00, 0.01, 0"_qs});
    const QImage turned = Build({u"STAR=\"1\", 1, 1, 2, 2, 5, 0, 50, #FFFF00, #FFFF00, 0.01, 20"_qs});
    EXPECT_EQ(same, plain);
    EXPECT_NE(turned, plain);
    EXPECT_EQ(PixelAt(turned, AtAngle(0, Radius - 8)), Yellow);
    // Points below 1 draw the one-point star.
    const QImage one = Build({u"STAR=\"1\", 1, 1, 2, 2, 1, 0, 50, #FF0000"_qs});
    for (const char* points : {"0", "-3", "0.4"}) {
        const QImage drawn = Build({QStringLiteral("STAR=\"1\", 1, 1, 2, 2, %1, 0, 50, #FF0000").arg(QLatin1String(points))});
        EXPECT_EQ(drawn, one) << points;
    }
}

TEST_F(PolygonExecutorsTest, PolygonAnglesTurnTheVerticesFromTheTop) {
    // R cos 45 = 83.4 pixels: a square turned by 45 degrees has upright sides 83 pixels from the
    // centre; unturned it is a diamond with a vertex at the top.
    const struct {
        const char* Angle;
        QPoint Point;
        QRgb Expected;
    } cases[] = {
        {"45", {Centre - 80, Centre}, Blue},       {"45", {Centre - 87, Centre}, White},
        {"45", {Centre - 80, Centre - 80}, Blue},  {"45", {Centre, Centre - 87}, White},
        {"0", {Centre - 80, Centre - 80}, White},  {"0", {Centre, Centre - Radius + 5}, Blue},
        {"90", {Centre, Centre - Radius + 5}, Blue},  // a square turned a quarter is the same diamond
    };
    for (const auto& entry : cases) {
        const QImage& card = Build({QStringLiteral("POLYGON=\"1\", 1, 1, 2, 2, 4, %1, #0000FF").arg(QLatin1String(entry.Angle))});
        EXPECT_EQ(PixelAt(card, entry.Point), entry.Expected) << entry.Angle << ' ' << entry.Point.x() << ',' << entry.Point.y();
    }
}

TEST_F(PolygonExecutorsTest, PolygonSidesZoomAndCurves) {
    const QString square = u"POLYGON=\"1\", 1, 1, 2, 2, 4, 45, #0000FF, #0000FF, 0.01"_qs;
    const QImage plain = Build({square});
    const struct {
        const char* Tail;
        bool SameAsPlain;
    } cases[] = {
        {", , ", true},             // empty start and end sides: 1 to the side count
        {", 1, 4", true},
        {", 1, 4, abc", true},      // an unreadable zoom leaves the box
        {", 1, 4, 100", true},
        {", 1, 4, , 0, 0, 0, x", true},  // a curve value that is no number keeps the sides straight
        {", 1, 4, , 0, 0", false},  // factors alone curve them
        {", 1, 3", false},          // three sides: an open chain
        {", 1, 4, 50", false},
    };
    for (const auto& entry : cases) {
        const QImage drawn = Build({square + QLatin1String(entry.Tail)});
        EXPECT_EQ(drawn == plain, entry.SameAsPlain) << entry.Tail;
    }
    // Zoom 50: half as wide and high about the same centre, and the recorded box with it.
    const QImage& half = Build({square + u", 1, 4, 50"_qs});
    EXPECT_EQ(half.pixel(Centre - 38, Centre), Blue);
    EXPECT_EQ(half.pixel(Centre - 45, Centre), White);
    EXPECT_EQ(LastRecorded(), (std::array{Centre - 59, Centre - 59, Centre + 59, Centre + 59}));
    // Curved sides are not filled: the curve through the middles of the sides cuts the corners.
    const QImage& curved = Build({square + u", 1, 4, , 0, 0, 0, 0"_qs});
    EXPECT_EQ(curved.pixel(Centre, Centre), White);
    EXPECT_EQ(curved.pixel(Centre - 83, Centre), Blue);
    EXPECT_EQ(curved.pixel(Centre - 80, Centre - 80), White);
}

TEST_F(PolygonExecutorsTest, SchemasDrawShareOfTheSides) {
    // The square turned by 45 degrees: its vertices in drawing order are bottom right, bottom
    // left, top left and top right, 83 pixels from the centre each way.
    const int near = Centre - 83, far = Centre + 83, quarter = 40;
    const struct {
        const char* Schema;
        std::vector<std::pair<QPoint, QRgb>> Pixels;
    } cases[] = {
        {"10",  // the first half of every side
         {{{far - quarter, far}, Black}, {{near + quarter, far}, White}, {{near, far - quarter}, Black},
          {{near, near + quarter}, White}, {{near + quarter, near}, Black}, {{far - quarter, near}, White},
          {{far, near + quarter}, Black}, {{far, far - quarter}, White}, {{Centre, Centre}, White}}},
        {"1-0",  // sides 1 and 3 only
         {{{Centre, far}, Black}, {{near, Centre}, White}, {{Centre, near}, Black}, {{far, Centre}, White}}},
    };
    for (const auto& entry : cases) {
        const QImage& card = Build({QStringLiteral("POLYGON=\"1\", 1, 1, 2, 2, 4, 45, #000000, , , 1, 4, , , , , , %1")
                                        .arg(QLatin1String(entry.Schema))});
        for (const auto& [point, expected] : entry.Pixels)
            EXPECT_EQ(card.pixel(point), expected) << entry.Schema << ' ' << point.x() << ',' << point.y();
    }
}

TEST_F(PolygonExecutorsTest, StarRulesShapeTheSides) {
    // A four-point star with a flat inside (factor 100) is a square; rule 2 raises a tent 30 %
    // of each piece's length off it, outwards.
    const QImage& card = Build({u"STAR=\"1\", 1, 1, 2, 2, 2, 45, 100, #000000, , 0.01, 45, 2, 2=0|30|0"_qs});
    EXPECT_EQ(card.pixel(Centre, Centre), White);
    // The top side runs 166 pixels from (153, 153) to (319, 153): the tent's tip is 50 pixels
    // above its middle, and the side itself is left out.
    int tipPixels = 0;
    for (int y = Centre - 83 - 55; y <= Centre - 83 - 45; ++y) tipPixels += card.pixel(Centre, y) == Black ? 1 : 0;
    EXPECT_GT(tipPixels, 0);
    EXPECT_EQ(card.pixel(Centre, Centre - 83), White);
}

TEST_F(PolygonExecutorsTest, RandomSidesRepeatWithTheSeed) {
    // The style letter "z" draws every side as a random line from the run's generator.
    const QString star = u"STAR=\"1\", 1, 1, 2, 2, 5, 0, 50, #000000, , 0.01, 0, z"_qs;
    const auto seeded = [&](int seed) {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=300\nSEED=%1").arg(seed);
        return QImage(Build({star}));
    };
    const QImage first = seeded(11);
    EXPECT_EQ(seeded(11), first);
    EXPECT_NE(seeded(12), first);
    EXPECT_EQ(first.pixel(Centre, Centre), White);  // styled sides are not filled
}

TEST_F(PolygonExecutorsTest, PieAnglesRunClockwiseFromNorth) {
    const int off = 40;
    const struct {
        const char* Angles;
        QPoint Filled;
        std::vector<QPoint> Empty;
    } cases[] = {
        {"90, 180", {Centre + off, Centre + off}, {{Centre - off, Centre + off}, {Centre + off, Centre - off}, {Centre - off, Centre - off}}},
        {"0, 90", {Centre + off, Centre - off}, {{Centre + off, Centre + off}, {Centre - off, Centre - off}}},
        {"270, 90", {Centre - off, Centre - off}, {{Centre - off, Centre + off}, {Centre + off, Centre + off}}},
    };
    for (const auto& entry : cases) {
        const QImage& card = Build({QStringLiteral("PIE=\"1\", 1, 1, 2, 2, %1, #FF0000").arg(QLatin1String(entry.Angles))});
        EXPECT_EQ(card.pixel(entry.Filled), Red) << entry.Angles;
        for (const QPoint& empty : entry.Empty) EXPECT_EQ(card.pixel(empty), White) << entry.Angles;
        EXPECT_EQ(LastRecorded(), (std::array{Px(1), Px(1), Px(3), Px(3)}));
    }
    // An empty width and height repeat the previous shape's.
    const QImage& repeated = Build({u"RECTANGLE=\"1\", 4, 4, 1, 1, #000000, EMPTY"_qs, u"PIE=\"1\", 1, 1, , , 90, 180, #FF0000"_qs});
    EXPECT_EQ(LastRecorded(), (std::array{Px(1), Px(1), Px(2), Px(2)}));
    EXPECT_EQ(repeated.pixel(Px(1.5) + 20, Px(1.5) + 20), Red);
}

TEST_F(PolygonExecutorsTest, PolyAddsPointsUntilALineWithAColourDrawsThem) {
    const QStringList corners{u"POLY=\"1\", 1, 1"_qs, u"POLY=\"1\", 3, 1"_qs, u"POLY=\"1\", 3, 2"_qs, u"POLY=\"1\", 2, 3"_qs,
                              u"POLY=\"1\", 1, 3"_qs};
    const QImage& red = Build(corners + QStringList{u"POLY=\"1\", 1, 2, #FF0000"_qs});
    EXPECT_EQ(red.pixel(Px(2), Px(2)), Red);
    EXPECT_EQ(red.pixel(Px(1) + 5, Px(1.5)), Red);
    EXPECT_EQ(red.pixel(Px(3) - 5, Px(3) - 5), White);  // the cut corner between (3, 2) and (2, 3)
    EXPECT_EQ(LastRecorded(), (std::array{Px(1), Px(1), Px(3), Px(3)}));
    EXPECT_EQ(Deck.GetPolyPointCount(), 0);
    // Hollow with EMPTY: the outline only.
    const QImage& hollow = Build(corners + QStringList{u"POLY=\"1\", 1, 2, #FF0000, EMPTY"_qs});
    EXPECT_EQ(hollow.pixel(Px(2), Px(2)), White);
    EXPECT_EQ(hollow.pixel(Px(2), Px(1)), Red);
    // A gradient fill runs over the bounding box, from blue at the left to red at the right,
    // and only over the polygon's own pixels.
    const QImage& shaded = Build(corners + QStringList{u"POLY=\"1\", 1, 2, #000000, #FF0000#0000FF@0"_qs});
    const QRgb nearLeft = shaded.pixel(Px(1) + 5, Px(1.5)), nearRight = shaded.pixel(Px(3) - 5, Px(1.5));
    EXPECT_GT(qBlue(nearLeft), 200);
    EXPECT_LT(qRed(nearLeft), 55);
    EXPECT_GT(qRed(nearRight), 200);
    EXPECT_LT(qBlue(nearRight), 55);
    EXPECT_EQ(shaded.pixel(Px(3) - 5, Px(3) - 5), White);
    // Empty positions repeat the remembered ones: the last point given again closes nothing new.
    const QImage& repeated = Build(corners + QStringList{u"POLY=\"1\", , , #FF0000"_qs});
    EXPECT_EQ(repeated.pixel(Px(2), Px(2)), Red);
}

TEST_F(PolygonExecutorsTest, PolyPointsNeverOutliveTheirCard) {
    // Card 1 lists three points and never draws them; card 2's single coloured point finds
    // the list empty: a polygon of one point shows nothing.
    const QImage& second = Build({u"POLY=\"1\", 1, 1"_qs, u"POLY=\"1\", 3, 1"_qs, u"POLY=\"1\", 3, 3"_qs,
                                  u"POLY=\"2\", 1, 3, #FF0000"_qs},
                                 2);
    EXPECT_EQ(second.pixel(Px(2.5), Px(1.5)), White);
    EXPECT_EQ(second.pixel(Px(1), Px(3)), White);
    EXPECT_EQ(Deck.GetPolyPointCount(), 0);
    // A line without a colour draws nothing and answers that it applied.
    Build({u"RECTANGLE=\"1\", 0, 0, 1, 1, #000000"_qs});
    EXPECT_TRUE(Run(ExecPoly, u"\"1\", 1, 1"_qs));
    EXPECT_EQ(Deck.GetPolyPointCount(), 1);
    EXPECT_FALSE(Run(ExecPoly, u"\"2\", 1, 1"_qs));
    EXPECT_EQ(Deck.GetPolyPointCount(), 1);
}

TEST_F(PolygonExecutorsTest, AnInsideEdgeKeepsTheFigureInsideItsBox) {
    // A 0.2 cm thickness moves the box 0.1 cm in on every side: 1.8 x 1.8 cm from 1.1 cm.
    for (const char* directive : {"STAR=\"1\", 1, 1, 2, 2, 5, 0, 50, #000000, #FFFF00, 0.2",
                                  "POLYGON=\"1\", 1, 1, 2, 2, 6, 0, #000000, #FFFF00, 0.2"}) {
        Build({u"EDGE=1, INSIDE"_qs, QString::fromLatin1(directive)});
        EXPECT_EQ(LastRecorded(), (std::array{Px(1.1), Px(1.1), Px(1.1) + Px(1.8), Px(1.1) + Px(1.8)})) << directive;
        Build({u"EDGE=1, SOLID"_qs, QString::fromLatin1(directive)});
        EXPECT_EQ(LastRecorded(), (std::array{Px(1), Px(1), Px(3), Px(3)})) << directive;
    }
    // Outside EDGE INSIDE an empty box repeats the remembered one.
    Build({u"RECTANGLE=\"1\", 5, 5, 1, 2, #000000"_qs, u"STAR=\"1\", , , , , 5, 0, 50, #000000"_qs});
    EXPECT_EQ(LastRecorded(), (std::array{Px(5), Px(5), Px(5) + Px(1), Px(5) + Px(2)}));
}

TEST_F(PolygonExecutorsTest, TheVisualEditorDrawsOnTheCanvasWithForceOn) {
    Build({u"RECTANGLE=\"1\", 0, 0, 1, 1, #000000"_qs});
    const struct {
        bool (*Executor)(const TExecutorCall&);
        const char16_t* Parameters;
    } cases[] = {{ExecStar, u"\"5\", 1, 1, 2, 2, 5, 0, 50, #FF0000"},
                 {ExecPolygon, u"\"5\", 1, 1, 2, 2, 6, 0, #FF0000"},
                 {ExecPie, u"\"5\", 1, 1, 2, 2, 0, 90, #FF0000"}};
    for (const auto& entry : cases) {
        Deck.CardState().TargetImage().fill(White);
        EXPECT_TRUE(Call(entry.Executor, &Deck.CardState().TargetImage(), QString::fromUtf16(entry.Parameters), 0, 3,
                         true));
        EXPECT_NE(Deck.CardState().TargetImage().pixel(Centre + 10, Centre - 10), White);
    }
}

}  // namespace
}  // namespace tavomir
