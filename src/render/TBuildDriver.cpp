// The start of a build run and its card loop.
#include "render/TBuildDriver.h"

#include <algorithm>
#include <optional>

#include <QElapsedTimer>
#include <QThreadPool>

#include "render/CardIndependence.h"
#include "render/TCardDrawing.h"
#include "render/TCardStarts.h"
#include "render/TLineRunner.h"
#include "render/TWorkerPace.h"
#include "deck/TJoinedCardResults.h"
#include "deck/CardCopyMap.h"
#include "deck/host/DeckWindowView.h"
#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/TDeckBuild.h"
#include "labels/TFunctionEvaluator.h"
#include "deck/host/TLog.h"
#include "platform/LargeBlockMemory.h"
#include "platform/SystemSettings.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TSharedTextMemo.h"

namespace tavomir {

namespace {

// The start or end box of the main window as a card number; the fallback when it holds no integer.
int RangeBoxCard(const QString& text, int fallback) { return ParseInteger(text.trimmed()).value_or(fallback); }

bool HasRenderLine(const TDeck& deck) {
    return std::any_of(deck.ScriptLines().begin(), deck.ScriptLines().end(), [](const TScriptLine& line) {
        return line.Text.trimmed().startsWith(QStringLiteral("RENDER="));
    });
}

// While the workers draw, the pages their heaps freed between cards (pictures, rows, buffers of
// every size) go back to the system now and then: kept, they grew by some 90 MB over a deck of
// 50,000 cards. Giving them back takes a few milliseconds.
constexpr qint64 GiveBackIntervalMs = 1000;

void GiveBackFreeMemoryNowAndThen(QElapsedTimer& sinceGivenBack) {
    if (sinceGivenBack.elapsed() < GiveBackIntervalMs) return;
    GiveBackFreeMemory();
    sinceGivenBack.restart();
}

// The cards this thread draws in order after the workers handed them back, timed for a window of
// cards against the pace at which the workers drew them. The first card is not timed: it finds
// this thread's caches (fonts, pictures) cold. Workers take the cards again only when they were a
// good deal faster: near one thread's pace, their times vary more than they gain, and one thread
// is never slower than itself. The way not taken is not tried again.
class TInOrderStretch {
public:
    using TClock = std::chrono::steady_clock;

