// How long a program the build starts is waited for: until it ends, or until the user cancels
// the build in progress. Outside a build there is no Cancel to honour.
#pragma once

#include "platform/ProcessRunner.h"

namespace tavomir {

class TDeck;
struct TCardState;

class IBuildProgress;

// The window's Cancel is seen only while its messages are processed, so the wait processes them
// through the build's progress role.
TProcessWait BuildCancelWait(TDeck& deck, IBuildProgress* progress);
// The same for a line of a card: the card state's module; progress is null on a card worker.
TProcessWait BuildCancelWait(const TCardState& state, IBuildProgress* progress);

}  // namespace tavomir
