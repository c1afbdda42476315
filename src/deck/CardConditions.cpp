// The conditions of IF, ELSEIF, ELSE, SELECT and CASE blocks as a card's lines follow them.
#include "deck/CardConditions.h"

#include "deck/TDeck.h"

#include <algorithm>
#include <optional>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/ConditionOrder.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Delimiters.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// IF levels: no branch taken yet, the current branch on, a branch taken earlier.
constexpr QChar IfWaiting = u'0';
constexpr QChar IfOn = u'1';
constexpr QChar IfDone = u'2';
// SELECT levels: no CASE matched yet, a CASE matched earlier, the current CASE on.
constexpr QChar SelectWaiting = u'0';
constexpr QChar SelectDone = u'1';
constexpr QChar SelectOn = u'2';

const QString TrueWord = QStringLiteral("_TRUE_");
const QString FalseWord = QStringLiteral("_FALSE_");
const QString NotWord = QStringLiteral("_NOT_");
const QString AndWord = QStringLiteral("_AND_");
const QString OrWord = QStringLiteral("_OR_");

// A block level stack of one digit per open level, with the count of levels that are not on kept
// beside it: every change is made in place and costs the same at any depth.
void PushLevel(QString& state, qsizetype& levelsOff, QChar digit, QChar on) {
    state += digit;
    if (digit != on) ++levelsOff;
}

void PopLevel(QString& state, qsizetype& levelsOff, QChar on) {
    if (state.back() != on) --levelsOff;
    state.chop(1);
}

void SetLastLevel(QString& state, qsizetype& levelsOff, QChar digit, QChar on) {
    levelsOff += qsizetype(digit != on) - qsizetype(state.back() != on);
    state.back() = digit;
}

qsizetype LevelsOff(const QString& state, QChar on) { return state.size() - state.count(on); }

// booleanGroup -> {blank} word {{blank} word} {blank}
// word -> "_TRUE_" | "_FALSE_" | "_NOT_" | "_AND_" | "_OR_"   (any case)
// The words of a boolean group in upper case; nothing when the text is anything else.
std::optional<QStringList> BooleanGroupWords(QStringView text) {
    static const QString words[] = {TrueWord, FalseWord, NotWord, AndWord, OrWord};
    QStringList found;
    qsizetype position = 0;
    while (true) {
        while (position < text.size() && text[position] == u' ') ++position;
        if (position == text.size()) break;
        const QString* match = nullptr;
        for (const QString& word : words)
            if (text.sliced(position).startsWith(word, Qt::CaseInsensitive)) match = &word;
        if (match == nullptr) return std::nullopt;
        found.append(*match);
        position += match->size();
    }
    if (found.isEmpty()) return std::nullopt;
    return found;
}

bool IsTruthWord(const QString& word) { return word == TrueWord || word == FalseWord; }
const QString& TruthWord(bool value) { return value ? TrueWord : FalseWord; }

// Reduces every NOT before a value, then every AND between two values, then every OR, leftmost
// first, so NOT binds before AND and AND before OR. A group that does not come down to one value
// ("_TRUE_ _AND_", "_NOT_" alone, two values side by side) counts as false.
QString ReduceBooleanGroup(QStringList words) {
    for (qsizetype i = 0; i + 1 < words.size();) {
        if (words[i] != NotWord || !IsTruthWord(words[i + 1])) {
            ++i;
            continue;
        }
        words[i] = TruthWord(words[i + 1] == FalseWord);
        words.removeAt(i + 1);
        if (i > 0) --i;  // a NOT in front may now stand before a value
    }
    for (const QString& op : {AndWord, OrWord})
        for (qsizetype i = 1; i + 1 < words.size();) {
            if (words[i] != op || !IsTruthWord(words[i - 1]) || !IsTruthWord(words[i + 1])) {
                ++i;
                continue;
            }
            const bool left = words[i - 1] == TrueWord;
            const bool right = words[i + 1] == TrueWord;
            words[i - 1] = TruthWord(op == AndWord ? left && right : left || right);
            words.remove(i, 2);
        }
    return words.size() == 1 && IsTruthWord(words[0]) ? words[0] : FalseWord;
}

