// TWorkBitmaps: the four bitmaps drawing lines go into (card, canvas, card layer, canvas layer),
// each with the font its text is drawn in.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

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

class TWorkBitmaps {
public:
    std::array<TCanvasFont, 4> Fonts;

    // Indexed by the drawing target (TTargetBitmap); empty until a build makes them. Throws
    // std::out_of_range for a target outside 0..3: drawing must never go astray.
    QImage& Bitmap(int target);
    const QImage& Bitmap(int target) const;
    TCanvasFont& Font(int target) { return Fonts.at(target); }
    // New bitmaps for a build: the card and its layer at the card size, the canvas and its layer
    // at the canvas size, all black, each with the default font. The canvas takes the given
    // pixel format. Each is made when it is first asked for: most decks never draw on the
    // canvas or a layer, and a child copy of a THREADS build paid for their memory at its start.
    void Recreate(QSize card, QSize canvas, QImage::Format canvasFormat);

private:
    struct TPendingBitmap {
        QSize Size;
        QImage::Format Format = QImage::Format_RGB32;
    };

    void MakePending(std::size_t target) const;

    // Made on first use, also through a const view: the bitmap is the same black one either way.
    mutable std::array<QImage, 4> FBitmaps;
    mutable std::array<std::optional<TPendingBitmap>, 4> FPending;
};

}  // namespace tavomir
