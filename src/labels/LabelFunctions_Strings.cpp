// The label functions on strings: cutting, searching, replacing, splitting into tokens,
// changing case and trimming.
#include "labels/LabelFunctions.h"

#include <cmath>
#include <limits>

#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

QString LowerAscii(QString text) {
    for (QChar& character : text)
        if (character.unicode() >= u'A' && character.unicode() <= u'Z') character = QChar(character.unicode() + 32);
    return text;
}

// CASESTRING(string{, flags ULF}): upper case unless the flags ask for L or F; U wins over both.
QString LabelFnCaseString(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_CASESTRING, u"1-2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString flags = ArgumentOrEmpty(args, 1).toUpper();
    QString text = args[0];
    if (flags.contains(u'U')) text = UpperAscii(text);
    else if (flags.contains(u'L')) text = LowerAscii(text);
    else if (flags.contains(u'F')) text = TitleCaseWords(text);
    else text = UpperAscii(text);
    return QuoteIfNeeded(text);
}

// HTMLTOANSI(string): character references and the common named entities as characters.
QString LabelFnHtmlToAnsi(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText, true);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_HTMLTOANSI, args, u"1", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(args);
    return QuoteIfNeeded(DecodeHtmlEntities(args[0]));
}

// Every occurrence of from replaced in one pass from the left; an empty from replaces nothing.
// False when the result would pass the bound of a script line.
bool ReplaceAll(QString& text, const QString& from, const QString& to, Qt::CaseSensitivity sensitivity) {
    if (from.isEmpty()) return true;
    const qsizetype occurrences = text.count(from, sensitivity);
    if (text.size() + occurrences * (to.size() - from.size()) > TBoundedText::MaxSize) return false;
    text.replace(from, to, sensitivity);
    return true;
}

struct TReplacePairs {
    TStringListD From;
    TStringListD To;
    TStringListD Flags;

    Qt::CaseSensitivity Sensitivity(qsizetype pair) const {
        return CyclicItem(Flags, pair).contains(u'I') ? Qt::CaseInsensitive : Qt::CaseSensitive;
    }
    bool Apply(QString& text, qsizetype pair) const {
        return ReplaceAll(text, CyclicItem(From, pair), CyclicItem(To, pair), Sensitivity(pair));
    }
};

// REPLACE("string", "from", "to"{, flags CIMSQ}): the pairs of the from and to sequences in
// turn over the whole text, or with S pair i in element i only; Q leaves the result unquoted.
QString LabelFnReplace(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_REPLACE, u"3-4", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString flags = args.Count() > 3 ? args[3].toUpper() : QStringLiteral("C");
    const bool elementMode = args.Count() > 3 && flags.contains(u'S');
    const bool unquoted = args.Count() > 3 && flags.contains(u'Q');
    const TReplacePairs pairs{SplitSequence(args[1]), SplitSequence(args[2]), SplitSequence(flags)};
    QString result;
    bool fits = true;
    if (elementMode) {
        TStringListD elements = SplitSequence(args[0]);
        for (int index = 0; index < elements.Count() && fits; ++index) fits = pairs.Apply(elements[index], index);
        result = elements.Items().join(u'|');
    } else {
        result = args[0];
        const int pairCount = std::max({pairs.From.Count(), pairs.To.Count(), pairs.Flags.Count()});
        for (int pair = 0; pair < pairCount && fits; ++pair) fits = pairs.Apply(result, pair);
    }
    if (!fits || result.size() > TBoundedText::MaxSize) {
        evaluator.ReportLabelFnTooLarge(LABELFN_REPLACE, argumentText);
        return TFunctionEvaluator::LabelFnErrorResult(args);
    }
    return unquoted ? result : QuoteIfNeeded(result);
}

// The value rounded at the precision: to the nearest (halves to even), up or down. A negative
// precision rounds to tens, hundreds and so on; dividing by the power of ten there keeps 1200
// from coming out as 1199.9999999.
double RoundAtPrecision(double value, int precision, const QString& keyword) {
    const auto roundScaled = [&keyword](double scaled) {
        if (keyword == u"UP") return std::ceil(scaled);
        if (keyword == u"DOWN") return std::floor(scaled);
        return std::nearbyint(scaled);
    };
    const double scale = std::pow(10.0, std::abs(precision));
    if (precision >= 0) return roundScaled(value * scale) / scale;
    return roundScaled(value / scale) * scale;
}

