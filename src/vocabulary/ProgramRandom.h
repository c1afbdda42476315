// The program's pseudo-random generator, which a validation seeds so that a fixed seed repeats
// every random choice of a build (dice, shuffles, random layouts).
#pragma once

#include <cstdint>
#include <random>

namespace tavomir {

// One generator per thread, so that worker threads never share one.
std::mt19937& ProgramRandom();
void SeedProgramRandom(std::uint32_t seed);
// A whole number from 0 to count - 1, uniformly; 0 when count is 0 or less.
int RandomBelow(int count);

}  // namespace tavomir
