// The build of a validated deck: every card of the range drawn by running the script's lines for
// it, framed with the card border and stored in the deck's card store; the canvas drawn in the
// same loop; the card copies and the outputs that need the whole deck at the end.
#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <vector>

#include "render/DirectiveExecutors.h"
#include "render/TBuildRun.h"
#include "render/TBuildSteps.h"
#include "render/TCardWorkers.h"
#include "deck/host/WindowRoles.h"

namespace tavomir {

class IRunModule;
class TDeck;
class TDeckBuild;
class TFunctionEvaluator;
class TLineRunner;
class TLog;
struct TCardResult;

class TBuildDriver {
public:
    // The hint shown when THREADS gives way to a typed or rendered range.
    static constexpr int ThreadsHint = 17;

    // The evaluator works out the label functions the lines still hold on each card; the log
    // takes the run's messages.
    TBuildDriver(TFunctionEvaluator& evaluator, TLog& log, const TDirectiveExecutors& executors,
                 const TBuildSteps& steps);

    // Quick builds of the current card may switch the progress bars off; they are on otherwise.
    void SetShowProgress(bool shown) { FShowProgress = shown; }
    // How many threads draw cards whose lines cannot make them depend on each other; 0 one for
    // every two processors, 1 the build's own thread alone.
    void SetCardWorkers(int count) { FCardWorkers = count; }
    // Workers hand the cards first to last (0: to the end) back to the build's own thread and draw
    // those after them, whatever their pace: tests see the hand-overs at cards of their choosing.
    // 0 leaves it to the pace.
    void SetInOrderCards(int first, int last = 0) {
        FInOrderFrom = first;
        FInOrderTo = last;
    }
    // A child copy of a THREADS build hands its cards to its parent: the lines its LOG lines give
    // text files go with them, for the parent to write in card order (TCardHandover).
    void SetCardsForParent(bool forParent) { FCardsForParent = forParent; }

    // Builds the deck the last validation left valid. The card store ends with one record per
    // card and the image of every card drawn; the deck is marked valid and built unless the free
    // disk space stopped the run or the store refused a card; the log shows its course. Cancel
    // (the running switch going off) and a refused card stop the run between cards. The roles are
    // those of whoever runs the build: the range boxes give the cards to draw, and the run reports
    // its progress, questions and outputs through them and the window (card panel, range boxes)
    // learns what the run changed.
    void BuildDeck(TDeck& deck, const TWindowRoles& roles = {});

    // The time the last run's lines of each directive took.
    const TDirectiveTimings& Timings() const { return FRun.Timings; }
    bool WasCancelled() const { return FCancelled; }
    // How many of the outputs the script asked for at the end of the build were not written.
    int UnwrittenOutputs() const { return FRun.UnwrittenOutputs; }

private:
    // TBuildDriver.cpp: the start of the run and the card loop.
    void StartRun();
    void ChooseCardRange();
    void PrepareCardStore();
    void ShowDeckSize();
    bool HasEnoughDiskSpace();
    void PrepareDrawing();
    void StartProgress();
    void MapLinkedCopies();
    void CheckThreads();
    bool BuildsInThisProcess() const;
    // COPYCARD, DUPLEX, FOLD or LINKMULCOPY map a card to another.
    bool HasMappedCopies() const;
    void RunCardLoop();
    // A child copy of a THREADS build: the deck takes the start of the first card it draws.
    void StartAtFirstDrawnCard(std::vector<bool> firstPassLines);
    void DrawCanvasBeforeChildren();
    int CardWorkerCount() const;
    void ReportCardWorkers(int workers, const QString& dependence, int inOrderFrom) const;
    bool InOrderByChoice(int card) const;
    // Where workers handed the cards back to this thread, and how fast they drew them.
    struct THandBack {
        int Card = 0;  // the first card left to this thread; 0 when the workers drew them all
        std::chrono::steady_clock::duration CardTime{};
    };
    THandBack RunCardsApart(int workerCount, std::vector<bool> firstPassLines, int firstCard, bool mayHandBack);
    void TakeDrawnCard(int card, const TCardWorkers::TDrawnCard& drawn);
    void DeleteTempFiles();
    void RunCardPass(int loopCard, int card);
    bool StartCardPass();
    // TBuildDriver_Card.cpp: one card or the canvas.
    void EnsureCardRecord(int card);
    bool IsDrawn(int card) const;
    bool IsInBuildRange(int card) const;
    bool IsCopy(int card) const;
    void LeaveUndrawnCardOut(int card);
    // After a card drawn: whether STORE was on at its end (the cards the loop passes over until the
    // next card drawn find it so).
    void NoteStoreSwitch(int card, TCardDrawing::TStoring storing);
    void DrawPass(int loopCard, int card);
    void TakeCardResult(const TCardResult& result);
    bool AutoCountersEnabled() const;
    void StoreCardImage(int card, const QImage& image);
    // A card a worker drew and compressed, stored as one thread would store it.
    void StoreEncodedCard(int card, const TDMData::TEncodedCard& encoded, const TCardImageOutput& output);
    void StoredOrStopped(int card, const TFileResult& stored);
    void NoteCardDrawn(int card);
    void ShowCardProgress(int card);
    // TBuildDriver_Finish.cpp: the closing steps.
    void FinishRun();
    void ReportBuilt();
    void ReportTimings(double elapsedDays);
    void EndBusyState();

    void RunStep(const TBuildSteps::TDeckStep& step);
    void RunBatches(QChar flag, int card);
    void Log(const QString& text) const;

    TFunctionEvaluator& FEvaluator;
    TLog& FLog;
    const TDirectiveExecutors& FExecutors;
    const TBuildSteps& FSteps;
    // Of the run in hand: the deck is read through FDeck and changed only through FBuild, so that
    // what draws the cards, here and on the workers, holds it as const.
    const TDeck* FDeck = nullptr;
    TDeckBuild* FBuild = nullptr;
    IRunModule* FModule = nullptr;
    TBuildRun FRun;
    TLineRunner* FLines = nullptr;  // the line loop of the card loop in hand
    bool FShowProgress = true;
    int FCardWorkers = 0;
    int FInOrderFrom = 0;
    int FInOrderTo = 0;
    bool FCardsForParent = false;
    bool FSilent = false;
    bool FCancelled = false;
    bool FBusyEnded = true;
    int FFirstCard = 1;
    int FLastCard = 0;
    // Of the card loop: the STORE switch as the last card drawn left it, and which cards are linked
    // copies of the LINKMULCOPY map.
    bool FStoreSwitch = true;
    std::vector<bool> FLinkedCopies;
};

}  // namespace tavomir