// Blanks and control characters off both ends, but not the markers that protect a label value.
QString TrimKeepingMarkers(const QString& text) {
    const auto isBlank = [](QChar ch) { return ch.unicode() <= 32 && ch != GroupOpenMarker && ch != GroupCloseMarker; };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.sliced(first, last - first);
}

// The order of the operands: as integers, else as numbers with ".", else as texts (ordinal).
int CompareOperands(const QString& left, const QString& right) {
    const std::optional<int> leftInteger = ParseInteger(left);
    const std::optional<int> rightInteger = ParseInteger(right);
    if (leftInteger && rightInteger) return (*leftInteger > *rightInteger) - (*leftInteger < *rightInteger);
    double leftReal = 0;
    double rightReal = 0;
    if (TextToReal(left, leftReal) && TextToReal(right, rightReal))
        return (leftReal > rightReal) - (leftReal < rightReal);
    const int order = left.compare(right);
    return (order > 0) - (order < 0);
}

// An empty text occurs nowhere, as the script has always read "@" and "#".
bool Occurs(const QString& part, const QString& whole) { return !part.isEmpty() && whole.contains(part); }

bool Compare(const QString& left, TConditionCode code, const QString& right) {
    switch (code) {
    case CONDITION_AT: return Occurs(left, right);
    case CONDITION_HASH: return !Occurs(left, right);
    case CONDITION_NONE: return false;
    default: break;
    }
    return OrderSatisfies(code, CompareOperands(left, right));
}

// 1-based positions of a "(" and its ")"; the ends of the text when widened that far.
struct TParenPair {
    int Open = 0;
    int Close = 0;
    bool Found() const { return Open > 0 && Close > 0; }
};

// From the pair outwards to the parentheses that enclose it, counting nesting.
TParenPair WidenToEnclosingPair(QStringView text, TParenPair pair) {
    int depth = 0;
    int open = pair.Open - 1;
    for (; open > 1; --open) {
        const QChar ch = text[open - 1];
        if (ch == u')') ++depth;
        else if (ch == u'(' && depth-- == 0) break;
    }
    depth = 0;
    int close = pair.Close + 1;
    for (; close < text.size(); ++close) {
        const QChar ch = text[close - 1];
        if (ch == u'(') ++depth;
        else if (ch == u')' && depth-- == 0) break;
    }
    return {std::max(open, 1), std::min(close, static_cast<int>(text.size()))};
}

// The group to work out next: the innermost parentheses, widened to the enclosing ones while
// they hold neither a comparison nor boolean words only.
TParenPair FindConditionGroup(QStringView text, bool skipQuotes) {
    const TDelimiterPair found = skipQuotes ? FindDelimiterPairOutside(text, u'(', u')')
                                            : FindDelimiterPair(text, u"(", u")");
    const TParenPair pair{found.Open, found.Close};
    if (!pair.Found()) return pair;
    const QStringView content = text.sliced(pair.Open, pair.Close - pair.Open - 1);
    if (HasConditionOperator(content) || BooleanGroupWords(content)) return pair;
    return WidenToEnclosingPair(text, pair);
}

// case -> [operator] value {"|" value} ; operator -> "=" | "<>" | ">=" | "<=" | ">" | "<" | "@" | "#"
// The condition that compares the selector with each value, the values joined by "_OR_"; empty
// when there is no value.
QString CaseCondition(const QString& selector, const QString& caseText) {
    static const QString operators[] = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">="),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral("<"),
                                        QStringLiteral("@"), QStringLiteral("#")};
    QString op = QStringLiteral("=");
    QString values = caseText;
    for (const QString& candidate : operators)
        if (values.startsWith(candidate)) {
            op = candidate;
            values.remove(0, candidate.size());
            break;
        }
    const TStringListD items = SplitSequence(values);
    if (items.Count() <= 1) return items.IsEmpty() ? QString() : selector + op + values;
    QStringList comparisons;
    for (const QString& item : items) comparisons.append(u'(' + selector + op + item + u')');
    return comparisons.join(OrWord);
}

