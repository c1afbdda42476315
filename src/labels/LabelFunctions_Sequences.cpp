// The label functions that build sequences ("a|b|c") from numbers, texts and other sequences:
// counting, gluing, repeating, grouping, pairing, joining and picking by a card range.
#include <QCollator>

#include <algorithm>
#include <map>

#include "deck/TDeck.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// AUTOLABEL(start, end{, step, separator, padding})
QString LabelFnAutoLabel(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    // The count check comes first, so args[0] and args[1] exist from here on; each optional
    // argument still needs its own Count() test before it is read.
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_AUTOLABEL, u"2-5", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    // Kept in 64 bits so that the last value += step, going past an end near the top of the int
    // range, ends the loop instead of overflowing.
    const qint64 start = LabelFnIntegerOr(args[0], 1);
    const qint64 end = LabelFnIntegerOr(args[1], 1);
    qint64 step = args.Count() > 2 ? LabelFnIntegerOr(args[2], 1) : 1;
    // A step of 0 would repeat the start until the text bound is hit, so it counts as 1.
    if (step == 0) step = 1;
    QString separator = args.Count() > 3 ? StripOuterQuotes(args[3]) : QString();
    // An omitted separator and one that is empty inside its quotes both become "|".
    if (separator.isEmpty()) separator = QStringLiteral("|");
    const int padding = args.Count() > 4 ? LabelFnIntegerOr(args[4], 0) : 0;
    TBoundedText result;
    // The sign of the step sets the direction and the end is included: 1, 5, step 2 gives 1, 3, 5,
    // and 5, 1, step -2 gives 5, 3, 1. When the step leads away from the end, as in 5, 1, step 1,
    // no item is added.
    for (qint64 value = start; step > 0 ? value <= end : value >= end; value += step) {
        QString number = QString::number(value);
        if (padding != 0) number = PadLeft(number, padding, u'0');
        if (!result.AddItem(number, separator)) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_AUTOLABEL, argumentText, result, args);
}

// The largest item count among the arguments holding "|" as written, before their braces are
// expanded; 0 when none does.
int LargestWrittenSequence(const QString& argumentText) {
    // Splitting does not expand braces, so a "|" that only an expansion would bring in is not
    // counted. For "a|b|c",2 the first argument has two "|" and the result is 3.
    TStringListD written;
    written.SetCommaText(argumentText);
    int largest = 0;
    for (const QString& argument : written)
        if (argument.contains(u'|')) largest = std::max(largest, int(argument.count(u'|')) + 1);
    return largest;
}

// The items of CONCAT, bounded together: every item can grow by the repeats of every pair.
class TConcatItems {
public:
    // At least one item is made, because CONCAT glues everything into item 0 when no "|" is
    // written.
    explicit TConcatItems(int count) : FItems(std::max(count, 1)) {}

    // Adds the piece to the item as many times as the repeat says; a repeat that is no positive
    // integer adds nothing. False once the items together would pass the bound.
    bool AddRepeated(int item, const QString& piece, const QString& repeat) {
        // An empty piece never raises FSize, so without this return a huge repeat would run its
        // whole count without meeting the bound.
        if (piece.isEmpty()) return true;
        for (int copy = LabelFnIntegerOr(repeat, 0); copy > 0; --copy) {
            // The size is shared by the items and raised before the piece is added, so a piece
            // that would pass the bound is not stored.
            FSize += piece.size();
            if (FSize > TBoundedText::MaxSize) return false;
            FItems[item] += piece;
        }
        return true;
    }
    // An item that received nothing stays as an empty element, so the others keep their positions.
    QString Joined() const { return FItems.join(u'|'); }

private:
    QStringList FItems;
    qsizetype FSize = 0;
};

// CONCAT(param1, repeat1, param2, repeat2, ...paramN, repeatN)
QString LabelFnConcat(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    // Taken from the raw text, as the arguments below already have their braces expanded. The
    // value also picks the mode: 0 glues one text, anything else works item by item.
    const int itemCount = LargestWrittenSequence(argumentText);
    TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_CONCAT, OneOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    TStringListD& args = checked.Arguments;
    // A last param without its repeat is used once; this also makes sure that args[pair + 1]
    // exists in the loop.
    if (args.Count() % 2 == 1) args.Add(QStringLiteral("1"));
    TConcatItems items(itemCount);
    bool fits = true;
    for (int pair = 0; fits && pair < args.Count(); pair += 2) {
        // Nothing is split here, so a "|" brought in by an expansion is glued on like other text.
        // "a",2,"b",1 gives "aab".
        if (itemCount == 0) {
            fits = items.AddRepeated(0, args[pair], args[pair + 1]);
            continue;
        }
        // Params and repeats are both reused from their start up to itemCount, and elements beyond
        // it are ignored. For "a|b",1,"x",2 itemCount is 2: the first pair gives "a" and "b", the
        // second adds "xx" to each, so the result is "axx|bxx".
        const TStringListD params = SplitSequence(args[pair]);
        const TStringListD repeats = SplitSequence(args[pair + 1]);
        for (int item = 0; fits && item < itemCount; ++item)
            fits = items.AddRepeated(item, CyclicItem(params, item), CyclicItem(repeats, item));
    }
    if (fits) return QuoteIfNeeded(items.Joined());
    evaluator.ReportLabelFnTooLarge(LABELFN_CONCAT, argumentText);
    return TFunctionEvaluator::LabelFnErrorResult(args);
}

