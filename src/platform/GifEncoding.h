// Pictures encoded as single-frame GIF files through giflib.
#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>

namespace tavomir {

// The picture as the bytes of a GIF file, its colours taken exactly when it has at most 256 of
// them and otherwise mapped to the nearest colour of a fixed 6 x 7 x 6 colour cube; the alpha
// channel is dropped. With a transparent colour that is one of the picture's exact colours, that
// colour is marked transparent in a graphic control block. Empty when the picture is null or
// giflib fails.
QByteArray EncodeGif(const QImage& picture, std::optional<QRgb> transparentColor = std::nullopt);

// How the frames of an animated GIF are shown and stored.
struct TGifAnimation {
    int DelayHundredths = 100;            // per frame, in hundredths of a second
    std::optional<QRgb> TransparentColor;  // frames then restore the previous picture when they end
    bool SinglePalette = false;           // one global colour table, no table per frame
    bool Packed = false;                  // each colour table holds only the colours it uses
};

// The frames as an animated GIF that loops for ever: each frame reduced to a fixed palette of
// 252 colours (a 6 x 7 x 6 cube) with Burkes error diffusion, the same size as the first frame.
// The source is asked for one frame at a time. Empty when a frame is null or giflib fails.
QByteArray EncodeAnimatedGif(int frameCount, const std::function<QImage(int index)>& frame,
                             const TGifAnimation& animation);

}  // namespace tavomir
