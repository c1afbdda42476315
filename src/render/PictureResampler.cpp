// Separable resampling with fixed-point taps, and point samples for transformations.
#include "render/PictureResampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tavomir {

namespace {

// Stretches a picture by weighing its pixels with integer taps, and samples it at real positions
// for transformations. A stretch first builds a tap table for each axis; what the tables hold then
// picks one of four row loops, from plain picking to two filtered passes, and finished rows go to
// the consumer from top to bottom. A transformation uses no tables: it maps target pixels back
// into the picture and weighs the neighbours in doubles. Both ways share the kernels, and both
// treat the picture's edge pixels as repeated outwards.
constexpr int WeightBits = 12;  // the taps of one output pixel sum to 4096
constexpr int WeightOne = 1 << WeightBits;
// A channel of 255 leaves the horizontal pass as 65280, and times 4096 that is about 267 million,
// an eighth of what an int holds. The room left is for kernels with negative weights, whose
// partial sums overshoot; more bits here or in WeightBits eat it up.
constexpr int InterBits = 8;  // fraction bits kept between the two passes

double Sinc(double x) {
    // The formula would divide 0 by 0 here; 1 is its limit.
    if (x == 0) return 1;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) / angle;
}

// A pixel exactly on the border of two boxes gives half its weight to each. Shrinking 3 pixels to
// 2, the middle one lies at distance 0.5 from both targets, so the weights are 1 and 0.5 for the
// first target and 0.5 and 1 for the second.
double BoxKernel(double x) { return std::abs(x) < 0.5 ? 1.0 : std::abs(x) == 0.5 ? 0.5 : 0.0; }
double LinearKernel(double x) { return std::max(0.0, 1 - std::abs(x)); }
double CosineKernel(double x) { return std::abs(x) < 1 ? (std::cos(std::numbers::pi * x) + 1) / 2 : 0.0; }
// Negative between 1 and 2, so a sum beside a hard edge can fall below 0 or pass 255; the channels
// are clamped for that reason.
double LanczosKernel(double x) { return std::abs(x) < 3 ? Sinc(x) * Sinc(x / 3) : 0.0; }

// The cubic B-spline.
double SplineKernel(double x) {
    // At whole distances the weights are 1/6, 2/3, 1/6, so this kernel softens a picture even
    // where a sample falls right on a pixel centre.
    x = std::abs(x);
    if (x < 1) return 2.0 / 3 - x * x + x * x * x / 2;
    if (x < 2) return (2 - x) * (2 - x) * (2 - x) / 6;
    return 0;
}

// Mitchell and Netravali's cubic with B = C = 1/3.
double MitchellKernel(double x) {
    // The weights at distances 0 and 1 are 8/9 and 1/18, which again sum to 1 but blur far less
    // than the spline.
    constexpr double B = 1.0 / 3, C = 1.0 / 3;
    x = std::abs(x);
    if (x < 1) return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    if (x < 2)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    return 0;
}

// Weight must be 0 beyond Radius: the loops visit only pixels within that reach, so too small a
// Radius would cut off taps that count. Both are in source pixels, before any widening.
struct TKernel {
    double (*Weight)(double);
    double Radius;
};

// The kernel of one axis: Draft boxes when it shrinks, else it is linear.
TKernel KernelOf(TStretchFilter filter, bool shrinking) {
    switch (filter) {
        case TStretchFilter::Draft: return shrinking ? TKernel{BoxKernel, 0.5} : TKernel{LinearKernel, 1};
        case TStretchFilter::Cosine: return {CosineKernel, 1};
        case TStretchFilter::Spline: return {SplineKernel, 2};
        case TStretchFilter::Lanczos: return {LanczosKernel, 3};
        case TStretchFilter::Mitchell: return {MitchellKernel, 2};
        // Nearest would land here too, but both callers deal with it before they ask for a kernel.
        default: return {LinearKernel, 1};
    }
}

// The source pixels and fixed-point weights of each target pixel of a window along one axis.
struct TAxisTaps {
    std::vector<int> First;   // first source index of each target pixel
    std::vector<int> Count;   // number of taps
    std::vector<int> Offset;  // into Weights
    std::vector<int> Weights;
    int Lowest = 0;   // the smallest and largest source index used
    int Highest = 0;
};

