// The numeric expression evaluator of script values: numbers, ^ * / # £ + -, parentheses or
// braces, the card and frame numbers, the measures of the last drawn objects, and the counters
// A to J (integer, possibly dice) and AA to JJ (real), which change as they are used.
#pragma once

#include <QString>
#include <QStringView>

#include "vocabulary/TScriptContext.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

// Braces count as parentheses here. Never fails: what cannot be reduced to a number is 0, and so
// is a part nested more than 200 evaluations deep (parentheses, operands, texts of dice rolls).
// The run's card and frame marker characters stand for the counters' card and frame numbers;
// dice draw from the run's generator.
double EvaluateExpression(QStringView text, TarCounters& counters, TScriptContext& script);
// Whether the text names one of the measures of the areas drawn last (TL, TR, TT, TB, IW, IH, PL,
// PR, PT, PB, TF, TO), any case, as the evaluator finds them.
bool ReadsMeasure(QStringView text);
// The evaluator itself, on a text with parentheses only.
double EvaluateExpressionCore(QStringView text, TarCounters& counters, TScriptContext& script);

// The operand at the end of the text left of an operator, and what stands before it.
struct TLeftOperand {
    QString Prefix;
    QString Operand;
};
// The operand at the start of the text right of an operator, and what follows it.
struct TRightOperand {
    QString Operand;
    QString Suffix;
};
// In counter mode with manual counters the operand stays in the prefix or suffix.
TLeftOperand SplitLeftOperand(QStringView leftText, const TarCounters& counters, bool counterMode);
TRightOperand SplitRightOperand(QStringView rightText, const TarCounters& counters, bool counterMode);

// 1-based positions of the last top-level opener and of the closer that closes it; 0 where none.
struct TOuterPair {
    int Open = 0;
    int Close = 0;
};
TOuterPair FindOuterPair(QChar opener, QChar closer, QStringView text);

}  // namespace tavomir
