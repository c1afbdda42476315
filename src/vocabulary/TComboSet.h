// TComboSet: the enumerator of combinations and permutations that label definitions and a
// label function step through or draw from.
#pragma once

#include <array>
#include <cstdint>

#include "vocabulary/TProgramRandom.h"

namespace tavomir {

class TComboSet {
public:
    // The selections of a type; the program uses these four.
    enum : std::uint8_t {
        Combinations = 0,                  // r distinct values, increasing
        Permutations = 1,                  // r distinct values in any order
        PermutationsWithRepetition = 6,    // any r values
        CombinationsWithRepetition = 10,   // r values, non-decreasing
    };
    // Positions 1..MaxSelection of a selection; index 0 is a sentinel holding 0.
    static constexpr int MaxSelection = 101;

    // Sets the enumerator up for selections of r values out of 1..n: the next Advance gives
    // the first selection.
    void Prepare(int r, int n, int type);
    // Moves to the next selection in lexicographic order; false after the last one.
    bool Advance();
    // The number of selections of the prepared type.
    std::int64_t GetCount() const { return FCount; }
    // Prepares and puts a uniformly drawn selection in place; false when there is none.
    bool PickRandom(int r, int n, int type, TProgramRandom& random);
    // Puts the selection of that rank (from 1, in Advance's order) in place; false when the
    // rank or the prepared arguments are out of range.
    bool SelectRank(std::int64_t rank);
    // Value at a position 1..r of the current selection; 0 after r.
    int Selected(int position) const { return FSelection.at(static_cast<std::size_t>(position)); }
    int SelectionSize() const { return FR; }
    int PoolSize() const { return FN; }

    // The counts of the four types, capped at the largest 64-bit value.
    static std::int64_t Binomial(std::int64_t n, std::int64_t r);
    static std::int64_t Factorial(int r);
    static std::int64_t Power(int n, int r);
    static std::int64_t CountOf(int r, int n, int type);

private:
    bool AdvanceCombination();
    bool AdvancePermutation();
    bool AdvanceOdometer();
    bool AdvanceRepeatedCombination();
    void UnrankCombination(std::int64_t rank);
    void UnrankPermutation(std::int64_t rank);
    void UnrankOdometer(std::int64_t rank);
    void UnrankRepeatedCombination(std::int64_t rank);
    // The k-th (from 1) smallest value whose flag is clear; its flag is set.
    int TakeFreeValue(std::int64_t k);
    void ClearArrays();
    int& At(int position) { return FSelection[static_cast<std::size_t>(position)]; }

    std::uint16_t FN = 1;
    std::uint16_t FR = 1;
    std::int64_t FCount = 0;
    std::uint8_t FType = Combinations;
    bool FExhausted = false;
    std::array<int, MaxSelection + 1> FTaken{};
    std::array<int, MaxSelection + 1> FSelection{};
};

}  // namespace tavomir
