// How long a program the build starts is waited for: until it ends, or until the user cancels
// the build in progress. Outside a build there is no Cancel to honour.
#pragma once

#include "platform/ProcessRunner.h"

namespace tavomir {

class TDeck;
struct TCardState;

// The window's Cancel is seen only while its messages are processed, so the wait processes them.
TProcessWait BuildCancelWait(TDeck& deck);
// The same for a line of a card: the card state's module, the deck's progress window.
TProcessWait BuildCancelWait(const TDeck& deck, const TCardState& state);

}  // namespace tavomir
