// The executors of the line and the lines of a box.
#include "render/LineExecutors.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "geometry/Geometry.h"
#include "render/PatternedLines.h"
#include "render/TShapeStyle.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int ColorIndex = 5;
constexpr int ThicknessIndex = 6;
constexpr int PatternIndex = 7;
constexpr int EndArrowIndex = 8;
constexpr int StartArrowIndex = 9;
constexpr int LineRectFlagsIndex = 10;

// Where the angles and the distance stand: LINERECT has its flags before them.
struct TTailPositions {
    int EndAngle;
    int StartAngle;
    int Distance;
};
constexpr TTailPositions LineTail{10, 11, 12};
constexpr TTailPositions LineRectTail{11, 12, 13};

struct TLineArrows {
    TArrowHead End;
    TArrowHead Start;
};

// A length in pixels that later shapes' empty sizes do not repeat; 0 for an empty text.
int UnrememberedLength(const TExecutorCall& call, const QString& text) {
    return ParseWidth(call.Deck.Geometry(), call.State, text, call.Card == 0, true);
}

TArrowHead ReadArrow(const TExecutorCall& call, const TExecutorParameters& parameters, int lengthIndex,
                     int angleIndex) {
    return ArrowHeadOf(std::max(0, UnrememberedLength(call, parameters.ForCard(lengthIndex))),
                       parameters.NumberIfGiven(angleIndex));
}

TLineArrows ReadArrows(const TExecutorCall& call, const TExecutorParameters& parameters, const TTailPositions& tail) {
    return {ReadArrow(call, parameters, EndArrowIndex, tail.EndAngle),
            ReadArrow(call, parameters, StartArrowIndex, tail.StartAngle)};
}

TLineStroke ReadStroke(const TExecutorCall& call, const TExecutorParameters& parameters, const TTailPositions& tail,
                       int thickness) {
    const QString pattern = parameters.ForCard(PatternIndex).toUpper();
    const QString distance = parameters.ForCard(tail.Distance);
    return {pattern, std::max(1, distance.isEmpty() ? thickness : UnrememberedLength(call, distance))};
}

// What both directives read before their positions, in that order: colour and thickness, the
// pattern with its distance, and the arrows.
struct TLineLook {
    TLineLook(const TExecutorCall& call, const TExecutorParameters& parameters, const TTailPositions& tail)
        : Style(call, parameters, ColorIndex, std::nullopt, ThicknessIndex),
          Stroke(ReadStroke(call, parameters, tail, Style.Thickness())),
          Arrows(ReadArrows(call, parameters, tail)) {}

    TShapeStyle Style;
    TLineStroke Stroke;
    TLineArrows Arrows;
};

// The pixel position of the parameters at xIndex and the one after it, remembered; each has its
// braces expanded before the card's element is taken.
QPoint ReadPoint(const TExecutorCall& call, const TExecutorParameters& parameters, int xIndex) {
    const bool canvas = call.Card == 0;
    return {ParsePosX(call.Deck.Geometry(), call.State, parameters.ForCardAfterBraces(xIndex), canvas),
            ParsePosY(call.Deck.Geometry(), call.State, parameters.ForCardAfterBraces(xIndex + 1), canvas)};
}

// The line with its end arrow at `to` and its start arrow at `from`, or the other way round.
void DrawArrowedLine(QPainter& painter, QPoint from, QPoint to, const TLineArrows& arrows, bool endArrowAtTo,
                     const TLineStroke& stroke) {
    DrawPatternedLine(painter, from, to, stroke.Pattern, stroke.Distance);
    LineRectSegment(painter, from, to, arrows.End, endArrowAtTo, stroke);
    LineRectSegment(painter, from, to, arrows.Start, !endArrowAtTo, stroke);
}

// A line of the box: where it is drawn from and to, and whether its end arrow sits at the point
// it is drawn to. The bottom and left sides carry theirs where they are drawn from, so that the
// end arrows of the four sides run clockwise; so does the middle vertical line, at its top.
struct TBoxLine {
    QChar Flag;
    QPoint From;
    QPoint To;
    bool EndArrowAtTo;
};

