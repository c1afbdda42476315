// The Voronoi cells of VORONOI and the colour and point blends they mix with.
#include "render/VoronoiCells.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "render/FillPixels.h"

namespace tavomir {

namespace {

// The largest distance a seed can be given, and its distance to other seeds before any is measured.
constexpr double NoDistance = 2147483647.0;
// Distances are compared with the separation after cutting them to whole millionths; one that
// does not fit the integer of millionths takes no part.
constexpr double Millionths = 1e6;
// How much a seed's nearness key may differ from the key of its exact distance: a few rounding
// steps lie between the two, so this is far above them and far below any difference of pixels.
constexpr double KeySlack = 1e-9;
// How far below a distance its cut to millionths may lie, rounding included.
constexpr double CutSlack = 2e-6;

// A nearness key: the metric's sum before its root, which orders distances as the distances do
// without taking the root per pixel and seed. Of one coordinate difference it is that
// difference's part of the key; of a distance, the key of a point that far.
double KeyOf(double length, int metric) {
    const double size = std::fabs(length);
    switch (metric) {
        case 0: return size * size;
        case 1: return size;
        case 2: return size * std::sqrt(size);
        default: return 0;
    }
}

// FloatPointDistance, with the two common metrics worked out here rather than by a call for every
// pixel and seed.
double MetricDistance(QPointF from, QPointF to, int metric) {
    const double dx = std::fabs(to.x() - from.x()), dy = std::fabs(to.y() - from.y());
    if (metric == 0) return std::sqrt(dx * dx + dy * dy);
    if (metric == 1) return dx + dy;
    return FloatPointDistance(from, to, metric);
}

// ClampByte for a blend's channel, which lies within the two channels it mixes unless t is out
// of 0..1: the processor's rounding takes halves to even as well, without a call.
std::uint8_t BlendChannel(std::uint8_t a, std::uint8_t b, double t) {
    const double value = b + (a - b) * t;
    if (!(value > 0)) return 0;
    return static_cast<std::uint8_t>(std::min(std::nearbyint(value), 255.0));
}

TRgbBytes SeedColor(const TVoroSeed& seed) { return {seed.Red, seed.Green, seed.Blue}; }

QRgb ToPixel(TRgbBytes color) { return qRgb(color.Red, color.Green, color.Blue); }

// Where a blended pixel lies between the running point (a away) and the next seed (b away). A
// pixel on both gets the seed's colour, as a pixel on a seed does everywhere else.
double BlendShare(double a, double b) { return a + b == 0 ? 1.0 : a / (a + b); }

// The distance whose key this is.
double DistanceOfKey(double key, int metric) {
    switch (metric) {
        case 0: return std::sqrt(key);
        case 1: return key;
        case 2: return std::cbrt(key * key);
        default: return 0;
    }
}

// How far the pixel's coordinate lies from the nearest and the farthest end of a tile's span
// (0 for the nearest from inside).
struct TSpanReach {
    double Near, Far;
};

TSpanReach SpanReach(double coordinate, int first, int last) {
    const double near = coordinate < first ? first - coordinate : coordinate > last ? coordinate - last : 0;
    return {near, std::max(std::fabs(coordinate - first), std::fabs(coordinate - last))};
}

struct TNearest {
    std::size_t Index = 0;
    double Distance = 0;
};

// Square tiles of this many pixels each keep the seeds that can matter to one of their pixels.
constexpr int TileSize = 16;

// Paints the cells in two passes over the area: the one-coloured cells first, measuring each
// cell's farthest pixel, then the gradient cells, which stretch their colours over those sizes.
// A pixel's nearest seed is found by keys that need no root, among the few seeds its tile keeps;
// only the seeds whose keys come within rounding of the nearest are measured exactly, so ties and
// cuts are decided on the distances themselves.
class TVoronoiPainter {
public:
    // The area is already clipped to the bitmap.
    TVoronoiPainter(std::vector<TVoroSeed*> seeds, const TVoronoiStyle& style, const TRectLTRB& area)
        : FSeeds(std::move(seeds)), FStyle(style), FArea(area) {
        const std::size_t count = FSeeds.size();
        for (const TVoroSeed* seed : FSeeds) {
            FSeedX.push_back(seed->Point.x());
            FSeedY.push_back(seed->Point.y());
            // Keys order the distances only when dividing by the weight keeps their order.
            FKeysOrder = FKeysOrder && seed->Weight > 0 && std::isfinite(seed->Weight);
            FKeyScales.push_back(KeyOf(1 / seed->Weight, style.Metric));
            FPlainPixels.push_back(ToPixel(SeedColor(*seed)));
            FGradients.push_back(seed->ColorCount > 1);
            FHasGradients = FHasGradients || seed->ColorCount > 1;
        }
        FRowTerms.resize(count);
        FKeys.resize(count);
        FMaxDistances.assign(count, 0.0);
        FTileStarts.resize(std::size_t((std::max(0, RectWidth(area)) + TileSize - 1) / TileSize) + 1);
    }

