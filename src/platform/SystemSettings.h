// Settings of the system the program runs on: its version class, font smoothing and the size of
// the standard scroll bars.
#pragma once

namespace tavomir {

// The version class of a system version: 4.0 1, 4.1 2, 4.9 3, 5.0 4, 5.1 5, 5.2 6, 6.0 7, 6.1 8,
// any later version (10.0 included) 9, anything earlier 0. Versions compare as numbers.
int WindowsVersionCode(int major, int minor);
// The running system's class: this desktop counts as a current system (9), so the main window
// asks for taskbar progress, which reports false where the desktop has none.
int GetWindowsVersionCode();

// Whether text is drawn smoothed. The switch belongs to this program (the desktop's own setting
// is left alone); the text renderers turn smoothing off while it is off.
bool GetFontSmoothing();
void SetFontSmoothing(bool smoothing);

// The height of a horizontal and the width of a vertical scroll bar in pixels, as the windows
// layer reports them at start-up (17 until then).
int HorizontalScrollBarHeight();
int VerticalScrollBarWidth();
void SetScrollBarMetrics(int horizontalHeight, int verticalWidth);

}  // namespace tavomir
