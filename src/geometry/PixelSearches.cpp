// Searches over the pixels of a picture.
#include "geometry/PixelSearches.h"

#include <algorithm>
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

}  // namespace

TRectLTRB FindContentBoundsByLab(const QImage& picture, int firstColumn, int firstRow, int endColumn, int endRow,
                                 TColor reference, int threshold) {
    TRectLTRB bounds{endColumn, endRow, firstColumn, firstRow};
    const QImage rows = As32Bit(picture);
    const TRgbBytes rgb = ColorToRgbBytes(reference);
    const TLabColor referenceLab = RgbToLab(rgb.Red, rgb.Green, rgb.Blue);
    const int top = std::max(firstRow, 0), bottom = std::min(endRow, rows.height());
    const int left = std::max(firstColumn, 0), right = std::min(endColumn, rows.width());
    for (int row = top; row < bottom; ++row) {
        const QRgb* line = PixelRow(rows, row);
        QRgb lastPixel = 0;
        bool lastDiffers = false, haveLast = false;
        for (int column = left; column < right; ++column) {
            const QRgb pixel = line[column] & 0xFFFFFF;
            if (!haveLast || pixel != lastPixel) {  // neighbours often repeat: spare the conversion
                lastDiffers = LabDistance(RgbToLab(qRed(pixel), qGreen(pixel), qBlue(pixel)), referenceLab) > threshold;
                lastPixel = pixel;
                haveLast = true;
            }
            if (!lastDiffers) continue;
            bounds.Left = std::min(bounds.Left, column);
            bounds.Top = std::min(bounds.Top, row);
            bounds.Right = std::max(bounds.Right, column);
            bounds.Bottom = std::max(bounds.Bottom, row);
        }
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
