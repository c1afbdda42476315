// TPreviewState: what the preview and page-layout window keeps for the engine, held by the
// deck so that a build draws and lays out pages without any window.
#pragma once

#include <QImage>

#include <QSize>

#include <array>

#include "deck/TDeckProperties.h"
#include "deck/TPageDecorations.h"

namespace tavomir {

struct TPreviewState {
    // The work bitmaps, indexed by the drawing target: card, canvas, card-sized layer and
    // canvas-sized layer. Empty until the page layout makes them for a build.
    std::array<QImage, 4> WorkBitmaps;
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
    // New work bitmaps for a build: the card and its layer at the card size, the canvas and its
    // layer at the canvas size, all black. The canvas takes the given pixel format.
    void RecreateWorkBitmaps(QSize card, QSize canvas, QImage::Format canvasFormat);
};

}  // namespace tavomir
