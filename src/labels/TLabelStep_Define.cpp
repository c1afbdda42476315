// Label definition lines with a "%" part: conditions, one per element of a sequence, loops over
// values or numbers, and the collecting of their results into one label.
#include "labels/TLabelStep.h"

#include "deck/CardConditions.h"
#include "deck/ScriptLimits.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Brace blocks that expand to further brace blocks stop after this many rounds.
constexpr int MaxBraceRounds = 1000;

struct TComparisonAt {
    qsizetype Position = -1;  // 0-based; -1 when the text holds no operator
};

// The operators are tried in this order and the first one the text holds decides, wherever it
// stands; so "<>" wins over a "=" before it.
TComparisonAt FindComparisonOperator(QStringView text) {
    static const char16_t* const operators[] = {u"<>", u">=", u"<=", u"==", u"=", u">", u"<", u"@", u"#"};
    for (const char16_t* op : operators)
        if (const qsizetype position = text.indexOf(QStringView(op)); position >= 0) return {position};
    return {};
}

// The left operand of the comparison in group markers, so that a sequence on the left is picked
// element by element like one on the right.
QString WrapLeftOperand(const QString& text, bool& hadComparison) {
    const TComparisonAt op = FindComparisonOperator(text);
    if (op.Position < 0) return text;
    hadComparison = true;
    QString wrapped = GroupOpenMarker + text.left(op.Position) + GroupCloseMarker + text.mid(op.Position);
    return wrapped.remove(QStringLiteral("\"\""));
}

// condition -> "(" comparison ")" {boolean "(" comparison ")"} | group-of-comparisons
QString PrepareSequenceCondition(QString condition) {
    if (condition.contains(u'(') && condition.contains(u')')) {
        if (condition.startsWith(u'(') && condition.endsWith(u')')) condition = condition.sliced(1, condition.size() - 2);
        bool hadComparison = false;
        QString rewritten;
        qsizetype position = 0;
        while (position < condition.size()) {
            const qsizetype open = condition.indexOf(u'(', position);
            const qsizetype close = open < 0 ? -1 : condition.indexOf(u')', open + 1);
            if (close < 0) break;
            const qsizetype innerOpen = condition.lastIndexOf(u'(', close);
            rewritten += condition.mid(position, innerOpen + 1 - position);
            rewritten += WrapLeftOperand(condition.mid(innerOpen + 1, close - innerOpen - 1), hadComparison) + u')';
            position = close + 1;
        }
        rewritten += condition.mid(position);
        return hadComparison ? rewritten : WrapLeftOperand(rewritten, hadComparison);
    }
    // A whole group of comparisons: the group ends before the first operator, so that the group's
    // element is the left operand and the rest of the comparison applies to it.
    if (condition.startsWith(GroupOpenMarker) && condition.endsWith(GroupCloseMarker)) {
        condition.chop(1);
        const TComparisonAt op = FindComparisonOperator(condition);
        condition.insert(op.Position < 0 ? condition.size() : op.Position, GroupCloseMarker);
        condition.remove(QStringLiteral("\"\""));
    }
    return condition;
}

// The "[NAME]" part of a written label name; the whole name when it has no brackets.
QString BracketPart(const QString& name) {
    const qsizetype open = name.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : name.indexOf(u']', open);
    return close < 0 ? name : name.mid(open, close - open + 1);
}

bool IsDefinitionCount(int count) { return count == 1 || count == 3 || count == 4 || count == 5; }

}  // namespace

// name "%" condition ["," placeholder "," (values | start "," end ["," step])]
void TLabelStep::DefineLabelLine(const QString& name, const QString& value, const QString& key, bool variants) {
    const qsizetype percent = name.indexOf(u'%');
    if (percent < 0) {
        CreateLabel(name, value, key, variants);
        return;
    }
    const QString labelName = name.left(percent);
    TStringListD parameters;
    parameters.SetCommaText(QStringView(name).mid(percent + 1));
    if (parameters.IsEmpty()) {
        if (FindLabel(BracketPart(labelName).toUpper()) < 0) CreateLabel(labelName, value, key, variants);
        return;
    }
    if (!IsDefinitionCount(parameters.Count())) return;
    const QString savedLineName = FLineName;
    FLineName = name;
    for (QString& parameter : parameters.Items())
        if (parameter.contains(u'[') || parameter.contains(u']')) parameter = ExpandLabelReferences(parameter);

    bool accumulate = false;
    const QString flags = ConditionFlags(parameters[0], accumulate);
    bool looped = false;
    const QStringList loopValues = LoopValues(parameters, looped);
    if (loopValues.size() > ScriptLimits::MaxLabelLoopValues) {
        ReportTooManyLoopValues(labelName);
        FLineName = savedLineName;
        return;
    }
    const QString placeholder = looped ? parameters[1] : QString();
    const bool collect = accumulate || flags.size() > 1;
    QStringList collected;
    qsizetype collectedSize = 0;
    QString lastName = labelName;
    for (int position = 1; position <= flags.size(); ++position) {
        for (const QString& loopValue : loopValues) {
            QString iterationName = labelName;
            if (looped) iterationName.replace(placeholder.toUpper(), loopValue.toUpper());
            if (HasBraces(iterationName))
                iterationName = ExpandBraces(iterationName, FState.Carried.Run.Counters, &FState.Carried.Labels.List(),
                                             false, FState.Carried.Run);
            iterationName = iterationName.toUpper();
            const QString iterationValue = looped ? IterationValue(value, placeholder, loopValue) : value;
            lastName = iterationName;
            if (!collect) {
                if (flags == u"1") CreateLabel(iterationName, iterationValue, key, variants);
                continue;
            }
            const QString evaluated = EvaluateValueFunctions(iterationValue);
            if (accumulate) {
                collected.append(evaluated);
            } else {
                const QString source =
                    flags[position - 1] == u'1' ? evaluated : LabelValue(BracketPart(iterationName));
                collected.append(ExpandSequence(QString(), source, position, true));
            }
            collectedSize += collected.back().size() + 1;
            if (collectedSize > MaxExpandedSize) {
                ReportTooLarge(labelName);
                FLineName = savedLineName;
                return;
            }
        }
    }
    if (collect) {
        const QString joined = collected.join(u'|');
        CreateLabel(lastName, accumulate ? QuoteIfNeeded(joined) : joined, key, variants);
    }
    FLineName = savedLineName;
}

