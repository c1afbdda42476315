#include "platform/LargeBlockMemory.h"

#include <malloc.h>

namespace tavomir {

namespace {

// Blocks below this size come from the heap; a card at 600 DPI with an oversample of 2 stays
// beneath it.
constexpr int MapThresholdBytes = 64 << 20;
// Free memory at the heap's top is given back only beyond this, so that the next card's picture
// finds its pages still mapped.
constexpr int TrimThresholdBytes = 256 << 20;

}  // namespace

void KeepLargeBlocksInHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, MapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, TrimThresholdBytes);
#endif
}

void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tavomir
