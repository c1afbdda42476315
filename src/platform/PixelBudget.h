// The largest bitmaps a run makes, stated once: the card, canvas and page bitmaps a build draws
// into, and the pictures it reads from files.
#pragma once

#include <QSize>
#include <QString>

#include <algorithm>

namespace tavomir {

// 400 MB in 32 bits. A poker card at 300 DPI is under 1 megapixel and an A3 page at 600 DPI about
// 70, while a bitmap far beyond this would take gigabytes before the first line is drawn.
constexpr qint64 MaxBitmapPixels = 100'000'000;

// The card and the canvas are each drawn with a layer of their size beside them, so each gets
// half the budget: the four work bitmaps together stay within 800 MB.
constexpr qint64 MaxWorkBitmapPixels = MaxBitmapPixels / 2;

// A picture may be twice as large as the card it is drawn on, so that artwork made for a large
// card at a finer resolution still reads; never less than the bitmap budget.
constexpr qint64 PicturePixelBudget(qint64 cardPixels) { return std::max(MaxBitmapPixels, 2 * cardPixels); }

// The largest picture any card allows: the bound of the readers themselves.
constexpr qint64 MaxPicturePixels = PicturePixelBudget(MaxWorkBitmapPixels);

// Whether a bitmap of this size may be made; sizes of 0 or below pass (they make no bitmap), a
// size that is no number does not. In doubles, so that a size of 1e30 pixels is told as it is.
constexpr bool FitsPixelBudget(double width, double height, qint64 budget) {
    return width <= 0 || height <= 0 || width * height <= double(budget);
}

// "17717 x 17717 pixels is over the limit of 100 megapixels".
QString OverPixelBudgetText(double width, double height, qint64 budget);
// "Image too large <file>: 60000 x 60000 pixels is over the limit of 100 megapixels".
QString PictureTooLargeText(const QString& fileName, double width, double height, qint64 budget);

}  // namespace tavomir