// ROUND(value{, precision, keyword}): each element of the value's sequence evaluated and rounded.
QString LabelFnRound(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_ROUND, u"1-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const int precision = LabelFnIntegerOr(ArgumentOrEmpty(args, 1), 0);
    const QString keyword = ArgumentOrEmpty(args, 2).trimmed().toUpper();
    TBoundedText result;
    for (const QString& element : SplitSequence(args[0])) {
        const double value = EvaluateExpression(element, card.State.Carried.Run.Counters, card.State.Carried.Run);
        if (!result.AddItem(FloatToPointText(RoundAtPrecision(value, precision, keyword)))) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_ROUND, argumentText, result, args);
}

// STRINGLABEL("string"{, length}): the string cut into pieces of the length, from the left.
QString LabelFnStringLabel(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_STRINGLABEL, u"1-2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const int length = LabelFnIntegerOr(ArgumentOrEmpty(args, 1), 1);
    TBoundedText result;
    result.Append(SplitFixedWidth(args[0], length));
    return FinishLabelFnResult(evaluator, LABELFN_STRINGLABEL, argumentText, result, args);
}

// A start or length element: an expression rounded to the nearest integer, the fallback when
// empty, and kept within the 32-bit range.
int EvaluatedPosition(const TCardContext& card, const QString& element, int whenEmpty) {
    if (element.trimmed().isEmpty()) return whenEmpty;
    return RoundHalfEvenInt(EvaluateExpression(element, card.State.Carried.Run.Counters, card.State.Carried.Run));
}

// The substring from the 1-based start of at most length characters.
QString Substring(const QString& text, int start, int length) {
    if (length <= 0) return QString();
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size()) return QString();
    return text.mid(from, length);
}

// STRINGSUB("string", start{, length}): per element of the string, its start and length
// elements reused from their start; no length takes the rest.
QString LabelFnStringSub(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_STRINGSUB, u"2-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const TStringListD starts = SplitSequence(args[1]);
    const TStringListD lengths = SplitSequence(ArgumentOrEmpty(args, 2));
    const TStringListD strings = SplitSequence(args[0]);
    TBoundedText result;
    for (int index = 0; index < strings.Count(); ++index) {
        const int start = EvaluatedPosition(card, CyclicItem(starts, index), 1);
        const int length = EvaluatedPosition(card, CyclicItem(lengths, index), std::numeric_limits<int>::max());
        if (!result.AddItem(Substring(strings[index], start, length))) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_STRINGSUB, argumentText, result, args);
}

// The argument trimmed and without its enclosing double quotes.
QString TrimmedUnquoted(const QString& text) { return StripOuterQuotes(text.trimmed()); }

// Which tokens TOKENIZE and TOKENIZESEQ take: all of them (TOKENIZE with an empty number), one
// by its 1-based number, or a sequence of numbers, each taken round the token list.
struct TTokenChoice {
    bool All = false;
    int Number = 1;
    TStringListD Numbers;  // used when it holds items
};

// An integer, or the number in braces expanded ("{2+1}"), else 1.
int TokenNumber(const TCardContext& card, const QString& text) {
    if (const std::optional<int> number = ParseInteger(text.trimmed())) return *number;
    const QString expanded = ExpandBracesForCard(card, u'{' + text + u'}', false);
    return ParseInteger(expanded.trimmed()).value_or(1);
}

TTokenChoice ReadTokenChoice(const TCardContext& card, const QString& text, bool emptyMeansAll) {
    TTokenChoice choice;
    if (emptyMeansAll && text.trimmed().isEmpty()) choice.All = true;
    else if (text.contains(u'|')) choice.Numbers = SplitSequence(text);
    else
        choice.Number = TokenNumber(card, text);
    return choice;
}

TStringListD SplitTokens(const QString& text, QChar separator) {
    TStringListD tokens(separator);
    tokens.SetDelimitedText(text);
    return tokens;
}

// The token at the number counted round the list (1 is the first, 0 the last); nothing for a
// number that is no integer.
QString TokenRoundTheList(const TStringListD& tokens, const QString& numberText) {
    const std::optional<int> number = ParseInteger(numberText.trimmed());
    if (!number || tokens.IsEmpty()) return QString();
    const qint64 count = tokens.Count();
    return tokens[int(((qint64(*number) - 1) % count + count) % count)];
}

QString TokenOrDefault(const TStringListD& tokens, int number, const QString& fallback) {
    return number >= 1 && number <= tokens.Count() ? tokens[number - 1] : fallback;
}