// One "1" or "0" per element of the condition; "&" collects every iteration into one sequence.
QString TLabelStep::ConditionFlags(const QString& condition, bool& accumulate) {
    if (condition.isEmpty()) return QStringLiteral("1");
    if (condition == u"&") {
        accumulate = true;
        return QStringLiteral("1");
    }
    TarCounters noCounters;
    const auto holds = [&](const QString& text) {
        return EvalCondition(FDeck, FState, FDeck.Traces(), text, noCounters);
    };
    const int elements = CountSequenceItemsNested(condition);
    if (elements <= 1) return holds(condition) ? QStringLiteral("1") : QStringLiteral("0");
    const QString prepared = PrepareSequenceCondition(condition);
    const QString range = QStringLiteral("1-%1").arg(elements);
    QString flags;
    for (int position = 1; position <= elements; ++position)
        flags += holds(ExpandSequence(range, prepared, position, false)) ? u'1' : u'0';
    return flags;
}

QString TLabelStep::EvaluateValueFunctions(const QString& value) {
    return StripOuterQuotes(EvaluateLabelFunctions(value));
}

// The values a definition runs over: the elements of a sequence (three parameters), the numbers
// from start to end (four or five); one empty iteration without a loop. A count past the limit
// gives one value more than the limit, without making them all.
QStringList TLabelStep::LoopValues(const TStringListD& parameters, bool& looped) {
    looped = parameters.Count() >= 3;
    if (!looped) return {QString()};
    if (parameters.Count() == 3)
        return SplitSequence(StripOuterQuotes(TrimGroupMarkers(parameters[2]).toString())).Items();
    const int start = ParseInteger(LoopBound(parameters[2], true).trimmed()).value_or(1);
    const int end = ParseInteger(LoopBound(parameters[3], true).trimmed()).value_or(1);
    int step = parameters.Count() == 5 ? ParseInteger(LoopBound(parameters[4], false).trimmed()).value_or(1) : 1;
    if (step == 0) step = 1;
    QStringList values;
    long long number = start;
    do {
        values.append(QString::number(number));
        number += step;
    } while ((step > 0 ? number <= end : number >= end) && values.size() <= ScriptLimits::MaxLabelLoopValues);
    return values;
}

void TLabelStep::ReportTooManyLoopValues(const QString& labelName) {
    ReportStep2(QStringLiteral("Label loop runs over more than %1 values: %2")
                    .arg(ScriptLimits::MaxLabelLoopValues)
                    .arg(labelName));
    FEvaluator.SetValid(false);
    FEvaluator.CountLineRefused();
}

QString TLabelStep::LoopBound(const QString& text, bool braceWithCounters) {
    QString bound = EvaluateValueFunctions(text);
    if (braceWithCounters && IsInBraces(bound))
        bound =
            ExpandBraces(bound, FState.Carried.Run.Counters, &FState.Carried.Labels.List(), false, FState.Carried.Run);
    TarCounters noCounters;
    return ExpandBraces(bound, noCounters, &FState.Carried.Labels.List(), false, FState.Carried.Run);
}

// The value of one iteration. The placeholder is replaced in one pass from left to right, so a
// loop value that holds the placeholder itself is not replaced again.
QString TLabelStep::IterationValue(const QString& value, const QString& placeholder, const QString& loopValue) {
    if (placeholder.isEmpty() || !value.contains(placeholder, Qt::CaseInsensitive)) return value;
    QString result = value;
    result.replace(placeholder, loopValue, Qt::CaseInsensitive);
    const TMarkerChars& markers = FState.Carried.Run.Markers;
    for (int round = 0; round < MaxBraceRounds; ++round) {
        if (!HasBraces(result) || result.contains(markers.CardNumberChar) || result.contains(markers.FrameNumberChar))
            break;
        const QString expanded =
            ExpandBraces(result, FState.Carried.Run.Counters, &FState.Carried.Labels.List(), false, FState.Carried.Run);
        if (expanded == result) break;
        result = expanded;
    }
    if (HasBrackets(result)) result = ExpandLabelReferences(result);
    if (result.contains(u'«') && result.contains(u'»') && (FStep == 2 || StartsWithFrameFunction(result)))
        result = ExpandLabelReferences(GuillemetsToBrackets(result));
    return result;
}

}  // namespace tavomir
