// The C library's allocator set for a program that allocates and frees card-sized pictures (some
// megabytes each) all the time: such blocks come from the heap and are reused, instead of each
// being mapped afresh and faulted in page by page.
#pragma once

namespace tavomir {

// Called once, early in main, before other threads start.
void KeepLargeBlocksInHeap();

// Gives the free memory that the heaps keep for the next pictures back to the system, at the end of
// a stretch of drawing: what follows (the PDF document, the files) allocates other sizes, and a
// long deck's peak would otherwise stack on the drawing's free pages.
void GiveBackFreeMemory();

}  // namespace tavomir
