// Smoothing and grey conversion of pictures: the four-neighbour mean that the antialias flag and
// the procedural fills use, and the grey of IMAGE's grey flag.
#pragma once

#include <QImage>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// Each pixel of the columns and rows between the two corners (both included, the picture's
// outermost ring left out) becomes the mean of its four neighbours, read before any change.
// Only opaque (RGB32) pictures are smoothed.
void SmoothArea(QImage& bitmap, int x1, int y1, int x2, int y2);
// The same, only where the mask's pixel at the same place has the mask colour.
void SmoothAreaMasked(QImage& bitmap, const QImage& mask, TColor maskColor, int x1, int x2, int y1, int y2);
void SmoothBitmap(QImage& bitmap);
// Every pixel becomes grey round(0.30 red + 0.59 green + 0.11 blue).
void GrayscaleBitmap24(QImage& bitmap);
// Grey by luminance (0.2125 red + 0.7154 green + 0.0721 blue), alpha kept.
void GrayscaleBitmap32(QImage& bitmap);

}  // namespace tavomir
