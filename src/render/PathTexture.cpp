// Pictures tiled inside paths.
#include "render/PathTexture.h"

#include <QPainter>

namespace tavomir {

void TileGraphicInPath(QImage& bitmap, const QImage& picture, const QRect& rectangle, const QPainterPath& path) {
    if (bitmap.isNull()) return;
    QPainter painter(&bitmap);
    TileGraphicInPath(painter, picture, rectangle, path);
}

void TileGraphicInPath(QPainter& painter, const QImage& picture, const QRect& rectangle, const QPainterPath& path) {
    // A null picture has width and height 0, so the loops below would never advance; this test has
    // to stay ahead of them.
    if (picture.isNull() || rectangle.isEmpty()) return;
    painter.save();
    painter.setClipPath(path, Qt::ReplaceClip);
    // QRect::right() and bottom() name the last pixel inside, so the ends are summed here: left 10
    // and width 20 give 30, not 29.
    const int right = rectangle.left() + rectangle.width();
    const int bottom = rectangle.top() + rectangle.height();
    for (int y = rectangle.top(); y < bottom; y += picture.height())
        for (int x = rectangle.left(); x < right; x += picture.width()) painter.drawImage(x, y, picture);
    painter.restore();
}

}  // namespace tavomir
