#pragma once

#include <cstddef>

namespace muse::bench {

// Every call of the global operator new in this binary so far.
std::size_t AllocationCount();

}  // namespace muse::bench
