// DrawGraphicTransformed: how every directive composes a picture onto a card. An area of the
// picture goes into a 32-bit working copy, which is mirrored, skewed, projected, keyed, made
// transparent (evenly, by a gradient or by a PNG mask), colour-adjusted, and then stretched or
// tiled onto an area of the card with one of sixteen blend modes.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

#include "deck/InitIdentityQuad.h"
#include "platform/TResult.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

class TDeck;
struct TCardState;

// Everything about one composition but the canvas, the picture and the two areas.
struct TPictureDrawing {
    bool Transparent = false;  // apply the colour key (or the ramp)
    bool Tiling = false;
    bool Project = false;      // carry the corners to Corners
    int TileWidth = 0;         // pixels; 0: from the picture's size and TileFactor
    int TileHeight = 0;
    TDrawParams Params;
    bool MirrorH = false;
    bool MirrorV = false;
    std::uint8_t KeyMode = 6;  // CHROMAKEY's mode; 6 keys nothing
    double SkewX = 0;          // x' = x + SkewX * y
    double SkewY = 0;          // y' = y + SkewY * x
    QString TintText;          // COLOR's "#RRGGBB" channel gains, or empty
    QString BriConSatText;     // brightness, contrast, saturation as "#RRGGBB", or empty
    std::uint8_t StretchFilter = 2;
    std::uint8_t BlendMode = 0;  // 0 SOLID .. 15 BLENDMOD
    QString MaskFile;            // a PNG whose alpha becomes the picture's; empty for none
    QImage Mask;                 // MaskFile decoded, when the caller had it decoded already
    double TileFactor = 1.0;
    std::vector<TColor> KeyColors;
    std::vector<int> KeyTolerances;
    TQuadCorners Corners;
    TProgramRandom* Random = nullptr;  // the run's generator, for gradients with scatter
    // Pictures that come back card after card (a file, an icon) keep their stretched rows for the
    // next card; a layer painted for one card only would push them out of that small memory.
    bool DrawnAgain = true;
};

// Alpha from where each pixel lies between two colours, instead of the colour key.
struct TColorRamp {
    bool On = false;
    TColor Color0 = 0;  // becomes transparent
    TColor Color1 = 0;  // stays opaque
};

// Drawn, or the malformed colour text that kept the picture from being drawn.
using TComposeResult = TResult<void>;

// The area of a left, top, right, bottom rectangle (right and bottom exclusive).
inline QRect ToQRect(const TRectLTRB& rect) {
    return QRect(QPoint(rect.Left, rect.Top), QSize(rect.Right - rect.Left, rect.Bottom - rect.Top));
}

// The card's IMAGEFILTER filter, blend and mask, CHROMAKEY mode, colours and levels, COLOR's
// texts, tile factor and TRANSFORM corners, with default draw parameters; random picks come from
// the card's generator.
TPictureDrawing DeckPictureDrawing(const TDeck& deck, TCardState& state);

// Draws sourceRect of the picture (its alpha dropped) into targetRect of the canvas, a 32-bit
// picture that stays opaque. An empty target rectangle draws nothing.
TComposeResult DrawGraphicTransformedEx(QImage& canvas, const QImage& picture, const QRect& sourceRect,
                                        const QRect& targetRect, const TPictureDrawing& drawing,
                                        const TColorRamp& ramp);
TComposeResult DrawGraphicTransformed(QImage& canvas, const QImage& picture, const QRect& sourceRect,
                                      const QRect& targetRect, const TPictureDrawing& drawing);
// The same for a picture whose alpha channel counts (ARGB32).
TComposeResult DrawBitmap32Transformed(QImage& canvas, const QImage& picture, const QRect& sourceRect,
                                       const QRect& targetRect, const TPictureDrawing& drawing);

}  // namespace tavomir
