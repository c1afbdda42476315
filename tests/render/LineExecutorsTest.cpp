// LINE and LINERECT built through the build driver on a 6 x 9 cm card at 300 DPI, 709 x 1063
// pixels: a position of c cm is the pixel round(c * 709 / 6) across and round(c * 1063 / 9) down.
// An arrow's spoke ends are the tip moved back along the line by the spoke length turned by the
// angle, each coordinate rounded. A straight Bezier curve with its handles on the line takes its
// arrow heads and its gradient as a line does.
// Strokes drawn by Qt's rasteriser are looked for within one pixel of where they should pass.
#include <gtest/gtest.h>

#include <cmath>

#include "render/LineExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

int X(double cm) { return static_cast<int>(std::nearbyint(cm * 709 / 6)); }
int Y(double cm) { return static_cast<int>(std::nearbyint(cm * 1063 / 9)); }

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

class LineExecutorsTest : public TShapeTestDeck {};

int CountInRow(const QImage& card, int y, QRgb color) {
    int count = 0;
    for (int x = 0; x < card.width(); ++x) count += card.pixel(x, y) == color;
    return count;
}

std::string Text(const QString& text) { return text.toStdString(); }

TEST_F(LineExecutorsTest, ALineRunsBetweenItsPointsOnePixelWideInItsColourOrBlack) {
    // From the corner (0, 0) to (6 cm, 9 cm), 709 and 1063 pixels: steeper than 45 degrees, so one
    // pixel a row, at x = y * 709 / 1063.
    const struct {
        const char16_t* Line;
        QRgb Color;
    } cases[] = {
        {u"LINE=\"1-5\", 0, 0, 6, 9, #505050", qRgb(0x50, 0x50, 0x50)},
        {u"LINE=\"1-5\", 0, 0, 6, 9", Black},
        {u"LINE=\"1-5\", 0, 0, 6, 9, ", Black},
    };
    for (const auto& entry : cases) {
        const QString line = QString::fromUtf16(entry.Line);
        const QImage& card = Build({line});
        for (const int y : {10, 300, 700, 1000}) {
            const int x = static_cast<int>(std::lround(y * 709.0 / 1063.0));
            EXPECT_TRUE(ColorNear(card, {x, y}, entry.Color)) << Text(line) << " row " << y;
            EXPECT_EQ(card.width() - CountInRow(card, y, White), 1) << Text(line) << " row " << y;
        }
    }
}

TEST_F(LineExecutorsTest, ArrowHeadsPointAwayFromTheLineAndANegativeAngleClosesThem) {
    // From (1, 1) to (4, 1) cm: pixels 118 to 473 on row 118. Spokes of 0.3 cm (35 pixels).
    const int y = Y(1), end = X(4), start = X(1);
    const struct {
        const char16_t* Tail;  // after the thickness and the pattern
        std::vector<QPoint> Black;
        std::vector<QPoint> White;
    } cases[] = {
        // 45 degrees: 35 * cos 45 = 24.7, so the spoke ends are 25 pixels back and to the side.
        {u", 0.3", {{end - 25, y - 25}, {end - 25, y + 25}}, {{end - 25, y - 10}, {start + 25, y - 25}}},
        // At the start too, pointing left.
        {u", 0.3, 0.3", {{end - 25, y - 25}, {start + 25, y - 25}, {start + 25, y + 25}}, {{start + 12, y - 20}}},
        // Spokes of 30 degrees: 30.3 back, 17.5 to the side; the third line closes the head.
        {u", 0.3, , -30", {{end - 30, y - 18}, {end - 30, y + 18}, {end - 30, y - 10}, {end - 30, y + 10}},
         {{end - 25, y - 25}}},
        {u", 0.3, , 30", {{end - 30, y - 18}, {end - 30, y + 18}}, {{end - 30, y - 10}, {end - 30, y + 10}}},
        {u", 0.3, 0.3, , -30", {{start + 30, y - 18}, {start + 30, y + 10}, {end - 25, y + 25}}, {}},
        // An arrow below one pixel, or an empty one, is none.
        {u", 0.001", {}, {{end - 3, y - 2}, {end - 3, y + 2}}},
        {u", , , 30, 30", {}, {{end - 3, y - 2}, {end - 3, y + 2}, {start + 3, y - 2}}},
    };
    // The curve's tail has the thickness where the line's has the pattern; its arrow sizes are
    // read like positions across, which for these sizes gives the same pixels.
    for (const QString start : {u"LINE=1, 1, 1, 4, 1, #000000, , "_qs, u"BEZIER=1, 1, 1, 2, 1, 3, 1, 4, 1, #000000, "_qs})
        for (const auto& entry : cases) {
            const QString line = start + QString::fromUtf16(entry.Tail);
            const QImage& card = Build({line});
            EXPECT_TRUE(ColorNear(card, {300, y}, Black)) << Text(line);
            for (const QPoint point : entry.Black)
                EXPECT_TRUE(ColorNear(card, point, Black)) << Text(line) << ' ' << point.x() << ',' << point.y();
            for (const QPoint point : entry.White)
                EXPECT_FALSE(ColorNear(card, point, Black)) << Text(line) << ' ' << point.x() << ',' << point.y();
        }
}

