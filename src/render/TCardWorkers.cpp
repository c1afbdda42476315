// The worker threads that draw cards side by side from the one deck.
#include "render/TCardWorkers.h"

#include <QThreadPool>

#include <stdexcept>

#include "render/DirectiveExecutors.h"
#include "render/TCardDrawing.h"
#include "render/StretchMemo.h"
#include "render/TLineRunner.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/store/CardImageCodec.h"
#include "deck/host/TLog.h"
#include "platform/PngWriter.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {

namespace {

// Cards a worker may draw ahead of the card taken last, per worker.
constexpr std::size_t CardsAheadPerWorker = 4;

// A pool thread lives on after the build, and with it what its cards left in the thread's own
// caches (the stretched pictures, the compressors and their scratch space): they go now, before
// the outputs that follow the cards need the memory.
void ReleaseThreadCaches() {
    ForgetStretchedPictures();
    ReleaseCardCodecBuffers();
    ReleasePngCompressors();
}

}  // namespace

struct TCardWorkers::TWorker {
    TCardState State;
    TLog UnusedLog;  // the evaluator's log until a card gives it its own
    TFunctionEvaluator Evaluator{UnusedLog};
    TBuildRun Run;
};

TCardWorkers::TCardWorkers(const TDeck& deck, const TCardState& deckState, const TBuildRun& run,
                           const TDirectiveExecutors& executors, int lineCount, bool autoCounters,
                           std::vector<int> cards, int workerCount, TCardEncoder encoder)
    : FDeck(deck),
      FExecutors(executors),
      FLineCount(lineCount),
      FAutoCounters(autoCounters),
      FCards(std::move(cards)),
      FEncoder(std::move(encoder)),
      FWindow(CardsAheadPerWorker * std::size_t(std::max(1, workerCount))),
      FStarts(FWindow),
      FDrawn(FWindow),
      FStartHanded(FWindow),
      FErrors(FWindow) {
    for (int index = 0; index < workerCount; ++index) {
        auto worker = std::make_unique<TWorker>();
        worker->State = deckState;
        worker->Run = run;
        worker->Run.Timings.clear();
        // The windows are the build's own thread's: a worker reports through none of them.
        worker->Run.Roles = {};
        FWorkers.push_back(std::move(worker));
    }
    // The workers are threads of Qt's global pool, reserved beyond its count so that the pool keeps
    // its room for other work. Qt hands a large fill (a hatched shape, a picture drawn) to that
    // pool's other threads and waits for them, unless the painting thread is one of its own: then
    // it fills on that thread. Eight workers handing every fill over spent more time passing work
    // to and fro than filling.
    QThreadPool& pool = *QThreadPool::globalInstance();
    FRunning = int(FWorkers.size());
    for (const std::unique_ptr<TWorker>& worker : FWorkers) {
        pool.reserveThread();
        pool.startOnReservedThread([this, &worker = *worker] {
            Work(worker);
            ReleaseThreadCaches();
            Finished();
        });
    }
}

TCardWorkers::~TCardWorkers() { Stop(); }

void TCardWorkers::Stop() {
    std::unique_lock lock(FLock);
    FStopping = true;
    for (std::condition_variable& handed : FStartHanded) handed.notify_all();
    FCardDrawn.wait(lock, [this] { return FRunning == 0; });
}

// Told under the lock: the waiting Stop may destroy the workers as soon as it has the lock back.
void TCardWorkers::Finished() {
    const std::lock_guard lock(FLock);
    --FRunning;
    FCardDrawn.notify_all();
}

TCardWorkers::TDrawnCard TCardWorkers::TakeNext() {
    std::unique_lock lock(FLock);
    const std::size_t slot = FTaken % FWindow;
    FCardDrawn.wait(lock, [&] { return FDrawn[slot].has_value() || FErrors[slot]; });
    if (FErrors[slot]) std::rethrow_exception(FErrors[slot]);
    TDrawnCard drawn = std::move(*FDrawn[slot]);
    FDrawn[slot].reset();
    ++FTaken;
    return drawn;
}

