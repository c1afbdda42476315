// Quarter turns, free turns about the centre and turns of 32-bit pictures.
#include "render/BitmapRotation.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// A picture that is already RGB32 comes back as is, sharing its pixels until one side is written
// to; any other format is converted, which drops its alpha.
QImage Opaque(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

const QRgb* Row(const QImage& picture, int row) { return reinterpret_cast<const QRgb*>(picture.constScanLine(row)); }
// scanLine detaches a picture that shares its pixels, so writing through this row leaves other
// QImage copies unchanged.
QRgb* Row(QImage& picture, int row) { return reinterpret_cast<QRgb*>(picture.scanLine(row)); }

// The source stretched (nearest pixel) to the size, as an opaque picture.
QImage StretchedTo(const QImage& source, QSize size) {
    if (source.size() == size) return Opaque(source);
    const QImage stretched = StretchPicture(source.convertToFormat(QImage::Format_ARGB32), source.size(), size,
                                            TStretchFilter::Nearest);
    return stretched.convertToFormat(QImage::Format_RGB32);
}

// Quarter turns of the work picture into the destination (sized by the caller): q = 1 clockwise,
// 2 a half turn, 3 counter-clockwise.
void CopyTurned(const QImage& work, QImage& destination, int quarter) {
    const int width = work.width(), height = work.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* line = Row(work, y);
        for (int x = 0; x < width; ++x) {
            // With a 3x2 work picture, the pixel at column 0, row 0 goes to column 1, row 0 (top
            // right) for quarter 1, and to column 0, row 2 (bottom left) for quarter 3.
            const int column = quarter == 1 ? height - 1 - y : quarter == 2 ? width - 1 - x : y;
            const int row = quarter == 1 ? x : quarter == 2 ? height - 1 - y : width - 1 - x;
            // Pixels that would land beyond a smaller destination are dropped.
            if (column < destination.width() && row < destination.height()) Row(destination, row)[column] = line[x];
        }
    }
}

QImage Blank(QSize size, QRgb color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// Gives opaque black for a null picture, which has no row to read.
QRgb TopLeft(const QImage& picture) { return picture.isNull() ? QRgb(0xFF000000) : Row(picture, 0)[0]; }

}  // namespace

bool IsMultipleOf90(double angle) {
    // Fractions are refused before the rounding, otherwise 89.7 would round to 90 and pass. Zero
    // and negative multiples such as -90 count.
    if (std::trunc(angle) != angle) return false;
    return RoundHalfEven(angle) % 90 == 0;
}

void RotateBitmap(const QImage& source, QImage& destination, bool trimBorder, double angle, bool fastRotate) {
    // Quarter turns ignore trimBorder, and free turns ignore fastRotate. Here a free turn fills
    // its corners from the destination's top-left pixel; RotateBitmapOnSourceBack takes the
    // source's.
    if (IsMultipleOf90(angle)) RotateQuarterTurns(source, destination, int(RoundHalfEven(angle)), fastRotate);
    else RotateFree(source, destination, true, trimBorder, angle);
}

void RotateBitmapOnSourceBack(const QImage& source, QImage& destination, bool trimBorder, double angle,
                              bool fastRotate) {
    if (IsMultipleOf90(angle)) RotateQuarterTurns(source, destination, int(RoundHalfEven(angle)), fastRotate);
    else RotateFree(source, destination, false, trimBorder, angle);
}

void RotateQuarterTurns(const QImage& source, QImage& destination, int angle, bool fastRotate) {
    while (angle < 0) angle += 360;
    // An angle of -90 has become 270 and gives 3; 450 gives 5 % 4 = 1.
    const int quarter = (angle / 90) % 4;
    if (source.isNull()) return;
    if (quarter == 0) {
        // An existing destination keeps its size and the source is stretched to it; a null one
        // takes the source's size.
        destination = StretchedTo(source, destination.isNull() ? source.size() : destination.size());
        return;
    }
    if (quarter != 2 && fastRotate) {  // sized by the turn itself, no stretching
        destination = Blank(source.size().transposed(), 0xFF000000);
        CopyTurned(Opaque(source), destination, quarter);
        return;
    }
    destination = Opaque(destination.isNull() ? Blank(quarter == 2 ? source.size() : source.size().transposed(), 0)
                                              : destination);
    // The source is stretched to the size before the turn, so that the turned pixels fill the
    // destination exactly: a 40x30 destination needs a 30x40 work picture for a quarter turn.
    const QSize workSize = quarter == 2 ? destination.size() : destination.size().transposed();
    CopyTurned(StretchedTo(source, workSize), destination, quarter);
}