    void Start(TClock::duration workersCardTime) {
        FCards = -1;
        FWorkersCardTime = workersCardTime;
    }
    // After each card drawn in order: true once the stretch is complete and came out slower.
    bool SlowerThanWorkersAfterCard() {
        if (FCards < -1) return false;
        if (FCards++ == -1) {
            FStarted = TClock::now();
            return false;
        }
        if (FCards < TWorkerPace::WindowCards) return false;
        const bool slower = 4 * (TClock::now() - FStarted) > 5 * FCards * FWorkersCardTime;
        FCards = NotTimed;
        return slower;
    }

private:
    static constexpr int NotTimed = -2;
    int FCards = NotTimed;  // -1 before the stretch's first card, which is not timed
    TClock::time_point FStarted;
    TClock::duration FWorkersCardTime{};
};

}  // namespace

TBuildDriver::TBuildDriver(TFunctionEvaluator& evaluator, TLog& log, const TDirectiveExecutors& executors,
                           const TBuildSteps& steps)
    : FEvaluator(evaluator), FLog(log), FExecutors(executors), FSteps(steps) {}

void TBuildDriver::BuildDeck(TDeck& deck, const TWindowRoles& roles) {
    TDeckBuild build(deck);
    FDeck = &deck;
    FBuild = &build;
    FModule = build.DeckCardState().Carried.Run.Module;
    FRun = TBuildRun{};
    FRun.Log = &FLog;
    FRun.Roles = roles;
    FRun.Quiet = roles.IsQuiet();
    // The label functions the lines still hold report through the build's roles, and the lines a
    // limit refused in them count from here.
    const TStepRolesScope stepRoles(FEvaluator, roles);
    static_cast<void>(FEvaluator.TakeLinesRefused());
    FCancelled = false;
    FSilent = FRun.Roles.Build && FRun.Roles.Build->IsSilentRun();
    FRun.IsChildCopy = build.DeckCardState().Carried.Run.Settings.IsChildCopy;
    // Whatever leaves the run early, the user gets the window back.
    struct TBusyGuard {
        TBuildDriver& Driver;
        ~TBusyGuard() { Driver.EndBusyState(); }
    } busyGuard{*this};
    StartRun();
    if (FRun.Go) {
        Log(QStringLiteral("Building deck..."));
        PrepareDrawing();
        if (BuildsInThisProcess()) {
            RunStep(FSteps.PrepareCardCopies);
            RunCardLoop();
        } else {
            // The copies take their images here, after the children, from the map one process
            // makes: a copy and the card it copies may lie in the ranges of two children.
            RunStep(FSteps.PrepareCardCopies);
            if (HasMappedCopies()) FRun.Copies = true;
            DrawCanvasBeforeChildren();
            RunStep(FSteps.BuildInChildCopies);
            FCancelled = FRun.Interrupted || (FModule && !FModule->Running());
        }
    }
    FinishRun();
    FBuild = nullptr;
}

void TBuildDriver::StartRun() {
    FRun.Clock.start();
    FRun.FreshState = FreshCardState(FBuild->DeckCardState().Carried.Run.Settings);
    // The window's choice as the run starts; FONTALIAS changes it for the rest of its card only.
    FRun.FreshState.FontSmoothing = GetFontSmoothing();
    if (IBuildControls* controls = FRun.Roles.Build) {
        controls->CountBuild();
        controls->RevealCardImage();
    }
    if (FModule) FModule->SetRunning(true);
    FBusyEnded = false;
    if (FRun.Roles.Progress && !FSilent) {
        FRun.Roles.Progress->SetBuildBusy(true, true);
        FRun.Roles.Progress->EnableLiveControls(false);
    }
    if (IValidationSupport* validation = FRun.Roles.Validation)
        FBuild->HandDeck([validation](TDeck& deck) { validation->SaveOpenLinkEditors(deck); });
    FBuild->StartRun();
    ChooseCardRange();
    if (FModule) FModule->SetBuildCompleted(false);
    PrepareCardStore();
    ShowDeckSize();
    FRun.CanvasWasShown = FDeck->Document().CanvasViewVisible;
    const bool canvasRealTime = FRun.Roles.Build && FRun.Roles.Build->IsCanvasRealTime(*FDeck);
    if (!canvasRealTime && FDeck->Windows()) FDeck->Windows()->SetWindowVisible(TDeckWindow::CanvasView, false);
    if (FRun.Roles.Build && FDeck->Flow().UsesRichText) FRun.Roles.Build->ShowRendering(true);
    FRun.Go = HasEnoughDiskSpace();
}

// The range boxes of the main window, each held within 1 and the card count; a first card above
// the last draws no card.
void TBuildDriver::ChooseCardRange() {
    const int count = FDeck->Cards().CardCount;
    const IRangeBoxes* boxes = FRun.Roles.RangeBoxes;
    int first = boxes ? RangeBoxCard(boxes->GetRangeStart(), 1) : 1;
    int last = boxes ? RangeBoxCard(boxes->GetRangeEnd(), count) : count;
    if (first < 1) first = 1;
    if (first > count) first = count;
    if (last < 1) last = 1;
    if (last > count) last = count;
    FFirstCard = first;
    FLastCard = last;
    FBuild->SetCardRange(first, last);
    ShowFirstCard(FRun.Roles.RangeBoxes, *FDeck);
    ShowLastCard(FRun.Roles.RangeBoxes, *FDeck);
}

// "Build card" and a light build keep an open card table; a store loaded from a file keeps its
// images; every other build starts from an empty table.
void TBuildDriver::PrepareCardStore() {
    const bool quickOrLight = (FRun.Roles.RunFlags && FRun.Roles.RunFlags->IsSingleCard()) || FDeck->Flow().LightBuild;
    FRun.KeepStore = FBuild->PrepareCardStore(quickOrLight);
}

void TBuildDriver::ShowDeckSize() {
    FLog.AddSeparator();
    if (!FRun.Roles.Controls) return;
    QString text = FDeck->GetDeckSizeText();
    if (FBuild->DeckCardState().Carried.Run.Settings.CacheImages)
        text += QStringLiteral(" (Cache: ") + FBuild->ImageCacheSizeText() + u')';
    FBuild->SetStatusText(text);
    FRun.Roles.Controls->SetStatusPanel(2, text);
}

// Only the embedded table writes the cards to disk.
bool TBuildDriver::HasEnoughDiskSpace() {
    const TDMData& store = FDeck->CardStore();
    if (store.StorageType() != TDMData::StorageEmbedded) return true;
    Log(FDeck->GetFreeDiskText());
    if (store.DiskFreeInStoreFolder() >= FDeck->GetDeckBytes()) return true;
    Log(QStringLiteral("There is not enough free space on this disk, try moving the program to another disk..."));
    Log(QStringLiteral("Building aborted."));
    return false;
}

void TBuildDriver::PrepareDrawing() {
    FBuild->UpdatePixelSizes();
    RunStep(FSteps.LayoutPages);
    RunStep(FSteps.PrepareOutputs);
    FBuild->PrepareWorkBitmaps(FRun.Roles.Controls);
    RunBatches(u'S', 0);
    StartProgress();
    FRun.CardMap.assign(static_cast<std::size_t>(std::max(0, FDeck->Cards().CardCount)), 0);
    FRun.FlipFlags.assign(FRun.CardMap.size(), false);
    FLinkedCopies.assign(FRun.CardMap.size(), false);
    MapLinkedCopies();
    CheckThreads();
}

void TBuildDriver::StartProgress() {
    FRun.ShowsProgress = FShowProgress && !FSilent && FRun.Roles.Progress;
    const int count = FDeck->Cards().CardCount;
    if (FRun.ShowsProgress) FRun.Roles.Progress->SetProgress(TProgressBar::Card, 0, std::max(count, 0));
    if (!FRun.IsChildCopy && FRun.Roles.Build && FRun.Roles.Build->UsesTaskbarProgress())
        FRun.Roles.Build->SetTaskbarProgress(2, 0, count);
}

// LINKMULCOPY names, per card, the card it copies ("-1" for none); the map only holds when it
// covers the deck exactly.
void TBuildDriver::MapLinkedCopies() {
    QStringList& copyMap = FBuild->DeckCardState().Carried.Run.CardCopyMap;
    if (copyMap.size() != static_cast<qsizetype>(FRun.CardMap.size())) {
        copyMap.clear();
        return;
    }
    for (int index = 0; index < copyMap.size(); ++index) {
        if (IsFirstCopy(copyMap, index)) continue;
        FRun.CardMap[static_cast<std::size_t>(index)] = CopySourceCard(copyMap, index) + 1;
        FLinkedCopies[static_cast<std::size_t>(index)] = true;
        FRun.Copies = true;
    }
}

// Child copies build whole decks only: a typed or rendered range is built here. So is a deck whose
// cards start from more than the first pass over the cards before a child's range can work out:
// the children would draw other cards than one process.
void TBuildDriver::CheckThreads() {
    if (FDeck->Flow().Threads == 1) return;
    const TDeckCards& cards = FDeck->Cards();
    const bool partial = cards.ManualFirstCard != 0 || cards.ManualLastCard != 0 || !cards.RenderRange.isEmpty() ||
                         HasRenderLine(*FDeck);
    if (partial) {
        FBuild->BuildOnThisThread();
        ShowHintWhenPending(FRun.Roles.Hints, ThreadsHint);
        return;
    }
    if (BuildsInThisProcess()) return;
    QString inOrder = JudgeCardDependence(*FDeck, FBuild->DeckCardState().Carried, int(FDeck->ScriptLines().size()),
                                          TCardsApart::ChildCopies)
                          .InOrder;
    // The children's lines hold the linked rows, not the links that make the copies.
    if (inOrder.isEmpty() && std::find(FLinkedCopies.begin(), FLinkedCopies.end(), true) != FLinkedCopies.end())
        inOrder = QStringLiteral("the linked copies of LINKMULTI");
    if (inOrder.isEmpty()) return;
    FBuild->BuildOnThisThread();
    Log(QStringLiteral("THREADS is not used, the cards are built in this process: ") + inOrder);
}

bool TBuildDriver::HasMappedCopies() const {
    for (int card = 1; card <= static_cast<int>(FRun.CardMap.size()); ++card)
        if (IsCopy(card)) return true;
    return false;
}

bool TBuildDriver::BuildsInThisProcess() const {
    return FRun.IsChildCopy || FDeck->Flow().Threads <= 1 || !FSteps.BuildInChildCopies;
}

// Outer counter i from 0 to the card count, two passes each: card i (the canvas for i = 0 when
// no CANVASWORK range is set), then the canvas when i lies in the CANVASWORK range.
// Cards that cannot depend on each other are drawn side by side after the canvas pass. When the
// workers' pace says this thread might draw them faster, they hand the cards back; a stretch of
// cards drawn here then shows which is faster, and the slower way is not tried again.
void TBuildDriver::RunCardLoop() {
    TLineRunner lines(FEvaluator, *FDeck, FBuild, FExecutors, FRun);
    FLines = &lines;
    FStoreSwitch = FBuild->DeckCardState().Carried.StoreCards;
    const QString& canvasWork = FDeck->Cards().CanvasWorkRange;
    TCardDependence dependence =
        JudgeCardDependence(*FDeck, FBuild->DeckCardState().Carried, lines.LineCount(),
                            FCardsForParent ? TCardsApart::ChildCopies : TCardsApart::Workers);
    const int workers = dependence.InOrder.isEmpty() ? CardWorkerCount() : 1;
    int apartFrom = workers > 1 ? 1 : 0;
    bool mayHandBack = true;
    int inOrderFrom = 0;
    TInOrderStretch stretch;
    // A child of a THREADS build starts where its parent's deck would be at its first card; the
    // parent draws the canvas.
    const bool startsAtItsRange = FCardsForParent && dependence.InOrder.isEmpty();
    if (startsAtItsRange) StartAtFirstDrawnCard(dependence.FirstPassLines);
    for (int loopCard = startsAtItsRange ? 1 : 0; loopCard <= FDeck->Cards().CardCount; ++loopCard) {
        if (apartFrom > 0 && loopCard == apartFrom) {
            // The workers allocate from heaps of their own: what validation freed goes back to
            // the system first, and what the cards left (their memos of long texts, their free
            // pictures) afterwards, before the PDF document and the files take theirs.
            GiveBackFreeMemory();
            const THandBack back = RunCardsApart(workers, dependence.FirstPassLines, loopCard, mayHandBack);
            ClearSharedTextMemos();
            GiveBackFreeMemory();
            if (back.Card == 0) break;
            loopCard = back.Card;
            inOrderFrom = back.Card;
            // A hand-back the caller chose lasts as long as it said, whatever the pace.
            if (FInOrderFrom <= 0) stretch.Start(back.CardTime);
        }
        if (loopCard > 0 || canvasWork.isEmpty()) RunCardPass(loopCard, loopCard);
        if (!canvasWork.isEmpty() && RangeListContains(canvasWork, loopCard)) RunCardPass(loopCard, 0);
        DeleteTempFiles();
        const bool chosenEnd = InOrderByChoice(loopCard) && loopCard == FInOrderTo;
        if (IsDrawn(loopCard) && (stretch.SlowerThanWorkersAfterCard() || chosenEnd)) {
            apartFrom = loopCard + 1;
            mayHandBack = false;
            inOrderFrom = 0;
        }
    }
    FLines = nullptr;
    ReportCardWorkers(workers, dependence.InOrder, inOrderFrom);
}

// The lines the first pass runs, run for the canvas and every card before the first card drawn
// that is no copy, leave the state that card starts from, as the workers' starts are worked out:
// the cards before it are drawn by the parent and the other children.
void TBuildDriver::StartAtFirstDrawnCard(std::vector<bool> firstPassLines) {
    int firstDrawn = 1;
    while (firstDrawn <= FDeck->Cards().CardCount && !IsDrawn(firstDrawn)) ++firstDrawn;
    TCardStarts starts(FEvaluator, *FDeck, FBuild, FBuild->DeckCardState(), FRun, FExecutors,
                       std::move(firstPassLines), FLines->LineCount(), AutoCountersEnabled());
    for (int card = 0; card < firstDrawn; ++card)
        if (!IsCopy(card)) static_cast<void>(starts.Next(card));
    TCardStart start = starts.TakeRest();
    FBuild->TakeNextCardStart(std::move(start.Carried), start.Fonts);
    FStoreSwitch = FBuild->DeckCardState().Carried.StoreCards;
}

// The children of a THREADS build draw the cards; the canvas is drawn once, here, before them, as
// one process draws it before its cards.
void TBuildDriver::DrawCanvasBeforeChildren() {
    TLineRunner lines(FEvaluator, *FDeck, FBuild, FExecutors, FRun);
    FLines = &lines;
    RunCardPass(0, 0);
    DeleteTempFiles();
    FLines = nullptr;
}

bool TBuildDriver::InOrderByChoice(int card) const {
    return FInOrderFrom > 0 && card >= FInOrderFrom && (FInOrderTo <= 0 || card <= FInOrderTo);
}

// Once a build, after the cards: how many workers drew them (and from which card this thread drew
// them in order), or the first line that kept them in order and why. A child copy's share is its
// parent's to report.
void TBuildDriver::ReportCardWorkers(int workers, const QString& dependence, int inOrderFrom) const {
    if (FRun.IsChildCopy || FDeck->Cards().CardCount < 1) return;
    if (workers > 1 && inOrderFrom > 0)
        Log(QStringLiteral("Cards drawn by %1 workers, from card %2 in order on one thread: the cards took less time to "
                           "draw than to hand to a worker")
                .arg(workers)
                .arg(inOrderFrom));
    else if (workers > 1) Log(QStringLiteral("Cards drawn by %1 workers").arg(workers));
    else if (dependence.isEmpty()) Log(QStringLiteral("Cards drawn in order on one thread"));
    else Log(QStringLiteral("Cards drawn in order on one thread: ") + dependence);
}

// One worker for every processor of the thread pool (each compresses the cards it draws), when
// there are two cards or more to draw and the executors allow it, unless the caller chose. A child
// copy draws its cards in order: its siblings share the machine with it. Its pool holds only its
// share of the machine, for compressing the cards.
int TBuildDriver::CardWorkerCount() const {
    if (FRun.IsChildCopy) return 1;
    if (FCardWorkers > 0) return FCardWorkers;
    if (!FExecutors.SideBySide()) return 1;
    // Highlights name the editor's lines and the real-time canvas shows each line: both are the
    // window's, on this thread.
    if (IBuildControls* controls = FRun.Roles.Build;
        controls && (controls->IsHighlightAll() || controls->IsCanvasRealTime(*FDeck)))
        return 1;
    int drawn = 0;
    for (int card = 1; card <= FDeck->Cards().CardCount && drawn < 2; ++card) drawn += IsDrawn(card) ? 1 : 0;
    if (drawn < 2) return 1;
    if (const int chosen = FBuild->DeckCardState().Carried.Run.Settings.CardWorkers; chosen > 0) return chosen;
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

// The cards from the first card on as the loop above runs them, each drawn by a worker from the
// start this thread worked out for it and taken back here in card order: the store, the log, the
// files the cards' lines write and the windows get what one thread gives them. The workers read
// the deck while they draw, so the cards' lists join the deck's, in card order, once they
// stopped; the deck then takes the card state the last card drawn left, as one thread would leave
// it. When they may hand back and their pace says this thread might draw the cards faster, no
// further card is handed out: the cards handed are taken back, and the deck takes the start of the
// next card, from which this thread goes on in order.
TBuildDriver::THandBack TBuildDriver::RunCardsApart(int workerCount, std::vector<bool> firstPassLines, int firstCard,
                                                    bool mayHandBack) {
    std::vector<int> drawnCards;
    for (int card = firstCard; card <= FDeck->Cards().CardCount; ++card)
        if (IsDrawn(card)) drawnCards.push_back(card);
    TCardStarts starts(FEvaluator, *FDeck, FBuild, FBuild->DeckCardState(), FRun, FExecutors,
                       std::move(firstPassLines), FLines->LineCount(), AutoCountersEnabled());
    // The cards' lists wait for the workers to stop, joined in card order.
    TJoinedCardResults results;
    std::size_t taken = 0;
    TCardWorkers workers(*FDeck, FBuild->DeckCardState(), FRun, FExecutors, FLines->LineCount(),
                         AutoCountersEnabled(), drawnCards, workerCount, FBuild->CardEncoder());
    std::size_t handed = 0;
    bool handing = true;
    const auto mayHand = [&](int card) { return handing && !InOrderByChoice(card); };
    const auto handStartsAhead = [&] {
        for (; handed < drawnCards.size() && handed < taken + workers.Window() && mayHand(drawnCards[handed]); ++handed)
            workers.Hand(handed, starts.Next(drawnCards[handed]));
    };
    TWorkerPace pace(TWorkerPace::TClock::now());
    std::optional<TCardState> endState;
    QElapsedTimer sinceGivenBack;
    sinceGivenBack.start();
    THandBack back;
    for (int card = firstCard; card <= FDeck->Cards().CardCount; ++card) {
        if (IsDrawn(card) && !mayHand(card) && taken == handed && !FCancelled) {
            back = {card, pace.CardTime()};
            break;
        }
        if (!StartCardPass()) {
            workers.Stop();
        } else {
            EnsureCardRecord(card);
            if (!IsDrawn(card)) {
                LeaveUndrawnCardOut(card);
            } else {
                handStartsAhead();
                const TWorkerPace::TClock::time_point waiting = TWorkerPace::TClock::now();
                TCardWorkers::TDrawnCard drawn = workers.TakeNext();
                const TWorkerPace::TClock::time_point takingBack = TWorkerPace::TClock::now();
                TakeDrawnCard(card, drawn);
                if (drawn.EndState) endState = std::move(drawn.EndState);
                results.Join(drawn.Result);
                ++taken;
                const TWorkerPace::TClock::time_point takenBack = TWorkerPace::TClock::now();
                pace.NoteCard(takenBack, {drawn.DrawingTime, takingBack - waiting, takenBack - takingBack});
                if (mayHandBack && pace.MayBeSlower()) handing = false;
                GiveBackFreeMemoryNowAndThen(sinceGivenBack);
            }
            ShowCardProgress(card);
        }
        DeleteTempFiles();
    }
    for (const auto& [name, time] : workers.Timings()) FRun.Timings[name] += time;
    FRun.UnwrittenOutputs += results.Joined().UnwrittenOutputs;
    FBuild->ApplyCardResult(results.Joined());
    if (back.Card > 0) {
        TCardStart rest = starts.TakeRest();
        FBuild->TakeNextCardStart(std::move(rest.Carried), rest.Fonts);
    } else if (endState && !FCancelled) {
        FBuild->TakeEndState(std::move(*endState));
    }
    return back;
}

// The card's log lines and the lines its LOG lines give text files go out in the order its lines
// gave them, as they would on this thread.
void TBuildDriver::TakeDrawnCard(int card, const TCardWorkers::TDrawnCard& drawn) {
    int logged = 0;
    for (const TCardFileLine& line : drawn.Result.FileLines) {
        for (; logged < line.LogPosition && logged < drawn.LogLines.size(); ++logged)
            FLog.AddMessage(drawn.LogLines[logged]);
        WriteCardFileLine(line, FLog);
    }
    for (; logged < drawn.LogLines.size(); ++logged) FLog.AddMessage(drawn.LogLines[logged]);
    ShowCardResult(drawn.Result, FRun.Roles.Hints, FRun.Roles.IsQuiet() ? nullptr : FRun.Roles.Validation);
    // The store writes the card's PNG rows as the card's own lines asked.
    FBuild->TakeImageOutput(drawn.ImageOutput);
    if (drawn.Encoded) StoreEncodedCard(card, *drawn.Encoded, drawn.ImageOutput);
    else if (drawn.Storing == TCardDrawing::TStoring::Stored) StoreCardImage(card, drawn.Image);
    else if (drawn.Storing == TCardDrawing::TStoring::KeptOut) FBuild->LeaveCardOut(card);
    NoteStoreSwitch(card, drawn.Storing);
    NoteCardDrawn(card);
}

void TBuildDriver::DeleteTempFiles() {
    if (FSteps.DeleteTempFiles) FBuild->HandDeck([this](TDeck& deck) { FSteps.DeleteTempFiles(deck, false); });
}

void TBuildDriver::RunCardPass(int loopCard, int card) {
    if (!StartCardPass()) return;
    if (card > 0) EnsureCardRecord(card);
    if (card == 0 || IsDrawn(card)) DrawPass(loopCard, card);
    else LeaveUndrawnCardOut(card);
    ShowCardProgress(card);
}

// The window gets its turn; false once the user cancelled.
bool TBuildDriver::StartCardPass() {
    if (FRun.Roles.Progress) FRun.Roles.Progress->ProcessMessages();
    if (FCancelled || (FModule && !FModule->Running())) FCancelled = true;
    return !FCancelled;
}

void TBuildDriver::RunStep(const TBuildSteps::TDeckStep& step) {
    if (step) FBuild->HandDeck([&](TDeck& deck) { step(deck, FRun); });
}

void TBuildDriver::RunBatches(QChar flag, int card) {
    if (FSteps.RunBatches) FBuild->HandDeck([&](TDeck& deck) { FSteps.RunBatches(deck, FRun, flag, card); });
}

void TBuildDriver::Log(const QString& text) const { FLog.AddMessage(text); }

}  // namespace tavomir
