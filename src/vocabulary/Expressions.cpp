// The numeric expression evaluator. It rewrites the text stage by stage, replacing each part it
// recognises by the part's value written as a general number text, so intermediate results are
// rounded to 15 digits exactly as users see them in their scripts' results.
#include "vocabulary/Expressions.h"

#include <cmath>
#include <limits>

#include "vocabulary/Dice.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

bool IsAsciiDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// Digits, "%", the decimal point and the counter letters A to J in either case.
bool IsOperandChar(QChar character) {
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || code == u'%' || code == u'.' || (code >= u'A' && code <= u'J') ||
           (code >= u'a' && code <= u'j');
}

bool IsMultiplicativeOperator(QChar character) {
    return character == u'*' || character == u'/' || character == u'#' || character == u'£';
}

QChar AsciiUpper(QChar character) {
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') ? QChar(code - (u'a' - u'A')) : character;
}

bool HasAsciiLetter(QStringView text) {
    for (const QChar character : text)
        if (AsciiUpper(character) >= u'A' && AsciiUpper(character) <= u'Z') return true;
    return false;
}

// First occurrence of an upper-case name at or after a position, ignoring the case of the text.
qsizetype FindName(QStringView text, QStringView upperName, qsizetype from = 0) {
    for (qsizetype start = from; start + upperName.size() <= text.size(); ++start) {
        qsizetype matched = 0;
        while (matched < upperName.size() && AsciiUpper(text[start + matched]) == upperName[matched]) ++matched;
        if (matched == upperName.size()) return start;
    }
    return -1;
}

// Every operand is evaluated by a nested call, and a die's roll brings texts that are read again,
// letters included; past this depth (per thread, across nested rolls) an operand counts as 0, so
// that no expression can exhaust the stack.
constexpr int MaxEvaluationDepth = 200;
thread_local int EvaluationDepth = 0;

class TEvaluationLevel {
public:
    TEvaluationLevel() { ++EvaluationDepth; }
    ~TEvaluationLevel() { --EvaluationDepth; }
    TEvaluationLevel(const TEvaluationLevel&) = delete;
    TEvaluationLevel& operator=(const TEvaluationLevel&) = delete;
};

std::int32_t WrapAdd(std::int32_t value, std::int64_t addend) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(addend)));
}

template <typename Counter>
bool PassedLimit(const Counter& counter) {
    return counter.Increment >= 0 ? counter.Value >= counter.Limit : counter.Value <= counter.Limit;
}

template <typename Counter>
void MarkUsed(Counter& counter, QStringView useText) {
    counter.IsUsed = true;
    if (counter.FirstUse.isEmpty()) counter.FirstUse = useText.toString();
}

// The operands around an operator as positions in the text being rewritten: the part from
// ReplaceStart to ReplaceEnd gives way to the result; the prefix and the suffix stay.
struct TOperands {
    qsizetype ReplaceStart = 0;
    qsizetype LeftStart = 0;
    qsizetype LeftEnd = 0;
    qsizetype RightStart = 0;
    qsizetype RightEnd = 0;
    qsizetype ReplaceEnd = 0;

    QStringView Left(QStringView text) const { return text.sliced(LeftStart, LeftEnd - LeftStart); }
    QStringView Right(QStringView text) const { return text.sliced(RightStart, RightEnd - RightStart); }
};

// leftOperand -> ["-"] {operandChar}   at the end of text[0, operatorStart); the "-" only when it
// is all that precedes the run.
void FindLeftOperand(QStringView text, qsizetype operatorStart, bool keepInPrefix, TOperands& operands) {
    qsizetype start = operatorStart;
    while (start > 0 && IsOperandChar(text[start - 1])) --start;
    if (start == 1 && text[0] == u'-' && operatorStart > start) start = 0;
    operands.ReplaceStart = operands.LeftStart = keepInPrefix ? operatorStart : start;
    operands.LeftEnd = operatorStart;
}

// rightOperand -> ["-"] {operandChar}   from rightStart; a "-" without a run after it is dropped.
void FindRightOperand(QStringView text, qsizetype rightStart, bool keepInSuffix, TOperands& operands) {
    const bool negative = rightStart < text.size() && text[rightStart] == u'-';
    const qsizetype runStart = negative ? rightStart + 1 : rightStart;
    qsizetype end = runStart;
    while (end < text.size() && IsOperandChar(text[end])) ++end;
    if (end == runStart) {
        operands.RightStart = operands.RightEnd = operands.ReplaceEnd = end;
        return;
    }
    operands.RightStart = negative ? rightStart : runStart;
    operands.RightEnd = operands.ReplaceEnd = keepInSuffix ? operands.RightStart : end;
}

