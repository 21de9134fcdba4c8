#include <emscripten/bind.h>

#include "AllocationCount.h"

// Every operator new of the module so far, for the harness of the allocation figures.
EMSCRIPTEN_BINDINGS(muse_allocations) {
  emscripten::function("heapAllocations", &muse::bench::AllocationCount);
}
