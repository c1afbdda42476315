// The cards' starts, worked out on the build's own thread in card order before workers draw the
// cards: each card's lines run with only the executors of the lines the side-by-side check chose
// (those that set values, and the drawing lines that step counters, draw random numbers or move
// colour variables on), and what they leave is the next card's start. The other drawing lines
// leave nothing a later line reads, so the starts are those that drawing every card in order
// gives.
#pragma once

#include <vector>

#include "deck/TCardState.h"
#include "deck/host/TLog.h"
#include "render/TBuildRun.h"
#include "render/TCardDrawing.h"
#include "render/TCardStart.h"
#include "render/TLineRunner.h"

namespace tavomir {

class TDeck;
class TDeckBuild;
class TDirectiveExecutors;
class TFunctionEvaluator;

class TCardStarts {
public:
    // The first card starts from the deck's card state; only the lines marked in firstPassLines
    // run their executors.
    TCardStarts(TFunctionEvaluator& evaluator, const TDeck& deck, TDeckBuild* build, const TCardState& deckState,
                const TBuildRun& run, const TDirectiveExecutors& executors, std::vector<bool> firstPassLines,
                int lineCount, bool autoCounters);
    TCardStarts(const TCardStarts&) = delete;
    TCardStarts& operator=(const TCardStarts&) = delete;

    // The start of the card, which must come after the card asked for last.
    TCardStart Next(int card);
    // What the card after the one asked for last starts from, without label functions: the build's
    // own thread draws the cards from there. No start may be asked for afterwards.
    TCardStart TakeRest();

private:
    static TBuildRun QuietRun(const TBuildRun& run, TLog& log);

    std::vector<bool> FFirstPassLines;
    TCardState FState;
    TLog FLog;
    TBuildRun FRun;
    TLineRunner FLines;
    TCardDrawing FDrawing;
};

}  // namespace tavomir
