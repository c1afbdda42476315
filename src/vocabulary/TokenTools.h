// Tools on parameter tokens: enclosure tests and their adding and removing, quoting, label-name
// case, the comparison operator of a condition, bracket balance, label-function detection and the
// parameter under the editor's caret.
#pragma once

#include <QString>
#include <QStringView>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

// Enclosure tests: at least two characters, enclosed by the pair.
bool IsQuoted(QStringView text);
bool IsInAngleBrackets(QStringView text);
bool IsInBrackets(QStringView text);
bool IsInBraces(QStringView text);
bool IsInParentheses(QStringView text);
bool StartsWithAngleBracket(QStringView text);
bool HasBrackets(QStringView text);
bool HasBraces(QStringView text);

// Enclosure tools.
QString AddMissingBrackets(const QString& text);
QString AddMissingQuotes(const QString& text);
QString AddMissingAngleBrackets(const QString& text);
QString EnsureBrackets(const QString& text);
QString StripOuterBrackets(const QString& text);
QString StripOuterQuotes(const QString& text);
QString StripOuterBraces(const QString& text);
QString StripAnyOuterQuotes(const QString& text);
// Both enclosing double quotes, or none when the text is not quoted at both ends.
QString StripEnclosingQuotes(const QString& text);
QString StripAngleBrackets(const QString& text);
QString StripOuterParentheses(const QString& text);
QString QuoteForHtmlAttribute(const QString& text);
bool NeedsQuoting(QStringView text);
QString QuoteIfNeeded(const QString& text);
QString QuoteIfSpecial(const QString& text);
// Label names are case-insensitive: every "[...]" stretch in upper case, the rest unchanged.
QString UpperCaseBracketed(const QString& text);

// Comparison operators of conditions with their codes.
enum TConditionCode {
    CONDITION_NONE = 0,
    CONDITION_EQUAL = 1,       // "=" and "=="
    CONDITION_DIFFERENT = 2,   // "<>"
    CONDITION_GREATER = 3,     // ">"
    CONDITION_LESS = 4,        // "<"
    CONDITION_GREATER_EQ = 5,  // ">="
    CONDITION_LESS_EQ = 6,     // "<="
    CONDITION_AT = 7,          // "@"
    CONDITION_HASH = 8,        // "#"
};

struct TConditionOperator {
    int Position = 0;  // 1-based position of the operator's first character; 0 for none
    TConditionCode Code = CONDITION_NONE;
    QString Text;
};

struct TBalance {
    bool Parentheses = true;  // counted outside double quotes only
    bool Brackets = true;
    bool Braces = true;
    bool All() const { return Parentheses && Brackets && Braces; }
};

struct TParamSpan {
    int First = 0;  // 1-based, 0 when the parameter is missing
    int Last = 0;
};

bool HasConditionOperator(QStringView text);
TConditionOperator FindConditionOperator(QStringView text);
TBalance CheckBalance(QStringView text);
bool HasLabelFunction(const QString& line, bool labelRangeCounts, const TCommentStyle& comments);
int ParamIndexAtPosition(QStringView line, int caret);
TParamSpan ParamSpanInLine(QStringView line, int parameter);
QString CleanFilePath(const QString& text);

}  // namespace tavomir
