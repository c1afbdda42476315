// The four-neighbour smoothing pass.
#include "render/BitmapSmoothing.h"

#include <algorithm>
#include <functional>

namespace tavomir {

namespace {

// SmoothWhere writes rows through a QRgb pointer, which needs four bytes a pixel; a bitmap in
// another format is left untouched.
bool IsSmoothable(const QImage& bitmap) {
    return bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32;
}

QRgb NeighbourMean(const QImage& copy, int x, int y) {
    const QRgb up = copy.pixel(x, y - 1), down = copy.pixel(x, y + 1);
    const QRgb left = copy.pixel(x - 1, y), right = copy.pixel(x + 1, y);
    const auto mean = [&](int (*channel)(QRgb)) {
        // The shift drops the remainder: 10, 20, 30 and 41 add up to 101 and give 25.
        return (channel(up) + channel(down) + channel(left) + channel(right)) >> 2;
    };
    // qRgb sets alpha to 255, so a changed ARGB32 pixel comes out opaque.
    return qRgb(mean(qRed), mean(qGreen), mean(qBlue));
}

void SmoothWhere(QImage& bitmap, int x1, int y1, int x2, int y2, const std::function<bool(int, int)>& changes) {
    if (!IsSmoothable(bitmap)) return;
    // Reading from the bitmap itself would feed already smoothed upper and left neighbours into
    // later pixels.
    const QImage copy = bitmap.copy();
    // For a width of 10, columns 0 to 10 become 1 to 8; below width 3 the range is empty.
    const int firstColumn = std::max(1, std::min(x1, x2)), lastColumn = std::min(bitmap.width() - 2, std::max(x1, x2));
    const int firstRow = std::max(1, std::min(y1, y2)), lastRow = std::min(bitmap.height() - 2, std::max(y1, y2));
    for (int y = firstRow; y <= lastRow; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = firstColumn; x <= lastColumn; ++x)
            if (changes(x, y)) line[x] = NeighbourMean(copy, x, y);
    }
}

}  // namespace

void SmoothArea(QImage& bitmap, int x1, int y1, int x2, int y2) {
    SmoothWhere(bitmap, x1, y1, x2, y2, [](int, int) { return true; });
}

void SmoothAreaMasked(QImage& bitmap, const QImage& mask, TColor maskColor, int x1, int y1, int x2, int y2) {
    SmoothWhere(bitmap, x1, y1, x2, y2, [&](int x, int y) {
        // The bounds come first so that pixel() is not asked outside a smaller mask; pixels beyond
        // it stay unchanged.
        return x < mask.width() && y < mask.height() && PixelToColor(mask.pixel(x, y)) == maskColor;
    });
}

void SmoothBitmap(QImage& bitmap) { SmoothArea(bitmap, 0, 0, bitmap.width(), bitmap.height()); }

}  // namespace tavomir
