// The glyph lookup of the game-icon window, which HTMLKEY asks for "gameicons_auto": a window
// that plays the game-icon role and knows its icons by name offers it beside that role.
#pragma once

#include <QString>

namespace tavomir {

class IGameIconGlyphs {
public:
    virtual ~IGameIconGlyphs() = default;
    // The character reference of the icon named by the text without its first and last
    // character ("(ace)" names ace); empty when no icon has that name.
    virtual QString IconGlyph(const QString& text) const = 0;
};

}  // namespace tavomir
