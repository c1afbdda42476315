// The game-icon window's services before the window exists: no font, no glyph.
#include "deck/GameIconsWindow.h"

namespace tavomir {

bool IsIconFontLoaded() { return false; }

bool PrepareIconFont(const QString&, bool) { return false; }

bool SaveIconImage(const QString&, const QString&, int, const QString&) { return false; }

}  // namespace tavomir
