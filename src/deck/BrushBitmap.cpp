// The pattern bitmap of an image brush.
#include "deck/BrushBitmap.h"

#include <QPainter>

#include "deck/OutputImageServices.h"
#include "deck/TCardState.h"
#include "platform/PixelBudget.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The colour a transparent brush leaves out: mode 0 the first CHROMAKEY colour (the top-left
// pixel when there is none), 1 to 5 a corner or the centre of the picture, any other the top-left.
QRgb BrushKeyColor(const TCardState& state, const QImage& picture) {
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    switch (state.Drawing.ChromaKeyMode) {
        case 0:
            if (!state.Carried.Resources.ChromaKeyColors().empty()) {
                const TRgbBytes key = ColorToRgbBytes(state.Carried.Resources.ChromaKeyColors().front());
                return qRgb(key.Red, key.Green, key.Blue);
            }
            return picture.pixel(0, 0);
        case 2: return picture.pixel(right, 0);
        case 3: return picture.pixel(0, bottom);
        case 4: return picture.pixel(right, bottom);
        case 5: return picture.pixel(picture.width() / 2, picture.height() / 2);
        default: return picture.pixel(0, 0);
    }
}

}  // namespace

QImage LoadBrushBitmap(const TCardState& state, const QString& fileName, int width, TColor background,
                       bool proportional, bool transparent, int height) {
    // Through the deck's readers, which open regular files only and bound the picture's size.
    const QImage picture = LoadImageAsBitmap(fileName, 0);
    if (picture.isNull() || width <= 0) return {};
    if (proportional || height == 0) height = RoundHalfEvenInt(double(width) * picture.height() / picture.width());
    if (!FitsPixelBudget(width, height, MaxBitmapPixels)) return {};
    QImage brush(width, std::max(1, height), QImage::Format_RGB32);
    if (brush.isNull()) return {};
    const TRgbBytes fill = ColorToRgbBytes(background);
    brush.fill(qRgb(fill.Red, fill.Green, fill.Blue));
    const QImage stretched = picture.scaled(brush.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!transparent) return stretched;
    const QRgb key = BrushKeyColor(state, picture);
    for (int y = 0; y < brush.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(stretched.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(brush.scanLine(y));
        for (int x = 0; x < brush.width(); ++x)
            if (from[x] != key) to[x] = from[x];
    }
    return brush;
}

}  // namespace tavomir
