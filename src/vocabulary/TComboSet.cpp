// The enumerator of combinations and permutations: stepping in lexicographic order and
// drawing one selection at random by its rank.
#include "vocabulary/TComboSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

constexpr std::int64_t MaxCount = std::numeric_limits<std::int64_t>::max();

bool IsKnownType(int type) {
    return type == TComboSet::Combinations || type == TComboSet::Permutations ||
           type == TComboSet::PermutationsWithRepetition || type == TComboSet::CombinationsWithRepetition;
}

// Only combinations leave the pool uncapped; the value flags of permutations cover 1..100.
bool CapsPool(int type) { return type != TComboSet::Combinations; }

}  // namespace

std::int64_t TComboSet::Binomial(std::int64_t n, std::int64_t r) {
    if (n <= 0 || n < r) return 0;
    if (r >= n) return 1;
    const std::int64_t k = std::min(r, n - r);
    long double product = 1.0L;
    // After step i the product is the number of ways to choose i out of n, for example 5 and then
    // 10 for Binomial(5, 2). Dividing first where it comes out even keeps the steps exact; the 0.5
    // at the end rounds away what error other divisions leave.
    for (std::int64_t i = 1; i <= k; ++i) {
        const std::int64_t factor = n - i + 1;
        if (factor % i == 0) product *= static_cast<long double>(factor / i);
        else product = product / static_cast<long double>(i) * static_cast<long double>(factor);
        if (product >= static_cast<long double>(MaxCount)) return MaxCount;
    }
    return static_cast<std::int64_t>(product + 0.5L);
}

std::int64_t TComboSet::Factorial(int r) {
    // 20! is the largest factorial that fits a signed 64-bit integer.
    if (r < 2 || r > 20) return 1;
    std::int64_t product = 1;
    for (int i = 2; i <= r; ++i) product *= i;
    return product;
}

std::int64_t TComboSet::Power(int n, int r) {
    const double bits = r * std::log2(static_cast<double>(n));
    // The test is written as a negation so that a NaN, as from r 0 and n 0, also leaves here.
    if (!(bits >= 0.0 && bits <= 62.999999999)) return 1;
    return static_cast<std::int64_t>(std::exp(r * std::log(static_cast<double>(n))) + 0.5);
}

std::int64_t TComboSet::CountOf(int r, int n, int type) {
    switch (type) {
    case Combinations:
        return Binomial(n, r);
    case Permutations: {
        const std::int64_t combinations = Binomial(n, r);
        const std::int64_t orders = Factorial(r);
        // Overflow is tested by division before multiplying, and the zero test keeps that division
        // valid.
        if (combinations != 0 && orders > MaxCount / combinations) return MaxCount;
        return combinations * orders;
    }
    case PermutationsWithRepetition:
        return Power(n, r);
    case CombinationsWithRepetition:
        // Choosing r values with repetition out of n equals choosing r distinct ones out of n + r
        // - 1: for n 3 and r 2 that is Binomial(4, 2) = 6. The cast makes the sum 64 bits wide.
        return Binomial(static_cast<std::int64_t>(n) + r - 1, r);
    default:
        return 0;
    }
}

void TComboSet::ClearArrays() {
    FExhausted = false;
    FTaken.fill(0);
    FSelection.fill(0);
}