class TEvaluator {
public:
    TEvaluator(TarCounters& counters, TScriptContext& script) : FCounters(counters), FScript(script) {
        const TMarkerChars& markers = script.Markers;
        FMarkersLookNumeric = IsPlainNumberChar(markers.CardNumberChar) || IsPlainNumberChar(markers.FrameNumberChar);
    }

    double Evaluate(QStringView text);

    TOperands Operands(QStringView text, qsizetype position, qsizetype length, bool counterMode) const {
        const bool keep = counterMode && FCounters.ManualCounters;
        TOperands operands;
        FindLeftOperand(text, position, keep, operands);
        FindRightOperand(text, position + length, keep, operands);
        return operands;
    }

private:
    static bool IsPlainNumberChar(QChar character) { return IsAsciiDigit(character) || character == u'.' || character == u'-'; }
    bool IsPlainNumber(QStringView text) const;

    void ReduceParentheses(QString& text);
    void ReplaceMarkers(QString& text) const;
    void ReplaceMeasures(QString& text) const;
    void ApplyCounters(QString& text, QStringView useText);
    void ApplyRealCounter(QString& text, int index, QStringView useText);
    void ApplyIntegerCounter(QString& text, int index, QStringView useText);
    void ApplyPowers(QString& text);
    void ApplyMultiplicative(QString& text);
    void ApplyAdditive(QString& text);
    QString Multiply(QChar operatorChar, double left, double right) const;

    TarCounters& FCounters;
    TScriptContext& FScript;
    bool FMarkersLookNumeric = false;
};

// A text that no stage would change: the conversion alone gives its value.
bool TEvaluator::IsPlainNumber(QStringView text) const {
    if (FMarkersLookNumeric) return false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (!IsAsciiDigit(character) && character != u'.' && !(character == u'-' && index == 0)) return false;
    }
    return true;
}

double TEvaluator::Evaluate(QStringView useText) {
    double value = 0;
    if (IsPlainNumber(useText)) return TextToReal(useText, value) ? value : 0;
    if (EvaluationDepth >= MaxEvaluationDepth) return 0;
    const TEvaluationLevel level;
    QString text = useText.toString();
    if (text.contains(u' ')) text.remove(u' ');
    ReduceParentheses(text);
    ReplaceMarkers(text);
    if (HasAsciiLetter(text)) {
        ReplaceMeasures(text);
        ApplyCounters(text, useText);
    }
    ApplyPowers(text);
    ApplyMultiplicative(text);
    ApplyAdditive(text);
    return TextToReal(text, value) ? value : 0;
}

// An opener left without a closer after it makes every opener go, as a lone opener does.
void TEvaluator::ReduceParentheses(QString& text) {
    for (;;) {
        const TOuterPair pair = FindOuterPair(u'(', u')', text);
        if (pair.Open > 0 && pair.Close > pair.Open) {
            const double inner = Evaluate(QStringView(text).sliced(pair.Open, pair.Close - pair.Open - 1));
            text.replace(pair.Open - 1, pair.Close - pair.Open + 1, FloatToPointText(inner));
        } else if (pair.Open > 0) {
            text.remove(u'(');
        } else if (pair.Close > 0) {
            text.remove(u')');
        } else {
            return;
        }
    }
}

void TEvaluator::ReplaceMarkers(QString& text) const {
    const TMarkerChars& markers = FScript.Markers;
    if (text.contains(markers.CardNumberChar)) text.replace(markers.CardNumberChar, QString::number(FCounters.CardNumber));
    if (text.contains(markers.FrameNumberChar)) text.replace(markers.FrameNumberChar, QString::number(FCounters.FrameNumber));
}

// The measures in the order they are replaced; "TL" goes before "TT" so that "TTL" reads as T, TL.
constexpr const char16_t* MeasureNames[] = {u"TL", u"TR", u"TT", u"TB", u"IW", u"IH",
                                            u"PL", u"PR", u"PT", u"PB", u"TF", u"TO"};

}  // namespace

bool ReadsMeasure(QStringView text) {
    return std::any_of(std::begin(MeasureNames), std::end(MeasureNames),
                       [text](const char16_t* name) { return FindName(text, QStringView(name)) >= 0; });
}