void AddNearestTaps(TAxisTaps& taps, int sourceLength, int targetLength, int windowStart, int windowLength) {
    for (int index = 0; index < windowLength; ++index) {
        // Takes the source pixel under the target pixel's centre, (target + 0.5) * source /
        // target, in whole numbers. From 10 pixels to 4 this picks 1, 3, 6 and 8; with equal
        // lengths each pixel picks itself. The 64-bit type keeps the product from overflowing.
        const long long target = windowStart + index;
        const int source = int(std::clamp<long long>((2 * target + 1) * sourceLength / (2LL * targetLength), 0,
                                                     sourceLength - 1));
        taps.First.push_back(source);
        taps.Count.push_back(1);
        taps.Offset.push_back(int(taps.Weights.size()));
        taps.Weights.push_back(WeightOne);
    }
}

// Weights of one target pixel over the clamped source indices first .. first + count - 1, made to
// sum to exactly WeightOne so that flat areas stay flat.
void AddKernelTap(TAxisTaps& taps, const std::vector<double>& weights, int first) {
    double total = 0;
    for (const double weight : weights) total += weight;
    // Weights that are all zero stay zero after the division, and the correction below then gives
    // the whole of WeightOne to the first tap.
    if (total == 0) total = 1;
    std::vector<int> fixed;
    int sum = 0, largest = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        fixed.push_back(int(std::lround(weights[index] / total * WeightOne)));
        sum += fixed.back();
        if (std::abs(fixed.back()) > std::abs(fixed[std::size_t(largest)])) largest = int(index);
    }
    // The rounding remainder goes to the largest tap, where it shows least. Three equal weights
    // round to 1365 each, 4095 together, so the first becomes 1366.
    fixed[std::size_t(largest)] += WeightOne - sum;
    // Taps of weight 0 at either end (a kernel's zero crossings) cost time and change nothing.
    std::size_t begin = 0, end = fixed.size();
    while (end - begin > 1 && fixed[begin] == 0) ++begin;
    while (end - begin > 1 && fixed[end - 1] == 0) --end;
    taps.First.push_back(first + int(begin));
    taps.Count.push_back(int(end - begin));
    // The offset has to be read before the weights are appended, or it would point past them.
    taps.Offset.push_back(int(taps.Weights.size()));
    taps.Weights.insert(taps.Weights.end(), fixed.begin() + std::ptrdiff_t(begin), fixed.begin() + std::ptrdiff_t(end));
}

void AddFilterTaps(TAxisTaps& taps, int sourceLength, int targetLength, int windowStart, int windowLength,
                   TStretchFilter filter) {
    const double scale = double(sourceLength) / targetLength;
    const bool shrinking = scale > 1;
    const TKernel kernel = KernelOf(filter, shrinking);
    // Shrinking stretches the kernel over the source, since one target pixel then stands for
    // several source pixels. From 8 pixels to 2 the scale is 4, and the linear kernel reaches 4
    // pixels to each side instead of 1.
    const double widen = shrinking ? scale : 1.0;
    const double reach = kernel.Radius * widen;
    for (int index = 0; index < windowLength; ++index) {
        // Here pixel i has its centre at i, hence the two halves. From 8 to 2, target 0 gets 1.5,
        // the middle of source pixels 0 to 3.
        const double centre = (windowStart + index + 0.5) * scale - 0.5;
        const int low = int(std::floor(centre - reach)), high = int(std::ceil(centre + reach));
        const int first = std::clamp(low, 0, sourceLength - 1), last = std::clamp(high, 0, sourceLength - 1);
        std::vector<double> weights(std::size_t(last - first + 1), 0.0);
        for (int source = low; source <= high; ++source) {
            const int clamped = std::clamp(source, 0, sourceLength - 1);  // edges repeat
            // Taps outside the picture add their weight to the edge pixel. In the 8 to 2 example,
            // indices -2 and -1 weigh 0.125 and 0.375 and pixel 0 itself 0.625, so pixel 0 ends up
            // with 1.125 before the weights are normalised.
            weights[std::size_t(clamped - first)] += kernel.Weight((source - centre) / widen);
        }
        AddKernelTap(taps, weights, first);
    }
}

