// The alpha of a mask picture stretched over an area.
#include "geometry/TScaledMask.h"

#include <algorithm>

#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

int ScaledIndex(int position, int span, int size) {
    return std::clamp(ScaleAndCap(position, std::max(span, 1), size), 0, size - 1);
}

std::vector<int> ScaledIndices(int span, int size) {
    std::vector<int> indices(static_cast<std::size_t>(span));
    for (int position = 0; position < span; ++position) indices[std::size_t(position)] = ScaledIndex(position, span, size);
    return indices;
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
    const int maskColumn = column >= 0 && column < FSpanWidth ? FColumns[std::size_t(column)]
                                                               : ScaledIndex(column, FSpanWidth, FMask.width());
    const int maskRow = row >= 0 && row < FSpanHeight ? FRows[std::size_t(row)]
                                                      : ScaledIndex(row, FSpanHeight, FMask.height());
    return qAlpha(reinterpret_cast<const QRgb*>(FMask.constScanLine(maskRow))[maskColumn]);
}

}  // namespace tavomir
