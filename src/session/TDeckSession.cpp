// TDeckSession: validating and building one deck, and the window brought up to date after each.
#include "session/TDeckSession.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

#include "deck/TDeck.h"
#include "deck/WorkBitmapBudget.h"
#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "engine/TEngine.h"
#include "render/BuildWithinMemory.h"
#include "render/TBuildDriver.h"

namespace tavomir {

namespace {

// A child copy of a THREADS build draws its cards one after another and compresses them on its
// share of the pool, while its siblings do the same on the other processors: a pool as large as
// the machine in every child would only multiply the threads, and with them the memory each one
// warms up.
void ShareProcessorsWithSiblings(int siblings) {
    const int share = QThread::idealThreadCount() / std::max(siblings, 1);
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(1, share));
}

// The range boxes of a build of the whole deck, shown in no window.
class TWholeDeckRange : public IRangeBoxes {
public:
    explicit TWholeDeckRange(TCardSpan cards)
        : FStart(QString::number(cards.First)), FEnd(QString::number(cards.Last)) {}
    QString GetRangeStart() const override { return FStart; }
    QString GetRangeEnd() const override { return FEnd; }
    void SetRangeStart(const QString& text) override { FStart = text; }
    void SetRangeEnd(const QString& text) override { FEnd = text; }

private:
    QString FStart;
    QString FEnd;
};

}  // namespace

TDeckSession::TDeckSession(TDeck& deck, TEngine& engine, const TDirectiveExecutors& executors,
                           const TBuildSteps& steps, const TWindowRoles& roles)
    : FDeck(deck), FEngine(engine), FExecutors(executors), FSteps(steps), FRoles(roles) {}

TLog& TDeckSession::Log() const { return FEngine.Log(); }

TSessionValidation TDeckSession::Validate(const QString& scriptText) {
    const TValidationOutcome outcome = FEngine.ValidateDeck(FDeck, scriptText, StepRoles());
    FTableRecords = FEngine.TableRecords();
    FLastBuild = {};
    // What a run without typed range builds: the cards of the script's RENDER line, else all.
    const TDeckCards& cards = FDeck.Cards();
    FWholeDeck = cards.RenderGiven ? TCardSpan{cards.FirstCard, cards.LastCard} : TCardSpan{1, cards.CardCount};
    RefreshWindow();
    if (FHooks.AfterValidation) FHooks.AfterValidation();
    TSessionValidation validation{FDeck.Document().Valid, std::nullopt};
    if (outcome.BuildAfter) validation.Build = Build();
    return validation;
}

TSessionBuild TDeckSession::Build(const TBuildOptions& options) { return BuildWithRange(FRange, options); }

// The window saves the script first; a deck that is not valid, or a script that could not be
// saved, is not built.
TSessionBuild TDeckSession::BuildWithRange(IRangeBoxes& range, const TBuildOptions& options) {
    if (!FDeck.Document().Valid) return {};
    if (FHooks.BeforeBuild && !FHooks.BeforeBuild()) return {};
    const int currentCard = FDeck.CardStore().GetCurrentCardNum();
    FLastBuild = RunBuild(range, options);
    FDeck.CardStore().LocateCard(currentCard);
    RefreshWindow();
    if (FHooks.AfterBuild) FHooks.AfterBuild();
    return FLastBuild;
}

// A build that the free disk space stopped, that ran out of memory or was cancelled leaves the deck
// unbuilt; an output of the script's own (SAVEPDF, SAVEGIFA, STORESAVE) that was not written is
// counted as one of the caller's would be, and the lines a limit refused are told.
TSessionBuild TDeckSession::RunBuild(IRangeBoxes& range, const TBuildOptions& options) {
    if (!ApplyBuildOptions(options)) return {false, false};
    if (FDeck.Run().Settings.IsChildCopy) ShareProcessorsWithSiblings(FDeck.Flow().Threads);
    // The cards' PNG rows are made while the deck is built, on the threads the build leaves idle,
    // and kept by the card store for the PNG files and the PDF to take.
    if (options.KeepPngRows) KeepPngRowsDuringBuild(FDeck);
    TBuildDriver driver(FEngine, Log(), FExecutors, FSteps);
    driver.SetShowProgress(FEngine.ShowProgress());
    driver.SetCardsForParent(options.CardsForParent);
    TWindowRoles roles = FRoles.ForStep(range);
    if (!BuildDeckWithinMemory(driver, FDeck, Log(), roles)) return {false, false, FDeck.Document().LinesRefused};
    return {FDeck.Document().Built && !driver.WasCancelled(), driver.UnwrittenOutputs() == 0,
            FDeck.Document().LinesRefused};
}

// "/RANGE=", "/DPI=" and "/OVERSAMPLE=" over what the validation set; false after the log line
// when they make a card or canvas past the bitmap budget.
bool TDeckSession::ApplyBuildOptions(const TBuildOptions& options) {
    if (!options.RenderRange.isEmpty()) {
        FDeck.Cards().RenderRange = options.RenderRange;
        FDeck.CardStore().SetPrintRange(options.RenderRange);
    }
    if (options.Dpi != 0) FDeck.Geometry().Dpi = options.Dpi;
    if (options.Oversample != 1) FDeck.Geometry().Oversample = options.Oversample;
    if (options.Dpi == 0 && options.Oversample == 1) return true;
    FDeck.UpdatePixelSizes();
    const QString refusal = WorkBitmapRefusal(FDeck);
    if (!refusal.isEmpty()) Log().AddMessage(refusal);
    return refusal.isEmpty();
}

TSessionBuild TDeckSession::BuildWhole() {
    TWholeDeckRange whole(FWholeDeck);
    return BuildWithRange(whole, {});
}

bool TDeckSession::IsBuiltWhole() const {
    const TDeckCards& cards = FDeck.Cards();
    return FDeck.Document().Built && FLastBuild.Built && cards.FirstCard == FWholeDeck.First &&
           cards.LastCard == FWholeDeck.Last;
}

// The deck's flags reach the window's actions and buttons once a step has changed them.
void TDeckSession::RefreshWindow() {
    if (IDeckControls* controls = FRoles.Owner().Controls) controls->UpdateDeckActions(FDeck);
}

}  // namespace tavomir
