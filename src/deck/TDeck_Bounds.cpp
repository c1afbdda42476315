// TDeck's object and text bounds: LIMIT and TEXTLIMIT turn the rectangle of the last drawn object
// or text into expression values and sequence labels; also the mixing of two colours and the
// lists of drawn rectangles.
#include "deck/TDeck.h"

#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The edges of a rectangle in thousandths of the deck's unit, as the expression values PL, TL and
// the others hold them.
struct TLimitValues {
    std::int32_t Left;
    std::int32_t Right;
    std::int32_t Top;
    std::int32_t Bottom;
};

TLimitValues LimitValues(const TDeck& deck, const TRectLTRB& rect) {
    const auto thousandths = [](double units) { return RoundHalfEvenInt(units * 1000); };
    return {thousandths(deck.PixelToUnitX(rect.Left)), thousandths(deck.PixelToUnitX(rect.Right)),
            thousandths(deck.PixelToUnitY(rect.Top)), thousandths(deck.PixelToUnitY(rect.Bottom))};
}

}  // namespace

void TDeck::StoreObjectLimits() {
    const TLimitValues values = LimitValues(*this, FGeometry.LastObjectRect);
    Counters.ObjectLeft = values.Left;
    Counters.ObjectRight = values.Right;
    Counters.ObjectTop = values.Top;
    Counters.ObjectBottom = values.Bottom;
}

void TDeck::StoreTextLimits() {
    const TLimitValues values = LimitValues(*this, FGeometry.LastTextRect);
    Counters.TextLeft = values.Left;
    Counters.TextRight = values.Right;
    Counters.TextTop = values.Top;
    Counters.TextBottom = values.Bottom;
}

void TDeck::AppendObjectLimitSeqs() {
    const TDeckLimits& l = FLimits;
    AppendEdgeSeqs(FGeometry.LastObjectRect, {l.LimitSeqLeft, l.LimitSeqRight, l.LimitSeqTop, l.LimitSeqBottom});
}

void TDeck::AppendTextLimitSeqs() {
    const TDeckLimits& l = FLimits;
    AppendEdgeSeqs(FGeometry.LastTextRect,
                   {l.TextLimitSeqLeft, l.TextLimitSeqRight, l.TextLimitSeqTop, l.TextLimitSeqBottom});
}

// names: left, right, top, bottom; an empty name collects nothing.
void TDeck::AppendEdgeSeqs(const TRectLTRB& rect, const std::array<QString, 4>& names) {
    const std::array<double, 4> edges = {PixelToUnitX(rect.Left), PixelToUnitX(rect.Right), PixelToUnitY(rect.Top),
                                         PixelToUnitY(rect.Bottom)};
    for (std::size_t edge = 0; edge < names.size(); ++edge)
        if (!names[edge].isEmpty()) AppendLabelValue(BracketedLabelName(names[edge]), FloatToPointText(edges[edge]));
}

bool TDeck::HasAllLimitSeqs() const {
    const TDeckLimits& l = FLimits;
    return !l.LimitSeqLeft.isEmpty() && !l.LimitSeqRight.isEmpty() && !l.LimitSeqTop.isEmpty() &&
           !l.LimitSeqBottom.isEmpty();
}

void TDeck::AppendLabelValue(const QString& labelName, const QString& value) {
    const int index = LabelIndex(labelName);
    if (index < 0) {
        LabelNames.append(BracketedLabelName(labelName));
        LabelValues.append(value);
    } else if (LabelValues[index].isEmpty()) {
        LabelValues[index] = value;
    } else {
        LabelValues[index] += u'|' + value;
    }
}

QString TDeck::MixColors(const QString& firstColor, const QString& secondColor) {
    const TRgbBytes first = ColorToRgbBytes(ParseColor(firstColor));
    const TRgbBytes second = ColorToRgbBytes(ParseColor(secondColor));
    const auto mean = [](std::uint8_t a, std::uint8_t b) { return std::uint8_t(RoundHalfEven((a + b) / 2.0)); };
    return ColorToHex(RgbBytesToColor(mean(first.Red, second.Red), mean(first.Green, second.Green),
                                      mean(first.Blue, second.Blue)));
}

void TDeck::AddOccupiedRect(const TRectLTRB& rect) { OccupiedRects.push_back(rect); }

void TDeck::ClearRectLists() {
    OccupiedRects.clear();
    DistinctRects.clear();
}

}  // namespace tavomir
