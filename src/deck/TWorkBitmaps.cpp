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

void TWorkBitmaps::Recreate(QSize card, QSize canvas, QImage::Format canvasFormat) {
    Bitmaps[TARGET_CARD] = BlackBitmap(card, QImage::Format_RGB32);
    Bitmaps[TARGET_CANVAS] = BlackBitmap(canvas, canvasFormat);
    Bitmaps[TARGET_CARD_LAYER] = BlackBitmap(card, QImage::Format_RGB32);
    Bitmaps[TARGET_CANVAS_LAYER] = BlackBitmap(canvas, QImage::Format_RGB32);
    Fonts.fill(TCanvasFont());
}

}  // namespace tavomir
