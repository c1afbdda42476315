// Whether the web-browser control's emulation is at the Internet Explorer 11 level. The windows
// own that setting; below them it is never on.
#pragma once

namespace tavomir {

bool IsBrowserEmulationOn();

}  // namespace tavomir
