// Operations on rectangular areas of card bitmaps.
#include "geometry/BitmapAreas.h"

#include <cmath>
#include <optional>

#include "vocabulary/ColorTexts.h"
#include "geometry/Geometry.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Both formats store a pixel as one QRgb, which the scan line casts in this unit rely on.
// Premultiplied ARGB also has 32 bits but is refused: its channels are already scaled by alpha.
bool IsThirtyTwoBit(const QImage& bitmap) {
    return bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32;
}

// The alpha comes from the old pixel, so recolouring leaves transparency as it was.
QRgb WithColor(QRgb pixel, std::uint32_t color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return qRgba(rgb.Red, rgb.Green, rgb.Blue, qAlpha(pixel));
}

// The check comes first because QImage::pixel() has no defined result outside the image. The empty
// optional lets PickKeyColor tell "no such pixel" from a real colour.
std::optional<std::uint32_t> ReadPixel(const QImage& bitmap, int x, int y) {
    if (!bitmap.valid(x, y)) return std::nullopt;
    return PixelToColor(bitmap.pixel(x, y));
}

// The pixel a "where" code names; nothing when it lies outside the bitmap.
std::optional<std::uint32_t> PickedPixel(const QImage& bitmap, int x, int y, int width, int height, int where) {
    // The far corners subtract 1 because x + width is already one past the area: x = 10 and width
    // = 5 end at column 14. The centre uses integer division, so that same area gives column 12.
    switch (where) {
        case 1: return ReadPixel(bitmap, x, y);
        case 2: return ReadPixel(bitmap, x + width - 1, y);
        case 3: return ReadPixel(bitmap, x, y + height - 1);
        case 4: return ReadPixel(bitmap, x + width - 1, y + height - 1);
        case 5: return ReadPixel(bitmap, x + width / 2, y + height / 2);
        default: return ReadPixel(bitmap, 0, 0);
    }
}

// The angle of a point around a centre as the painter counts it: counter-clockwise from 3 o'clock.
double PainterAngle(QPointF centre, QPointF point) {
    // The y difference is taken as centre minus point because pixels grow downward, so a point
    // straight above gives 90. Results run from -180 to 180; DrawPieSector folds the difference of
    // two of them.
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * RadiansToDegrees;
}

}  // namespace

void BlendAreaWithColor(QImage& bitmap, int x, int y, int width, int height, std::uint32_t color, int keepPercent) {
    // Clipping keeps the raw line access below inside the bitmap. An area wholly outside becomes
    // an empty rectangle whose bottom lies above its top, so the loops do not run.
    const QRect area = QRect(x, y, width, height).intersected(bitmap.rect());
    const TRgbBytes tint = ColorToRgbBytes(color);
    // The weighted sum is formed in integers and rounded once: keeping 30 percent of 200 with 100
    // added gives 6000 + 7000 = 13000, hence 130. A percentage from 0 to 100 keeps the result
    // within 0..255; qRgba would cut anything larger to its low eight bits.
    auto blend = [keepPercent](int old, int added) {
        return RoundHalfEvenInt((keepPercent * old + (100 - keepPercent) * added) * 0.01);
    };
    for (int row = area.top(); row <= area.bottom(); ++row) {
        // scanLine() detaches the image first, so other QImage copies sharing these pixels do not
        // change.
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(row));
        for (int column = area.left(); column <= area.right(); ++column) {
            const QRgb pixel = line[column];
            line[column] = qRgba(blend(qRed(pixel), tint.Red), blend(qGreen(pixel), tint.Green),
                                 blend(qBlue(pixel), tint.Blue), qAlpha(pixel));
        }
    }
}

void RecolorAllButKey(QImage& bitmap, int x1, int y1, int x2, int y2, std::uint32_t keyColor,
                      std::uint32_t newColor) {
    if (!IsThirtyTwoBit(bitmap)) return;
    // QRect built from two points includes both of them, hence the - 1 on the exclusive ends: x1 =
    // 2 and x2 = 5 cover columns 2, 3 and 4.
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(bitmap.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(row));
        for (int column = area.left(); column <= area.right(); ++column)
            if (PixelToColor(line[column]) != keyColor) line[column] = WithColor(line[column], newColor);
    }
}

std::uint32_t PickKeyColor(const QImage& bitmap, int x, int y, int width, int height, std::uint32_t excludedColor,
                           int where, const QString& colorList) {
    const std::uint32_t fallback = HexToColor(u"#808080");
    const std::optional<std::uint32_t> picked =
        where == 0 ? std::optional(colorList.isEmpty() ? HexToColor(u"#FFFFFF") : HexToColor(colorList))
                   : PickedPixel(bitmap, x, y, width, height, where);
    // A picked colour equal to the excluded one goes straight to the grey; the corner pixel is not
    // tried in that case.
    if (picked) return *picked != excludedColor ? *picked : fallback;
    // Reached when the named pixel lies outside the bitmap. A null bitmap has no corner pixel
    // either and ends with the grey.
    const std::optional<std::uint32_t> corner = ReadPixel(bitmap, 0, 0);
    return corner && *corner != excludedColor ? *corner : fallback;
}

QImage CreateSolidBitmap(std::uint32_t color, int width, int height) {
    QImage bitmap(width, height, QImage::Format_ARGB32);
    const TRgbBytes rgb = ColorToRgbBytes(color);
    // The colour goes in as a QColor, whose alpha defaults to 255. Passing the number itself would
    // select the fill() overload that takes a raw pixel value.
    bitmap.fill(QColor(rgb.Red, rgb.Green, rgb.Blue));
    return bitmap;
}

void DrawPieSector(QPainter& painter, int x, int y, int width, int height, double startDegrees, double endDegrees) {
    const QPoint centre(x + width / 2, y + height - height / 2);
    // Works with y pointing up: a vertical radius is turned by RotatePoint, then y is flipped for
    // the screen. 90 degrees gives (height / 2, 0), the point to the right of the centre, so
    // angles run clockwise from the top. The point is rounded to whole pixels, which makes angles
    // coarser in small boxes.
    auto radialPoint = [&](double degrees) {
        const QPoint turned = RotatePoint(QPoint(0, height / 2), degrees * DegreesToRadians);
        return QPointF(centre.x() + turned.x(), centre.y() - turned.y());
    };
    // The sector runs counter-clockwise from the end's radial line to the start's.
    const QRectF box(x, y, width, height);
    const double from = PainterAngle(box.center(), radialPoint(endDegrees));
    const double to = PainterAngle(box.center(), radialPoint(startDegrees));
    // The difference lies between -360 and 360, so adding 720 keeps fmod's argument positive. In a
    // 100 x 100 box, start 0 and end 90 give from = 0 and to = 90, a span of 90.
    double span = std::fmod(to - from + 720, 360);
    // Coinciding radial lines, as for 0 and 360 degrees, mean the whole ellipse rather than
    // nothing.
    if (span == 0) span = 360;
    // drawPie counts in sixteenths of a degree.
    painter.drawPie(box, RoundHalfEvenInt(from * 16), RoundHalfEvenInt(span * 16));
}

void DrawTextWideInRect(QPainter& painter, const QString& text, const QRect& rectangle, int flags) {
    const QRect area = rectangle;
    painter.drawText(area, flags, text);
}

}  // namespace tavomir