TAxisTaps AxisTaps(int sourceLength, int targetLength, int windowStart, int windowLength, TStretchFilter filter) {
    TAxisTaps taps;
    // Equal lengths go this way with each filter, as the spline and Mitchell kernels would blur an
    // axis that does not change size.
    if (filter == TStretchFilter::Nearest || sourceLength == targetLength)
        AddNearestTaps(taps, sourceLength, targetLength, windowStart, windowLength);
    else
        AddFilterTaps(taps, sourceLength, targetLength, windowStart, windowLength, filter);
    taps.Lowest = sourceLength;
    taps.Highest = -1;
    for (std::size_t index = 0; index < taps.First.size(); ++index) {
        taps.Lowest = std::min(taps.Lowest, taps.First[index]);
        taps.Highest = std::max(taps.Highest, taps.First[index] + taps.Count[index] - 1);
    }
    return taps;
}

bool IsCopy(const TAxisTaps& taps) {
    // Looking at the counts is enough: the weights of a target pixel sum to WeightOne, so a single
    // tap carries all of it.
    return std::all_of(taps.Count.begin(), taps.Count.end(), [](int count) { return count == 1; });
}

const QRgb* SourceRow(const QImage& picture, int row) {
    // The picture must have four bytes to a pixel, otherwise columns are read from the wrong
    // place.
    return reinterpret_cast<const QRgb*>(picture.constScanLine(row));
}

// Horizontal pass of one source row into four fixed-point channels per window pixel.
void FilterRow(const QRgb* source, const TAxisTaps& columns, int* channels) {
    const std::size_t width = columns.First.size();
    for (std::size_t index = 0; index < width; ++index) {
        const int* weight = &columns.Weights[std::size_t(columns.Offset[index])];
        const QRgb* pixel = source + columns.First[index];
        const int count = columns.Count[index];
        int* out = channels + 4 * index;
        // Pictures drawn on a transparent layer (text) are mostly empty: nothing to weigh there.
        if (std::all_of(pixel, pixel + count, [](QRgb value) { return value == 0; })) {
            // The buffer is reused from row to row, so the zeros must be written or an earlier
            // row's values would show through.
            std::fill_n(out, 4, 0);
            continue;
        }
        int blue = 0, green = 0, red = 0, alpha = 0;
        for (int tap = 0; tap < count; ++tap) {
            const QRgb value = pixel[tap];
            blue += weight[tap] * int(value & 0xFF);
            green += weight[tap] * int((value >> 8) & 0xFF);
            red += weight[tap] * int((value >> 16) & 0xFF);
            alpha += weight[tap] * int(value >> 24);
        }
        // Drops 4 of the 12 weight bits, rounding to nearest. Weights 2731 and 1365 on values 100
        // and 200 sum to 546100, which becomes 34131, or 133.3 in 1/256 steps.
        constexpr int Shift = WeightBits - InterBits, Half = 1 << (Shift - 1);
        out[0] = (blue + Half) >> Shift;
        out[1] = (green + Half) >> Shift;
        out[2] = (red + Half) >> Shift;
        out[3] = (alpha + Half) >> Shift;
    }
}

QRgb ClampedChannel(int value) { return QRgb(value < 0 ? 0 : value > 255 ? 255 : value); }

QRgb PackChannels(const int* sums) {
    // Removes the bits of both passes, 20 in all, in one rounding. The sums come as blue, green,
    // red, alpha, the order of the bytes in a QRgb from the lowest up.
    constexpr int Shift = WeightBits + InterBits, Half = 1 << (Shift - 1);
    auto channel = [](int sum) { return ClampedChannel((sum + Half) >> Shift); };
    return channel(sums[0]) | channel(sums[1]) << 8 | channel(sums[2]) << 16 | channel(sums[3]) << 24;
}

// Rows whose columns only pick pixels: no arithmetic at all.
void PickRows(const QImage& picture, const TAxisTaps& columns, const TAxisTaps& rows, const QRect& window,
              const TRowConsumer& consume) {
    // One buffer serves all rows, so the consumer must use or copy the pixels before it returns;
    // the next row overwrites them. The other row loops work the same way.
    std::vector<QRgb> line(columns.First.size());
    for (std::size_t index = 0; index < rows.First.size(); ++index) {
        const QRgb* source = SourceRow(picture, rows.First[index]);
        for (std::size_t column = 0; column < line.size(); ++column) line[column] = source[columns.First[column]];
        consume(window.top() + int(index), line.data());
    }
}

