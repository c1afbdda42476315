// The pixel-combine handlers of image placement: combine modes 1 to 15 replace each destination
// pixel by an operation on the source pixel and itself, channel by channel (alpha, red, green,
// blue), in integer arithmetic.
#pragma once

#include <QRgb>

namespace tavomir {

using TPixelCombine = QRgb (*)(QRgb source, QRgb destination);
// Combines a row of source pixels into a row of destination pixels, pixel by pixel.
using TRowCombine = void (*)(const QRgb* source, QRgb* destination, int count);

inline constexpr int PixelCombineModeCount = 15;

// The handler of a mode from 1 to 15; nullptr for any other mode (mode 0 is plain alpha blending).
TPixelCombine PixelCombineHandler(int mode);
// The same combine over whole rows, for drawing pictures; nullptr outside 1 to 15.
TRowCombine PixelCombineRowHandler(int mode);

}  // namespace tavomir
