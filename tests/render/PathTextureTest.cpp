// A picture tiled inside a path: tiles step by the picture's size from the rectangle's corner
// while they start inside it, and only pixels inside the path change.
#include <gtest/gtest.h>

#include <QPainterPath>

#include "render/PathTexture.h"

namespace tavomir {
namespace {

const QRgb Paper = qRgb(255, 255, 255);

// Each pixel of the tile names its own position: red x, green y.
QImage PositionTile(int width, int height) {
    QImage tile(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) tile.setPixel(x, y, qRgb(x, y, 99));
    return tile;
}

TEST(PathTextureTest, TilesCoverTheRectangleInsideThePathOnly) {
    const QImage tile = PositionTile(7, 5);
    const struct {
        const char* Name;
        QRectF PathBox;
        QRect Rectangle;
        QRect Covered;  // the pixels that take the tiles
    } cases[] = {
        {"path inside the rectangle", {10, 10, 20, 20}, {5, 5, 50, 50}, {10, 10, 20, 20}},
        // The last tiles start inside the rectangle and are drawn whole beyond it.
        {"rectangle inside the path", {0, 0, 60, 60}, {5, 5, 10, 10}, {5, 5, 14, 10}},
        {"overlapping", {20, 0, 40, 12}, {3, 4, 30, 30}, {20, 4, 18, 8}},
        {"empty rectangle", {0, 0, 60, 60}, {5, 5, 0, 10}, {}},
    };
    for (const auto& entry : cases) {
        QImage bitmap(60, 60, QImage::Format_RGB32);
        bitmap.fill(Paper);
        QPainterPath path;
        path.addRect(entry.PathBox);
        TileGraphicInPath(bitmap, tile, entry.Rectangle, path);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const int tileX = (x - entry.Rectangle.left()) % 7, tileY = (y - entry.Rectangle.top()) % 5;
                const QRgb expected = entry.Covered.contains(x, y) ? tile.pixel(tileX, tileY) : Paper;
                ASSERT_EQ(bitmap.pixel(x, y), expected) << entry.Name << " at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace tavomir
