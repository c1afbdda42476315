// Linear and shaped transparency gradients and PNG alpha masks.
#include "render/AlphaGradients.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <random>

#include "geometry/Geometry.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"
#include "platform/PathEntries.h"

namespace tavomir {

namespace {

// The Gradient value that means no gradient at all; it lies outside the shape and star codes, but
// would otherwise be taken for an angle.
constexpr double NoGradient = 9999;
// 8 + 4 + 4 + 4 + 4 + 1 = 25, counted from 0.
constexpr int PngColorTypeOffset = 25;  // signature, IHDR length and name, width, height, bit depth
constexpr char PngGreyAlpha = 4;
constexpr char PngRgbAlpha = 6;

// Reads the row as 32-bit pixels, so the picture must be in such a format.
QRgb* PixelRow(QImage& picture, int row) { return reinterpret_cast<QRgb*>(picture.scanLine(row)); }

// Replaces the alpha and leaves the colour bits as they are, which suits colours not premultiplied
// by alpha. Out-of-range values are clamped, so callers may pass a negative result.
void SetAlpha(QRgb& pixel, int alpha) { pixel = (pixel & 0xFFFFFF) | (QRgb(std::clamp(alpha, 0, 255)) << 24); }

// "$" and "%" run the value out and back; "!" and "%" invert it.
double ApplyMarks(double value, const TGradientMarks& marks) {
    // With "$", 200 becomes 55 and then 110; "%" goes on to invert that to 145. The result can
    // leave 0..255 (128 gives 256), so the callers clamp it.
    if (marks.FlagPercent || marks.FlagDollar) {
        if (value > 128) value = 255 - value;
        value *= 2;
    }
    if (marks.FlagPercent || marks.FlagBang) value = 255 - value;
    return value;
}

// The opacity at a ramp position of 0..255: alpha2 raises the transparent end to about alpha2.
double RampOpacity(int alpha, int alpha2, double position) {
    if (alpha2 == 0) return alpha * position / 255;
    // Divides by alpha, so callers handle alpha 0 themselves. With alpha 200 and alpha2 100 lowEnd
    // is 127.5: position 0 gives 100 and position 255 gives 200.
    const double lowEnd = double(alpha2) * 255 / alpha;
    return alpha * (lowEnd + (255 - lowEnd) * position / 255) / 255;
}

// Turns the point (x, 0) about the picture's middle and clamps it to the border. For a 200 by 100
// picture at 0 degrees, x = 100 gives column 200, clamped to 199, in row 50; x = -100 gives column
// 0.
QPoint RampEnd(int x, int width, int height, double degrees) {
    const QPoint turned = RotatePoint(QPoint(x, 0), degrees * DegreesToRadians);
    const int column = RoundHalfEvenInt(turned.x() + width / 2.0);
    const int row = RoundHalfEvenInt(height - (turned.y() + height / 2.0));  // y grows upward
    return QPoint(std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1));
}

// Scales the distance from the middle by extent percent: with the middle at 50 and the point at 0,
// extent 50 gives 25, and 100 leaves the point where it is.
QPoint TowardMiddle(QPoint point, QPointF middle, int extent) {
    return QPoint(RoundHalfEvenInt(middle.x() - extent * (middle.x() - point.x()) / 100.0),
                  RoundHalfEvenInt(middle.y() - extent * (middle.y() - point.y()) / 100.0));
}

// Zero and angles of 360 or more come back unchanged; -30 becomes 330.
double AddTurnsUntilPositive(double degrees) {
    while (degrees < 0) degrees += 360;
    return degrees;
}

// The distance value of a pixel for a shape, 0 at the centre, 255 at the bottom-right corner.
struct TShapeMeasure {
    // A reference, so the measure must not outlive the gradient it was made for.
    const TShapedGradient& Shape;
    QPoint Centre;
    double Norm;
    double ScaleX;
    double ScaleY;

    double At(int dx, int dy, double theta, int x, int y) const {
        switch (Shape.Shape) {
            case TAlphaShape::Circle: return std::hypot(double(dx), double(dy)) * Norm;
            case TAlphaShape::Ellipse:
            case TAlphaShape::Rectangle:
            case TAlphaShape::Rhombus: return Boxed(dx, dy, theta);
            case TAlphaShape::Cone:
                // A full turn maps to 0..256, so 90 degrees gives 64. The angle is made
                // non-negative first because FloatMod keeps the sign of its value.
                return FloatMod(360, AddTurnsUntilPositive(theta + AngleBetweenPoints(Centre, QPoint(x, y)))) * 256 / 360;
            case TAlphaShape::Star: return Star(dx, dy, theta, x, y);
        }
        return 0;
    }

