// The factory of a deck's windows: the windows' library installs its own; batch mode and tests
// keep the windowless stand-ins.
#include "deck/IDeckWindows.h"

#include <utility>

#include "deck/THeadlessDeckWindows.h"

namespace tavomir {

namespace {

TDeckWindowsFactory& InstalledFactory() {
    static TDeckWindowsFactory factory;
    return factory;
}

}  // namespace

void SetDeckWindowsFactory(TDeckWindowsFactory factory) { InstalledFactory() = std::move(factory); }

std::unique_ptr<IDeckWindows> CreateDeckWindows(TDeck& deck) {
    if (const TDeckWindowsFactory& factory = InstalledFactory()) return factory(deck);
    return std::make_unique<THeadlessDeckWindows>();
}

}  // namespace tavomir
