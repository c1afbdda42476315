// How a rendered card picture becomes the picture of a visual object's layer.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

#include "visual/TVisualLayer.h"

namespace tavomir {

class TDeck;

// The layer moves to the place; its picture is sized to the place (each side rounded up to a
// whole pixel, and at most a few times the card area's side), cleared to the outer colour, and
// shows the source area of the rendered card stretched over it, smoothed. An empty source area
// leaves the picture cleared.
void PutPictureInLayer(TVisualLayer& layer, const TFloatRect& place, const TFloatRect& cardArea, const QImage& rendered,
                       const QRect& source);

// Every pixel of the picture takes the alpha (0..255), its colour kept; a picture without an alpha
// channel is given one first.
void SetPictureAlpha(QImage& picture, std::uint8_t alpha);

// The draw mode that a tool's layer mode (0 opaque, 1 transparent, 2 transparent while the
// deck's font has a transparent background, 3 transparent when the HTMLTEXT flags of the other
// parameters hold "T" or "B", 4 a half blend) gives the layer. Modes 2 and 3 leave the layer as
// it was when their condition does not hold.
void ApplyLayerDrawMode(TVisualLayer& layer, std::uint8_t layerMode, const TDeck& deck, const QString& otherParams);

}  // namespace tavomir
