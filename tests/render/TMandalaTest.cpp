// The MANDALA ornament: its turned and mirrored copies, the passes of a stroke, its colours, the
// clipping to its area, and the same strokes from the same seed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "render/TMandala.h"

namespace tavomir {
namespace {

constexpr QRgb White = 0xFFFFFFFF;
const QRect Area(20, 10, 120, 100);
const QPoint AreaCentre(20 + 60, 10 + 50);

struct TDrawn {
    QImage Bitmap;
    std::vector<TMandalaCurve> Curves;
};

TDrawn DrawMandala(const TMandalaSettings& settings, std::uint32_t seed, QRect area = Area) {
    TDrawn drawn{QImage(200, 160, QImage::Format_RGB32), {}};
    drawn.Bitmap.fill(White);
    TProgramRandom random(seed);
    TMandala mandala(drawn.Bitmap, area.left(), area.top(), area.width(), area.height());
    mandala.SetCurveObserver([&](const TMandalaCurve& curve) { drawn.Curves.push_back(curve); });
    mandala.Draw(settings, random);
    return drawn;
}

TMandalaSettings Wandering() {
    TMandalaSettings settings;
    settings.Strokes = 4;
    settings.MaxSymmetry = 6;
    settings.Steps = 6;
    settings.MinWidth = 0;
    settings.MaxWidth = 2;
    settings.MinStep = 10;
    settings.MaxStep = 40;
    return settings;
}

// The base colour (100, 120, 140) that colour steps of 0 keep.
TMandalaSettings SteadyColour() {
    TMandalaSettings settings = Wandering();
    settings.Strokes = 16;
    settings.RedStep = settings.GreenStep = settings.BlueStep = 0;
    settings.Colors = {RgbBytesToColor(100, 120, 140)};
    return settings;
}

TEST(MandalaTest, TheSameSeedDrawsTheSameStrokes) {
    const TDrawn first = DrawMandala(Wandering(), 7);
    const TDrawn again = DrawMandala(Wandering(), 7);
    const TDrawn other = DrawMandala(Wandering(), 8);
    ASSERT_FALSE(first.Curves.empty());
    EXPECT_EQ(first.Curves, again.Curves);
    EXPECT_EQ(first.Bitmap, again.Bitmap);
    EXPECT_NE(first.Curves, other.Curves);
}

TEST(MandalaTest, SymmetryTwoDrawsEachSegmentAndItsHalfTurnMirroredInsideTheArea) {
    TMandalaSettings settings = Wandering();
    settings.MaxSymmetry = 2;
    settings.Strokes = 16;
    const TDrawn drawn = DrawMandala(settings, 11);
    std::map<int, int> turns;
    std::map<TMandalaMirror, int> mirrors;
    const TMandalaCurve* unmirrored = nullptr;
    const TMandalaCurve* firstTurn = nullptr;
    for (const TMandalaCurve& curve : drawn.Curves) {
        ++turns[curve.Turn];
        ++mirrors[curve.Mirror];
        if (curve.Mirror == TMandalaMirror::None) {
            unmirrored = &curve;
            if (curve.Turn == 0) firstTurn = &curve;
        }
        ASSERT_NE(unmirrored, nullptr);
        for (std::size_t point = 0; point < 4; ++point) {
            const QPoint own = curve.Points[point], base = unmirrored->Points[point];
            // The half turn of a segment is its reflection through the area's centre.
            if (curve.Mirror == TMandalaMirror::None && curve.Turn == 1) {
                EXPECT_EQ(own + firstTurn->Points[point], 2 * AreaCentre);
            }
            const bool horizontal = curve.Mirror == TMandalaMirror::Horizontal || curve.Mirror == TMandalaMirror::Central;
            const bool vertical = curve.Mirror == TMandalaMirror::Vertical || curve.Mirror == TMandalaMirror::Central;
            EXPECT_EQ(own.x(), horizontal ? 2 * Area.left() + Area.width() - base.x() : base.x());
            EXPECT_EQ(own.y(), vertical ? 2 * Area.top() + Area.height() - base.y() : base.y());
        }
    }
    EXPECT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0], turns[1]);
    // Sixteen strokes draw all four kinds of copy.
    EXPECT_EQ(mirrors.size(), 4u);
}

