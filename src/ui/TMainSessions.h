// TMainSessions: the deck sessions of the main window, one for the deck of each tab, and the tab
// whose range the window's range boxes show.
#pragma once

#include <memory>
#include <vector>

#include "session/TDeckSession.h"

namespace tavomir {

class TMainSessions {
public:
    // Every session validates with the window's engine, builds with its executors and steps and
    // reports through its roles; the range boxes show the current tab's range.
    TMainSessions(TEngine& engine, const TDirectiveExecutors& executors, const TBuildSteps& steps,
                  const TWindowRoles& roles, IRangeBoxes& rangeBoxes);

    // The session of a new tab's deck, with an empty range: the whole deck.
    TDeckSession& Add(TDeck& deck, TSessionHooks hooks);
    // The deck's tab closes: its session goes before the deck does.
    void Remove(const TDeck& deck);
    // The session of the deck; null for a deck of no tab.
    TDeckSession* Of(const TDeck& deck) const;
    // The deck's tab became the current one: the range boxes keep the range of the tab left and
    // show the deck's.
    void ShowRangeOf(const TDeck& deck);

private:
    TEngine& FEngine;
    const TDirectiveExecutors& FExecutors;
    const TBuildSteps& FSteps;
    TWindowRoles FRoles;
    IRangeBoxes& FRangeBoxes;
    std::vector<std::unique_ptr<TDeckSession>> FSessions;
};

}  // namespace tavomir
