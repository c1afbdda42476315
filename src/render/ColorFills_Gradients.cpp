// The gradients along axes and the shaped gradients.
#include "render/ColorFills.h"

#include <array>
#include <cmath>

#include "render/FillPixels.h"
#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/TGradientData.h"

namespace tavomir {

namespace {

// Settings and axis angles are kept in degrees; only the RotatePoint call for the box shapes takes
// radians.
constexpr double DegreesToRadians = 3.14159265358979323846 / 180;

// The position 0..255 of a pixel projected on the run from a point along a direction.
double ProjectedLevel(QPoint pixel, QPoint from, QPoint direction) {
    // This is the squared length of the run. Dividing the dot product by it gives the fraction of
    // the run covered, so no square root is needed.
    const double length = double(direction.x()) * direction.x() + double(direction.y()) * direction.y();
    // A run without length, such as an axis whose end lies on the centre, puts each pixel at the
    // start colour instead of dividing by zero.
    if (length == 0) return 0;
    // From (0,0) along (100,0), a pixel at x = 50 gives 50 * 100 * 255 / 10000 = 127.5, whatever
    // its y. The clamp that follows holds the end colours beyond both ends.
    const double t = ((pixel.x() - from.x()) * double(direction.x()) + (pixel.y() - from.y()) * double(direction.y())) *
                     255 / length;
    return std::clamp(t, 0.0, 255.0);
}

// A level 0..255 spread over the segments: the segment it falls in and the position 0..256 in it.
struct TSegmentPosition {
    int Segment = 0;
    double Position = 0;
};

// Expects a finite level and at least one segment: an infinite level would never leave the loop,
// and zero segments would give index -1. That is why the fills return early on an empty gradient
// and limit the level first.
TSegmentPosition SegmentPosition(double level, int segments) {
    TSegmentPosition at{0, level * segments};
    // Level 255 over 3 segments is 765, which becomes segment 2 at position 253. A position of
    // exactly 256 stays in the earlier segment, as its end colour: level 128 over 2 segments is
    // segment 0 at 256.
    while (at.Position > 256) {
        at.Position -= 256;
        ++at.Segment;
    }
    at.Segment = std::min(at.Segment, segments - 1);
    return at;
}

// Channels stay unrounded doubles until ChannelsToPixel, so combining several axes rounds just
// once.
struct TChannels {
    double Red = 0, Green = 0, Blue = 0;
};

// The random number a stepped profile scatters its steps by; a gradient without one needs none.
double ProfileRandom(const TGradientData& gradient, TProgramRandom& random) {
    return gradient.Profile().isEmpty() ? 0 : UniformUnit(random);
}

// The three channels share one random number, so a scattered step moves them together rather than
// mixing channels from both sides of it.
TChannels GradientColorAt(const TGradientData& gradient, double level, double random) {
    const TSegmentPosition at = SegmentPosition(level, gradient.SegmentCount());
    return {gradient.RedAt(at.Segment, at.Position, random), gradient.GreenAt(at.Segment, at.Position, random),
            gradient.BlueAt(at.Segment, at.Position, random)};
}

// The clamp matters because qRgb keeps just the low eight bits of a channel: 256 would wrap round
// to 0.
int ToChannel(double value) { return std::clamp(RoundHalfEvenInt(value), 0, 255); }

QRgb ChannelsToPixel(const TChannels& channels) {
    return qRgb(ToChannel(channels.Red), ToChannel(channels.Green), ToChannel(channels.Blue));
}

TGradientData AxisGradient(const QString& colors, const QString& map) {
    TGradientData gradient;
    gradient.Build(colors, map);
    return gradient;
}

// 180 - ||b - a| - 180|: the angle between two directions, 0..180.
double AngleDistance(double a, double b) { return 180 - std::abs(std::abs(b - a) - 180); }

// The nearest and the second-nearest axis to a direction; the lower axis wins ties.
std::pair<std::size_t, std::size_t> NearestAxes(const std::vector<TGradientAxis>& axes, double angle) {
    // Needs at least one axis. With a single axis both results are index 0, so the rules that read
    // the second axis still have a valid colour.
    std::size_t nearest = 0, second = axes.size() > 1 ? 1 : 0;
    // Orders the first two axes before the loop takes over. The comparisons are strict, so an
    // equal distance keeps the axis found earlier.
    if (AngleDistance(axes[second].Angle, angle) < AngleDistance(axes[nearest].Angle, angle)) std::swap(nearest, second);
    for (std::size_t axis = 2; axis < axes.size(); ++axis) {
        const double distance = AngleDistance(axes[axis].Angle, angle);
        if (distance < AngleDistance(axes[nearest].Angle, angle)) {
            second = nearest;
            nearest = axis;
        } else if (distance < AngleDistance(axes[second].Angle, angle)) second = axis;
    }
    return {nearest, second};
}

// The root mean square, channel by channel, of the colours from first to last.
template <typename Iterator>
TChannels RootMeanSquare(Iterator first, Iterator last) {
    // The range must not be empty, or the final division is 0 / 0. Channels of 0 and 255 give
    // about 180, where a plain mean would give 127.5.
    TChannels sum;
    double count = 0;
    for (; first != last; ++first, ++count) {
        sum.Red += first->Red * first->Red;
        sum.Green += first->Green * first->Green;
        sum.Blue += first->Blue * first->Blue;
    }
    return {std::sqrt(sum.Red / count), std::sqrt(sum.Green / count), std::sqrt(sum.Blue / count)};
}

// Rule P: the axes' colours weighted by the pixel's distance to each axis' point.
TChannels WeightedByDistance(const std::vector<TChannels>& colors, const std::vector<TGradientAxis>& axes, QPoint pixel) {
    TChannels sum;
    double weights = 0;
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        // The weight grows with the distance, so the farther point counts more: distances of 30
        // and 10 give shares of 3/4 and 1/4, and a pixel lying on an axis' point takes nothing
        // from that axis.
        const double weight = PointDistance(pixel, axes[axis].WeightPoint, 0);
        sum.Red += colors[axis].Red * weight;
        sum.Green += colors[axis].Green * weight;
        sum.Blue += colors[axis].Blue * weight;
        weights += weight;
    }
    // When the pixel lies on the weight point of every axis there is no weight to divide by, so
    // the axes count equally.
    if (weights == 0) return RootMeanSquare(colors.begin(), colors.end());
    return {sum.Red / weights, sum.Green / weights, sum.Blue / weights};
}

TChannels SectorColor(int sectorRule, const std::vector<TChannels>& colors, const std::vector<TGradientAxis>& axes,
                      QPoint pixel, QPoint centre) {
    const auto [nearest, second] = NearestAxes(axes, AngleBetweenPoints(centre, pixel));
    switch (static_cast<TSectorRule>(sectorRule)) {
        case TSectorRule::Nearest: return colors[nearest];
        // Farthest means the farther of the two axes nearest to the pixel's direction, not the
        // farthest of the whole list.
        case TSectorRule::Farthest: return colors[second];
        case TSectorRule::AverageOfTwo: {
            const std::array<TChannels, 2> pair{colors[nearest], colors[second]};
            return RootMeanSquare(pair.begin(), pair.end());
        }
        case TSectorRule::AverageOfAll: return RootMeanSquare(colors.begin(), colors.end());
        case TSectorRule::ByPointDistance: return WeightedByDistance(colors, axes, pixel);
    }
    return {};
}

// Whole turns added to a negative angle until it is 0 or more.
double NonNegativeAngle(double degrees) { return degrees < 0 ? degrees + std::ceil(-degrees / 360) * 360 : degrees; }

// a - m * trunc(a / m)
double FloatMod(double m, double a) { return a - m * std::trunc(a / m); }

// The distance level of a pixel in the shape before it is limited to 0..255.
struct TShapeMeasure {
    // Held by reference, so the shape passed to MeasureFor must outlive the measure.
    const TShapedGradient& Shape;
    QPoint Centre;
    double Norm = 0;
    double AspectX = 1, AspectY = 1;
    double StarPeriod = 72, StarHalf = 36;