// In the order they are drawn. The middles are half the size from the first corner, rounded
// toward zero.
std::array<TBoxLine, 8> BoxLines(QPoint corner, QPoint opposite) {
    const int x1 = corner.x(), y1 = corner.y(), x2 = opposite.x(), y2 = opposite.y();
    const int xm = x1 + (x2 - x1) / 2, ym = y1 + (y2 - y1) / 2;
    return {{
        {u'T', {x1, y1}, {x2, y1}, true},
        {u'R', {x2, y1}, {x2, y2}, true},
        {u'B', {x1, y2}, {x2, y2}, false},
        {u'L', {x1, y1}, {x1, y2}, false},
        {u'H', {x1, ym}, {x2, ym}, true},
        {u'V', {xm, y1}, {xm, y2}, false},
        {u'D', {x1, y1}, {x2, y2}, true},
        {u'G', {x1, y2}, {x2, y1}, true},
    }};
}

// The flags merged with the FLAGS defaults; the diagonal D without a flags parameter or when
// nothing is left.
QString LineRectFlags(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const QString diagonal = QStringLiteral("D");
    if (!parameters.Has(LineRectFlagsIndex)) return diagonal;
    const QString flags = call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(LineRectFlagsIndex).toUpper(),
                                                              QStringLiteral("LINERECT"));
    return flags.isEmpty() ? diagonal : flags;
}

// Both directives mark the open layer as drawn before they read their values.
bool StartLines(const TExecutorCall& call, const TExecutorParameters& parameters) {
    if (!parameters.Applies()) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    return true;
}

}  // namespace

TArrowHead ArrowHeadOf(int length, std::optional<double> angle) {
    TArrowHead arrow;
    arrow.Length = length;
    if (!angle) return arrow;
    const int degrees = RoundHalfEvenInt(*angle);
    arrow.Degrees = std::abs(degrees);
    arrow.Closed = degrees < 0;
    return arrow;
}

void LineRectSegment(QPainter& painter, QPoint start, QPoint end, const TArrowHead& arrow, bool atEnd,
                     const TLineStroke& stroke) {
    if (arrow.Length <= 0 || start == end) return;
    const QPoint tip = atEnd ? end : start, other = atEnd ? start : end;
    const auto [first, second] = ArrowHeadPoints(other, tip, arrow.Length, arrow.Degrees);
    DrawPatternedLine(painter, tip, first, stroke.Pattern, stroke.Distance);
    DrawPatternedLine(painter, tip, second, stroke.Pattern, stroke.Distance);
    if (arrow.Closed) DrawPatternedLine(painter, first, second, stroke.Pattern, stroke.Distance);
}

bool ExecLine(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartLines(call, parameters)) return false;
    TLineLook look(call, parameters, LineTail);
    const QPoint from = ReadPoint(call, parameters, 1), to = ReadPoint(call, parameters, 3);
    // Values, not std::minmax: its pair of references would outlive the coordinates it compared.
    const int left = std::min(from.x(), to.x()), right = std::max(from.x(), to.x());
    const int top = std::min(from.y(), to.y()), bottom = std::max(from.y(), to.y());
    look.Style.DrawLines({left, top, right, bottom}, [&](QPainter& painter) {
        DrawArrowedLine(painter, from, to, look.Arrows, true, look.Stroke);
    });
    return true;
}

// The size may be negative: the lines then run left (or up) from the position, and the box
// recorded starts that far before it.
bool ExecLineRect(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartLines(call, parameters)) return false;
    TLineLook look(call, parameters, LineRectTail);
    const QString flags = LineRectFlags(call, parameters);
    const QPoint corner = ReadPoint(call, parameters, 1);
    const bool canvas = call.Card == 0;
    const QPoint size(ParseWidth(call.Deck.Geometry(), call.State, parameters.ForCardAfterBraces(3), canvas),
                      ParseHeight(call.Deck.Geometry(), call.State, parameters.ForCardAfterBraces(4), canvas));
    const QPoint opposite = corner + size;
    const int left = std::min(corner.x(), opposite.x()), top = std::min(corner.y(), opposite.y());
    look.Style.DrawLines({left, top, left + std::abs(size.x()), top + std::abs(size.y())}, [&](QPainter& painter) {
        for (const TBoxLine& line : BoxLines(corner, opposite))
            if (flags.contains(line.Flag))
                DrawArrowedLine(painter, line.From, line.To, look.Arrows, line.EndArrowAtTo, look.Stroke);
    });
    return true;
}

}  // namespace tavomir
