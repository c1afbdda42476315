// The factory of a deck's windows: the windows' library installs its own; batch mode and tests
// keep the windowless stand-ins.
#include "deck/host/IDeckWindows.h"

#include <utility>

#include "deck/host/THeadlessDeckWindows.h"
#include "platform/TProcessWide.h"

namespace tavomir {

namespace {

// Installed once by the windows' library at start; decks may be made on any thread.
TProcessWide<TDeckWindowsFactory>& InstalledFactory() {
    static TProcessWide<TDeckWindowsFactory> factory;
    return factory;
}

}  // namespace

void SetDeckWindowsFactory(TDeckWindowsFactory factory) { InstalledFactory().Set(std::move(factory)); }

std::unique_ptr<IDeckWindows> CreateDeckWindows(TDeck& deck) {
    if (const TDeckWindowsFactory factory = InstalledFactory().Get()) return factory(deck);
    return std::make_unique<THeadlessDeckWindows>();
}

}  // namespace tavomir
