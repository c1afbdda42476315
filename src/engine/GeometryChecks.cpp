// The directive checks of the deck's size and geometry.
#include "engine/GeometryChecks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/FlowChecks.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The editor bookmark that the first CARDSIZE line gets.
constexpr int CardSizeBookmark = 2;
constexpr int CardSizeBookmarkColumn = 10;

// A number written with "." as its decimal point, whatever the locale; nothing for any other text.
std::optional<double> DecimalNumber(const QString& text) {
    double value = 0;
    if (!TextToReal(text.trimmed(), value)) return std::nullopt;
    return value;
}

// A length of the line in the deck's unit, evaluated and converted to cm; nothing (after the
// warning) when it is no numeric expression.
std::optional<double> CheckedLength(TDirectiveChecker& checker, const TCheckedLine& line, const QString& text) {
    TDeck& deck = checker.Deck();
    if (!IsNumericExpression(text, deck.Run().Markers)) {
        checker.Warn(InvalidExpressionMessage(text), line);
        return std::nullopt;
    }
    return UnitToCm(deck.Geometry().Unit, EvaluateExpression(text, deck.Run().Counters, deck.Run()));
}

void TakeRangeMax(TDirectiveChecker& checker, const QString& range) {
    int& maximum = checker.State().RunningMaximum;
    maximum = std::max(maximum, checker.Deck().GetRangeMax(range));
}

// A colour depth in bits as the deck's depth code; nothing for a depth the deck has no code for.
std::optional<std::uint8_t> DepthCode(int bits) {
    switch (bits) {
        case 4: return 0;
        case 8: return 1;
        case 16: return 2;
        case 24: return 3;
        default: return std::nullopt;
    }
}

}  // namespace

// CARDS=count: a whole number fixes the number of cards; anything else leaves it to the ranges
// and the linked data, silently.
void CheckCards(TDirectiveChecker& checker, const TCheckedLine& line) {
    TDeck& deck = checker.Deck();
    QString text = line.ParameterText;
    if (text.startsWith(u'{') && text.endsWith(u'}')) text = ExpandWithLabels(deck, text);
    const std::optional<int> count = ParseInteger(QStringView(text).trimmed());
    deck.Cards().CardCount = count.value_or(0);
    deck.Cards().CardCountFixed = count.has_value();
}

// CARDSIZE=width, height
void CheckCardSize(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    checker.State().SizeLine = line.Index;
    const TStringListD& parameters = checker.Parameters();
    if (const std::optional<double> width = CheckedLength(checker, line, parameters[0]))
        checker.Deck().Geometry().CardWidth = *width;
    if (const std::optional<double> height = CheckedLength(checker, line, parameters[1]))
        checker.Deck().Geometry().CardHeight = *height;
    MarkLineOnce(checker, line, CardSizeBookmark, 0, CardSizeBookmarkColumn);
}

// CANVASSIZE=width, height
void CheckCanvasSize(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    checker.State().SizeLine = line.Index;
    const TStringListD& parameters = checker.Parameters();
    if (const std::optional<double> width = CheckedLength(checker, line, parameters[0]))
        checker.Deck().Geometry().CanvasWidth = *width;
    if (const std::optional<double> height = CheckedLength(checker, line, parameters[1]))
        checker.Deck().Geometry().CanvasHeight = *height;
}

// CANVAS=range [, flags H V]. The flags only ever switch the centring on, also after a bad range.
void CheckCanvas(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    TStringListD& parameters = checker.Parameters();
    TDeck& deck = checker.Deck();
    if (!IsValidRangeSyntax(parameters[0])) {
        checker.Warn(QStringLiteral("CANVAS: wrong range <") + parameters[0] + u'>', line);
    } else {
        if (HasBraces(parameters[0])) parameters.Put(0, ExpandWithLabels(deck, parameters[0]));
        TakeRangeMax(checker, parameters[0]);
        deck.Cards().CanvasRange = parameters[0];
    }
    if (parameters.Count() < 2) return;
    const QString& flags = parameters[1];
    if (!ConsistsOfChars(flags, u"HV", false)) {
        checker.Warn(InvalidFlagsMessage(QStringLiteral("CANVAS"), flags, {QStringLiteral("H"), QStringLiteral("V")}),
                     line);
        return;
    }
    if (flags.contains(u'H', Qt::CaseInsensitive)) deck.Cards().CanvasCenterH = true;
    if (flags.contains(u'V', Qt::CaseInsensitive)) deck.Cards().CanvasCenterV = true;
}

