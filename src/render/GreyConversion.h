// Grey conversions of pictures, for IMAGE's grey flag.
#pragma once

#include <QImage>

namespace tavomir {

// Every pixel becomes grey round(0.30 red + 0.59 green + 0.11 blue).
void GrayscaleBitmap24(QImage& bitmap);
// Grey by luminance (0.2125 red + 0.7154 green + 0.0721 blue), alpha kept.
void GrayscaleBitmap32(QImage& bitmap);

}  // namespace tavomir