void RotateFree(const QImage& source, QImage& destination, bool backgroundFromDestination, bool trimBorder,
                double angle) {
    if (source.isNull()) return;
    // Read before the destination is overwritten below.
    const QRgb background = backgroundFromDestination && !destination.isNull() ? TopLeft(destination) : TopLeft(source);
    if (destination.size() == source.size()) {
        destination = Opaque(source).copy();
        RotateGdiPlus(destination, background, trimBorder, angle);
        return;
    }
    // With differing sizes the source is centred unscaled on a square as wide as the destination's
    // longer side. A 40x20 source for a 100x60 destination lands at (30, 40) in a 100x100 square;
    // a larger source is cropped by the negative offsets.
    const int side = std::max(destination.width(), destination.height());
    QImage square = Blank(QSize(side, side), background);
    {
        // The block ends this painter before RotateGdiPlus opens its own on the same picture,
        // since an image takes one painter at a time.
        QPainter painter(&square);
        painter.drawImage((side - source.width()) / 2, (side - source.height()) / 2, source);
    }
    RotateGdiPlus(square, background, trimBorder, angle);
    destination = Opaque(destination);
    QPainter painter(&destination);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The offsets are zero or negative, so the square's middle covers the whole destination: for
    // 100x60 it is drawn at (0, -20).
    painter.drawImage((destination.width() - side) / 2, (destination.height() - side) / 2, square);
}

void RotateGdiPlus(QImage& bitmap, QRgb background, bool trimBorder, double angle) {
    if (bitmap.isNull()) return;
    // The pixels are saved first because the fill wipes the bitmap that the turned copy is then
    // drawn on.
    const QImage copy = bitmap.copy();
    bitmap.fill(background);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(bitmap.width() * 0.5, bitmap.height() * 0.5);
    // Painter transforms reach the points in reverse order of the calls: the centre moves to the
    // origin, the turn happens there, and the centre moves back.
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    if (trimBorder) painter.drawImage(QPointF(0, 0), copy, QRectF(1, 1, bitmap.width() - 2, bitmap.height() - 2));
    else painter.drawImage(QPointF(0, 0), copy);
}

void RotateBitmap32(QImage& bitmap, bool grow, bool fillOuter, double angle, QRgb outerColor, TStretchFilter filter) {
    if (bitmap.isNull()) return;
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    // QTransform products apply the left factor first, so the picture is centred on the origin and
    // then turned.
    const QTransform turn = QTransform::fromTranslate(-source.width() / 2.0, -source.height() / 2.0) *
                            QTransform().rotate(angle);
    const QRectF bounds = turn.mapRect(QRectF(0, 0, source.width(), source.height()));
    // Growing a 100x50 picture at 45 degrees gives bounds of about 106.07 each way, hence 106x106;
    // without grow the size stays.
    const QSize size = grow ? QSize(RoundHalfEvenInt(bounds.width()), RoundHalfEvenInt(bounds.height())) : source.size();
    QImage work(size, QImage::Format_ARGB32);
    work.fill(fillOuter ? outerColor : 0);
    // The added shift moves the turned picture from the origin to the middle of the new size.
    TransformPictureInto(source, turn * QTransform::fromTranslate(size.width() / 2.0, size.height() / 2.0), work,
                         filter);
    bitmap = work;
}

void RotateBitmap32Copy(const QImage& source, QImage& destination, double angle) {
    destination = source.copy();
    RotateBitmap32(destination, true, false, angle);
}

}  // namespace tavomir
