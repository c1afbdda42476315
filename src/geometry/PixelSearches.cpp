// Searches over the pixels of a picture.
#include "geometry/PixelSearches.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>

#include "vocabulary/LabColor.h"

namespace tavomir {

namespace {

const QRgb* PixelRow(const QImage& picture, int row) { return reinterpret_cast<const QRgb*>(picture.constScanLine(row)); }

// Pictures of any format are searched as 32-bit rows; the usual formats need no copy.
QImage As32Bit(const QImage& picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel's colour lies further from the reference than the threshold. The reference's
// own colour needs no conversion; the others are remembered by colour, since a card repeats few
// of them, so that each is converted about once.
class TLabDifference {
public:
    TLabDifference(TColor reference, int threshold) : FThreshold(threshold) {
        const TRgbBytes rgb = ColorToRgbBytes(reference);
        FReferencePixel = qRgb(rgb.Red, rgb.Green, rgb.Blue) & 0xFFFFFF;
        FReferenceLab = RgbToLab(rgb.Red, rgb.Green, rgb.Blue);
        FKeys.fill(FReferencePixel);
    }

    QRgb ReferencePixel() const { return FReferencePixel; }
    // Below zero even the reference's own colour differs, and no run can be passed.
    bool PassesReferenceRuns() const { return FThreshold >= 0; }

    bool operator()(QRgb pixel) {
        pixel &= 0xFFFFFF;
        if (pixel == FReferencePixel) return !PassesReferenceRuns();
        const std::size_t slot = (pixel ^ (pixel >> 11) ^ (pixel >> 17)) % CacheSize;
        if (FKeys[slot] != pixel) {
            FKeys[slot] = pixel;
            FDiffers[slot] = LabDistance(RgbToLab(qRed(pixel), qGreen(pixel), qBlue(pixel)), FReferenceLab) > FThreshold;
        }
        return FDiffers[slot];
    }

private:
    static constexpr std::size_t CacheSize = 4096;
    int FThreshold;
    QRgb FReferencePixel;
    TLabColor FReferenceLab;
    // A slot holding the reference's own colour is empty.
    std::array<QRgb, CacheSize> FKeys;
    std::array<bool, CacheSize> FDiffers{};
};

// Whether any of the eight pixels from the column differs from the reference's exact colour.
bool AnyOfEightOff(const QRgb* line, int column, QRgb reference) {
    QRgb off = 0;
    for (int index = 0; index < 8; ++index) off |= (line[column + index] ^ reference) & 0xFFFFFF;
    return off != 0;
}

// The first column of from .. end - 1 whose pixel differs; end for none. Runs of the reference's
// exact colour, the common case of a background, are passed eight pixels at a time.
int FirstDiffering(const QRgb* line, int from, int end, TLabDifference& differs) {
    int column = from;
    while (column < end) {
        while (differs.PassesReferenceRuns() && column + 8 <= end && !AnyOfEightOff(line, column, differs.ReferencePixel()))
            column += 8;
        const int stop = std::min(end, column + 8);
        for (; column < stop; ++column)
            if (differs(line[column])) return column;
    }
    return end;
}

// The last column of from .. end - 1 whose pixel differs; from - 1 for none.
int LastDiffering(const QRgb* line, int from, int end, TLabDifference& differs) {
    int column = end;
    while (column > from) {
        while (differs.PassesReferenceRuns() && column - 8 >= from &&
               !AnyOfEightOff(line, column - 8, differs.ReferencePixel()))
            column -= 8;
        const int stop = std::max(from, column - 8);
        for (; column > stop; --column)
            if (differs(line[column - 1])) return column - 1;
    }
    return from - 1;
}

}  // namespace

TRectLTRB FindContentBoundsByLab(const QImage& picture, int firstColumn, int firstRow, int endColumn, int endRow,
                                 TColor reference, int threshold) {
    TRectLTRB bounds{endColumn, endRow, firstColumn, firstRow};
    const QImage rows = As32Bit(picture);
    TLabDifference differs(reference, threshold);
    const int top = std::max(firstRow, 0), bottom = std::min(endRow, rows.height());
    const int left = std::max(firstColumn, 0), right = std::min(endColumn, rows.width());
    for (int row = top; row < bottom; ++row) {
        const QRgb* line = PixelRow(rows, row);
        const int first = FirstDiffering(line, left, right, differs);
        if (first == right) continue;
        bounds.Left = std::min(bounds.Left, first);
        bounds.Top = std::min(bounds.Top, row);
        bounds.Bottom = std::max(bounds.Bottom, row);
        // Only a pixel right of the bounds found so far can move them.
        bounds.Right = std::max({bounds.Right, first, LastDiffering(line, std::max(first, bounds.Right) + 1, right, differs)});
    }
    return bounds;
}

TRectLTRB FindColorBounds(const QImage& picture, TColor color) {
    const QImage rows = As32Bit(picture);
    TRectLTRB bounds{rows.width() - 1, rows.height() - 1, 0, 0};
    const TRgbBytes rgb = ColorToRgbBytes(color);
    const QRgb wanted = qRgb(rgb.Red, rgb.Green, rgb.Blue) & 0xFFFFFF;
    for (int row = 0; row < rows.height(); ++row) {
        const QRgb* line = PixelRow(rows, row);
        for (int column = 0; column < rows.width(); ++column) {
            if ((line[column] & 0xFFFFFF) != wanted) continue;
            bounds.Left = std::min(bounds.Left, column);
            bounds.Top = std::min(bounds.Top, row);
            bounds.Right = std::max(bounds.Right, column);
            bounds.Bottom = std::max(bounds.Bottom, row);
        }
    }
    return bounds;
}

int MeasureSameColorRun(const QImage& picture, int x, int y, int direction) {
    if (picture.isNull() || direction < 1 || direction > 4) return 0;
    const QImage rows = As32Bit(picture);
    const int dx = direction == 2 ? 1 : direction == 4 ? -1 : 0;
    const int dy = direction == 3 ? 1 : direction == 1 ? -1 : 0;
    int column = std::clamp(x, 0, rows.width() - 1);
    int row = std::clamp(y, 0, rows.height() - 1);
    const QRgb start = PixelRow(rows, row)[column] & 0xFFFFFF;
    auto inside = [&rows](int c, int r) { return c >= 0 && r >= 0 && c < rows.width() && r < rows.height(); };
    while (inside(column, row) && (PixelRow(rows, row)[column] & 0xFFFFFF) == start) {
        column += dx;
        row += dy;
    }
    if (!inside(column, row)) {
        if (direction == 1 || direction == 4) {  // back onto the edge the run reached
            column -= dx;
            row -= dy;
        }
    } else {
        column += dx;  // the pixel of another colour counts as well
        row += dy;
    }
    switch (direction) {
        case 1: return y - row;
        case 2: return column - x;
        case 3: return row - y;
        default: return x - column;
    }
}

int SumInts(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

}  // namespace tavomir