// CONCAT1(param1, param2, ...paramN)
QString LabelFnConcat1(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked =
        CheckedArguments(evaluator, card, LABELFN_CONCAT1, OneOrMoreArguments, argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    // A sequence is not taken apart here: "a|b","c" gives "a|bc", whereas CONCAT would add the "c"
    // to both items.
    return QuoteIfNeeded(checked.Arguments.Items().join(QString()));
}

// One pass of EVAL: the braces of every element expanded, character codes decoded.
QString ExpandElements(const TCardContext& card, const QString& text) {
    // Split anew on every pass, so a "|" that one expansion brings in separates elements in the
    // next pass.
    TStringListD elements = SplitSequence(text);
    for (QString& element : elements.Items()) element = ExpandBracesForCard(card, element, true);
    return elements.Items().join(u'|');
}

// EVAL(sequence): passes until no "{" is left, at most 1001.
QString LabelFnEval(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_EVAL, u"1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    // Ends the loop for texts whose expansion keeps leaving a "{"; what is left then is returned
    // with its braces.
    constexpr int MaxPasses = 1001;
    QString text = checked.Arguments[0];
    int passes = 0;
    // The first pass runs even without a "{", since it also decodes character codes.
    do {
        text = ExpandElements(card, text);
        // Checked after every pass, because each expansion can make the text longer for the next
        // one.
        if (text.size() > TBoundedText::MaxSize) {
            evaluator.ReportLabelFnTooLarge(LABELFN_EVAL, argumentText);
            return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
        }
    } while (++passes < MaxPasses && text.contains(u'{'));
    return QuoteIfNeeded(text);
}

// EXPAND(sequence, numseq{, numele})
QString LabelFnExpand(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_EXPAND, u"2-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    TBoundedText repeated;
    // A numseq below 1 or one that is no integer still gives the sequence once.
    for (int copy = std::max(LabelFnIntegerOr(args[1], 1), 1); copy > 0; --copy)
        if (!repeated.AddItem(args[0])) break;
    // Without numele the repeated sequence is already the result; one that overflowed must not be
    // expanded further.
    if (args.Count() < 3 || repeated.Overflowed())
        return FinishLabelFnResult(evaluator, LABELFN_EXPAND, argumentText, repeated, args);
    // The counts run on across the copies instead of starting again with each. "a|b",2,"1|2|3"
    // first gives a, b, a, b, which take the counts 1, 2, 3, 1: "a|b|b|a|a|a|b". A count that is
    // no positive integer drops its element.
    const TStringListD elements = SplitSequence(repeated.Text());
    const TStringListD counts = SplitSequence(args[2]);
    TBoundedText result;
    for (int element = 0; element < elements.Count() && !result.Overflowed(); ++element)
        for (int copy = LabelFnIntegerOr(CyclicItem(counts, element), 0); copy > 0; --copy)
            if (!result.AddItem(elements[element])) break;
    return FinishLabelFnResult(evaluator, LABELFN_EXPAND, argumentText, result, args);
}

// One distinct element of GROUP: as first written, the zeros its padding added, its count.
struct TGroupEntry {
    // Holds the padded key, which the sort needs; the output cuts AddedZeros characters off its
    // front. A first "007" is stored as "00000007" with 5 added zeros and comes out as "007"
    // again.
    QString Text;
    int AddedZeros = 0;
    int Count = 0;
};

// Integers are padded to 8 digits so that they sort by value, and "7" and "007" are one element.
QString GroupKey(const QString& element, int& addedZeros) {
    addedZeros = 0;
    if (!ParseInteger(element)) return element;
    const QString padded = PadLeft(element, 8, u'0');
    addedZeros = int(padded.size() - element.size());
    return padded;
}

// GROUP(sequence{, function})
QString LabelFnGroup(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_GROUP, u"1-2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const bool counting = args.Count() == 2;
    if (counting && args[1].toUpper() != u"COUNT") {
        evaluator.ReportLabelFnError(QStringLiteral("Invalid parameter <") + args[1].toUpper() +
                                     QStringLiteral(">, only COUNT (or none) are accepted"));
        return TFunctionEvaluator::LabelFnErrorResult(args);
    }
    // Folding the key makes "A" and "a" one element.
    std::map<QString, TGroupEntry> entries;  // by the case-folded key
    for (const QString& element : SplitSequence(args[0])) {
        int addedZeros = 0;
        const QString key = GroupKey(element, addedZeros);
        TGroupEntry& entry = entries[key.toCaseFolded()];
        // A new map entry starts with a count of 0, so only the first spelling of an element is
        // stored; later ones just raise the count.
        if (entry.Count++ == 0) {
            entry.Text = key;
            entry.AddedZeros = addedZeros;
        }
    }
    // The pointers stay valid because the map is not changed after this point.
    std::vector<const TGroupEntry*> sorted;
    for (const auto& [key, entry] : entries) sorted.push_back(&entry);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares the padded texts, so 9 comes before 10. Elements the collator finds equal keep the
    // order of the map.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const TGroupEntry* first, const TGroupEntry* second) {
        return collator.compare(first->Text, second->Text) < 0;
    });
    // Both forms use the same order, so the counts line up with the elements of a call without
    // COUNT: "b|a|B" gives "a|b", and with COUNT "1|2".
    QStringList items;
    for (const TGroupEntry* entry : sorted)
        items.append(counting ? QString::number(entry->Count) : entry->Text.mid(entry->AddedZeros));
    return QuoteIfNeeded(items.join(u'|'));
}

