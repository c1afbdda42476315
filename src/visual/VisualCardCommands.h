// Adding and removing the cards the visual editor shows, with every object's card switches.
#pragma once

namespace tavomir {

class TVisualEditorState;

// Cards added at the end show every object of the commands list.
void AddVisualCards(TVisualEditorState& state, int count);
// Drops the last card and every object's switch for it; false when only one card is left. The
// shown card steps back first when it is the last.
bool DeleteLastVisualCard(TVisualEditorState& state);

}  // namespace tavomir
