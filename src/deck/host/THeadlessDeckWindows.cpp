// THeadlessDeckWindows: the windowless stand-in for a deck's three windows.
#include "deck/host/THeadlessDeckWindows.h"

namespace tavomir {

// Each window is a pair of flags in an array indexed by its enum value. Releasing clears both, and
// since showing needs the presence flag, a released window stays hidden from then on.
bool THeadlessDeckWindows::HasWindow(TDeckWindow window) const { return FWindows[Slot(window)].Present; }

void THeadlessDeckWindows::SetWindowVisible(TDeckWindow window, bool visible) {
    TWindowState& state = FWindows[Slot(window)];
    if (state.Present) state.Visible = visible;
}

void THeadlessDeckWindows::ReleaseWindow(TDeckWindow window) { FWindows[Slot(window)] = {false, false}; }

bool THeadlessDeckWindows::IsWindowVisible(TDeckWindow window) const { return FWindows[Slot(window)].Visible; }

}  // namespace tavomir
