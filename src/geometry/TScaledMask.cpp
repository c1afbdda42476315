// The alpha of a mask picture stretched over an area.
#include "geometry/TScaledMask.h"

#include <algorithm>

#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

int ScaledIndex(int position, int span, int size) {
    return std::clamp(ScaleAndCap(position, std::max(span, 1), size), 0, size - 1);
}

// An area far larger than any card (from a size the user mistyped) gets no table beyond this: its
// far pixels lie outside the card and are never asked for.
constexpr int MaxTableSpan = 1 << 16;

std::vector<int> ScaledIndices(int span, int size) {
    std::vector<int> indices(static_cast<std::size_t>(std::min(span, MaxTableSpan)));
    for (std::size_t position = 0; position < indices.size(); ++position)
        indices[position] = ScaledIndex(int(position), span, size);
    return indices;
}

int TableOrScaled(const std::vector<int>& table, int position, int span, int size) {
    if (position >= 0 && std::size_t(position) < table.size()) return table[std::size_t(position)];
    return ScaledIndex(position, span, size);
}

}  // namespace

TScaledMask::TScaledMask(const QImage& mask, int spanWidth, int spanHeight)
    : FMask(mask.isNull() ? QImage() : mask.convertToFormat(QImage::Format_ARGB32)),
      FSpanWidth(std::max(spanWidth, 1)),
      FSpanHeight(std::max(spanHeight, 1)) {
    if (FMask.isNull()) return;
    FColumns = ScaledIndices(FSpanWidth, FMask.width());
    FRows = ScaledIndices(FSpanHeight, FMask.height());
}

int TScaledMask::Alpha(int column, int row) const {
    const int maskColumn = TableOrScaled(FColumns, column, FSpanWidth, FMask.width());
    const int maskRow = TableOrScaled(FRows, row, FSpanHeight, FMask.height());
    return qAlpha(reinterpret_cast<const QRgb*>(FMask.constScanLine(maskRow))[maskColumn]);
}

}  // namespace tavomir