TEST_F(LineExecutorsTest, ALineWhoseEndsMeetGetsNoArrow) {
    const QImage& card = Build({u"LINE=1, 2, 2, 2, 2, #000000, , , 0.3, 0.3, -30, -30"_qs});
    int drawn = 0;
    for (int y = Y(2) - 40; y <= Y(2) + 40; ++y)
        for (int x = X(2) - 40; x <= X(2) + 40; ++x) drawn += card.pixel(x, y) != White;
    EXPECT_LE(drawn, 1);
}

TEST_F(LineExecutorsTest, PatternsRepeatAlongTheLineMeasuredByTheDistanceOrTheThickness) {
    // Without a distance the thickness (0.1 cm, 12 pixels) measures the pattern: the same line as
    // with the distance given. OSDS OS is then a cycle of 0 + 18 + 18 + 18 + 0 + 18 = 72 pixels.
    const QImage withThickness = Build({u"LINE=1, 1, 2, 5, 2, #000000, 0.1, OSDSOS"_qs});
    const QImage withDistance = Build({u"LINE=1, 1, 2, 5, 2, #000000, 0.1, osdsos, , , , , 0.1"_qs});
    EXPECT_EQ(withThickness, withDistance);
    const int y = Y(2), start = X(1) + 20;
    int white = 0;
    for (int x = start; x < start + 72; ++x) {
        EXPECT_EQ(withThickness.pixel(x, y), withThickness.pixel(x + 72, y)) << x;
        white += withThickness.pixel(x, y) == White;
    }
    EXPECT_GT(white, 0);
    EXPECT_LT(white, 72);
    // Dots alone, with a one-pixel pen: a dot, then a gap of two.
    const QImage& dots = Build({u"LINE=1, 1, 2, 5, 2, #000000, , OOO"_qs});
    for (int x = X(1); x < X(1) + 30; ++x) EXPECT_EQ(dots.pixel(x, y) == Black, (x - X(1)) % 3 == 0) << x;
    // With a 12-pixel pen a dot is the pen's round tip, 12 across, every 18 pixels.
    const QImage& thickDots = Build({u"LINE=1, 1, 2, 5, 2, #000000, 0.1, OOO"_qs});
    for (int dot = 0; dot < 5; ++dot) {
        const int x = X(1) + 18 * dot;
        EXPECT_EQ(thickDots.pixel(x, y), Black) << dot;
        EXPECT_EQ(thickDots.pixel(x + 9, y), White) << dot;
        EXPECT_EQ(thickDots.pixel(x, y - 8), White) << dot;
    }
}

