// TWorkBitmaps: the four bitmaps drawing lines go into (card, canvas, card layer, canvas layer),
// each with the font its text is drawn in.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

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

struct TWorkBitmaps {
    // Indexed by the drawing target (TTargetBitmap). Empty until a build makes them.
    std::array<QImage, 4> Bitmaps;
    std::array<TCanvasFont, 4> Fonts;

    // Throws std::out_of_range for a target outside 0..3: drawing must never go astray.
    QImage& Bitmap(int target) { return Bitmaps.at(target); }
    const QImage& Bitmap(int target) const { return Bitmaps.at(target); }
    TCanvasFont& Font(int target) { return Fonts.at(target); }
    // New bitmaps for a build: the card and its layer at the card size, the canvas and its layer
    // at the canvas size, all black, each with the default font. The canvas takes the given
    // pixel format.
    void Recreate(QSize card, QSize canvas, QImage::Format canvasFormat);
};

}  // namespace tavomir
