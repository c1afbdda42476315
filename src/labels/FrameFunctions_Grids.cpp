// The frame functions that lay out grids of frames: rows and columns, hexagons, and a grid that
// continues the pattern of three frames.
#include "labels/FrameFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_BOX, &FrameFnNotYetAvailable},
    {FRAMEFN_HEX, &FrameFnNotYetAvailable},
    {FRAMEFN_PATTERN, &FrameFnNotYetAvailable},
};

}  // namespace

std::span<const TFrameFunctionEntry> GridFrameFunctions() { return Entries; }

}  // namespace tavomir
