// The noise texture and the random colour pattern.
#include "render/ColorFills.h"

#include <cmath>
#include <array>
#include <set>

#include "render/BitmapSmoothing.h"
#include "render/FillPixels.h"
#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Periods past 2^62 cannot be counted in pixels; a texture of more octaves than that would add
// nothing a card could show.
constexpr int MaxOctaves = 63;

using TNoiseGrid = std::vector<std::vector<double>>;  // [column][row]

double Lerp(double from, double to, double t) { return (1 - t) * from + t * to; }

// A random value per cell, pushed toward 0 and 1 by a compression above 1, toward 0.5 below 0.
double CompressedNoise(double r, double compression) {
    if (compression == 0 || compression == 1) return r;
    if (compression > 0) return r < 0.5 ? std::pow(r, compression) : 1 - std::pow(1 - r, compression);
    const double pull = 1 / -compression;
    return r < 0.5 ? 0.5 * std::pow(2 * r, pull) : 1 - 0.5 * std::pow(2 * (1 - r), pull);
}

TNoiseGrid MakeNoiseGrid(int width, int height, double compression, TProgramRandom& random) {
    TNoiseGrid grid(static_cast<std::size_t>(width), std::vector<double>(static_cast<std::size_t>(height)));
    for (auto& column : grid)
        for (double& cell : column) cell = CompressedNoise(UniformUnit(random), compression);
    return grid;
}

// The grid sampled every 2^octave cells and bilinearly filled between, wrapping at the edges.
TNoiseGrid SmoothNoise(const TNoiseGrid& grid, int octave) {
    const long long width = static_cast<long long>(grid.size()), height = static_cast<long long>(grid[0].size());
    const long long period = 1LL << octave;
    TNoiseGrid smooth = grid;
    for (long long i = 0; i < width; ++i) {
        const long long i0 = period * (i / period), i1 = (i0 + period) % width;
        const double fi = double(i % period) / double(period);
        for (long long j = 0; j < height; ++j) {
            const long long j0 = period * (j / period), j1 = (j0 + period) % height;
            const double fj = double(j % period) / double(period);
            const double top = Lerp(grid[i0][j0], grid[i1][j0], fi);
            const double bottom = Lerp(grid[i0][j1], grid[i1][j1], fi);
            smooth[i][j] = Lerp(top, bottom, fj);
        }
    }
    return smooth;
}

// The octaves summed with amplitudes 1/2, 1/4 ... from the smoothest down, over the amplitudes' sum.
TNoiseGrid OctaveNoise(const TNoiseGrid& grid, int octaves) {
    TNoiseGrid sum(grid.size(), std::vector<double>(grid[0].size(), 0.0));
    double amplitude = 0.5, amplitudes = 0;
    for (int octave = octaves - 1; octave >= 0; --octave, amplitude /= 2) {
        const TNoiseGrid smooth = SmoothNoise(grid, octave);
        for (std::size_t i = 0; i < sum.size(); ++i)
            for (std::size_t j = 0; j < sum[i].size(); ++j) sum[i][j] += amplitude * smooth[i][j];
        amplitudes += amplitude;
    }
    for (auto& column : sum)
        for (double& cell : column) cell /= amplitudes;
    return sum;
}

bool IsWhiteAndBlack(const std::vector<TColor>& colors) {
    return colors.size() == 2 && ((colors[0] == 0xFFFFFF && colors[1] == 0) || (colors[0] == 0 && colors[1] == 0xFFFFFF));
}

QRgb GreyOfNoise(double noise) {
    const int grey = std::min(255, RoundHalfEvenInt(noise * 256));
    return qRgb(grey, grey, grey);
}

// Segment trunc(s * noise) of the s segments, at the fraction left over.
QRgb ColorOfNoise(const std::vector<TColor>& colors, double noise) {
    const int segments = static_cast<int>(colors.size()) - 1;
    const double scaled = segments * noise;
    const int index = std::clamp(static_cast<int>(scaled), 0, segments - 1);
    const double fraction = scaled - index;
    const TRgbBytes start = ColorToRgbBytes(colors[index]), end = ColorToRgbBytes(colors[index + 1]);
    const auto channel = [fraction](int from, int to) { return RoundHalfEvenInt(from + (to - from) * fraction); };
    return qRgb(channel(start.Red, end.Red), channel(start.Green, end.Green), channel(start.Blue, end.Blue));
}

// Smoothing after a masked fill reads the mask from the bitmap as it was before the fill.
void SmoothFilledArea(QImage& bitmap, const TFillArea& area, const QImage& before, int passes) {
    const TRectLTRB& rect = area.Rect;
    for (int pass = 0; pass < passes; ++pass) {
        if (area.Mask.On)
            SmoothAreaMasked(bitmap, before, area.Mask.Color, rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1);
        else SmoothArea(bitmap, rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1);
    }
}

