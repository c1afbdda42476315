// The frame functions that make frames from whole groups: one frame enclosing several, the side
// frames around a group, a frame for every near pair of two groups, and a group shifted, resized,
// mirrored or rotated.
#include "labels/FrameFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_MELD, &FrameFnNotYetAvailable},
    {FRAMEFN_PER, &FrameFnNotYetAvailable},
    {FRAMEFN_NET, &FrameFnNotYetAvailable},
    {FRAMEFN_TRANS, &FrameFnNotYetAvailable},
};

}  // namespace

std::span<const TFrameFunctionEntry> GroupFrameFunctions() { return Entries; }

}  // namespace tavomir
