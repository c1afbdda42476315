// The frame functions that set frames along a curve: a straight bar, a Bezier curve, the dial of a
// clock.
#include "labels/FrameFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_CLOCK, &FrameFnNotYetAvailable},
    {FRAMEFN_BAR, &FrameFnNotYetAvailable},
    {FRAMEFN_BEZIER, &FrameFnNotYetAvailable},
};

}  // namespace

std::span<const TFrameFunctionEntry> CurveFrameFunctions() { return Entries; }

}  // namespace tavomir
