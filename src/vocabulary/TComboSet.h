// The enumerator of combinations and permutations of the values 1..n, in order or drawn at random.
#pragma once

#include <array>
#include <cstdint>

namespace tavomir {

// The kinds of selection the enumerator knows.
enum TComboType : std::uint8_t {
    COMBO_COMBINATIONS = 0,             // r distinct values, increasing
    COMBO_PERMUTATIONS = 1,             // r distinct values in any order
    COMBO_PERMUTATIONS_REPEATED = 6,    // any r values
    COMBO_COMBINATIONS_REPEATED = 10,   // r values, non-decreasing
};

// Prepared with a selection size r, a pool size n and a type, it steps through the selections in
// lexicographic order or draws one at random; after a step that succeeded, positions 1..r of
// Selection() hold the chosen values (the positions after r hold 0).
class TComboSet {
public:
    static constexpr int MaxPositions = 101;

    void Prepare(int selectionSize, int poolSize, int type);
    // Moves to the next selection; false when there is none (the first call gives the first).
    bool Advance();
    std::int64_t GetCount() const { return FCount; }
    // Puts a selection drawn uniformly with the program's random generator into the selection;
    // false when the arguments allow none.
    bool PickRandom(int selectionSize, int poolSize, int type);

    int SelectionSize() const { return FSelectionSize; }
    int PoolSize() const { return FPoolSize; }
    // Index 0 is a sentinel 0; positions 1..r hold the selection.
    const std::array<int, MaxPositions + 1>& Selection() const { return FSelection; }

    // The number of selections of a type; saturates at the largest 64-bit value.
    static std::int64_t Count(int selectionSize, int poolSize, int type);
    static std::int64_t Binomial(std::int64_t n, std::int64_t r);

private:
    bool AdvanceCombination();
    bool AdvancePermutation();
    bool AdvanceOdometer();
    bool AdvanceRepeatedCombination();
    bool Unrank(std::int64_t rank);
    void UnrankCombination(std::int64_t rank);
    void UnrankPermutation(std::int64_t rank);
    void UnrankOdometer(std::int64_t rank);
    void UnrankRepeatedCombination(std::int64_t rank);
    // The k-th (1-based) smallest value whose flag is clear; its flag is set.
    int TakeFreeValue(std::int64_t k);
    void ClearArrays();

    int FPoolSize = 1;
    int FSelectionSize = 1;
    std::int64_t FCount = 0;
    int FType = COMBO_COMBINATIONS;
    bool FExhausted = false;  // the last selection has been passed
    std::array<int, MaxPositions + 1> FTaken{};
    std::array<int, MaxPositions + 1> FSelection{};
};

}  // namespace tavomir
