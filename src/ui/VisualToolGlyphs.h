// The pictures of the visual editor's tools, by glyph number (VisualToolsTable's Tool column): the
// tool box's buttons and the commands list show them when the setting "img_buttons" is on.
#pragma once

#include <QPixmap>

#include <vector>

namespace tavomir {

inline constexpr int VisualToolGlyphSize = 24;

// One picture of VisualToolGlyphSize square per glyph number from 0 to the highest in the table;
// the numbers no tool uses stay null.
std::vector<QPixmap> VisualToolGlyphs();

}  // namespace tavomir
