// The directive checks of the printed sheet, its margins, the gaps between cards and the card
// border with its cut guidelines.
#include "engine/PageChecks.h"

#include <array>
#include <optional>

#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/FlowChecks.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The guideline styles of BORDER and GAP; a style's code is its place in the list.
const QStringList GuidelineStyles = {
    QStringLiteral("NONE"),     QStringLiteral("SOLID"),     QStringLiteral("DOTTED"),   QStringLiteral("DASHED"),
    QStringLiteral("MARK"),     QStringLiteral("MARKDOT"),   QStringLiteral("MARKDASH"), QStringLiteral("CROSS"),
    QStringLiteral("CROSSDOT"), QStringLiteral("CROSSDASH"), QStringLiteral("LINE"),     QStringLiteral("LINEDOT"),
    QStringLiteral("LINEDASH")};
const QStringList Orientations = {QStringLiteral("LANDSCAPE"), QStringLiteral("PORTRAIT")};
const QStringList BorderTypes = {QStringLiteral("RECTANGLE"), QStringLiteral("ROUNDED"), QStringLiteral("MARK"),
                                 QStringLiteral("NONE")};
const QStringList MidLineWords = {QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("HOR"),
                                  QStringLiteral("VER")};
const QStringList OnOffWords = {QStringLiteral("ON"), QStringLiteral("OFF")};

constexpr QStringView PageFlagLetters = u"HVDEOMLRTBU";
// The first of these flags present names the half of the sheet without guides.
constexpr QStringView GuideHalfLetters = u"LRTB";
constexpr std::uint8_t GuideHalfCodes[] = {3, 4, 1, 2};

constexpr int PageBookmark = 1;
constexpr int PageBookmarkColumn = 6;
constexpr int CenterPageHint = 20;
constexpr int SeveralBordersHint = 10;

// The sheet's own lengths are plain expressions; the guides' take percentages too.
constexpr TValueKind SheetLength = TValueKind::Numeric;
constexpr TValueKind GuideLength = TValueKind::SingleCoordinate;

// The parameter as a length in cm: the expression evaluated in the deck's unit. Nothing when the
// line does not reach it, or (after "Invalid expression <...>") when it is no length.
std::optional<double> LengthInCm(TDirectiveChecker& checker, TParameterTests& tests, int position, TValueKind kind) {
    if (!tests.Has(position) || !tests.Test(position, kind)) return std::nullopt;
    TDeck& deck = checker.Deck();
    return UnitToCm(deck.Geometry().Unit, EvaluateExpression(tests.At(position), deck.Run().Counters, deck.Run()));
}

// A length that passes its test goes to the deck; a failing one leaves the setting as it was.
void StoreLength(TDirectiveChecker& checker, TParameterTests& tests, int position, TValueKind kind, double& setting) {
    if (const std::optional<double> length = LengthInCm(checker, tests, position, kind)) setting = *length;
}

// across [, down]: the shift across starts at 0, and the one down takes it unless given.
void StoreGuideOffsets(TDirectiveChecker& checker, TParameterTests& tests, int acrossPosition, double& across,
                       double& down) {
    across = LengthInCm(checker, tests, acrossPosition, GuideLength).value_or(0);
    if (tests.Has(acrossPosition + 1))
        StoreLength(checker, tests, acrossPosition + 1, GuideLength, down);
    else
        down = across;
}

// A whole number that is also an expression, as guide counts are; "Invalid integer expression
// <...>" for anything else.
std::optional<int> GuideCount(TParameterTests& tests, int position, const TMarkerChars& markers) {
    if (!tests.Has(position)) return std::nullopt;
    const QString text = tests.At(position);
    if (IsExpressionText(text, markers))
        if (const std::optional<int> count = ParseWholeNumber(text)) return count;
    tests.Warn(QStringLiteral("Invalid integer expression <") + text + u'>');
    return std::nullopt;
}

// A text stored as written once it passes its test: colours and mark sizes.
std::optional<QString> PassingText(TParameterTests& tests, int position, TValueKind kind) {
    if (!tests.Has(position) || !tests.Test(position, kind)) return std::nullopt;
    return tests.At(position);
}

// A keyword parameter's place in its list; nothing when absent or (after the warning) unknown.
std::optional<int> KeywordIndex(TParameterTests& tests, int position, const QString& what, const QStringList& words) {
    if (!tests.Has(position) || !tests.Keyword(position, what, words)) return std::nullopt;
    return static_cast<int>(words.indexOf(tests.At(position)));
}

void ShowHintWhenPending(TDirectiveChecker& checker, int hint) {
    tavomir::ShowHintWhenPending(checker.Run().Roles().Hints, hint);
}

