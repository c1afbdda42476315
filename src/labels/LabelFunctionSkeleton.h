// The steps that label functions share around their own computation: the arguments split,
// expanded and counted on the way in, the result bounded and quoted on the way out.
#pragma once

#include <QString>
#include <QStringView>

#include "vocabulary/TStringListD.h"

namespace tavomir {

class TBoundedText;
class TFunctionEvaluator;
struct TCardContext;

// The text's brace blocks expanded over the card's counters and labels (ExpandBraces), character
// codes decoded on request.
QString ExpandBracesForCard(const TCardContext& card, const QString& text, bool decodeCodes);

// A coordinate text in the deck's unit as the card reads it (ParseCoordX, ParseCoordY).
double ParseCardCoordX(const TCardContext& card, const QString& text);
double ParseCardCoordY(const TCardContext& card, const QString& text);

// Accepted argument counts written as card ranges: "1 or more" has no upper bound worth naming.
inline constexpr QStringView OneOrMoreArguments = u"1-2147483647";
inline constexpr QStringView TwoOrMoreArguments = u"2-2147483647";

// The integer the text holds (blanks around it allowed), else the fallback.
int LabelFnIntegerOr(const QString& text, int fallback);

// The item at the index of a sequence that is reused from its start when it is shorter; the
// sequence holds at least one item.
const QString& CyclicItem(const TStringListD& sequence, qsizetype index);

// The argument at the index, or an empty text past the last one given.
QString ArgumentOrEmpty(const TStringListD& arguments, int index);

// The split and expanded arguments, and whether their count is accepted (when it is not, the
// syntax error has been reported).
struct TCheckedArguments {
    TStringListD Arguments;
    bool Accepted = false;
};

TCheckedArguments CheckedArguments(TFunctionEvaluator& evaluator, const TCardContext& card, int number,
                                   QStringView acceptedCounts, const QString& argumentText);

// The finished result: quoted when needed, or the report of a result that passed the bound
// followed by the error result.
QString FinishLabelFnResult(TFunctionEvaluator& evaluator, int number, const QString& argumentText,
                            const TBoundedText& result, const TStringListD& arguments);

}  // namespace tavomir
