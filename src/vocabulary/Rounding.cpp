// Banker's rounding to a 64-bit integer.
#include "vocabulary/Rounding.h"

#include <cmath>
#include <limits>

namespace tavomir {

// Takes the floor and steps up one where the fraction calls for it; the floor's parity settles
// exact halves.
std::int64_t RoundHalfEven(double value) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!(value > -limit && value < limit)) return std::numeric_limits<std::int64_t>::min();
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    // 2.5 stays at 2, 3.5 becomes 4, and -2.5 floors to the odd -3 and rises to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
    if (rounded >= limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace tavomir
