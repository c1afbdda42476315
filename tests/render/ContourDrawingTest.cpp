// The contour around the occupied areas on a white bitmap: its colours from the inside out, its
// offset and its shortened ends; and the patterned line. Widths of strokes wider than a pixel are
// compared within one pixel, the rasteriser's rounding of a stroke's sides.
#include <gtest/gtest.h>

#include <QPainter>

#include "render/ContourDrawing.h"
#include "deck/TDeck.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

class ContourDrawingTest : public ::testing::Test {
protected:
    QImage Contour(const std::vector<TRectLTRB>& areas, const TContourSettings& settings) {
        QImage bitmap(300, 300, QImage::Format_RGB32);
        bitmap.fill(White);
        for (const TRectLTRB& area : areas) Deck.AddOccupiedRect(area);
        DrawContour(Deck.CardState(), bitmap, settings);
        return bitmap;
    }

    static int CountInRow(const QImage& bitmap, int y, int fromX, int toX, QRgb color) {
        int count = 0;
        for (int x = fromX; x <= toX; ++x) count += bitmap.pixel(x, y) == color ? 1 : 0;
        return count;
    }

    static bool IsBlank(const QImage& bitmap) {
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (bitmap.pixel(x, y) != White) return false;
        return true;
    }

    TDeck Deck;
};

TEST_F(ContourDrawingTest, ColoursAreDrawnFromTheOutsideInWithWidthsShareOfTheThickness) {
    // Thickness 6 over two colours: red 3 x 2 - 1 = 5 pixels wide first, black 2 pixels on top.
    TContourSettings settings;
    settings.Area = {0, 0, 300, 300};
    settings.Thickness = 6;
    settings.Colors = QStringLiteral("#000000#FF0000");
    const QImage bitmap = Contour({{100, 100, 200, 200}}, settings);
    EXPECT_NEAR(CountInRow(bitmap, 150, 90, 110, Black), 2, 1);
    EXPECT_NEAR(CountInRow(bitmap, 150, 90, 110, Black) + CountInRow(bitmap, 150, 90, 110, Red), 5, 1);
    EXPECT_EQ(bitmap.pixel(100, 150), Black);
    EXPECT_EQ(bitmap.pixel(150, 150), White);
    ASSERT_EQ(Deck.CardState().OutlineSegments.size(), 4u);
}

TEST_F(ContourDrawingTest, OffsetGrowsTheAreasAndGapsShortenTheLines) {
    TContourSettings grown;
    grown.Area = {0, 0, 300, 300};
    grown.Thickness = 1;
    grown.Colors = QStringLiteral("#000000");
    grown.Offset = 5;
    const QImage offset = Contour({{100, 100, 200, 200}}, grown);
    EXPECT_EQ(offset.pixel(95, 150), Black);
    EXPECT_EQ(offset.pixel(100, 150), White);

    // A 12-pixel square with a gap of 10: the half-gap switch leaves nothing of its sides;
    // without it each side is drawn from 10 pixels in back to 2 pixels in.
    for (const bool halfGap : {true, false}) {
        Deck.ClearRectLists();
        TContourSettings gapped = grown;
        gapped.Offset = 0;
        gapped.Gap = 10;
        gapped.HalfGap = halfGap;
        const QImage bitmap = Contour({{100, 100, 112, 112}}, gapped);
        if (halfGap) {
            EXPECT_TRUE(IsBlank(bitmap));
            continue;
        }
        EXPECT_EQ(bitmap.pixel(106, 100), Black);
        EXPECT_EQ(bitmap.pixel(100, 100), White);
        EXPECT_EQ(bitmap.pixel(112, 100), White);
    }
}

TEST_F(ContourDrawingTest, LinesOutsideTheAreaAreLeftOut) {
    TContourSettings settings;
    settings.Area = {0, 0, 150, 300};  // the right side at x 200 lies outside
    settings.Thickness = 1;
    settings.Colors = QStringLiteral("#000000");
    const QImage bitmap = Contour({{100, 100, 200, 200}}, settings);
    EXPECT_EQ(bitmap.pixel(100, 150), Black);
    EXPECT_EQ(bitmap.pixel(200, 150), White);
    EXPECT_EQ(bitmap.pixel(140, 100), Black);
    EXPECT_EQ(bitmap.pixel(170, 100), White);  // the top side is clipped to the area
}

TEST_F(ContourDrawingTest, CurvesJoinTheShortenedEndsAtTheCorners) {
    // A gap of 6 leaves the corner of a square open; with curves the two ends around it are
    // joined by a curve through the corner's inside.
    for (const bool curves : {true, false}) {
        Deck.ClearRectLists();
        TContourSettings settings;
        settings.Area = {0, 0, 300, 300};
        settings.Thickness = 1;
        settings.Colors = QStringLiteral("#000000");
        settings.Gap = 6;
        settings.Curves = curves;
        settings.CurveCount = 1;
        const QImage bitmap = Contour({{100, 100, 200, 200}}, settings);
        int cornerPixels = 0;
        for (int y = 99; y <= 105; ++y) cornerPixels += CountInRow(bitmap, y, 99, 105, Black);
        EXPECT_EQ(cornerPixels > 0, curves);
        EXPECT_EQ(bitmap.pixel(150, 100), Black);
    }
}

TEST_F(ContourDrawingTest, PatternedLinesRepeatTheirLetters) {
    // With a distance of 1 a dot is one pixel and a gap two; a lone dash is a solid line.
    const struct {
        const char* Pattern;
        int Marks;  // drawn pixels among the first 30
    } cases[] = {{"O", 10}, {"D", 30}, {"", 30}, {"DS", 16}};
    for (const auto& entry : cases) {
        QImage bitmap(40, 20, QImage::Format_RGB32);
        bitmap.fill(White);
        {
            QPainter painter(&bitmap);
            painter.setPen(QPen(Qt::black, 0));
            DrawPatternedLine(painter, QPointF(0, 10), QPointF(30, 10), QString::fromLatin1(entry.Pattern), 1);
        }
        EXPECT_NEAR(CountInRow(bitmap, 10, 0, 29, Black), entry.Marks, 1) << entry.Pattern;
    }
}

}  // namespace
}  // namespace tavomir
