// The seeded pseudo-random generator of one run.
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

TProgramRandom::TProgramRandom() { Randomize(); }

std::uint32_t TProgramRandom::Randomize() {
    const std::uint32_t seed = std::random_device{}();
    Seed(seed);
    return seed;
}

int TProgramRandom::Below(int count) {
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(FEngine);
}

}  // namespace tavomir
