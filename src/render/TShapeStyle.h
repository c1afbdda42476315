// How a shape directive outlines and fills its shape: the border and inside fills with their
// gradients, the pen of the line's thickness and the card's EDGE settings, the brush of the card's
// BRUSH settings; and the drawing of the shape with them, its gradient passes and its record.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <functional>
#include <optional>

#include "render/GradientFill.h"
#include "render/TExecutorParameters.h"

namespace tavomir {

// The start of every shape line: false when the card lies outside the range; otherwise the open
// layer is marked as drawn before the shape reads its values.
bool StartShape(const TExecutorCall& call, const TExecutorParameters& parameters);
// A position or length of the line in the deck's unit, across or down; 0 for an empty parameter.
double ReadDeckUnit(const TExecutorCall& call, const TExecutorParameters& parameters, int index, bool horizontal);
// The thickness at the index: a length across in pixels, not remembered; one pixel when the
// parameter is absent or the length below one pixel.
int ReadThickness(const TExecutorCall& call, const TExecutorParameters& parameters, int index);

class TShapeStyle {
public:
    // The parameters at the three positions: the border colour (empty: black), the fill (absent:
    // the border's colour; empty or EMPTY: hollow) and the thickness in the deck's unit (absent or
    // below one pixel: one pixel). Colours are read now, in that order. Without a fill position
    // the style is a line's: the pen alone, no brush.
    TShapeStyle(const TExecutorCall& call, const TExecutorParameters& parameters, int borderIndex,
                std::optional<int> fillIndex, int thicknessIndex);

    int Thickness() const { return FThickness; }
    bool HasOutline() const { return FPen.style() != Qt::NoPen; }
    // Whether the EDGE type keeps the outline inside the shape's area.
    bool IsInsideFrame() const;

    // Where a brush picture that BRUSH aligns with the shape starts instead of the shape's
    // top-left corner (a free polygon's first point).
    void SetBrushOrigin(QPoint origin) { FBrushOrigin = origin; }

    // Paints the shape with the pen and brush (a brush picture placed at the shape's top-left
    // corner, or the origin set, when BRUSH asked for it), then paints the gradients over the bounds grown by the
    // thickness, and records the bounds as the drawn and occupied area.
    void Draw(const TRectLTRB& bounds, const std::function<void(QPainter&)>& paint);
    // The same, recording another area than the bounds (a circle records the area it sits in).
    void Draw(const TRectLTRB& bounds, const TRectLTRB& recorded, const std::function<void(QPainter&)>& paint);
    // Lines: the pen's gradient covers the lines' box grown by half the thickness on every side,
    // which is recorded as it is.
    void DrawLines(const TRectLTRB& box, const std::function<void(QPainter&)>& paint);

private:
    void Paint(const TRectLTRB& gradientArea, const TRectLTRB& recorded, const std::function<void(QPainter&)>& paint);

    const TExecutorCall& FCall;
    TShapeFills FFills;
    QPen FPen;
    QBrush FBrush;
    int FThickness = 1;
    std::optional<QPoint> FBrushOrigin;
};

}  // namespace tavomir
