// BEZIER and BEZIERS built through the build driver on a 6 x 9 cm card at 300 DPI, 709 x 1063
// pixels: a position of c cm is the pixel round(c * 709 / 6) across and round(c * 1063 / 9) down.
// A curve passes through B(t) = (1-t)^3 P0 + 3 (1-t)^2 t P1 + 3 (1-t) t^2 P2 + t^3 P3 of its
// start P0, handles P1 and P2 and end P3; an arrow's spoke ends are its tip moved back toward the
// handle by the spoke length turned by the angle (the tests of LINE check the heads and the
// gradient of a straight curve too). Strokes drawn by Qt's rasteriser are looked for within one
// pixel of where they should pass.
#include <gtest/gtest.h>

#include <cmath>

#include "render/CardStateExecutors.h"
#include "render/CounterExecutors.h"
#include "render/CurveExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

int X(double cm) { return static_cast<int>(std::nearbyint(cm * 709 / 6)); }
int Y(double cm) { return static_cast<int>(std::nearbyint(cm * 1063 / 9)); }
QPoint P(double xCm, double yCm) { return {X(xCm), Y(yCm)}; }

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

class CurveExecutorsTest : public TShapeTestDeck {
protected:
    CurveExecutorsTest() { RegisterCardStateExecutors(Executors); }  // ORIGIN
};

int CountNotWhite(const QImage& card) {
    int count = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) count += card.pixel(x, y) != White;
    return count;
}

QPoint CurvePoint(const std::array<QPoint, 4>& p, double t) {
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return {static_cast<int>(std::lround(a * p[0].x() + b * p[1].x() + c * p[2].x() + d * p[3].x())),
            static_cast<int>(std::lround(a * p[0].y() + b * p[1].y() + c * p[2].y() + d * p[3].y()))};
}

// Whether the colour lies within one pixel of every tenth of the curve.
void ExpectCurve(const QImage& card, const std::array<QPoint, 4>& points, QRgb color, const std::string& name) {
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const QPoint point = CurvePoint(points, tenth / 10.0);
        EXPECT_TRUE(ColorNear(card, point, color)) << name << " at t = " << tenth / 10.0;
    }
}

std::string Text(const QString& text) { return text.toStdString(); }

TEST_F(CurveExecutorsTest, ABezierRunsThroughItsCubicInItsColourOrBlackAndIsKept) {
    // An arch from (1, 6) up toward the handles (1, 2) and (5, 2) and down to (5, 6) cm.
    const std::array<QPoint, 4> arch{P(1, 6), P(1, 2), P(5, 2), P(5, 6)};
    const struct {
        const char16_t* Tail;
        QRgb Color;
    } cases[] = {
        {u", ", Black},  // ten parameters, the colour empty
        {u", #505050", qRgb(0x50, 0x50, 0x50)},
        {u", #505050, 0.01", qRgb(0x50, 0x50, 0x50)},  // thinner than a pixel: one pixel
    };
    for (const auto& entry : cases) {
        const QString line = u"BEZIER=1, 1, 6, 1, 2, 5, 2, 5, 6"_qs + QString::fromUtf16(entry.Tail);
        const QImage& card = Build({line});
        ExpectCurve(card, arch, entry.Color, Text(line));
        // One pixel wide: the middle row of the box crosses the curve twice, a pixel or two each.
        const int row = CurvePoint(arch, 0.25).y();
        int crossed = 0;
        for (int x = 0; x < card.width(); ++x) crossed += card.pixel(x, row) != White;
        EXPECT_GE(crossed, 2) << Text(line);
        EXPECT_LE(crossed, 4) << Text(line);
        EXPECT_EQ(card.pixel(X(3), Y(4)), White) << Text(line);  // inside the arch: no fill
        EXPECT_EQ(LastRecorded(), (std::array{X(1), Y(2), X(5), Y(6)})) << Text(line);
        EXPECT_EQ(Deck.CardState().Bezier.LastBezier, arch) << Text(line);
    }
}

// The positions of curves and lines have the braces of their whole sequence expanded before the
// card's element is taken: with A from 1 stepping by 1, card 1 reads "1|2" and card 2 "3|4", so
// card 2's first x lies at 4 cm, where the element alone would have read 2.
TEST_F(CurveExecutorsTest, PositionsExpandTheirBracesBeforeTakingTheCardsElement) {
    RegisterCounterExecutors(Executors);
    for (const QString line : {u"LINE=1-2, {A}|{A}, 1, 5, 2"_qs, u"LINERECT=1-2, {A}|{A}, 1, 1, 1"_qs,
                               u"BEZIER=1-2, {A}|{A}, 1, 5, 1, 5, 2, 5, 2"_qs}) {
        Build({u"COUNTER=1, A, 1, 1"_qs, line}, 2);
        EXPECT_NEAR(LastRecorded()[0], X(4), 1) << line.toStdString();
    }
}

TEST_F(CurveExecutorsTest, AThickCurveGrowsOnBothSides) {
    // A straight curve along row 2 cm, 0.1 cm (12 pixels) thick.
    const QImage& card = Build({u"BEZIER=1, 1, 2, 2, 2, 4, 2, 5, 2, #000000, 0.1"_qs});
    const int y = Y(2);
    EXPECT_EQ(card.pixel(X(3), y - 5), Black);
    EXPECT_EQ(card.pixel(X(3), y + 5), Black);
    EXPECT_EQ(card.pixel(X(3), y - 8), White);
    EXPECT_EQ(card.pixel(X(3), y + 8), White);
}