// One side of JOIN: an empty text is one empty element, a text without "|" one element as it is.
TStringListD JoinSide(const QString& text) {
    // Each side thus has an element to glue even when its text is empty: "a|b" joined with ""
    // stays "a|b".
    if (text.contains(u'|')) return SplitSequence(text);
    TStringListD side(u'|');
    side.Add(text);
    return side;
}

// JOIN(sequence1, sequence2, ...): item i of each sequence glued together, shorter ones reused.
QString LabelFnJoin(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD arguments = evaluator.SplitLabelFnArguments(card, argumentText);
    // With fewer than two arguments there is nothing to join, and the text comes back as written,
    // without an error.
    if (arguments.Count() < 2) return argumentText;
    QString joined = arguments[0];
    // Works from left to right, each round joining the result so far with the next argument, and
    // the reuse applies to that result. "a|b" and "1|2|3" give "a1|b2|a3"; a third sequence of
    // four elements then meets "a1" again at its fourth.
    for (int next = 1; next < arguments.Count(); ++next) {
        const TStringListD left = JoinSide(joined);
        const TStringListD right = JoinSide(arguments[next]);
        TBoundedText result;
        for (int item = 0; item < std::max(left.Count(), right.Count()); ++item)
            if (!result.AddItem(CyclicItem(left, item) + CyclicItem(right, item))) break;
        if (result.Overflowed()) return FinishLabelFnResult(evaluator, LABELFN_JOIN, argumentText, result, arguments);
        joined = result.Text();
    }
    return QuoteIfNeeded(joined);
}

// LABELSTRING(sequence{, number})
QString LabelFnLabelString(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_LABELSTRING, u"1-2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    // No second argument means 0, no grouping; an empty optional means a number that cannot be
    // read, which is a syntax error.
    const std::optional<int> groupSize = args.Count() == 2 ? ParseInteger(args[1].trimmed()) : 0;
    if (!groupSize) {
        evaluator.ReportLabelFnSyntaxError(LABELFN_LABELSTRING, argumentText);
        return TFunctionEvaluator::LabelFnErrorResult(args);
    }
    const TStringListD elements = SplitSequence(args[0]);
    QString result;
    // Positions count from 1, so a "|" follows each full group except at the very end:
    // "a|b|c|d|e",2 gives "ab|cd|e". The test for 0 must stay ahead of the remainder, which would
    // otherwise divide by zero.
    for (int position = 1; position <= elements.Count(); ++position) {
        result += elements[position - 1];
        if (*groupSize != 0 && position % *groupSize == 0 && position < elements.Count()) result += u'|';
    }
    return QuoteIfNeeded(result);
}

// LABELSUB(sequence , "range"): the elements at the range's card numbers, past the end again
// from the start.
QString LabelFnLabelSub(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_LABELSUB, u"2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const TStringListD elements = SplitSequence(args[0]);
    TBoundedText result;
    // The range's order and repeats are kept: "a|b|c" with "3,1-2,5" gives "c|a|b|b", as position
    // 5 wraps round to the second element.
    for (const QString& item : RangeToList(args[1], false)) {
        const std::optional<int> position = ParseInteger(item);
        // Items that are no positive number, such as the empty place "-1", are skipped; only a
        // full result ends the loop.
        if (position && *position > 0 && !result.AddItem(CyclicItem(elements, *position - 1))) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_LABELSUB, argumentText, result, args);
}

// A function is handed out by SequenceLabelFunctions only if it has an entry here, so a new one
// must be added to this table.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_AUTOLABEL, &LabelFnAutoLabel},     {LABELFN_CONCAT, &LabelFnConcat},
    {LABELFN_CONCAT1, &LabelFnConcat1},         {LABELFN_EVAL, &LabelFnEval},
    {LABELFN_EXPAND, &LabelFnExpand},           {LABELFN_GROUP, &LabelFnGroup},
    {LABELFN_JOIN, &LabelFnJoin},               {LABELFN_LABELSTRING, &LabelFnLabelString},
    {LABELFN_LABELSUB, &LabelFnLabelSub},
};

}  // namespace

// The span refers to the static table and stays valid as long as the program runs.
std::span<const TLabelFunctionEntry> SequenceLabelFunctions() { return Entries; }

}  // namespace tavomir
