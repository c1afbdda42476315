// TSampleRandom: the random numbers of one simulated sample, from a generator seeded by the run's
// seed and the sample's number, so that a sample draws the same cards whichever worker runs it.
#pragma once

#include <cstdint>

namespace tavomir {

class TSampleRandom {
public:
    TSampleRandom(std::uint64_t runSeed, std::uint64_t sample) : FState(Mix(runSeed ^ Mix(sample + Gamma))) {}

    std::uint64_t Next() { return Mix(FState += Gamma); }

    // Uniform below the bound (at least 1), without the bias of a plain remainder.
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t product = std::uint64_t(std::uint32_t(Next() >> 32)) * bound;
        if (std::uint32_t(product) < bound) {
            const std::uint32_t threshold = std::uint32_t(-bound) % bound;
            while (std::uint32_t(product) < threshold) product = std::uint64_t(std::uint32_t(Next() >> 32)) * bound;
        }
        return std::uint32_t(product >> 32);
    }

private:
    static constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15ULL;

    // The finaliser of SplitMix64: every bit of the input reaches every bit of the output.
    static std::uint64_t Mix(std::uint64_t value) {
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
        return value ^ (value >> 31);
    }

    std::uint64_t FState;
};

}  // namespace tavomir