// An operand as it is compared: braces expanded, a sequence reduced to the card's value, one
// pair of outer quotes removed.
QString ComparisonOperand(TCardState& state, int cardCount, const QString& text, TarCounters& counters) {
    QString operand =
        ExpandBraces(TrimKeepingMarkers(text), counters, &state.Carried.Labels.List(), false, state.Carried.Run);
    if (operand.contains(u'|')) {
        operand = StripGroupMarkers(operand);
        const int itemCount = cardCount != 0 ? cardCount : CountSequenceItems(operand);
        operand = ExpandSequence(QStringLiteral("1-%1").arg(itemCount), operand, counters.CardNumber, false);
    }
    return StripOuterQuotes(operand);
}

}  // namespace

void SetIfState(TBlockConditions& conditions, const QString& value) {
    conditions.IfState = value;
    conditions.IfLevelsOff = LevelsOff(value, IfOn);
}

void SetSelectState(TBlockConditions& conditions, const QString& value) {
    conditions.SelectState = value;
    conditions.SelectLevelsOff = LevelsOff(value, SelectOn);
}

void ResetIfStack(TCardState& state) { SetIfState(state.Carried.Conditions, QString()); }

void ResetSelectStack(TCardState& state) {
    SetSelectState(state.Carried.Conditions, QString());
    state.Carried.Run.SelectValues.clear();
}

bool FollowBlockKeyword(const TDeck& deck, TCardState& state, TDeckTraces& traces, QStringView name,
                        const QString& parameters, TarCounters& counters) {
    if (name == u"IF") ExecIf(deck, state, traces, parameters, counters);
    else if (name == u"ELSEIF") ExecElseIf(deck, state, traces, parameters, counters);
    else if (name == u"ELSE") ExecElse(state);
    else if (name == u"ENDIF") ExecEndIf(state);
    else if (name == u"SELECT") ExecSelect(state, parameters);
    else if (name == u"CASE") ExecCase(deck, state, traces, parameters, counters);
    else if (name == u"CASEELSE") ExecCaseElse(state);
    else if (name == u"ENDSELECT") ExecEndSelect(state);
    else return false;
    return true;
}

// IF=condition. Without a card a sequence cannot be picked, so such a condition counts as true.
void ExecIf(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& condition,
            TarCounters& counters) {
    const bool on = (condition.contains(u'|') && counters.CardNumber == -1) ||
                    EvalCondition(deck, state, traces, condition, counters);
    TBlockConditions& blocks = state.Carried.Conditions;
    PushLevel(blocks.IfState, blocks.IfLevelsOff, on ? IfOn : IfWaiting, IfOn);
}

void ExecElseIf(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& condition,
                TarCounters& counters) {
    TBlockConditions& blocks = state.Carried.Conditions;
    QString& levels = blocks.IfState;
    if (levels.isEmpty()) return;
    if (condition.contains(u'|') && counters.CardNumber == -1) {
        SetLastLevel(levels, blocks.IfLevelsOff, IfOn, IfOn);
    } else {
        const bool holds = EvalCondition(deck, state, traces, condition, counters);
        const QChar digit = levels.back();
        if (holds && digit == IfWaiting) SetLastLevel(levels, blocks.IfLevelsOff, IfOn, IfOn);
        else if (digit == IfOn) SetLastLevel(levels, blocks.IfLevelsOff, IfDone, IfOn);
    }
}

void ExecElse(TCardState& state) {
    TBlockConditions& blocks = state.Carried.Conditions;
    QString& levels = blocks.IfState;
    if (levels.isEmpty()) return;
    SetLastLevel(levels, blocks.IfLevelsOff, levels.back() == IfWaiting ? IfOn : IfWaiting, IfOn);
}

void ExecEndIf(TCardState& state) {
    TBlockConditions& blocks = state.Carried.Conditions;
    if (!blocks.IfState.isEmpty()) PopLevel(blocks.IfState, blocks.IfLevelsOff, IfOn);
}

void ExecSelect(TCardState& state, const QString& selector) {
    TBlockConditions& blocks = state.Carried.Conditions;
    state.Carried.Run.SelectValues.append(selector);
    PushLevel(blocks.SelectState, blocks.SelectLevelsOff, SelectWaiting, SelectOn);
}

