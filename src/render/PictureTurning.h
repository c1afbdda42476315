// Turning a picture that a directive draws: IMAGE, ICONS and the other picture directives turn
// their pictures the same way before they are placed.
#pragma once

#include <QImage>

#include "deck/TPictureMemo.h"

namespace tavomir {

struct TCardState;

// The decoded picture turned by the angle in degrees (copied unchanged for 0): the opaque picture
// onto a bitmap of its rotated bounds whose uncovered corners take the colour the card's colour
// key removes, the 32-bit picture, when there is one, with transparent corners. With keepSize the
// opaque picture keeps its own size instead, the turned corners cut off.
void TurnPicture(const TCardState& state, const TDecodedPicture& loaded, double angle, QImage& opaque,
                 QImage& withAlpha, bool keepSize = false);

}  // namespace tavomir
