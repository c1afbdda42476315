// The pixel effects COLORCHANGE runs on an area of a card instead of replacing colours: a
// weighted 5 x 5 mean, inversion, a scatter of pixels within their neighbourhood, square blocks
// and a sort of each row's pixels by brightness. They change RGB32 bitmaps and leave any other
// format alone.
#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "vocabulary/DeckRecords.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// The columns Left..Right and rows Top..Bottom, both ends included. A radius other than 0 leaves
// the pixels outside the area's rounded corners alone; a mask (ARGB32, null for none) fades each
// pixel's change by its alpha, stretched over the area.
struct TEffectArea {
    TRectLTRB Bounds;
    int CornerRadius = 0;
    QImage Mask;
};

// The 5 x 5 weights of a schema, row by row from two rows above the pixel: a digit weighs its
// value and any other character (or a missing one) 1; the divisor is their sum, or 1 when that is
// 0. An empty schema weighs every cell 1 and divides by 25.
struct TKernelWeights {
    std::array<int, 25> Weights{};
    int Divisor = 1;
};
TKernelWeights KernelWeights(const QString& schema);

// The cells a pixel may take its colour from: every cell whose character is not the digit 0;
// all 25 without a schema or when none is left.
std::array<bool, 25> ScatterCells(const QString& schema);

// Each pass reads a copy of the bitmap as the pass before left it. The two outermost rows and
// columns of the bitmap never change, since the window would reach past them.
void ApplyKernelFilter(QImage& bitmap, const TEffectArea& area, const QString& schema, int passes);
// Each channel c becomes 255 - c.
void InvertArea(QImage& bitmap, const TEffectArea& area);
// Each pass, every pixel takes the colour of a random allowed cell of its 5 x 5 neighbourhood in
// the copy; a noise other than 0 then adds to each channel a random amount from -noise / 2 up to
// noise - 1 - noise / 2. The draws come from the run's generator, so a SEED repeats them.
void ScatterArea(QImage& bitmap, const TEffectArea& area, const QString& schema, int noise, int passes,
                 TProgramRandom& random);
// Blocks of block x block pixels from the area's top-left corner take their mean colour; the
// area ends two pixels before Right and Bottom. A block below 1 is taken as 1.
void PixelateArea(QImage& bitmap, const TEffectArea& area, int block);
// In each row the pixels whose HSV value (percent) lies in low..high are sorted by it, darkest
// first or with descending brightest first, where equal values keep their order. A pixel out of
// that range stays where it is and none passes it, so each run between such pixels is sorted on
// its own. The row's pixels Left..Right + 1 take part.
void SortRowsByBrightness(QImage& bitmap, const TRectLTRB& bounds, bool descending, int low, int high);

}  // namespace tavomir
