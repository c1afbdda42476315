// The program's one pseudo-random generator.
#include "vocabulary/ProgramRandom.h"

#include <random>

namespace tavomir {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void SeedProgramRandom(std::uint32_t seed) { Generator().seed(seed); }

std::uint32_t RandomizeProgramRandom() {
    const std::uint32_t seed = std::random_device{}();
    SeedProgramRandom(seed);
    return seed;
}

int ProgramRandom(int range) {
    if (range <= 0) return 0;
    std::uniform_int_distribution<int> draw(0, range - 1);
    return draw(Generator());
}

}  // namespace tavomir
