// The label functions that select by position or by comparison: consecutive card ranges handed
// out (AUTORANGE), positions of texts (INDEX), sequences built by testing each element (JOINIF)
// and the card range of the elements that pass a test (LABELRANGE).
#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "deck/TDeck.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/WildcardMask.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/ConditionOrder.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// ---- The comparison of JOINIF and LABELRANGE ----

struct TOperatorText {
    QStringView Text;
    TConditionCode Code;
};

// Two-character operators first, so that "<>" is not read as "<".
constexpr std::array<TOperatorText, 9> ComparisonOperators{{{u"<>", CONDITION_DIFFERENT},
                                                            {u">=", CONDITION_GREATER_EQ},
                                                            {u"<=", CONDITION_LESS_EQ},
                                                            {u"==", CONDITION_EQUAL},
                                                            {u"=", CONDITION_EQUAL},
                                                            {u">", CONDITION_GREATER},
                                                            {u"<", CONDITION_LESS},
                                                            {u"@", CONDITION_AT},
                                                            {u"#", CONDITION_HASH}}};

// A condition text of JOINIF: one of the operators; anything else asks for equality.
TConditionCode OperatorOfCondition(const QString& condition) {
    const QString written = condition.trimmed();
    for (const TOperatorText& candidate : ComparisonOperators)
        if (written == candidate.Text) return candidate.Code;
    return CONDITION_EQUAL;
}

// A value of LABELRANGE: an operator in front of the value compared with; none asks for equality.
TConditionCode TakeLeadingOperator(QString& value) {
    for (const TOperatorText& candidate : ComparisonOperators)
        if (value.startsWith(candidate.Text)) {
            value.remove(0, candidate.Text.size());
            return candidate.Code;
        }
    return CONDITION_EQUAL;
}

template <typename T>
int ThreeWay(T first, T second) {
    return first < second ? -1 : (second < first ? 1 : 0);
}

// Texts: equality is a match of the wildcard mask y, letter case ignored (a mask with an unclosed
// "[" matches nothing); the order operators compare character codes, letter case counting.
bool TextComparisonHolds(const QString& x, TConditionCode code, const QString& y) {
    if (code == CONDITION_EQUAL) return MatchesMask(x, y);
    if (code == CONDITION_DIFFERENT) return !MatchesMask(x, y);
    return OrderSatisfies(code, ThreeWay(QStringView(x).compare(y, Qt::CaseSensitive), 0));
}

// What happens when y is a number and x is a number of another kind or none.
enum class TKindMismatch { False, CompareTexts };

// x against y: "@" and "#" look for y in x, letter case ignored; otherwise the kind of y decides
// whether both compare as integers, as real numbers or as texts.
bool ComparisonHolds(const QString& x, TConditionCode code, const QString& y, TKindMismatch mismatch) {
    if (code == CONDITION_AT) return x.contains(y, Qt::CaseInsensitive);
    if (code == CONDITION_HASH) return !x.contains(y, Qt::CaseInsensitive);
    if (const std::optional<int> yInteger = ParseInteger(y.trimmed())) {
        if (const std::optional<int> xInteger = ParseInteger(x.trimmed()))
            return OrderSatisfies(code, ThreeWay(*xInteger, *yInteger));
        if (mismatch == TKindMismatch::False) return false;
    } else if (const std::optional<double> yReal = ParsePointFloat(y)) {
        if (const std::optional<double> xReal = ParsePointFloat(x)) return OrderSatisfies(code, ThreeWay(*xReal, *yReal));
        if (mismatch == TKindMismatch::False) return false;
    }
    return TextComparisonHolds(x, code, y);
}

// ---- AUTORANGE ----

// The next count cards after the last one handed out, as "first-last"; they are handed out now.
QString HandOutCards(const TCardContext& card, qint64 count) {
    const qint64 end = card.State.AutoRangeEnd;
    const qint64 last = std::clamp<qint64>(end + count, INT_MIN, INT_MAX);
    card.State.AutoRangeEnd = int(last);
    return QString::number(end + 1) + u'-' + QString::number(last);
}

// The same for a count known only per card: expressions on the end expression, which grows by it.
QString HandOutExpression(const TCardContext& card, const QString& count) {
    const QString end = card.State.AutoRangeEndExpr;
    card.State.AutoRangeEndExpr = end + u'+' + count;
    return u'{' + end + QStringLiteral("+1}-{") + end + u'+' + count + u'}';
}

}  // namespace

// AUTORANGE(count): the whole text is the count. Empty: as many cards as the linked data has
// rows; a negative count starts again from card 1; 0 gives "0" and hands out nothing.
QString LabelFnAutoRange(TFunctionEvaluator&, const TCardContext& card, const QString& argumentText) {
    const QString count = ExpandBracesForCard(card, argumentText, false).trimmed();
    if (count.isEmpty()) return HandOutCards(card, card.Deck.Cards().LinkedCardCount);
    if (const std::optional<int> cards = ParseInteger(count)) {
        if (*cards == 0) return QStringLiteral("0");
        if (*cards < 0) card.State.AutoRangeEnd = 0;
        return HandOutCards(card, std::abs(qint64(*cards)));
    }
    if (IsInBraces(count)) return HandOutExpression(card, count.mid(1, count.size() - 2));
    return QuoteIfNeeded(argumentText);
}