namespace {

QString MeasureText(const TarCounters& counters, int measure) {
    const auto thousandths = [](std::int32_t value) { return FloatToPointText(FromThousandths(value)); };
    switch (measure) {
        case 0: return thousandths(counters.TextLeft);
        case 1: return thousandths(counters.TextRight);
        case 2: return thousandths(counters.TextTop);
        case 3: return thousandths(counters.TextBottom);
        case 4: return QString::number(counters.ImageWidth);
        case 5: return QString::number(counters.ImageHeight);
        case 6: return thousandths(counters.ObjectLeft);
        case 7: return thousandths(counters.ObjectRight);
        case 8: return thousandths(counters.ObjectTop);
        case 9: return thousandths(counters.ObjectBottom);
        case 10: return FloatToPointText(counters.TextFit);
        default: return FloatToPointText(counters.TextUnfitted);
    }
}

void TEvaluator::ReplaceMeasures(QString& text) const {
    for (int measure = 0; measure < static_cast<int>(std::size(MeasureNames)); ++measure) {
        const QStringView name(MeasureNames[measure]);
        qsizetype position = FindName(text, name);
        if (position < 0) continue;
        const QString value = MeasureText(FCounters, measure);
        for (; position >= 0; position = FindName(text, name, position + value.size())) text.replace(position, 2, value);
    }
}

void TEvaluator::ApplyCounters(QString& text, QStringView useText) {
    for (int index = 0; index < CounterCount; ++index) {
        ApplyRealCounter(text, index, useText);
        ApplyIntegerCounter(text, index, useText);
    }
}

// counterUse -> [operand] LL [operand]   (the operands add to the value before and after reading)
void TEvaluator::ApplyRealCounter(QString& text, int index, QStringView useText) {
    const char16_t letter = static_cast<char16_t>(u'A' + index);
    const char16_t name[] = {letter, letter};
    TarCountfl& counter = FCounters.FloatCounters[static_cast<std::size_t>(index)];
    for (qsizetype position; (position = FindName(text, QStringView(name, 2))) >= 0;) {
        const TOperands operands = Operands(text, position, 2, true);
        const std::int64_t before = RoundHalfEven(Evaluate(operands.Left(text)));
        const std::int64_t after = RoundHalfEven(Evaluate(operands.Right(text)));
        counter.Value += static_cast<double>(before);
        text.replace(operands.ReplaceStart, operands.ReplaceEnd - operands.ReplaceStart, FloatToPointText(counter.Value));
        counter.Value += static_cast<double>(after) + counter.Increment;
        if (PassedLimit(counter)) counter.Value = counter.Start;
        MarkUsed(counter, useText);
    }
}

// counterUse -> [operand] L [operand]; for a die: [X] L [Y], the roll replacing all three. A roll
// is never read again, so faces holding the die's own letter cannot make it roll for ever.
void TEvaluator::ApplyIntegerCounter(QString& text, int index, QStringView useText) {
    const char16_t letter = static_cast<char16_t>(u'A' + index);
    TarCounter& counter = FCounters.Counters[static_cast<std::size_t>(index)];
    qsizetype searchFrom = 0;
    for (qsizetype position; (position = FindName(text, QStringView(&letter, 1), searchFrom)) >= 0;) {
        const TOperands operands = Operands(text, position, 1, !counter.IsDice);
        const std::int64_t before = RoundHalfEven(Evaluate(operands.Left(text)));
        const std::int64_t after = RoundHalfEven(Evaluate(operands.Right(text)));
        QString value;
        if (counter.IsDice) {
            const std::int32_t x = WrapAdd(0, before);
            const std::int32_t y = WrapAdd(0, after);
            value = RollDice(index + 1, x != 0 ? x : counter.DiceDefaultX, y != 0 ? y : counter.DiceDefaultY, FCounters, FScript);
            searchFrom = operands.ReplaceStart + value.size();
        } else {
            counter.Value = WrapAdd(counter.Value, before);
            value = QString::number(counter.Value);
            counter.Value = WrapAdd(counter.Value, after);
        }
        text.replace(operands.ReplaceStart, operands.ReplaceEnd - operands.ReplaceStart, value);
        counter.Value = WrapAdd(counter.Value, counter.Increment);
        if (PassedLimit(counter)) counter.Value = counter.Start;
        MarkUsed(counter, useText);
    }
}

// power -> operand "^" operand, left to right
void TEvaluator::ApplyPowers(QString& text) {
    for (qsizetype position; (position = text.indexOf(u'^')) >= 0;) {
        const TOperands operands = Operands(text, position, 1, false);
        const double base = Evaluate(operands.Left(text));
        const double exponent = Evaluate(operands.Right(text));
        text.replace(operands.ReplaceStart, operands.ReplaceEnd - operands.ReplaceStart, FloatToPointText(std::pow(base, exponent)));
    }
}

QString TEvaluator::Multiply(QChar operatorChar, double left, double right) const {
    if (operatorChar == u'*') return FloatToPointText(left * right);
    if (operatorChar == u'/') {
        const double quotient = left / (right == 0 ? 1 : right);
        const QString text = FloatToPointText(quotient);
        return text.contains(u"E-") ? QString::number(quotient, 'f', 8) : text;
    }
    if (operatorChar == u'#') return FloatToPointText(right == 0 ? left : left - std::trunc(left / right) * right);
    const std::int64_t dividend = RoundHalfEven(left);
    const std::int64_t divisor = RoundHalfEven(right) == 0 ? 1 : RoundHalfEven(right);
    const bool overflows = dividend == std::numeric_limits<std::int64_t>::min() && divisor == -1;
    return QString::number(overflows ? dividend : dividend / divisor);
}

// product -> operand ("*" | "/" | "#" | "£") operand, left to right
void TEvaluator::ApplyMultiplicative(QString& text) {
    for (;;) {
        qsizetype position = 0;
        while (position < text.size() && !IsMultiplicativeOperator(text[position])) ++position;
        if (position == text.size()) return;
        const TOperands operands = Operands(text, position, 1, false);
        const double left = Evaluate(operands.Left(text));
        const double right = Evaluate(operands.Right(text));
        text.replace(operands.ReplaceStart, operands.ReplaceEnd - operands.ReplaceStart, Multiply(text[position], left, right));
    }
}

// sum -> operand ("+" | "-") operand, left to right; a "-" in first place is a sign. A step that
// leaves the text as it was (a negative result behind something that is no number) ends the
// stage: the text is then no number and the result 0.
void TEvaluator::ApplyAdditive(QString& text) {
    for (;;) {
        qsizetype position = 0;
        while (position < text.size() && text[position] != u'+' && !(text[position] == u'-' && position > 0)) ++position;
        if (position == text.size()) return;
        TOperands operands = Operands(text, position, 1, false);
        const double left = Evaluate(operands.Left(text));
        const double right = Evaluate(operands.Right(text));
        double result = text[position] == u'+' ? left + right : left - right;
        const bool signOnly = operands.ReplaceStart == 1 && text[0] == u'-' && operands.LeftStart == operands.LeftEnd;
        if (text[position] == u'-' && signOnly) {
            result = -result;
            operands.ReplaceStart = 0;
        }
        const QString value = FloatToPointText(result);
        const qsizetype replaced = operands.ReplaceEnd - operands.ReplaceStart;
        if (QStringView(text).sliced(operands.ReplaceStart, replaced) == value) return;
        text.replace(operands.ReplaceStart, replaced, value);
    }
}

}  // namespace