    double Level(QPoint pixel, double angle) const {
        const QPoint delta = pixel - Centre;
        const double radius = std::hypot(double(delta.x()), double(delta.y())) * Norm;
        switch (Shape.Shape) {
            case TGradientShape::Circle: return radius;
            case TGradientShape::Ellipse:
            case TGradientShape::Square:
            case TGradientShape::Rhombus: return BoxLevel(angle != 0 ? RotatePoint(delta, angle * DegreesToRadians) : delta);
            case TGradientShape::Conic:
                // The level depends on direction alone: 90 degrees gives 64. The angle is made
                // non-negative first because FloatMod, which takes the modulus first, keeps the
                // sign of its value. Results just under 256 are cut to 255 by LimitedLevel.
                return FloatMod(360, NonNegativeAngle(angle + AngleBetweenPoints(Centre, pixel))) * 256 / 360;
            case TGradientShape::Star: {
                // The turn grows with the radius level, which bends the arms into spirals: a twist
                // of 0.5 adds 50 degrees at level 100.
                const double twist = Shape.Settings.GradientTwist * radius;
                const double turned = NonNegativeAngle(angle + AngleBetweenPoints(Centre, pixel) + twist);
                const double within = FloatMod(StarPeriod, turned);
                // In the middle of a period the level is the plain radius; at its edges it is
                // (factor + 1) times that. With 5 points and factor 1, a pixel at 36 degrees keeps
                // its radius while one at 0 degrees counts double, so the colours reach farthest
                // out at 36.
                return (std::abs(StarHalf - within) * Shape.Settings.GradientFactor / StarHalf + 1) * radius;
            }
        }
        return 0;
    }

