// The frame functions that find ways through frames: a maze over a grid, and a path from one frame
// to another.
#include "labels/FrameFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_MAZE, &FrameFnNotYetAvailable},
    {FRAMEFN_PATH, &FrameFnNotYetAvailable},
};

}  // namespace

std::span<const TFrameFunctionEntry> MazeFrameFunctions() { return Entries; }

}  // namespace tavomir
