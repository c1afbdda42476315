// The area effects of COLORCHANGE, on the scan lines of RGB32 bitmaps.
#include "render/AreaEffects.h"

#include <algorithm>
#include <vector>

#include "geometry/Geometry.h"
#include "geometry/TScaledMask.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int WindowCells = 25;

bool IsEffectable(const QImage& bitmap) { return bitmap.format() == QImage::Format_RGB32 && !bitmap.isNull(); }

// The inclusive span of the area's columns (rows) that lies within first..last.
struct TSpan {
    int First = 0;
    int Last = -1;
    bool IsEmpty() const { return First > Last; }
};

TSpan Clipped(int areaFirst, int areaLast, int first, int last) {
    return {std::max(areaFirst, first), std::min(areaLast, last)};
}

// The mask stretched over the area, its ends included.
TScaledMask InclusiveMask(const TEffectArea& area) {
    const TRectLTRB& bounds = area.Bounds;
    return TScaledMask(area.Mask, bounds.Right - bounds.Left + 1, bounds.Bottom - bounds.Top + 1);
}

bool IsCutCorner(const TEffectArea& area, int x, int y) {
    return area.CornerRadius != 0 && IsOutsideRoundedCorners({x, y}, area.Bounds, area.CornerRadius);
}

// The pixel's effect colour, faded against its own colour by the mask's alpha at that pixel.
QRgb Faded(const TScaledMask& mask, QRgb own, QRgb effect, int column, int row) {
    if (!mask.IsUsed()) return effect;
    const int alpha = mask.Alpha(column, row);
    return qRgb(TScaledMask::Fade(qRed(own), qRed(effect), alpha), TScaledMask::Fade(qGreen(own), qGreen(effect), alpha),
                TScaledMask::Fade(qBlue(own), qBlue(effect), alpha));
}

bool IsDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// One cell of the 5 x 5 window with its weight: dx and dy from the pixel.
struct TTap {
    int Dx;
    int Dy;
    int Weight;
};

std::vector<TTap> WeightedTaps(const TKernelWeights& kernel) {
    std::vector<TTap> taps;
    for (int cell = 0; cell < WindowCells; ++cell)
        if (kernel.Weights[std::size_t(cell)] != 0)
            taps.push_back({cell % 5 - 2, cell / 5 - 2, kernel.Weights[std::size_t(cell)]});
    return taps;
}

// The window's rows of the copy around row y, two above to two below.
std::array<const QRgb*, 5> WindowRows(const QImage& copy, int y) {
    std::array<const QRgb*, 5> rows{};
    for (int dy = -2; dy <= 2; ++dy) rows[std::size_t(dy + 2)] = reinterpret_cast<const QRgb*>(copy.constScanLine(y + dy));
    return rows;
}

QRgb WeightedMean(const std::array<const QRgb*, 5>& rows, int x, const std::vector<TTap>& taps, int divisor) {
    int red = 0, green = 0, blue = 0;
    for (const TTap& tap : taps) {
        const QRgb pixel = rows[std::size_t(tap.Dy + 2)][x + tap.Dx];
        red += tap.Weight * qRed(pixel);
        green += tap.Weight * qGreen(pixel);
        blue += tap.Weight * qBlue(pixel);
    }
    return qRgb(red / divisor, green / divisor, blue / divisor);
}

// The mean of the 25 pixels with every weight 1, from the window's column sums: walking a row
// left to right, each pixel adds one column of five and drops one.
class TEvenMean {
public:
    QRgb operator()(const std::array<const QRgb*, 5>& rows, int x, QRgb) {
        if (rows[0] != FRow || x != FNextX) Restart(rows, x);
        else Advance(rows, x);
        FNextX = x + 1;
        return qRgb(FRed / WindowCells, FGreen / WindowCells, FBlue / WindowCells);
    }

private:
    void AddColumn(const std::array<const QRgb*, 5>& rows, int column, int sign) {
        for (const QRgb* row : rows) {
            FRed += sign * qRed(row[column]);
            FGreen += sign * qGreen(row[column]);
            FBlue += sign * qBlue(row[column]);
        }
    }
    void Restart(const std::array<const QRgb*, 5>& rows, int x) {
        FRow = rows[0];
        FRed = FGreen = FBlue = 0;
        for (int column = x - 2; column <= x + 2; ++column) AddColumn(rows, column, 1);
    }
    void Advance(const std::array<const QRgb*, 5>& rows, int x) {
        AddColumn(rows, x - 3, -1);
        AddColumn(rows, x + 2, 1);
    }

    const QRgb* FRow = nullptr;
    int FNextX = 0;
    int FRed = 0, FGreen = 0, FBlue = 0;
};

// The pixels two or more from the bitmap's edges that lie in the area.
struct TInnerArea {
    TSpan Columns;
    TSpan Rows;
};

TInnerArea InnerArea(const QImage& bitmap, const TRectLTRB& bounds) {
    return {Clipped(bounds.Left, bounds.Right, 2, bitmap.width() - 3),
            Clipped(bounds.Top, bounds.Bottom, 2, bitmap.height() - 3)};
}

