// CountFitting: how many items of one size, with gaps, fit into a length.
#include "deck/CountFitting.h"

#include <cmath>
#include <limits>

namespace tavomir {

namespace {

constexpr double FittingTolerance = 0.000000001;

// The integer part of a count, kept inside the int range (a zero-sized item fits without end).
int TruncatedCount(double count) {
    if (std::isnan(count) || count <= 0) return 0;
    if (count >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(count);
}

}  // namespace

int CountFitting(bool gapsBetween, bool tolerance, double size, double gap, double length) {
    const double t = tolerance ? FittingTolerance : 0.0;
    if (!gapsBetween) return TruncatedCount(t + length / (size + gap));
    const auto fits = [&](int k) { return t + size * k + gap * (k - 1) <= length; };
    // Items that take no room fit without end once one fits.
    if (!(size + gap > 0)) return fits(1) ? std::numeric_limits<int>::max() : 0;
    // k items take size * k + gap * (k - 1): start from the closed form and correct the
    // floating-point edge by single steps, so that the test holds exactly as written.
    int count = TruncatedCount((length - t + gap) / (size + gap));
    while (count > 0 && !fits(count)) --count;
    while (count < std::numeric_limits<int>::max() && fits(count + 1)) ++count;
    return count;
}

}  // namespace tavomir
