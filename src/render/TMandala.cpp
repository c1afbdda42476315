// The ornament of MANDALA: the strokes' random start, their steps, and the turned and mirrored
// copies of every segment drawn in passes of shrinking pens.
#include "render/TMandala.h"

#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>

#include "geometry/Geometry.h"
#include "render/CurveExecutors.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Each pass's pen is this much brighter or darker than the next narrower one.
constexpr int ShiftPerWidth = 5;

// A whole number from low to high; low when high is below it.
int RandomBetween(TProgramRandom& random, int low, int high) {
    const long long count = static_cast<long long>(high) - low + 1;
    return low + random.Below(static_cast<int>(std::min<long long>(count, INT_MAX)));
}

// -1 asks for a random step.
int ColorStep(int given, TProgramRandom& random) { return given == -1 ? random.Below(236) + 20 : given; }

// Channels either wrap round (the strokes of random colours may) or stay at the ends.
int FitChannel(int value, bool wrap) { return wrap ? (value % 256 + 256) % 256 : std::clamp(value, 0, 255); }

// A random move of at most step, centred on zero, kept within size (keeping the sign, so a point
// may lie up to one size before the area).
int Wander(int value, int step, int halfStep, int size, TProgramRandom& random) {
    return (random.Below(step) + value - halfStep) % size;
}

}  // namespace

TMandala::TMandala(QImage& target, int left, int top, int width, int height)
    : FLeft(left), FTop(top), FWidth(width), FHeight(height) {
    if (target.isNull() || !FPainter.begin(&target)) return;
    FPainter.setClipRect(QRect(left, top, width, height));
}

QRect TMandala::ClipArea() const {
    return FPainter.isActive() ? FPainter.clipBoundingRect().toAlignedRect() : QRect();
}

void TMandala::Draw(const TMandalaSettings& settings, TProgramRandom& random) {
    // The strokes wander modulo the area's size, which an empty area does not have.
    if (!FPainter.isActive() || FWidth <= 0 || FHeight <= 0) return;
    std::vector<TCore> cores;
    const int strokes = std::clamp(settings.Strokes, 0, MaxStrokes);
    for (int stroke = 0; stroke < strokes; ++stroke) cores.push_back(InitStroke(settings, random));
    for (int step = 0; step < settings.Steps; ++step)
        for (std::size_t stroke = 0; stroke < cores.size(); ++stroke) {
            Advance(cores[stroke], random);
            DrawPasses(cores[stroke], static_cast<int>(stroke));
        }
}

QPoint TMandala::RandomPoint(TProgramRandom& random) const {
    const int halfWidth = FWidth / 2, halfHeight = FHeight / 2;
    int x = random.Below(halfWidth);
    x += random.Below(halfWidth);
    int y = random.Below(halfHeight);
    y += random.Below(halfHeight);
    return {x, y};
}

TMandala::TCore TMandala::InitStroke(const TMandalaSettings& settings, TProgramRandom& random) const {
    TCore core;
    core.Symmetry = random.Below(settings.MaxSymmetry - 1) + 2;
    core.MaxWidth = RandomBetween(random, settings.MinWidth, settings.MaxWidth);
    core.MirrorKind = random.Below(5) + 1;
    core.P0 = RandomPoint(random);
    core.C1 = RandomPoint(random);
    core.P3 = RandomPoint(random);
    core.C2 = RandomPoint(random);
    if (!settings.Colors.empty()) {
        const int entry = random.Below(static_cast<int>(settings.Colors.size()));
        const TRgbBytes rgb = ColorToRgbBytes(settings.Colors[static_cast<std::size_t>(entry)]);
        core.Red = rgb.Red;
        core.Green = rgb.Green;
        core.Blue = rgb.Blue;
    } else {
        core.Red = random.Below(256);
        core.Green = random.Below(256);
        core.Blue = random.Below(256);
    }
    core.Step = RandomBetween(random, settings.MinStep, settings.MaxStep);
    core.HalfStep = core.Step / 2;
    core.RedStep = ColorStep(settings.RedStep, random);
    core.GreenStep = ColorStep(settings.GreenStep, random);
    core.BlueStep = ColorStep(settings.BlueStep, random);
    core.RedHalf = core.RedStep / 2;
    core.GreenHalf = core.GreenStep / 2;
    core.BlueHalf = core.BlueStep / 2;
    for (int turn = 0; turn < core.Symmetry; ++turn) {
        const double radians = turn * 360.0 / core.Symmetry * DegreesToRadians;
        core.Sines.push_back(std::sin(radians));
        core.Cosines.push_back(std::cos(radians));
    }
    core.BrighterOutside = random.Below(2) == 0;
    core.WrapColors = settings.Colors.empty() && random.Below(2) == 0;
    return core;
}

