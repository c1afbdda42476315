// Grey conversions.
#include "render/GreyConversion.h"

#include <QRgb>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Turns a picture grey in place with either of two weightings. The conversions first bring it to a
// 32-bit format, because Row reads a scan line as QRgb values of four bytes a pixel.
QRgb* Row(QImage& picture, int row) { return reinterpret_cast<QRgb*>(picture.scanLine(row)); }

}  // namespace

void GrayscaleBitmap24(QImage& bitmap) {
    // An ARGB32 picture keeps its format and its alpha; a picture converted here ends without
    // transparency.
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < bitmap.height(); ++row) {
        QRgb* line = Row(bitmap, row);
        for (int column = 0; column < bitmap.width(); ++column) {
            const QRgb pixel = line[column];
            // Red 200, green 100 and blue 0 give 60 + 59 + 0 = 119.
            const int grey = RoundHalfEvenInt(0.30 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel));
            line[column] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
}

void GrayscaleBitmap32(QImage& bitmap) {
    if (bitmap.format() != QImage::Format_ARGB32) bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < bitmap.height(); ++row) {
        QRgb* line = Row(bitmap, row);
        for (int column = 0; column < bitmap.width(); ++column) {
            const QRgb pixel = line[column];
            // The weights add up to 256, so the shift by 8 divides by their sum and white stays
            // 255; fractions are dropped.
            const int grey = (qRed(pixel) * 54 + qGreen(pixel) * 183 + qBlue(pixel) * 19) >> 8;
            line[column] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
}

}  // namespace tavomir
