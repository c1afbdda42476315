// New work bitmaps for a build.
#include "deck/TWorkBitmaps.h"

#include <new>

#include "deck/TDeckProperties.h"

namespace tavomir {

namespace {

// Validation keeps the sizes within the bitmap budget; a bitmap the machine still cannot give is
// null, and the build cannot draw without it: it ends as when any other memory runs out.
QImage BlackBitmap(QSize size, QImage::Format format) {
    QImage bitmap(size, format);
    if (bitmap.isNull() && !size.isEmpty()) throw std::bad_alloc();
    bitmap.fill(Qt::black);
    return bitmap;
}

}  // namespace

QImage& TWorkBitmaps::Bitmap(int target) {
    MakePending(std::size_t(target));
    return FBitmaps.at(std::size_t(target));
}

const QImage& TWorkBitmaps::Bitmap(int target) const {
    MakePending(std::size_t(target));
    return FBitmaps.at(std::size_t(target));
}

void TWorkBitmaps::MakePending(std::size_t target) const {
    if (target >= FPending.size() || !FPending[target]) return;
    const TPendingBitmap pending = *FPending[target];
    FBitmaps[target] = BlackBitmap(pending.Size, pending.Format);
    FPending[target].reset();
}

void TWorkBitmaps::Recreate(QSize card, QSize canvas, QImage::Format canvasFormat) {
    FBitmaps.fill(QImage());
    FPending[TARGET_CARD] = TPendingBitmap{card, QImage::Format_RGB32};
    FPending[TARGET_CANVAS] = TPendingBitmap{canvas, canvasFormat};
    FPending[TARGET_CARD_LAYER] = TPendingBitmap{card, QImage::Format_RGB32};
    FPending[TARGET_CANVAS_LAYER] = TPendingBitmap{canvas, QImage::Format_RGB32};
    Fonts.fill(TCanvasFont());
}

}  // namespace tavomir
