// TDeck's object and text bounds: LIMIT and TEXTLIMIT turn the rectangle of the last drawn object
// or text into expression values and sequence labels; also the lists of drawn rectangles.
#include "deck/TDeck.h"

#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The edges of a rectangle in the deck's unit: left, right, top, bottom.
std::array<double, 4> EdgesInUnits(const TDeck& deck, const TRectLTRB& rect) {
    return {deck.PixelToUnitX(rect.Left), deck.PixelToUnitX(rect.Right), deck.PixelToUnitY(rect.Top),
            deck.PixelToUnitY(rect.Bottom)};
}

// The edges in thousandths of the deck's unit, as the expression values PL, TL and the others
// hold them: left, right, top, bottom.
std::array<std::int32_t, 4> LimitValues(const TDeck& deck, const TRectLTRB& rect) {
    const std::array<double, 4> edges = EdgesInUnits(deck, rect);
    std::array<std::int32_t, 4> values{};
    for (std::size_t edge = 0; edge < edges.size(); ++edge) values[edge] = ToThousandths(edges[edge]);
    return values;
}

}  // namespace

void TDeck::StoreObjectLimits() { StoreObjectLimits(FGeometry.LastObjectRect); }

void TDeck::StoreObjectLimits(const TRectLTRB& rect) {
    const auto [left, right, top, bottom] = LimitValues(*this, rect);
    FRun.Counters.ObjectLeft = left;
    FRun.Counters.ObjectRight = right;
    FRun.Counters.ObjectTop = top;
    FRun.Counters.ObjectBottom = bottom;
}

void TDeck::StoreTextLimits() {
    const auto [left, right, top, bottom] = LimitValues(*this, FGeometry.LastTextRect);
    FRun.Counters.TextLeft = left;
    FRun.Counters.TextRight = right;
    FRun.Counters.TextTop = top;
    FRun.Counters.TextBottom = bottom;
}

void TDeck::AppendObjectLimitSeqs() {
    const TDeckLimits& l = CardState().Limits;
    AppendEdgeSeqs(FGeometry.LastObjectRect, {l.LimitSeqLeft, l.LimitSeqRight, l.LimitSeqTop, l.LimitSeqBottom});
}

void TDeck::AppendTextLimitSeqs() {
    const TDeckLimits& l = CardState().Limits;
    AppendEdgeSeqs(FGeometry.LastTextRect,
                   {l.TextLimitSeqLeft, l.TextLimitSeqRight, l.TextLimitSeqTop, l.TextLimitSeqBottom});
}

// names: left, right, top, bottom; an empty name collects nothing.
void TDeck::AppendEdgeSeqs(const TRectLTRB& rect, const std::array<QString, 4>& names) {
    const std::array<double, 4> edges = EdgesInUnits(*this, rect);
    for (std::size_t edge = 0; edge < names.size(); ++edge)
        if (!names[edge].isEmpty()) AppendLabelValue(BracketedLabelName(names[edge]), FloatToPointText(edges[edge]));
}

bool TDeck::HasAllLimitSeqs() const {
    const TDeckLimits& l = CardState().Limits;
    return !l.LimitSeqLeft.isEmpty() && !l.LimitSeqRight.isEmpty() && !l.LimitSeqTop.isEmpty() &&
           !l.LimitSeqBottom.isEmpty();
}

void TDeck::AppendLabelValue(const QString& labelName, const QString& value) {
    const int index = LabelIndex(labelName);
    if (index < 0) AddLabel(BracketedLabelName(labelName), value);
    else if (FLabels[index].Value.isEmpty()) SetLabelValue(index, value);
    else AppendLabelItem(index, value);
}

void TDeck::AddOccupiedRect(const TRectLTRB& rect) { CardState().OccupiedRects.push_back(rect); }

void TDeck::ClearRectLists() {
    CardState().OccupiedRects.clear();
    CardState().DistinctRects.clear();
    CardState().OutlineSegments.clear();
}

}  // namespace tavomir
