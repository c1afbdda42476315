// Pictures tiled inside the outline of a path: the texture of text filled with a BRUSH picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace tavomir {

// The picture at its natural size in rows and columns from the rectangle's top-left corner
// until it covers the rectangle, drawn only inside the path (any earlier clip of the bitmap
// does not count). The caller builds the path from the text it would have drawn.
void TileGraphicInPath(QImage& bitmap, const QImage& picture, const QRect& rectangle, const QPainterPath& path);
// The same through a painter already at work on the bitmap; its state is kept.
void TileGraphicInPath(QPainter& painter, const QImage& picture, const QRect& rectangle, const QPainterPath& path);

}  // namespace tavomir