    double BoxLevel(QPoint delta) const {
        // Stretching the shorter side makes the contours follow the area's proportions: in a 200
        // by 100 area AspectY is 2, so offsets (100,0) and (0,50) both measure 100.
        const double x = AspectX * std::abs(delta.x()), y = AspectY * std::abs(delta.y());
        if (Shape.Shape == TGradientShape::Ellipse) return std::hypot(x, y) * Norm;
        if (Shape.Shape == TGradientShape::Square) return std::max(y, x) * Norm;
        return (x + y) * Norm;
    }
};

TShapeMeasure MeasureFor(const TShapedGradient& shape, const TRectLTRB& rect) {
    // The midpoint is an integer division. In a one-pixel area at (0,0) it falls on the corner,
    // Norm becomes infinite and the level is not a number, which LimitedLevel turns into 0.
    TShapeMeasure measure{shape, QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2)};
    const double width = RectWidth(rect), height = RectHeight(rect);
    if (width < height) measure.AspectX = height / width;
    else measure.AspectY = width / height;
    // With compression 1 the distance from the middle to the top left corner measures 255;
    // compression 2 reaches the last colour at half that distance.
    measure.Norm = 255 / std::hypot(double(rect.Left - measure.Centre.x()), double(rect.Top - measure.Centre.y())) *
                   shape.Settings.GradientCompression;
    // The centre is replaced only after Norm is computed, so moving the point shifts the gradient
    // without changing its scale.
    if (shape.UsePoint) measure.Centre = shape.Settings.GradientPoint;
    measure.StarPeriod = 360.0 / shape.StarPoints;
    measure.StarHalf = 180.0 / shape.StarPoints;
    return measure;
}

// The rotation, scattered per pixel by up to the scatter either way.
double PixelAngle(const TDeckGradient& settings, TProgramRandom& random) {
    // Rotation 30 with scatter 10 gives angles between 20 and 40. A random number is drawn only
    // when there is scatter, so the setting also decides how far the generator moves on.
    const double scatter = settings.GradientScatter;
    return scatter != 0 ? settings.GradientRotation + UniformUnit(random) * 2 * scatter - scatter
                        : settings.GradientRotation;
}

// An undefined level (a pixel on the centre of an area without extent) counts as the centre.
double LimitedLevel(double level) { return std::isnan(level) ? 0 : std::clamp(level, 0.0, 255.0); }

