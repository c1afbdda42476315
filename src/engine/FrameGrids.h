// FRAME blocks: a character grid that draws a card's layout, turned into frame definitions.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// The frame lines of a grid, in the order the frames are found (rows top to bottom, each left
// to right): a region of one character, joined through left, right, upper and lower
// neighbours, becomes one frame spanning its bounding box; a cell whose character is one of
// the split characters (letter case ignored) is a frame of its own. Blank cells, and cells past
// the end of a shorter row, belong to no frame. Each line reads "<C>=x%,y%,w%,h%" with the
// percentages of the longest row and of the row count, rounded to one decimal.
QStringList FrameGridLines(const QStringList& rows, const QStringList& splitCharacters);

}  // namespace tavomir
