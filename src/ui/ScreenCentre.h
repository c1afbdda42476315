// Windows that open in the middle of the screen, and out of the way of what they would cover.
#pragma once

#include <QRect>

class QWidget;

namespace tavomir {

// Moves the window, frame included, to the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);

// A window's frame that covers the kept rectangle goes down to just below it or, when the area
// has no room for it there, up to just above it; it stays where it is when it covers nothing kept
// or fits neither way.
QRect PlaceClearOf(const QRect& frame, const QRect& kept, const QRect& area);

}  // namespace tavomir
