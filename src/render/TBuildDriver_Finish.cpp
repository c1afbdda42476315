// The closing steps of a build run: the card copies, the outputs, "Deck built" with the time
// each directive took, and the window given back to the user.
#include "render/TBuildDriver.h"

#include <cmath>

#include "render/StretchMemo.h"
#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/TDeckBuild.h"
#include "deck/host/TLog.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr double NanosecondsPerDay = 86400.0 * 1e9;
constexpr double DaysPerMillisecond = 1.0 / 86400000.0;

double ToDays(std::chrono::nanoseconds time) { return static_cast<double>(time.count()) / NanosecondsPerDay; }

}  // namespace

void TBuildDriver::FinishRun() {
    if (FRun.Go) {
        const int count = FDeck->Cards().CardCount;
        if (FRun.ShowsProgress) {
            FRun.Roles.Progress->SetProgress(TProgressBar::Inner, 0, std::max(count, 0));
            FRun.Roles.Progress->ShowProgress(TProgressBar::Inner, true);
        }
        if (FRun.Copies && !FCancelled) RunStep(FSteps.MakeCardCopies);
        if (FRun.StoreRefused) FCancelled = true;
        FRun.CopyBitmaps.clear();
        RunStep(FSteps.SaveDeckOutputs);
        if (FSteps.DeleteTempFiles) FBuild->HandDeck([this](TDeck& deck) { FSteps.DeleteTempFiles(deck, true); });
        if (FRun.ShowsProgress) FRun.Roles.Progress->ShowProgress(TProgressBar::Inner, false);
        FBuild->LocateCard(FFirstCard);
        // A deck some of whose cards the store refused is no built deck.
        FBuild->SetValidAndBuilt(true, !FRun.StoreRefused);
        if (FCancelled) {
            Log(QStringLiteral("Deck interrupted (") + FormatDuration(FRun.Clock.nsecsElapsed() / NanosecondsPerDay) +
                u')');
        } else {
            ReportBuilt();
        }
        if (FSteps.WarnUninitializedCounters)
            FSteps.WarnUninitializedCounters(FBuild->DeckCardState().Carried.Run.Counters);
        if (FDeck->CardStore().StorageType() == TDMData::StorageEmbedded) Log(FDeck->GetFreeDiskText());
        FBuild->ForgetBuildFiles();
    }
    FBuild->ShowTracesInLog();
    FBuild->ForgetDecodedPictures();
    ForgetStretchedPictures();
    const bool canvasRealTime = FRun.Roles.Build && FRun.Roles.Build->IsCanvasRealTime(*FDeck);
    if (!canvasRealTime && FDeck->Windows())
        FDeck->Windows()->SetWindowVisible(TDeckWindow::CanvasView, FRun.CanvasWasShown);
    RunBatches(u'E', FDeck->Cards().CardCount);
    EndBusyState();
    RunStep(FSteps.FinishRun);
}

// The print range of COMPARE, "Deck built" with the run's time and each directive's share of it.
void TBuildDriver::ReportBuilt() {
    RunStep(FSteps.ComparePrintRange);
    FBuild->FinishCardTable(FBuild->DeckCardState().Carried.Run.Settings.LightBuild);
    const double elapsed = FRun.Clock.nsecsElapsed() / NanosecondsPerDay;
    Log(QStringLiteral("Deck built (") + FormatDuration(elapsed) + u')');
    ReportTimings(elapsed);
    if (FModule) FModule->SetBuildCompleted(true);
    // A child copy holds only its range of the deck: the files made of the whole deck are its
    // parent's to write, once every range is in.
    if (!FRun.IsChildCopy) RunStep(FSteps.SaveCompleteDeckOutputs);
}

// Directives in alphabetical order; one whose lines took less than a millisecond is left out.
void TBuildDriver::ReportTimings(double elapsedDays) {
    for (const auto& [name, time] : FRun.Timings) {
        const double days = ToDays(time);
        if (days < DaysPerMillisecond) continue;
        const std::int64_t percent = elapsedDays > 0 ? RoundHalfEven(days * 100 / elapsedDays) : 0;
        Log(name + u' ' + FormatDuration(days) + QStringLiteral(" (") + QString::number(percent) + QStringLiteral("%)"));
    }
}

// Once per run, also when the run is left by an exception.
void TBuildDriver::EndBusyState() {
    if (FBusyEnded) return;
    FBusyEnded = true;
    if (FModule && !FSilent) FModule->SetRunning(false);
    if (FRun.Roles.Progress && !FSilent) {
        FRun.Roles.Progress->SetBuildBusy(false, false);
        FRun.Roles.Progress->EnableLiveControls(true);
    }
    if (IBuildControls* controls = FRun.Roles.Build) {
        if (controls->UsesTaskbarProgress()) controls->SetTaskbarProgress(0, 0, 0);
        controls->ShowRendering(false);
    }
}

}  // namespace tavomir