    bool HasGradients() const { return FHasGradients; }

    void StartPass() {
        FRow = INT_MIN;
        FBand = INT_MIN;
    }

    // The one-coloured cells; a gradient cell's pixels are left for PaintGradient.
    void PaintCell(int x, int y, QRgb& pixel) {
        const TNearest nearest = Nearest(x, y);
        FMaxDistances[nearest.Index] = std::max(FMaxDistances[nearest.Index], nearest.Distance);
        FLargestDistance = std::max(FLargestDistance, nearest.Distance);
        if (FGradients[nearest.Index]) return;
        const QPointF point(x, y);
        if (!Separated(x, point, nearest)) return;
        pixel = FStyle.PlainColor ? FPlainPixels[nearest.Index] : Blended(point);
    }

    void StoreCellDistances() {
        for (std::size_t index = 0; index < FSeeds.size(); ++index) FSeeds[index]->SetMaxDistance(FMaxDistances[index]);
    }

    void MeasureSeedDistances() {
        for (std::size_t index = 0; index < FSeeds.size(); ++index) {
            double smallest = NoDistance;
            for (std::size_t other = 0; other < FSeeds.size(); ++other)
                if (other != index)
                    smallest = std::min(smallest, FloatPointDistance(FSeeds[index]->Point, FSeeds[other]->Point,
                                                                     FStyle.Metric));
            FSeeds[index]->SetMinDistance(smallest);
            FSmallestSeedDistance = std::min(FSmallestSeedDistance, smallest);
        }
    }

    // The separation leaves gradient cells whole: they are painted to their borders.
    void PaintGradient(int x, int y, QRgb& pixel) {
        const TNearest nearest = Nearest(x, y);
        if (!FGradients[nearest.Index]) return;
        const TVoroSeed& seed = *FSeeds[nearest.Index];
        const TBgr color = seed.ColorAt(nearest.Distance / Extent(seed));
        pixel = qRgb(color.Red, color.Green, color.Blue);
    }

private:
    double Distance(std::size_t index, QPointF point) const {
        return MetricDistance(point, FSeeds[index]->Point, FStyle.Metric) / FSeeds[index]->Weight;
    }

    // The largest key a seed within this distance can have; every key when keys do not order.
    double KeyBound(double distance) const {
        if (!FKeysOrder) return std::numeric_limits<double>::infinity();
        return KeyOf(distance, FStyle.Metric) * (1 + KeySlack);
    }

    // The rows' half of every key, once a row, and the tiles' seeds once a band of tiles.
    void PrepareRow(int y) {
        FRow = y;
        for (std::size_t index = 0; index < FSeeds.size(); ++index)
            FRowTerms[index] = KeyOf(y - FSeedY[index], FStyle.Metric);
        const int band = (y - FArea.Top) / TileSize;
        if (band == FBand) return;
        FBand = band;
        const int top = FArea.Top + band * TileSize, bottom = std::min(top + TileSize, FArea.Bottom) - 1;
        FTileSeeds.clear();
        for (std::size_t tile = 0; tile + 1 < FTileStarts.size(); ++tile) {
            FTileStarts[tile] = FTileSeeds.size();
            const int left = FArea.Left + int(tile) * TileSize, right = std::min(left + TileSize, FArea.Right) - 1;
            KeepTileSeeds({left, top, right, bottom});
        }
        FTileStarts.back() = FTileSeeds.size();
    }

