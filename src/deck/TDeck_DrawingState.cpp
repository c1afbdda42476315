// TDeck's drawing state with logic of its own: its reset before a build, the colours COLORS
// samples from the card, the bounds of a colour for gradient fills, the default pen, the
// TRANSFORM corners and the vertex-style table.
#include "deck/TDeck.h"

#include <algorithm>

#include "deck/DominantColorInValueRange.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

constexpr QChar PartSeparator = QChar(0x00E7);  // "ç"

// The seven parts of a sampling text: x, y, x2, y2, the lowest and highest brightness, and the
// "+" and "-" terms that follow the colour.
struct TSampleParts {
    std::array<QString, 7> Parts;
    const QString& operator[](int number) const { return Parts[std::size_t(number - 1)]; }
};

// sample -> [ignored] "#" x { "ç" value } { ("+" | "-") text }
// "#" starts the first part, each "ç" the next of the parts 2 to 6, and "+" or "-" the last.
TSampleParts SplitSampleText(const QString& text) {
    TSampleParts split;
    int selected = 0;  // nothing before the first "#"
    int nextValuePart = 2;
    for (const QChar character : text) {
        if (character == u'#') {
            selected = 1;
        } else if (character == PartSeparator) {
            selected = nextValuePart;
            nextValuePart = std::min(nextValuePart + 1, 6);
        } else if (character == u'+' || character == u'-') {
            selected = 7;
            split.Parts[6] += character;
        } else if (selected > 0) {
            split.Parts[std::size_t(selected - 1)] += character;
        }
    }
    return split;
}

TColor PixelColor(const QImage& bitmap, int column, int row) {
    if (!bitmap.valid(column, row)) return 0;
    return PixelToColor(bitmap.pixel(column, row));
}

}  // namespace

void TDeck::ResetDrawingState() {
    FJobs.ClearZipPending();
    FCardState.Drawing.ChromaKeyMode = 1;
    FPen.EdgeType = 0;
    FPen.EdgeTip = 0;
    FPen.EdgeJoin = 0;
    FPen.EdgePattern.clear();
    FPen.EdgeNull = false;
    FPen.BrushStyle = 0;
    if (!FResources.BrushBitmap().isNull()) {
        FResources.SetBrushBitmap(QImage());
        FCardState.Drawing.BrushRelative = false;
        FCardState.Drawing.BrushTransparent = false;
        FCardState.Drawing.BrushProportional = false;
    }
    FHtmlStyleTags.ClearHtmlStyleTags();
    FResources.ResetKeys();
}

QString TDeck::SampleColorText(const QImage& bitmap, const QString& text) {
    const TSampleParts parts = SplitSampleText(text);
    if (parts[1].isEmpty() || parts[2].isEmpty()) return QStringLiteral("#000000") + parts[7];
    if (!parts[3].isEmpty() && !parts[4].isEmpty()) {
        const int minValue = ParseInteger(parts[5]).value_or(0);
        const int maxValue = ParseInteger(parts[6]).value_or(100);
        const int left = ParsePosX(parts[1], false);
        const int top = ParsePosY(parts[2], false);
        const int right = ParsePosX(parts[3], false);
        const int bottom = ParsePosY(parts[4], false);
        return ColorToHex(DominantColorInValueRange(bitmap, left, top, maxValue, minValue, bottom, right));
    }
    const int column = ParsePosX(parts[1], false);
    const int row = ParsePosY(parts[2], false);
    return ColorToHex(PixelColor(bitmap, column, row)) + parts[7];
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

bool TDeck::IsDefaultPen() const { return FPen.EdgeType == 0 && FPen.EdgeTip == 0 && FPen.EdgeJoin == 0; }

bool TDeck::HasTransform() const {
    TQuadCorners identity;
    InitIdentityQuad(identity);
    return !(CardState().TransformQuad == identity);
}

void TDeck::ResetTransform() { InitIdentityQuad(CardState().TransformQuad); }
void TDeck::SetTransform(const TQuadCorners& corners) { CardState().TransformQuad = corners; }
TQuadCorners TDeck::GetTransform() const { return CardState().TransformQuad; }

}  // namespace tavomir
