// The label functions on card ranges ("1-5,8"): building, counting, combining and changing them,
// and turning labels into ranges.
#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>

#include "deck/TDeck.h"
#include "deck/CardStateRanges.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The items in written order, spans expanded in their written direction, other items as written.
QStringList Items(const QString& range) { return RangeToList(range, false); }

// The items joined with "," in list order, a "," only once some text precedes it, bounded like
// one script line.
TBoundedText JoinPlainly(const QStringList& items) {
    TBoundedText joined;
    for (const QString& item : items)
        if (!joined.Append(joined.Text().isEmpty() ? QStringView() : u",") || !joined.Append(item)) break;
    return joined;
}

QString FinishRange(TFunctionEvaluator& evaluator, int number, const QString& argumentText,
                    const QStringList& items, const TStringListD& arguments) {
    return FinishLabelFnResult(evaluator, number, argumentText, JoinPlainly(items), arguments);
}

// A range whose "$" reordering is written out; a "$" form that cannot be read stays as written,
// and its items are dropped later like any other that is no card number.
QString WithoutDollarForm(const QString& range) {
    const TRangeResult<QString> expanded = ExpandDollarRangeText(range);
    return expanded.IsOk() ? expanded.Value : range;
}

// The range's cards once each, ascending, as runs. Only card numbers count: empty places ("-1"),
// other numbers below 1 and texts are left out.
QString CompactCardNumbers(const QString& range) {
    QStringList cards = Items(range);
    cards.removeIf([](const QString& item) { return ParseInteger(item).value_or(0) < 1; });
    return CompactRange(cards.join(u','));
}

QString NormalisedRange(const QString& range) { return CompactCardNumbers(WithoutDollarForm(range)); }

// RANGEADD("range1", "range2", ..."rangeN"): every card of any range once, as runs; "-1" for none.
QString LabelFnRangeAdd(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_RANGEADD, OneOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    QStringList ranges;
    for (const QString& range : checked.Arguments) ranges.append(WithoutDollarForm(range));
    const QString added = CompactCardNumbers(ranges.join(u','));
    return QuoteIfNeeded(added.isEmpty() ? QStringLiteral("-1") : added);
}

// RANGECOUNT("range"): the cards of the range, repeats counted, empty places ("-1") not. The
// range is expanded whatever card is in hand, so that a range of the card's own values counts.
QString LabelFnRangeCount(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    TStringListD arguments;
    arguments.SetCommaText(argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_RANGECOUNT, arguments, u"0-1", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(arguments);
    if (arguments.Count() == 0) return QStringLiteral("0");
    const QString range = ExpandBracesForCard(card, arguments[0], false);
    const QStringList items = Items(range);
    return QString::number(items.size() - items.count(QStringLiteral("-1")));
}

// The items of the range with the inserted items after every position-th item, for the first
// `times` such places.
QStringList WithInsertions(const QStringList& items, int position, const QStringList& inserted, int times) {
    QStringList result;
    qint64 places = 0;
    for (qsizetype index = 0; index < items.size(); ++index) {
        result.append(items[index]);
        if (position == 0 || (index + 1) % position != 0) continue;
        if (++places <= times) result.append(inserted);
        if (result.size() > TBoundedText::MaxSize) break;  // the join cannot fit either
    }
    return result;
}

// The last item moved to the front, `times` times.
void RotateRight(QStringList& items, int times) {
    if (items.isEmpty() || times <= 0) return;
    const qsizetype shift = times % items.size();
    std::rotate(items.begin(), items.end() - shift, items.end());
}

// RANGEINS("range", position, "range"{, times, offset}): a position that is no integer gives an
// empty text; a position of 0 inserts nothing.
QString LabelFnRangeIns(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_RANGEINS, u"3-5", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const std::optional<int> position = ParseInteger(args[1].trimmed());
    if (!position) return QString();
    const int times = args.Count() > 3 ? LabelFnIntegerOr(args[3], INT_MAX) : INT_MAX;
    const int offset = args.Count() > 4 ? LabelFnIntegerOr(args[4], 0) : 0;
    QStringList result = WithInsertions(Items(args[0]), *position, Items(args[2]), times);
    RotateRight(result, offset);
    return FinishRange(evaluator, LABELFN_RANGEINS, argumentText, result, args);
}

// RANGEINT("range1", "range2", ...rangeN): the items of the first range that every other range
// holds, in the first range's order and with its repeats; "-1" for none.
QString LabelFnRangeInt(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_RANGEINT, TwoOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    QStringList common = Items(args[0]);
    for (int range = 1; range < args.Count(); ++range) {
        const QStringList other = Items(args[range]);
        const QSet<QString> held(other.begin(), other.end());
        common.removeIf([&held](const QString& item) { return !held.contains(item); });
    }
    if (common.isEmpty()) return QStringLiteral("-1");
    return FinishRange(evaluator, LABELFN_RANGEINT, argumentText, common, args);
}

// RANGELABEL(sequence): a sequence becomes a range ("|" to ","), a range a sequence of its cards.
QString LabelFnRangeLabel(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_RANGELABEL, u"0-1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    if (checked.Arguments.Count() == 0) return QString();
    QString value = checked.Arguments[0];
    if (value.contains(u'|')) return QuoteIfNeeded(value.replace(u'|', u','));
    TBoundedText sequence;
    for (const QString& item : Items(value))
        if (!sequence.AddItem(item)) break;
    return FinishLabelFnResult(evaluator, LABELFN_RANGELABEL, argumentText, sequence, checked.Arguments);
}

// The item lists of the ranges, leaving out ranges without items.
std::vector<QStringList> NonEmptyItemLists(const TStringListD& ranges, int first) {
    std::vector<QStringList> lists;
    for (int range = first; range < ranges.Count(); ++range)
        if (QStringList items = Items(ranges[range]); !items.isEmpty()) lists.push_back(std::move(items));
    return lists;
}

// RANGEMERGE("range1", "range2", ..."rangeN"): the first items of all ranges, then the second
// items, and so on; shorter ranges start again from their first item.
QString LabelFnRangeMerge(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_RANGEMERGE, TwoOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const std::vector<QStringList> lists = NonEmptyItemLists(checked.Arguments, 0);
    qsizetype longest = 0;
    for (const QStringList& items : lists) longest = std::max(longest, items.size());
    TBoundedText merged;
    for (qsizetype index = 0; index < longest && !merged.Overflowed(); ++index)
        for (const QStringList& items : lists)
            if (!merged.Append(merged.Text().isEmpty() ? QStringView() : u",") ||
                !merged.Append(items[index % items.size()]))
                break;
    return FinishLabelFnResult(evaluator, LABELFN_RANGEMERGE, argumentText, merged, checked.Arguments);
}

// RANGEMUL("range1", num1, "range2", num2, ..."rangeN", numN): each range as written, repeated
// its number of times; any even number of arguments, none included.
QString LabelFnRangeMul(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText);
    if (args.Count() % 2 != 0) {
        evaluator.ReportLabelFnSyntaxError(LABELFN_RANGEMUL, argumentText);
        return TFunctionEvaluator::LabelFnErrorResult(args);
    }
    QStringList repeated;
    for (int pair = 0; pair < args.Count() && repeated.size() <= TBoundedText::MaxSize; pair += 2)
        for (int copy = LabelFnIntegerOr(args[pair + 1], 0); copy > 0 && repeated.size() <= TBoundedText::MaxSize;
             --copy)
            repeated.append(args[pair]);
    return FinishRange(evaluator, LABELFN_RANGEMUL, argumentText, repeated, args);
}

