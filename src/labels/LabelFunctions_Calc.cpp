// CALC: small calculations chosen by flag letters on a value or a pair of values, element by
// element where a value is a sequence: trigonometry in degrees, extremes, character codes,
// file-name parts, colour channels and mixing, rotation, counting and per-card conditions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "deck/TDeck.h"
#include "deck/CardConditions.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr QStringView CalcFlags = u"SCTROGYVWPMNAIHEFDX123JKLU";
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// The general number text, in plain notation from 0.00001 on.
QString CalcNumberText(double value) {
    const QString text = FloatToPointText(value);
    const qsizetype exponent = text.indexOf(u"E-5");
    if (exponent < 0 || exponent + 3 != text.size()) return text;
    const bool negative = text.startsWith(u'-');
    const QString digits = text.first(exponent).remove(u'.').remove(u'-');
    return (negative ? QStringLiteral("-0.0000") : QStringLiteral("0.0000")) + digits;
}

// To 10 decimal places, halves to even, so that sin 30 gives 0.5 and cos 90 gives 0.
double RoundTo10Places(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return value;
    return std::nearbyint(value * 1e10) / 1e10;
}

TStringListD Elements(const QString& value) { return SplitSequence(value); }

// An element as a number after its braces are expanded; nothing when it is no number.
std::optional<double> ExpandedNumber(const TCardContext& card, const QString& element) {
    return ParsePointFloat(ExpandBracesForCard(card, element, true));
}

const QString& ItemAt(const TStringListD& sequence, int index) { return sequence[index % sequence.Count()]; }

// S, C, T, R, O, G, V, W, A: a function of each numeric element; other elements are left out,
// and so are results that are no number (the arcsine of 2).
template <typename TFunction>
QString EachNumber(const TCardContext& card, const QString& value, TFunction function) {
    QStringList results;
    for (const QString& element : Elements(value))
        if (const std::optional<double> number = ExpandedNumber(card, element)) {
            const double result = function(*number);
            if (!std::isnan(result)) results.append(CalcNumberText(result));
        }
    return results.join(u'|');
}

double Sine(double degrees) { return RoundTo10Places(std::sin(degrees / DegreesPerRadian)); }
double Cosine(double degrees) { return RoundTo10Places(std::cos(degrees / DegreesPerRadian)); }
double Tangent(double degrees) {
    const double cosine = Cosine(degrees);
    return cosine == 0 ? 0 : RoundTo10Places(Sine(degrees) / cosine);
}

// The system's single-byte code of a character; characters it cannot hold give "?".
int ByteCode(QChar character) { return character.unicode() < 256 ? character.unicode() : '?'; }

QString CharacterCodes(const QString& value) {
    QStringList codes;
    for (const QString& element : Elements(value))
        for (QChar character : element) codes.append(QString::number(ByteCode(character)));
    return codes.join(u'|');
}

QString CharactersOfCodes(const QString& value) {
    QStringList results;
    for (const QString& element : Elements(value)) {
        bool isInteger = false;
        const qlonglong code = element.trimmed().toLongLong(&isInteger);
        if (isInteger) results.append(QString(QChar(char16_t(code & 0xFF))));
    }
    return results.join(u'|');
}

// The position after the last path delimiter: "\" and "/" between folders, ":" after a drive.
qsizetype FileNameStart(const QString& path) {
    qsizetype start = 0;
    for (qsizetype index = 0; index < path.size(); ++index)
        if (path[index] == u'\\' || path[index] == u'/' || path[index] == u':') start = index + 1;
    return start;
}

template <typename TFunction>
QString EachElement(const QString& value, TFunction function) {
    QStringList results;
    for (const QString& element : Elements(value)) results.append(function(element));
    return results.join(u'|');
}

// M and N of one value: the extreme of all elements, an element that is no number counting as 0.
template <typename TPick>
QString Extreme(const TCardContext& card, const QString& value, TPick pick) {
    std::optional<double> extreme;
    for (const QString& element : Elements(value)) {
        const double number = ExpandedNumber(card, element).value_or(0);
        extreme = extreme ? pick(*extreme, number) : number;
    }
    return CalcNumberText(extreme.value_or(0));
}

