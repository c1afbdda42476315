// TDeck's card ranges, loops and pages: the RENDER test, the NEXT of a FOR, the page of a card,
// and the shorthands of CardStateRanges.h and CardCoordinates.h with the deck's card state.
#include "deck/TDeck.h"

#include "deck/CardCoordinates.h"
#include "deck/CardStateRanges.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// A line's keyword: the trimmed text before its first "=", or the whole line without one.
QString LineKeyword(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : line.left(equals).trimmed();
}

}  // namespace

// An index outside the script gives false, so callers need not check the bounds first.
bool TDeck::LineHasLabelRange(int line) const {
    return line >= 0 && line < FScriptLines.size() && HasLabelRange(FScriptLines[line].Text);
}

// An empty RENDER range means no restriction, so every card passes.
bool TDeck::IsInRenderRange(int card) const {
    return FCards.RenderRange.isEmpty() || RangeListContains(FCards.RenderRange, card);
}

int TDeck::FindMatchingNext(int forLine) const {
    int depth = 0;
    for (int index = forLine + 1; index < FScriptLines.size(); ++index) {
        const QString keyword = LineKeyword(FScriptLines[index].Text);
        if (keyword == u"FOR") {
            ++depth;
        } else if (keyword == u"NEXT") {
            if (depth == 0) return index;
            --depth;
        }
    }
    return forLine;
}

// Cards and pages both count from 1, hence the minus and plus 1: with 9 cards a page, card 9 gives
// page 1 and card 10 gives page 2.
int TDeck::GetPageOfCard(int card) const {
    const int perPage = CardsAcross() * CardsDown();
    return static_cast<int>(std::trunc((double(card) - 1) / perPage)) + 1;
}

// A partly filled last page counts as a page: 10 cards at 9 a page need 2, while no cards give 0.
int TDeck::GetPageCount() const {
    const int perPage = CardsAcross() * CardsDown();
    const int count = FCards.CardCount;
    return count / perPage + (count % perPage > 0 ? 1 : 0);
}

// The namespace must be spelled out in these shorthands, since the plain name would find the
// member function and not the free one.
QString TDeck::ExpandCardRange(const QString& range) { return tavomir::ExpandCardRange(CardState(), range); }
int TDeck::GetRangeMax(const QString& range) { return tavomir::GetRangeMax(CardState(), range); }
TRangeDuo TDeck::PairDuplexRanges(const QString& fronts, const QString& backs, const QString& counts) {
    return tavomir::PairDuplexRanges(CardState(), fronts, backs, counts);
}
bool TDeck::IsBaseRangeOn(int line) { return tavomir::IsBaseRangeOn(*this, CardState(), line); }
TRectLTRB TDeck::ParseRectParams(const QString& range, const QString& x, const QString& y, const QString& width,
                                 const QString& height, int card) {
    return tavomir::ParseRectParams(FGeometry, CardState(), range, x, y, width, height, card);
}
QPointF TDeck::ParsePointParams(const QString& range, const QString& x, const QString& y, int card) {
    return tavomir::ParsePointParams(FGeometry, CardState(), range, x, y, card);
}
// Resets only the run's RangeCounters; the cursors of RANGESUB are separate and have their own
// clear in ClearRangeSubCounters.
void TDeck::InitRangeCounters() { Run().RangeCounters.Reset(); }
QStringList TDeck::SplitAtBar(const QString& text) { return tavomir::SplitAtBar(text); }

}  // namespace tavomir
