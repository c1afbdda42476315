// The frame functions that set frames along a curve: a straight bar, a Bezier curve, the dial of a
// clock.
#include "labels/FrameFunctions.h"

#include <QStringList>

#include <cmath>
#include <numbers>
#include <vector>

#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "geometry/BezierCurves.h"
#include "geometry/Geometry.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The frames a curve builder places: each centred on its point, zoomed alike in both directions
// by its item of the zoom sequence.
class TCurveFrames {
public:
    TCurveFrames(const TCardContext& card, const QString& frameWidth, const QString& frameHeight, const QString& zoom)
        : FCard(card), FWidth(ParseCardCoordX(card, frameWidth)), FHeight(ParseCardCoordY(card, frameHeight)),
          FZoom(zoom) {}

    QString FrameAround(QPointF centre, int zoomItem) const {
        const double percent = FZoom.Percent(FCard, zoomItem);
        const QRectF frame(centre.x() - FWidth / 2, centre.y() - FHeight / 2, FWidth, FHeight);
        return ScriptFloatRectText(ZoomFrameRect(frame, percent, percent));
    }

private:
    TCardContext FCard;
    double FWidth, FHeight;
    TZoomSequence FZoom;
};

QString NumberedFrameName(const TFrameFnCall& call, int number) {
    return u'<' + call.FrameName + QString::number(number) + u'>';
}

// The number argument through the brace expansion; false with the function's message when it is
// no integer.
bool ReadFrameCount(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call, int index,
                    int& count) {
    bool isInteger = false;
    count = ExpandArgument(card, call.Arguments[index]).trimmed().toInt(&isInteger);
    if (!isInteger) evaluator.ReportLabelFnError(BadFrameCountMessage(call.Function, call.Arguments[index]));
    return isInteger && WithinFrameLimit(evaluator, call, count);
}

double RealArgument(const TCardContext& card, const TFrameFnCall& call, int index, double absent) {
    if (index >= call.Arguments.Count()) return absent;
    return FrameFnReal(ExpandArgument(card, call.Arguments[index]).trimmed(), absent);
}

struct TClockOptions {
    int Count = 0;
    double Angle = 0;  // degrees, turning the whole dial clockwise
    double Start = 0, End = 360;
    double Factor = 0;
    int Mode = 0;  // 0 L, 1 R, 2 I; with the spirograph 0 S, 1 P
    bool Spirograph = false;
};

// Positions at whole degrees (rounded) inside the arc from start to end, which may wrap past the
// top; the top itself (a multiple of 360) counts as 0.
bool ClockPositionKept(const TClockOptions& clock, double degrees) {
    const double rounded = double(RoundHalfEven(degrees));
    if (clock.Start > clock.End) return rounded >= clock.Start || rounded <= clock.End;
    if (std::fmod(rounded, 360) == 0 && clock.Start == 0) return clock.End >= 0;
    return clock.Start <= rounded && rounded <= clock.End;
}

QPointF ClockPoint(const TClockOptions& clock, QPointF centre, QPointF radius, int position, double step) {
    const double t = clock.Factor;
    const double phi = (position * step + clock.Angle + 270) * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    if (t == 0) return {centre.x() + radius.x() * cosPhi, centre.y() + radius.y() * sinPhi};
    if (clock.Mode == 2)
        return {centre.x() + position * radius.x() * cosPhi * t / clock.Count,
                centre.y() + position * radius.y() * sinPhi * std::abs(t) / clock.Count};
    // A spiral out from the centre (L) or in towards it (R); a single position has no spread.
    const double growth = clock.Count == 1 ? 0 : std::log(double(position)) / std::log(double(clock.Count));
    const double q = clock.Mode == 1 ? 1 - growth : growth;
    return {centre.x() + radius.x() * cosPhi * t * q, centre.y() + radius.y() * sinPhi * std::abs(t) * q};
}

// Start, end and factor are the fixed radius, the rolling radius and the pen's distance.
QPointF SpirographPoint(const TClockOptions& clock, QPointF centre, int position) {
    const double R = clock.Start, r = clock.End, d = clock.Factor;
    const double theta = 2 * std::numbers::pi * position / clock.Count;
    double u = 0, v = 0;
    if (clock.Mode == 0) {
        u = (R + r) * std::cos(theta) - d * std::cos((R + r) / r * theta);
        v = (R + r) * std::sin(theta) - d * std::sin((R + r) / r * theta);
    } else {
        u = (R - r) * std::cos(theta) + d * std::cos((R - r) / r * theta);
        v = (R - r) * std::sin(theta) - d * std::sin((R - r) / r * theta);
    }
    const double alpha = clock.Angle * std::numbers::pi / 180;
    return {centre.x() + u * std::cos(alpha) - v * std::sin(alpha), centre.y() + u * std::sin(alpha) + v * std::cos(alpha)};
}

