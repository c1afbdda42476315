// Pictures encoded as single-frame GIF files through giflib.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace tavomir {

// The picture as the bytes of a GIF file, its colours taken exactly when it has at most 256 of
// them and otherwise mapped to the nearest colour of a fixed 6 x 7 x 6 colour cube; the alpha
// channel is dropped. With a transparent colour that is one of the picture's exact colours, that
// colour is marked transparent in a graphic control block. Empty when the picture is null or
// giflib fails.
QByteArray EncodeGif(const QImage& picture, std::optional<QRgb> transparentColor = std::nullopt);

}  // namespace tavomir