int Noisy(int channel, int noise, TProgramRandom& random) {
    return std::clamp(channel + random.Below(noise) - noise / 2, 0, 255);
}

QRgb WithNoise(QRgb pixel, int noise, TProgramRandom& random) {
    const int red = Noisy(qRed(pixel), noise, random);
    const int green = Noisy(qGreen(pixel), noise, random);
    const int blue = Noisy(qBlue(pixel), noise, random);
    return qRgb(red, green, blue);
}

int DrawAllowedCell(const std::array<bool, 25>& cells, TProgramRandom& random) {
    int cell = random.Below(WindowCells);
    while (!cells[std::size_t(cell)]) cell = random.Below(WindowCells);
    return cell;
}

// The mean colour of the block's pixels, each channel rounded half to even.
QRgb BlockMean(const QImage& bitmap, const TSpan& columns, const TSpan& rows) {
    long long red = 0, green = 0, blue = 0;
    for (int y = rows.First; y <= rows.Last; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = columns.First; x <= columns.Last; ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    const double count = double(columns.Last - columns.First + 1) * (rows.Last - rows.First + 1);
    return qRgb(RoundHalfEvenInt(red / count), RoundHalfEvenInt(green / count), RoundHalfEvenInt(blue / count));
}

void PaintBlock(QImage& bitmap, const TEffectArea& area, const TScaledMask& mask, const TSpan& columns,
                const TSpan& rows) {
    const QRgb mean = BlockMean(bitmap, columns, rows);
    for (int y = rows.First; y <= rows.Last; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = columns.First; x <= columns.Last; ++x)
            if (!IsCutCorner(area, x, y))
                line[x] = Faded(mask, line[x], mean, x - area.Bounds.Left, y - area.Bounds.Top);
    }
}

// The start of the first block, counted in whole blocks from the area's start, that reaches into
// the bitmap: blocks before it lie wholly left of (above) it.
qint64 FirstBlockWithin(int start, int block) {
    if (start >= 0) return start;
    return start + qint64(-qint64(start) / block) * block;
}

// The HSV value in percent rises with the largest channel, so the channel orders the pixels.
int Brightness(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}); }

bool IsInValueRange(QRgb pixel, int low, int high) {
    const double value = Brightness(pixel) * 100.0 / 255;
    return value >= low && value <= high;
}

// A counting sort by the largest channel: stable, and linear in the run's length.
void SortRun(QRgb* first, QRgb* last, bool descending) {
    std::array<int, 257> starts{};
    for (const QRgb* pixel = first; pixel != last; ++pixel) {
        const int key = descending ? 255 - Brightness(*pixel) : Brightness(*pixel);
        ++starts[std::size_t(key + 1)];
    }
    for (std::size_t key = 1; key < starts.size(); ++key) starts[key] += starts[key - 1];
    const std::vector<QRgb> run(first, last);
    for (const QRgb pixel : run) {
        const int key = descending ? 255 - Brightness(pixel) : Brightness(pixel);
        first[starts[std::size_t(key)]++] = pixel;
    }
}

// Each run of in-range pixels among line[first..last], sorted on its own.
void SortRowRuns(QRgb* line, int first, int last, bool descending, int low, int high) {
    int runStart = first;
    for (int x = first; x <= last + 1; ++x) {
        if (x <= last && IsInValueRange(line[x], low, high)) continue;
        if (x - runStart > 1) SortRun(line + runStart, line + x, descending);
        runStart = x + 1;
    }
}

// Each pass, every pixel of the inner area outside the cut corners takes what effect(window
// rows of the pass's copy, x, own pixel) makes of its neighbourhood, faded by the mask, and then
// what finish makes of that.
template <typename Effect, typename Finish>
void RunWindowPasses(QImage& bitmap, const TEffectArea& area, int passes, Effect effect, Finish finish) {
    if (!IsEffectable(bitmap)) return;
    const TInnerArea inner = InnerArea(bitmap, area.Bounds);
    if (inner.Columns.IsEmpty() || inner.Rows.IsEmpty()) return;
    const TScaledMask mask = InclusiveMask(area);
    for (int pass = 0; pass < passes; ++pass) {
        const QImage copy = bitmap.copy();
        for (int y = inner.Rows.First; y <= inner.Rows.Last; ++y) {
            const std::array<const QRgb*, 5> rows = WindowRows(copy, y);
            auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
            for (int x = inner.Columns.First; x <= inner.Columns.Last; ++x) {
                if (IsCutCorner(area, x, y)) continue;
                const QRgb changed = effect(rows, x, line[x]);
                line[x] = finish(Faded(mask, line[x], changed, x - area.Bounds.Left, y - area.Bounds.Top));
            }
        }
    }
}

template <typename Effect>
void RunWindowPasses(QImage& bitmap, const TEffectArea& area, int passes, Effect effect) {
    RunWindowPasses(bitmap, area, passes, effect, [](QRgb faded) { return faded; });
}

}  // namespace

