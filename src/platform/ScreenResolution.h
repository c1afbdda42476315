// ScreenPixelsPerInch: the resolution against which font sizes in points and the screen pixels of
// HTML texts are scaled to the card bitmap's resolution.
#pragma once

namespace tavomir {

// One value for every run, whatever screen there is (or none): a build gives the same card in the
// window and in batch mode, on any display.
inline constexpr double ScreenPixelsPerInch = 96;

}  // namespace tavomir
