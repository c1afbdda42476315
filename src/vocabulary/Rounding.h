// Rounding to the nearest whole number with halves going to the even neighbour, the rounding that
// every pixel position, colour channel and counter value of a script uses.
#pragma once

#include <cmath>
#include <cstdint>

namespace tavomir {

inline double RoundHalfEvenReal(double value) { return std::nearbyint(value); }

// Values beyond the 32-bit range are clamped to its ends; NaN gives 0.
inline int RoundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483647.0) return INT32_MAX;
    if (rounded <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(rounded);
}

}  // namespace tavomir