TEST_F(LineExecutorsTest, ArrowsThicknessAndDistanceLeaveTheRememberedSizesAlone) {
    // The last rectangle repeats the first one's 1 x 1 cm at the line's last point (4, 4) cm.
    const QImage& card = Build({u"RECTANGLE=1, 1, 1, 1, 1, #FF0000"_qs,
                                u"LINE=1, 3, 3, 4, 4, #000000, 0.5, D, 0.3, 0.3, , , 0.2"_qs,
                                u"RECTANGLE=1, , , , , #00FF00"_qs});
    EXPECT_EQ(card.pixel(X(4.9), Y(4.9)), qRgb(0, 255, 0));
    EXPECT_EQ(card.pixel(X(5) + 5, Y(4.5)), White);
    EXPECT_EQ(card.pixel(X(4.5), Y(5) + 5), White);
}

TEST_F(LineExecutorsTest, TheRecordedBoxHoldsBothPoints) {
    const struct {
        const char16_t* Line;
        std::array<int, 4> Box;  // left, top, right, bottom
    } cases[] = {
        {u"LINE=1, 4, 3, 1, 1", {X(1), Y(1), X(4), Y(3)}},
        {u"LINERECT=1, 1, 1, 2, 1", {X(1), Y(1), X(1) + X(2), Y(1) + Y(1)}},
        // A negative width runs left of x.
        {u"LINERECT=1, 4, 1, -2, 1, #000000, , , , , T", {X(4) - X(2), Y(1), X(4), Y(1) + Y(1)}},
    };
    for (const auto& entry : cases) {
        const QString line = QString::fromUtf16(entry.Line);
        Build({line});
        EXPECT_EQ(LastRecorded(), entry.Box) << Text(line);
    }
    const QImage& leftward = Build({u"LINERECT=1, 4, 1, -2, 1, #000000, , , , , T"_qs});
    EXPECT_TRUE(ColorNear(leftward, {X(3), Y(1)}, Black));
    EXPECT_FALSE(ColorNear(leftward, {X(4) + 10, Y(1)}, Black));
}

TEST_F(LineExecutorsTest, LineRectDrawsTheLinesItsFlagsName) {
    // The box at (1, 1) cm, 2 x 2 cm: pixels 118 to 354 both ways. Each line is looked for a
    // quarter of the way along it, where no other line passes.
    const int a = X(1), b = a + X(2), quarter = a + (b - a) / 4, middle = a + (b - a) / 2;
    const struct {
        QChar Flag;
        QPoint Point;
    } places[] = {
        {u'T', {quarter, a}},      {u'R', {b, quarter}},       {u'B', {quarter, b}}, {u'L', {a, quarter}},
        {u'H', {quarter, middle}}, {u'V', {middle, quarter}},  {u'D', {quarter, quarter}},
        {u'G', {quarter, b - (quarter - a)}},
    };
    const struct {
        const char16_t* Flags;  // the parameter, if any
        const char* Drawn;
    } cases[] = {
        {nullptr, "D"}, {u"", "D"}, {u"TRBL", "TRBL"}, {u"hv", "HV"}, {u"G", "G"}, {u"TRBLHVDG", "TRBLHVDG"},
    };
    for (const auto& entry : cases) {
        QString line = u"LINERECT=1, 1, 1, 2, 2, #000000"_qs;
        if (entry.Flags) line += u", , , , , "_qs + QString::fromUtf16(entry.Flags);
        const QImage& card = Build({line});
        const QString drawn = QString::fromLatin1(entry.Drawn);
        for (const auto& place : places)
            EXPECT_EQ(ColorNear(card, place.Point, Black), drawn.contains(place.Flag))
                << Text(line) << " line " << QString(place.Flag).toStdString();
    }
}

