// TDeck's drawing state with logic of its own: its reset before a build, the bounds of a colour
// for gradient fills and the TRANSFORM corners.
#include "deck/TDeck.h"

#include <algorithm>


namespace tavomir {

namespace {

TColor PixelColor(const QImage& bitmap, int column, int row) {
    if (!bitmap.valid(column, row)) return 0;
    return PixelToColor(bitmap.pixel(column, row));
}

}  // namespace

void TDeck::ResetDrawingState() {
    FJobs.ClearZipPending();
    FCardState.Drawing.ChromaKeyMode = 1;
    CardState().Carried.Pen.EdgeType = 0;
    CardState().Carried.Pen.EdgeTip = 0;
    CardState().Carried.Pen.EdgeJoin = 0;
    CardState().Carried.Pen.EdgePattern.clear();
    CardState().Carried.Pen.EdgeNull = false;
    CardState().Carried.Pen.BrushStyle = 0;
    if (!Resources().BrushBitmap().isNull()) {
        Resources().SetBrushBitmap(QImage());
        FCardState.Drawing.BrushRelative = false;
        FCardState.Drawing.BrushTransparent = false;
        FCardState.Drawing.BrushProportional = false;
    }
    HtmlStyleTags().ClearHtmlStyleTags();
    Resources().ResetKeys();
}

// The card at full resolution; each scan stops short of what the other corner already holds.
TColorBounds TDeck::FindColorBounds(const QImage& bitmap, TColor color) const {
    const int columns = std::min(GetCardPixelWidth(), bitmap.width());
    const int rows = std::min(GetCardPixelHeight(), bitmap.height());
    TColorBounds bounds{QPoint(0, 0), QPoint(GetCardPixelWidth() - 1, GetCardPixelHeight() - 1)};
    QPoint& low = bounds.MinCorner;
    QPoint& high = bounds.MaxCorner;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns && column <= low.x(); ++column)
            if (PixelColor(bitmap, column, row) == color) {
                low.setX(std::min(low.x(), column));
                low.setY(std::min(low.y(), row));
            }
    for (int row = rows - 1; row >= 0; --row)
        for (int column = columns - 1; column >= 0 && column >= high.x(); --column)
            if (PixelColor(bitmap, column, row) == color) {
                high.setX(std::max(high.x(), column));
                high.setY(std::max(high.y(), row));
            }
    return bounds;
}

bool TDeck::HasTransform() { return tavomir::HasTransform(CardState()); }
void TDeck::ResetTransform() { InitIdentityQuad(CardState().TransformQuad); }
void TDeck::SetTransform(const TQuadCorners& corners) { CardState().TransformQuad = corners; }

}  // namespace tavomir
