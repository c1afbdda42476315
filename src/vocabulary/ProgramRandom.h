// The program's pseudo-random generator, which a validation seeds so that a fixed seed repeats
// every random choice of a build (dice, shuffles, random colour digits, random layouts).
#pragma once

#include <cstdint>
#include <random>

namespace tavomir {

// One generator per thread, so that worker threads never share one.
std::mt19937& ProgramRandom();
// Seeds the calling thread's generator; the same seed gives the same sequence of draws.
void SeedProgramRandom(std::uint32_t seed);
// Seeds the generator from a source of real randomness and returns the seed it used.
std::uint32_t RandomizeProgramRandom();
// A whole number from 0 to count - 1, uniformly; 0 when count is 0 or less.
int RandomBelow(int count);

}  // namespace tavomir
