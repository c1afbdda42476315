// The executors of the Bezier curves.
#include "render/CurveExecutors.h"

#include <QPainterPath>

#include <algorithm>
#include <array>

#include "render/LineExecutors.h"
#include "render/TShapeStyle.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"

namespace tavomir {

namespace {

// Where the values after the positions stand.
struct TCurveTail {
    int Color;
    int Thickness;
    int EndArrow;
    int StartArrow;
    int EndAngle;
    int StartAngle;
};
constexpr TCurveTail BezierTail{9, 10, 11, 12, 13, 14};
constexpr TCurveTail BeziersTail{5, 6, 7, 8, 9, 10};

// The pixel position of the parameters at xIndex and the one after it, remembered; each has its
// braces expanded before the card's element is taken.
QPoint ReadPoint(const TExecutorCall& call, const TExecutorParameters& parameters, int xIndex) {
    const bool canvas = call.Card == 0;
    return {ParsePosX(call.Deck.Geometry(), call.State, parameters.ForCardAfterBraces(xIndex), canvas),
            ParsePosY(call.Deck.Geometry(), call.State, parameters.ForCardAfterBraces(xIndex + 1), canvas)};
}

// An arrow's size is read like a horizontal position (the ORIGIN offset included, and it becomes
// the last x); an empty one is no arrow rather than a repeat of the last x.
TArrowHead ReadArrow(const TExecutorCall& call, const TExecutorParameters& parameters, int sizeIndex,
                     int angleIndex) {
    const QString size = parameters.ForCard(sizeIndex);
    const int length = size.isEmpty() ? 0 : ParsePosX(call.Deck.Geometry(), call.State, size, call.Card == 0);
    return ArrowHeadOf(std::max(0, length), parameters.NumberIfGiven(angleIndex));
}

// The arrow heads are read after the positions, so that the last x left for the next line is
// the last arrow's size when one is given.
struct TCurveArrows {
    TCurveArrows(const TExecutorCall& call, const TExecutorParameters& parameters, const TCurveTail& tail)
        : End(ReadArrow(call, parameters, tail.EndArrow, tail.EndAngle)),
          Start(ReadArrow(call, parameters, tail.StartArrow, tail.StartAngle)) {}

    TArrowHead End;
    TArrowHead Start;
};

// The head at the tip, its spokes pointing back toward the point the curve comes from.
void DrawArrowHead(QPainter& painter, QPoint from, QPoint tip, const TArrowHead& arrow, int thickness) {
    LineRectSegment(painter, from, tip, arrow, true, TLineStroke{QString(), thickness});
}

// A curve and whether it is drawn: the line that starts a chain draws only its arrow heads. The
// end arrow sits at the end, pointing away from handle 2, the start arrow at the start, pointing
// away from handle 1; the control points' box takes the gradient and is recorded.
struct TCurve {
    QPoint Start, Handle1, Handle2, End;
    bool Drawn = true;
};

// The smallest box holding the four control points.
TRectLTRB ControlBox(const TCurve& curve) {
    const std::array<QPoint, 4> points{curve.Start, curve.Handle1, curve.Handle2, curve.End};
    TRectLTRB box{curve.Start.x(), curve.Start.y(), curve.Start.x(), curve.Start.y()};
    for (const QPoint point : points) {
        box.Left = std::min(box.Left, point.x());
        box.Top = std::min(box.Top, point.y());
        box.Right = std::max(box.Right, point.x());
        box.Bottom = std::max(box.Bottom, point.y());
    }
    return box;
}

void DrawCurve(TShapeStyle& style, const TCurve& curve, const TCurveArrows& arrows) {
    style.DrawLines(ControlBox(curve), [&](QPainter& painter) {
        if (curve.Drawn) DrawBezierSegment(painter, curve.Start, curve.Handle1, curve.Handle2, curve.End);
        DrawArrowHead(painter, curve.Handle2, curve.End, arrows.End, style.Thickness());
        DrawArrowHead(painter, curve.Handle1, curve.Start, arrows.Start, style.Thickness());
    });
}

bool StartCurve(const TExecutorCall& call, const TExecutorParameters& parameters) {
    if (!parameters.Applies()) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    return true;
}

}  // namespace

void DrawBezierSegment(QPainter& painter, QPoint start, QPoint handle1, QPoint handle2, QPoint end) {
    QPainterPath path(start);
    path.cubicTo(handle1, handle2, end);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

bool ExecBezier(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartCurve(call, parameters)) return false;
    TShapeStyle style(call, parameters, BezierTail.Color, std::nullopt, BezierTail.Thickness);
    TCurve curve;
    curve.Start = ReadPoint(call, parameters, 1);
    curve.Handle1 = ReadPoint(call, parameters, 3);
    curve.Handle2 = ReadPoint(call, parameters, 5);
    curve.End = ReadPoint(call, parameters, 7);
    const TCurveArrows arrows(call, parameters, BezierTail);
    DrawCurve(style, curve, arrows);
    call.State.Bezier.LastBezier = {curve.Start, curve.Handle1, curve.Handle2, curve.End};
    return true;
}

bool ExecBeziers(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartCurve(call, parameters)) return false;
    TDeckBezier& chain = call.State.Bezier;
    if (parameters.Count() == 1) {
        chain.BezierRestart = true;
        return true;
    }
    TShapeStyle style(call, parameters, BeziersTail.Color, std::nullopt, BeziersTail.Thickness);
    const QPoint point = ReadPoint(call, parameters, 1), handle = ReadPoint(call, parameters, 3);
    const TCurveArrows arrows(call, parameters, BeziersTail);
    TCurve curve{{chain.BezierLastX, chain.BezierLastY}, {chain.BezierHandleX, chain.BezierHandleY}, handle, point};
    if (chain.BezierRestart) {
        curve.Start = point;
        curve.Handle1 = handle;
        curve.Drawn = false;
        chain.BezierRestart = false;
    }
    DrawCurve(style, curve, arrows);
    chain.BezierLastX = point.x();
    chain.BezierLastY = point.y();
    chain.BezierHandleX = handle.x();
    chain.BezierHandleY = handle.y();
    return true;
}

void RegisterCurveExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"BEZIER", ExecBezier);
    executors.Register(u"BEZIERS", ExecBeziers);
}

}  // namespace tavomir