// 1, 2, 3: two hexadecimal digits of a colour text "#RRGGBB" as a decimal number.
QString ColourChannels(const QString& value, int firstDigit) {
    return EachElement(value, [firstDigit](const QString& element) {
        if (element.size() <= 6) return QString();
        bool isHex = false;
        const int channel = element.mid(firstDigit, 2).toInt(&isHex, 16);
        return QString::number(isHex ? channel : 0);
    });
}

// The sequence rotated up (the first element to the end) by the number of places; a negative
// number rotates down.
QString Rotated(const QString& value, qint64 places) {
    TStringListD elements = Elements(value);
    const qint64 count = elements.Count();
    const qint64 shift = ((places % count) + count) % count;
    QStringList& items = elements.Items();
    std::rotate(items.begin(), items.begin() + shift, items.end());
    return items.join(u'|');
}

qint64 PlacesOf(const QString& text) {
    bool isInteger = false;
    const qint64 places = text.trimmed().toLongLong(&isInteger);
    return isInteger ? places : 1;
}

// L: the condition for each card up to the longest sequence of a label it holds, as _TRUE_ or _FALSE_.
QString ConditionPerCard(const TCardContext& card, const QString& condition) {
    TLabelTable& labels = card.State.Carried.Labels;
    TarCounters& counters = card.State.Carried.Run.Counters;
    const int cardCount = labels.MaxContainedSequence(condition);
    const QString marked = labels.MarkValues(condition);
    const std::int32_t savedCard = counters.CardNumber;
    QStringList results;
    for (int cardNumber = 1; cardNumber <= cardCount; ++cardNumber) {
        counters.CardNumber = cardNumber;
        const bool holds = EvalCondition(card.Deck, card.State, card.Result.Traces, marked, counters);
        results.append(holds ? QStringLiteral("_TRUE_") : QStringLiteral("_FALSE_"));
    }
    counters.CardNumber = savedCard;
    return results.join(u'|');
}

// The two-argument flags of one letter on value1.
QString OneValueFlag(const TCardContext& card, QChar flag, const QString& value) {
    switch (flag.unicode()) {
    case u'S': return EachNumber(card, value, Sine);
    case u'C': return EachNumber(card, value, Cosine);
    case u'T': return EachNumber(card, value, Tangent);
    case u'R': return EachNumber(card, value, [](double x) { return RoundTo10Places(std::asin(x) * DegreesPerRadian); });
    case u'O': return EachNumber(card, value, [](double x) { return RoundTo10Places(std::acos(x) * DegreesPerRadian); });
    case u'G': return EachNumber(card, value, [](double x) { return RoundTo10Places(std::atan(x) * DegreesPerRadian); });
    case u'V': return EachNumber(card, value, [](double x) { return RoundTo10Places(x / DegreesPerRadian); });
    case u'W': return EachNumber(card, value, [](double x) { return RoundTo10Places(x * DegreesPerRadian); });
    case u'A': return EachNumber(card, value, [](double x) { return std::fabs(x); });
    case u'I': return CharacterCodes(value);
    case u'H': return CharactersOfCodes(value);
    case u'E': return EachElement(value, [](const QString& path) { return path.left(FileNameStart(path)); });
    case u'F': return EachElement(value, [](const QString& path) { return path.mid(FileNameStart(path)); });
    case u'M': return Extreme(card, value, [](double a, double b) { return std::max(a, b); });
    case u'N': return Extreme(card, value, [](double a, double b) { return std::min(a, b); });
    case u'1': return ColourChannels(value, 1);
    case u'2': return ColourChannels(value, 3);
    case u'3': return ColourChannels(value, 5);
    case u'J': return Rotated(value, 1);
    case u'K': return Rotated(value, -1);
    case u'L': return ConditionPerCard(card, value);
    default: return QString();
    }
}

