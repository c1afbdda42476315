// The scroll-bar sizes of the current widget style, for windows that leave room for them.
#pragma once

namespace tavomir {

// The height of a horizontal scroll bar, in pixels.
int GetHScrollBarHeight();
// The width of a vertical scroll bar, in pixels.
int GetVScrollBarWidth();

}  // namespace tavomir