// CANVASWORK=range
void CheckCanvasWork(TDirectiveChecker& checker, const TCheckedLine& line) {
    const QString range = StripOuterQuotes(line.ParameterText);
    if (!IsValidRangeSyntax(range)) {
        checker.Warn(QStringLiteral("CANVASWORK: wrong range <") + range + u'>', line);
        return;
    }
    TakeRangeMax(checker, range);
    checker.Deck().Cards().CanvasWorkRange = range;
}

// DPI=resolution; a resolution below 1 is passed over.
void CheckDpi(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    checker.State().SizeLine = line.Index;
    TStringListD& parameters = checker.Parameters();
    if (IsInBraces(parameters[0])) parameters.Put(0, ExpandWithLabels(checker.Deck(), parameters[0]));
    const std::optional<double> dpi = DecimalNumber(parameters[0]);
    if (!dpi) {
        checker.Warn(QStringLiteral("Invalid value <") + parameters[0] + u'>', line);
        return;
    }
    if (*dpi >= 1) checker.Deck().Geometry().Dpi = static_cast<int>(std::min(std::trunc(*dpi), 2147483647.0));
}

// UNIT=CM|MM|INCH
void CheckUnit(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    const QString& unit = checker.Parameters()[0];
    if (!checker.Deck().SetUnitName(unit))
        checker.Warn(QStringLiteral("Invalid unit <") + unit + QStringLiteral(">, only CM/MM/INCH are accepted"), line);
}

// ZOOM=horizontal % [, vertical %]; a single value zooms both ways. Values that are no positive
// numbers are passed over.
void CheckZoom(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    const TStringListD& parameters = checker.Parameters();
    TDeck& deck = checker.Deck();
    if (const std::optional<double> horizontal = DecimalNumber(parameters[0]); horizontal && *horizontal > 0)
        deck.Geometry().ZoomX = *horizontal;
    deck.Geometry().ZoomY = deck.Geometry().ZoomX;
    if (parameters.Count() < 2) return;
    if (const std::optional<double> vertical = DecimalNumber(parameters[1]); vertical && *vertical > 0)
        deck.Geometry().ZoomY = *vertical;
}

// OVERSAMPLE=factor; a quick build of the current card keeps its own.
void CheckOversample(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    checker.State().SizeLine = line.Index;
    const QString& text = checker.Parameters()[0];
    const std::optional<double> factor = DecimalNumber(text);
    if (!factor) return;
    if (*factor <= 0) {
        checker.Warn(QStringLiteral("Invalid oversample value (only positive numbers allowed): ") + text, line);
        return;
    }
    const IRunModeFlags* runFlags = checker.Run().Roles().RunFlags;
    if (runFlags != nullptr && runFlags->IsQuiet()) return;
    checker.Deck().Geometry().Oversample = *factor;
}

// ORIGIN=range, x, y [, horizontal % [, vertical % [, width [, height]]]]: tested only; the
// label pass and the build apply it.
void CheckOrigin(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    const TStringListD& parameters = checker.Parameters();
    checker.CheckLineRange(parameters[0], line);
    const TMarkerChars& markers = checker.Deck().Run().Markers;
    const auto test = [&](int index, bool (*accepts)(const QString&, const TMarkerChars&)) {
        if (index < parameters.Count() && !accepts(parameters[index], markers))
            checker.Warn(InvalidExpressionMessage(parameters[index]), line);
    };
    test(1, &IsPercentExpressionSequence);
    test(2, &IsPercentExpressionSequence);
    test(3, &IsExpressionTextOrSequence);
    test(4, &IsExpressionTextOrSequence);
    test(5, &IsNumericExpression);
    test(6, &IsNumericExpression);
}

// DEPTH=range, bits: stored only for the canvas (a range with card 0) and a depth of 4, 8, 16
// or 24 bits.
void CheckDepth(TDirectiveChecker& checker, const TCheckedLine& line) {
    if (!checker.SplitAndCountParameters(line)) return;
    const TStringListD& parameters = checker.Parameters();
    const bool rangeValid = IsValidRangeSyntax(parameters[0]);
    checker.CheckRangeSyntax(parameters[0], line);
    const bool depthValid = IsExpressionTextOrSequence(parameters[1], checker.Deck().Run().Markers);
    if (!depthValid) checker.Warn(InvalidExpressionMessage(parameters[1]), line);
    if (!rangeValid || !depthValid || !RangeListContains(parameters[0], 0)) return;
    if (const std::optional<int> bits = ParseInteger(QStringView(parameters[1]).trimmed()))
        if (const std::optional<std::uint8_t> code = DepthCode(*bits)) checker.Deck().Geometry().DeckDepth = *code;
}

}  // namespace tavomir
