// How long a program the build starts is waited for.
#include "deck/BuildCancelWait.h"

#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"

namespace tavomir {

// Builds the wait for a started program, with a cancel test only while a module is running.
TProcessWait BuildCancelWait(TDeck& deck, IBuildProgress* progress) {
    return BuildCancelWait(deck.CardState(), progress);
}

TProcessWait BuildCancelWait(const TCardState& state, IBuildProgress* progress) {
    TProcessWait wait;
    IRunModule* module = state.Carried.Run.Module;
    if (module == nullptr || !module->Running()) return wait;
    wait.IsCancelled = [module, progress] {
        // Messages are processed before Running is asked, so a Cancel handled here already ends
        // this poll.
        if (progress) progress->ProcessMessages();
        return !module->Running();
    };
    return wait;
}

}  // namespace tavomir