TEST_F(LineExecutorsTest, LineRectEndArrowsRunClockwiseAroundTheSides) {
    // Box pixels 118 to 354; spokes of 0.3 cm stand 25 pixels back and aside. The end arrows sit
    // at the top-right, bottom-right, bottom-left and top-left corners, pointing right, down,
    // left and up; their outer spokes lie outside the box. V's sits at the top of the middle
    // line, G's at the top-right corner.
    const int a = X(1), b = a + X(2), middle = a + (b - a) / 2;
    const struct {
        const char16_t* Flags;
        std::vector<QPoint> Black;
        std::vector<QPoint> White;
    } cases[] = {
        {u"TRBL",
         {{b - 25, a - 25}, {b + 25, b - 25}, {a + 25, b + 25}, {a - 25, a + 25}},
         {{a + 25, a - 25}, {b + 25, a + 25}, {b - 25, b + 25}, {a - 25, b - 25}}},
        {u"V", {{middle - 25, a + 25}, {middle + 25, a + 25}}, {{middle - 25, b - 25}, {middle + 25, b - 25}}},
        {u"G", {{b - 35, a}, {b, a + 35}}, {{a + 35, b}, {a, b - 35}}},
    };
    for (const auto& entry : cases) {
        const QString line = u"LINERECT=1, 1, 1, 2, 2, #000000, , , 0.3, , "_qs + QString::fromUtf16(entry.Flags);
        const QImage& card = Build({line});
        for (const QPoint point : entry.Black)
            EXPECT_TRUE(ColorNear(card, point, Black)) << Text(line) << ' ' << point.x() << ',' << point.y();
        for (const QPoint point : entry.White)
            EXPECT_FALSE(ColorNear(card, point, Black)) << Text(line) << ' ' << point.x() << ',' << point.y();
    }
}

TEST_F(LineExecutorsTest, AGradientColourPaintsTheLinesAndCurvesOnly) {
    // Angle 0 runs from red at the right to blue at the left, over the line's own pixels.
    for (const QString& line : {u"LINE=1, 1, 2, 5, 2, #FF0000#0000FF@0, 0.1"_qs,
                                u"LINERECT=1, 1, 2, 4, 0, #FF0000#0000FF@0, 0.1, , , , T"_qs,
                                u"BEZIER=1, 1, 2, 2, 2, 4, 2, 5, 2, #FF0000#0000FF@0, 0.1"_qs,
                                u"BEZIERS=1, 1, 2, 0, 2\nBEZIERS=1, 5, 2, 6, 2, #FF0000#0000FF@0, 0.1"_qs}) {
        const QImage& card = Build(line.split(u'\n'));
        const int y = Y(2);
        const QRgb nearLeft = card.pixel(X(1) + 3, y), nearRight = card.pixel(X(5) - 3, y);
        EXPECT_GT(qBlue(nearLeft), 200) << Text(line);
        EXPECT_LT(qRed(nearLeft), 55) << Text(line);
        EXPECT_GT(qRed(nearRight), 200) << Text(line);
        EXPECT_LT(qBlue(nearRight), 55) << Text(line);
        EXPECT_EQ(card.pixel(X(3), y - 10), White) << Text(line);
        EXPECT_EQ(card.pixel(X(3), y + 10), White) << Text(line);
    }
}

TEST(LineRectSegment, TheHeadSitsAtTheChosenEndAndPointsAway) {
    QImage bitmap(60, 40, QImage::Format_RGB32);
    for (const bool atEnd : {true, false}) {
        bitmap.fill(White);
        {
            QPainter painter(&bitmap);
            painter.setPen(QPen(Qt::black, 1));
            LineRectSegment(painter, {10, 20}, {50, 20}, {10, 45, false}, atEnd, {});
        }
        // 10 * cos 45 = 7.07: the spoke ends stand 7 pixels back from the tip, 7 aside.
        const int spokeX = atEnd ? 43 : 17;
        EXPECT_TRUE(ColorNear(bitmap, {spokeX, 13}, Black)) << atEnd;
        EXPECT_TRUE(ColorNear(bitmap, {spokeX, 27}, Black)) << atEnd;
        EXPECT_FALSE(ColorNear(bitmap, {atEnd ? 17 : 43, 13}, Black)) << atEnd;
        EXPECT_EQ(bitmap.pixel(30, 20), White) << atEnd;  // the line itself is not drawn
    }
}

}  // namespace
}  // namespace tavomir
