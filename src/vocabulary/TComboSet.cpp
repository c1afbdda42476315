// The enumerator of combinations and permutations: stepping in lexicographic order, drawing by rank.
#include "vocabulary/TComboSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "vocabulary/ProgramRandom.h"

namespace tavomir {

namespace {

constexpr std::int64_t MaxCount = std::numeric_limits<std::int64_t>::max();

std::int64_t Factorial(int r) {
    if (r < 2 || r > 20) return 1;
    std::int64_t product = 1;
    for (int factor = 2; factor <= r; ++factor) product *= factor;
    return product;
}

// n to the power r, through logarithms as the counts have always been computed; 1 when the result
// would not fit.
std::int64_t Power(std::int64_t n, std::int64_t r) {
    if (n <= 0) return 1;
    const long double bits = static_cast<long double>(r) * std::log2(static_cast<long double>(n));
    if (bits < 0 || bits > 62.999999999L) return 1;
    return static_cast<std::int64_t>(std::exp(static_cast<long double>(r) * std::log(static_cast<long double>(n))) + 0.5L);
}

std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return MaxCount;
    return product;
}

bool AllowsRepetition(int type) { return type == COMBO_PERMUTATIONS_REPEATED || type == COMBO_COMBINATIONS_REPEATED; }

// The arguments as the enumerator uses them: pool 1..100 where values are flagged or repeated,
// selections no longer than the pool where values are distinct, and never longer than the arrays.
void Normalise(int& selectionSize, int& poolSize, int type) {
    if (poolSize <= 0) poolSize = 1;
    if (type != COMBO_COMBINATIONS && poolSize > 100) poolSize = 100;
    if (selectionSize <= 0) selectionSize = 1;
    if (!AllowsRepetition(type) && selectionSize > poolSize) selectionSize = poolSize;
    selectionSize = std::min(selectionSize, TComboSet::MaxPositions);
}

}  // namespace

std::int64_t TComboSet::Binomial(std::int64_t n, std::int64_t r) {
    if (n <= 0 || n < r) return 0;
    if (r >= n) return 1;
    const std::int64_t k = std::min(r, n - r);
    long double product = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        const std::int64_t factor = n - i + 1;
        if (factor % i != 0) {
            product = product / i * factor;
        } else {
            product *= factor / i;
        }
    }
    product += 0.5L;
    if (product >= static_cast<long double>(MaxCount)) return MaxCount;
    return static_cast<std::int64_t>(product);
}

std::int64_t TComboSet::Count(int selectionSize, int poolSize, int type) {
    switch (type) {
    case COMBO_COMBINATIONS: return Binomial(poolSize, selectionSize);
    case COMBO_PERMUTATIONS: return SaturatedProduct(Factorial(selectionSize), Binomial(poolSize, selectionSize));
    case COMBO_PERMUTATIONS_REPEATED: return Power(poolSize, selectionSize);
    case COMBO_COMBINATIONS_REPEATED: return Binomial(std::int64_t(poolSize) + selectionSize - 1, selectionSize);
    default: return 0;
    }
}

void TComboSet::ClearArrays() {
    FTaken.fill(0);
    FSelection.fill(0);
}

void TComboSet::Prepare(int selectionSize, int poolSize, int type) {
    Normalise(selectionSize, poolSize, type);
    FSelectionSize = selectionSize;
    FPoolSize = poolSize;
    FType = type;
    FExhausted = false;
    ClearArrays();
    const int r = selectionSize;
    if (type == COMBO_COMBINATIONS) {
        for (int position = 1; position < r; ++position) FSelection[position] = position;
        FSelection[r] = r - 1;
    } else if (type == COMBO_PERMUTATIONS) {
        FSelection[1] = 0;
        FTaken[0] = 1;
        for (int position = 2; position <= r; ++position) {
            FSelection[position] = poolSize - position + 2;
            FTaken[FSelection[position]] = 1;
        }
    } else {
        for (int position = 1; position < r; ++position) FSelection[position] = 1;
        FSelection[r] = 0;
    }
    FCount = Count(r, poolSize, type);
}

bool TComboSet::Advance() {
    if (FExhausted) return false;
    bool advanced = false;
    switch (FType) {
    case COMBO_COMBINATIONS: advanced = AdvanceCombination(); break;
    case COMBO_PERMUTATIONS: advanced = AdvancePermutation(); break;
    case COMBO_PERMUTATIONS_REPEATED: advanced = AdvanceOdometer(); break;
    case COMBO_COMBINATIONS_REPEATED: advanced = AdvanceRepeatedCombination(); break;
    default: break;
    }
    FExhausted = !advanced;
    return advanced;
}

bool TComboSet::AdvanceCombination() {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    if (FSelection[r] < n) {
        ++FSelection[r];
        return true;
    }
    if (FSelection[1] > n - r) return false;
    int position = r - 1;
    while (position > 1 && FSelection[position] == FSelection[position + 1] - 1) --position;
    ++FSelection[position];
    for (int next = position + 1; next <= r; ++next) FSelection[next] = FSelection[next - 1] + 1;
    return true;
}

