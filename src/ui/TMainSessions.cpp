// TMainSessions: the deck sessions of the main window.
#include "ui/TMainSessions.h"

#include <algorithm>

namespace tavomir {

TMainSessions::TMainSessions(TEngine& engine, const TDirectiveExecutors& executors, const TBuildSteps& steps,
                             const TWindowRoles& roles, IRangeBoxes& rangeBoxes)
    : FEngine(engine), FExecutors(executors), FSteps(steps), FRoles(roles), FRangeBoxes(rangeBoxes) {}

TDeckSession& TMainSessions::Add(TDeck& deck, TSessionHooks hooks) {
    auto session = std::make_unique<TDeckSession>(deck, FEngine, FExecutors, FSteps, FRoles);
    session->SetHooks(std::move(hooks));
    FSessions.push_back(std::move(session));
    return *FSessions.back();
}

void TMainSessions::Remove(const TDeck& deck) {
    const auto found = std::find_if(FSessions.begin(), FSessions.end(),
                                    [&deck](const auto& session) { return &session->Deck() == &deck; });
    if (found == FSessions.end()) return;
    (*found)->Range().ShowIn(nullptr);
    FSessions.erase(found);
}

TDeckSession* TMainSessions::Of(const TDeck& deck) const {
    for (const auto& session : FSessions)
        if (&session->Deck() == &deck) return session.get();
    return nullptr;
}

// Only one range is shown at a time: the one shown so far takes back what the boxes hold first.
void TMainSessions::ShowRangeOf(const TDeck& deck) {
    TDeckSession* shown = Of(deck);
    if (shown == nullptr || shown->Range().IsShown()) return;
    for (const auto& session : FSessions)
        if (session.get() != shown) session->Range().ShowIn(nullptr);
    shown->Range().ShowIn(&FRangeBoxes);
}

}  // namespace tavomir
