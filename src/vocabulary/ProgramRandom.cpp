// The program's seeded pseudo-random generator.
#include "vocabulary/ProgramRandom.h"

namespace tavomir {

// Draws from one generator per thread, which starts with a random seed on its first use; seeding
// restarts that same generator, so it must come before the draws to be repeated.
std::mt19937& ProgramRandom() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

void SeedProgramRandom(std::uint32_t seed) { ProgramRandom().seed(seed); }

std::uint32_t RandomizeProgramRandom() {
    const std::uint32_t seed = std::random_device{}();
    SeedProgramRandom(seed);
    return seed;
}

int RandomBelow(int count) {
    // The distribution requires an upper bound that is not below 0, so a count of 0 must not reach
    // it.
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(ProgramRandom());
}

}  // namespace tavomir
