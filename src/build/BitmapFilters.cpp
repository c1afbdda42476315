// Four-neighbour smoothing and grey conversions.
#include "build/BitmapFilters.h"

#include <QRgb>

#include <algorithm>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Callers must first ensure a 32-bit format, since the cast reads each four bytes of the line as
// one pixel. This overload goes through scanLine, which detaches shared pixel data before writing.
QRgb* Row(QImage& picture, int row) { return reinterpret_cast<QRgb*>(picture.scanLine(row)); }
const QRgb* Row(const QImage& picture, int row) { return reinterpret_cast<const QRgb*>(picture.constScanLine(row)); }

QRgb MeanOfFour(QRgb up, QRgb down, QRgb left, QRgb right) {
    QRgb mean = 0;
    // Each byte is averaged on its own, so no carry reaches its neighbour. The division drops the
    // remainder: 1, 2, 2 and 2 sum to 7 and give 1.
    for (int shift = 0; shift < 32; shift += 8) {
        const QRgb sum = ((up >> shift) & 0xFF) + ((down >> shift) & 0xFF) + ((left >> shift) & 0xFF) +
                         ((right >> shift) & 0xFF);
        mean |= (sum >> 2) << shift;
    }
    return mean;
}

// The mask, or none: every pixel of the area changes.
void SmoothWhere(QImage& bitmap, const QImage* mask, QRgb maskPixel, int x1, int y1, int x2, int y2) {
    if (bitmap.format() != QImage::Format_RGB32) return;
    // Corners may come in either order and lie outside the picture. Clamping to 1 and size - 2
    // guarantees all four neighbours exist: width 10 allows columns 1 to 8, while width 2 leaves
    // an empty range.
    const int firstColumn = std::max(1, std::min(x1, x2)), lastColumn = std::min(bitmap.width() - 2, std::max(x1, x2));
    const int firstRow = std::max(1, std::min(y1, y2)), lastRow = std::min(bitmap.height() - 2, std::max(y1, y2));
    if (firstColumn > lastColumn || firstRow > lastRow) return;
    // A deep copy keeps already smoothed pixels from feeding into the next ones.
    const QImage before = bitmap.copy();
    for (int row = firstRow; row <= lastRow; ++row) {
        const QRgb *up = Row(before, row - 1), *here = Row(before, row), *down = Row(before, row + 1);
        const QRgb* maskLine = mask && row < mask->height() ? Row(*mask, row) : nullptr;
        QRgb* line = Row(bitmap, row);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Places beyond a smaller mask stay unchanged. The comparison ignores the top byte, so
            // maskPixel must come with that byte cleared.
            if (mask && (!maskLine || column >= mask->width() || (maskLine[column] & 0xFFFFFF) != maskPixel)) continue;
            line[column] = MeanOfFour(up[column], down[column], here[column - 1], here[column + 1]);
        }
    }
}

}  // namespace

void SmoothArea(QImage& bitmap, int x1, int y1, int x2, int y2) { SmoothWhere(bitmap, nullptr, 0, x1, y1, x2, y2); }

// The corners arrive here as x1, x2, y1, y2, unlike in SmoothArea.
void SmoothAreaMasked(QImage& bitmap, const QImage& mask, TColor maskColor, int x1, int x2, int y1, int y2) {
    const QImage mask32 = mask.convertToFormat(QImage::Format_RGB32);
    const TRgbBytes rgb = ColorToRgbBytes(maskColor);
    SmoothWhere(bitmap, &mask32, qRgb(rgb.Red, rgb.Green, rgb.Blue) & 0xFFFFFF, x1, y1, x2, y2);
}

void SmoothBitmap(QImage& bitmap) { SmoothArea(bitmap, 0, 0, bitmap.width(), bitmap.height()); }

void GrayscaleBitmap24(QImage& bitmap) {
    // Other formats lose their transparency here.
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < bitmap.height(); ++row) {
        QRgb* line = Row(bitmap, row);
        for (int column = 0; column < bitmap.width(); ++column) {
            const QRgb pixel = line[column];
            // The weights add up to 1, so white stays 255; red 100, green 50, blue 20 gives 61.7,
            // hence 62.
            const int grey = RoundHalfEvenInt(0.30 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel));
            line[column] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
}

void GrayscaleBitmap32(QImage& bitmap) {
    // RGB32 input leaves as ARGB32, which SmoothArea then ignores.
    if (bitmap.format() != QImage::Format_ARGB32) bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < bitmap.height(); ++row) {
        QRgb* line = Row(bitmap, row);
        for (int column = 0; column < bitmap.width(); ++column) {
            const QRgb pixel = line[column];
            // The weights total 256, so the shift divides exactly by their sum, rounding down:
            // 100, 50, 20 gives 14930 >> 8 = 58.
            const int grey = (qRed(pixel) * 54 + qGreen(pixel) * 183 + qBlue(pixel) * 19) >> 8;
            line[column] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
}

}  // namespace tavomir