// Item i of each value for i over the longer sequence (or over value1 only), the pair's result
// or nothing to leave the pair out.
template <typename TFunction>
QString EachPair(const QString& value1, const QString& value2, bool overLonger, TFunction function) {
    const TStringListD first = Elements(value1);
    const TStringListD second = Elements(value2);
    const int count = overLonger ? std::max(first.Count(), second.Count()) : first.Count();
    QStringList results;
    for (int index = 0; index < count; ++index)
        if (const std::optional<QString> result = function(ItemAt(first, index), ItemAt(second, index)))
            results.append(*result);
    return results.join(u'|');
}

template <typename TFunction>
QString EachNumberPair(const TCardContext& card, const QString& value1, const QString& value2, TFunction function) {
    return EachPair(value1, value2, true, [&](const QString& first, const QString& second) -> std::optional<QString> {
        const std::optional<double> a = ExpandedNumber(card, first);
        const std::optional<double> b = ExpandedNumber(card, second);
        if (!a || !b) return std::nullopt;
        return CalcNumberText(function(*a, *b));
    });
}

// The file name with its extension (from the last "." of the name part) replaced.
QString WithExtension(const QString& path, const QString& extension) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot >= FileNameStart(path) ? path.left(dot) : path) + extension;
}

// The three-argument flags of one letter on value1 and value2.
QString TwoValueFlag(const TCardContext& card, QChar flag, const QString& value1, const QString& value2) {
    switch (flag.unicode()) {
    case u'M': return EachNumberPair(card, value1, value2, [](double a, double b) { return std::max(a, b); });
    case u'N': return EachNumberPair(card, value1, value2, [](double a, double b) { return std::min(a, b); });
    case u'D':
        return EachPair(value1, value2, true, [](const QString& path, const QString& extension) -> std::optional<QString> {
            return WithExtension(path, extension);
        });
    case u'X':
        return EachPair(value1, value2, true, [&card](const QString& first, const QString& second) -> std::optional<QString> {
            return card.State.Carried.Colors.MixColors(first, second);
        });
    case u'J': return Rotated(value1, PlacesOf(value2));
    case u'K': return Rotated(value1, -PlacesOf(value2));
    case u'U':
        return EachPair(value1, value2, false, [](const QString& text, const QString& searched) -> std::optional<QString> {
            return QString::number(CountByRemoval(text, searched));
        });
    case u'Y':
        return EachNumberPair(card, value1, value2,
                              [](double y, double x) { return RoundTo10Places(std::atan2(y, x) * DegreesPerRadian); });
    default: return QString();
    }
}

// The results of the letters the flags hold, in the fixed order of the form, run together.
template <typename TFlagFunction>
QString InFixedOrder(QStringView order, const QString& flags, TFlagFunction function) {
    QString result;
    for (QChar flag : order)
        if (flags.contains(flag)) result += function(flag);
    return result;
}

}  // namespace

// CALC(flags SCTROGYVWPMNAIHEFDX123JKLU{, value1, value2})
QString LabelFnCalc(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD arguments = evaluator.SplitLabelFnArguments(card, argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_CALC, arguments, u"1-3", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(arguments);
    const QString flags = arguments[0].toUpper();
    const bool valid = ConsistsOfChars(flags, CalcFlags, false);
    if (arguments.Count() == 1)
        return valid && flags.contains(u'P') ? CalcNumberText(std::numbers::pi) : QString();
    if (!valid) {
        evaluator.ReportLabelFnError(QStringLiteral("Invalid CALC flags <") + flags +
                                     QStringLiteral(">, only S/C/T/R/O/G/Y/V/W/P/M/N/A/I/H/E/F/D/X/1/2/3/J/K/L/U"
                                                    " are accepted"));
        return TFunctionEvaluator::LabelFnErrorResult(arguments);
    }
    const QString value1 = arguments[1].trimmed();
    if (arguments.Count() == 2)
        return QuoteIfNeeded(InFixedOrder(u"SCTROGVWAIHEFMN123JKL", flags,
                                          [&](QChar flag) { return OneValueFlag(card, flag, value1); }));
    const QString value2 = arguments[2].trimmed();
    return QuoteIfNeeded(InFixedOrder(u"MNDXJKUY", flags,
                                      [&](QChar flag) { return TwoValueFlag(card, flag, value1, value2); }));
}

}  // namespace tavomir
