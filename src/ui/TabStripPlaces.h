// Places on the script tab strip: the tab under a point and where the "Add new tab" button goes.
#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

namespace tavomir {

// The tabs are tried from the last to the first; -1 when no tab holds the point.
int TabIndexAt(const std::vector<QRect>& tabRects, QPoint point);

// Four pixels right of the rightmost tab, but never nearer than four pixels to the panel's
// right edge; two pixels below the top of the strip.
QPoint TabAddButtonPlace(int rightmostTabRight, int panelWidth, int buttonWidth, int stripTop);

}  // namespace tavomir
