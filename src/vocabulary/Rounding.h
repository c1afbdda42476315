// Rounding to the nearest whole number with halves going to the even neighbour, the rounding that
// every pixel position, colour channel and counter value of a script uses.
#pragma once

#include <cstdint>

namespace tavomir {

// Banker's rounding to a 64-bit integer; values that do not fit (and NaN) give the smallest
// 64-bit integer, as the processor's masked invalid-operation result does.
std::int64_t RoundHalfEven(double value);

// The same for pixel positions and sizes: clamped to the 32-bit range, NaN gives 0.
inline int RoundHalfEvenInt(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(RoundHalfEven(value));
}

// The fixed point of the text and object limits (TL, PL and the others): thousandths of the
// deck's unit held as integers.
inline int ToThousandths(double value) { return RoundHalfEvenInt(value * 1000); }
inline double FromThousandths(std::int32_t value) { return value / 1000.0; }

}  // namespace tavomir