// flags -> { H | V | D | E | O | M | L | R | T | B | U }
// Every switch is off unless the flags that pass their test turn it on; U counts only when no
// half of the sheet is named.
void ApplyPageFlags(TDeck& deck, TParameterTests& tests) {
    deck.Page().PageCenterH = false;
    deck.Page().PageCenterV = false;
    deck.Page().PageCenterNoEdges = false;
    deck.Page().PageNoGuidesEven = false;
    deck.Page().PageNoGuidesOdd = false;
    deck.Page().PageMirrorMargins = false;
    deck.Page().PageEdgesOverGuides = false;
    deck.Page().PageGuideHalf = 0;
    if (!tests.Has(4)) return;
    // The message has always read with two blanks after PAGE.
    const QStringList letters = PageFlagLetters.toString().split(QString(), Qt::SkipEmptyParts);
    const std::optional<QString> flags =
        tests.UpperLetters(4, PageFlagLetters, InvalidFlagsMessage(QStringLiteral("PAGE "), tests.At(4), letters));
    if (!flags) return;
    const QString& upper = *flags;
    deck.Page().PageCenterH = upper.contains(u'H');
    deck.Page().PageCenterV = upper.contains(u'V');
    deck.Page().PageCenterNoEdges = upper.contains(u'D');
    deck.Page().PageNoGuidesEven = upper.contains(u'E');
    deck.Page().PageNoGuidesOdd = upper.contains(u'O');
    deck.Page().PageMirrorMargins = upper.contains(u'M');
    for (qsizetype index = 0; index < GuideHalfLetters.size(); ++index) {
        if (!upper.contains(GuideHalfLetters[index])) continue;
        deck.Page().PageGuideHalf = GuideHalfCodes[index];
        return;
    }
    deck.Page().PageEdgesOverGuides = upper.contains(u'U');
}

// The paper colour (5), the cards without border (6) and the coloured edges (7 to 11).
void ApplyPageColors(TDirectiveChecker& checker, TParameterTests& tests) {
    TDeck& deck = checker.Deck();
    if (const std::optional<QString> paper = PassingText(tests, 5, TValueKind::PlainColorList))
        deck.Page().PaperColors = paper->isEmpty() ? QStringLiteral("#FFFFFF") : *paper;
    if (tests.Has(6)) {
        const QString range = tests.At(6);
        if (IsValidRangeSyntax(range))
            deck.Cards().NoBorderRange = ExpandWithLabels(deck, StripOuterQuotes(range));
        else
            tests.Warn(WrongRangeMessage(range));
    }
    deck.Page().PageEdgeColored = false;
    deck.Page().PageEdgeColors = QStringLiteral("#FFFFFF");
    if (const std::optional<QString> edge = PassingText(tests, 7, TValueKind::PlainColorList); edge && !edge->isEmpty()) {
        deck.Page().PageEdgeColored = true;
        deck.Page().PageEdgeColors = *edge;
    }
    static constexpr std::array<double TDeckPage::*, 4> edges = {&TDeckPage::PageEdgeLeft, &TDeckPage::PageEdgeRight,
                                                                 &TDeckPage::PageEdgeTop, &TDeckPage::PageEdgeBottom};
    int position = 8;
    for (const auto edge : edges) {
        double& setting = deck.Page().*edge;
        if (tests.Has(position))
            StoreLength(checker, tests, position, SheetLength, setting);
        else
            setting = 0;
        ++position;
    }
}

}  // namespace

// PAGE=width, height, LANDSCAPE|PORTRAIT [, flags [, paper colours [, cards without border
//      [, edge colours [, edge left [, edge right [, edge top [, edge bottom]]]]]]]]
void CheckPage(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    StoreLength(checker, tests, 1, SheetLength, deck.Page().PageWidth);
    StoreLength(checker, tests, 2, SheetLength, deck.Page().PageHeight);
    if (const std::optional<int> orientation = KeywordIndex(tests, 3, QStringLiteral("orientation"), Orientations))
        deck.Page().PageOrientation = static_cast<std::uint8_t>(*orientation);
    ApplyPageFlags(deck, tests);
    ApplyPageColors(checker, tests);
    MarkLineOnce(checker, line, PageBookmark, 0, PageBookmarkColumn);
    if (!deck.Page().PageCenterH || !deck.Page().PageCenterV) ShowHintWhenPending(checker, CenterPageHint);
}

// MARGINS=left, right, top, bottom [, odd x [, odd y [, even x [, even y]]]]: offsets not given
// keep what an earlier line stored.
void CheckMargins(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    static constexpr std::array<double TDeckMargins::*, 8> margins = {
        &TDeckMargins::MarginLeft, &TDeckMargins::MarginRight, &TDeckMargins::MarginTop,  &TDeckMargins::MarginBottom,
        &TDeckMargins::OddOffsetX, &TDeckMargins::OddOffsetY,  &TDeckMargins::EvenOffsetX, &TDeckMargins::EvenOffsetY};
    TDeckMargins& settings = checker.Deck().Margins();
    int position = 1;
    for (const auto margin : margins) StoreLength(checker, tests, position++, SheetLength, settings.*margin);
}

