// The C library's allocator set for a program that allocates and frees card-sized pictures (some
// megabytes each) all the time: such blocks come from the heap and are reused, instead of each
// being mapped afresh and faulted in page by page.
#pragma once

namespace tavomir {

// Called once, early in main, before other threads start.
void KeepLargeBlocksInHeap();

}  // namespace tavomir
