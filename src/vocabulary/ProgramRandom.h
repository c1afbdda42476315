// The program's one pseudo-random generator, which a validation seeds so that random choices in a
// script (dice, random colour digits, random letters) repeat for the same seed.
#pragma once

#include <cstdint>

namespace tavomir {

// Seeds the generator; the same seed gives the same sequence of draws.
void SeedProgramRandom(std::uint32_t seed);
// Seeds the generator from a source of real randomness and returns the seed it used.
std::uint32_t RandomizeProgramRandom();
// A whole number drawn uniformly from 0 .. range - 1; 0 when range is 0 or less.
int ProgramRandom(int range);

}  // namespace tavomir