TEST_F(CurveExecutorsTest, TheEndArrowFollowsTheSecondHandleNotTheStart) {
    // The curve ends at (4, 4) cm coming down from the handle (4, 2): the head points down, its
    // spokes 25 pixels above the tip and 25 to either side.
    const QImage& card = Build({u"BEZIER=1, 1, 1, 3, 1, 4, 2, 4, 4, #000000, , 0.3"_qs});
    const QPoint tip = P(4, 4);
    EXPECT_TRUE(ColorNear(card, tip + QPoint(-25, -25), Black));
    EXPECT_TRUE(ColorNear(card, tip + QPoint(25, -25), Black));
    EXPECT_FALSE(ColorNear(card, tip + QPoint(-25, 25), Black));
}

TEST_F(CurveExecutorsTest, ArrowSizesAreReadLikePositionsAcross) {
    // With the origin 1 cm to the right, the curve runs from 1 to 4 cm and a spoke of 0.3 cm is as
    // long as the position 1.3 cm: 154 pixels, 109 back and 109 aside at 45 degrees. The next
    // line's empty position across repeats that size.
    const QImage& card = Build({u"ORIGIN=1, 1, 0"_qs, u"BEZIER=1, 0, 2, 1, 2, 2, 2, 3, 2, #000000, , 0.3"_qs,
                                u"RECTANGLE=1, , 4, 0.1, 0.1, #FF0000"_qs});
    const QPoint tip = P(4, 2);
    EXPECT_TRUE(ColorNear(card, tip + QPoint(-109, -109), Black));
    EXPECT_TRUE(ColorNear(card, tip + QPoint(-109, 109), Black));
    EXPECT_FALSE(ColorNear(card, tip + QPoint(-25, -40), Black));
    EXPECT_EQ(card.pixel(X(1.3) + 2, Y(4) + 2), qRgb(255, 0, 0));
}

TEST_F(CurveExecutorsTest, AChainDrawsFromTheSecondLineOnAndStartsAgainAfterARangeAlone) {
    // The chain's first point (1, 1) with the handle (2, 1); the next line's point (4, 4) with the
    // handle (4, 2): the curve (1, 1), (2, 1), (4, 2), (4, 4).
    const QString first = u"BEZIERS=1, 1, 1, 2, 1"_qs, second = u"BEZIERS=1, 4, 4, 4, 2"_qs;
    const std::array<QPoint, 4> link{P(1, 1), P(2, 1), P(4, 2), P(4, 4)};
    const struct {
        const char* Name;
        QStringList Lines;
        bool Drawn;
        std::array<int, 4> Recorded;
    } cases[] = {
        {"the first line alone", {first}, false, {X(1), Y(1), X(2), Y(1)}},
        {"two lines", {first, second}, true, {X(1), Y(1), X(4), Y(4)}},
        // The range alone starts the chain again: the second line only sets its first point.
        {"a range alone between", {first, u"BEZIERS=1"_qs, second}, false, {X(4), Y(2), X(4), Y(4)}},
        {"out of range", {first, u"BEZIERS=2, 4, 4, 4, 2"_qs}, false, {X(1), Y(1), X(2), Y(1)}},
    };
    for (const auto& entry : cases) {
        const QImage& card = Build(entry.Lines);
        if (entry.Drawn) ExpectCurve(card, link, Black, entry.Name);
        else EXPECT_EQ(CountNotWhite(card), 0) << entry.Name;
        EXPECT_EQ(LastRecorded(), entry.Recorded) << entry.Name;
    }
}

TEST_F(CurveExecutorsTest, EveryCardStartsItsOwnChain) {
    // Card 1 starts the chain on the first line and draws on the second; on card 2 the second line
    // is the first of its chain.
    Build({u"BEZIERS=1, 1, 1, 2, 1"_qs, u"BEZIERS=1-2, 4, 4, 4, 2"_qs}, 2);
    EXPECT_EQ(CountNotWhite(Deck.CardState().Work.Bitmap(TARGET_CARD)), 0);
    Build({u"BEZIERS=1-2, 1, 1, 2, 1"_qs, u"BEZIERS=1-2, 4, 4, 4, 2"_qs}, 2);
    ExpectCurve(Deck.CardState().Work.Bitmap(TARGET_CARD), {P(1, 1), P(2, 1), P(4, 2), P(4, 4)}, Black, "card 2");
}

TEST_F(CurveExecutorsTest, AChainsFirstLineDrawsItsArrowsAtItsPoint) {
    // Both heads sit at (3, 3) cm; the handle (5, 3) lies to the right, so both point left, their
    // spokes running back toward the handle.
    const QImage& card = Build({u"BEZIERS=1, 3, 3, 5, 3, #000000, , 0.3, 0.3"_qs});
    const QPoint tip = P(3, 3);
    EXPECT_TRUE(ColorNear(card, tip + QPoint(25, -25), Black));
    EXPECT_TRUE(ColorNear(card, tip + QPoint(25, 25), Black));
    EXPECT_FALSE(ColorNear(card, tip + QPoint(-25, -25), Black));
    EXPECT_FALSE(ColorNear(card, tip + QPoint(10, 0), Black));  // no curve
}

TEST_F(CurveExecutorsTest, TheEditorsCallOnTheCanvasIsForcedAndDraws) {
    Build({});
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(White);
    using TExecutor = bool (*)(const TExecutorCall&);
    const std::pair<TExecutor, QString> calls[] = {
        {ExecBezier, u"9, 0.1, 0.1, 0.1, 1, 1, 1, 1, 0.1, #000000"_qs},
        {ExecBeziers, u"9, 1, 1, 1, 0.1, #000000"_qs},
    };
    for (const auto& [executor, parameters] : calls) {
        EXPECT_TRUE(Call(executor, &canvas, parameters, 0, 3, true)) << Text(parameters);
    }
    EXPECT_GT(CountNotWhite(canvas), 0);
}

}  // namespace
}  // namespace tavomir
