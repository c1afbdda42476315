// The game-icon window's services before the window exists: no font, no glyph.
#include "deck/GameIconsWindow.h"

namespace tavomir {

bool IsIconFontLoaded() { return false; }

bool PrepareIconFont(const QString&, bool) { return false; }

QString GlyphForKey(const QString&) { return {}; }

TFileResult SaveIconImage(const QString& fileName, const QString&, int, const QString&) {
    return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the icon font is not loaded")));
}

}  // namespace tavomir