// One segment of the random pattern: its start and, per channel, the distance and direction.
struct TPatternSegment {
    std::array<int, 3> Start{};
    std::array<int, 3> Difference{};
    std::array<int, 3> Sign{};
};

std::vector<TPatternSegment> PatternSegments(const std::vector<TColor>& colors) {
    std::vector<TPatternSegment> segments;
    for (std::size_t index = 0; index + 1 < colors.size(); ++index) {
        const TRgbBytes from = ColorToRgbBytes(colors[index]), to = ColorToRgbBytes(colors[index + 1]);
        const std::array<int, 3> start{from.Red, from.Green, from.Blue}, end{to.Red, to.Green, to.Blue};
        TPatternSegment segment;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            segment.Start[channel] = start[channel];
            segment.Difference[channel] = std::abs(end[channel] - start[channel]);
            segment.Sign[channel] = end[channel] < start[channel] ? -1 : 1;
        }
        segments.push_back(segment);
    }
    return segments;
}

// The channel with the largest difference; on ties blue before red, red before green.
std::size_t DominantChannel(const std::array<int, 3>& difference) {
    std::size_t dominant = 2;
    for (const std::size_t channel : {std::size_t(0), std::size_t(1)})
        if (difference[channel] > difference[dominant]) dominant = channel;
    return dominant;
}

// A random colour along a random segment, spread percent of the way at most.
TColor SpreadColor(const std::vector<TPatternSegment>& segments, int spread, TProgramRandom& random) {
    const TPatternSegment& segment = segments[std::size_t(random.Below(static_cast<int>(segments.size())))];
    const std::size_t dominant = DominantChannel(segment.Difference);
    const int dominantDifference = segment.Difference[dominant];
    const int offset = RoundHalfEvenInt(spread * double(random.Below(dominantDifference)) / 100);
    std::array<int, 3> channels{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const int channelOffset =
            channel == dominant ? offset
            : dominantDifference != 0 ? RoundHalfEvenInt(double(segment.Difference[channel]) * offset / dominantDifference)
                                      : 0;
        // A spread above 100 would run past the segment's end; a channel stays a byte.
        channels[channel] = std::clamp(segment.Start[channel] + segment.Sign[channel] * channelOffset, 0, 255);
    }
    return RgbBytesToColor(std::uint8_t(channels[0]), std::uint8_t(channels[1]), std::uint8_t(channels[2]));
}

}  // namespace

void TextureFill(QImage& bitmap, const TFillArea& area, const std::vector<TColor>& colors, double compression,
                 int smoothPasses, int octaves, TProgramRandom& random) {
    const int width = RectWidth(area.Rect), height = RectHeight(area.Rect);
    if (!IsFillable(bitmap) || width <= 0 || height <= 0 || colors.size() < 2) return;
    const QImage before = area.Mask.On ? bitmap.copy() : QImage();
    // No octave at all would divide by an empty sum of amplitudes: the raw grid is used instead.
    const TNoiseGrid noise =
        OctaveNoise(MakeNoiseGrid(width, height, compression, random), std::clamp(octaves, 1, MaxOctaves));
    const bool grey = IsWhiteAndBlack(colors);
    PaintArea(bitmap, area, [&](int x, int y, QRgb& pixel) {
        const double value = noise[std::size_t(x - area.Rect.Left)][std::size_t(y - area.Rect.Top)];
        pixel = grey ? GreyOfNoise(value) : ColorOfNoise(colors, value);
    });
    SmoothFilledArea(bitmap, area, before, smoothPasses);
}

void RandomPatternFill(QImage& bitmap, const TFillArea& area, const std::vector<TColor>& colors,
                       const TRandomPattern& pattern, TProgramRandom& random) {
    if (!IsFillable(bitmap) || colors.size() < 2) return;
    const std::vector<TPatternSegment> segments = PatternSegments(colors);
    std::set<TColor> known(colors.begin(), colors.end());
    const QImage before = area.Mask.On ? bitmap.copy() : QImage();
    PaintArea(bitmap, area, [&](int x, int y, QRgb& pixel) {
        TColor color = 0;
        if (pattern.Spread != 0) {
            color = SpreadColor(segments, pattern.Spread, random);
            known.insert(color);
        } else color = colors[std::size_t(random.Below(static_cast<int>(colors.size())))];
        pixel = ColorToPixel(color);
        if (pattern.Smear == 0 || x == 0 || random.Below(5 * pattern.Smear) == 0) return;
        const QRgb left = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y))[x - 1];
        if (!pattern.KnownOnly || known.count(PixelToColor(left))) pixel = left;
    });
    SmoothFilledArea(bitmap, area, before, pattern.SmoothPasses);
}

}  // namespace tavomir