// INDEX(substring, string{, number}): the position of the number-th occurrence (from the right
// when negative) of each substring in each string, 0 when there are not that many; the shorter
// sequence is reused.
QString LabelFnIndex(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_INDEX, u"2-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const int occurrence = args.Count() > 2 ? LabelFnIntegerOr(args[2], 1) : 1;
    const TStringListD patterns = SplitSequence(args[0]);
    const TStringListD texts = SplitSequence(args[1]);
    TBoundedText positions;
    for (int item = 0; item < std::max(patterns.Count(), texts.Count()); ++item) {
        const int position = FindNthOccurrence(CyclicItem(patterns, item), CyclicItem(texts, item), occurrence);
        if (!positions.AddItem(QString::number(position))) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_INDEX, argumentText, positions, args);
}

namespace {

// The texts of one JOINIF call, each a list reused from its start.
struct TJoinIfLists {
    TStringListD Elements;
    TStringListD Values1;
    TStringListD Conditions;
    TStringListD Values2;
    TStringListD WhenTrue;
    TStringListD WhenFalse;
};

TJoinIfLists JoinIfLists(const TStringListD& args) {
    TJoinIfLists lists{SplitSequence(args[0]), SplitSequence(args[1]), SplitSequence(args[2]),
                       SplitSequence(args[3]), SplitSequence(args[4]),
                       SplitSequence(args.Count() > 5 ? args[5] : QString())};
    // A single element stands for every value compared.
    if (lists.Elements.Count() == 1)
        for (int copy = std::max(lists.Values1.Count(), lists.Values2.Count()); copy > 1; --copy)
            lists.Elements.Add(lists.Elements[0]);
    return lists;
}

// One element's addition: the single test of its own position, or, in multiple mode, every test
// of value2 one after the other.
struct TJoinIfTest {
    QString Addition;
    bool Kept = true;
};

TJoinIfTest SingleTest(const TJoinIfLists& lists, int element) {
    const bool holds = ComparisonHolds(CyclicItem(lists.Values1, element),
                                       OperatorOfCondition(CyclicItem(lists.Conditions, element)),
                                       CyclicItem(lists.Values2, element), TKindMismatch::False);
    return {CyclicItem(holds ? lists.WhenTrue : lists.WhenFalse, element), holds};
}

TJoinIfTest MultipleTests(const TJoinIfLists& lists, int element, bool dropEmpty) {
    TJoinIfTest test;
    const QString& x = CyclicItem(lists.Values1, element);
    for (int value = 0; value < lists.Values2.Count(); ++value) {
        const bool holds = ComparisonHolds(x, OperatorOfCondition(CyclicItem(lists.Conditions, value)),
                                           lists.Values2[value], TKindMismatch::False);
        test.Addition += CyclicItem(holds ? lists.WhenTrue : lists.WhenFalse, value);
    }
    test.Kept = !(dropEmpty && test.Addition.isEmpty());
    return test;
}

}  // namespace

// JOINIF(sequence, value1, condition, value2, sequence true{, sequence false, flags MSN}): each
// element followed by what its test gives; flag M tests every value2 for each element, N leaves
// out the elements whose test fails.
QString LabelFnJoinIf(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_JOINIF, u"5-7", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString flags = args.Count() > 6 ? args[6].toUpper() : QString();
    const bool multiple = flags.contains(u'M');
    const bool dropFailed = flags.contains(u'N');
    const TJoinIfLists lists = JoinIfLists(args);
    TBoundedText joined;
    for (int element = 0; element < lists.Elements.Count() && !joined.Overflowed(); ++element) {
        const TJoinIfTest test =
            multiple ? MultipleTests(lists, element, dropFailed) : SingleTest(lists, element);
        if (test.Kept || !dropFailed) joined.AddItem(lists.Elements[element] + test.Addition);
    }
    return FinishLabelFnResult(evaluator, LABELFN_JOINIF, argumentText, joined, args);
}

// LABELRANGE(sequence{, value, offset}): the card numbers (plus the offset) whose element passes
// the test of the value, an operator in front of it ("1": equal to 1); "-1" when none does. The
// cards are those of the validated deck, or one per element before the deck knows its size.
QString LabelFnLabelRange(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_LABELRANGE, u"1-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    QString value = args.Count() > 1 ? args[1] : QStringLiteral("1");
    const qint64 offset = args.Count() > 2 ? LabelFnIntegerOr(args[2], 0) : 0;
    const TConditionCode code = TakeLeadingOperator(value);
    const TStringListD elements = SplitSequence(args[0]);
    const int validatedTotal = card.Deck.Cards().ValidatedCardTotal;
    const int cards = validatedTotal != 0 ? validatedTotal : elements.Count();
    QStringList passing;
    for (int cardNumber = 1; cardNumber <= cards; ++cardNumber)
        if (ComparisonHolds(CyclicItem(elements, cardNumber - 1), code, value, TKindMismatch::CompareTexts))
            passing.append(QString::number(cardNumber + offset));
    const QString range = passing.isEmpty() ? QStringLiteral("-1") : passing.join(u',');
    card.Result.Traces.AddLabelRangeTrace(argumentText + QStringLiteral(" ==> ") + range);
    return QuoteIfNeeded(range);
}

}  // namespace tavomir