TKernelWeights KernelWeights(const QString& schema) {
    TKernelWeights kernel;
    if (schema.isEmpty()) {
        kernel.Weights.fill(1);
        kernel.Divisor = WindowCells;
        return kernel;
    }
    int sum = 0;
    for (int cell = 0; cell < WindowCells; ++cell) {
        const QChar character = cell < schema.size() ? schema[cell] : QChar(u' ');
        const int weight = IsDigit(character) ? character.unicode() - u'0' : 1;
        kernel.Weights[std::size_t(cell)] = weight;
        sum += weight;
    }
    kernel.Divisor = sum == 0 ? 1 : sum;
    return kernel;
}

std::array<bool, 25> ScatterCells(const QString& schema) {
    std::array<bool, 25> cells{};
    cells.fill(true);
    if (schema.isEmpty()) return cells;
    for (int cell = 0; cell < WindowCells && cell < schema.size(); ++cell) cells[std::size_t(cell)] = schema[cell] != u'0';
    if (std::none_of(cells.begin(), cells.end(), [](bool allowed) { return allowed; })) cells.fill(true);
    return cells;
}

void ApplyKernelFilter(QImage& bitmap, const TEffectArea& area, const QString& schema, int passes) {
    const TKernelWeights kernel = KernelWeights(schema);
    const std::vector<TTap> taps = WeightedTaps(kernel);
    if (taps.size() == std::size_t(WindowCells) && kernel.Divisor == WindowCells) {
        RunWindowPasses(bitmap, area, passes, TEvenMean());
        return;
    }
    RunWindowPasses(bitmap, area, passes, [&](const std::array<const QRgb*, 5>& rows, int x, QRgb) {
        return WeightedMean(rows, x, taps, kernel.Divisor);
    });
}

void InvertArea(QImage& bitmap, const TEffectArea& area) {
    if (!IsEffectable(bitmap)) return;
    const TSpan columns = Clipped(area.Bounds.Left, area.Bounds.Right, 0, bitmap.width() - 1);
    const TSpan rows = Clipped(area.Bounds.Top, area.Bounds.Bottom, 0, bitmap.height() - 1);
    const TScaledMask mask = InclusiveMask(area);
    for (int y = rows.First; y <= rows.Last; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = columns.First; x <= columns.Last; ++x) {
            if (IsCutCorner(area, x, y)) continue;
            const QRgb inverted = qRgb(255 - qRed(line[x]), 255 - qGreen(line[x]), 255 - qBlue(line[x]));
            line[x] = Faded(mask, line[x], inverted, x - area.Bounds.Left, y - area.Bounds.Top);
        }
    }
}

void ScatterArea(QImage& bitmap, const TEffectArea& area, const QString& schema, int noise, int passes,
                 TProgramRandom& random) {
    const std::array<bool, 25> cells = ScatterCells(schema);
    RunWindowPasses(bitmap, area, passes, [&](const std::array<const QRgb*, 5>& rows, int x, QRgb) {
        const int cell = DrawAllowedCell(cells, random);
        return rows[std::size_t(cell / 5)][x + cell % 5 - 2];
    }, [&](QRgb faded) { return noise != 0 ? WithNoise(faded, noise, random) : faded; });
}

void PixelateArea(QImage& bitmap, const TEffectArea& area, int block) {
    if (!IsEffectable(bitmap)) return;
    block = std::max(block, 1);
    const TRectLTRB& bounds = area.Bounds;
    const TScaledMask mask(area.Mask, bounds.Right - bounds.Left - 1, bounds.Bottom - bounds.Top - 1);
    const int lastColumn = std::min(bounds.Right - 2, bitmap.width() - 1);
    const int lastRow = std::min(bounds.Bottom - 2, bitmap.height() - 1);
    for (qint64 blockTop = FirstBlockWithin(bounds.Top, block); blockTop <= lastRow; blockTop += block) {
        const TSpan rows = Clipped(int(blockTop), int(std::min<qint64>(blockTop + block - 1, lastRow)), 0, lastRow);
        for (qint64 blockLeft = FirstBlockWithin(bounds.Left, block); blockLeft <= lastColumn; blockLeft += block) {
            const TSpan columns =
                Clipped(int(blockLeft), int(std::min<qint64>(blockLeft + block - 1, lastColumn)), 0, lastColumn);
            if (!rows.IsEmpty() && !columns.IsEmpty()) PaintBlock(bitmap, area, mask, columns, rows);
        }
    }
}

void SortRowsByBrightness(QImage& bitmap, const TRectLTRB& bounds, bool descending, int low, int high) {
    if (!IsEffectable(bitmap)) return;
    // A swap of the pixels at i and i + 1 needs i within Left..Right, so Right + 1 takes part.
    const TSpan pairs = Clipped(bounds.Left, bounds.Right, 0, bitmap.width() - 2);
    const TSpan rows = Clipped(bounds.Top, bounds.Bottom, 0, bitmap.height() - 1);
    if (pairs.IsEmpty()) return;
    for (int y = rows.First; y <= rows.Last; ++y)
        SortRowRuns(reinterpret_cast<QRgb*>(bitmap.scanLine(y)), pairs.First, pairs.Last + 1, descending, low, high);
}

}  // namespace tavomir