// CASE=[operator]value{|value}: the operator ("=" when none is written) compares the selector
// with each value, and any match turns the case on.
void ExecCase(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& caseText,
              TarCounters& counters) {
    TBlockConditions& blocks = state.Carried.Conditions;
    QString& levels = blocks.SelectState;
    const QStringList& selectors = state.Carried.Run.SelectValues;
    if (levels.isEmpty() || selectors.isEmpty()) return;
    const QString condition = CaseCondition(selectors.back(), caseText);
    const bool holds = !condition.isEmpty() && EvalCondition(deck, state, traces, condition, counters);
    if (holds) SetLastLevel(levels, blocks.SelectLevelsOff, SelectOn, SelectOn);
    else if (levels.back() == SelectOn) SetLastLevel(levels, blocks.SelectLevelsOff, SelectDone, SelectOn);
}

void ExecCaseElse(TCardState& state) {
    TBlockConditions& blocks = state.Carried.Conditions;
    QString& levels = blocks.SelectState;
    if (levels.isEmpty()) return;
    if (levels.back() == SelectWaiting) SetLastLevel(levels, blocks.SelectLevelsOff, SelectOn, SelectOn);
    else if (levels.back() == SelectOn) SetLastLevel(levels, blocks.SelectLevelsOff, SelectDone, SelectOn);
}

void ExecEndSelect(TCardState& state) {
    TBlockConditions& blocks = state.Carried.Conditions;
    if (!blocks.SelectState.isEmpty()) PopLevel(blocks.SelectState, blocks.SelectLevelsOff, SelectOn);
    QStringList& selectors = state.Carried.Run.SelectValues;
    if (!selectors.isEmpty()) selectors.removeLast();
}

// A counter read in a condition steps (or rolls) as it does wherever an expression reads it: the
// conditions work on the record they are given.
// condition -> comparison | booleanWord | condition booleanWord condition | "(" condition ")"
// The innermost group that holds a comparison or only boolean words is worked out first and
// replaced by "_TRUE_" or "_FALSE_"; a group holding neither is widened to the group around it.
bool EvalCondition(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& condition,
                   TarCounters& counters) {
    QString text = u'(' + condition + u')';
    // An odd number of quotes cannot pair up, so the first search does not try.
    TParenPair pair = FindConditionGroup(text, text.count(u'"') % 2 == 0);
    while (pair.Found()) {
        QString group = text.sliced(pair.Open, pair.Close - pair.Open - 1).trimmed();
        if (IsInBraces(group))
            group = ExpandBraces(group, counters, &state.Carried.Labels.List(), false, state.Carried.Run);
        QString replacement;
        if (const std::optional<QStringList> words = BooleanGroupWords(StripOuterParentheses(group)))
            replacement = ReduceBooleanGroup(*words);
        else if (HasConditionOperator(group))
            replacement = TruthWord(EvalComparison(deck, state, traces, group, counters));
        else
            replacement = group;
        text.replace(pair.Open - 1, pair.Close - pair.Open + 1, replacement);
        pair = FindConditionGroup(text, true);
    }
    return text == TrueWord;
}

// comparison -> operand operator operand ; operator -> "=" | "==" | "<>" | ">" | "<" | ">=" | "<=" | "@" | "#"
// The rightmost operator outside quotes and braces divides the operands.
bool EvalComparison(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& comparison,
                    TarCounters& counters) {
    const TConditionOperator op = FindConditionOperator(comparison);
    if (op.Code == CONDITION_NONE) return false;
    const int cardCount = deck.Cards().CardCount;
    const QString left = ComparisonOperand(state, cardCount, comparison.left(op.Position - 1), counters);
    const QString right =
        ComparisonOperand(state, cardCount, comparison.mid(op.Position - 1 + op.Text.size()), counters);
    const bool result = Compare(left, op.Code, right);
    traces.AddIfTrace(comparison, left, result, counters.CardNumber, op.Code, right);
    return result;
}

}  // namespace tavomir
