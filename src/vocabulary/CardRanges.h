// Card ranges such as "1-10", "1,3,5", "2#4" and "1-6$ABC>CBA": expanding, testing, counting,
// merging, compacting, slicing and shifting them, and the tests for range label functions.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavomir {

// A computed value, or the message of the item that could not be read as an integer.
template <typename T>
struct TRangeResult {
    T Value{};
    QString Error;
    bool IsOk() const { return Error.isEmpty(); }
};

// The message for a bound or card that is not an integer.
QString InvalidCardNumberMessage(QStringView item);

// The range's items in written order, spans and "#" items replaced by their card numbers:
// ascending runs every span from its lower bound, otherwise spans run in written direction.
// Other items are kept as written, and so is a span that would take the list past
// MaxExpandedItems cards.
QStringList RangeToList(QStringView range, bool ascending);
// Whether the number's text is an item of the ascending expansion.
bool RangeListContains(QStringView range, int number);
// Items joined by ","; a "," is written only once some text precedes it. No quoting.
QString ListToCommaText(const QStringList& list);
// The number of items of the written-order expansion, duplicates counted.
int CountRangeItems(QStringView range);
// Whether the card is in the range; an empty range holds cards 1..cardCount.
bool CardInRange(QStringView range, int card, int cardCount);
bool IsValidRangeSyntax(QStringView range);

// The "$" form: the span's cards in blocks relabelled from SOURCE to TARGET letters; places past
// MaxExpandedItems are dropped.
TRangeResult<QString> ExpandRangeDollar(QStringView span, QStringView pattern);
// ExpandRangeDollar of the parts around the first "$"; a range without "$" unchanged.
TRangeResult<QString> ExpandDollarRangeText(QStringView range);

// Every card of both ranges in ascending order, as "a-b" runs (a single card as "n-n").
TRangeResult<QString> MergeRanges(QStringView range1, QStringView range2);
// The range's integer cards once each, ascending, as "a-b" runs and single "n"; card 0 vanishes.
QString CompactRange(QStringView range);
QString FormatRangeSpan(int first, int last);
// The 1-based positions of the "1" characters as a compact range; "-1" when there is none.
QString FlagsToRange(QStringView flags);
bool AllFlagsSet(QStringView flags);
// The cards at sorted positions first..first + count - 1 (count 0: to the end), compacted.
QString RangeSlice(QStringView range, int first, int count);
// Cards moved out of the integer range are left out.
QString RangeShift(QStringView range, int offset);
// 1-based position of the card among the range's cards sorted ascending; 0 when absent.
TRangeResult<int> RangePosition(QStringView range, int card);

// Left-padded with "0" to eight characters, so that text order is numeric order.
QString ZeroPadInt8(int number);
QString ZeroPadText8(QStringView text);

// Whether the text holds a call of the range label function (any case).
bool HasAutoRange(QStringView text);
bool HasRangeAdd(QStringView text);
bool HasRangeMerge(QStringView text);
bool HasRangeMul(QStringView text);
bool HasRangeRem(QStringView text);
bool HasRangeRep(QStringView text);
bool HasRangeRev(QStringView text);
bool HasRangeSub(QStringView text);
bool HasRangeTrans(QStringView text);
bool HasLabelRange(QStringView text);
bool HasInfo(QStringView text);
// Whether the text calls any of the eleven functions above: such a line is known only per card.
bool HasRangeFunction(QStringView text);

}  // namespace tavomir
