// The pixel walk the procedural fills share: the area's pixels inside the bitmap that the mask
// admits, row by row on the scan lines.
#pragma once

#include <QImage>

#include <algorithm>
#include <random>

#include "render/ColorFills.h"

namespace tavomir {

inline bool IsFillable(const QImage& bitmap) {
    return bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32;
}

// A uniform real in [0, 1) from the run's generator.
inline double UniformUnit(TProgramRandom& random) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random.Engine());
}

inline QRgb ColorToPixel(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return qRgb(rgb.Red, rgb.Green, rgb.Blue);
}

// paint(x, y, pixel) for each admitted pixel; x and y are bitmap coordinates.
template <typename Paint>
void PaintArea(QImage& bitmap, const TFillArea& area, Paint paint) {
    if (!IsFillable(bitmap)) return;
    const int left = std::max(0, area.Rect.Left), right = std::min(bitmap.width(), area.Rect.Right);
    const int top = std::max(0, area.Rect.Top), bottom = std::min(bitmap.height(), area.Rect.Bottom);
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = left; x < right; ++x)
            if (area.Mask.Admits(line[x])) paint(x, y, line[x]);
    }
}

}  // namespace tavomir
