// The objects the visual editor's tool box adds: for each tool the parameter line it is drawn and
// placed with, the parameters it keeps, its data and how much of the commands list before it is
// replayed for its picture.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "visual/TVisualEditorState.h"

namespace tavomir {

// Gives the next free place of an object of width x height percent of the card, as
// "x%,y%,w%,h%" (TVisualEditorState::NextPlacement).
using TPlacementCursor = std::function<QString(int widthPercent, int heightPercent)>;

// The request that adds a new object of the tool: every card's range, no frame, drawn for card 1,
// no comment (so that the object's comment is the tool's caption). replayAll is the last position
// of the commands list, up to which the definitions are replayed for the tools that need them.
// None for a row that is no tool of the box.
std::optional<TVisualObjectRequest> ToolDefaultRequest(std::uint8_t tool, const QString& allCardsRange,
                                                       int replayAll, const TPlacementCursor& nextPlacement);

}  // namespace tavomir
