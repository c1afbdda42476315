// Cards drawn side by side. Every worker thread reads the one deck and draws with a card state of
// its own, copied from the deck's as the build reached the cards, taking the next card no worker
// has taken, once the build's thread handed the card's start; the build's thread takes the cards
// back in card order, each with its log lines and its card result, so that the store, the log and
// the deck's lists get them as one thread would have made them. Workers stay within a window of
// cards ahead of the card taken last, so few drawn cards and starts wait in memory.
#pragma once

#include <QImage>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "render/TBuildRun.h"
#include "render/TCardDrawing.h"
#include "render/TCardStart.h"
#include "deck/TCardState.h"
#include "deck/store/TDMData.h"

namespace tavomir {

class TDeck;
class TDirectiveExecutors;

class TCardWorkers {
public:
    // Compresses a drawn card as the card store will hold it, on the worker that drew it.
    using TCardEncoder = TDMData::TCardEncoder;

    struct TDrawnCard {
        // Whether the card's image goes into the card store.
        TCardDrawing::TStoring Storing = TCardDrawing::TStoring::NoCardImage;
        QImage Image;  // when the workers have no encoder
        std::optional<TDMData::TEncodedCard> Encoded;
        TCardImageOutput ImageOutput;  // how the card's image files are written
        QStringList LogLines;
        TCardResult Result;  // with the file lines its lines kept, for the build's thread to write
        // The card state the last card of the order leaves: the deck's after the cards, as one
        // thread drawing every card would leave it.
        std::optional<TCardState> EndState;
        // How long the worker took to draw the card, without compressing it.
        std::chrono::steady_clock::duration DrawingTime{};
    };

    // Each worker's card state is copied here from the deck's own; the cards are drawn in this
    // order. The deck must not change until the workers stopped. With an encoder each worker
    // compresses the cards it draws, and hands them over compressed rather than as pictures.
    TCardWorkers(const TDeck& deck, const TCardState& deckState, const TBuildRun& run,
                 const TDirectiveExecutors& executors, int lineCount, bool autoCounters, std::vector<int> cards,
                 int workerCount, TCardEncoder encoder = nullptr);
    ~TCardWorkers();
    TCardWorkers(const TCardWorkers&) = delete;
    TCardWorkers& operator=(const TCardWorkers&) = delete;

    // The cards past the card taken last that workers may draw: their starts are wanted.
    std::size_t Window() const { return FWindow; }
    // The start of the card at this place of the order, which lies within the window past the card
    // taken last.
    void Hand(std::size_t slot, TCardStart start);
    // Waits for the next card of the order and hands it over. An exception a worker met on it is
    // thrown here.
    TDrawnCard TakeNext();
    // The workers stop after the card in hand and are waited for.
    void Stop();
    // The time each directive took on all workers; complete once they stopped.
    TDirectiveTimings Timings();

private:
    struct TWorker;
    void Work(TWorker& worker);
    TDrawnCard DrawCard(TWorker& worker, class TCardDrawing& drawing, class TLineRunner& lines, std::size_t slot,
                        TCardStart start);
    std::optional<TCardStart> WaitForStart(std::size_t slot);
    void Publish(std::size_t slot, TDrawnCard drawn, std::exception_ptr error);
    void Finished();

    const TDeck& FDeck;
    const TDirectiveExecutors& FExecutors;
    const int FLineCount;
    const bool FAutoCounters;
    const std::vector<int> FCards;
    const TCardEncoder FEncoder;
    const std::size_t FWindow;
    std::vector<std::unique_ptr<TWorker>> FWorkers;
    std::atomic<std::size_t> FNextSlot{0};
    std::mutex FLock;
    // A ring of the window's places, the card at place p of the order at p modulo the window: only
    // the cards between the one taken last and the window's end are ever held, so a deck of any
    // size holds no more starts and drawn cards than the window. A start is handed only once the
    // card a window before it was taken, so the worker that finds its card's start also finds the
    // place of the drawn card free.
    struct THandedStart {
        std::size_t Slot = 0;
        TCardStart Start;
    };
    std::vector<std::optional<THandedStart>> FStarts;
    std::vector<std::optional<TDrawnCard>> FDrawn;
    // Each told only whom it concerns, so that a card handed or drawn wakes one thread rather than
    // every worker: a worker waits for its card's start at the card's place; the build's thread
    // waits for the next card drawn, and for the workers to stop.
    std::vector<std::condition_variable> FStartHanded;
    std::condition_variable FCardDrawn;
    std::vector<std::exception_ptr> FErrors;
    std::size_t FTaken = 0;
    bool FStopping = false;
    int FRunning = 0;  // workers not yet returned to the pool
};

}  // namespace tavomir