    double Boxed(int dx, int dy, double theta) const {
        QPoint delta(dx, dy);
        // Turned before it is stretched, so the scales act along the picture's own axes.
        if (theta != 0) delta = RotatePoint(delta, theta * DegreesToRadians);
        // In a 200 by 100 picture ScaleY is 2 and the offset (100, 50) becomes (100, 100): the
        // rectangle then measures 100, the ellipse about 141 and the rhombus 200, each times Norm.
        const double sx = ScaleX * delta.x(), sy = ScaleY * delta.y();
        if (Shape.Shape == TAlphaShape::Ellipse) return std::sqrt(sx * sx + sy * sy) * Norm;
        if (Shape.Shape == TAlphaShape::Rectangle) return std::max(std::abs(sy), std::abs(sx)) * Norm;
        return (std::abs(sx) + std::abs(sy)) * Norm;
    }

    double Star(int dx, int dy, double theta, int x, int y) const {
        const double arm = 360.0 / Shape.Points, half = 180.0 / Shape.Points;
        const double distance = std::hypot(double(dx), double(dy)) * Norm;
        // Twist adds an angle that grows with the distance, which bends the arms into spirals.
        const double angle =
            AddTurnsUntilPositive(theta + AngleBetweenPoints(Centre, QPoint(x, y)) + Shape.Twist * distance);
        const double within = FloatMod(arm, angle);
        // The distance is stretched most at the borders between arms and not at all in their
        // middle. With 5 points half is 36: within 0 multiplies it by StarFactor + 1, within 36 by
        // 1.
        return (std::abs(half - within) * Shape.StarFactor / half + 1) * distance;
    }
};

TShapeMeasure MeasureFor(const QImage& picture, const TShapedGradient& shape, int extent) {
    const int width = picture.width(), height = picture.height();
    const QPoint centre(RoundHalfEvenInt(width * shape.CenterX), RoundHalfEvenInt(height * shape.CenterY));
    // At least 1, so that a centre on the far corner does not divide by zero.
    const double reach = std::max(std::hypot(double(width - centre.x()), double(height - centre.y())), 1.0);
    // The extent scales the reach: with a reach of 200, extent 100 gives 1.275 and extent 50 gives
    // 2.55, so 255 is met halfway out.
    const double norm = extent != 100 ? 255 / (reach * extent / 100) : 255 / reach;
    const bool tall = height > width;
    return {shape, centre, norm, tall ? double(height) / width : 1.0, tall ? 1.0 : double(width) / height};
}

// Judges by the header's colour type alone, so a palette PNG counts as having no alpha even if it
// carries transparency; a file shorter than 26 bytes is refused.
bool IsPngWithAlpha(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(PngColorTypeOffset + 1);
    if (head.size() <= PngColorTypeOffset || !head.startsWith("\x89PNG")) return false;
    return head[PngColorTypeOffset] == PngGreyAlpha || head[PngColorTypeOffset] == PngRgbAlpha;
}

// The mask's column (row) for a picture's: scaled, and never past the mask's last one.
int MaskIndex(int position, int pictureSize, int maskSize) {
    return std::min(ScaleAndCap(position, pictureSize, maskSize), maskSize - 1);
}

}  // namespace

// The modulus comes first. The result has the sign of the value: FloatMod(360, 450) is 90,
// FloatMod(360, -30) is -30.
double FloatMod(double m, double a) { return a - m * std::trunc(a / m); }

// The Gradient number picks the kind: 360 to 364 a shape, 401 to 500 a star, any other value the
// angle of a linear ramp in degrees.
void ApplyAlphaGradient(QImage& picture, const TDrawParams& params, TProgramRandom& random) {
    if (picture.isNull() || params.Gradient == NoGradient) return;
    const TGradientMarks marks{params.FlagBang, params.FlagDollar, params.FlagPercent, params.Extent};
    TShapedGradient shape{TAlphaShape::Circle, 0,           params.CenterX, params.CenterY,
                          params.Rotation,     params.StarFactor, params.Twist,   params.Scatter};
    const double code = params.Gradient;
    if (code == 360 || code == 361 || code == 362 || code == 363 || code == 364) {
        // Relies on the numeric values of TAlphaShape; reordering its enumerators would change
        // what the codes draw.
        shape.Shape = TAlphaShape(int(code) - 360);
    } else if (code >= 401 && code <= 500) {
        shape.Shape = TAlphaShape::Star;
        // 405 makes a star of 5 points.
        shape.Points = RoundHalfEvenInt(code - 400);
    } else {
        const int reach = std::min(picture.width(), picture.height());
        const double degrees = code + params.Rotation;
        // Mind the order: the linear function takes alpha2 before alpha, the shaped one alpha
        // before alpha2, and the compiler cannot tell the two ints apart.
        ApplyLinearAlphaGradient(picture, RampEnd(reach, picture.width(), picture.height(), degrees),
                                 RampEnd(-reach, picture.width(), picture.height(), degrees), marks, params.Alpha2,
                                 params.Alpha);
        return;
    }
    ApplyShapedAlphaGradient(picture, params.Alpha, params.Alpha2, shape, marks, random);
}