QString BuildFrameClock(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                        const TClockOptions& clock) {
    const TCurveFrames frames(card, call.Arguments[4], call.Arguments[5],
                              OptionalArgument(call, 8, QStringLiteral("100")));
    const double x = ParseCardCoordX(card, call.Arguments[0]), y = ParseCardCoordY(card, call.Arguments[1]);
    const QPointF radius(ParseCardCoordX(card, call.Arguments[2]) / 2, ParseCardCoordY(card, call.Arguments[3]) / 2);
    const QPointF centre(x + radius.x(), y + radius.y());
    const double step = qMax(360.0, qMax(clock.Start, clock.End)) / clock.Count;
    // Without an arc, a spiral or a factor the top of the dial is frame 1.
    const bool sequential = clock.Start != 0 || clock.End == 360 || clock.Factor != 0 || clock.Spirograph;

    struct TPlaced {
        int Number;
        QString Text;
    };
    std::vector<TPlaced> placed;
    QStringList angles;
    for (int position = 1; position <= clock.Count; ++position) {
        if (!clock.Spirograph && !ClockPositionKept(clock, position * step)) continue;
        const QPointF point = clock.Spirograph ? SpirographPoint(clock, centre, position)
                                               : ClockPoint(clock, centre, radius, position, step);
        const int number = sequential ? position : (position == clock.Count ? 1 : position + 1);
        placed.push_back({number, frames.FrameAround(point, position)});
        angles.append(FloatToPointText(position * step));
    }
    if (!sequential && !placed.empty()) {
        const TPlaced& top = placed.back();
        evaluator.DefineFrame(card, NumberedFrameName(call, top.Number), top.Text, true, call.FrameName);
    }
    QStringList texts;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        texts.append(placed[index].Text);
        if (!sequential && index + 1 == placed.size()) break;
        evaluator.DefineFrame(card, NumberedFrameName(call, placed[index].Number), placed[index].Text, true,
                              call.FrameName);
    }
    card.State.Carried.Labels.Set(AngleLabelName(call.FrameName), angles.join(u'|'));
    return texts.join(u'|');
}

// FRAMECLOCK(x, y, width, height, frame width, frame height, number{, angle, zoom, start, end,
// factor, flags})
TFrameFnResult FrameClock(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    TClockOptions clock;
    if (!ReadFrameCount(evaluator, card, call, 6, clock.Count)) return TFunctionEvaluator::FrameFnErrorResult(call);
    clock.Angle = RealArgument(card, call, 7, 0);
    if (call.Arguments.Count() >= 11) {
        clock.Start = RealArgument(card, call, 9, 0);
        clock.End = RealArgument(card, call, 10, 360);
    }
    clock.Factor = RealArgument(card, call, 11, 0);
    const QString flags = OptionalArgument(call, 12, QString()).toUpper();
    if (!evaluator.CheckFrameFnFlags(FRAMEFN_CLOCK, flags)) return TFunctionEvaluator::FrameFnErrorResult(call);
    if (flags.contains(u'L')) clock.Mode = 0;
    else if (flags.contains(u'R')) clock.Mode = 1;
    else if (flags.contains(u'I')) clock.Mode = 2;
    if (flags.contains(u'S')) {
        clock.Spirograph = true;
        clock.Mode = 0;
    } else if (flags.contains(u'P')) {
        clock.Spirograph = true;
        clock.Mode = 1;
    }
    if (clock.Count <= 0) {
        card.State.Carried.Labels.Set(AngleLabelName(call.FrameName), QString());
        return {QString()};
    }
    return {BuildFrameClock(evaluator, card, call, clock)};
}

// FRAMEBAR(x1, y1, x2, y2, frame width, frame height, number{, zoom}): the first frame on the
// first point, the last on the second, the others evenly between them.
TFrameFnResult FrameBar(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    int count = 0;
    if (!ReadFrameCount(evaluator, card, call, 6, count)) return TFunctionEvaluator::FrameFnErrorResult(call);
    const TCurveFrames frames(card, call.Arguments[4], call.Arguments[5],
                              OptionalArgument(call, 7, QStringLiteral("100")));
    QPointF point(ParseCardCoordX(card, call.Arguments[0]), ParseCardCoordY(card, call.Arguments[1]));
    const QPointF end(ParseCardCoordX(card, call.Arguments[2]), ParseCardCoordY(card, call.Arguments[3]));
    const QPointF step = count < 2 ? QPointF() : (end - point) / (count - 1);
    QStringList texts;
    for (int number = 1; number <= count; ++number) {
        texts.append(frames.FrameAround(point, number));
        evaluator.DefineFrame(card, NumberedFrameName(call, number), texts.back(), true, call.FrameName);
        point += step;
    }
    return {texts.join(u'|')};
}

