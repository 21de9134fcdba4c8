#pragma once

#include <cstdio>
#include <cstdlib>

namespace muse::fuzz {

// A broken promise of the core: stops the run so that the fuzzer keeps the input.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

}  // namespace muse::fuzz
