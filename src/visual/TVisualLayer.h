// TVisualLayer: the positioned picture that shows one object of the visual editor, kept as a plain
// record so that the editor's model works without a window; the editor's view mirrors it.
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

namespace tavomir {

// A place in view pixels, kept in floats so that zooming and repeated moves never round it.
struct TFloatRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const TFloatRect&) const = default;
};

// How a layer's picture is painted over the card: as it is, with the pixels of the outer colour
// left out, or blended at the layer's master alpha.
enum class TVisualDrawMode : std::uint8_t { Opaque, Transparent, Blend };

// The colour that transparent tools leave out of their pictures.
inline constexpr QRgb VisualOuterColor = 0xFFFEFEFE;

struct TVisualLayer {
    TFloatRect Location;
    // 32-bit, stretched over the location: an object far larger than the card keeps a picture no
    // larger than a few cards.
    QImage Picture;
    TVisualDrawMode DrawMode = TVisualDrawMode::Opaque;
    QRgb OuterColor = VisualOuterColor;
    std::uint8_t MasterAlpha = 255;
    // The stacking order: the card area at 0, the block's objects from 1 in list order, frames at
    // 65534 and the grid on top at 65535.
    int Position = 0;
    bool Visible = true;
    // Off for a locked object: clicks go through it to what lies below.
    bool ReceivesMouse = true;
};

}  // namespace tavomir
