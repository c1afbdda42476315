// The pen, brush and two-pass fills of a shape directive.
#include "render/TShapeStyle.h"

#include <algorithm>

#include "render/ShapePen.h"
#include "deck/TDeck.h"

namespace tavomir {

bool StartShape(const TExecutorCall& call, const TExecutorParameters& parameters) {
    if (!parameters.Applies()) return false;
    call.Deck.SetLayerDrawn(true);
    return true;
}

int ReadThickness(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    if (!parameters.Has(index)) return 1;
    return std::max(1, call.Deck.ParseWidth(parameters.ForCard(index), call.Card == 0, true));
}

double ReadDeckUnit(const TExecutorCall& call, const TExecutorParameters& parameters, int index, bool horizontal) {
    const QString text = parameters.ForCard(index);
    if (text.isEmpty()) return 0;
    return horizontal ? call.Deck.ParseCoordX(text) : call.Deck.ParseCoordY(text);
}

TShapeStyle::TShapeStyle(const TExecutorCall& call, const TExecutorParameters& parameters, int borderIndex,
                         std::optional<int> fillIndex, int thicknessIndex)
    : FCall(call) {
    TDeck& deck = call.Deck;
    QString border = parameters.ForCard(borderIndex);
    if (border.isEmpty()) border = QStringLiteral("#000000");
    FThickness = ReadThickness(call, parameters, thicknessIndex);
    const bool fillGiven = fillIndex && parameters.Has(*fillIndex);
    FFills = PrepareShapeFills(deck, border, fillGiven ? parameters.ForCard(*fillIndex) : QString());
    const QColor penColor = ColorToQColor(deck.Colors().ParseColor(FFills.Border.ColorText));
    FPen = MakeShapePen(deck, call.State, penColor, FThickness);
    if (!fillIndex) return;
    if (!fillGiven) FBrush = MakeShapeBrush(deck, penColor);
    else if (FFills.Inside.IsUsed) FBrush = MakeShapeBrush(deck, ColorToQColor(deck.Colors().ParseColor(FFills.Inside.ColorText)));
}

bool TShapeStyle::IsInsideFrame() const { return HasOutline() && FCall.Deck.Pen().EdgeType == 6; }

void TShapeStyle::Draw(const TRectLTRB& bounds, const std::function<void(QPainter&)>& paint) {
    Draw(bounds, bounds, paint);
}

void TShapeStyle::Draw(const TRectLTRB& bounds, const TRectLTRB& recorded, const std::function<void(QPainter&)>& paint) {
    const TDeck& deck = FCall.Deck;
    Paint(GrownByPen(bounds, FThickness), recorded, [&](QPainter& painter) {
        if (!deck.Resources().BrushBitmap().isNull() && deck.CardState().Drawing.BrushRelative)
            painter.setBrushOrigin(FBrushOrigin.value_or(QPoint(bounds.Left, bounds.Top)));
        paint(painter);
    });
}

void TShapeStyle::DrawLines(const TRectLTRB& box, const std::function<void(QPainter&)>& paint) {
    const int half = FThickness / 2;
    const TRectLTRB area{box.Left - half, box.Top - half, box.Right - half + FThickness, box.Bottom - half + FThickness};
    Paint(area, box, paint);
}

void TShapeStyle::Paint(const TRectLTRB& gradientArea, const TRectLTRB& recorded,
                        const std::function<void(QPainter&)>& paint) {
    TDeck& deck = FCall.Deck;
    if (FCall.Target) {
        QImage& target = *FCall.Target;
        {
            QPainter painter(&target);
            painter.setPen(FPen);
            painter.setBrush(FBrush);
            paint(painter);
        }
        PaintFillGradients(deck, target, FFills, gradientArea);
    }
    deck.RecordObjectRect(recorded.Left, recorded.Top, recorded.Right, recorded.Bottom);
}

}  // namespace tavomir
