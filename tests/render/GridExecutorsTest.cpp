// GRID built through the build driver on a 6 x 9 cm card at 254 DPI, 100 pixels a centimetre: a
// position of c cm is the pixel 100 c. The frame runs on the rectangle's first and last pixel
// columns and rows, the cell lines at the cells' borders stop one pixel before the frame's right
// and bottom lines; the whole neighbourhood of the grid is compared with those pixels.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "render/GridExecutors.h"
#include "ShapeTestDeck.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

using TPixels = std::set<std::pair<int, int>>;

class GridExecutorsTest : public TShapeTestDeck {
protected:
    GridExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        Executors.Register(u"GRID", ExecGrid);
    }
};

void AddRow(TPixels& pixels, int y, int fromX, int toX) {
    for (int x = fromX; x <= toX; ++x) pixels.insert({x, y});
}
void AddColumn(TPixels& pixels, int x, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y) pixels.insert({x, y});
}

// The frame of the rectangle from (left, top) to (right, bottom), exclusive.
TPixels Frame(int left, int top, int right, int bottom) {
    TPixels pixels;
    AddRow(pixels, top, left, right - 1);
    AddRow(pixels, bottom - 1, left, right - 1);
    AddColumn(pixels, left, top, bottom - 1);
    AddColumn(pixels, right - 1, top, bottom - 1);
    return pixels;
}

// The pixels around the rectangle 100..400 x 100..300 that differ from what is expected: red on
// the expected ones, white elsewhere.
int Mismatches(const QImage& card, const TPixels& red) {
    int mismatches = 0;
    for (int y = 90; y < 310; ++y)
        for (int x = 90; x < 410; ++x)
            mismatches += card.pixel(x, y) != (red.count({x, y}) ? Red : White);
    return mismatches;
}

TEST_F(GridExecutorsTest, TheFrameAndTheCellLinesLieWhereTheCellsMeet) {
    // 3 cm by 2 cm from (1, 1) cm in 3 x 2 cells: columns at 2 and 3 cm, a row at 2 cm.
    const QImage& card = Build({u"GRID=\"1\", 1, 1, 3, 2, #FF0000, , 3, 2"_qs});
    TPixels red = Frame(100, 100, 400, 300);
    AddColumn(red, 200, 100, 298);
    AddColumn(red, 300, 100, 298);
    AddRow(red, 200, 100, 398);
    EXPECT_EQ(Mismatches(card, red), 0);
    EXPECT_EQ(LastRecorded(), (std::array{100, 100, 399, 299}));
}

TEST_F(GridExecutorsTest, OneCellOrFewerEachWayDrawsTheFrameAlone) {
    for (const QString& cells : {u"1, 1"_qs, u"0, 0"_qs, u"-3, 1.4"_qs, u"{2-1}, 0.5"_qs}) {
        const QImage& card = Build({u"GRID=\"1\", 1, 1, 3, 2, #FF0000, 0, "_qs + cells});
        EXPECT_EQ(Mismatches(card, Frame(100, 100, 400, 300)), 0) << cells.toStdString();
    }
}

TEST_F(GridExecutorsTest, MoreCellsThanPixelsLineEveryPixelOnce) {
    // A billion columns over 300 pixels: a line on every column from the frame's left to the
    // position of the right edge, which the last lines round to.
    const QImage& card = Build({u"GRID=\"1\", 1, 1, 3, 2, #FF0000, 0, 1000000000, 1"_qs});
    int red = 0;
    for (int x = 90; x < 410; ++x) red += card.pixel(x, 150) == Red;
    EXPECT_EQ(red, 301);
    EXPECT_EQ(card.pixel(100, 150), Red);
    EXPECT_EQ(card.pixel(400, 150), Red);
    EXPECT_EQ(card.pixel(200, 299), Red);
    EXPECT_EQ(card.pixel(200, 300), White);
}

TEST_F(GridExecutorsTest, ThePatternRunsAlongEveryFrameAndCellLineInEitherCase) {
    // Dots of one pixel, dashes and spaces of two with the one-pixel thickness: "OSDSOS" marks
    // the steps 0, 3, 4 and 7 of every ten from each line's start.
    const QImage& card = Build({u"GRID=\"1\", 1, 1, 3, 2, #FF0000, , 3, 2, osdsos"_qs});
    const auto marked = [](int step) { const int place = step % 10; return place == 0 || place == 3 || place == 4 || place == 7; };
    for (int step = 0; step < 95; ++step) {
        EXPECT_EQ(card.pixel(100 + step, 100), marked(step) ? Red : White) << "top, step " << step;
        EXPECT_EQ(card.pixel(100, 100 + step), marked(step) ? Red : White) << "left, step " << step;
        EXPECT_EQ(card.pixel(200, 110 + step), marked(10 + step) ? Red : White) << "cell column, step " << step;
        EXPECT_EQ(card.pixel(110 + step, 200), marked(10 + step) ? Red : White) << "cell row, step " << step;
    }
}

TEST_F(GridExecutorsTest, AGradientColoursTheLinesAndLeavesTheCellsAlone) {
    const QImage& card = Build({u"GRID=\"1\", 1, 1, 3, 2, #FF0000#0000FF@0, 0.03, 3, 2"_qs});
    // Three pixels thick: the lines keep their places; angle 0 runs from blue at the left to red
    // at the right.
    for (const QPoint point : {QPoint(101, 150), QPoint(200, 150), QPoint(300, 250), QPoint(398, 150), QPoint(250, 200)})
        EXPECT_NE(card.pixel(point), White) << point.x() << "," << point.y();
    EXPECT_LT(qRed(card.pixel(101, 150)), qBlue(card.pixel(101, 150)));
    EXPECT_GT(qRed(card.pixel(398, 150)), qBlue(card.pixel(398, 150)));
    for (const QPoint point : {QPoint(150, 150), QPoint(250, 250), QPoint(350, 150)})
        EXPECT_EQ(card.pixel(point), White) << point.x() << "," << point.y();
}

TEST_F(GridExecutorsTest, ACardOutsideTheRangeDrawsNothing) {
    Build({u"GRID=\"2\", 1, 1, 3, 2, #FF0000, , 3, 2"_qs}, 2);
    EXPECT_FALSE(Run(ExecGrid, u"2, 1, 1, 3, 2, #FF0000, , 3, 2"_qs, 1));
    EXPECT_TRUE(Run(ExecGrid, u"2, 1, 1, 3, 2, #FF0000, , 3, 2"_qs, 2));
}

}  // namespace
}  // namespace tavomir
