// THandSettings: what a card simulation deals: how many samples, hands and cards, whether drawn
// cards go back, the threads, and the seed its samples' generators come from.
#pragma once

#include <cstdint>

namespace tavomir {

struct THandSettings {
    long long Samples = 1000000;
    int HandSize = 5;
    int HandCount = 1;
    bool Reinsert = false;
    int Threads = 1;
    std::uint64_t Seed = 0;
};

}  // namespace tavomir
