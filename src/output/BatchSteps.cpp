// The build's step that runs the BATCH files of a moment.
#include "output/BatchSteps.h"

#include "deck/DeckBatches.h"
#include "render/TBuildSteps.h"

namespace tavomir {

void AddBatchSteps(TBuildSteps& steps, TLog& log) {
    steps.RunBatches = [&log](TDeck& deck, TBuildRun& run, QChar flag, int card) {
        RunBatches(deck, log, flag, card, run.Roles.Progress);
    };
}

}  // namespace tavomir
