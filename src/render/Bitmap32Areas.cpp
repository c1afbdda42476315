// Areas of 32-bit pictures drawn onto other areas.
#include "render/Bitmap32Areas.h"

#include <cstring>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The picture copied one to one with its top-left corner at the position; what falls outside the
// destination is left out.
void BlitPicture(const QImage& picture, QImage& destination, QPoint position) {
    const QRect covered = QRect(position, picture.size()).intersected(destination.rect());
    if (covered.isEmpty()) return;
    const int firstColumn = covered.left() - position.x();
    const std::size_t rowBytes = static_cast<std::size_t>(covered.width()) * sizeof(QRgb);
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y - position.y())) + firstColumn;
        auto* to = reinterpret_cast<QRgb*>(destination.scanLine(y)) + covered.left();
        std::memcpy(to, from, rowBytes);
    }
}

// The destination area that the visible part of the source area maps to, scaling each cut-off
// edge by the ratio of the two areas.
QRect MappedDestination(const QRect& sourceArea, const QRect& visibleSource, const QRect& destinationArea) {
    const double scaleX = double(destinationArea.width()) / sourceArea.width();
    const double scaleY = double(destinationArea.height()) / sourceArea.height();
    const auto scaled = [](int offset, double scale) { return RoundHalfEvenInt(offset * scale); };
    const int left = destinationArea.left() + scaled(visibleSource.left() - sourceArea.left(), scaleX);
    const int top = destinationArea.top() + scaled(visibleSource.top() - sourceArea.top(), scaleY);
    const int right = destinationArea.left() + scaled(visibleSource.right() + 1 - sourceArea.left(), scaleX);
    const int bottom = destinationArea.top() + scaled(visibleSource.bottom() + 1 - sourceArea.top(), scaleY);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

void DrawBitmap32Area(const QImage& source, QImage& destination, const QRect& sourceArea, const QRect& destinationArea,
                      TStretchFilter filter) {
    if (destination.depth() != 32 || sourceArea.isEmpty() || destinationArea.isEmpty()) return;
    const QRect visibleSource = sourceArea.intersected(source.rect());
    if (visibleSource.isEmpty()) return;
    const QRect target = visibleSource == sourceArea ? destinationArea
                                                     : MappedDestination(sourceArea, visibleSource, destinationArea);
    if (target.isEmpty()) return;
    const QImage part = source.copy(visibleSource).convertToFormat(QImage::Format_ARGB32);
    if (part.size() == target.size()) BlitPicture(part, destination, target.topLeft());
    else BlitPicture(StretchPicture(part, part.size(), target.size(), filter), destination, target.topLeft());
}

void CopyBitmap32Area(QImage& bitmap, const QRect& sourceArea, const QRect& destinationArea, TStretchFilter filter) {
    // The source is taken out first, so an overlapping destination reads the pixels as they were.
    const QRect visibleSource = sourceArea.intersected(bitmap.rect());
    if (visibleSource.isEmpty()) return;
    const QImage part = bitmap.copy(visibleSource);
    DrawBitmap32Area(part, bitmap, sourceArea.translated(-visibleSource.topLeft()), destinationArea, filter);
}

}  // namespace tavomir