// The separator's first character; "|" when there is none.
QChar SeparatorCharacter(const QString& text) { return text.isEmpty() ? QChar(u'|') : text[0]; }

// TOKENIZE("string", number{, separator, default}): the tokens of a separated string.
QString LabelFnTokenize(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText, true);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_TOKENIZE, args, u"2-4", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(args);
    const QString text = StripEnclosingQuotes(args[0]);
    const TTokenChoice choice = ReadTokenChoice(card, args[1], true);
    const QChar separator = SeparatorCharacter(TrimmedUnquoted(ArgumentOrEmpty(args, 2)));
    const QString fallback = TrimmedUnquoted(ArgumentOrEmpty(args, 3));
    if (text.isEmpty()) return QString();
    const TStringListD tokens = SplitTokens(text, separator);
    TBoundedText result;
    if (!choice.Numbers.IsEmpty()) {
        for (const QString& number : choice.Numbers)
            if (!result.AddItem(TokenRoundTheList(tokens, number))) break;
    } else if (choice.All) {
        result.Append(tokens.Items().join(u'|'));
    } else {
        result.Append(TokenOrDefault(tokens, choice.Number, fallback));
    }
    return FinishLabelFnResult(evaluator, LABELFN_TOKENIZE, argumentText, result, args);
}

// TOKENIZESEQ("string", number, separator{, default}): one token of each element of the
// sequence, the number sequence pairing with the elements.
QString LabelFnTokenizeSeq(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_TOKENIZESEQ, u"3-4", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString sequence = StripEnclosingQuotes(args[0]);
    const TTokenChoice choice = ReadTokenChoice(card, args[1], false);
    const QChar separator = SeparatorCharacter(StripOuterQuotes(args[2]));
    const QString fallback = TrimmedUnquoted(ArgumentOrEmpty(args, 3));
    if (sequence.isEmpty()) return QString();
    const TStringListD elements = SplitSequence(sequence);
    TBoundedText result;
    for (int index = 0; index < elements.Count(); ++index) {
        const TStringListD tokens = SplitTokens(elements[index], separator);
        const QString token = choice.Numbers.IsEmpty() ? TokenOrDefault(tokens, choice.Number, fallback)
                                                       : TokenRoundTheList(tokens, CyclicItem(choice.Numbers, index));
        if (!result.AddItem(token)) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_TOKENIZESEQ, argumentText, result, args);
}

constexpr QStringView BlankCode = u"\\32\\";

void TrimLeft(QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') ++first;
    text.remove(0, first);
    text.replace(QStringLiteral("| "), QStringLiteral("|"));
    while (text.startsWith(BlankCode)) text.remove(0, BlankCode.size());
    text.replace(u'|' + BlankCode.toString(), QStringLiteral("|"));
}

void TrimRight(QString& text) {
    qsizetype last = text.size();
    while (last > 0 && text[last - 1] == u' ') --last;
    text.truncate(last);
    text.replace(QStringLiteral(" |"), QStringLiteral("|"));
    while (text.endsWith(BlankCode)) text.chop(BlankCode.size());
    text.replace(BlankCode.toString() + u'|', QStringLiteral("|"));
}

// TRIMSTRING(string, flags RL): blanks, written or as "\32\", off the ends of the text and of
// the sequence's elements, one blank beside each separator.
QString LabelFnTrimString(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_TRIMSTRING, u"2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString flags = args[1].toUpper();
    QString text = args[0];
    if (flags.contains(u'L')) TrimLeft(text);
    if (flags.contains(u'R')) TrimRight(text);
    return QuoteIfNeeded(text);
}

// By function number.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_CASESTRING, &LabelFnCaseString},
    {LABELFN_HTMLTOANSI, &LabelFnHtmlToAnsi},
    {LABELFN_REPLACE, &LabelFnReplace},
    {LABELFN_ROUND, &LabelFnRound},
    {LABELFN_STRINGLABEL, &LabelFnStringLabel},
    {LABELFN_STRINGSUB, &LabelFnStringSub},
    {LABELFN_TOKENIZE, &LabelFnTokenize},
    {LABELFN_TOKENIZESEQ, &LabelFnTokenizeSeq},
    {LABELFN_TRIMSTRING, &LabelFnTrimString},
};

}  // namespace

std::span<const TLabelFunctionEntry> StringLabelFunctions() { return Entries; }

}  // namespace tavomir
