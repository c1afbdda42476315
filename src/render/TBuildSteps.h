// The steps of a build that the subsystems above the driver provide: the page layout, the card
// copies, the child-process build, the outputs that wait for the whole deck and the batch files.
// The driver calls each in its place; a step nobody provided is left out.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "render/TBuildRun.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

class TDeck;
struct TCardImageOutput;

struct TBuildSteps {
    using TDeckStep = std::function<void(TDeck& deck, TBuildRun& run)>;

    // Paper size and page layout of the preview before the cards are drawn.
    TDeckStep LayoutPages;
    // Before the cards are drawn: what the outputs after the card loop want made while each card
    // is stored (the compressed rows that SAVEPDF takes).
    TDeckStep PrepareOutputs;
    // A card drawn by a worker, stored compressed as cardBytes, its image files to be written
    // as output says: the outputs after the build may start on it.
    std::function<void(TDeck& deck, int card, const QByteArray& cardBytes, const TCardImageOutput& output)> CardStored;
    // The maps of COPYCARD, DUPLEX and FOLD, made before the card loop, and the copies made
    // after it.
    TDeckStep PrepareCardCopies;
    TDeckStep MakeCardCopies;
    // With THREADS above 1: the whole range rendered by child copies of the program into the
    // card store. Without this step the run draws every card itself.
    TDeckStep BuildInChildCopies;
    // After the card loop, cancelled or not: DISPLAY images, STORESAVE files, the zips of SAVE.
    TDeckStep SaveDeckOutputs;
    // COMPARE and its print range, before the card store applies the print range.
    TDeckStep ComparePrintRange;
    // After "Deck built": SAVEPAGES, SAVEPDF, SAVEGIFA, MERGEPDF and MODULEPDF.
    TDeckStep SaveCompleteDeckOutputs;
    // The counters a script used without setting them, as the cards left them.
    std::function<void(const TarCounters& counters)> WarnUninitializedCounters;
    // The last steps: preview, virtual table, log-window tabs, created images, precomputed values.
    TDeckStep FinishRun;
    // BATCH files registered with the flag letter, for the card.
    std::function<void(TDeck& deck, TBuildRun& run, QChar flag, int card)> RunBatches;
    // The deck's temporary files of the run; with allFiles off only those of the card.
    std::function<void(TDeck& deck, bool allFiles)> DeleteTempFiles;
};

}  // namespace tavomir
