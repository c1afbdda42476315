// The directive checker's work after the last line: the zoomed card size, the FOLD ranges and
// flags, the card total with the filler copies of DUPLEX and FOLD, the first and last card, the
// DISPLAY grids and the last position that empty parameters repeat.
#include "engine/TDirectiveChecker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "deck/ScriptLimits.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/WorkBitmapBudget.h"
#include "deck/host/DeckWindowView.h"
#include "engine/DirectiveChecks.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// Each step of the FOLD gap adjustment makes the gap this much wider (cm).
constexpr double FoldGapStep = 0.1;
// A page whose card count no gap can make even stops the adjustment after so many steps.
constexpr int MaxFoldGapSteps = 10000;
const QStringList FoldFlagLetters = {QStringLiteral("H"), QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("R")};

// The next multiple of the factor from the value up. A card without width or height fits a page
// without end, so the factor can be as large as an int holds: worked out in 64 bits, not by
// counting up, and kept within an int.
int RoundUpToMultiple(int value, int factor) {
    if (value <= 0 || factor <= 0) return value;
    const std::int64_t rounded = (static_cast<std::int64_t>(value) + factor - 1) / factor * factor;
    return static_cast<int>(std::min<std::int64_t>(rounded, std::numeric_limits<int>::max()));
}

int CardsPerPage(int across, int down) {
    return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(across) * down,
                                                   std::numeric_limits<int>::max()));
}

int IntegerOrZero(const QString& text) { return ParseInteger(text.trimmed()).value_or(0); }

}  // namespace

void TDirectiveChecker::FinishPass() {
    TDeck& deck = Deck();
    deck.ApplyZoomToCardSize();
    if (!deck.Fold().FoldFrontRange.isEmpty() && !deck.Fold().FoldBackRange.isEmpty()) {
        PairFoldRanges();
        CountFoldCopies();
        ApplyFoldFlags();
    }
    if (!FState.FoldOrientationGiven) deck.Fold().FoldHorizontal = deck.Page().PageOrientation == 0;
    if (deck.Fold().FoldAdjustGap) AdjustFoldGap();
    const bool copies = FState.DuplexFrontCopies != 0 || FState.DuplexBackCopies != 0 || FState.FoldFrontCopies != 0 ||
                        FState.FoldBackCopies != 0;
    if (copies) deck.Cards().CardCountFixed = false;
    ComputeCardTotal();
    SetFirstAndLastCard();
    LayoutDisplays();
    ResetLastPosition();
    RefuseOversizeBitmaps();
    FParameters.Clear();
}

// A card or canvas bitmap past the budget would take gigabytes before its first line is drawn.
void TDirectiveChecker::RefuseOversizeBitmaps() {
    if (const QString refusal = WorkBitmapRefusal(Deck()); !refusal.isEmpty())
        FRun.ReportValidationError(refusal, FState.SizeLine);
}

// Several FOLD lines, or a sequence in one, pair their fronts and backs card by card.
void TDirectiveChecker::PairFoldRanges() {
    TDeck& deck = Deck();
    const TDeckFold& fold = deck.Fold();
    if (fold.FoldFrontRange.contains(u'|') || fold.FoldBackRange.contains(u'|')) {
        const TRangeDuo paired = deck.PairDuplexRanges(fold.FoldFrontRange, fold.FoldBackRange, fold.FoldCopies);
        deck.Fold().FoldFrontRange = paired.First;
        deck.Fold().FoldBackRange = paired.Second;
    }
    FState.RunningMaximum =
        CheckCardRange(deck.Fold().FoldFrontRange, FState.FoldLine, FState.RunningMaximum, FState.RangeOffset);
    FState.RunningMaximum =
        CheckCardRange(deck.Fold().FoldBackRange, FState.FoldLine, FState.RunningMaximum, FState.RangeOffset);
}

bool TDirectiveChecker::FoldRangeUsable(const QString& range) {
    if (range.trimmed().isEmpty()) {
        FRun.ReportWarningCommentOut(EmptyRangeMessage(), FState.FoldLine);
        return false;
    }
    if (!IsValidRangeSyntax(range)) {
        FRun.ReportWarningCommentOut(WrongRangeMessage(range), FState.FoldLine);
        return false;
    }
    return true;
}

void TDirectiveChecker::CountFoldCopies() {
    TDeck& deck = Deck();
    const QString front = deck.Fold().FoldFrontRange;
    const QString back = deck.Fold().FoldBackRange;
    const bool frontUsable = FoldRangeUsable(front);
    const bool backUsable = FoldRangeUsable(back);
    if (!frontUsable || !backUsable) return;
    const int copies = std::max(RangeCardCount(back), RangeCardCount(front));
    FState.FoldFrontCopies += copies;
    if (back != u"0") FState.FoldBackCopies += copies;
}

// flags -> {"H" | "V" | "A" | "R"}; V is applied after H.
void TDirectiveChecker::ApplyFoldFlags() {
    TDeck& deck = Deck();
    const QString flags = deck.Fold().FoldFlags.toUpper();
    if (flags.isEmpty()) return;
    deck.Fold().FoldFlags = flags;
    const bool known =
        std::all_of(flags.begin(), flags.end(), [](QChar letter) { return FoldFlagLetters.contains(QString(letter)); });
    if (!known) {
        FRun.ReportWarningCommentOut(InvalidFlagsMessage(QStringLiteral("FOLD"), flags, FoldFlagLetters),
                                     FState.FoldLine);
        return;
    }
    if (flags.contains(u'H')) {
        deck.Fold().FoldHorizontal = true;
        FState.FoldOrientationGiven = true;
    }
    if (flags.contains(u'V')) {
        deck.Fold().FoldHorizontal = false;
        FState.FoldOrientationGiven = true;
    }
    if (flags.contains(u'A')) deck.Fold().FoldAdjustGap = true;
    if (flags.contains(u'R')) deck.Fold().FoldReversed = true;
}

