// TDeck's contour outline: the visible edges of the occupied areas stacked in drawing order, and
// the occupied areas written as frame lines.
#include "deck/TDeck.h"

#include <algorithm>

#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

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

void TDeck::AddOutlineSegment(const TRectLTRB& segment) {
    const auto same = [&](const TRectLTRB& listed) { return SameRect(listed, segment); };
    std::vector<TRectLTRB>& segments = CardState().OutlineSegments;
    if (std::none_of(segments.begin(), segments.end(), same)) segments.push_back(segment);
}

// Segments split by the rectangle keep their place; their lower or right-hand pieces go to the end
// of the list, after the segments that were there before.
void TDeck::AddRectToOutline(const TRectLTRB& rect) {
    std::vector<TRectLTRB> kept;
    std::vector<TRectLTRB> tails;
    for (TRectLTRB segment : CardState().OutlineSegments) {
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
    CardState().OutlineSegments = std::move(kept);
    AddOutlineSegment({rect.Left, rect.Top, rect.Right, rect.Top});
    AddOutlineSegment({rect.Right, rect.Top, rect.Right, rect.Bottom});
    AddOutlineSegment({rect.Left, rect.Bottom, rect.Right, rect.Bottom});
    AddOutlineSegment({rect.Left, rect.Top, rect.Left, rect.Bottom});
}

QString TDeck::GetObjectFramesText() const {
    const int width = GetCardPixelWidth(), height = GetCardPixelHeight();
    QStringList lines;
    for (std::size_t index = 0; index < CardState().OccupiedRects.size(); ++index) {
        const TRectLTRB& area = CardState().OccupiedRects[index];
        lines.append(QStringLiteral("<obj%1>=").arg(index + 1) + PercentText(area.Left, width) + u',' +
                     PercentText(area.Top, height) + u',' + PercentText(area.Right - area.Left, width) + u',' +
                     PercentText(area.Bottom - area.Top, height));
    }
    return lines.join(u'\n');
}

}  // namespace tavomir
