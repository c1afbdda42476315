// The seeded pseudo-random generator of one run, which a validation seeds so that a fixed seed
// repeats every random choice of a build (dice, shuffles, random colour digits, random layouts).
#pragma once

#include <cstdint>
#include <random>

namespace tavomir {

// A plain object: whoever owns it (a deck's run) decides which thread draws from it, and the same
// seed gives the same draws on any thread.
class TProgramRandom {
public:
    // Seeded from a source of real randomness.
    TProgramRandom();
    explicit TProgramRandom(std::uint32_t seed) : FEngine(seed), FSeed(seed) {}

    // The same seed gives the same sequence of draws.
    void Seed(std::uint32_t seed) {
        FEngine.seed(seed);
        FSeed = seed;
    }
    // The seed the draws started from, so that a script can show it and a run can be repeated.
    std::uint32_t LastSeed() const { return FSeed; }
    // Seeds from a source of real randomness and returns the seed it used.
    std::uint32_t Randomize();
    // A whole number from 0 to count - 1, uniformly; 0 when count is 0 or less.
    int Below(int count);
    // For the distributions that need the engine itself.
    std::mt19937& Engine() { return FEngine; }

private:
    std::mt19937 FEngine;
    std::uint32_t FSeed = 0;
};

}  // namespace tavomir