    // The seeds, in list order, that can be nearest to a pixel of the tile or within the
    // separation of the nearest: no pixel's nearest key exceeds the smallest of the seeds' largest
    // keys over the tile, so a seed whose smallest key over the tile lies beyond that distance
    // and the separation matters to none of its pixels.
    void KeepTileSeeds(const TRectLTRB& tile) {
        const int metric = FStyle.Metric;
        FTileNear.clear();
        double farthestKnown = std::numeric_limits<double>::infinity();
        for (std::size_t index = 0; index < FSeeds.size(); ++index) {
            const TSpanReach across = SpanReach(FSeedX[index], tile.Left, tile.Right);
            const TSpanReach down = SpanReach(FSeedY[index], tile.Top, tile.Bottom);
            FTileNear.push_back((KeyOf(across.Near, metric) + KeyOf(down.Near, metric)) * FKeyScales[index]);
            farthestKnown =
                std::min(farthestKnown, (KeyOf(across.Far, metric) + KeyOf(down.Far, metric)) * FKeyScales[index]);
        }
        const double separation = std::max(FStyle.Separation, 0.0);
        const double reach =
            KeyBound(DistanceOfKey(farthestKnown, metric) * (1 + KeySlack) + separation + CutSlack);
        for (std::size_t index = 0; index < FSeeds.size(); ++index)
            if (!(FTileNear[index] > reach)) FTileSeeds.push_back(index);
    }

    // The seed at the smallest distance, the earlier on equal distances. Leaves the keys of the
    // tile's seeds for Separated.
    TNearest Nearest(int x, int y) {
        if (y != FRow) PrepareRow(y);
        const std::size_t tile = std::size_t(x - FArea.Left) / TileSize;
        const std::size_t* first = FTileSeeds.data() + FTileStarts[tile];
        const std::size_t* last = FTileSeeds.data() + FTileStarts[tile + 1];
        const QPointF point(x, y);
        if (last - first == 1) return {*first, Distance(*first, point)};
        double smallestKey = std::numeric_limits<double>::infinity();
        for (const std::size_t* seed = first; seed != last; ++seed) {
            const double key = (KeyOf(x - FSeedX[*seed], FStyle.Metric) + FRowTerms[*seed]) * FKeyScales[*seed];
            FKeys[*seed] = key;
            smallestKey = std::min(smallestKey, key);
        }
        const double bound = FKeysOrder ? smallestKey * (1 + KeySlack) : std::numeric_limits<double>::infinity();
        std::optional<TNearest> nearest;
        for (const std::size_t* seed = first; seed != last; ++seed) {
            if (!(FKeys[*seed] <= bound)) continue;
            const double distance = Distance(*seed, point);
            if (!nearest || distance < nearest->Distance) nearest = TNearest{*seed, distance};
        }
        // Keys that are not numbers leave no candidate; the distances then decide nothing either.
        return nearest ? *nearest : TNearest{0, Distance(0, point)};
    }

    // Whether every other seed's distance, cut to millionths, differs from the nearest one's by at
    // least the separation. Only the tile's seeds whose keys reach that far are measured.
    bool Separated(int x, QPointF point, const TNearest& nearest) const {
        if (!(FStyle.Separation > 0)) return true;
        const double reach = KeyBound(nearest.Distance + FStyle.Separation + CutSlack);
        const std::size_t tile = std::size_t(x - FArea.Left) / TileSize;
        for (std::size_t at = FTileStarts[tile]; at < FTileStarts[tile + 1]; ++at) {
            const std::size_t index = FTileSeeds[at];
            if (index == nearest.Index || FKeys[index] > reach) continue;
            const double scaled = Distance(index, point) * Millionths;
            if (scaled > NoDistance) continue;
            if (std::fabs(std::trunc(scaled) / Millionths - nearest.Distance) < FStyle.Separation) return false;
        }
        return true;
    }

