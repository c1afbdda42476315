// The areas a card's lines drew, with the LIMIT values and sequences they feed and the contour
// outline of the occupied areas.
#include "deck/CardDrawnAreas.h"

#include <algorithm>
#include <array>

#include "deck/CardCoordinates.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The edges of a rectangle in the deck's unit: left, right, top, bottom.
std::array<double, 4> EdgesInUnits(const TDeckGeometry& units, const TRectLTRB& rect) {
    return {PixelToUnitX(units, rect.Left), PixelToUnitX(units, rect.Right), PixelToUnitY(units, rect.Top),
            PixelToUnitY(units, rect.Bottom)};
}

// The edges in thousandths of the deck's unit, as the expression values PL, TL and the others
// hold them: left, right, top, bottom.
std::array<std::int32_t, 4> LimitValues(const TDeckGeometry& units, const TRectLTRB& rect) {
    const std::array<double, 4> edges = EdgesInUnits(units, rect);
    std::array<std::int32_t, 4> values{};
    for (std::size_t edge = 0; edge < edges.size(); ++edge) values[edge] = ToThousandths(edges[edge]);
    return values;
}

// The edges of a rectangle, in the deck's unit, appended to the four sequence labels named
// (left, right, top, bottom); an empty name collects nothing.
void AppendEdgeSeqs(const TDeckGeometry& units, TCardState& state, const TRectLTRB& rect,
                    const std::array<QString, 4>& names) {
    const std::array<double, 4> edges = EdgesInUnits(units, rect);
    for (std::size_t edge = 0; edge < names.size(); ++edge)
        if (!names[edge].isEmpty())
            state.Carried.Labels.AppendValue(TLabelTable::Bracketed(names[edge]), FloatToPointText(edges[edge]));
}

// The LIMIT sequences are fed whenever all four names are set, whatever LIMIT ON/OFF says.
void NoteDrawnRect(const TDeckGeometry& units, TCardState& state, const TRectLTRB& rect) {
    state.Carried.Remembered.LastObjectRect = rect;
    state.Carried.Remembered.LastObjectRectSet = true;
    if (state.Limits.LimitOn) StoreObjectLimits(units, state);
    if (HasAllLimitSeqs(state)) AppendObjectLimitSeqs(units, state);
}

bool SameRect(const TRectLTRB& first, const TRectLTRB& second) {
    return first.Left == second.Left && first.Top == second.Top && first.Right == second.Right &&
           first.Bottom == second.Bottom;
}

// One segment seen along its own direction: where it lies across, and its two ends.
struct TSpan {
    int& Start;
    int& End;
};

enum class TCut { Keep, Remove };

// Cuts the span [start, end] of a segment by the span [from, to] of a rectangle over it: the
// covered part goes; a rectangle inside the span leaves two pieces, the second given back in
// tail (start and end) for the caller to add.
TCut CutSpan(TSpan span, int from, int to, int& tailStart, int& tailEnd) {
    if (span.Start < from && to < span.End) {
        tailStart = to;
        tailEnd = span.End;
        span.End = from;
        return TCut::Keep;
    }
    if (from < span.Start && span.End < to) return TCut::Remove;
    if (span.Start < from && from < span.End) span.End = from;
    else if (span.Start < to && to < span.End) span.Start = to;
    else if (span.Start == from && span.End == to) return TCut::Remove;
    return TCut::Keep;
}

// Rounded to one decimal, halves to even, in the shortest form.
QString PercentText(int part, int whole) {
    const double percent = whole == 0 ? 0 : 100.0 * part / whole;
    return FloatToPointText(double(RoundHalfEven(percent * 10)) / 10) + u'%';
}

}  // namespace

void ClearObjectRect(TCardState& state) { state.Carried.Remembered.LastObjectRect = TRectLTRB{}; }

void RecordObjectRect(const TDeckGeometry& units, TCardState& state, int left, int top, int right, int bottom) {
    const TRectLTRB rect{left, top, right, bottom};
    NoteDrawnRect(units, state, rect);
    AddOccupiedRect(state, rect);
}

void RecordImageRect(const TDeckGeometry& units, TCardState& state, const TRectLTRB& drawn,
                     const TRectLTRB& occupied) {
    NoteDrawnRect(units, state, drawn);
    AddOccupiedRect(state, occupied);
}

void StoreObjectLimits(const TDeckGeometry& units, TCardState& state) {
    StoreObjectLimits(units, state, state.Carried.Remembered.LastObjectRect);
}