TDirectiveTimings TCardWorkers::Timings() {
    Stop();
    TDirectiveTimings timings;
    for (const std::unique_ptr<TWorker>& worker : FWorkers)
        for (const auto& [name, time] : worker->Run.Timings) timings[name] += time;
    return timings;
}

void TCardWorkers::Work(TWorker& worker) {
    TLineRunner lines(worker.Evaluator, FDeck, nullptr, FExecutors, worker.Run);
    lines.SetLineCount(FLineCount);
    TCardDrawing drawing(FDeck, worker.State, nullptr, worker.Run, lines, FAutoCounters);
    for (;;) {
        const std::size_t slot = FNextSlot.fetch_add(1);
        if (slot >= FCards.size()) return;
        std::optional<TCardStart> start = WaitForStart(slot);
        if (!start) return;
        try {
            Publish(slot, DrawCard(worker, drawing, lines, slot, std::move(*start)), nullptr);
        } catch (...) {
            Publish(slot, {}, std::current_exception());
            return;
        }
    }
}

// The card's place is free of the card a window before it once its start is here.
void TCardWorkers::Hand(std::size_t slot, TCardStart start) {
    const std::size_t place = slot % FWindow;
    {
        const std::lock_guard lock(FLock);
        if (slot >= FTaken + FWindow) throw std::logic_error("a card's start handed beyond the window");
        FStarts[place] = THandedStart{slot, std::move(start)};
    }
    // A worker that took the card a window later may wait at the same place.
    FStartHanded[place].notify_all();
}

std::optional<TCardStart> TCardWorkers::WaitForStart(std::size_t slot) {
    const std::size_t place = slot % FWindow;
    std::unique_lock lock(FLock);
    std::optional<THandedStart>& held = FStarts[place];
    FStartHanded[place].wait(lock, [&] { return FStopping || (held && held->Slot == slot); });
    if (FStopping) return std::nullopt;
    std::optional<TCardStart> start = std::move(held->Start);
    held.reset();
    return start;
}

void TCardWorkers::Publish(std::size_t slot, TDrawnCard drawn, std::exception_ptr error) {
    {
        const std::lock_guard lock(FLock);
        if (error) FErrors[slot % FWindow] = std::move(error);
        else FDrawn[slot % FWindow] = std::move(drawn);
    }
    FCardDrawn.notify_all();
}

// The card drawn as the build's thread draws it from the start it handed, with a log of its own;
// what its lines do outside the card is kept for the build's thread.
TCardWorkers::TDrawnCard TCardWorkers::DrawCard(TWorker& worker, TCardDrawing& drawing, TLineRunner& lines,
                                                std::size_t slot, TCardStart start) {
    const int card = FCards[slot];
    worker.State.Carried = std::move(start.Carried);
    worker.State.Work.Fonts = start.Fonts;
    // The running switch is the build's: a worker's lines start no program of the window.
    worker.State.Carried.Run.Module = nullptr;
    lines.TakeLabelFunctions(&start.LabelFunctions);
    TLog log;
    worker.Run.Log = &log;
    worker.Evaluator.SetLog(log);
    TDrawnCard drawn;
    drawn.Result = std::move(start.LabelFunctionResult);
    drawn.Result.OutsideEffects = TOutsideEffects::Kept;
    const auto started = std::chrono::steady_clock::now();
    drawn.Storing = drawing.Draw(card, card, drawn.Result);
    const bool stored = drawn.Storing == TCardDrawing::TStoring::Stored;
    drawn.ImageOutput = worker.State.ImageOutput;
    QImage image = stored ? drawing.StoredImage() : QImage();
    drawn.DrawingTime = std::chrono::steady_clock::now() - started;
    if (stored && FEncoder) drawn.Encoded = FEncoder(image, drawn.ImageOutput);
    else if (stored) drawn.Image = std::move(image);
    drawn.LogLines = log.KeptLines();
    if (slot + 1 == FCards.size()) drawn.EndState = worker.State;
    worker.Run.Log = nullptr;
    worker.Evaluator.SetLog(worker.UnusedLog);
    lines.TakeLabelFunctions(nullptr);
    return drawn;
}

}  // namespace tavomir