// GAP=horizontal, vertical [, mid-line ON|OFF|HOR|VER [, fill ON|OFF [, guideline style
//     [, guideline colour [, mark size [, guide count [, guide thickness]]]]]]]
// The guideline's style, colour and mark size start from BORDER's as they stand at this line.
void CheckGap(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    StoreLength(checker, tests, 1, SheetLength, deck.Gaps().GapX);
    StoreLength(checker, tests, 2, SheetLength, deck.Gaps().GapY);
    deck.Gaps().GapLineHorizontal = false;
    deck.Gaps().GapLineVertical = false;
    if (KeywordIndex(tests, 3, QStringLiteral("gap mid-line flag"), MidLineWords)) {
        const QString midLine = tests.At(3);
        deck.Gaps().GapLineHorizontal = midLine == u"ON" || midLine == u"HOR";
        deck.Gaps().GapLineVertical = midLine == u"ON" || midLine == u"VER";
    }
    deck.Gaps().GapFill = false;
    if (KeywordIndex(tests, 4, QStringLiteral("gap fill flag"), OnOffWords)) deck.Gaps().GapFill = tests.At(4) == u"ON";
    const TDeckBorder& border = deck.Border();
    deck.Gaps().GapGuideType = border.BorderGuideType;
    if (const std::optional<int> style = KeywordIndex(tests, 5, QStringLiteral("middle guideline"), GuidelineStyles))
        deck.Gaps().GapGuideType = static_cast<std::uint8_t>(*style);
    deck.Gaps().GapGuideColors = border.BorderGuideColors;
    if (const std::optional<QString> color = PassingText(tests, 6, TValueKind::PlainColor))
        deck.Gaps().GapGuideColors = *color;
    deck.Gaps().GapCrossSize = border.BorderMarkSize;
    if (const std::optional<QString> size = PassingText(tests, 7, GuideLength)) deck.Gaps().GapCrossSize = *size;
    deck.Gaps().GapGuideCount = -1;
    if (const std::optional<int> count = GuideCount(tests, 8, deck.Run().Markers)) deck.Gaps().GapGuideCount = *count;
    deck.Gaps().GapGuideThickness = -1;
    StoreLength(checker, tests, 9, GuideLength, deck.Gaps().GapGuideThickness);
}

// BORDER=RECTANGLE|ROUNDED|MARK|NONE [, colour [, thickness [, guideline style [, guideline colour
//        [, mark size [, guide offset x [, guide offset y [, guide count [, gap offset x
//        [, gap offset y [, guide thickness]]]]]]]]]]]
// Everything after the type starts from its default on every line, so the last line wins whole.
void CheckBorder(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TCheckerState& state = checker.State();
    if (state.BorderSeen) ShowHintWhenPending(checker, SeveralBordersHint);
    state.BorderSeen = true;
    TDeck& deck = checker.Deck();
    if (const std::optional<int> type = KeywordIndex(tests, 1, QStringLiteral("border"), BorderTypes))
        deck.Border().BorderType = static_cast<std::uint8_t>(*type);
    deck.Border().BorderColor = 0;
    if (const std::optional<QString> color = PassingText(tests, 2, TValueKind::PlainColor))
        deck.Border().BorderColor = deck.Colors().ParseColor(*color);
    deck.Border().BorderThickness = QString();
    if (const std::optional<QString> thickness = PassingText(tests, 3, GuideLength))
        deck.Border().BorderThickness = *thickness;
    deck.Border().BorderGuideType = 0;
    if (const std::optional<int> style = KeywordIndex(tests, 4, QStringLiteral("guidelines"), GuidelineStyles))
        deck.Border().BorderGuideType = static_cast<std::uint8_t>(*style);
    deck.Border().BorderGuideColors = ColorToHex(deck.Border().BorderColor);
    if (const std::optional<QString> color = PassingText(tests, 5, TValueKind::PlainColor))
        deck.Border().BorderGuideColors = *color;
    deck.Border().BorderMarkSize = QString();
    if (const std::optional<QString> size = PassingText(tests, 6, GuideLength)) deck.Border().BorderMarkSize = *size;
    StoreGuideOffsets(checker, tests, 7, deck.Border().BorderGuideOffsetX, deck.Border().BorderGuideOffsetY);
    deck.Border().BorderGuideCount = 0;
    if (const std::optional<int> count = GuideCount(tests, 9, deck.Run().Markers))
        deck.Border().BorderGuideCount = *count;
    StoreGuideOffsets(checker, tests, 10, deck.Border().BorderGapOffsetX, deck.Border().BorderGapOffsetY);
    deck.Border().BorderGuideThickness = 0;
    StoreLength(checker, tests, 12, GuideLength, deck.Border().BorderGuideThickness);
}

}  // namespace tavomir
