// The state every card of a run starts from.
#include "deck/TCardState.h"

#include "deck/TRunContext.h"

namespace tavomir {

TCardState FreshCardState(const TRunSettings& settings) {
    TCardState state;
    state.BaseRangeMode = settings.BaseRangeOn ? 1 : 0;
    return state;
}

}  // namespace tavomir
