// The frame functions that pick frames among those defined: a list, those on a line, in a disk, a
// rectangle or a triangle, those of one group that are not in another, and how many there are.
#include "labels/FrameFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_LIST, &FrameFnNotYetAvailable},
    {FRAMEFN_LINE, &FrameFnNotYetAvailable},
    {FRAMEFN_DISK, &FrameFnNotYetAvailable},
    {FRAMEFN_RECT, &FrameFnNotYetAvailable},
    {FRAMEFN_TRI, &FrameFnNotYetAvailable},
    {FRAMEFN_SUB, &FrameFnNotYetAvailable},
    {FRAMEFN_COUNT, &FrameFnNotYetAvailable},
};

}  // namespace

std::span<const TFrameFunctionEntry> SelectionFrameFunctions() { return Entries; }

}  // namespace tavomir
