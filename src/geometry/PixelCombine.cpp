// The fifteen combine modes. Each works on one channel value of the source (f) and of the
// destination (b); the handler applies it to the four channels of a pixel.
#include "geometry/PixelCombine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace tavomir {

namespace {

using TChannelOp = int (*)(int f, int b, QRgb source, QRgb destination);

// x·y/255 rounded to the nearest integer; x·y/255 never lies exactly halfway between two integers.
int Mul255(int x, int y) { return (x * y + 127) / 255; }

int Add(int f, int b, QRgb, QRgb) { return std::min(f + b, 255); }
int Subtract(int f, int b, QRgb, QRgb) { return std::max(f - b, 0); }
// Truncates after dividing by 256, so 255 with 255 gives 254.
int Modulate(int f, int b, QRgb, QRgb) { return f * b / 256; }
// The zero test keeps the division defined; b = 100 over f = 200 gives 128.
int Divide(int f, int b, QRgb, QRgb) { return f == 0 ? 255 : std::min(b * 256 / f, 255); }
int Minimum(int f, int b, QRgb, QRgb) { return std::min(f, b); }
int Maximum(int f, int b, QRgb, QRgb) { return std::max(f, b); }
int Screen(int f, int b, QRgb, QRgb) { return f + b - f * b / 255; }
int Difference(int f, int b, QRgb, QRgb) { return std::abs(f - b); }
// Two full values nearly cancel: 510 - 508 = 2, while 255 with 0 stays 255.
int Exclusion(int f, int b, QRgb, QRgb) { return f + b - f * b / 128; }
int Average(int f, int b, QRgb, QRgb) { return (f + b) / 2; }

// The order of the tests matters: f = 0 gives 0 even where b is 255. The second test keeps the
// divisor above zero. For f = 50 and b = 155 the result is 12750 / 100 = 127.
int Dodge(int f, int b, QRgb, QRgb) {
    if (f == 0) return 0;
    if (b == 255) return 255;
    return std::min(255, f * 255 / (255 - b));
}

// Dodge on inverted values: f = 205 and b = 100 give 255 - 127 = 128. A full f wins over b = 0,
// which would otherwise divide by zero.
int Burn(int f, int b, QRgb, QRgb) {
    if (f == 255) return 255;
    if (b == 0) return 0;
    return 255 - std::min(255, (255 - f) * 255 / b);
}

// The channel times the whole destination pixel as one 32-bit number, wrapping at 2^32.
int Scale(int f, int, QRgb, QRgb destination) {
    // Unsigned arithmetic makes the wrap well defined; a signed product could overflow.
    const std::uint32_t product = std::uint32_t(f) * std::uint32_t(destination);
    return product >= 65536 ? 255 : int(product / 256);
}

// Mixes the capped sum with the old value by the source's alpha: f = 100, b = 50, alpha 128 give
// 75 + 25 = 100. Alpha 0 leaves the destination as it was.
int BlendAdd(int f, int b, QRgb source, QRgb) {
    const int alpha = qAlpha(source);
    return Mul255(alpha, std::min(f + b, 255)) + Mul255(255 - alpha, b);
}

// The product is rounded here, unlike in Modulate: 100 times 5 gives 2 instead of 1.
int BlendModulate(int f, int b, QRgb source, QRgb) {
    const int alpha = qAlpha(source);
    return Mul255(alpha, (f * b + 128) / 256) + Mul255(255 - alpha, b);
}

template <TChannelOp Op>
QRgb Combine(QRgb source, QRgb destination) {
    QRgb result = 0;
    // Goes from the lowest byte up: blue, green, red, alpha.
    for (int shift = 0; shift < 32; shift += 8) {
        const int f = int((source >> shift) & 0xFF);
        const int b = int((destination >> shift) & 0xFF);
        // The mask keeps a channel's result from spilling into its neighbours.
        result |= QRgb(Op(f, b, source, destination) & 0xFF) << shift;
    }
    return result;
}

template <TChannelOp Op>
void CombineRow(const QRgb* source, QRgb* destination, int count) {
    for (int index = 0; index < count; ++index) destination[index] = Combine<Op>(source[index], destination[index]);
}

// Mode n sits at index n - 1. Both tables must keep the same order, or a mode would draw rows
// differently from single pixels; a left-out entry would compile as a null pointer.
constexpr std::array<TRowCombine, PixelCombineModeCount> RowHandlers = {
    CombineRow<Add>,     CombineRow<Subtract>,   CombineRow<Modulate>,  CombineRow<Divide>,   CombineRow<Minimum>,
    CombineRow<Maximum>, CombineRow<Screen>,     CombineRow<Dodge>,     CombineRow<Burn>,     CombineRow<Difference>,
    CombineRow<Exclusion>, CombineRow<Average>,  CombineRow<Scale>,     CombineRow<BlendAdd>, CombineRow<BlendModulate>,
};

constexpr std::array<TPixelCombine, PixelCombineModeCount> Handlers = {
    Combine<Add>,     Combine<Subtract>,   Combine<Modulate>,  Combine<Divide>,   Combine<Minimum>,
    Combine<Maximum>, Combine<Screen>,     Combine<Dodge>,     Combine<Burn>,     Combine<Difference>,
    Combine<Exclusion>, Combine<Average>,  Combine<Scale>,     Combine<BlendAdd>, Combine<BlendModulate>,
};

}  // namespace

// Callers must test for nullptr before calling the handler.
TPixelCombine PixelCombineHandler(int mode) {
    if (mode < 1 || mode > PixelCombineModeCount) return nullptr;
    return Handlers[std::size_t(mode - 1)];
}

TRowCombine PixelCombineRowHandler(int mode) {
    if (mode < 1 || mode > PixelCombineModeCount) return nullptr;
    return RowHandlers[std::size_t(mode - 1)];
}

}  // namespace tavomir