TEST(MandalaTest, AStrokeOfWidthThreeIsDrawnInPassesOfSevenFiveThreeAndOne) {
    TMandalaSettings settings = SteadyColour();
    settings.MinWidth = settings.MaxWidth = 3;
    const TDrawn drawn = DrawMandala(settings, 5);
    ASSERT_FALSE(drawn.Curves.empty());
    std::map<int, int> signOfStroke;
    std::vector<int> widths;
    for (const TMandalaCurve& curve : drawn.Curves) {
        if (widths.empty() || widths.back() != curve.Width) widths.push_back(curve.Width);
        // Every pass shifts the base colour by five for each pixel of its width, one way per stroke.
        const int shift = qRed(curve.Color) - 100;
        EXPECT_EQ(std::abs(shift), 5 * curve.Width);
        EXPECT_EQ(qGreen(curve.Color) - 120, shift);
        EXPECT_EQ(qBlue(curve.Color) - 140, shift);
        const int sign = shift > 0 ? 1 : -1;
        EXPECT_EQ(signOfStroke.emplace(curve.Stroke, sign).first->second, sign) << curve.Stroke;
    }
    ASSERT_EQ(widths.size(), 4u * 16 * std::size_t(settings.Steps));
    for (std::size_t pass = 0; pass < widths.size(); ++pass) EXPECT_EQ(widths[pass], 7 - 2 * int(pass % 4));
}

TEST(MandalaTest, StrokesOfOneListedColourStartFromItAndNeverWrap) {
    // Colour steps of 0 keep every stroke on the listed colour.
    const TDrawn steady = DrawMandala(SteadyColour(), 3);
    ASSERT_FALSE(steady.Curves.empty());
    for (const TMandalaCurve& curve : steady.Curves)
        EXPECT_EQ(std::abs(qRed(curve.Color) - 100), 5 * curve.Width);
    // Steps of up to 127 either way walk into the ends of the range; a channel kept within it moves
    // by at most that from one step's narrowest pen to the next, one that wrapped round would jump.
    TMandalaSettings settings = SteadyColour();
    settings.RedStep = settings.GreenStep = settings.BlueStep = 255;
    settings.MaxWidth = 0;
    settings.Steps = 60;
    const TDrawn walked = DrawMandala(settings, 3);
    std::map<int, QRgb> last;
    int ends = 0;
    for (const TMandalaCurve& curve : walked.Curves) {
        if (curve.Turn != 0 || curve.Mirror != TMandalaMirror::None) continue;
        if (const auto before = last.find(curve.Stroke); before != last.end()) {
            EXPECT_LE(std::abs(qRed(curve.Color) - qRed(before->second)), 127 + 10);
            EXPECT_LE(std::abs(qGreen(curve.Color) - qGreen(before->second)), 127 + 10);
            EXPECT_LE(std::abs(qBlue(curve.Color) - qBlue(before->second)), 127 + 10);
        }
        ends += qRed(curve.Color) == 0 || qRed(curve.Color) == 255;
        last[curve.Stroke] = curve.Color;
    }
    EXPECT_GT(ends, 0);
}

TEST(MandalaTest, DrawsOnlyInsideItsAreaAndLetsGoOfTheBitmapWhenFreed) {
    const TDrawn drawn = DrawMandala(Wandering(), 9);
    int inside = 0;
    for (int y = 0; y < drawn.Bitmap.height(); ++y)
        for (int x = 0; x < drawn.Bitmap.width(); ++x) {
            const bool changed = drawn.Bitmap.pixel(x, y) != White;
            if (!Area.contains(x, y)) {
                ASSERT_FALSE(changed) << x << "," << y;
            }
            inside += changed;
        }
    EXPECT_GT(inside, 0);

    // No steps: the area is clipped and released, and nothing is drawn.
    QImage bitmap(200, 160, QImage::Format_RGB32);
    bitmap.fill(White);
    const QImage before = bitmap;
    TMandalaSettings settings = Wandering();
    settings.Steps = 0;
    {
        TProgramRandom random(1);
        TMandala mandala(bitmap, Area.left(), Area.top(), Area.width(), Area.height());
        EXPECT_EQ(mandala.ClipArea(), Area);
        bool told = false;
        mandala.SetCurveObserver([&](const TMandalaCurve&) { told = true; });
        mandala.Draw(settings, random);
        EXPECT_FALSE(told);
    }
    EXPECT_EQ(bitmap, before);
    QPainter after(&bitmap);
    EXPECT_TRUE(after.isActive());
    EXPECT_FALSE(after.hasClipping());
}

TEST(MandalaTest, AnEmptyAreaDrawsNothing) {
    for (const QRect area : {QRect(20, 10, 0, 100), QRect(20, 10, 120, 0)}) {
        const TDrawn drawn = DrawMandala(Wandering(), 4, area);
        EXPECT_TRUE(drawn.Curves.empty());
    }
}

}  // namespace
}  // namespace tavomir