// Curves are flattened twenty times enlarged, so that the tolerance works on a fine scale.
constexpr double BezierScale = 20;

TBezierControlPoints BezierControlPoints(const TCardContext& card, const TFrameFnCall& call) {
    TBezierControlPoints points;
    for (int index = 0; index < 4; ++index)
        points[std::size_t(index)] = QPointF(ParseCardCoordX(card, call.Arguments[2 * index]),
                                             ParseCardCoordY(card, call.Arguments[2 * index + 1])) *
                                     BezierScale;
    return points;
}

// The threshold grows with the distance of the end points; a curve that ends where it starts
// takes the size of its handles instead, and a curve of no size any positive threshold.
double BezierTolerance(const TBezierControlPoints& points, double divisor) {
    auto reachFromStart = [&points](std::size_t index) {
        return qMax(std::abs(points[index].x() - points[0].x()), std::abs(points[index].y() - points[0].y()));
    };
    const double endsApart = reachFromStart(3);
    if (endsApart > 0) return endsApart / divisor;
    const double handles = qMax(reachFromStart(1), reachFromStart(2));
    return handles > 0 ? handles / divisor : 1;
}

QString BuildFrameBezier(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call, int count) {
    if (count <= 0) return QString();
    const TCurveFrames frames(card, call.Arguments[8], call.Arguments[9],
                              OptionalArgument(call, 11, QStringLiteral("100")));
    const TBezierControlPoints points = BezierControlPoints(card, call);
    const std::vector<QPointF> curve =
        ResamplePolyline(FlattenBezier(points, 0, BezierTolerance(points, 10.0 * count)), count);
    QStringList texts;
    for (std::size_t index = 0; index < curve.size(); ++index) {
        texts.append(frames.FrameAround(curve[index] / BezierScale, int(index) + 1));
        evaluator.DefineFrame(card, NumberedFrameName(call, int(index) + 1), texts.back(), true, call.FrameName);
    }
    return texts.join(u'|');
}

// The schema lists percentages of the curve ("0-50-100"); frames come in increasing percentage
// whatever the schema's order, and each with the curve's direction there.
QString BuildFrameBezierSchema(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                               const QString& schema) {
    const TCurveFrames frames(card, call.Arguments[8], call.Arguments[9],
                              OptionalArgument(call, 11, QStringLiteral("100")));
    const TBezierControlPoints points = BezierControlPoints(card, call);
    const std::vector<QPointF> curve = ResamplePolyline(FlattenBezier(points, 0, BezierTolerance(points, 1010)), 101);
    QString separated = schema;
    separated.replace(u' ', u'-');
    const QStringList percentages = separated.split(u'-', Qt::SkipEmptyParts);
    QStringList texts, angles;
    for (int percent = 0; percent <= 100; ++percent) {
        if (!percentages.contains(QString::number(percent))) continue;
        texts.append(frames.FrameAround(curve[std::size_t(percent)] / BezierScale, percent + 1));
        evaluator.DefineFrame(card, NumberedFrameName(call, int(texts.size())), texts.back(), true, call.FrameName);
        const std::size_t from = percent == 0 ? 0 : std::size_t(percent) - 1;
        angles.append(FloatToPointText(AngleBetweenFloatPoints(curve[from], curve[from + 1]) - 180));
    }
    card.State.Carried.Labels.Set(AngleLabelName(call.FrameName), angles.join(u'|'));
    return texts.join(u'|');
}

// FRAMEBEZIER(x1, y1, handle x1, handle y1, handle x2, handle y2, x2, y2, frame width, frame
// height, number{, zoom, schema})
TFrameFnResult FrameBezier(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    ExpandBracedArguments(card, call, 0, 9);
    int count = 0;
    if (!ReadFrameCount(evaluator, card, call, 10, count)) return TFunctionEvaluator::FrameFnErrorResult(call);
    QString schema =
        call.Arguments.Count() > 12 ? ExpandBracedArgument(card, call.Arguments[12]).trimmed().toUpper() : QString();
    if (schema == u"AUTO") schema = DefaultBezierSchema(count, QStringLiteral("-"));
    if (!schema.isEmpty()) return {BuildFrameBezierSchema(evaluator, card, call, schema)};
    return {BuildFrameBezier(evaluator, card, call, count)};
}

constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_CLOCK, &FrameClock},
    {FRAMEFN_BAR, &FrameBar},
    {FRAMEFN_BEZIER, &FrameBezier},
};

}  // namespace

std::span<const TFrameFunctionEntry> CurveFrameFunctions() { return Entries; }

}  // namespace tavomir
