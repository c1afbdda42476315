// THeadlessDeckWindows: the windowless stand-in for a deck's three windows, used when the
// program runs without a display and in tests.
#pragma once

#include "deck/host/IDeckWindows.h"

#include <array>

namespace tavomir {

class THeadlessDeckWindows : public IDeckWindows {
public:
    bool HasWindow(TDeckWindow window) const override;
    void SetWindowVisible(TDeckWindow window, bool visible) override;
    void ReleaseWindow(TDeckWindow window) override;

    bool IsWindowVisible(TDeckWindow window) const;

private:
    struct TWindowState {
        bool Present = true;
        bool Visible = false;
    };

    static int Slot(TDeckWindow window) { return static_cast<int>(window); }

    std::array<TWindowState, 3> FWindows;
};

}  // namespace tavomir
