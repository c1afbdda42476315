// Pictures held as indices into a palette of their own colours, for the 4- and 8-bit files the
// BMP, PNG and TIFF writers make.
#pragma once

#include <QImage>
#include <QList>

namespace tavomir {

// The 16 colours of a 4-bit picture when its own colours are more than that.
QList<QRgb> SixteenColorPalette();

// The picture as an 8-bit indexed picture whose colour table holds at most 2^bitsPerPixel
// entries (bitsPerPixel 4 or 8). A picture with no more colours than that keeps them exactly,
// alpha included; one with more is quantised: 8 bits to a palette made for it, 4 bits to the 16
// colours above.
QImage PalettePicture(const QImage& picture, int bitsPerPixel);

}  // namespace tavomir
