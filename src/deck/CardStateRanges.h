// Card ranges and loops as a card's lines read them: ranges with RANGE's offset and the state's
// counters, BASERANGE, FOR's steps and the pairs of DUPLEX and FOLD.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TCardState.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

class TDeck;

// The range with its braces expanded over the counters and every card moved by RANGE's offset.
QString ExpandCardRange(TCardState& state, const QString& range);
// The largest card a range text names; its braces expand over the range counters.
int GetRangeMax(TCardState& state, const QString& range);
// The front cards (First) and back cards (Second) that DUPLEX and FOLD pair, as two comma lists of
// equal length.
TRangeDuo PairDuplexRanges(TCardState& state, const QString& fronts, const QString& backs, const QString& counts);
// Whether sequences of the script line pair their items with card numbers rather than places in
// the range.
bool IsBaseRangeOn(const TDeck& deck, const TCardState& state, int line);
// At a NEXT line: the FOR line to go back to, or endLine when the loop is over.
int NextLoopStep(TCardState& state, int endLine);
// The range cursor of RANGESUB: the 1-based start of the next slice of count cards of the range
// text, which the cursor then passes.
int NextRangeStart(TCardState& state, const QString& rangeText, int count);
// The items of a "|" list by the script's list rules.
QStringList SplitAtBar(const QString& text);

}  // namespace tavomir
