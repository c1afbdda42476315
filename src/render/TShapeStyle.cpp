// The pen, brush and two-pass fills of a shape directive.
#include "render/TShapeStyle.h"

#include <algorithm>

#include "render/ShapePen.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDeck.h"

namespace tavomir {

// Turns a shape line's parameters into a pen, a brush and fills, then paints whatever the caller's
// callback draws with them. StartShape decides whether the line applies to the card. The
// constructor reads the colours and thickness, and Draw and DrawLines differ in the areas they
// hand to Paint, where painting, gradients and recording happen in that order.
bool StartShape(const TExecutorCall& call, const TExecutorParameters& parameters) {
    if (!parameters.Applies()) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    return true;
}

int ReadThickness(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    if (!parameters.Has(index)) return 1;
    return std::max(1, ParseWidth(call.Deck.Geometry(), call.State, parameters.ForCard(index), call.Card == 0, true));
}

double ReadDeckUnit(const TExecutorCall& call, const TExecutorParameters& parameters, int index, bool horizontal) {
    const QString text = parameters.ForCard(index);
    if (text.isEmpty()) return 0;
    const TDeckGeometry& units = call.Deck.Geometry();
    return horizontal ? ParseCoordX(units, call.State, text) : ParseCoordY(units, call.State, text);
}

// The call is kept by reference, so it has to outlive the style.
TShapeStyle::TShapeStyle(const TExecutorCall& call, const TExecutorParameters& parameters, int borderIndex,
                         std::optional<int> fillIndex, int thicknessIndex)
    : FCall(call) {
    TDeckColors& colors = call.State.Carried.Colors;
    QString border = parameters.ForCard(borderIndex);
    if (border.isEmpty()) border = QStringLiteral("#000000");
    FThickness = ReadThickness(call, parameters, thicknessIndex);
    const bool fillGiven = fillIndex && parameters.Has(*fillIndex);
    FFills = PrepareShapeFills(call.State, border, fillGiven ? parameters.ForCard(*fillIndex) : QString());
    const QColor penColor = ColorToQColor(colors.ParseColor(FFills.Border.ColorText));
    FPen = MakeShapePen(call.State, penColor, FThickness);
    if (!fillIndex) return;
    // An absent fill reuses the pen's colour. One that is given but unused leaves FBrush at Qt's
    // default, which fills nothing.
    if (!fillGiven) FBrush = MakeShapeBrush(call.State, penColor);
    else if (FFills.Inside.IsUsed)
        FBrush = MakeShapeBrush(call.State, ColorToQColor(colors.ParseColor(FFills.Inside.ColorText)));
}

bool TShapeStyle::IsInsideFrame() const { return HasOutline() && FCall.State.Carried.Pen.EdgeType == 6; }

void TShapeStyle::Draw(const TRectLTRB& bounds, const std::function<void(QPainter&)>& paint) {
    Draw(bounds, bounds, paint);
}

void TShapeStyle::Draw(const TRectLTRB& bounds, const TRectLTRB& recorded, const std::function<void(QPainter&)>& paint) {
    const TCardState& state = FCall.State;
    Paint(GrownByPen(bounds, FThickness), recorded, [&](QPainter& painter) {
        // Without a brush picture, or without BrushRelative, the painter keeps its default origin.
        if (!state.Carried.Resources.BrushBitmap().isNull() && state.Drawing.BrushRelative)
            painter.setBrushOrigin(FBrushOrigin.value_or(QPoint(bounds.Left, bounds.Top)));
        paint(painter);
    });
}

void TShapeStyle::DrawLines(const TRectLTRB& box, const std::function<void(QPainter&)>& paint) {
    const int half = FThickness / 2;
    // The box grows by the whole thickness, an odd pixel going right and down: at thickness 3 half
    // is 1, so 10 to 20 becomes 9 to 22.
    const TRectLTRB area{box.Left - half, box.Top - half, box.Right - half + FThickness, box.Bottom - half + FThickness};
    Paint(area, box, paint);
}

void TShapeStyle::Paint(const TRectLTRB& gradientArea, const TRectLTRB& recorded,
                        const std::function<void(QPainter&)>& paint) {
    if (FCall.Target) {
        QImage& target = *FCall.Target;
        {
            // The inner scope ends this painter before the gradients work on the same image.
            QPainter painter(&target);
            painter.setPen(FPen);
            painter.setBrush(FBrush);
            paint(painter);
        }
        PaintFillGradients(FCall.State, target, FFills, gradientArea);
    }
    // Recorded even without a target, so a call that paints nothing still leaves its area.
    RecordObjectRect(FCall.Deck.Geometry(), FCall.State, recorded.Left, recorded.Top, recorded.Right, recorded.Bottom);
}

}  // namespace tavomir
