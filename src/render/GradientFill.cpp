// Gradient texts painted with the card's GRADIENTS settings, and the two-pass fills of shapes.
#include "render/GradientFill.h"

#include <cmath>
#include <functional>
#include <optional>

#include "render/FillPixels.h"
#include "deck/CardCoordinates.h"
#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180;

int RoundedExpression(TCardState& state, const QString& text) {
    const double value = EvaluateWithCounters(state, text);
    return std::isfinite(value) ? RoundHalfEvenInt(std::clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

// The value after a sign, up to the other sign or the end, whichever comes first.
QString ValueAfter(const QString& rest, QChar sign, QChar other) {
    const qsizetype start = rest.indexOf(sign);
    if (start < 0) return {};
    const qsizetype end = rest.indexOf(other, start + 1);
    return rest.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

// The codes after the last colour: angles, or a noise or pattern amount with its smoothing.
// Returns the last colour's own text.
QString ReadCodes(TCardState& state, const QString& rest, TGradientText& read) {
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        for (const QString& angle : rest.mid(at + 1).split(u'@'))
            read.Angles.push_back(angle.isEmpty() ? 0 : EvaluateWithCounters(state, angle));
        return rest.left(at);
    }
    const QChar amountSign = rest.contains(u'&') ? u'&' : rest.contains(u'%') ? u'%' : QChar();
    if (rest.contains(u'$')) read.Smoothing = RoundedExpression(state, ValueAfter(rest, u'$', amountSign));
    if (amountSign.isNull()) return rest.left(rest.indexOf(u'$'));
    const int amount = RoundedExpression(state, ValueAfter(rest, amountSign, u'$'));
    read.IsTexture = amountSign == u'&';
    (read.IsTexture ? read.NoiseAmount : read.Percentage) = amount;
    const qsizetype dollar = rest.indexOf(u'$'), sign = rest.indexOf(amountSign);
    return rest.left(dollar < 0 ? sign : std::min(dollar, sign));
}

void AddColor(TCardState& state, const QString& text, TGradientText& read) {
    read.Colors.push_back(state.Carried.Colors.ParseColor(text));
    read.ColorList += ColorToHex(read.Colors.back());
}

// The half length of an axis: half the area's height for a near-vertical angle, else half its
// width, shortened by the compression.
int AxisHalfLength(double angle, double compression, const TRectLTRB& box) {
    // Without compression the half length has no size; the axis is then taken uncompressed.
    if (compression == 0) compression = 1;
    const double side = IsNearVerticalAngle(angle) ? RectHeight(box) : RectWidth(box);
    return RoundHalfEvenInt(side / (2 * compression));
}

// A point (length, 0) turned by the angle about the area's centre, with y growing upward.
QPoint AxisEnd(int length, double angle, const TRectLTRB& box) {
    const QPoint turned = RotatePoint(QPoint(length, 0), angle * DegreesToRadians);
    return QPoint(RoundHalfEvenInt(turned.x() + box.Left + RectWidth(box) / 2.0),
                  RoundHalfEvenInt(box.Bottom - (turned.y() + RectHeight(box) / 2.0)));
}

void FillAlongAxes(TCardState& state, QImage& bitmap, const TFillArea& area, const TGradientText& read) {
    const TDeckGradient& settings = state.Gradient;
    const TRectLTRB& box = area.Rect;
    if (read.Angles.size() == 1 && state.GradientBands.empty()) {
        // A lone axis ignores the GRADIENTS rotation.
        const double angle = read.Angles.front();
        const int half = AxisHalfLength(angle, settings.GradientCompression, box);
        LinearGradientFill(bitmap, area, AxisEnd(half, angle, box), AxisEnd(-half, angle, box), read.ColorList,
                           settings.GradientMap, state.Carried.Run.Random);
        return;
    }
    std::vector<TGradientAxis> axes;
    for (const double angle : read.Angles) {
        const double turned = angle + settings.GradientRotation;
        axes.push_back({AxisEnd(AxisHalfLength(turned, settings.GradientCompression, box), turned, box), turned,
                        read.ColorList, settings.GradientPoint});
    }
    for (const TGradientBand& entry : state.GradientBands) {
        const TObjBand& band = entry.Band;
        const double turned = band.Angle + band.Rotation;
        axes.push_back({AxisEnd(AxisHalfLength(turned, band.Factor, box), turned, box), turned, entry.Key,
                        QPoint(band.X, band.Y)});
    }
    MultiAxisGradientFill(bitmap, area, AxisEnd(0, 0, box), axes, settings.GradientMap, settings.GradientSectorRule,
                          state.Carried.Run.Random);
}

// The shape of a first angle 360..364 or 401..500, or none.
std::optional<TShapedGradient> ShapeOfAngle(TCardState& state, const TGradientText& read) {
    const double code = read.Angles.front();
    const bool star = code >= 401 && code <= 500;
    if (!star && code != 360 && code != 361 && code != 362 && code != 363 && code != 364) return std::nullopt;
    TShapedGradient shape;
    shape.Shape = star ? TGradientShape::Star : static_cast<TGradientShape>(static_cast<int>(code) - 360);
    shape.StarPoints = star ? RoundHalfEvenInt(code - 400) : 5;
    shape.Settings = state.Gradient;
    shape.UsePoint = shape.Settings.GradientSectorRule == static_cast<int>(TSectorRule::ByPointDistance);
    // Cones and stars take a second angle as a turn of their own.
    if ((star || code == 364) && read.Angles.size() > 1) shape.Settings.GradientRotation += read.Angles[1];
    return shape;
}

// Mask colours are plain colour texts; the border's needs no other colour to differ from.
TFill GradientFillOf(const QString& gradient, const QString& maskColor) { return {true, true, maskColor, gradient}; }

// The border and inside fills; a gradient's mask colour comes from maskOf (with inside off for
// the border's), asked only for a fill that is a gradient.
TShapeFills ShapeFillsOf(const QString& borderText, const QString& insideText,
                         const std::function<QString(bool inside)>& maskOf) {
    TShapeFills fills;
    if (HasSeveralColors(borderText)) fills.Border = GradientFillOf(borderText, maskOf(false));
    else fills.Border = {true, false, borderText, QString()};
    if (!insideText.isEmpty() && insideText.compare(u"EMPTY", Qt::CaseInsensitive) != 0) {
        if (HasSeveralColors(insideText)) fills.Inside = GradientFillOf(insideText, maskOf(true));
        else fills.Inside = {true, false, insideText, QString()};
    }
    return fills;
}

}  // namespace

// gradient -> colour {colour} [codes], codes -> "@" angle {"@" angle} | amounts; amounts -> "&" n
// | "%" n | "$" n in either order; "ç" and "!" anywhere
TGradientText ReadGradientText(TCardState& state, const QString& gradient) {
    TGradientText read;
    QString text = gradient;
    read.Stripes = static_cast<int>(text.count(u'ç'));
    text.remove(u'ç');
    read.NoContinuation = text.contains(u'!');
    text.remove(u'!');
    qsizetype next = text.indexOf(u'#', 1);
    for (; next > 0; next = text.indexOf(u'#', 1)) {
        AddColor(state, text.left(next), read);
        text = text.mid(next);
    }
    AddColor(state, ReadCodes(state, text, read), read);
    if (read.Colors.size() == 1) {
        read.Colors.push_back(read.Colors.front());
        read.ColorList += read.ColorList;
    }
    return read;
}

void FillGradient(TCardState& state, QImage& bitmap, const TRectLTRB& box, const QString& gradient,
                  const TFillMask& mask) {
    if (!IsFillable(bitmap)) bitmap.convertTo(QImage::Format_RGB32);
    const TGradientText read = ReadGradientText(state, gradient);
    const TFillArea area{box, mask};
    const TDeckGradient& settings = state.Gradient;
    TProgramRandom& random = state.Carried.Run.Random;
    if (read.IsTexture)
        return TextureFill(bitmap, area, read.Colors, settings.GradientCompression, read.Smoothing, read.NoiseAmount,
                           random);
    if (read.Angles.empty())
        return RandomPatternFill(bitmap, area, read.Colors,
                                 {read.Stripes, read.Smoothing, read.Percentage, read.NoContinuation}, random);
    if (const std::optional<TShapedGradient> shape = ShapeOfAngle(state, read))
        return ShapedGradientFill(bitmap, area, read.Colors, *shape, random);
    FillAlongAxes(state, bitmap, area, read);
}

TShapeFills PrepareShapeFills(TCardState& state, const QString& borderText, const QString& insideText) {
    return ShapeFillsOf(borderText, insideText, [&](bool inside) {
        return inside ? state.Carried.Colors.GradientMaskColor(insideText, borderText)
                      : state.Carried.Colors.GradientMaskColor(QString(), QString());
    });
}

TShapeFills PlaceholderShapeFills(const QString& borderText, const QString& insideText) {
    return ShapeFillsOf(borderText, insideText, [](bool inside) { return GradientPlaceholderColor(inside ? 2 : 1); });
}

void PaintShapeGradients(TCardState& state, QImage& bitmap, const TShapeFills& fills, const TRectLTRB& bounds,
                         int penWidth) {
    PaintFillGradients(state, bitmap, fills, GrownByPen(bounds, penWidth));
}

TRectLTRB GrownByPen(const TRectLTRB& bounds, int penWidth) {
    return {bounds.Left - penWidth, bounds.Top - penWidth, bounds.Right + penWidth + 1, bounds.Bottom + penWidth + 1};
}

void PaintFillGradients(TCardState& state, QImage& bitmap, const TShapeFills& fills, const TRectLTRB& area) {
    for (const TFill* fill : {&fills.Border, &fills.Inside})
        if (fill->IsUsed && fill->IsGradient)
            FillGradient(state, bitmap, area, fill->GradientText,
                         {true, state.Carried.Colors.ParseColor(fill->ColorText)});
}

}  // namespace tavomir
