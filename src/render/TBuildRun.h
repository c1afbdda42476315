// The state of one build run: what the driver decides at the start, the maps of the card
// copies, the time each directive took, and the values of the card pass in hand.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QString>

#include <chrono>
#include <map>
#include <set>
#include <vector>

#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "deck/host/WindowRoles.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

class TLog;

// The time each directive's lines took, summed over the run, by directive name in alphabetical
// order.
using TDirectiveTimings = std::map<QString, std::chrono::nanoseconds>;

// Everything one card (or the canvas) pass reads and changes besides the deck: the card number,
// the outer loop's counter, the drawing target, the counters as they were before the line in
// hand, the card state its lines draw with and the card's result.
struct TCardPass {
    int Card = 0;      // 0 for the canvas
    int LoopCard = 0;  // the outer loop's counter: the card after which the canvas is drawn
    int Target = 0;    // 0 the card bitmap, 1 the canvas bitmap
    TCardState& State;
    TCardResult& Result;
    TarCounters Snapshot;
};

struct TBuildRun {
    TLog* Log = nullptr;  // the log of the build: outputs of the run write to it
    // The roles of whoever runs the build, which its steps report through; each null where
    // nobody plays it.
    TWindowRoles Roles;
    // The roles' quiet mode as the run started: card workers, which play no roles, keep it too.
    bool Quiet = false;
    QElapsedTimer Clock;  // started at entry: "Deck built" and "Deck interrupted" measure from it
    bool KeepStore = false;  // the card store keeps its records instead of being emptied
    bool Go = true;          // cleared by the free-disk check: the run skips to its closing steps
    bool Copies = false;     // card copies are made after the card loop
    bool CanvasWasShown = false;
    bool ShowsProgress = false;
    bool IsChildCopy = false;
    // Outputs the script asked for at the end of the build and not written, and cards that lack a
    // file their lines should have drawn (a PDF refused or damaged).
    int UnwrittenOutputs = 0;
    // Set by a step that could not give every card its image (a child copy that failed): the run
    // ends as a cancelled one does, without the outputs that wait for the whole deck.
    bool Interrupted = false;
    // The card store refused a card: the run stops there as a cancelled one does, and the deck is
    // not built.
    bool StoreRefused = false;
    // The copy maps: per card of the deck the source card of its copy (0 none) and whether it is
    // turned over.
    std::vector<int> CardMap;
    std::vector<bool> FlipFlags;
    // The card total when the last DUPLEX line of the copy map started (0 for none): with
    // PRINT=DUPLEX a card above it takes its paper colour as if its pages began there.
    int DuplexStartTotal = 0;
    TDirectiveTimings Timings;
    // What every card pass starts from, made once from the run's settings.
    TCardValues FreshState;
    // Finished copies of cards, keyed by card number.
    std::map<int, QImage> CopyBitmaps;
    // The script lines, by index, that have said their directive is not available in this
    // version: each says it once a build, not on every card.
    std::set<int> UnavailableLines;
};

// Logs that the card store refused the card, with the store's reason, and stops the run there.
void StopAtRefusedCard(TBuildRun& run, int card, const QString& reason);

}  // namespace tavomir