void StoreObjectLimits(const TDeckGeometry& units, TCardState& state, const TRectLTRB& rect) {
    const auto [left, right, top, bottom] = LimitValues(units, rect);
    TarCounters& counters = state.Carried.Run.Counters;
    counters.ObjectLeft = left;
    counters.ObjectRight = right;
    counters.ObjectTop = top;
    counters.ObjectBottom = bottom;
}

void AppendObjectLimitSeqs(const TDeckGeometry& units, TCardState& state) {
    const TDeckLimits& l = state.Limits;
    AppendEdgeSeqs(units, state, state.Carried.Remembered.LastObjectRect,
                   {l.LimitSeqLeft, l.LimitSeqRight, l.LimitSeqTop, l.LimitSeqBottom});
}

bool HasAllLimitSeqs(const TCardState& state) {
    const TDeckLimits& l = state.Limits;
    return !l.LimitSeqLeft.isEmpty() && !l.LimitSeqRight.isEmpty() && !l.LimitSeqTop.isEmpty() &&
           !l.LimitSeqBottom.isEmpty();
}

void StoreTextLimits(const TDeckGeometry& units, TCardState& state) {
    const auto [left, right, top, bottom] = LimitValues(units, state.Carried.Remembered.LastTextRect);
    TarCounters& counters = state.Carried.Run.Counters;
    counters.TextLeft = left;
    counters.TextRight = right;
    counters.TextTop = top;
    counters.TextBottom = bottom;
}

void AppendTextLimitSeqs(const TDeckGeometry& units, TCardState& state) {
    const TDeckLimits& l = state.Limits;
    AppendEdgeSeqs(units, state, state.Carried.Remembered.LastTextRect,
                   {l.TextLimitSeqLeft, l.TextLimitSeqRight, l.TextLimitSeqTop, l.TextLimitSeqBottom});
}

void AddOccupiedRect(TCardState& state, const TRectLTRB& rect) { state.OccupiedRects.push_back(rect); }

void ClearRectLists(TCardState& state) {
    state.OccupiedRects.clear();
    state.DistinctRects.clear();
    state.OutlineSegments.clear();
}

void AddOutlineSegment(TCardState& state, const TRectLTRB& segment) {
    const auto same = [&](const TRectLTRB& listed) { return SameRect(listed, segment); };
    std::vector<TRectLTRB>& segments = state.OutlineSegments;
    if (std::none_of(segments.begin(), segments.end(), same)) segments.push_back(segment);
}

// Segments split by the rectangle keep their place; their lower or right-hand pieces go to the end
// of the list, after the segments that were there before.
void AddRectToOutline(TCardState& state, const TRectLTRB& rect) {
    std::vector<TRectLTRB> kept;
    std::vector<TRectLTRB> tails;
    for (TRectLTRB segment : state.OutlineSegments) {
        int tailStart = 0, tailEnd = -1;
        TCut cut = TCut::Keep;
        const bool vertical = segment.Left == segment.Right;
        if (vertical && rect.Left <= segment.Left && segment.Left <= rect.Right) {
            cut = CutSpan({segment.Top, segment.Bottom}, rect.Top, rect.Bottom, tailStart, tailEnd);
            if (tailEnd >= tailStart) tails.push_back({segment.Left, tailStart, segment.Left, tailEnd});
        } else if (!vertical && rect.Top <= segment.Top && segment.Top <= rect.Bottom) {
            cut = CutSpan({segment.Left, segment.Right}, rect.Left, rect.Right, tailStart, tailEnd);
            if (tailEnd >= tailStart) tails.push_back({tailStart, segment.Top, tailEnd, segment.Top});
        }
        if (cut == TCut::Keep) kept.push_back(segment);
    }
    kept.insert(kept.end(), tails.begin(), tails.end());
    state.OutlineSegments = std::move(kept);
    AddOutlineSegment(state, {rect.Left, rect.Top, rect.Right, rect.Top});
    AddOutlineSegment(state, {rect.Right, rect.Top, rect.Right, rect.Bottom});
    AddOutlineSegment(state, {rect.Left, rect.Bottom, rect.Right, rect.Bottom});
    AddOutlineSegment(state, {rect.Left, rect.Top, rect.Left, rect.Bottom});
}

QString ObjectFramesText(const TCardState& state, int width, int height) {
    QStringList lines;
    for (std::size_t index = 0; index < state.OccupiedRects.size(); ++index) {
        const TRectLTRB& area = state.OccupiedRects[index];
        lines.append(QStringLiteral("<obj%1>=").arg(index + 1) + PercentText(area.Left, width) + u',' +
                     PercentText(area.Top, height) + u',' + PercentText(area.Right - area.Left, width) + u',' +
                     PercentText(area.Bottom - area.Top, height));
    }
    return lines.join(u'\n');
}

}  // namespace tavomir
