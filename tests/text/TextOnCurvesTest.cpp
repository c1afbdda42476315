// Text along Bezier paths and ellipses, drawn in black on white with DejaVu Sans; where the ink
// lands shows the layout.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>

#include "text/TextLayout.h"
#include "text/TextOnCurves.h"
#include "TextTestFonts.h"

namespace tavomir {
namespace {

// The bounds of every pixel that is not white; none on a blank picture.
std::optional<QRect> InkBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
    if (bounds.isNull()) return std::nullopt;
    return bounds;
}

class TextOnCurvesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    TextOnCurvesTest() : Picture(400, 200, QImage::Format_RGB32) { Picture.fill(Qt::white); }

    // A painter on the picture that draws black text in the test font at the size in points.
    static void UseTestFont(QPainter& painter, int size) {
        TCanvasFont font;
        font.Name = TestFontFamily;
        font.Size = size;
        painter.setFont(CanvasQFont(font, true));
        painter.setPen(Qt::black);
    }

    double Draw(const std::vector<QPoint>& points, const TCurveText& curve, bool closed, const QString& text) {
        QPainter painter(&Picture);
        UseTestFont(painter, 20);
        return DrawTextOnBezier(painter, points, curve, closed, text);
    }

    // A straight path from (20, 150) to (380, 150) as one Bezier segment.
    static std::vector<QPoint> Straight() { return {{20, 150}, {140, 150}, {260, 150}, {380, 150}}; }

    QImage Picture;
};

TEST_F(TextOnCurvesTest, NothingIsDrawnForAnEmptyTextOrAPointCountThatIsNoSegmentChain) {
    EXPECT_EQ(Draw({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, TCurveText{}, false, u"AB"_qs), 0);
    EXPECT_EQ(Draw(Straight(), TCurveText{}, false, QString()), 0);
    EXPECT_FALSE(InkBounds(Picture));
}

TEST_F(TextOnCurvesTest, TheAlignmentPutsTheTextAtTheStartTheMiddleOrTheEndUpright) {
    struct Case {
        int Alignment;
        int ExpectedCentreX;
    };
    for (const Case c : {Case{0, 20}, Case{1, 200}, Case{2, 380}}) {
        Picture.fill(Qt::white);
        TCurveText curve;
        curve.Alignment = c.Alignment;
        curve.Justify = false;
        Draw(Straight(), curve, false, u"AB"_qs);
        const std::optional<QRect> ink = InkBounds(Picture);
        ASSERT_TRUE(ink) << c.Alignment;
        const int tolerance = ink->width();  // the text's own width: start, middle and end are far apart
        const int anchor = c.Alignment == 0 ? ink->left() : c.Alignment == 1 ? ink->center().x() : ink->right();
        EXPECT_NEAR(anchor, c.ExpectedCentreX, tolerance / 2) << c.Alignment;
        // The cell's top stands two thirds of a line above the path, so the baseline lies just
        // below it.
        EXPECT_LT(ink->bottom(), 160) << "the text stands on the path, upright";
        EXPECT_GT(ink->top(), 100);
    }
}

TEST_F(TextOnCurvesTest, JustifiedSpacingIsZeroForOneCharacterAndNegativeWhenTheTextIsTooLong) {
    TCurveText curve;
    EXPECT_EQ(Draw(Straight(), curve, false, u"A"_qs), 0);
    EXPECT_GT(Draw(Straight(), curve, false, u"ABC"_qs), 0);
    const std::vector<QPoint> half = EllipsePath({0, 0, 100, 100}, 0, 2, true);
    EXPECT_LT(Draw(half, curve, false, QString(60, u'W')), 0);
}

TEST_F(TextOnCurvesTest, EllipsePathsFollowOffsetPartAndDirection) {
    const TRectLTRB box{0, 0, 200, 100};
    // Offset 0 puts the ellipse on the rectangle's edges; 150 acts as 99.
    const std::vector<QPoint> onEdges = EllipsePath(box, 0, 0, true);
    ASSERT_EQ(onEdges.size(), 13u);
    EXPECT_EQ(onEdges.front(), QPoint(100, 0));
    EXPECT_EQ(onEdges[3], QPoint(200, 50));
    EXPECT_EQ(EllipsePath(box, 150, 0, true), EllipsePath(box, 99, 0, true));
    struct Case {
        int Part;
        bool Clockwise;
        std::size_t Count;
        QPoint First;
        QPoint Last;
    };
    const Case cases[] = {
        {1, true, 10, {100, 0}, {0, 50}},   {2, true, 7, {100, 0}, {100, 100}}, {3, true, 4, {100, 0}, {200, 50}},
        {1, false, 10, {100, 0}, {200, 50}}, {2, false, 7, {100, 100}, {100, 0}}, {3, false, 4, {200, 50}, {100, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<QPoint> path = EllipsePath(box, 0, c.Part, c.Clockwise);
        ASSERT_EQ(path.size(), c.Count) << c.Part << c.Clockwise;
        EXPECT_EQ(path.front(), c.First) << c.Part << c.Clockwise;
        EXPECT_EQ(path.back(), c.Last) << c.Part << c.Clockwise;
    }
}

TEST_F(TextOnCurvesTest, CircularTextStaysAroundTheEllipse) {
    QPainter painter(&Picture);
    UseTestFont(painter, 12);
    DrawTextOnCurve(painter, u"ROUND AND ROUND"_qs, {100, 20, 260, 180}, TCurveText{}, 0, 0, true);
    painter.end();
    const std::optional<QRect> ink = InkBounds(Picture);
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->left(), 120);
    EXPECT_GT(ink->right(), 240);
    EXPECT_EQ(Picture.pixel(180, 100), qRgb(255, 255, 255)) << "the centre of the ellipse stays empty";
}

}  // namespace
}  // namespace tavomir