// Leaves the state one step before the first selection, so that Advance gives it.
void TComboSet::Prepare(int r, int n, int type) {
    n = std::max(n, 1);
    // The pool is limited before r, because r is then held to n for the types with distinct
    // values. The cap keeps values usable as indexes into FTaken, and the next line makes n fit
    // the 16 bits of FN.
    if (CapsPool(type)) n = std::min(n, 100);
    n = std::min(n, static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
    r = std::clamp(r, 1, MaxSelection);
    if (type == Combinations || type == Permutations) r = std::min(r, n);
    FN = static_cast<std::uint16_t>(n);
    FR = static_cast<std::uint16_t>(r);
    FType = static_cast<std::uint8_t>(type);
    ClearArrays();
    if (type == Combinations) {
        // For r 3 this sets 1, 2, 2, and the first Advance raises the last value to give 1, 2, 3.
        for (int position = 1; position < r; ++position) At(position) = position;
        At(r) = r - 1;
    } else if (type == Permutations) {
        // Position 1 stays 0 and the others hold the largest values, falling: 0, 5, 4 for n 5 and
        // r 3. No later position can then rise, so the first Advance walks back to position 1,
        // sets it to 1 and refills to 1, 2, 3.
        FTaken[0] = 1;
        for (int position = 2; position <= r; ++position) {
            At(position) = n - position + 2;
            FTaken[static_cast<std::size_t>(At(position))] = 1;
        }
    } else {
        // The last position stays 0, so the first Advance makes it 1 and the selection all ones.
        for (int position = 1; position < r; ++position) At(position) = 1;
    }
    FCount = CountOf(r, n, type);
}

// The permutation walk leaves its flags spent on the way out, so the end is remembered.
bool TComboSet::Advance() {
    if (FExhausted) return false;
    bool advanced = false;
    switch (FType) {
    case Combinations: advanced = AdvanceCombination(); break;
    case Permutations: advanced = AdvancePermutation(); break;
    case PermutationsWithRepetition: advanced = AdvanceOdometer(); break;
    case CombinationsWithRepetition: advanced = AdvanceRepeatedCombination(); break;
    default: break;
    }
    FExhausted = !advanced;
    return advanced;
}

bool TComboSet::AdvanceCombination() {
    if (At(FR) < FN) {
        ++At(FR);
        return true;
    }
    // The first value exceeds n - r only in the last selection. With r 1 this also returns before
    // position 0 could be touched.
    if (At(1) > FN - FR) return false;
    int position = FR - 1;
    while (position > 1 && At(position) == At(position + 1) - 1) --position;
    // This is the rightmost position with room before its neighbour. For n 5, the selection 1, 4,
    // 5 goes back to position 1 and becomes 2, 3, 4.
    ++At(position);
    for (int next = position + 1; next <= FR; ++next) At(next) = At(next - 1) + 1;
    return true;
}

// Walks back until a position can take a larger free value, then refills the positions after
// it with the smallest free values.
bool TComboSet::AdvancePermutation() {
    int position = FR;
    for (;;) {
        int value = At(position) + 1;
        while (value <= FN && FTaken[static_cast<std::size_t>(value)] != 0) ++value;
        if (value <= FN) {
            FTaken[static_cast<std::size_t>(At(position))] = 0;
            FTaken[static_cast<std::size_t>(value)] = 1;
            At(position) = value;
            break;
        }
        if (position == 1) return false;
        // The value is freed on the way back, so that earlier positions and the refill can use it.
        // For n 3, the selection 1, 3 frees 3, raises position 1 to 2 and refills to 2, 1.
        FTaken[static_cast<std::size_t>(At(position))] = 0;
        --position;
    }
    for (int next = position + 1; next <= FR; ++next) At(next) = TakeFreeValue(1);
    return true;
}

bool TComboSet::AdvanceOdometer() {
    if (At(FR) < FN) {
        ++At(FR);
        return true;
    }
    int position = FR;
    while (position >= 1 && At(position) >= FN) --position;
    if (position < 1) return false;
    // Works like a counter's carry: for n 3, the selection 1, 3 becomes 2, 1.
    ++At(position);
    for (int next = position + 1; next <= FR; ++next) At(next) = 1;
    return true;
}

bool TComboSet::AdvanceRepeatedCombination() {
    if (At(FR) < FN) {
        ++At(FR);
        return true;
    }
    // Values never decrease, so a first value of n means that all are n.
    if (At(1) >= FN) return false;
    int position = FR - 1;
    while (position > 1 && At(position) == At(position + 1)) --position;
    ++At(position);
    // Repeating the raised value is the smallest non-decreasing refill: for n 3, the selection 1,
    // 3, 3 becomes 2, 2, 2.
    for (int next = position + 1; next <= FR; ++next) At(next) = At(position);
    return true;
}

int TComboSet::TakeFreeValue(std::int64_t k) {
    for (int value = 1; value <= FN; ++value) {
        if (FTaken[static_cast<std::size_t>(value)] != 0) continue;
        if (--k == 0) {
            FTaken[static_cast<std::size_t>(value)] = 1;
            return value;
        }
    }
    // Fewer than k values were free; no flag has been changed.
    return 0;
}

bool TComboSet::PickRandom(int r, int n, int type, TProgramRandom& random) {
    if (!IsKnownType(type)) return false;
    Prepare(r, n, type);
    if (FCount < 1) return false;
    // Both bounds are inclusive, and ranks start at 1, hence the added 1 below. The check above
    // keeps the range from being empty.
    std::uniform_int_distribution<std::int64_t> draw(0, FCount - 1);
    return SelectRank(draw(random.Engine()) + 1);
}

bool TComboSet::SelectRank(std::int64_t rank) {
    const bool repeats = FType == PermutationsWithRepetition || FType == CombinationsWithRepetition;
    // Clearing comes before the checks, so a refused rank leaves an empty selection. It also lifts
    // the exhausted state, so Advance can go on from the chosen selection.
    ClearArrays();
    if (!IsKnownType(FType) || rank < 1 || rank > FCount || FR < 1 || FN < 1 || (!repeats && FR > FN)) return false;
    switch (FType) {
    case Combinations: UnrankCombination(rank); break;
    case Permutations: UnrankPermutation(rank); break;
    case PermutationsWithRepetition: UnrankOdometer(rank); break;
    default: UnrankRepeatedCombination(rank); break;
    }
    return true;
}

// Skips, position by position, the blocks of selections that start with smaller values.
void TComboSet::UnrankCombination(std::int64_t rank) {
    std::int64_t skipped = 0;
    for (int position = 1; position < FR; ++position) {
        // Index 0 holds 0, so position 1 starts at value 1. For n 4, r 2 and rank 5, value 1 heads
        // 3 selections, which are skipped; value 2 heads the next 2, so position 1 gets 2 and the
        // last one 2 + (5 - 3) = 4.
        int value = At(position - 1) + 1;
        for (; value < FN; ++value) {
            const std::int64_t block = Binomial(FN - value, FR - position);
            if (rank <= skipped + block) break;
            skipped += block;
        }
        At(position) = value;
    }
    At(FR) = At(FR - 1) + static_cast<int>(rank - skipped);
}

void TComboSet::UnrankPermutation(std::int64_t rank) {
    // A block is the number of selections sharing the values so far. For n 3, r 2 and rank 4 the
    // block is 2 and the rest 3: 3 / 2 + 1 picks the second free value, 2, and the remaining 1
    // picks the second of 1 and 3, giving 2, 3.
    std::int64_t block = CountOf(FR, FN, Permutations) / FN;
    std::int64_t rest = rank - 1;
    for (int position = 1; position < FR; ++position) {
        block = std::max<std::int64_t>(block, 1);  // the count is exact only up to 20 positions
        At(position) = TakeFreeValue(rest / block + 1);
        rest %= block;
        block /= FN - position;
    }
    At(FR) = TakeFreeValue(rest + 1);
}

void TComboSet::UnrankOdometer(std::int64_t rank) {
    // Reads rank - 1 as digits in base n, each raised by 1: for n 3, r 2 and rank 6, the 5 splits
    // into 1 and 2 and gives 2, 3.
    std::int64_t place = FR > 1 ? Power(FN, FR - 1) : 1;
    std::int64_t rest = rank - 1;
    for (int position = 1; position < FR; ++position) {
        At(position) = static_cast<int>(rest / place) + 1;
        rest %= place;
        place /= FN;
    }
    At(FR) = static_cast<int>(rest) + 1;
}

void TComboSet::UnrankRepeatedCombination(std::int64_t rank) {
    // Counts the values from the current one up to n, and carries over between positions because
    // the next value starts at this one. For n 3, r 2 and rank 5, the 3 selections starting with 1
    // are skipped, leaving rank 2 among those starting with 2, which is 2, 3.
    std::int64_t remaining = FN;
    for (int position = 1; position < FR; ++position) {
        At(position) = position == 1 ? 1 : At(position - 1);
        for (;;) {
            const std::int64_t block = Binomial(remaining + (FR - position) - 1, FR - position);
            if (rank <= block || remaining <= 1) break;
            rank -= block;
            ++At(position);
            --remaining;
        }
    }
    At(FR) = (FR > 1 ? At(FR - 1) : 1) + static_cast<int>(rank - 1);
}

}  // namespace tavomir
