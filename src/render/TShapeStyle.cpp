// The pen, brush and two-pass fills of a shape directive.
#include "render/TShapeStyle.h"

#include <algorithm>

#include "render/ShapePen.h"
#include "deck/TDeck.h"

namespace tavomir {

namespace {

int ReadThickness(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    if (!parameters.Has(index)) return 1;
    return std::max(1, call.Deck.ParseWidth(parameters.ForCard(index), call.Card == 0, true));
}

}  // namespace

TShapeStyle::TShapeStyle(const TExecutorCall& call, const TExecutorParameters& parameters, int borderIndex,
                         int fillIndex, int thicknessIndex)
    : FCall(call) {
    TDeck& deck = call.Deck;
    QString border = parameters.ForCard(borderIndex);
    if (border.isEmpty()) border = QStringLiteral("#000000");
    FThickness = ReadThickness(call, parameters, thicknessIndex);
    const bool fillGiven = parameters.Has(fillIndex);
    FFills = PrepareShapeFills(deck, border, fillGiven ? parameters.ForCard(fillIndex) : QString());
    const QColor penColor = ColorToQColor(deck.Colors().ParseColor(FFills.Border.ColorText));
    FPen = MakeShapePen(deck, call.State, penColor, FThickness);
    if (!fillGiven) FBrush = MakeShapeBrush(deck, penColor);
    else if (FFills.Inside.IsUsed) FBrush = MakeShapeBrush(deck, ColorToQColor(deck.Colors().ParseColor(FFills.Inside.ColorText)));
}

bool TShapeStyle::IsInsideFrame() const { return HasOutline() && FCall.Deck.Pen().EdgeType == 6; }

void TShapeStyle::Draw(const TRectLTRB& bounds, const std::function<void(QPainter&)>& paint) {
    TDeck& deck = FCall.Deck;
    if (!FCall.Target) return deck.RecordObjectRect(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    QImage& target = *FCall.Target;
    {
        QPainter painter(&target);
        painter.setPen(FPen);
        painter.setBrush(FBrush);
        if (!deck.Resources().BrushBitmap().isNull() && deck.CardState().Drawing.BrushRelative)
            painter.setBrushOrigin(bounds.Left, bounds.Top);
        paint(painter);
    }
    PaintShapeGradients(deck, target, FFills, bounds, FThickness);
    deck.RecordObjectRect(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
}

}  // namespace tavomir