// RANGEREM("range1", "range2", ...rangeN): the cards of the first range, each item of the other
// ranges taking away one equal item; the rest once each, ascending, as runs.
QString LabelFnRangeRem(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_RANGEREM, OneOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    QHash<QString, qsizetype> left;  // the items of the first range with the number of their copies
    for (const QString& item : Items(args[0])) ++left[item];
    for (int range = 1; range < args.Count(); ++range)
        for (const QString& item : Items(args[range]))
            if (auto found = left.find(item); found != left.end() && found.value() > 0) --found.value();
    QStringList kept;
    for (auto item = left.cbegin(); item != left.cend(); ++item)
        if (item.value() > 0) kept.append(item.key());
    return QuoteIfNeeded(CompactCardNumbers(kept.join(u',')));
}

// RANGEREP("range1", "range2", ...rangeN): every empty place ("-1") of the first range takes the
// item at its own position of the next range that has items, reused from its start.
QString LabelFnRangeRep(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_RANGEREP, OneOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    QStringList items = Items(checked.Arguments[0]);
    for (const QStringList& filling : NonEmptyItemLists(checked.Arguments, 1))
        for (qsizetype index = 0; index < items.size(); ++index)
            if (items[index] == u"-1") items[index] = filling[index % filling.size()];
    return FinishRange(evaluator, LABELFN_RANGEREP, argumentText, items, checked.Arguments);
}

// RANGEREV("range"): the items from the last to the first.
QString LabelFnRangeRev(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_RANGEREV, u"1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    QStringList items = Items(checked.Arguments[0]);
    std::reverse(items.begin(), items.end());
    return FinishRange(evaluator, LABELFN_RANGEREV, argumentText, items, checked.Arguments);
}

// RANGESUB("range", start{, number}): number cards of the range from the start-th on (all to the
// end for 0). A start of 0 goes on where the last call for the same range text stopped.
QString LabelFnRangeSub(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_RANGESUB, u"2-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    int start = LabelFnIntegerOr(args[1], 0);
    const int number = args.Count() > 2 ? LabelFnIntegerOr(args[2], 0) : 0;
    if (start == 0) start = NextRangeStart(card.State, args[0], number);
    return QuoteIfNeeded(RangeSlice(NormalisedRange(args[0]), start, number));
}

// RANGETRANS("range", offset): every card moved by the offset.
QString LabelFnRangeTrans(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_RANGETRANS, u"2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const int offset = LabelFnIntegerOr(checked.Arguments[1], 0);
    return QuoteIfNeeded(CompactCardNumbers(RangeShift(NormalisedRange(checked.Arguments[0]), offset)));
}

// By function number.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_AUTORANGE, &LabelFnAutoRange},   {LABELFN_INDEX, &LabelFnIndex},
    {LABELFN_LABELRANGE, &LabelFnLabelRange}, {LABELFN_RANGEADD, &LabelFnRangeAdd},
    {LABELFN_RANGECOUNT, &LabelFnRangeCount}, {LABELFN_RANGEINS, &LabelFnRangeIns},
    {LABELFN_RANGEINT, &LabelFnRangeInt},     {LABELFN_RANGELABEL, &LabelFnRangeLabel},
    {LABELFN_RANGEMERGE, &LabelFnRangeMerge}, {LABELFN_RANGEMUL, &LabelFnRangeMul},
    {LABELFN_RANGEREM, &LabelFnRangeRem},     {LABELFN_RANGEREP, &LabelFnRangeRep},
    {LABELFN_RANGEREV, &LabelFnRangeRev},     {LABELFN_RANGESUB, &LabelFnRangeSub},
    {LABELFN_RANGETRANS, &LabelFnRangeTrans},
};

}  // namespace

std::span<const TLabelFunctionEntry> RangeLabelFunctions() { return Entries; }

}  // namespace tavomir
