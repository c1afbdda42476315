// The Voronoi cells on small bitmaps: which seed owns a pixel under each metric and weight, the
// separation strip, the gradient cells and their extents, and the blends of colours and points.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

#include "render/VoronoiCells.h"

namespace tavomir {
namespace {

constexpr QRgb Background = 0xFF123456;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00FF00;

struct TSeedSpec {
    QPointF Point;
    QString Colors;  // one colour text, or several for a gradient cell
    double Weight = 1.0;
};

TKeyedList<TVoroSeed> MakeSeeds(const std::vector<TSeedSpec>& specs) {
    TKeyedList<TVoroSeed> seeds;
    const TColorParser parse = [](const QString& text) { return HexToColor(text); };
    for (const TSeedSpec& spec : specs) {
        const QString list = spec.Colors.size() > ColorTextLength ? spec.Colors : QString();
        seeds.Add(QString::number(seeds.Count() + 1),
                  std::make_unique<TVoroSeed>(spec.Point, HexToColor(spec.Colors), spec.Weight, list, parse));
    }
    return seeds;
}

QImage Painted(TKeyedList<TVoroSeed>& seeds, const TVoronoiStyle& style, QSize size = {40, 40}) {
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Background);
    DrawVoronoi(bitmap, {0, 0, size.width(), size.height()}, seeds, style);
    return bitmap;
}

QImage Painted(const std::vector<TSeedSpec>& specs, const TVoronoiStyle& style, QSize size = {40, 40}) {
    TKeyedList<TVoroSeed> seeds = MakeSeeds(specs);
    return Painted(seeds, style, size);
}

TVoronoiStyle WithMetric(int metric) {
    TVoronoiStyle style;
    style.Metric = metric;
    return style;
}

TEST(VoronoiCellsTest, EqualWeightsSplitAlongTheBisectorAndTiesGoToTheEarlierSeed) {
    const QImage bitmap = Painted({{{10, 20}, "#FF0000"}, {{30, 20}, "#0000FF"}}, {});
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            ASSERT_EQ(bitmap.pixel(x, y), x <= 20 ? Red : Blue) << x << "," << y;
    // Coinciding seeds: every pixel is equally near both.
    const QImage same = Painted({{{10, 20}, "#0000FF"}, {{10, 20}, "#FF0000"}}, {});
    EXPECT_EQ(same.pixel(0, 0), Blue);
    EXPECT_EQ(same.pixel(39, 39), Blue);
}

// Twenty seeds of assorted weights, each in its own colour, against the rule measured the plain
// way for every pixel: the nearest by distance over weight, the first on ties, and with a
// separation only pixels whose other distances, cut to millionths, all stay that far away.
TEST(VoronoiCellsTest, EveryPixelGoesToTheSeedTheRuleNamesUnderEachMetric) {
    std::vector<TSeedSpec> specs;
    for (int index = 0; index < 20; ++index) {
        const QPointF point((index * 37) % 61 + 0.5 * (index % 2), (index * 23) % 47);
        const double weight = index % 5 == 0 ? 0.5 : index % 3 == 0 ? 1.5 : 1.0 + index % 4;
        specs.push_back({point, ColorToHex(RgbBytesToColor(10 * index, 255 - 10 * index, 7 * index)), weight});
    }
    const QSize size(64, 48);
    for (const int metric : {0, 1, 2}) {
        for (const double separation : {0.0, 2.0}) {
            TVoronoiStyle style = WithMetric(metric);
            style.Separation = separation;
            // An area off the bitmap's corner, so that no pixel block starts where the bitmap does.
            QImage bitmap(size, QImage::Format_RGB32);
            bitmap.fill(Background);
            TKeyedList<TVoroSeed> seeds = MakeSeeds(specs);
            DrawVoronoi(bitmap, {3, 5, 70, 47}, seeds, style);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    if (x < 3 || y < 5 || y >= 47) {
                        ASSERT_EQ(bitmap.pixel(x, y), Background) << x << "," << y;
                        continue;
                    }
                    std::vector<double> distances;
                    for (const TSeedSpec& spec : specs)
                        distances.push_back(FloatPointDistance(QPointF(x, y), spec.Point, metric) / spec.Weight);
                    std::size_t nearest = 0;
                    for (std::size_t index = 1; index < distances.size(); ++index)
                        if (distances[index] < distances[nearest]) nearest = index;
                    bool painted = true;
                    for (std::size_t index = 0; index < distances.size(); ++index)
                        if (index != nearest &&
                            std::fabs(std::trunc(distances[index] * 1e6) / 1e6 - distances[nearest]) < separation)
                            painted = false;
                    const TRgbBytes rgb = ColorToRgbBytes(HexToColor(specs[nearest].Colors));
                    ASSERT_EQ(bitmap.pixel(x, y), painted ? qRgb(rgb.Red, rgb.Green, rgb.Blue) : Background)
                        << "metric " << metric << " separation " << separation << " at " << x << "," << y;
                }
        }
    }
}