bool TComboSet::AdvancePermutation() {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    int position = r;
    for (;;) {
        int value = FSelection[position] + 1;
        while (value <= n && FTaken[value] != 0) ++value;
        if (value <= n) {
            FTaken[FSelection[position]] = 0;
            FTaken[value] = 1;
            FSelection[position] = value;
            break;
        }
        if (position == 1) return false;
        FTaken[FSelection[position]] = 0;
        --position;
    }
    int candidate = 1;
    for (int next = position + 1; next <= r; ++next) {
        while (FTaken[candidate] != 0) ++candidate;
        FSelection[next] = candidate;
        FTaken[candidate] = 1;
    }
    // The sentinel value 0 stays taken so that the search never hands it out.
    FTaken[0] = 1;
    return true;
}

bool TComboSet::AdvanceOdometer() {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    if (FSelection[r] < n) {
        ++FSelection[r];
        return true;
    }
    int position = r;
    while (position >= 1 && FSelection[position] >= n) --position;
    if (position < 1) return false;
    ++FSelection[position];
    for (int next = position + 1; next <= r; ++next) FSelection[next] = 1;
    return true;
}

bool TComboSet::AdvanceRepeatedCombination() {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    if (FSelection[r] < n) {
        ++FSelection[r];
        return true;
    }
    if (FSelection[1] >= n) return false;
    int position = r - 1;
    while (position > 1 && FSelection[position] == FSelection[position + 1]) --position;
    ++FSelection[position];
    for (int next = position + 1; next <= r; ++next) FSelection[next] = FSelection[position];
    return true;
}

bool TComboSet::PickRandom(int selectionSize, int poolSize, int type) {
    Normalise(selectionSize, poolSize, type);
    const std::int64_t count = Count(selectionSize, poolSize, type);
    if (count <= 0) {
        ClearArrays();
        return false;
    }
    std::uniform_int_distribution<std::uint64_t> draw(0, static_cast<std::uint64_t>(count - 1));
    const auto rank = static_cast<std::int64_t>(draw(ProgramRandom()) + 1);
    return Unrank(rank);
}

bool TComboSet::Unrank(std::int64_t rank) {
    ClearArrays();
    const bool shapeOk =
        FSelectionSize >= 1 && FPoolSize >= 1 && (AllowsRepetition(FType) || FSelectionSize <= FPoolSize);
    if (!shapeOk || rank < 1 || rank > FCount) return false;
    switch (FType) {
    case COMBO_COMBINATIONS: UnrankCombination(rank); return true;
    case COMBO_PERMUTATIONS: UnrankPermutation(rank); return true;
    case COMBO_PERMUTATIONS_REPEATED: UnrankOdometer(rank); return true;
    case COMBO_COMBINATIONS_REPEATED: UnrankRepeatedCombination(rank); return true;
    default: return false;
    }
}

void TComboSet::UnrankCombination(std::int64_t rank) {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    std::int64_t runningSum = 0;
    for (int position = 1; position < r; ++position) {
        int value = FSelection[position - 1] + 1;
        for (;; ++value) {
            const std::int64_t rest = n - value;
            const std::int64_t continuations = (rest <= 0 || rest < r - position) ? 0 : Binomial(rest, r - position);
            if (rank <= runningSum + continuations) break;
            runningSum += continuations;
        }
        FSelection[position] = value;
    }
    FSelection[r] = static_cast<int>(FSelection[r - 1] + rank - runningSum);
}

int TComboSet::TakeFreeValue(std::int64_t k) {
    for (int value = 1; value <= MaxPositions; ++value) {
        if (FTaken[value] != 0) continue;
        if (--k == 0) {
            FTaken[value] = 1;
            return value;
        }
    }
    return 0;
}

void TComboSet::UnrankPermutation(std::int64_t rank) {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    std::int64_t width = SaturatedProduct(Factorial(r), Binomial(n, r)) / n;
    std::int64_t rest = rank - 1;
    for (int position = 1; position < r; ++position) {
        FSelection[position] = TakeFreeValue(rest / width + 1);
        rest %= width;
        width /= n - position;
    }
    FSelection[r] = TakeFreeValue(rest + 1);
}

void TComboSet::UnrankOdometer(std::int64_t rank) {
    const int r = FSelectionSize;
    const int n = FPoolSize;
    std::int64_t place = Power(n, r - 1);
    std::int64_t rest = rank - 1;
    for (int position = 1; position < r; ++position) {
        FSelection[position] = static_cast<int>(rest / place + 1);
        rest %= place;
        place /= n;
    }
    FSelection[r] = static_cast<int>(rest + 1);
}

void TComboSet::UnrankRepeatedCombination(std::int64_t rank) {
    const int r = FSelectionSize;
    std::int64_t remainingPool = FPoolSize;
    // Position 0 counts as the value 1, so that the first position starts from the smallest value.
    const auto previous = [this](int position) { return position == 1 ? 1 : FSelection[position - 1]; };
    for (int position = 1; position < r; ++position) {
        int value = previous(position);
        for (;;) {
            const std::int64_t continuations = Binomial(remainingPool + (r - position) - 1, r - position);
            if (rank <= continuations) break;
            rank -= continuations;
            ++value;
            --remainingPool;
        }
        FSelection[position] = value;
    }
    FSelection[r] = static_cast<int>(previous(r) + rank - 1);
}

}  // namespace tavomir
