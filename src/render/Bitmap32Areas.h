// Areas of 32-bit pictures drawn onto other areas, resampled when their sizes differ.
#pragma once

#include <QImage>
#include <QRect>

#include "render/PictureResampler.h"

namespace tavomir {

// The source area drawn onto the destination area of the ARGB32 destination: pixels copied as
// they are (alpha included, nothing blended), stretched with the filter when the sizes differ.
// The parts of either area that lie outside their picture are left out; an empty area draws
// nothing.
void DrawBitmap32Area(const QImage& source, QImage& destination, const QRect& sourceArea, const QRect& destinationArea,
                      TStretchFilter filter);
// The same within one picture; the areas may overlap.
void CopyBitmap32Area(QImage& bitmap, const QRect& sourceArea, const QRect& destinationArea, TStretchFilter filter);

}  // namespace tavomir