// A folded sheet needs an even number of rows (horizontal fold) or columns (vertical fold); the
// gap between them widens until the page holds one or an even number.
void TDirectiveChecker::AdjustFoldGap() {
    TDeck& deck = Deck();
    for (int step = 0; step < MaxFoldGapSteps; ++step) {
        if (deck.Fold().FoldHorizontal) {
            const int down = deck.CardsDown();
            if (down <= 1 || down % 2 == 0) return;
            deck.Gaps().GapY = deck.Gaps().GapY + FoldGapStep;
        } else {
            const int across = deck.CardsAcross();
            if (across <= 1 || across % 2 == 0) return;
            deck.Gaps().GapX = deck.Gaps().GapX + FoldGapStep;
        }
    }
}

void TDirectiveChecker::ComputeCardTotal() {
    TDeck& deck = Deck();
    if (deck.Cards().CardCountFixed) {
        deck.Cards().CardTotal = std::max(deck.Cards().CardCount, FState.RunningMaximum);
    } else {
        TDeckCards& cards = deck.Cards();
        cards.CardTotal = std::max({cards.LinkedCardCount, FState.RunningMaximum, deck.CardState().AutoRangeEnd});
        FillUpCopies();
        const std::int64_t sheetCopies = std::int64_t(FState.DuplexFrontCopies) + FState.DuplexBackCopies +
                                         FState.FoldFrontCopies + FState.FoldBackCopies;
        if (sheetCopies > ScriptLimits::MaxSheetCopies) {
            const bool fold = FState.FoldFrontCopies + std::int64_t(FState.FoldBackCopies) > 0;
            FRun.ReportValidationError(QStringLiteral("DUPLEX and FOLD add %1 cards, more than the %2 allowed")
                                           .arg(sheetCopies)
                                           .arg(ScriptLimits::MaxSheetCopies),
                                       fold ? FState.FoldLine : FState.DuplexLine);
        }
        const std::int64_t count = static_cast<std::int64_t>(deck.Cards().CardTotal) + FState.DuplexFrontCopies +
                                   FState.DuplexBackCopies + FState.FoldFrontCopies + FState.FoldBackCopies;
        deck.Cards().CardCount = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    }
    deck.Cards().ValidatedCardTotal = deck.Cards().CardTotal;
}

// Copies fill whole pages: DUPLEX fronts a page, DUPLEX backs a row, FOLD sides half a page.
// A page of a single card has no half to fill, and its FOLD copies stay as they are.
void TDirectiveChecker::FillUpCopies() {
    const TDeck& deck = Deck();
    const int across = deck.CardsAcross();
    const int perPage = CardsPerPage(across, deck.CardsDown());
    if (FState.DuplexBackCopies != 0 && perPage != 0) {
        FState.DuplexFrontCopies = RoundUpToMultiple(FState.DuplexFrontCopies, perPage);
        FState.DuplexBackCopies = RoundUpToMultiple(FState.DuplexBackCopies, across);
    }
    const int halfPage = perPage / 2;
    FState.FoldFrontCopies = RoundUpToMultiple(FState.FoldFrontCopies, halfPage);
    FState.FoldBackCopies = RoundUpToMultiple(FState.FoldBackCopies, halfPage);
}

void TDirectiveChecker::SetFirstAndLastCard() {
    if (FState.RenderGiven) return;
    TDeck& deck = Deck();
    IRangeBoxes* rangeBoxes = FRun.Roles().RangeBoxes;
    const int typedFirst = rangeBoxes != nullptr ? IntegerOrZero(rangeBoxes->GetRangeStart()) : 0;
    const int typedLast = rangeBoxes != nullptr ? IntegerOrZero(rangeBoxes->GetRangeEnd()) : 0;
    deck.SetFirstCard(typedFirst != 0 ? typedFirst : 1);
    deck.SetLastCard(typedLast != 0 ? typedLast : deck.Cards().CardCount);
    ShowFirstCard(rangeBoxes, deck);
    ShowLastCard(rangeBoxes, deck);
}

void TDirectiveChecker::LayoutDisplays() {
    TDeck& deck = Deck();
    std::vector<TDisplayData*> grids;
    for (int index = 0; index < deck.OutputTables().GetDisplayCount(); ++index)
        if (TDisplayData* grid = deck.OutputTables().GetDisplay(index)) grids.push_back(grid);
    if (grids.empty()) return;
    const bool bestFit = deck.Run().Settings.FactorizeDisplay;
    const TCanvasSize canvas = LayoutDisplayGrids(grids, deck.Cards().CardCount, deck.Geometry().CardWidth,
                                                  deck.Geometry().CardHeight, bestFit,
                                                  {deck.Geometry().CanvasWidth, deck.Geometry().CanvasHeight});
    if (canvas.Width > deck.Geometry().CanvasWidth) deck.Geometry().CanvasWidth = canvas.Width;
    if (canvas.Height > deck.Geometry().CanvasHeight) deck.Geometry().CanvasHeight = canvas.Height;
}

void TDirectiveChecker::ResetLastPosition() {
    TDeck& deck = Deck();
    deck.SetLastX(0);
    deck.SetLastY(0);
    deck.SetLastWidth(deck.Geometry().CardPixelWidth);
    deck.SetLastHeight(deck.Geometry().CardPixelHeight);
}

}  // namespace tavomir
