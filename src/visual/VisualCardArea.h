// The size of the visual editor's card area in view pixels, from the card's size in cm and the
// room the view gives.
#pragma once

#include <QSizeF>

namespace tavomir {

// 100 view pixels a cm when the card fits the view that way; otherwise the card's longer side
// takes the view's room (less a scroll bar) cut down to whole hundreds, at least 100, and the
// other side keeps the card's proportion.
QSizeF VisualCardArea(double cardWidthCm, double cardHeightCm, int viewWidth, int viewHeight, int scrollBarSize);

}  // namespace tavomir
