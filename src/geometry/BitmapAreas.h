// Operations on rectangular areas of card bitmaps (QImage, 32 bits a pixel): tinting,
// recolouring, picking a transparency key, solid bitmaps, and the pie sector and text drawing
// that the executors share.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cstdint>

namespace tavomir {

// Every pixel of the w x h area inside the bitmap becomes round((p * old + (100 - p) * colour) / 100)
// per channel: p = 100 keeps it, p = 0 paints the colour.
void BlendAreaWithColor(QImage& bitmap, int x, int y, int width, int height, std::uint32_t color, int keepPercent);
// Columns x1..x2 - 1 and rows y1..y2 - 1: every pixel not of the key colour takes the new colour.
// Bitmaps of other than 32 bits a pixel are left alone.
void RecolorAllButKey(QImage& bitmap, int x1, int y1, int x2, int y2, std::uint32_t keyColor,
                      std::uint32_t newColor);
// A transparency key: where 0 the first colour of the colour list (white for none), 1..4 a corner
// of the area, 5 its centre, else the pixel (0, 0). A pixel outside the bitmap gives way to the
// pixel (0, 0); "#808080" stands in for a colour equal to the excluded one or none at all.
std::uint32_t PickKeyColor(const QImage& bitmap, int x, int y, int width, int height, std::uint32_t excludedColor,
                           int where, const QString& colorList);
// A new opaque bitmap of the size filled with the colour.
QImage CreateSolidBitmap(std::uint32_t color, int width, int height);
// The sector of the ellipse in the box from the start angle clockwise to the end angle (degrees
// clockwise from straight up), with the painter's pen and brush.
void DrawPieSector(QPainter& painter, int x, int y, int width, int height, double startDegrees, double endDegrees);
// Draws the text into a copy of the rectangle with the Qt alignment and text flags.
void DrawTextWideInRect(QPainter& painter, const QString& text, const QRect& rectangle, int flags);

}  // namespace tavomir
