// The drawing resources of a deck: the vertex styles of a new deck and the resets of the key colours.
#include "deck/TDeckResources.h"

namespace tavomir {

TDeckResources::TDeckResources() { InitVertexStyles(); }

void TDeckResources::ResetHtmlKeys() {
    FHtmlKeyColors = {0xFFFFFF};
    FHtmlKeyLevels = {0};
}

void TDeckResources::ResetKeys() {
    FChromaKeyColors = {0xFFFFFF};
    FChromaKeyLevels = {0};
    ResetHtmlKeys();
}

// Styles 1 to 13 bend one way by 5 to 65 degrees, 14 to 26 the other way, and 27 to 52 are
// random lines of growing roughness.
void TDeckResources::InitVertexStyles() {
    for (int number = 1; number <= VertexStyleCount; ++number) {
        TVertexStyle& style = FVertexStyles[std::size_t(number - 1)];
        if (number <= 13) style = TVertexStyle{1, 4, 5.0 * number, 1, 0};
        else if (number <= 26) style = TVertexStyle{1, 4, 5.0 * number - 65, 2, 0};
        else style = TVertexStyle{0, 4, (number - 26) / 26.0, 0, 0};
    }
}

}  // namespace tavomir
