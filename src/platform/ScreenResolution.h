// ScreenPixelsPerInch: the display's logical resolution, against which font sizes in points are
// scaled to the card bitmap's resolution.
#pragma once

namespace tavomir {

// The primary screen's logical dots per inch; 96 without a screen (batch mode on a server).
double ScreenPixelsPerInch();

}  // namespace tavomir
