// TVisualSnap: the grid of the visual editor's card area and the arithmetic of a drag step: sizes
// snapped while dragging, squares with Shift, positions snapped on release.
#pragma once

#include "visual/TVisualLayer.h"

namespace tavomir {

class TVisualSnap {
public:
    // The card area spans (0, 0) to (areaWidth, areaHeight) view pixels and is cut into stepsH
    // columns and stepsV rows; a step count below 1 counts as 1 so that a step never exceeds the
    // card.
    TVisualSnap(double areaWidth, double areaHeight, double stepsH, double stepsV);

    double StepWidth() const { return FAreaWidth / FStepsH; }
    double StepHeight() const { return FAreaHeight / FStepsV; }

    // A drag step as the selection frame proposes it, adjusted: with sizeToGrid the width and
    // height snap to whole steps (never to 0), keeping the left and top; with square the shorter
    // side grows to the longer one.
    TFloatRect AdjustDragStep(const TFloatRect& proposed, bool sizeToGrid, bool square) const;
    // The place with its left and top on the nearest grid lines, its size kept.
    TFloatRect SnapPosition(const TFloatRect& place) const;

    // Whole percentages of the card area: round(value x 100 / width or height).
    int PixelsToPercentX(double value) const;
    int PixelsToPercentY(double value) const;

private:
    double FAreaWidth;
    double FAreaHeight;
    double FStepsH;
    double FStepsV;
};

// The place moved by the offset, each side rounded to a whole view pixel: how group members and
// the other objects of a frame follow the dragged object.
TFloatRect MovedByRounded(const TFloatRect& place, double offsetX, double offsetY);

inline float Width(const TFloatRect& place) { return place.Right - place.Left; }
inline float Height(const TFloatRect& place) { return place.Bottom - place.Top; }

}  // namespace tavomir