// A row of one tap weighs its source row by WeightOne: (WeightOne * value + Half) >> Shift of
// PackChannels is (value + 128) >> 8, which this packs without the multiplication.
QRgb PackFilteredRow(const int* values) {
    constexpr int Half = 1 << (InterBits - 1);
    auto channel = [](int value) { return ClampedChannel((value + Half) >> InterBits); };
    return channel(values[0]) | channel(values[1]) << 8 | channel(values[2]) << 16 | channel(values[3]) << 24;
}

// Whether every target pixel of the axis takes one source pixel whole.
bool TakesWholePixels(const TAxisTaps& taps) {
    for (std::size_t index = 0; index < taps.Count.size(); ++index)
        if (taps.Count[index] != 1 || taps.Weights[std::size_t(taps.Offset[index])] != WeightOne) return false;
    return true;
}

// Rows that each take one source row whole (a picture stretched across only): the horizontal
// pass alone, rounded as the vertical one would round it.
void FilterColumnsOnly(const QImage& picture, const TAxisTaps& columns, const TAxisTaps& rows, const QRect& window,
                       const TRowConsumer& consume) {
    const std::size_t width = columns.First.size();
    std::vector<int> channels(width * 4);
    std::vector<QRgb> line(width);
    int filteredRow = -1;
    for (std::size_t index = 0; index < rows.First.size(); ++index) {
        // Target rows that share a source row reuse the finished line: a picture one row high
        // stretched to ten is filtered once and handed over ten times.
        if (rows.First[index] != filteredRow) {
            filteredRow = rows.First[index];
            FilterRow(SourceRow(picture, filteredRow), columns, channels.data());
            for (std::size_t column = 0; column < width; ++column) line[column] = PackFilteredRow(&channels[column * 4]);
        }
        consume(window.top() + int(index), line.data());
    }
}

// One pixel of a row taken down only: the horizontal pass would give each channel times 256, so
// the vertical pass alone weighs those values.
QRgb WeighedDown(const QRgb* const* taps, const int* weight, int count, int at) {
    int sums[4] = {0, 0, 0, 0};
    for (int tap = 0; tap < count; ++tap) {
        const QRgb value = taps[tap][at];
        // The shift puts the value on the scale the horizontal pass would have left, so that
        // PackChannels can remove the same 20 bits.
        sums[0] += weight[tap] * (int(value & 0xFF) << InterBits);
        sums[1] += weight[tap] * (int((value >> 8) & 0xFF) << InterBits);
        sums[2] += weight[tap] * (int((value >> 16) & 0xFF) << InterBits);
        sums[3] += weight[tap] * (int(value >> 24) << InterBits);
    }
    return PackChannels(sums);
}

// Columns that each take one source column whole (a picture stretched down only). A pixel whose
// taps are all alike (the empty parts of a text's layer) comes out as it is, since the weights
// sum to WeightOne.
void FilterRowsOnly(const QImage& picture, const TAxisTaps& columns, const TAxisTaps& rows, const QRect& window,
                    const TRowConsumer& consume) {
    const std::size_t width = columns.First.size();
    std::vector<QRgb> line(width);
    std::vector<const QRgb*> sources;
    const int* from = columns.First.data();
    for (std::size_t index = 0; index < rows.First.size(); ++index) {
        const int* weight = &rows.Weights[std::size_t(rows.Offset[index])];
        const int count = rows.Count[index];
        sources.clear();
        // The table's indices are already clamped to the picture, so first to first + count - 1
        // are real rows.
        for (int tap = 0; tap < count; ++tap) sources.push_back(SourceRow(picture, rows.First[index] + tap));
        const QRgb* const* taps = sources.data();
        QRgb* out = line.data();
        for (std::size_t column = 0; column < width; ++column) {
            const int at = from[column];
            const QRgb first = taps[0][at];
            int tap = 1;
            while (tap < count && taps[tap][at] == first) ++tap;
            out[column] = tap == count ? first : WeighedDown(taps, weight, count, at);
        }
        consume(window.top() + int(index), out);
    }
}

