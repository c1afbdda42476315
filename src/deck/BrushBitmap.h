// The pattern bitmap of an image brush: the picture sized to the brush, with its key colour left out
// on request.
#pragma once

#include <QImage>
#include <QString>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

struct TCardState;

// The picture stretched onto a new bitmap width pixels wide; its height keeps the picture's
// proportions when asked to or when height is 0. A background other than white fills the bitmap
// first; with transparent the picture's key colour (by the card's CHROMAKEY mode) is left out.
// A null image when the file cannot be read as a picture, or the bitmap would pass the bitmap
// budget.
QImage LoadBrushBitmap(const TCardState& state, const QString& fileName, int width, TColor background,
                       bool proportional, bool transparent, int height);

}  // namespace tavomir
