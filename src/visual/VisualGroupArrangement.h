// The arithmetic of the visual editor's group commands and position buttons: where the members of a
// group go when they are aligned or distributed, and where one object goes when it is put at a
// corner, an edge or the centre of the card, or stretched to the card's edges.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "visual/TVisualLayer.h"

namespace tavomir {

enum class TGroupAlignment { Top, Bottom, Left, Right, CenterHorizontal, CenterVertical };

// Each member's new place, in the members' order; none for a member that stays where it is. The
// edge alignments move only the members whose edge differs from the outermost one; the centre
// alignments move every member onto the mean of their centres. Sizes never change.
std::vector<std::optional<TFloatRect>> AlignGroup(TGroupAlignment alignment, const std::vector<TFloatRect>& members);

// Spreads the members' centres evenly between the left edge of the leftmost and the right edge
// of the rightmost (top and bottom when vertical), keeping those two where they are. Members are
// ordered by their centre rounded to a whole pixel; a member whose rounded centre another one
// already has takes no part. Nothing moves unless more than two members take part.
std::vector<std::optional<TFloatRect>> DistributeGroup(bool horizontal, const std::vector<TFloatRect>& members);

// A position button's click, by its caption: the first letter places the object vertically ("T"
// top, "C" centre, "B" bottom), the second horizontally ("L", "C", "R"); any other letter leaves
// that direction alone. The card area spans (0, 0) to (areaWidth, areaHeight); the size is kept.
TFloatRect AlignedToCard(const QString& caption, const TFloatRect& place, float areaWidth, float areaHeight);

// The same button released with the right mouse button: "CC" stretches the object over the card
// area, "Cx" over its height, "xC" over its width; any other caption moves only the edges it
// names to the card's edges, so that the object grows.
TFloatRect ExtendedToCard(const QString& caption, const TFloatRect& place, float areaWidth, float areaHeight);

}  // namespace tavomir