// The new segment leaves the old one's end in its direction, so the stroke has no corners.
void TMandala::Advance(TCore& core, TProgramRandom& random) const {
    core.P0 = core.P3;
    core.C1 = 2 * core.P3 - core.C2;
    core.P3.setX(Wander(core.P3.x(), core.Step, core.HalfStep, FWidth, random));
    core.P3.setY(Wander(core.P3.y(), core.Step, core.HalfStep, FHeight, random));
    core.C2.setX(Wander(core.P3.x(), core.Step, core.HalfStep, FWidth, random));
    core.C2.setY(Wander(core.P3.y(), core.Step, core.HalfStep, FHeight, random));
    core.Red = FitChannel(random.Below(core.RedStep) + core.Red - core.RedHalf, core.WrapColors);
    core.Green = FitChannel(random.Below(core.GreenStep) + core.Green - core.GreenHalf, core.WrapColors);
    core.Blue = FitChannel(random.Below(core.BlueStep) + core.Blue - core.BlueHalf, core.WrapColors);
}

// Wide pens first, each narrower one drawn over the last with its brightness shifted less: the
// stroke looks like a tube lit from outside or from within.
void TMandala::DrawPasses(const TCore& core, int stroke) {
    for (int width = 2 * core.MaxWidth + 1; width >= 1; width -= 2) {
        const int shift = core.BrighterOutside ? width * ShiftPerWidth : -width * ShiftPerWidth;
        const QRgb color = qRgb(FitChannel(shift + core.Red, core.WrapColors),
                                FitChannel(shift + core.Green, core.WrapColors),
                                FitChannel(shift + core.Blue, core.WrapColors));
        FPainter.setPen(QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        TMandalaCurve pen;
        pen.Color = color;
        pen.Width = width;
        pen.Stroke = stroke;
        DrawRotated(core, pen);
    }
}

void TMandala::DrawRotated(const TCore& core, TMandalaCurve pen) {
    const QPoint centre(FWidth / 2, FHeight / 2);
    for (int turn = 0; turn < core.Symmetry; ++turn) {
        const double sine = core.Sines[static_cast<std::size_t>(turn)];
        const double cosine = core.Cosines[static_cast<std::size_t>(turn)];
        auto turned = [&](QPoint point) {
            const double dx = centre.x() - point.x(), dy = centre.y() - point.y();
            return QPoint(centre.x() + RoundHalfEvenInt(cosine * dx + sine * dy),
                          centre.y() + RoundHalfEvenInt(-sine * dx + cosine * dy));
        };
        pen.Turn = turn;
        DrawMirrored(core, {turned(core.P0), turned(core.C1), turned(core.C2), turned(core.P3)}, pen);
    }
}

void TMandala::DrawMirrored(const TCore& core, const std::array<QPoint, 4>& points, const TMandalaCurve& pen) {
    auto mirrored = [&](bool horizontal, bool vertical) {
        std::array<QPoint, 4> images;
        for (std::size_t index = 0; index < points.size(); ++index)
            images[index] = QPoint(horizontal ? FWidth - points[index].x() : points[index].x(),
                                   vertical ? FHeight - points[index].y() : points[index].y());
        return images;
    };
    DrawCurve(points, TMandalaMirror::None, pen);
    const int kind = core.MirrorKind;
    if (kind == 2 || kind == 4 || kind == 5) DrawCurve(mirrored(true, false), TMandalaMirror::Horizontal, pen);
    if (kind == 3 || kind == 4 || kind == 5) DrawCurve(mirrored(false, true), TMandalaMirror::Vertical, pen);
    if (kind == 5) DrawCurve(mirrored(true, true), TMandalaMirror::Central, pen);
}

void TMandala::DrawCurve(const std::array<QPoint, 4>& points, TMandalaMirror mirror, TMandalaCurve curve) {
    const QPoint offset(FLeft, FTop);
    for (std::size_t index = 0; index < points.size(); ++index) curve.Points[index] = points[index] + offset;
    curve.Mirror = mirror;
    DrawBezierSegment(FPainter, curve.Points[0], curve.Points[1], curve.Points[2], curve.Points[3]);
    if (FObserver) FObserver(curve);
}

}  // namespace tavomir
