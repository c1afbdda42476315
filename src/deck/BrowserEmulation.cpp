// The browser emulation as the engine sees it: no window has switched it on.
#include "deck/BrowserEmulation.h"

namespace tavomir {

bool IsBrowserEmulationOn() { return false; }

}  // namespace tavomir
