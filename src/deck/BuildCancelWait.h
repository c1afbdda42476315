// How long a program the build starts is waited for: until it ends, or until the user cancels
// the build in progress. Outside a build there is no Cancel to honour.
#pragma once

#include "platform/ProcessRunner.h"

namespace tavomir {

class TDeck;

class IBuildProgress;

// The window's Cancel is seen only while its messages are processed, so the wait processes them
// through the build's progress role.
TProcessWait BuildCancelWait(TDeck& deck, IBuildProgress* progress);

}  // namespace tavomir