// Horizontally filtered source rows, kept in a ring as large as the most taps of a target row:
// the taps move down the source monotonically, so each row is filtered once.
class TFilteredRows {
public:
    TFilteredRows(const QImage& picture, const TAxisTaps& columns, const TAxisTaps& rows)
        : FPicture(picture), FColumns(columns), FValues(columns.First.size() * 4) {
        // Needs at least one target row; StretchRows returns before this for an empty window.
        const int slotCount = *std::max_element(rows.Count.begin(), rows.Count.end());
        FRowOfSlot.assign(std::size_t(slotCount), -1);
        FChannels.resize(std::size_t(slotCount) * FValues);
    }

    const int* Row(int sourceRow) {
        // The taps of a target row are consecutive and no more than the slots, so none of them
        // pushes out another. With 3 slots, rows 4, 5, 6 sit in slots 1, 2, 0, and row 7 later
        // replaces row 4. A returned pointer holds until a row of the same slot is asked for.
        const std::size_t slot = std::size_t(sourceRow) % FRowOfSlot.size();
        int* channels = &FChannels[slot * FValues];
        if (FRowOfSlot[slot] != sourceRow) {
            FilterRow(SourceRow(FPicture, sourceRow), FColumns, channels);
            FRowOfSlot[slot] = sourceRow;
        }
        return channels;
    }

private:
    // Picture and table are only referred to, so they must outlive this object.
    const QImage& FPicture;
    const TAxisTaps& FColumns;
    std::size_t FValues;
    std::vector<int> FRowOfSlot;
    std::vector<int> FChannels;
};

void FilterRows(const QImage& picture, const TAxisTaps& columns, const TAxisTaps& rows, const QRect& window,
                const TRowConsumer& consume) {
    const std::size_t width = columns.First.size();
    TFilteredRows filtered(picture, columns, rows);
    const std::size_t values = width * 4;
    std::vector<int> sums(values);
    std::vector<QRgb> line(width);
    for (std::size_t index = 0; index < rows.First.size(); ++index) {
        const int* weight = &rows.Weights[std::size_t(rows.Offset[index])];
        // Promises the compiler that the sums and the ring never overlap, so it may vectorise the
        // loops below.
        int* __restrict sum = sums.data();
        for (int tap = 0; tap < rows.Count[index]; ++tap) {
            const int* __restrict source = filtered.Row(rows.First[index] + tap);
            const int factor = weight[tap];
            // The first tap assigns instead of adding, which spares clearing the sums for each
            // row; it relies on each target row having at least one tap.
            if (tap == 0) {
                for (std::size_t value = 0; value < values; ++value) sum[value] = factor * source[value];
            } else {
                for (std::size_t value = 0; value < values; ++value) sum[value] += factor * source[value];
            }
        }
        for (std::size_t column = 0; column < width; ++column) line[column] = PackChannels(&sums[column * 4]);
        consume(window.top() + int(index), line.data());
    }
}

// Adds the weighted channels to what the caller has set to zero and returns the sum of the
// weights, by which the caller must divide.
double KernelSample(const QImage& picture, double x, double y, const TKernel& kernel, double* channels) {
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    const double cx = x - 0.5, cy = y - 0.5;
    const int reach = int(std::ceil(kernel.Radius));
    const int baseX = int(std::floor(cx)), baseY = int(std::floor(cy));
    double total = 0;
    // Visits 2 * reach pixels around the position. For the linear kernel at cx = 2.3 these are
    // pixels 2 and 3, with weights 0.7 and 0.3.
    for (int row = baseY - reach + 1; row <= baseY + reach; ++row) {
        const double weightY = kernel.Weight(row - cy);
        if (weightY == 0) continue;
        const QRgb* line = SourceRow(picture, std::clamp(row, 0, bottom));
        for (int column = baseX - reach + 1; column <= baseX + reach; ++column) {
            const double weight = weightY * kernel.Weight(column - cx);
            if (weight == 0) continue;
            const QRgb pixel = line[std::clamp(column, 0, right)];
            channels[0] += weight * qBlue(pixel);
            channels[1] += weight * qGreen(pixel);
            channels[2] += weight * qRed(pixel);
            channels[3] += weight * qAlpha(pixel);
            total += weight;
        }
    }
    return total;
}

}  // namespace

TStretchFilter StretchFilterFromCode(int code) {
    return code >= 0 && code <= 6 ? TStretchFilter(code) : TStretchFilter::Linear;
}

