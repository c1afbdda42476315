// TPreviewState: what the preview and page-layout window keeps for the engine, held by the
// deck so that a build draws and lays out pages without any window.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

#include "deck/TDeckProperties.h"
#include "deck/TPageDecorations.h"

namespace tavomir {

// The font a work bitmap draws its text with: FONT and FONTRANGE change it, it stays with its
// bitmap from line to line and card to card, and a new bitmap starts with the default. The size
// is in points at the screen's resolution, scaled to the deck's DPI as FONT reads it.
struct TCanvasFont {
    QString Name = QStringLiteral("DejaVu Sans");
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

struct TPreviewState {
    // The work bitmaps, indexed by the drawing target: card, canvas, card-sized layer and
    // canvas-sized layer. Empty until the page layout makes them for a build.
    std::array<QImage, 4> WorkBitmaps;
    // The font of each work bitmap, by the same index.
    std::array<TCanvasFont, 4> WorkFonts;
    // The paper of the page layout in cm, and its orientation (1 portrait, 0 landscape).
    double PaperWidth = 21;
    double PaperHeight = 29.7;
    std::uint8_t PaperOrientation = 1;
    // The OVERSAMPLE factor the page layout works with.
    double Oversample = 1;
    // The page header and footer labels and the watermark, as the last validation recorded them.
    TPageLabelList HeaderLabels;
    TPageLabelList FooterLabels;
    TPageWatermark PageImage;

    // No labels and no watermark, as every validation starts.
    void ClearPageDecorations();

    // Throws std::out_of_range for a target outside 0..3: drawing must never go astray.
    QImage& WorkBitmap(int target) { return WorkBitmaps.at(target); }
    TCanvasFont& WorkFont(int target) { return WorkFonts.at(target); }
    // New work bitmaps for a build: the card and its layer at the card size, the canvas and its
    // layer at the canvas size, all black, each with the default font. The canvas takes the
    // given pixel format.
    void RecreateWorkBitmaps(QSize card, QSize canvas, QImage::Format canvasFormat);
};

}  // namespace tavomir