QRgb ShapedColor(const TGradientData& gradient, double level, TProgramRandom& random) {
    const TSegmentPosition at = SegmentPosition(level, gradient.SegmentCount());
    const TGradientData::TSegment& segment = gradient.Segment(at.Segment);
    const int step = ProfileStep(gradient.Profile(), at.Segment);
    // A negative step means a smooth blend along the segment, and no random number is drawn for
    // it.
    if (step < 0)
        return qRgb(ToChannel(segment.StartRed + segment.DiffRed * at.Position / 256),
                    ToChannel(segment.StartGreen + segment.DiffGreen * at.Position / 256),
                    ToChannel(segment.StartBlue + segment.DiffBlue * at.Position / 256));
    // The step is the width, in percent of the segment, of the zone where the two colours mix at
    // random. Step 0 switches sharply at position 128, step 50 mixes between 64 and 192, and step
    // 100 mixes over the whole segment.
    const bool atStart = (UniformUnit(random) * step - step / 2.0) * 2.56 + 128 > at.Position;
    return atStart ? qRgb(segment.StartRed, segment.StartGreen, segment.StartBlue)
                   : qRgb(segment.EndRed, segment.EndGreen, segment.EndBlue);
}

// The gradient is built from text, so the colours are written back as one hex string and take the
// same route as the axis lists.
QString ColorListText(const std::vector<TColor>& colors) {
    QString text;
    for (const TColor color : colors) text += ColorToHex(color);
    return text;
}

}  // namespace

void LinearGradientFill(QImage& bitmap, const TFillArea& area, QPoint from, QPoint to, const QString& colors,
                        const QString& map, TProgramRandom& random) {
    const TGradientData gradient = AxisGradient(colors, map);
    if (from == to || gradient.SegmentCount() == 0) return;
    PaintArea(bitmap, area, [&](int x, int y, QRgb& pixel) {
        const double level = ProjectedLevel({x, y}, from, to - from);
        pixel = ChannelsToPixel(GradientColorAt(gradient, level, ProfileRandom(gradient, random)));
    });
}

void MultiAxisGradientFill(QImage& bitmap, const TFillArea& area, QPoint centre, const std::vector<TGradientAxis>& axes,
                           const QString& map, int sectorRule, TProgramRandom& random) {
    if (axes.empty() || sectorRule < 0 || sectorRule > 4) return;
    std::vector<TGradientData> gradients;
    for (const TGradientAxis& axis : axes) gradients.push_back(AxisGradient(axis.Colors, map));
    // One buffer serves all pixels and is refilled for each; it must be complete before
    // SectorColor runs, as some rules read every axis.
    std::vector<TChannels> colors(axes.size());
    PaintArea(bitmap, area, [&](int x, int y, QRgb& pixel) {
        const QPoint at(x, y);
        for (std::size_t axis = 0; axis < axes.size(); ++axis) {
            if (gradients[axis].SegmentCount() == 0) return;  // an axis without colours leaves the pixel
            // Each axis runs from its end to the end's mirror through the centre.
            const QPoint direction = 2 * (centre - axes[axis].End);
            // Every axis draws its number on every pixel, stepped or not, so that the run's
            // generator moves on by the same count whatever the profiles.
            colors[axis] = GradientColorAt(gradients[axis], ProjectedLevel(at, axes[axis].End, direction),
                                           UniformUnit(random));
        }
        pixel = ChannelsToPixel(SectorColor(sectorRule, colors, axes, at, centre));
    });
}

void ShapedGradientFill(QImage& bitmap, const TFillArea& area, const std::vector<TColor>& colors,
                        const TShapedGradient& shape, TProgramRandom& random) {
    const TGradientData gradient = AxisGradient(ColorListText(colors), shape.Settings.GradientMap);
    // Zero star points are refused for every shape, because MeasureFor divides by the count
    // whichever shape is drawn.
    if (gradient.SegmentCount() == 0 || shape.StarPoints == 0) return;
    const TShapeMeasure measure = MeasureFor(shape, area.Rect);
    PaintArea(bitmap, area, [&](int x, int y, QRgb& pixel) {
        // The scatter's random number is drawn before the step's, since the level is an argument
        // of ShapedColor. Swapping them would change the picture a given generator state produces.
        pixel = ShapedColor(gradient, LimitedLevel(measure.Level({x, y}, PixelAngle(shape.Settings, random))), random);
    });
}

}  // namespace tavomir