double EvaluateExpression(QStringView text, TarCounters& counters, TScriptContext& script) {
    if (!text.contains(u'{') && !text.contains(u'}')) return EvaluateExpressionCore(text, counters, script);
    QString parenthesised = text.toString();
    parenthesised.replace(u'{', u'(').replace(u'}', u')');
    return EvaluateExpressionCore(parenthesised, counters, script);
}

double EvaluateExpressionCore(QStringView text, TarCounters& counters, TScriptContext& script) {
    const TDiceAllowance allowance;
    return TEvaluator(counters, script).Evaluate(text);
}

TLeftOperand SplitLeftOperand(QStringView leftText, const TarCounters& counters, bool counterMode) {
    TOperands operands;
    FindLeftOperand(leftText, leftText.size(), counterMode && counters.ManualCounters, operands);
    return {leftText.first(operands.ReplaceStart).toString(), operands.Left(leftText).toString()};
}

TRightOperand SplitRightOperand(QStringView rightText, const TarCounters& counters, bool counterMode) {
    TOperands operands;
    FindRightOperand(rightText, 0, counterMode && counters.ManualCounters, operands);
    return {operands.Right(rightText).toString(), rightText.sliced(operands.ReplaceEnd).toString()};
}

// Depth counting from 0: an opener at depth 0 starts a group, a closer at depth 0 or 1 ends one.
TOuterPair FindOuterPair(QChar opener, QChar closer, QStringView text) {
    TOuterPair pair;
    int depth = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == opener) {
            if (depth == 0) pair.Open = static_cast<int>(index + 1);
            ++depth;
        } else if (text[index] == closer) {
            if (depth == 0 || depth == 1) pair.Close = static_cast<int>(index + 1);
            --depth;
        }
    }
    return pair;
}

}  // namespace tavomir
