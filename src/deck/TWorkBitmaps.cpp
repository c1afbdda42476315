// New work bitmaps for a build.
#include "deck/TWorkBitmaps.h"

#include "deck/TDeckProperties.h"

namespace tavomir {

namespace {

QImage BlackBitmap(QSize size, QImage::Format format) {
    QImage bitmap(size, format);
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