TEST(VoronoiCellsTest, MetricsAndWeightsDecideTheOwnerOfAPixel) {
    struct TProbe {
        QPoint Pixel;
        QRgb Owner;
    };
    const struct {
        const char* Name;
        int Metric;
        std::vector<TSeedSpec> Seeds;
        std::vector<TProbe> Probes;
    } cases[] = {
        // Distances to the heavier seed are halved: the boundary on the axis moves to 16.67 and
        // the heavier cell reaches round the other seed.
        {"weight 2", 0, {{{10, 20}, "#FF0000"}, {{30, 20}, "#0000FF", 2.0}},
         {{{16, 20}, Red}, {{17, 20}, Blue}, {{13, 20}, Red}, {{10, 35}, Blue}}},
        {"the first listed wins the bisector", 0, {{{30, 20}, "#0000FF"}, {{10, 20}, "#FF0000"}},
         {{{20, 0}, Blue}, {{20, 39}, Blue}, {{19, 10}, Red}}},
        // Manhattan cells between (10, 20) and (30, 30): x = 25 above both, the 45-degree line
        // x + y = 45 between them, x = 15 below both; ties to the first.
        {"Manhattan", 1, {{{10, 20}, "#FF0000"}, {{30, 30}, "#0000FF"}},
         {{{24, 10}, Red}, {{25, 10}, Red}, {{26, 10}, Blue}, {{22, 22}, Red}, {{24, 22}, Blue},
          {{14, 35}, Red}, {{16, 35}, Blue}}},
        // The same seeds measured straight: (26, 10) is nearer the first.
        {"Euclidean", 0, {{{10, 20}, "#FF0000"}, {{30, 30}, "#0000FF"}}, {{{26, 10}, Red}, {{27, 10}, Red}}},
        {"Minkowski", 2, {{{10, 20}, "#FF0000"}, {{30, 30}, "#0000FF"}}, {{{24, 10}, Red}, {{27, 10}, Blue}}},
    };
    for (const auto& entry : cases) {
        const QImage bitmap = Painted(entry.Seeds, WithMetric(entry.Metric));
        for (const TProbe& probe : entry.Probes)
            EXPECT_EQ(bitmap.pixel(probe.Pixel), probe.Owner)
                << entry.Name << " at " << probe.Pixel.x() << "," << probe.Pixel.y();
    }
}

TEST(VoronoiCellsTest, SeparationLeavesAStripWhereTheTwoNearestDistancesAreClose) {
    // Along y = 20 the distances to (10, 20) and (30, 20) differ by |2x - 40|.
    const struct {
        double Separation;
        int FirstLeft, LastLeft;  // the unpainted columns of the row
    } cases[] = {{0, 1, 0}, {3, 19, 21}, {4.5, 18, 22}};
    for (const auto& entry : cases) {
        TVoronoiStyle style;
        style.Separation = entry.Separation;
        const QImage bitmap = Painted({{{10, 20}, "#FF0000"}, {{30, 20}, "#0000FF"}}, style);
        for (int x = 0; x < bitmap.width(); ++x) {
            const bool left = x >= entry.FirstLeft && x <= entry.LastLeft;
            EXPECT_EQ(bitmap.pixel(x, 20), left ? Background : x <= 20 ? Red : Blue)
                << "separation " << entry.Separation << " at " << x;
        }
    }
    const QImage whole = Painted({{{10, 20}, "#FF0000"}, {{30, 20}, "#0000FF"}, {{20, 5}, "#00FF00"}}, {});
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) ASSERT_NE(whole.pixel(x, y), Background) << x << "," << y;
}

// A black-to-white seed at (10, 10) beside plain seeds at (30, 10) and (45, 10) on 60 x 20: its
// cell reaches x = 20, its farthest pixel is sqrt(200) away, the largest cell distance of all is
// the last seed's sqrt(296), its nearest seed is 20 away and the nearest two seeds 15 apart.
std::vector<TSeedSpec> GradientSeeds() {
    return {{{10, 10}, "#000000#FFFFFF"}, {{30, 10}, "#FF0000"}, {{45, 10}, "#0000FF"}};
}