void StretchRows(const QImage& picture, QSize sourceSize, QSize targetSize, const QRect& window,
                 TStretchFilter filter, const TRowConsumer& consume) {
    // Rows keep their index in the target, but the first pixel handed over belongs to the clipped
    // window's left column, not to that of the window passed in.
    const QRect inside = window.intersected(QRect(QPoint(0, 0), targetSize));
    // A source size beyond the picture is cut to it, and the picture is then spread over the whole
    // target.
    const QSize available = sourceSize.boundedTo(picture.size());
    // The tap builders clamp to length - 1 and the ring takes a maximum over the rows, so neither
    // may meet an empty axis.
    if (inside.isEmpty() || available.isEmpty()) return;
    const TAxisTaps columns = AxisTaps(available.width(), targetSize.width(), inside.left(), inside.width(), filter);
    const TAxisTaps rows = AxisTaps(available.height(), targetSize.height(), inside.top(), inside.height(), filter);
    // The order matters: two picking axes would pass the next test as well and be filtered for
    // nothing.
    if (IsCopy(columns) && IsCopy(rows)) PickRows(picture, columns, rows, inside, consume);
    else if (TakesWholePixels(rows)) FilterColumnsOnly(picture, columns, rows, inside, consume);
    else if (TakesWholePixels(columns)) FilterRowsOnly(picture, columns, rows, inside, consume);
    else FilterRows(picture, columns, rows, inside, consume);
}

QImage StretchPicture(const QImage& picture, QSize sourceSize, QSize targetSize, TStretchFilter filter) {
    QImage stretched(targetSize, QImage::Format_ARGB32);
    if (stretched.isNull()) return stretched;
    // An empty source hands over no rows, and the new picture would then keep uninitialised
    // pixels.
    stretched.fill(0);
    StretchRows(picture, sourceSize, targetSize, QRect(QPoint(0, 0), targetSize), filter,
                [&stretched](int row, const QRgb* pixels) {
                    std::copy_n(pixels, stretched.width(), reinterpret_cast<QRgb*>(stretched.scanLine(row)));
                });
    return stretched;
}

QRgb SamplePicture(const QImage& picture, double x, double y, TStretchFilter filter) {
    if (picture.isNull()) return 0;
    if (filter == TStretchFilter::Nearest) {
        const int column = std::clamp(int(std::floor(x)), 0, picture.width() - 1);
        const int row = std::clamp(int(std::floor(y)), 0, picture.height() - 1);
        return SourceRow(picture, row)[column];
    }
    double channels[4] = {0, 0, 0, 0};
    // The kernel is never widened here, so a transformation that shrinks strongly skips source
    // pixels, and Draft works as linear.
    const double total = KernelSample(picture, x, y, KernelOf(filter, false), channels);
    if (total == 0) return 0;
    // The weights at a real position need not sum to 1, as with Lanczos, so the division keeps
    // flat areas flat.
    auto channel = [total](double sum) { return QRgb(std::clamp(int(std::lround(sum / total)), 0, 255)); };
    return channel(channels[0]) | channel(channels[1]) << 8 | channel(channels[2]) << 16 | channel(channels[3]) << 24;
}

void TransformPictureInto(const QImage& picture, const QTransform& forward, QImage& target, TStretchFilter filter) {
    bool invertible = false;
    // Going from target to source gives each pixel one lookup and leaves no holes when the picture
    // grows. Doubled in size, target column 5 has its centre at 5.5 and reads the source at 2.75,
    // in column 2.
    const QTransform back = forward.inverted(&invertible);
    if (!invertible || picture.isNull()) return;
    for (int row = 0; row < target.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(row));
        const double y = row + 0.5;
        for (int column = 0; column < target.width(); ++column) {
            const double x = column + 0.5;
            const double w = back.m13() * x + back.m23() * y + back.m33();
            // A perspective can send a pixel to infinity, where there is no source position;
            // without perspective w is 1.
            if (w == 0) continue;
            const double u = (back.m11() * x + back.m21() * y + back.m31()) / w;
            const double v = (back.m12() * x + back.m22() * y + back.m32()) / w;
            if (u < 0 || v < 0 || u >= picture.width() || v >= picture.height()) continue;
            line[column] = SamplePicture(picture, u, v, filter);
        }
    }
}

}  // namespace tavomir