    // The seeds mixed in list order: each next seed pulls the running colour, point and weight
    // toward itself by how much nearer the pixel is to it than to the running point.
    QRgb Blended(QPointF point) const {
        const TVoroSeed& first = *FSeeds.front();
        TRgbBytes color = SeedColor(first);
        QPointF runningPoint = first.Point;
        double runningWeight = first.Weight;
        for (std::size_t index = 1; index < FSeeds.size(); ++index) {
            const TVoroSeed& seed = *FSeeds[index];
            const double a = MetricDistance(point, runningPoint, FStyle.Metric) / runningWeight;
            const double t = BlendShare(a, Distance(index, point));
            color = BlendColors(FStyle.BlendRgb, t, SeedColor(seed), color);
            runningPoint = LerpPoint(runningPoint, seed.Point, t);
            runningWeight = seed.Weight;
        }
        return ToPixel(color);
    }

    double Extent(const TVoroSeed& seed) const {
        if (FStyle.AreaExtent) return FStyle.GlobalExtent ? FLargestDistance : seed.MaxDistance;
        return FStyle.GlobalExtent ? FSmallestSeedDistance : seed.MinDistance;
    }

    std::vector<TVoroSeed*> FSeeds;
    const TVoronoiStyle& FStyle;
    TRectLTRB FArea;
    std::vector<double> FSeedX, FSeedY, FKeyScales;
    std::vector<QRgb> FPlainPixels;
    std::vector<bool> FGradients;
    bool FHasGradients = false;
    bool FKeysOrder = true;
    int FRow = INT_MIN;
    int FBand = INT_MIN;
    std::vector<double> FRowTerms, FKeys;
    // The band's tiles: the seeds of tile t are FTileSeeds[FTileStarts[t] .. FTileStarts[t + 1]).
    std::vector<std::size_t> FTileSeeds, FTileStarts;
    std::vector<double> FTileNear;
    std::vector<double> FMaxDistances;
    double FLargestDistance = 0;
    double FSmallestSeedDistance = NoDistance;
};

}  // namespace

TRgbBytes BlendRgb(double t, TRgbBytes colorA, TRgbBytes colorB) {
    return {BlendChannel(colorA.Red, colorB.Red, t), BlendChannel(colorA.Green, colorB.Green, t),
            BlendChannel(colorA.Blue, colorB.Blue, t)};
}

TRgbBytes BlendHsv(double t, TRgbBytes colorA, TRgbBytes colorB) {
    const THsv a = RgbToHsv(RgbBytesToColor(colorA.Red, colorA.Green, colorA.Blue));
    const THsv b = RgbToHsv(RgbBytesToColor(colorB.Red, colorB.Green, colorB.Blue));
    return HsvToRgb({b.Hue + (a.Hue - b.Hue) * t, b.Saturation + (a.Saturation - b.Saturation) * t,
                     b.Value + (a.Value - b.Value) * t});
}

TRgbBytes BlendColors(bool blendRgb, double t, TRgbBytes colorA, TRgbBytes colorB) {
    return blendRgb ? BlendRgb(t, colorA, colorB) : BlendHsv(t, colorA, colorB);
}

void DrawVoronoi(QImage& bitmap, const TRectLTRB& area, TKeyedList<TVoroSeed>& seeds, const TVoronoiStyle& style) {
    std::vector<TVoroSeed*> list;
    for (int index = 0; index < seeds.Count(); ++index)
        if (TVoroSeed* seed = seeds.Object(index)) list.push_back(seed);
    if (list.empty()) return;
    const TRectLTRB inside{std::max(0, area.Left), std::max(0, area.Top), std::min(bitmap.width(), area.Right),
                           std::min(bitmap.height(), area.Bottom)};
    TVoronoiPainter painter(std::move(list), style, inside);
    const TFillArea whole{inside, {}};
    PaintArea(bitmap, whole, [&](int x, int y, QRgb& pixel) { painter.PaintCell(x, y, pixel); });
    painter.StoreCellDistances();
    painter.MeasureSeedDistances();
    if (!painter.HasGradients()) return;
    painter.StartPass();
    PaintArea(bitmap, whole, [&](int x, int y, QRgb& pixel) { painter.PaintGradient(x, y, pixel); });
}

}  // namespace tavomir
