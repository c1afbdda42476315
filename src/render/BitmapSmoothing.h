// The four-neighbour smoothing pass over an area of a card bitmap.
#pragma once

#include <QImage>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// One pass over the columns x1..x2 and rows y1..y2 (both ends included, in either order, kept one
// pixel inside the bitmap): every channel becomes the sum of its four neighbours shifted right by
// two, all read from a copy taken first. Only 32-bit bitmaps without alpha or with it are smoothed.
void SmoothArea(QImage& bitmap, int x1, int y1, int x2, int y2);
// The same pass, changing only the pixels whose colour in the mask bitmap is the mask colour.
void SmoothAreaMasked(QImage& bitmap, const QImage& mask, TColor maskColor, int x1, int y1, int x2, int y2);
// The pass over the whole bitmap, its outermost ring left as it is.
void SmoothBitmap(QImage& bitmap);

}  // namespace tavomir
