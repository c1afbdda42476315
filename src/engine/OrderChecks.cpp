// The directive checks of the card order and ranges.
#include "engine/OrderChecks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "deck/ScriptLimits.h"
#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "engine/DirectiveChecks.h"
#include "engine/IEngineWindows.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

using enum TValueKind;

// An empty range names no card; anything else is a card range of the line.
bool CardRangeGiven(TParameterTests& tests, int position) {
    if (tests.At(position).trimmed().isEmpty()) {
        tests.Warn(EmptyRangeMessage());
        return false;
    }
    tests.CardRange(position);
    return true;
}

// An empty range and a range that is none end the DUPLEX check: such a line copies nothing.
bool DuplexRangeUsable(TParameterTests& tests, int position) {
    const QString range = tests.At(position);
    if (range.trimmed().isEmpty()) {
        tests.Warn(EmptyRangeMessage());
        return false;
    }
    if (!IsValidRangeSyntax(range)) {
        tests.Warn(WrongRangeMessage(range));
        return false;
    }
    return true;
}

int ClampedProduct(int count, int factor) {
    const std::int64_t product = static_cast<std::int64_t>(count) * factor;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

int ClampedSum(int total, int more) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + more;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// "a" "|" "b" written with each range in its own quotes is one sequence.
TCheckedLine WithQuotedRangesJoined(const TCheckedLine& line) {
    TCheckedLine joined = line;
    joined.ParameterText.replace(QStringLiteral("\"|\""), QStringLiteral("|"));
    return joined;
}

// The FOLD values of several lines add up as "|" sequences.
QString Appended(const QString& sequence, const QString& value) {
    return sequence.isEmpty() ? value : sequence + u'|' + value;
}

// A RENDER card: a whole number, worked out first when written in braces.
std::optional<int> RenderCard(TParameterTests& tests, int position) {
    if (IsInBraces(tests.At(position))) tests.Replace(position, tests.Expanded(position));
    return ParseWholeNumber(tests.At(position));
}

// A named rendering without a range of its own goes to the renderings window at once.
void ListRendering(TDirectiveChecker& checker, const QString& name) {
    TDeck& deck = checker.Deck();
    const int index = deck.AddRenderRange(name);
    if (IEngineWindows* windows = checker.Engine().Windows()) windows->AddRendering(deck.GetRenderCaption(index));
}

}  // namespace

// COPYCARD=destination range, source range [, flags F]. The build reads the line again.
void CheckCopyCard(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    CardRangeGiven(tests, 1);
    CardRangeGiven(tests, 2);
    tests.Flags(3, u"F", TFlagSequence::Refused);
}

// DUPLEX=front range, back range [, copies]: as many copies as the larger range has cards,
// times the copies; a back range of 0 asks for the fronts alone.
void CheckDuplex(TDirectiveChecker& checker, const TCheckedLine& written) {
    const TCheckedLine line = WithQuotedRangesJoined(written);
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    if (tests.At(1).contains(u'|') || tests.At(2).contains(u'|')) {
        const TRangeDuo paired = checker.Deck().PairDuplexRanges(tests.At(1), tests.At(2), QStringLiteral("1"));
        tests.Replace(1, paired.First);
        tests.Replace(2, paired.Second);
    }
    const int highestBefore = checker.State().RunningMaximum;
    tests.CardRange(1);
    tests.CardRange(2);
    if (!DuplexRangeUsable(tests, 1) || !DuplexRangeUsable(tests, 2)) return;
    checker.State().DuplexLine = line.Index;
    // A range too long to count still names its cards, which the deck would build.
    if (const int highest = checker.State().RunningMaximum; highest > highestBefore && highest > ScriptLimits::MaxSheetCopies) {
        checker.Run().ReportValidationError(QStringLiteral("DUPLEX names card %1, more than the %2 cards DUPLEX and FOLD may add")
                                                .arg(highest)
                                                .arg(ScriptLimits::MaxSheetCopies),
                                            line.Index);
        return;
    }
    int copies = std::max(checker.RangeCardCount(tests.At(2)), checker.RangeCardCount(tests.At(1)));
    if (tests.Has(3)) {
        const std::optional<int> factor = ParseWholeNumber(tests.Expanded(3));
        if (!factor) {
            tests.Warn(InvalidExpressionMessage(tests.At(3)));
            return;
        }
        copies = ClampedProduct(copies, *factor);
    }
    TCheckerState& state = checker.State();
    state.DuplexFrontCopies = ClampedSum(state.DuplexFrontCopies, copies);
    if (tests.At(2) != u"0") state.DuplexBackCopies = ClampedSum(state.DuplexBackCopies, copies);
}

// FOLD=front ranges, back ranges [, copies [, flags]]: collected here, tested and counted after
// the last line against the last FOLD line.
void CheckFold(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    if (++checker.State().FoldLines > ScriptLimits::MaxFoldLines) {
        checker.Run().ReportValidationError(
            QStringLiteral("More than %1 FOLD lines").arg(ScriptLimits::MaxFoldLines), line.Index);
        return;
    }
    TDeck& deck = checker.Deck();
    deck.Fold().FoldFrontRange = Appended(deck.Fold().FoldFrontRange, StripOuterQuotes(tests.At(1)));
    deck.Fold().FoldBackRange = Appended(deck.Fold().FoldBackRange, StripOuterQuotes(tests.At(2)));
    const QString copies = tests.Has(3) ? StripOuterQuotes(tests.At(3)) : QStringLiteral("1");
    deck.Fold().FoldCopies = Appended(deck.Fold().FoldCopies, copies);
    if (tests.Has(4)) deck.Fold().FoldFlags = tests.At(4);
    checker.State().FoldLine = line.Index;
}

// RANGE=offset: every later range of the script names cards that much higher.
void CheckRange(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted() || !tests.Test(1, Numeric)) return;
    TDeck& deck = checker.Deck();
    checker.State().RangeOffset = RoundHalfEvenInt(EvaluateExpression(tests.At(1), deck.Run().Counters, deck.Run()));
}

// RENDER=first card, last card [, name [, range]]
void CheckRender(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    bool& renderGiven = checker.State().RenderGiven;
    renderGiven = true;
    IRangeBoxes* rangeBoxes = checker.Run().Roles().RangeBoxes;
    const auto takeCard = [&](int position, void (TDeck::*setCard)(int), void (*show)(IRangeBoxes*, const TDeck&)) {
        if (const std::optional<int> card = RenderCard(tests, position)) {
            (deck.*setCard)(*card);
            show(rangeBoxes, deck);
            deck.Cards().RenderGiven = true;
        } else {
            renderGiven = false;
        }
    };
    takeCard(1, &TDeck::SetFirstCard, &ShowFirstCard);
    takeCard(2, &TDeck::SetLastCard, &ShowLastCard);
    const QString name = tests.At(3).trimmed().toUpper();
    if (tests.Has(4)) {
        const QString range = tests.At(4);
        if (IsValidRangeSyntax(range)) {
            checker.CheckRangeSyntax(range, line);
            deck.Cards().RenderRange = range;
            return;
        }
        tests.Warn(WrongRangeMessage(range));
    }
    if (!name.isEmpty()) ListRendering(checker, name);
}

// BASERANGE=range, ON|OFF. The build runs the line.
void CheckBaseRange(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.OnOff(2, QStringLiteral("BASERANGE  value"));
}

// SEEDRANGE=range, seed
void CheckSeedRange(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.WholeNumber(2, Bracketed(QStringLiteral("Invalid integer value")));
}

}  // namespace tavomir
