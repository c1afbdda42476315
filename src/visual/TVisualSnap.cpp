// The visual editor's grid arithmetic.
#include "visual/TVisualSnap.h"

#include "render/DrawingSupport.h"

#include <algorithm>
#include <cmath>

namespace tavomir {

namespace {

// Turns drag rectangles into grid-aligned ones and view pixels into card percentages. The
// constructor cleans its four inputs once through the two helpers here, so the later divisions by
// area or step count need no checks of their own.
double AtLeastOneStep(double steps) { return std::isfinite(steps) && steps >= 1 ? steps : 1; }
// Zero, negative, infinite and NaN lengths become 1, since PixelsToPercentX and PixelsToPercentY
// divide by them.
double AtLeastOnePixel(double length) { return std::isfinite(length) && length > 0 ? length : 1; }

}  // namespace

TVisualSnap::TVisualSnap(double areaWidth, double areaHeight, double stepsH, double stepsV)
    : FAreaWidth(AtLeastOnePixel(areaWidth)),
      FAreaHeight(AtLeastOnePixel(areaHeight)),
      FStepsH(AtLeastOneStep(stepsH)),
      FStepsV(AtLeastOneStep(stepsV)) {}

TFloatRect TVisualSnap::AdjustDragStep(const TFloatRect& proposed, bool sizeToGrid, bool square) const {
    TFloatRect adjusted = proposed;
    if (sizeToGrid) {
        adjusted.Right = adjusted.Left + static_cast<float>(SnapToStep(true, StepWidth(), Width(proposed)));
        adjusted.Bottom = adjusted.Top + static_cast<float>(SnapToStep(true, StepHeight(), Height(proposed)));
    }
    // Squaring comes after snapping and copies the longer side, so the other side may leave its
    // own grid: 90 by 60 on steps of 30 by 20 becomes 90 by 90.
    if (square) {
        if (Width(adjusted) >= Height(adjusted)) adjusted.Bottom = adjusted.Top + Width(adjusted);
        else adjusted.Right = adjusted.Left + Height(adjusted);
    }
    return adjusted;
}

TFloatRect TVisualSnap::SnapPosition(const TFloatRect& place) const {
    const auto left = static_cast<float>(SnapToStep(false, StepWidth(), place.Left));
    const auto top = static_cast<float>(SnapToStep(false, StepHeight(), place.Top));
    return {left, top, left + Width(place), top + Height(place)};
}

// Halves round away from zero and nothing is clamped: on an area 600 wide, 45 gives 7.5 and so 8,
// and 660 gives 110.
int TVisualSnap::PixelsToPercentX(double value) const { return static_cast<int>(std::lround(value * 100 / FAreaWidth)); }
int TVisualSnap::PixelsToPercentY(double value) const { return static_cast<int>(std::lround(value * 100 / FAreaHeight)); }

TFloatRect MovedByRounded(const TFloatRect& place, double offsetX, double offsetY) {
    // Sides are rounded one by one, so a fractional size can change: 10.4 to 20.6 with offset 0
    // becomes 10 to 21.
    const auto moved = [](float side, double offset) { return static_cast<float>(std::round(side + offset)); };
    return {moved(place.Left, offsetX), moved(place.Top, offsetY), moved(place.Right, offsetX), moved(place.Bottom, offsetY)};
}

}  // namespace tavomir
