// TDeck's drawing target: the four work bitmaps that drawing lines go into and the choice
// between them.
#include "deck/TDeck.h"

namespace tavomir {

namespace {

// The canvas keeps the deck's DEPTH where the painter can draw into it: 16 bit, or 24 bit held
// as 32-bit pixels. The painter cannot draw into palette pictures, so the 4- and 8-bit depths
// draw at 24 bit too.
QImage::Format CanvasFormat(std::uint8_t depthCode) {
    return depthCode == 2 ? QImage::Format_RGB555 : QImage::Format_RGB32;
}

QImage BlackBitmap(QSize size, QImage::Format format) {
    QImage bitmap(size, format);
    bitmap.fill(Qt::black);
    return bitmap;
}

}  // namespace

void TPreviewState::RecreateWorkBitmaps(QSize card, QSize canvas, QImage::Format canvasFormat) {
    WorkBitmaps[TARGET_CARD] = BlackBitmap(card, QImage::Format_RGB32);
    WorkBitmaps[TARGET_CANVAS] = BlackBitmap(canvas, canvasFormat);
    WorkBitmaps[TARGET_CARD_LAYER] = BlackBitmap(card, QImage::Format_RGB32);
    WorkBitmaps[TARGET_CANVAS_LAYER] = BlackBitmap(canvas, QImage::Format_RGB32);
    WorkFonts.fill(TCanvasFont());
}

QImage& TDeck::TargetBitmap() { return FPreview.WorkBitmap(CardState().TargetBitmap); }

void TDeck::RecreateWorkBitmaps() {
    FPreview.RecreateWorkBitmaps(QSize(GetCardPixelWidth(), GetCardPixelHeight()),
                                 QSize(GetCanvasPixelWidth(), GetCanvasPixelHeight()),
                                 CanvasFormat(FGeometry.DeckDepth));
}

}  // namespace tavomir
