// Small routines shared by the drawing, page-layout and table code: snapping and fitting
// numbers, a half turn of a card bitmap, the rhombus shape, a PNG read into a plain bitmap, a
// random permutation and the desktop folder.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/FileResult.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// step * trunc(value / step): the multiple of the step next to the value on the side of zero.
// A step of 0 leaves the value as it is (no grid).
int RoundDownToMultiple(int value, int step);
// step * round(value / step), halves to even; with zeroBecomesStep a result of 0 is the step.
double SnapToStep(bool zeroBecomesStep, double step, double value);
// A channel value 0..255 as a rounded percentage 0..100.
int ByteToPercent(int value);
// Whether a candidate size passes the limit. With widthOnly: false when the width is that of the
// previous size, else whether the width exceeds the limit's. Otherwise: with the previous width,
// whether the height exceeds the limit's; with another width, whether either side does.
bool SizeExceedsLimit(QSizeF candidate, QSizeF limit, QSizeF previous, bool widthOnly);
// A SAVEPDF option code: 0, 1 and 3 stand, every other code means 2.
int NormalizeModeCode(std::uint8_t code);

// Turns the bitmap upside down: pixel (x, y) takes pixel (width - 1 - x, height - 1 - y).
void RotateBitmap180(QImage& bitmap);
// The rhombus whose corners touch the middles of the sides of the area (right and bottom
// exclusive), drawn with the painter's pen and brush.
void DrawRhombusShape(QPainter& painter, int left, int top, int bottom, int right);
// The bitmap takes the PNG's size and colours, its alpha dropped (an opaque 32-bit bitmap).
// The reason, with the bitmap unchanged, when the file cannot be read as a PNG.
TFileResult LoadPngIntoBitmap(QImage& bitmap, const QString& fileName);

// The first count cells of the cells (grown when shorter) become 0 .. count - 1 in a random
// order of the run's generator: each number is taken from a random place of the ones left.
void RandomPermutation(std::vector<int>& cells, int count, TProgramRandom& random);

// The user's desktop folder, with a trailing "/".
QString DesktopFolder();

}  // namespace tavomir
