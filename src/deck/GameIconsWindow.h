// What the label functions ask of the game-icon window: the icon font ready, and one glyph saved
// as a picture. The window fills these in; until it exists the font is never ready and nothing
// is saved.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// The window's flag that the icon font and its name list are loaded.
bool IsIconFontLoaded();
// Loads the icon font and its name list "gameicons.txt" of the data folder, offering to fetch
// them when missing and asking is allowed; whether they are ready.
bool PrepareIconFont(const QString& text, bool mayAskToDownload);
// The glyph text of the icon named by the key without its first and last character; empty when
// no icon has that name.
QString GlyphForKey(const QString& key);
// Saves the glyph of the code (its 1-based position, or its name) at the size in pixels and the
// colour as a PNG with alpha; the reason when the file was not written.
TFileResult SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels, const QString& colorText);

}  // namespace tavomir