TEST(VoronoiCellsTest, AGradientCellRunsFromItsFirstColourToItsLastAtTheExtent) {
    const struct {
        const char* Name;
        bool AreaExtent, GlobalExtent;
        int GreyTenAway;  // the grey of (0, 10), 10 from the seed
    } cases[] = {
        {"own cell", true, false, 180},       // 255 x 10 / sqrt(200)
        {"all cells", true, true, 148},       // 255 x 10 / sqrt(296)
        {"own nearest seed", false, false, 128},  // 255 x 10 / 20, the half to even
        {"nearest two seeds", false, true, 170},  // 255 x 10 / 15
    };
    for (const auto& entry : cases) {
        TVoronoiStyle style;
        style.AreaExtent = entry.AreaExtent;
        style.GlobalExtent = entry.GlobalExtent;
        style.Separation = 3;
        TKeyedList<TVoroSeed> seeds = MakeSeeds(GradientSeeds());
        const QImage bitmap = Painted(seeds, style, {60, 20});
        EXPECT_EQ(bitmap.pixel(0, 10), qRgb(entry.GreyTenAway, entry.GreyTenAway, entry.GreyTenAway)) << entry.Name;
        EXPECT_EQ(bitmap.pixel(10, 10), qRgb(0, 0, 0)) << entry.Name;
        // The separation spares the gradient cell up to its border, not the plain cell beside it.
        EXPECT_NE(bitmap.pixel(20, 10), Background) << entry.Name;
        EXPECT_EQ(bitmap.pixel(21, 10), Background) << entry.Name;
        EXPECT_EQ(bitmap.pixel(25, 10), Red) << entry.Name;
        if (entry.AreaExtent && !entry.GlobalExtent) {
            EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));
        }
        EXPECT_DOUBLE_EQ(seeds.Object(0)->MaxDistance, std::sqrt(200.0));
        EXPECT_DOUBLE_EQ(seeds.Object(2)->MaxDistance, std::sqrt(296.0));
        EXPECT_DOUBLE_EQ(seeds.Object(0)->MinDistance, 20);
        EXPECT_DOUBLE_EQ(seeds.Object(1)->MinDistance, 15);
    }
}

TEST(VoronoiCellsTest, BlendedCellsTakeEachSeedsColourOnItAndMixBetween) {
    const struct {
        bool BlendRgb;
        QRgb Middle;
    } cases[] = {
        {true, qRgb(128, 0, 128)},
        {false, Green},  // hue 0 to 240 passes through 120, not round through magenta
    };
    for (const auto& entry : cases) {
        TVoronoiStyle style;
        style.PlainColor = false;
        style.BlendRgb = entry.BlendRgb;
        const QImage bitmap = Painted({{{10, 10}, "#FF0000"}, {{30, 10}, "#0000FF"}}, style, {40, 20});
        EXPECT_EQ(bitmap.pixel(10, 10), Red) << entry.BlendRgb;
        EXPECT_EQ(bitmap.pixel(30, 10), Blue) << entry.BlendRgb;
        EXPECT_EQ(bitmap.pixel(20, 10), entry.Middle) << entry.BlendRgb;
    }
    // A third seed on the pixel takes it whatever the first two mixed.
    TVoronoiStyle style;
    style.PlainColor = false;
    const QImage three = Painted({{{10, 10}, "#FF0000"}, {{30, 10}, "#0000FF"}, {{20, 15}, "#00FF00"}}, style);
    EXPECT_EQ(three.pixel(20, 15), Green);
}

TEST(VoronoiCellsTest, BlendsMixChannelsOrHueSaturationAndValueAndPointsAlongTheLine) {
    const struct {
        bool Rgb;
        double T;
        TRgbBytes A, B, Expected;
    } cases[] = {
        {true, 0.5, {255, 0, 0}, {0, 0, 255}, {128, 0, 128}},
        {true, 0.25, {200, 100, 0}, {0, 0, 0}, {50, 25, 0}},
        {true, 1, {1, 2, 3}, {90, 90, 90}, {1, 2, 3}},
        {false, 0.5, {255, 0, 255}, {255, 0, 0}, {0, 255, 128}},  // hues 300 and 0 meet at 150
        {false, 0, {0, 255, 0}, {10, 20, 30}, {10, 20, 30}},
        {false, 0.5, {255, 255, 255}, {0, 0, 0}, {128, 128, 128}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(BlendColors(entry.Rgb, entry.T, entry.A, entry.B), entry.Expected) << entry.Rgb << " " << entry.T;
    EXPECT_EQ(LerpPoint({10, 20}, {30, 0}, 0.25), QPointF(15, 15));
}

TEST(VoronoiCellsTest, PaintsOnlyTheAreaInsideTheBitmapAndNothingWithoutSeeds) {
    TKeyedList<TVoroSeed> none;
    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(Background);
    DrawVoronoi(bitmap, {0, 0, 20, 20}, none, {});
    EXPECT_EQ(bitmap.pixel(5, 5), Background);
    TKeyedList<TVoroSeed> seeds = MakeSeeds({{{-5, -5}, "#FF0000"}, {{30, 30}, "#0000FF"}});
    DrawVoronoi(bitmap, {10, 12, 50, 60}, seeds, {});
    EXPECT_EQ(bitmap.pixel(9, 19), Background);
    EXPECT_EQ(bitmap.pixel(10, 11), Background);
    EXPECT_EQ(bitmap.pixel(10, 12), Red);
    EXPECT_EQ(bitmap.pixel(19, 19), Blue);
}

}  // namespace
}  // namespace tavomir