void ApplyLinearAlphaGradient(QImage& picture, QPoint start, QPoint end, const TGradientMarks& marks, int alpha2,
                              int alpha) {
    if (marks.Extent != 100) {
        const QPointF middle = (QPointF(start) + QPointF(end)) / 2;
        start = TowardMiddle(start, middle, marks.Extent);
        end = TowardMiddle(end, middle, marks.Extent);
    }
    // Without a direction the length below would be zero; the picture stays as it is.
    if (start == end) return;
    const double dx = end.x() - start.x(), dy = end.y() - start.y();
    const double lengthSquared = dx * dx + dy * dy;
    for (int row = 0; row < picture.height(); ++row) {
        QRgb* line = PixelRow(picture, row);
        for (int column = 0; column < picture.width(); ++column) {
            // Fully transparent pixels stay so; the others have their alpha replaced, not
            // multiplied.
            if (qAlpha(line[column]) == 0) continue;
            // The pixel projected onto the line from start to end, 0 at the start and 255 at the
            // end: from (0, 0) to (100, 0), column 50 gives 127.5. Pixels beyond the ends are
            // clamped below.
            const double along = ((column - start.x()) * dx + (row - start.y()) * dy) * 255 / lengthSquared;
            const double position = std::clamp(ApplyMarks(along, marks), 0.0, 255.0);
            SetAlpha(line[column], alpha == 0 ? 0 : RoundHalfEvenInt(RampOpacity(alpha, alpha2, position)));
        }
    }
}

void ApplyShapedAlphaGradient(QImage& picture, int alpha, int alpha2, const TShapedGradient& shape,
                              const TGradientMarks& marks, TProgramRandom& random) {
    // A star without points would divide by zero in the measure.
    if (picture.isNull() || (shape.Shape == TAlphaShape::Star && shape.Points <= 0)) return;
    const TShapeMeasure measure = MeasureFor(picture, shape, marks.Extent);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int row = 0; row < picture.height(); ++row) {
        QRgb* line = PixelRow(picture, row);
        for (int column = 0; column < picture.width(); ++column) {
            if (qAlpha(line[column]) == 0) continue;
            // Scatter shifts the angle anew for each pixel, within Scatter degrees either way.
            // Random numbers are drawn only when it is set and the pixel is visible, so changing
            // either condition shifts the random sequence.
            const double theta = shape.Scatter != 0
                                     ? shape.Rotation + unit(random.Engine()) * 2 * shape.Scatter - shape.Scatter
                                     : shape.Rotation;
            double distance = measure.At(column - measure.Centre.x(), row - measure.Centre.y(), theta, column, row);
            distance = ApplyMarks(distance, marks);
            distance = std::clamp((255 - alpha2) * distance / 255 + alpha2, 0.0, 255.0);
            // Subtracted from alpha, so the shape is opaque at the centre and fades outward: with
            // alpha 200 and alpha2 0, distance 0 gives 200 and distance 255 gives 0.
            SetAlpha(line[column], alpha == 0 ? 0 : alpha - RoundHalfEvenInt(RampOpacity(alpha, alpha2, distance)));
        }
    }
}

QImage ReadPngAlphaMask(const QString& fileName) {
    if (!IsRegularFile(fileName) || !IsPngWithAlpha(fileName)) return {};
    QImageReader reader(fileName);
    // ApplyAlphaMask reads the rows as QRgb, hence the fixed format. A failed read stays a null
    // image, which that function ignores.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

void ApplyPngAlphaMask(QImage& picture, const QString& fileName, bool takeSmaller) {
    if (picture.isNull()) return;
    ApplyAlphaMask(picture, ReadPngAlphaMask(fileName), takeSmaller);
}

void ApplyAlphaMask(QImage& picture, const QImage& mask, bool takeSmaller) {
    if (picture.isNull() || mask.isNull()) return;
    // The column mapping is the same for each row, so it is worked out once.
    std::vector<int> maskColumns(std::size_t(picture.width()));
    for (int column = 0; column < picture.width(); ++column)
        maskColumns[std::size_t(column)] = MaskIndex(column, picture.width(), mask.width());
    for (int row = 0; row < picture.height(); ++row) {
        const auto* maskLine =
            reinterpret_cast<const QRgb*>(mask.constScanLine(MaskIndex(row, picture.height(), mask.height())));
        QRgb* line = PixelRow(picture, row);
        for (int column = 0; column < picture.width(); ++column) {
            const int maskAlpha = qAlpha(maskLine[maskColumns[std::size_t(column)]]);
            // With takeSmaller, alpha 200 under a mask of 80 becomes 80 and a transparent pixel
            // stays transparent; without it the mask's alpha replaces the old one and can make
            // such a pixel visible again.
            SetAlpha(line[column], takeSmaller ? std::min(qAlpha(line[column]), maskAlpha) : maskAlpha);
        }
    }
}

}  // namespace tavomir
