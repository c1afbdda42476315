// Places of visual objects: from a line's percentages, from the card bitmap, and the corner a line
// starts from.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "visual/TVisualLayer.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// Lines and extents: 1 from top-left to bottom-right, 2 bottom-left to top-right, 3 top-right to
// bottom-left, 4 bottom-right to top-left.
// items[first .. first + 3] -> x1, y1, x2, y2 (twoPoints) | x, y, width, height
// Each a number with an optional trailing "%"; unreadable numbers count as 0.
std::uint8_t LineDirection(const QStringList& items, int firstPositionItem, bool twoPoints);

// The tool's four position items (from the second parameter, or the third for the text tools),
// each a number followed by "%" or exactly "0", as a place on the card area (view pixels): LINE
// and TRACK give two points, the others a corner and a size. None when an item is anything else
// or the tool takes no place from its parameters. The place is as written: a line drawn towards
// the left or upwards has its right side left of its left side. The deck's ORIGIN percentages
// scale the percentages as the build draws them.
std::optional<TFloatRect> RectFromParams(std::uint8_t tool, const QString& params, const TFloatRect& cardArea,
                                         double originPercentX = 100, double originPercentY = 100);

// A rectangle of the card bitmap (cardSizePx pixels) mapped onto the card area.
TFloatRect CardRectToView(const TFloatRect& cardArea, const TRectLTRB& cardRect, QSize cardSizePx);

// Left not greater than right and top not greater than bottom.
TFloatRect NormalizedRect(const TFloatRect& rect);

}  // namespace tavomir
